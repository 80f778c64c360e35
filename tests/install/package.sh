#!/usr/bin/env bash
# Builds the Debian package from the build tree in a scratch directory, checks that its Depends
# name the package of every library the program links and the fonts it asks for and that it
# recommends Qt's Wayland plugin, unpacks it with dpkg-deb into a scratch root and plays a game
# with the unpacked program on a private X display (playgame.sh): the program must find the
# sounds the package brought along.
#
# usage: package.sh BUILD_DIR FAILURE_SCREENSHOT
set -uo pipefail

if (($# != 2)); then
  echo "usage: $0 BUILD_DIR FAILURE_SCREENSHOT" >&2
  exit 2
fi
build=$1
failure_shot=$2
here=$(cd "$(dirname "$0")" && pwd)
session=$here/../../scripts/xvfb-session.sh

scratch=$(mktemp -d "${TMPDIR:-/tmp}/vantry-package.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
fail() {
  echo "package: FAIL: $*" >&2
  exit 1
}

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1 || {
  cat "$scratch/cpack.log" >&2
  fail "cpack did not build the package"
}
debs=("$scratch"/out/vantry_*.deb)
[[ -f ${debs[0]} ]] || fail "cpack made no vantry_*.deb"
deb=${debs[0]}
echo "package: built $(basename "$deb")"

# --- the dependencies -----------------------------------------------------------------------------
dpkg-deb -x "$deb" "$scratch/root" || fail "dpkg-deb cannot unpack $(basename "$deb")"
program=$scratch/root/usr/bin/vantry
[[ -x $program ]] || fail "the package holds no usr/bin/vantry"

# The package names in Depends, without their versions.
depends=$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/(.*)//; s/[[:space:]]//g')
echo "package: Depends: $(dpkg-deb -f "$deb" Depends)"
depends_on() { grep -qx -- "$1" <<<"$depends"; }

multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
needed=$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
[[ -n $needed ]] || fail "readelf finds no libraries the program links"
for library in $needed; do
  owner=$(dpkg-query -S "*/$multiarch/$library" 2>/dev/null | head -n1 | cut -d: -f1)
  [[ -n $owner ]] || fail "no installed package holds $library"
  depends_on "$owner" || fail "the program links $library from $owner, which Depends does not name"
done
for font in fonts-liberation2 fonts-urw-base35; do
  depends_on "$font" || fail "Depends does not name $font"
done
# Qt's Wayland platform plugin, so that the game runs natively on a Wayland desktop.
recommends=$(dpkg-deb -f "$deb" Recommends | tr ',' '\n' | sed 's/(.*)//; s/[[:space:]]//g')
grep -qx qt6-wayland <<<"$recommends" || fail "Recommends does not name qt6-wayland"

# --- the unpacked program plays -------------------------------------------------------------------
"$session" --timeout 60 -- "$here/playgame.sh" "$program" "$failure_shot"
