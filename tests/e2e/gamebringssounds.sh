#!/usr/bin/env bash
# Checks the build graph: building the target vantry alone, as ./run.sh does, also runs the
# command that makes the game's sounds, so the game never starts without them. Reads Ninja's
# graph and builds nothing, so it costs no build of its own.
#
# usage: gamebringssounds.sh NINJA BUILD_DIR "SOUND_COMMAND"
# SOUND_COMMAND is the command line that makes the sounds, as the build graph holds it.
set -uo pipefail
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
expect_arguments "NINJA BUILD_DIR SOUND_COMMAND" "$@"
ninja=$1
build=$2
sound_command=$3

commands=$("$ninja" -C "$build" -t commands vantry) ||
  fail "ninja cannot list the commands of the target vantry"
grep -Fq -- "$sound_command" <<<"$commands" ||
  fail "building the target vantry does not make the sounds; no command of the target runs:" \
    "$sound_command"
say "building the target vantry makes the sounds"
