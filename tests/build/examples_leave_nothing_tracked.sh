#!/usr/bin/env bash
# Translates the examples and compiles them with Free Pascal as the README shows, in a
# copy of the tree's examples/ and support/ under a git repository holding the tree's
# .gitignore: whatever that leaves must be ignored, so `git status` stays clean.
# Usage: examples_leave_nothing_tracked.sh <zarv> <source tree> <work folder>
# Exits 77 (skipped) without fpc or git, except under CI (CI=true).
set -u
zarv=$1 root=$2 work=$3
for tool in fpc git; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    if [ "${CI:-}" = true ]; then echo "FAIL: $tool is not installed"; exit 1; fi
    echo "SKIPPED: $tool is not installed"; exit 77
  fi
done
rm -rf "$work"
mkdir -p "$work"
cp -r "$root/examples" "$root/support" "$root/.gitignore" "$work/"
cd "$work" || exit 1
git init -q . && git add -A && git -c user.name=t -c user.email=t@t commit -qm tree || exit 1
cd examples || exit 1
for c in *.c; do
  base=${c%.c}
  "$zarv" "$c" /l /q/q/q >/dev/null
  # Once with the units' files in the current folder, once beside their sources.
  fpc -Mtp -Fu../support -FU. "$base.pas" >/dev/null || { echo "FAIL: $base.pas does not compile"; exit 1; }
  fpc -Mtp -Fu../support "$base.pas" >/dev/null || { echo "FAIL: $base.pas does not compile"; exit 1; }
  [ -x "$base" ] || { echo "FAIL: no program $base"; exit 1; }
done
left=$(git status --porcelain)
if [ -n "$left" ]; then
  echo "FAIL: files not ignored by .gitignore:"; echo "$left"; exit 1
fi
echo "ok: examples translated and compiled, nothing left that git would track"
