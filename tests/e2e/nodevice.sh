#!/usr/bin/env bash
# Two whole games on a machine without a sound device, as a player meets it: SDL is pointed at a
# PulseAudio server that does not exist. The first game tells "Unable to Open Wave Device" once,
# in one box; after OK its balls go on silently, and the second game tries the device again
# quietly and shows no box. Without sound each ball still takes its sound's time: the second
# game's balls come no faster than one every 0.2 s (the ball sound, less 20 % for the screen's
# timing), and well short of twice that. Then the close box ends the program cleanly. Run it through scripts/xvfb-session.sh.
#
# usage: nodevice.sh VANTRY_BINARY FAILURE_SCREENSHOT
set -uo pipefail
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
open_game_run "VANTRY_BINARY FAILURE_SCREENSHOT" "$@"

export SDL_AUDIODRIVER=pulseaudio PULSE_SERVER=unix:$scratch/no-such-server

"$vantry" 2>"$scratch/stderr" &
pid=$!
find_game_window
pick_cells "0 0" "3 2" "5 5" "9 7"

# --- the first game: one box, then the balls --------------------------------------------------
click_play
box=
box_shown() {
  box=$(xdotool search --all --onlyvisible --pid "$pid" --name '^Wave Error$' 2>/dev/null | head -n1)
  [[ -n $box ]]
}
wait_until 30 "no \"Wave Error\" box came up for the missing device" box_shown
answer_box "$box" "the \"Wave Error\" box" Return
wait_until 30 "the first game's twenty balls did not all drop after the box" \
  without_box "the first game, after its box" all_balls_dropped
wait_for_game_end 20 "the first game"
say "the first game told the missing device in one box and played on"

# --- the second game: no box, the pace of the sounds -------------------------------------------
# The pace is read from the screen as the balls come: each screenshot is timed as it is taken and
# the balls in the tray counted on it, and the line through those counts gives the time a ball
# takes, however long each screenshot itself takes on a busy machine.
click_play
tray_emptied() { (($(balls_in_tray) < 20)); }
wait_until 20 "the second game did not start" tray_emptied
samples=$scratch/samples
: >"$samples"
# One look after another, as fast as screenshots go, with no pause between them: the more looks
# while the balls come, the surer the line. Each look is timed as it starts.
deadline=$((SECONDS + 30))
# A box would hold the game: it is looked for once the balls stop coming, and after the game.
while true; do
  ((SECONDS < deadline)) ||
    fail "the second game's twenty balls did not all drop within 30 s; boxes shown: $(boxes_shown)"
  at=$(date +%s.%N)
  balls=$(balls_in_tray)
  ((balls >= 2 && balls < 20)) && echo "$at $balls" >>"$samples"
  ((balls == 20)) && break
done
wait_for_game_end 20 "the second game"
(($(wc -l <"$samples") >= 4)) || fail "too few looks at the second game's balls to time them"
# Least squares: seconds per ball.
pace=$(awk '{ n++; sx += $2; sy += $1; sxx += $2 * $2; sxy += $2 * $1 }
            END { printf "%.3f", (n * sxy - sx * sy) / (n * sxx - sx * sx) }' "$samples")
# The faults this catches are a ball that waits for nothing (a few milliseconds a ball) and one
# that waits for something other than its sound (a header's length: seconds a ball). Each ball's
# own painting comes on top of its sound's time, and on a machine busy with a build beside the
# test that has been seen to add a quarter; the upper bound leaves room for it.
awk -v p="$pace" 'BEGIN { exit !(p >= 0.8 * 0.2 && p < 2 * 0.2) }' ||
  fail "the second game's balls came every $pace s, not every 0.2 s (the ball sound)"
say "the second game showed no box; its balls came every $pace s for 0.2 s of sound"
say "the program wrote $(wc -l <"$scratch/stderr") lines to the terminal in two games"
close_game
