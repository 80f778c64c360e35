#!/usr/bin/env bash
# Installs the build tree into a folder whose name is not UTF-8 (Latin-1 bytes, as an old archive
# or a foreign file system gives them) and plays a game with the program installed there, on a
# private X display (playgame.sh), with its settings folder named the same way: the program must
# find the sounds installed beside it, whatever the folder is called, and show no message box.
#
# usage: anyfolder.sh BUILD_DIR FAILURE_SCREENSHOT
set -uo pipefail
# shellcheck source=../e2e/common.sh
source "$(dirname "$0")/../e2e/common.sh"
open_run "BUILD_DIR FAILURE_SCREENSHOT" "$@"
build=$1
failure_shot=$2

prefix=$scratch/$'jeux d\xe9j\xe0 \xff'
cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1 || {
  cat "$scratch/install.log" >&2
  fail "cmake --install into a folder named in Latin-1 failed"
}
[[ -x $prefix/bin/vantry ]] || fail "no bin/vantry installed"
say "installed into a folder named $(printf '%q' "$(basename "$prefix")")"

play_on_own_display --config "$scratch"/$'r\xe9glages' "$prefix/bin/vantry"
