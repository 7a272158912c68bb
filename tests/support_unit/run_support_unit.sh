#!/usr/bin/env bash
# Builds each test program of the support unit (<name>.pas) with Free Pascal
# (fpc -Mtp) and its C counterpart (<name>.c) with gcc, runs both in a folder of
# their own on the same standard input (<name>_input.txt, or none), with the
# environment below, and compares their standard output, error output, exit code
# and the files they leave; a program named *terminal* is also run on a terminal.
# Usage: run_support_unit.sh <folder of zarvunit.pas> <work folder>
# Exits 77 (skipped) when a compiler is missing, except under CI (CI=true), where
# a missing compiler fails the test.
set -u
here=$(cd "$(dirname "$0")" && pwd)
support=$1
work=$2

# shellcheck source=../support/need_compilers.sh
. "$(dirname "$0")/../support/need_compilers.sh"
need_compilers "support unit" "the support unit cannot be checked"

rm -rf "$work"
mkdir -p "$work"
# The calendar is UTC in translated programs; the environment gives getenv a value.
export TZ=UTC ZARV_TEST_VALUE=hello
unset ZARV_NO_SUCH_VALUE

status=0
for pas in "$here"/*.pas; do
  name=$(basename "$pas" .pas)
  dir="$work/$name"
  mkdir -p "$dir/unit" "$dir/pascal" "$dir/c"
  # The unit's objects go to the work folder, never next to the committed source.
  if ! fpc -Mtp -Fu"$support" -FU"$dir/unit" -FE"$dir/unit" "$pas" >"$dir/fpc.log" 2>&1; then
    cat "$dir/fpc.log"
    echo "FAIL: the support unit or $name.pas does not compile with fpc -Mtp"
    status=1
    continue
  fi
  if grep -i '\(zarvunit\.pas\|\.inc\)([0-9,]*) \(warning\|error\)' "$dir/fpc.log"; then
    echo "FAIL: the support unit compiles with warnings"
    status=1
  fi
  if ! gcc -std=gnu17 -O1 -fno-builtin -fwrapv -w -o "$dir/c_prog" "$here/$name.c" -lm >"$dir/gcc.log" 2>&1; then
    cat "$dir/gcc.log"
    echo "FAIL: the C counterpart of $name does not build"
    status=1
    continue
  fi
  input=/dev/null
  [ -f "$here/${name}_input.txt" ] && input="$here/${name}_input.txt"
  (cd "$dir/pascal" && "$dir/unit/$name" <"$input" >"$dir/pascal.out" 2>"$dir/pascal.err")
  prc=$?
  (cd "$dir/c" && "$dir/c_prog" <"$input" >"$dir/c.out" 2>"$dir/c.err")
  crc=$?
  ok=1
  if ! diff -u "$dir/c.out" "$dir/pascal.out"; then
    echo "FAIL: $name: standard output differs (- C, + Pascal)"
    ok=0
  fi
  if ! diff -u "$dir/c.err" "$dir/pascal.err"; then
    echo "FAIL: $name: error output differs (- C, + Pascal)"
    ok=0
  fi
  if [ "$prc" != "$crc" ]; then
    echo "FAIL: $name: exit code $prc from Pascal, $crc from C"
    ok=0
  fi
  if ! diff -r "$dir/c" "$dir/pascal"; then
    echo "FAIL: $name: the files left differ (c, pascal)"
    ok=0
  fi
  # A program named *terminal* runs once more on a terminal (through script, when
  # it is installed), where C's stdout is line-buffered.
  case $name in *terminal*)
    if command -v script >/dev/null 2>&1; then
      (cd "$dir/pascal" && script -qec "$dir/unit/$name" /dev/null <"$input" >"$dir/pascal.tty" 2>&1)
      (cd "$dir/c" && script -qec "$dir/c_prog" /dev/null <"$input" >"$dir/c.tty" 2>&1)
      if ! diff -u "$dir/c.tty" "$dir/pascal.tty"; then
        echo "FAIL: $name: the output on a terminal differs (- C, + Pascal)"
        ok=0
      fi
    else
      echo "$name: script is not installed, so the run on a terminal is left out"
    fi
  esac
  if [ $ok = 1 ]; then
    echo "$name matches C: $(wc -l <"$dir/c.out") lines, exit code $crc"
  else
    status=1
  fi
done
exit $status
