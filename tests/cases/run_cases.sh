#!/usr/bin/env bash
# Runs every whole-program fixture under the given folder. A fixture is a folder with
#   args          the command line after "zarv" (one line; $ZARV_ROOT is the source tree)
#   *.c, *.h      the sources (copied into a fresh working directory)
#   expect.out    the console text expected, exactly, except that the free memory of
#                 a "Processing" line reads "[ free  ]" (the budget's figure is not
#                 the fixture's concern) and the source tree's folder "$ZARV_ROOT"
#   expect.code   the exit code expected (0 when absent)
#   *.pas.expect  Pascal files expected, exactly (name without ".expect")
#   expect.files/ Pascal files expected in subfolders of the working directory, by
#                 their paths below it
# and optionally "env" (assignments put before the command).
# The expected Pascal files of a fixture are compiled with Free Pascal
# (fpc -Mtp and the support unit) as well; without fpc that step is skipped with a
# message, except under CI (CI=true), where a missing fpc fails the run.
set -u
cases_dir=$1
fail=0
count=0
root=${ZARV_ROOT:-$(cd "$(dirname "$0")/../.." && pwd)}
# The source tree in console text (the bundled headers' paths) reads $ZARV_ROOT.
root_pattern=$(printf '%s' "$root" | sed 's/[][\.*^$|+?(){}]/\\&/g')
have_fpc=1
ci_without_fpc=0
if ! command -v fpc >/dev/null 2>&1; then
  have_fpc=0
  if [ "${CI:-}" = true ]; then
    echo "FAIL: fpc is not installed; under CI the Pascal files of the fixtures must be compiled"
    ci_without_fpc=1
  else
    echo "SKIPPED: fpc is not installed, so the fixtures' Pascal files are not compiled (install fp-compiler)"
  fi
fi
for dir in "$cases_dir"/*/; do
  [ -f "$dir/args" ] || continue
  count=$((count + 1))
  name=$(basename "$dir")
  work=$(mktemp -d)
  find "$dir" -maxdepth 1 -type f ! -name 'expect*' ! -name '*.expect' ! -name args ! -name env \
    -exec cp {} "$work/" \;
  # The Pascal files expected, by their paths in the working directory.
  expected=()
  for exp in "$dir"/*.expect; do
    [ -f "$exp" ] && expected+=("$exp:$(basename "$exp" .expect)")
  done
  if [ -d "$dir/expect.files" ]; then
    while IFS= read -r f; do
      expected+=("$dir/expect.files/$f:$f")
    done < <(cd "$dir/expect.files" && find . -type f | sed 's|^\./||' | sort)
  fi
  [ -d "$dir/files" ] && cp -r "$dir/files/." "$work/"
  args=$(cat "$dir/args")
  envs=$( [ -f "$dir/env" ] && cat "$dir/env" || true)
  (cd "$work" && env SOURCE_DATE_EPOCH=0 $envs bash -c "\"\$ZARV\" $args" </dev/null >"$work/.out" 2>&1; echo $? >"$work/.code")
  want_code=0
  [ -f "$dir/expect.code" ] && want_code=$(cat "$dir/expect.code")
  ok=1
  if [ "$(cat "$work/.code")" != "$want_code" ]; then
    echo "[$name] exit code $(cat "$work/.code"), expected $want_code"; ok=0
  fi
  sed -E -e 's/^\[[ 0-9]{7}\] Processing/[ free  ] Processing/' -e "s|$root_pattern/|\\\$ZARV_ROOT/|g" \
    "$work/.out" >"$work/.out.masked"
  if [ -f "$dir/expect.out" ] && ! cmp -s "$dir/expect.out" "$work/.out.masked"; then
    echo "[$name] console differs:"; diff "$dir/expect.out" "$work/.out.masked" | head -40; ok=0
  fi
  for pair in "${expected[@]}"; do
    exp=${pair%%:*}
    got="$work/${pair#*:}"
    if ! cmp -s "$exp" "$got"; then
      echo "[$name] ${pair#*:} differs:"; diff "$exp" "$got" 2>&1 | head -40; ok=0
    fi
  done
  if [ $have_fpc = 1 ] && [ $ok = 1 ]; then
    mkdir -p "$work/.units"
    for pair in "${expected[@]}"; do
      pas=${pair#*:}
      case $pas in *.pas) ;; *) continue ;; esac
      # Compiled in its own folder, where the types unit it uses lies beside it.
      if ! (cd "$work/$(dirname "$pas")" &&
            fpc -Mtp -Fu"$root/support" -FU"$work/.units" -FE"$work/.units" "$(basename "$pas")") \
          >"$work/.fpc" 2>&1; then
        echo "[$name] $pas does not compile with fpc -Mtp:"; grep -E '(Error|Fatal)' "$work/.fpc" | head -20; ok=0
      fi
    done
  fi
  for left in Zarv_Sw 'Zarv$$Ia.Pas'; do
    if [ -e "$work/$left" ]; then echo "[$name] $left left behind"; ok=0; fi
  done
  [ $ok = 1 ] || fail=$((fail + 1))
  rm -rf "$work"
done
echo "$((count - fail)) passed, $fail failed"
[ $fail = 0 ] && [ $ci_without_fpc = 0 ]
