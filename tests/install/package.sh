#!/usr/bin/env bash
# Builds the Debian package from the build tree in a scratch directory and checks it: lintian at
# its strictest finds nothing to report, the program is in /usr/games and built with the stack
# protector, its Depends name the package of every library the program links, the fonts it asks
# for and Qt SQL's SQLite driver that keeps its records, and it recommends Qt's Wayland plugin. Then it unpacks the package with dpkg-deb into a
# scratch root and plays a game with the unpacked program on a private X display (playgame.sh):
# the program must find the sounds the package brought along.
#
# usage: package.sh BUILD_DIR FAILURE_SCREENSHOT
set -uo pipefail
# shellcheck source=../e2e/common.sh
source "$(dirname "$0")/../e2e/common.sh"
open_run "BUILD_DIR FAILURE_SCREENSHOT" "$@"
build=$1
failure_shot=$2

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1 || {
  cat "$scratch/cpack.log" >&2
  fail "cpack did not build the package"
}
debs=("$scratch"/out/vantry_*.deb)
[[ -f ${debs[0]} ]] || fail "cpack made no vantry_*.deb"
deb=${debs[0]}
say "built $(basename "$deb")"

# --- lintian --------------------------------------------------------------------------------------
# Every tag fails, the info and pedantic ones too (such as a .comment section left in the program
# or a missing -z now), not only errors and warnings; overridden tags are not counted.
command -v lintian >/dev/null || fail "lintian is not installed (scripts/setup.sh installs it)"
# In the scratch folder, lintian's own temporary files go with it: it leaves some in /tmp.
TMPDIR=$scratch lintian --pedantic --display-info --fail-on error,warning,info,pedantic "$deb" \
  >"$scratch/lintian.log" 2>&1
lintian_status=$?
grep -v '^running with root privileges' "$scratch/lintian.log" | sed 's/^/package: lintian: /'
((lintian_status == 0)) || fail "lintian reports the tags above (exit status $lintian_status)"
say "lintian --pedantic reports nothing"

# --- the program ----------------------------------------------------------------------------------
dpkg-deb -x "$deb" "$scratch/root" || fail "dpkg-deb cannot unpack $(basename "$deb")"
program=$scratch/root/usr/games/vantry
[[ -x $program ]] || fail "the package holds no usr/games/vantry"
[[ ! -e $scratch/root/usr/bin/vantry ]] || fail "the package holds usr/bin/vantry besides usr/games/vantry"
# lintian checks read-only relocations and immediate binding, the half of Debian's hardening that
# the linker does; the stack protector shows that the compiler's half reached the release build.
grep -q ' __stack_chk_fail@' <<<"$(readelf --dyn-syms -W "$program")" ||
  fail "the program does not call __stack_chk_fail: it was built without dpkg-buildflags' -fstack-protector-strong"

# --- the dependencies -----------------------------------------------------------------------------

# The package names in Depends, without their versions.
depends=$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/(.*)//; s/[[:space:]]//g')
say "Depends: $(dpkg-deb -f "$deb" Depends)"
depends_on() { grep -qx -- "$1" <<<"$depends"; }

multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
needed=$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
[[ -n $needed ]] || fail "readelf finds no libraries the program links"
for library in $needed; do
  owner=$(dpkg-query -S "*/$multiarch/$library" 2>/dev/null | head -n1 | cut -d: -f1)
  [[ -n $owner ]] || fail "no installed package holds $library"
  depends_on "$owner" || fail "the program links $library from $owner, which Depends does not name"
done
for wanted in fonts-liberation2 fonts-urw-base35 libqt6sql6-sqlite; do
  depends_on "$wanted" || fail "Depends does not name $wanted"
done
# Qt's Wayland platform plugin, so that the game runs natively on a Wayland desktop.
recommends=$(dpkg-deb -f "$deb" Recommends | tr ',' '\n' | sed 's/(.*)//; s/[[:space:]]//g')
grep -qx qt6-wayland <<<"$recommends" || fail "Recommends does not name qt6-wayland"

# --- the unpacked program plays -------------------------------------------------------------------
play_on_own_display "$program"
