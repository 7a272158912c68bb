#!/usr/bin/env bash
# Builds the support unit's test program with Free Pascal (fpc -Mtp) and its C
# counterpart with gcc, runs both on the same standard input, and compares their
# standard output, error output and exit code.
# Usage: run_support_unit.sh <folder of zarvunit.pas> <work folder>
# Exits 77 (skipped) when a compiler is missing, except under CI (CI=true), where
# a missing compiler fails the test.
set -u
here=$(cd "$(dirname "$0")" && pwd)
support=$1
work=$2

for tool in fpc gcc; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    if [ "${CI:-}" = true ]; then
      echo "FAIL: $tool is not installed; under CI the support unit test may not be skipped" >&2
      exit 1
    fi
    echo "SKIPPED: $tool is not installed, so the support unit cannot be checked (install fp-compiler and gcc)"
    exit 77
  fi
done

rm -rf "$work"
mkdir -p "$work"

# The unit's objects go to the work folder, never next to the committed source.
if ! fpc -Mtp -Fu"$support" -FU"$work" -FE"$work" "$here/support_unit_test.pas" >"$work/fpc.log" 2>&1; then
  cat "$work/fpc.log"
  echo "FAIL: the support unit or its test program does not compile with fpc -Mtp"
  exit 1
fi
if grep -i '\(zarvunit\.pas\|\.inc\)([0-9,]*) \(warning\|error\)' "$work/fpc.log"; then
  echo "FAIL: the support unit compiles with warnings"
  exit 1
fi
if ! gcc -std=gnu17 -O1 -fwrapv -w -o "$work/c_test" "$here/support_unit_test.c" -lm >"$work/gcc.log" 2>&1; then
  cat "$work/gcc.log"
  echo "FAIL: the C counterpart does not build"
  exit 1
fi

input="$here/support_unit_input.txt"
"$work/support_unit_test" <"$input" >"$work/pascal.out" 2>"$work/pascal.err"
prc=$?
"$work/c_test" <"$input" >"$work/c.out" 2>"$work/c.err"
crc=$?

status=0
if ! diff -u "$work/c.out" "$work/pascal.out"; then
  echo "FAIL: standard output differs (- C, + Pascal)"
  status=1
fi
if ! diff -u "$work/c.err" "$work/pascal.err"; then
  echo "FAIL: error output differs (- C, + Pascal)"
  status=1
fi
if [ "$prc" != "$crc" ]; then
  echo "FAIL: exit code $prc from Pascal, $crc from C"
  status=1
fi
[ $status = 0 ] && echo "support unit matches C: $(wc -l <"$work/c.out") lines, exit code $crc"
exit $status
