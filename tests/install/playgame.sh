#!/usr/bin/env bash
# Plays one game with Vantry, installed or in its build tree, on the current X display, as a player
# does: four picks, the play button, twenty balls, then its close box. Passes when every ball has
# dropped into the tray and no message box has come up (a missing sound brings up "RIFF File
# Error"), which shows that the program found the sounds that came with it, and the close box then
# ends the program with status 0 (in a build with AddressSanitizer, after its leak check). Run it
# through scripts/xvfb-session.sh, which ends whatever is left running.
#
# usage: playgame.sh [--sound-driver DRIVER] [--linger SECONDS] VANTRY_BINARY FAILURE_SCREENSHOT
# The screen is saved to FAILURE_SCREENSHOT when a check fails. The sounds go to SDL's audio driver
# DRIVER (dummy unless given, which plays them to no device); the program keeps running SECONDS
# after the last ball (1.5 unless given) before the last look for message boxes and its end, so that
# a test recording the sounds can give the win's sound time to be heard whole.
set -uo pipefail

usage="usage: $0 [--sound-driver DRIVER] [--linger SECONDS] VANTRY_BINARY FAILURE_SCREENSHOT"
sound_driver=dummy
linger=1.5
while (($#)); do
  case $1 in
    --sound-driver) sound_driver=${2:?$usage}; shift 2 ;;
    --linger) linger=${2:?$usage}; shift 2 ;;
    *) break ;;
  esac
done
if (($# != 2)); then
  echo "$usage" >&2
  exit 2
fi
vantry=$1
failure_shot=$2
[[ -n ${DISPLAY:-} ]] || { echo "playgame: no DISPLAY; run it through scripts/xvfb-session.sh" >&2; exit 2; }

scratch=$(mktemp -d "${TMPDIR:-/tmp}/vantry-play.XXXXXX")
pid=
end_program() {
  if [[ -n $pid ]] && kill -0 "$pid" 2>/dev/null; then
    kill -TERM "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  fi
  rm -rf "$scratch"
}
trap end_program EXIT
fail() {
  echo "playgame: FAIL: $*" >&2
  import -window root "$failure_shot" 2>/dev/null && echo "playgame: the screen is kept in $failure_shot" >&2
  exit 1
}

# shellcheck source=../e2e/gamescreen.sh
source "$(dirname "$0")/../e2e/gamescreen.sh"

# Only the sounds the installation brought along: the user's and the system's data directories
# are empty ones, so sounds installed elsewhere on this machine cannot stand in for them. The
# settings are the defaults, in a folder of the run's own unless the caller gives one.
mkdir -p "$scratch/home" "$scratch/system"
mkdir -m 700 "$scratch/runtime"
export XDG_DATA_HOME=$scratch/home XDG_DATA_DIRS=$scratch/system XDG_RUNTIME_DIR=$scratch/runtime
export XDG_CONFIG_HOME=${XDG_CONFIG_HOME:-$scratch/config}
export QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=$sound_driver

"$vantry" &
pid=$!
find_game_window

# Four picks, two in each block of the board; a picked cell turns yellow.
pick_cells "0 0" "3 2" "5 5" "9 7"
click_play
echo "playgame: playing"

# The game has dropped every ball once all twenty slots show their ball at once; a missing sound
# instead brings up its box, and the modal box holds the drop.
dropped=
for _ in $(seq 60); do
  boxes=$(boxes_shown)
  [[ -z $boxes ]] || fail "a message box came up ($boxes): a sound was missing or could not be played"
  take_shot && (($(balls_in_tray) == 20)) && { dropped=yes; break; }
  sleep 0.5
done
[[ -n $dropped ]] || fail "the twenty balls did not all drop within 30 s"

# The win, if any, is announced with a sound right after the last ball: give it time to come up.
sleep "$linger"
boxes=$(boxes_shown)
[[ -z $boxes ]] || fail "a message box came up after the balls ($boxes): the win sound was missing or could not be played"
echo "playgame: all twenty balls dropped, no sound went missing"
close_game
echo "playgame: the close box ended the program cleanly"
