#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what lands there: every file a desktop
# needs, the icons at the sizes their folders name, and the desktop entry and AppStream data
# through their validators.
#
# usage: validate.sh BUILD_DIR
set -uo pipefail
# shellcheck source=../e2e/common.sh
source "$(dirname "$0")/../e2e/common.sh"
open_run "BUILD_DIR" "$@"
build=$1
id=io.github.vantry.Vantry

prefix=$scratch/prefix
# Each missing or rejected file is told, and the run fails once all are checked.
failures=0
fault() {
  echo "validate: FAIL: $*" >&2
  failures=$((failures + 1))
}

cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1 || {
  cat "$scratch/install.log" >&2
  fail "cmake --install did not succeed"
}

# --- the files ------------------------------------------------------------------------------------
[[ -x $prefix/bin/vantry ]] || fault "bin/vantry is missing or not executable"
while read -r file; do
  [[ -s $prefix/$file ]] || fault "$file is missing or empty"
done <<EOF2
share/vantry/sounds/Balldrop.wav
share/vantry/sounds/change.wav
share/vantry/sounds/chunk.wav
share/applications/$id.desktop
share/metainfo/$id.metainfo.xml
share/icons/hicolor/scalable/apps/$id.svg
share/doc/vantry/copyright
share/doc/vantry/changelog.gz
EOF2

# The application icon at the usual sizes, each picture as large as its folder says.
for size in 16 22 24 32 48 64 128 256; do
  png=share/icons/hicolor/${size}x${size}/apps/$id.png
  if [[ ! -f $prefix/$png ]]; then
    fault "$png is missing"
  elif [[ $(file -b "$prefix/$png") != "PNG image data, $size x $size,"* ]]; then
    fault "$png is not a ${size}x${size} PNG: $(file -b "$prefix/$png")"
  fi
done

# The menu entry starts what was installed and shows the icon that was installed.
desktop=$prefix/share/applications/$id.desktop
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[[ -x $prefix/bin/${exec_line%% *} ]] || fault "Exec=$exec_line names no installed program"
[[ $(sed -n 's/^Icon=//p' "$desktop") == "$id" ]] || fault "Icon= is not $id"

# --- the validators -------------------------------------------------------------------------------
desktop-file-validate "$desktop" || fault "desktop-file-validate rejects $id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" ||
  fault "appstreamcli rejects $id.metainfo.xml"
# The whole tree, too: that also checks that the metainfo's launchable names a desktop file that
# was installed.
appstreamcli validate-tree --no-net "$prefix" || fault "appstreamcli rejects the installed tree"

((failures == 0)) || exit 1
say "all files in place; desktop-file-validate and appstreamcli pass"
