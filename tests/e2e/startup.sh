#!/usr/bin/env bash
# End to end: starts the real program on an X display with a window manager, checks that its
# window opens maximized with the design area as its smallest restored size, checks pixels of a
# screenshot (navy background, green cells, the header texts in their colours), then closes the
# window the way a player does and checks that the program ends cleanly. Run it through
# scripts/xvfb-session.sh, which gives it a display of its own and ends whatever is left running,
# however this script ends.
#
# usage: startup.sh VANTRY_BINARY SCREENSHOT_PNG
# The screenshot that was checked is kept at SCREENSHOT_PNG, also when a check fails.
set -uo pipefail
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
open_game_run "VANTRY_BINARY SCREENSHOT_PNG" "$@"
# The screenshots are taken to the one that is kept.
shot=$failure_shot

export SDL_AUDIODRIVER=dummy

# --- the window opens, maximized -----------------------------------------------------------------
"$vantry" &
pid=$!
await_game_window
say "window $window"

maximized() {
  state=$(xprop -id "$window" _NET_WM_STATE 2>/dev/null)
  [[ $state == *_NET_WM_STATE_MAXIMIZED_VERT* && $state == *_NET_WM_STATE_MAXIMIZED_HORZ* ]]
}
wait_for 10 maximized || fail "the window is not maximized: ${state:-no _NET_WM_STATE}"

# Restored, the window cannot be dragged smaller than its design area: the window manager is told.
hints=$(xprop -id "$window" WM_NORMAL_HINTS)
[[ $hints == *"program specified minimum size: 641 by 454"* ]] ||
  fail "the window manager is not given the design area as the minimum size: $hints"

# Maximized, the window and its frame fill the work area exactly.
read -r _ _ area_w area_h _ < <(xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g')
read -r frame_l frame_r frame_t frame_b < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
info=$(xwininfo -id "$window")
origin_x=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
origin_y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
width=$(awk '/^ *Width:/ {print $NF}' <<<"$info")
height=$(awk '/^ *Height:/ {print $NF}' <<<"$info")
say "client area ${width}x${height} at ${origin_x},${origin_y}; work area ${area_w}x${area_h}"
((width + frame_l + frame_r == area_w && height + frame_t + frame_b == area_h)) ||
  fail "window ${width}x${height} with frame ${frame_l},${frame_r},${frame_t},${frame_b} does not fill the work area ${area_w}x${area_h}"

# --- the screenshot -------------------------------------------------------------------------------
# How many pixels of exactly colour $5 (RRGGBB) lie in the client-area rectangle $1,$2 $3x$4.
count() {
  convert "$shot" -crop "$3x$4+$((origin_x + $1))+$((origin_y + $2))" +repage \
    -format %c histogram:info:- | awk -v c="#$5" 'toupper($3) == c {print $1 + 0; found = 1} END {if (!found) print 0}'
}

# The window paints shortly after it is mapped: wait for the navy far corner and the first cell.
painted() { shows_colour $((width - 5)) $((height - 5)) 000080 && [[ $(pixel 13 53) == 00FF00 ]]; }
wait_until 15 "the window was not painted navy with green cells" painted

# Positions are client-area pixels at 96 DPI (twips / 15).
while read -r what x y expected; do
  got=$(pixel "$x" "$y")
  [[ $got == "$expected" ]] || fail "$what at $x,$y is #$got, not #$expected"
done <<EOF
navy-far-right          $((width - 5)) 100      000080
navy-far-bottom         100 $((height - 5))     000080
navy-beside-the-board   450 300                 000080
cell-1                  13 53                   00FF00
cell-10                 373 53                  00FF00
cell-41                 13 293                  00FF00
cell-80                 373 413                 00FF00
board-frame             5 100                   C00000
tray-divider            496 10                  C00000
first-column-rule       630 40                  C00000
EOF

while read -r what x y w h colour; do
  n=$(count "$x" "$y" "$w" "$h" "$colour")
  ((n >= 10)) || fail "$what: only $n pixels of #$colour in ${w}x${h} at $x,$y"
done <<EOF
white-Spins-caption       16 24 49 17     FFFFFF
yellow-money-100.00       568 48 65 17    FFFF00
green-Total-Money-caption 496 48 73 17    00FF00
cyan-Winnings-caption     496 96 73 17    00FFFF
EOF
say "maximized, painted as laid out; screenshot in $shot"

# --- closing the window ends the program ----------------------------------------------------------
close_game
say "closing the window ended the program with status 0"
