#!/usr/bin/env bash
# Installs the build tree into a folder whose name is not UTF-8 (Latin-1 bytes, as an old archive
# or a foreign file system gives them) and plays a game with the program installed there, on a
# private X display (playgame.sh), with its settings folder named the same way: the program must
# find the sounds installed beside it, whatever the folder is called, and show no message box.
#
# usage: anyfolder.sh BUILD_DIR FAILURE_SCREENSHOT
set -uo pipefail

if (($# != 2)); then
  echo "usage: $0 BUILD_DIR FAILURE_SCREENSHOT" >&2
  exit 2
fi
build=$1
failure_shot=$2
here=$(cd "$(dirname "$0")" && pwd)
session=$here/../../scripts/xvfb-session.sh

scratch=$(mktemp -d "${TMPDIR:-/tmp}/vantry-anyfolder.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

prefix=$scratch/$'jeux d\xe9j\xe0 \xff'
if ! cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1; then
  cat "$scratch/install.log" >&2
  echo "anyfolder: FAIL: cmake --install into a folder named in Latin-1 failed" >&2
  exit 1
fi
[[ -x $prefix/bin/vantry ]] || { echo "anyfolder: FAIL: no bin/vantry installed" >&2; exit 1; }
echo "anyfolder: installed into a folder named $(printf '%q' "$(basename "$prefix")")"

XDG_CONFIG_HOME=$scratch/$'r\xe9glages' \
  "$session" --timeout 60 -- "$here/playgame.sh" "$prefix/bin/vantry" "$failure_shot"
