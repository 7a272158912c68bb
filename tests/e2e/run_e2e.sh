#!/usr/bin/env bash
# End to end: each program listed in programs.txt (a name in this folder, or a path
# from it to a whole-program fixture's C file, without ".c") is translated by zarv, its Pascal
# compiled with Free Pascal (fpc -Mtp) against the support unit and run, the same C
# program built with gcc and run, and the two standard outputs and exit codes are
# compared. A program may have an input file <name>.in, fed to both, and a file
# <name>.args with the switches it is translated with (such as /l), and a file
# <name>.std with the C standard gcc builds it under (default gnu89; c99 for the
# programs of the later habits). A program with a file <name>.stderr has its
# standard error compared as well.
# zarv must end with exit code 0 and show no ERROR line, unless the program has a file
# <name>.errors: then it must end with exit code 3 (completed with errors) and its
# distinct ERROR lines must be those of the file.
# A program listed in KNOWN_DIFFERENCES.md ("- `name`: reason") cannot print what the
# C prints by the translation's design: it must still translate, compile and run, and
# its difference is reported with the reason instead of compared; once it prints the
# same as the C program the test fails until it is taken off that list.
# Usage: run_e2e.sh <zarv> <source tree> <work folder> [name ...]
# With names, only those entries of programs.txt are run. ZARV_E2E_DIR names another
# folder of programs laid out as this one (the check of this script itself).
# Exits 77 (skipped) when a compiler is missing, except under CI (CI=true), where a
# missing compiler fails the test.
set -u
here=$(cd "${ZARV_E2E_DIR:-$(dirname "$0")}" && pwd)
zarv=$1
root=$2
work=$3
shift 3
only=" $* "

# shellcheck source=../support/need_compilers.sh
. "$(dirname "$0")/../support/need_compilers.sh"
need_compilers "end-to-end" "translated programs cannot be compiled and run"

# The reason given for a program in the list of known differences, or nothing.
known_reason() {
  [ -f "$here/KNOWN_DIFFERENCES.md" ] || return 0
  sed -n "s/^- \`$1\`: *//p" "$here/KNOWN_DIFFERENCES.md"
}

rm -rf "$work"
mkdir -p "$work/unit"
fail=0
count=0
known=0
while read -r name; do
  case "$name" in ''|'#'*) continue ;; esac
  [ "$only" = "  " ] || case "$only" in *" $(basename "$name") "*) ;; *) continue ;; esac
  count=$((count + 1))
  src="$here/$name"
  name=$(basename "$name")
  dir="$work/$name"
  mkdir -p "$dir"
  cp "$src.c" "$dir/"
  input=/dev/null
  [ -f "$src.in" ] && input="$src.in"
  switches=
  [ -f "$src.args" ] && switches=$(cat "$src.args")
  # shellcheck disable=SC2086 # the switches are words of their own
  (cd "$dir" && "$zarv" "$name" /q/q/q $switches "-i$root/support/include" >zarv.log 2>&1); zrc=$?
  want_zrc=0
  : >"$dir/errors.want"
  if [ -f "$src.errors" ]; then
    want_zrc=3
    sort -u "$src.errors" >"$dir/errors.want"
  fi
  grep '^ERROR' "$dir/zarv.log" | sort -u >"$dir/errors.got"
  if ! cmp -s "$dir/errors.want" "$dir/errors.got"; then
    echo "[$name] FAIL: the ERROR lines differ from those expected (expected first):"
    diff "$dir/errors.want" "$dir/errors.got" | grep '^[<>]'; fail=$((fail + 1)); continue
  fi
  if [ "$zrc" != "$want_zrc" ]; then
    echo "[$name] FAIL: zarv ended with exit code $zrc, expected $want_zrc"; cat "$dir/zarv.log"
    fail=$((fail + 1)); continue
  fi
  # The support unit's objects go to a folder of the run, never next to its source.
  if ! (cd "$dir" && fpc -Mtp -Fu"$root/support" -FU"$work/unit" -o"$dir/pas_prog" "$name.pas" >fpc.log 2>&1); then
    echo "[$name] FAIL: the Pascal does not compile with fpc -Mtp"; grep -i 'error\|fatal' "$dir/fpc.log" | head -20
    fail=$((fail + 1)); continue
  fi
  std=gnu89
  [ -f "$src.std" ] && std=$(cat "$src.std")
  if ! gcc -std="$std" -w -o "$dir/c_prog" "$dir/$name.c" -lm >"$dir/gcc.log" 2>&1; then
    echo "[$name] FAIL: the C program does not build"; cat "$dir/gcc.log"; fail=$((fail + 1)); continue
  fi
  (cd "$dir" && ./pas_prog <"$input" >pas.out 2>pas.err); prc=$?
  (cd "$dir" && ./c_prog <"$input" >c.out 2>c.err); crc=$?
  reason=$(known_reason "$name")
  if [ -n "$reason" ]; then
    if cmp -s "$dir/c.out" "$dir/pas.out" && [ "$prc" = "$crc" ]; then
      echo "[$name] FAIL: listed as a known difference but prints what the C program prints; take it off KNOWN_DIFFERENCES.md"
      fail=$((fail + 1))
    else
      echo "[$name] KNOWN DIFFERENCE, not compared: $reason"
      known=$((known + 1))
    fi
    continue
  fi
  ok=1
  if ! diff -u "$dir/c.out" "$dir/pas.out" >"$dir/diff.txt"; then
    echo "[$name] FAIL: the outputs differ (C first):"; head -40 "$dir/diff.txt"; ok=0
  fi
  if [ -f "$src.stderr" ] && ! diff -u "$dir/c.err" "$dir/pas.err" >"$dir/diff.err"; then
    echo "[$name] FAIL: the error outputs differ (C first):"; head -40 "$dir/diff.err"; ok=0
  fi
  if [ "$prc" != "$crc" ]; then
    echo "[$name] FAIL: exit code $prc, the C program's $crc"; ok=0
  fi
  [ $ok = 1 ] || fail=$((fail + 1))
done <"$here/programs.txt"
echo "$((count - fail - known)) passed, $known known differences, $fail failed"
[ $fail = 0 ]
