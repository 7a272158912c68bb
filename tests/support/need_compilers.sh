# Sourced by the test scripts that compile and run programs with Free Pascal and gcc.
# need_compilers <test> <what cannot be done>: exits 77 (skipped) when fpc or gcc is
# missing, except under CI (CI=true), where a missing compiler fails the test.
need_compilers() {
  local tool
  for tool in fpc gcc; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      if [ "${CI:-}" = true ]; then
        echo "FAIL: $tool is not installed; under CI the $1 test may not be skipped" >&2
        exit 1
      fi
      echo "SKIPPED: $tool is not installed, so $2 (install fp-compiler and gcc)"
      exit 77
    fi
  done
}
