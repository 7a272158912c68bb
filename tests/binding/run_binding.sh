#!/usr/bin/env bash
# Bindings end to end. Each folder here holds a C library's header <name>.h, and
#   <name>.c   (optional) the library: built by gcc into <name>_c.o, which the unit
#              links ({$L}, named with /b<name>_c.o)
#   use.c, use.pas (optional) a C program and a Pascal program making the same calls;
#              both are built against the library, run, and their standard output and
#              exit code compared
#   args       (optional) more switches for zarv
# The header is translated with /b (zarv must end with exit code 0 and show no ERROR
# line), and both Pascal units are compiled with fpc -Mtp.
# Usage: run_binding.sh <zarv> <work folder> [name ...]
# Exits 77 (skipped) when a compiler is missing, except under CI (CI=true).
set -u
here=$(cd "$(dirname "$0")" && pwd)
zarv=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
work=$2
shift 2
only=" $* "

# shellcheck source=../support/need_compilers.sh
. "$(dirname "$0")/../support/need_compilers.sh"
need_compilers "binding" "bindings cannot be compiled and called"

rm -rf "$work"
mkdir -p "$work"
passed=0
failed=0
for src in "$here"/*/; do
  name=$(basename "$src")
  [ -f "$src/$name.h" ] || continue
  [ "$only" = "  " ] || case "$only" in *" $name "*) ;; *) continue ;; esac
  dir="$work/$name"
  mkdir -p "$dir"
  cp "$src"/* "$dir/"
  ok=1
  why=""
  link=""
  [ -f "$dir/$name.c" ] && link="$name"_c.o
  args=$( [ -f "$dir/args" ] && cat "$dir/args" || true)
  # shellcheck disable=SC2086 # the switches are words of their own
  (cd "$dir" && "$zarv" "$name.h" "/b$link" $args </dev/null >zarv.out 2>&1; echo $? >zarv.code)
  if [ "$(cat "$dir/zarv.code")" != 0 ] || grep -q ERROR "$dir/zarv.out"; then
    ok=0; why="the translation failed (exit code $(cat "$dir/zarv.code"))"
  fi
  if [ $ok = 1 ] && [ -n "$link" ]; then
    (cd "$dir" && gcc -std=c99 -Wall -c "$name.c" -o "$link") >"$dir/gcc.out" 2>&1 || { ok=0; why="gcc refused $name.c"; }
  fi
  # The units on their own, then the program that uses them.
  if [ $ok = 1 ]; then
    for pas in "$dir"/*.pas; do
      [ "$(basename "$pas")" = use.pas ] && continue
      if ! (cd "$dir" && fpc -Mtp "$(basename "$pas")") >"$dir/fpc.out" 2>&1; then
        ok=0; why="$(basename "$pas") does not compile with fpc -Mtp"
        break
      fi
    done
  fi
  if [ $ok = 1 ] && [ -f "$dir/use.pas" ]; then
    if ! (cd "$dir" && fpc -Mtp -ouse_pas use.pas) >"$dir/fpc.out" 2>&1; then
      ok=0; why="use.pas does not compile with fpc -Mtp"
    elif ! (cd "$dir" && gcc -std=c99 -o use_c use.c "$name.c") >"$dir/gcc.out" 2>&1; then
      ok=0; why="gcc refused use.c"
    else
      (cd "$dir" && ./use_c >c.txt 2>&1; echo "exit $?" >>c.txt)
      (cd "$dir" && ./use_pas >pas.txt 2>&1; echo "exit $?" >>pas.txt)
      cmp -s "$dir/c.txt" "$dir/pas.txt" || { ok=0; why="the Pascal program's output differs from the C program's"; }
    fi
  fi
  if [ $ok = 1 ]; then
    passed=$((passed + 1))
    echo "[$name] ok"
  else
    failed=$((failed + 1))
    echo "[$name] FAIL: $why"
    for f in zarv.out gcc.out fpc.out; do
      [ -s "$dir/$f" ] && grep -E 'ERROR|rror|Fatal|warning' "$dir/$f" | head -20 | sed 's/^/    /'
    done
    [ -f "$dir/pas.txt" ] && diff "$dir/c.txt" "$dir/pas.txt" | head -20 | sed 's/^/    /'
  fi
done
echo "$passed passed, $failed failed"
[ $failed = 0 ]
