#!/usr/bin/env bash
# Plays one game with Vantry, installed or in its build tree, on the current X display, as a player
# does: four picks, the play button, twenty balls, then its close box. Passes when every ball has
# dropped into the tray and the game has ended without a message box (a missing sound brings up
# "RIFF File Error"), which shows that the program found the sounds that came with it, and the
# close box then ends the program with status 0 (in a build with AddressSanitizer, after its leak
# check). Run it through scripts/xvfb-session.sh, which ends whatever is left running.
#
# usage: playgame.sh [--sound-driver DRIVER] [--config DIR] [--after-game COMMAND]
#                    VANTRY_BINARY FAILURE_SCREENSHOT
# The screen is saved to FAILURE_SCREENSHOT when a check fails. The sounds go to SDL's audio driver
# DRIVER (dummy unless given, which plays them to no device). The settings are the defaults, in a
# folder of the run's own unless DIR is given. COMMAND, a shell command line, runs once the game
# has ended and before the window is closed, for a test that records the sounds to wait until they
# have all been heard; when it fails, the run fails.
set -uo pipefail
# shellcheck source=../e2e/common.sh
source "$(dirname "$0")/../e2e/common.sh"

usage="[--sound-driver DRIVER] [--config DIR] [--after-game COMMAND] VANTRY_BINARY FAILURE_SCREENSHOT"
sound_driver=dummy
config=
after_game=
while (($#)); do
  case $1 in
    --sound-driver) sound_driver=${2:?$usage}; shift 2 ;;
    --config) config=${2:?$usage}; shift 2 ;;
    --after-game) after_game=${2:?$usage}; shift 2 ;;
    *) break ;;
  esac
done
open_game_run "$usage" "$@"

# Only the sounds the installation brought along: the user's and the system's data directories
# are empty ones, so sounds installed elsewhere on this machine cannot stand in for them.
mkdir -p "$scratch/home" "$scratch/system"
export XDG_DATA_HOME=$scratch/home XDG_DATA_DIRS=$scratch/system
[[ -z $config ]] || export XDG_CONFIG_HOME=$config
export SDL_AUDIODRIVER=$sound_driver

"$vantry" &
pid=$!
find_game_window

# Four picks, two in each block of the board; a picked cell turns yellow.
pick_cells "0 0" "3 2" "5 5" "9 7"
click_play
say "playing"

# The game has dropped every ball once all twenty slots show their ball at once; a missing sound
# instead brings up its box, and the modal box holds the drop.
wait_until 30 "the twenty balls did not all drop" without_box "the game" all_balls_dropped
# The win, if any, is told with its sound after the last ball; the game ends once it is played.
wait_for_game_end 30 "the game's end"
say "all twenty balls dropped and the game ended; no sound went missing"
if [[ -n $after_game ]]; then
  bash -c "$after_game" || fail "after the game: $after_game"
fi
close_game
say "the close box ended the program cleanly"
