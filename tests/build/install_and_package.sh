#!/usr/bin/env bash
# What `cmake --install` and cpack make of a build: the installed tree holds the
# program, its headers, the support unit and the manual page that `man zarv` finds;
# the installed program translates a C file from another folder with no settings and
# its Pascal compiles with the support unit of that prefix; cpack makes the Debian
# package (under /usr) and the tarball of the installed tree.
# Usage: install_and_package.sh <cmake> <cpack> <build dir> <work folder>
# The Free Pascal step is skipped without fpc, except under CI (CI=true).
set -u
cmake=$1 cpack=$2 build=$3 work=$4
fail() { echo "FAIL: $*"; exit 1; }
rm -rf "$work"
mkdir -p "$work/run"
prefix="$work/prefix"
"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log"; fail "cmake --install failed"; }
for f in bin/zarv share/man/man1/zarv.1 share/zarv/zarvunit.pas share/zarv/include/stdio.h; do
  [ -f "$prefix/$f" ] || fail "$f is not installed"
done
if command -v man >/dev/null; then
  found=$(MANPATH="$prefix/share/man" man -w zarv 2>&1)
  [ "$found" = "$prefix/share/man/man1/zarv.1" ] || fail "man -w zarv gives: $found"
fi
if command -v groff >/dev/null; then
  warnings=$(LC_ALL=C groff -man -ww -z "$prefix/share/man/man1/zarv.1" 2>&1)
  [ -z "$warnings" ] || fail "the manual page has faults: $warnings"
fi

cd "$work/run" || exit 1
printf '#include <stdio.h>\nint main() { printf("%%d\\n", 6 * 7); return 0; }\n' >six.c
env -u include -u INCLUDE "$prefix/bin/zarv" six.c /q/q/q >zarv.log 2>&1 ||
  { cat zarv.log; fail "the installed program did not translate six.c"; }
if command -v fpc >/dev/null; then
  fpc -Mtp -Fu"$prefix/share/zarv" -FU. six.pas >fpc.log 2>&1 ||
    { grep -i 'error\|fatal' fpc.log; fail "six.pas does not compile with the installed support unit"; }
  [ "$(./six)" = 42 ] || fail "six printed $(./six)"
elif [ "${CI:-}" = true ]; then
  fail "fpc is not installed"
else
  echo "fpc is not installed: the compile of the installed unit is skipped"
fi

"$cpack" --config "$build/CPackConfig.cmake" -B "$work/pkg" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack failed"; }
tarball=$(ls "$work"/pkg/zarv-*.tar.gz 2>/dev/null)
deb=$(ls "$work"/pkg/zarv_*.deb 2>/dev/null)
[ -n "$tarball" ] && [ -n "$deb" ] || fail "cpack made: $(ls "$work/pkg")"
listing=$(tar tzf "$tarball")
for f in bin/zarv share/man/man1/zarv.1 share/zarv/zarvunit.pas; do
  grep -q "^zarv-[^/]*/$f\$" <<<"$listing" || fail "$f is not in the tarball"
done
if command -v dpkg-deb >/dev/null; then
  listing=$(dpkg-deb -c "$deb")
  for f in usr/bin/zarv usr/share/man/man1/zarv.1 usr/share/zarv/include/stdio.h; do
    grep -q " \./$f\$" <<<"$listing" || fail "$f is not in the Debian package"
  done
fi
echo "ok: installed tree, manual page, installed translation, Debian package and tarball"
