#!/usr/bin/env bash
# Checks the build graph: building the target vantry alone, as ./run.sh does, also runs the
# command that makes the game's sounds, so the game never starts without them. Reads Ninja's
# graph and builds nothing, so it costs no build of its own.
#
# usage: gamebringssounds.sh NINJA BUILD_DIR "SOUND_COMMAND"
# SOUND_COMMAND is the command line that makes the sounds, as the build graph holds it.
set -uo pipefail

if (($# != 3)); then
  echo "usage: $0 NINJA BUILD_DIR SOUND_COMMAND" >&2
  exit 2
fi
ninja=$1
build=$2
sound_command=$3

commands=$("$ninja" -C "$build" -t commands vantry) || {
  echo "gamebringssounds: FAIL: ninja cannot list the commands of the target vantry" >&2
  exit 1
}
if ! grep -Fq -- "$sound_command" <<<"$commands"; then
  echo "gamebringssounds: FAIL: building the target vantry does not make the sounds" >&2
  echo "gamebringssounds: no command of the target runs: $sound_command" >&2
  exit 1
fi
echo "gamebringssounds: building the target vantry makes the sounds"
