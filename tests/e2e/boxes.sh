#!/usr/bin/env bash
# Where the game's message boxes open, end to end on a private X display of 1920 x 1080 with a
# window manager, at 100 % and at 200 %: the eleventh pick's "Sorry !!!!", the new game's
# question and the "Wave Error" of a missing sound device (SDL pointed at a PulseAudio server that
# does not exist) each open with their centre inside the design area of the maximised window, not
# in the middle of the screen. Run it through scripts/xvfb-session.sh --size 1920x1080x24.
#
# usage: boxes.sh VANTRY_BINARY FAILURE_SCREENSHOT
set -uo pipefail
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
open_game_run "VANTRY_BINARY FAILURE_SCREENSHOT" "$@"

export SDL_AUDIODRIVER=pulseaudio PULSE_SERVER=unix:$scratch/no-such-server

# A click at a design-area pixel given at 100 %, at the zoom ($zoom).
zclick() { click $(($1 * zoom / 100)) $(($2 * zoom / 100)); }
# The design area at the zoom, below the bar, with cell 1 painted green.
painted_at_zoom() { found_design_area && [[ $(pixel $((13 * zoom / 100)) $((53 * zoom / 100))) == 00FF00 ]]; }

box=
box_titled() {
  box=$(xdotool search --all --onlyvisible --pid "$pid" --name "^$1\$" 2>/dev/null | head -n1)
  [[ -n $box ]]
}

# expect_box_over_the_game TITLE KEY: waits for the box TITLE, checks that its centre lies in the
# design area, and answers it by KEY.
expect_box_over_the_game() {
  local title=$1 key=$2 x y w h cx cy right bottom
  wait_until 30 "no \"$title\" box came up" box_titled "$title"
  read -r x y w h < <(xwininfo -id "$box" | awk '/Absolute upper-left X/ {x = $NF}
    /Absolute upper-left Y/ {y = $NF} /^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF}
    END {print x, y, w, h}')
  cx=$((x + w / 2)) cy=$((y + h / 2))
  right=$((origin_x + 641 * zoom / 100)) bottom=$((origin_y + 454 * zoom / 100))
  ((cx >= origin_x && cx < right && cy >= origin_y && cy < bottom)) ||
    fail "at $zoom % the \"$title\" box's centre $cx,$cy is not in the design area $origin_x,$origin_y to $right,$bottom"
  say "at $zoom % the \"$title\" box (${w}x$h) is centred at $cx,$cy, in the design area to $right,$bottom"
  answer_box "$box" "the \"$title\" box" "$key"
}

for zoom in 100 200; do
  "$vantry" --zoom "$zoom" 2>"$scratch/stderr" &
  pid=$!
  await_game_window
  read_client_area
  wait_until 30 "the board was not painted at $zoom %" painted_at_zoom

  # Ten picks along the first row, then an eleventh.
  for column in $(seq 0 9); do
    zclick "$(cell_x "$column")" "$(cell_y 0)"
  done
  zclick "$(cell_x 0)" "$(cell_y 1)"
  expect_box_over_the_game 'Sorry !!!!' Return

  press_keys "$window" "the game's window" ctrl+n
  expect_box_over_the_game 'New Game' Escape

  zclick 568 420
  expect_box_over_the_game 'Wave Error' Return
  close_game
done
