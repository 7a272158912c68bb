#!/usr/bin/env bash
# Eight translations started at once in one folder give the same Pascal files as the
# same eight run one after another, and leave no page file, work file or temporary
# file behind. A small node budget (/h5000) makes every run page its records out to
# its page file, so runs that shared one would read each other's records.
#   run_concurrent.sh <zarv binary>
set -u
zarv=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/one_by_one" "$work/at_once"
# A run that reads another's page file can go round for ever: each run is bounded.
limit=()
command -v timeout >/dev/null 2>&1 && limit=(timeout 120)

# Source k: 40 + 10 k functions with structs, loops, a switch and a macro, so that
# the runs last long enough to overlap.
make_source() {
  local k=$1 n=$((40 + 10 * $1)) i
  echo "#define TWICE(x) ((x) * 2)"
  echo "struct pair$k { int a; long b; char name[8]; };"
  echo "struct pair$k table$k[16];"
  for ((i = 0; i < n; i++)); do
    cat <<C
int f${k}_$i(int x)
{
    int s = 0, j;
    struct pair$k *p = &table$k[x & 15];
    for (j = 0; j < x; j++) {
        if (j % 3 == 0) s += TWICE(j); else s -= j;
        switch (j & 3) { case 0: s++; break; case 1: s--; break; default: s += $i; }
    }
    p->a = s;
    p->b = (long) s * $k;
    return s + p->a;
}
C
  done
  echo "int main() { return f${k}_0($k) > 0; }"
}

for k in 1 2 3 4 5 6 7 8; do
  make_source "$k" >"$work/one_by_one/src$k.c"
  cp "$work/one_by_one/src$k.c" "$work/at_once/"
done

fail=0
cd "$work/one_by_one" || exit 1
for k in 1 2 3 4 5 6 7 8; do
  SOURCE_DATE_EPOCH=0 "${limit[@]}" "$zarv" "src$k.c" /q /h5000 </dev/null >"log$k" 2>&1
  echo $? >"code$k"
done
cd "$work/at_once" || exit 1
for k in 1 2 3 4 5 6 7 8; do
  (SOURCE_DATE_EPOCH=0 "${limit[@]}" "$zarv" "src$k.c" /q /h5000 </dev/null >"log$k" 2>&1; echo $? >"code$k") &
done
wait

for k in 1 2 3 4 5 6 7 8; do
  for f in "$work/one_by_one/code$k" "$work/at_once/code$k"; do
    if [ "$(cat "$f")" != 0 ]; then
      echo "FAIL: ${f#"$work"/} is $(cat "$f")"; cat "${f%code$k}log$k" | tail -5; fail=1
    fi
  done
  for pas in "src$k.pas" "src${k}u.pas"; do
    if [ ! -s "$work/one_by_one/$pas" ]; then
      echo "FAIL: one_by_one/$pas was not written"; fail=1
    elif ! cmp -s "$work/one_by_one/$pas" "$work/at_once/$pas"; then
      echo "FAIL: at_once/$pas differs from the one made alone"
      diff "$work/one_by_one/$pas" "$work/at_once/$pas" | head -10; fail=1
    fi
  done
done
left=$(cd "$work/at_once" && ls -A | grep -v -E '^(src[1-8]\.c|src[1-8]u?\.pas|log[1-8]|code[1-8])$')
if [ -n "$left" ]; then
  echo "FAIL: left behind in the folder:"; echo "$left"; fail=1
fi
[ $fail = 0 ] && echo "8 runs at once match 8 runs one by one"
exit $fail
