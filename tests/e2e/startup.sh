#!/usr/bin/env bash
# End to end: starts the real program on an X display with a window manager, checks that its
# window opens maximized with the design area and the menu bar above it as its smallest restored
# size, checks pixels of a screenshot (navy background, green cells, the header texts in their
# colours, the menu bar's titles) and, given a reference screenshot, that the design area is
# pixel for pixel the reference's, then closes the window the way a player does and checks that
# the program ends cleanly. Run it through scripts/xvfb-session.sh, which gives it a display of
# its own and ends whatever is left running, however this script ends.
#
# usage: startup.sh VANTRY_BINARY SCREENSHOT_PNG [REFERENCE_PNG]
# The screenshot that was checked is kept at SCREENSHOT_PNG, also when a check fails. REFERENCE_PNG
# is a screenshot of the maximized window at the screen's left edge, as docs/screenshot.png is.
set -uo pipefail
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
reference=
if (($# == 3)); then
  reference=$3
  set -- "$1" "$2"
fi
open_game_run "VANTRY_BINARY SCREENSHOT_PNG" "$@"
# The reference may be the screenshot this run renews: it is read before it is written.
if [[ -n $reference ]]; then
  cp "$reference" "$scratch/reference.png" || fail "no reference screenshot $reference"
fi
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

# Maximized, the window and its frame fill the work area exactly.
read -r _ _ area_w area_h _ < <(xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g')
read -r frame_l frame_r frame_t frame_b < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
read_client_area
info=$(xwininfo -id "$window")
width=$(awk '/^ *Width:/ {print $NF}' <<<"$info")
height=$(awk '/^ *Height:/ {print $NF}' <<<"$info")
say "client area ${width}x${height} at ${origin_x},${client_y}; work area ${area_w}x${area_h}"
((width + frame_l + frame_r == area_w && height + frame_t + frame_b == area_h)) ||
  fail "window ${width}x${height} with frame ${frame_l},${frame_r},${frame_t},${frame_b} does not fill the work area ${area_w}x${area_h}"

# --- the screenshot -------------------------------------------------------------------------------
# How many pixels of exactly colour $5 (RRGGBB) lie in the design-area rectangle $1,$2 $3x$4.
count() {
  convert "$shot" -crop "$3x$4+$((origin_x + $1))+$((origin_y + $2))" +repage \
    -format %c histogram:info:- | awk -v c="#$5" 'toupper($3) == c {print $1 + 0; found = 1} END {if (!found) print 0}'
}

# The window paints shortly after it is mapped: wait for the design area below the menu bar, its
# navy far corner and the first cell.
painted() {
  board_painted && [[ $(pixel $((width - 5)) $((height - bar_height - 5))) == 000080 ]]
}
wait_until 15 "the window was not painted navy with green cells below a menu bar" painted
((bar_height >= 15 && bar_height <= 40)) ||
  fail "the design area starts $bar_height pixels below the client area's top, not below a menu bar"
say "the menu bar is $bar_height pixels high"

# Restored, the window cannot be dragged smaller than its design area and the bar above it: the
# window manager is told.
hints=$(xprop -id "$window" WM_NORMAL_HINTS)
[[ $hints == *"program specified minimum size: 641 by $((454 + bar_height))"* ]] ||
  fail "the window manager is not given the design area and the bar as the minimum size: $hints"

# Positions are design-area pixels at 96 DPI (twips / 15).
while read -r what x y expected; do
  got=$(pixel "$x" "$y")
  [[ $got == "$expected" ]] || fail "$what at $x,$y is #$got, not #$expected"
done <<EOF
navy-far-right          $((width - 5)) 100      000080
navy-far-bottom         100 $((height - bar_height - 5)) 000080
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

# The menu bar's four titles are dark words on the bar's light face.
titles=$(words_in "$shot" "${width}x$((bar_height - 4))+$origin_x+$((client_y + 2))")
((titles == 4)) || fail "the menu bar shows $titles words, not its four titles"
say "maximized, painted as laid out below a menu bar of four titles; screenshot in $shot"

# --- the design area as the reference shows it ------------------------------------------------
# The reference's design area is found as this one is: the first navy row down its left edge.
# The inside of the banner (120,3120 twips, 6015 x 1215, within its bevels) is left out: its
# caption changes by the clock, two seconds after start-up. tst_firstframe compares it too.
if [[ -n $reference ]]; then
  ref_top=$(convert "$scratch/reference.png" -crop 1x600+1+0 +repage txt:- |
    awk -F'[,:]' '/#000080/ {print $2; exit}')
  [[ -n $ref_top ]] || fail "the reference $reference shows no design area"
  for image in reference live; do
    from=$scratch/reference.png top=$ref_top left=0
    [[ $image == live ]] && from=$shot top=$origin_y left=$origin_x
    convert "$from" -crop "641x454+$left+$top" +repage -fill black \
      -draw "rectangle 12,212 404,285" "$scratch/$image-design.png"
  done
  differing=$(compare -metric AE "$scratch/reference-design.png" "$scratch/live-design.png" null: 2>&1)
  [[ $differing == 0 ]] ||
    fail "the design area differs from the reference's in $differing pixels (kept in $scratch)"
  say "the design area is the reference's pixel for pixel (the banner's inside aside)"
fi

# --- closing the window ends the program ----------------------------------------------------------
close_game
say "closing the window ended the program with status 0"
