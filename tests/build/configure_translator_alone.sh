#!/usr/bin/env bash
# Configures the source tree as a user without GoogleTest or Google Benchmark would:
# the configure must succeed and name why the tests are left out, the build must hold
# the translator and no test program, and asking for the tests must then fail.
# Usage: configure_translator_alone.sh <cmake> <generator> <c++ compiler> <source tree> <work folder>
set -u
cmake=$1 generator=$2 cxx=$3 root=$4 work=$5
no_libs=(-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON)
rm -rf "$work"
if ! "$cmake" -S "$root" -B "$work/alone" -G "$generator" -DCMAKE_CXX_COMPILER="$cxx" \
    "${no_libs[@]}" >"$work.log" 2>&1; then
  echo "FAIL: the configure without GoogleTest failed:"; cat "$work.log"; exit 1
fi
grep -q "The tests are not built: GoogleTest was not found" "$work.log" ||
  { echo "FAIL: the configure does not say why the tests are left out:"; cat "$work.log"; exit 1; }
# Both generators keep a folder per target under CMakeFiles.
[ -d "$work/alone/CMakeFiles/zarv.dir" ] || { echo "FAIL: no zarv target"; exit 1; }
extra=$(find "$work/alone" -type d \( -name 'unit_*.dir' -o -name 'zarv_layer_check_*.dir' \
  -o -name 'zarv_fuzz_replay.dir' -o -name 'bench_*.dir' \) -printf '%f\n')
if [ -n "$extra" ] || [ -f "$work/alone/CTestTestfile.cmake" ]; then
  echo "FAIL: tests or benchmark programs in a build without their libraries:"; echo "$extra"; exit 1
fi
if "$cmake" -S "$root" -B "$work/required" -G "$generator" -DCMAKE_CXX_COMPILER="$cxx" \
    "${no_libs[@]}" -DZARV_REQUIRE_TESTS=ON >"$work.log" 2>&1; then
  echo "FAIL: ZARV_REQUIRE_TESTS=ON configured without GoogleTest"; exit 1
fi
grep -q "The tests cannot be built: GoogleTest was not found" "$work.log" ||
  { echo "FAIL: the refused configure does not say why:"; cat "$work.log"; exit 1; }
echo "ok: the translator configures alone, and the tests refuse to without GoogleTest"
