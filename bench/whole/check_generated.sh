#!/usr/bin/env bash
# Generates the benchmark's 2,000-line input, translates it (it must translate
# without errors, with the node count the generator names) and checks that the C
# passes gcc -fsyntax-only and the Pascal compiles with fpc -Mtp and the support unit.
# Exits 77 (skipped) when gcc or fpc is missing, except under CI (CI=true).
set -euo pipefail
# A fifth argument (--small) asks for the generator's file of many small functions.
gen=$1 zarv=$2 support=$3 work=$4 mode=${5:-}

rm -rf "$work"
mkdir -p "$work/unit"
cd "$work"
info=$("$gen" ${mode:+"$mode"} 2000 bench.c)
read -r _ lines _ funcs _ nodes <<<"$info"
echo "generated: $lines lines, $funcs functions, /m$nodes"

status=0
"$zarv" bench.c /q "/m$nodes" >console.txt 2>&1 || status=$?
if [ "$status" -ne 0 ] || ! grep -q '^Completed Pass III' console.txt \
  || grep -q 'Translation failed\|rror' console.txt; then
  echo "FAIL: the generated input does not translate cleanly (exit $status):"
  grep -v 'Processing' console.txt | head -20
  exit 1
fi
[ -s bench.pas ] || { echo "FAIL: no bench.pas written"; exit 1; }

missing=()
for tool in gcc fpc; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
if command -v gcc >/dev/null && ! gcc -fsyntax-only -Wall bench.c; then
  echo "FAIL: the generated C does not pass gcc -fsyntax-only"
  exit 1
fi
if command -v fpc >/dev/null; then
  if ! fpc -Mtp -Fu"$support" -FU"$work/unit" -obench_prog bench.pas >fpc.log 2>&1; then
    echo "FAIL: the translated Pascal does not compile with fpc -Mtp:"
    grep -i 'error\|fatal' fpc.log | head -20
    exit 1
  fi
fi
if [ ${#missing[@]} -gt 0 ]; then
  if [ "${CI:-}" = true ]; then
    echo "FAIL: not installed: ${missing[*]}; under CI this test may not be skipped"
    exit 1
  fi
  echo "skipped in part: not installed: ${missing[*]}"
  exit 77
fi
echo "ok"
