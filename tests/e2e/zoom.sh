#!/usr/bin/env bash
# The zoom end to end, as a player meets it on a private X display: Ctrl+= twice makes the green
# board 150 % as wide on the screen, a click on a cell at 150 % picks that cell, and the zoom is
# still there when the game is started again with the same settings folder. Run it through
# scripts/xvfb-session.sh on a screen where 150 % fits.
#
# usage: zoom.sh VANTRY_BINARY FAILURE_SCREENSHOT
set -uo pipefail
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
open_game_run "VANTRY_BINARY FAILURE_SCREENSHOT" "$@"

export SDL_AUDIODRIVER=dummy

start_program() {
  "$vantry" &
  pid=$!
  await_game_window
}

# The left and right ends of the green along the screen row through the middle of the board's
# first row of cells in the last screenshot, at the zoom ($1, in percent): "LEFT RIGHT", or nothing
# while there is none.
green_span() {
  convert "$shot" -crop "x1+0+$((origin_y + 68 * $1 / 100))" +repage txt:- |
    awk -F'[,:]' '/#00FF00/ { if (first == "") first = $1; last = $1 } END { if (first != "") print first, last }'
}
# green_width ZOOM: how wide the board's green spans on a new screenshot at the zoom, in $width.
# The design area starts below the menu bar, which grows with the zoom: it is found anew.
width=0
green_width() {
  local left right
  width=0
  read_client_area
  found_design_area || return 0
  read -r left right <<<"$(green_span "$1")"
  [[ -z ${left:-} ]] || width=$((right - left + 1))
}
# green_width_is ZOOM WIDTH: the green spans WIDTH within two pixels; any width when WIDTH is 0.
green_width_is() {
  green_width "$1"
  if (($2 == 0)); then
    ((width > 0))
  else
    ((width >= $2 - 2 && width <= $2 + 2))
  fi
}

start_program
wait_until 30 "the board did not show" green_width_is 100 0
((width > 300)) || fail "the board did not show whole (green $width pixels wide)"
width100=$width
say "the board is $width100 pixels wide at 100 %"

press_keys "$window" "the game's window" ctrl+equal ctrl+equal
expected=$((width100 * 3 / 2))
wait_for 10 green_width_is 150 "$expected" ||
  fail "after Ctrl+= twice the board is $width pixels wide, not 150 % of $width100 ($expected)"
width150=$width
say "after Ctrl+= twice it is $width150 pixels wide"

# Cell 23 (column 2, row 2) at 150 %: its centre, in design-area pixels at 100 %, is (108, 148).
# The last look at the board found the design area's place at 150 %.
click $((108 * 3 / 2)) $((148 * 3 / 2))
wait_for 10 shows_colour $((93 * 3 / 2)) $((133 * 3 / 2)) FFFF00 ||
  fail "the click on cell 23 at 150 % left it #$(pixel $((93 * 3 / 2)) $((133 * 3 / 2))), not picked (yellow)"
say "a click on cell 23 at 150 % picked it"

close_game
start_program
wait_for 30 green_width_is 150 "$width150"
((width == width150)) || fail "started again, the board is $width pixels wide, not the kept $width150"
say "started again, the board is still $width pixels wide"
close_game
