#!/usr/bin/env bash
# The zoom end to end, as a player meets it on a private X display: Ctrl+= twice makes the green
# board 150 % as wide on the screen, a click on a cell at 150 % picks that cell, and the zoom is
# still there when the game is started again with the same settings folder. Run it through
# scripts/xvfb-session.sh on a screen where 150 % fits.
#
# usage: zoom.sh VANTRY_BINARY FAILURE_SCREENSHOT
set -uo pipefail

if (($# != 2)); then
  echo "usage: $0 VANTRY_BINARY FAILURE_SCREENSHOT" >&2
  exit 2
fi
vantry=$1
failure_shot=$2
[[ -n ${DISPLAY:-} ]] || { echo "zoom: no DISPLAY; run it through scripts/xvfb-session.sh" >&2; exit 2; }

scratch=$(mktemp -d "${TMPDIR:-/tmp}/vantry-zoom.XXXXXX")
pid=
end_program() {
  if [[ -n $pid ]] && kill -0 "$pid" 2>/dev/null; then
    kill -TERM "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  fi
  pid=
}
trap 'end_program; rm -rf "$scratch"' EXIT
fail() {
  echo "zoom: FAIL: $*" >&2
  import -window root "$failure_shot" 2>/dev/null && echo "zoom: the screen is kept in $failure_shot" >&2
  exit 1
}

mkdir -m 700 "$scratch/runtime"
export XDG_CONFIG_HOME=$scratch/config XDG_RUNTIME_DIR=$scratch/runtime
export QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy

window=
start_program() {
  "$vantry" &
  pid=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Vantry 95$' 2>/dev/null | head -n1)
  [[ -n $window ]] || fail "no window titled \"Vantry 95\" within 30 s"
}

shot=$scratch/screen.png
# The left and right ends of the green along the screen row through the middle of the board's
# first row of cells, at the zoom ($1, in percent): "LEFT RIGHT", or nothing while there is none.
green_span() {
  local y
  y=$(($(xwininfo -id "$window" | awk '/Absolute upper-left Y/ {print $NF}') + 68 * $1 / 100))
  import -window root "$shot" 2>/dev/null || return
  convert "$shot" -crop "x1+0+$y" +repage txt:- |
    awk -F'[,:]' '/#00FF00/ { if (first == "") first = $1; last = $1 } END { if (first != "") print first, last }'
}
# Waits until the board's green spans as wide as asked ($2) within two pixels, at the zoom $1;
# prints the width it last saw.
wait_for_width() {
  local left right width=0
  for _ in $(seq 50); do
    read -r left right <<<"$(green_span "$1")"
    [[ -n ${left:-} ]] && width=$((right - left + 1))
    if (($2 > 0 && width >= $2 - 2 && width <= $2 + 2)); then
      break
    fi
    (($2 == 0 && width > 0)) && break
    sleep 0.1
  done
  echo "$width"
}

start_program
width100=$(wait_for_width 100 0)
((width100 > 300)) || fail "the board did not show (green $width100 pixels wide)"
echo "zoom: the board is $width100 pixels wide at 100 %"

xdotool key --window "$window" ctrl+equal
xdotool key --window "$window" ctrl+equal
expected=$((width100 * 3 / 2))
width150=$(wait_for_width 150 "$expected")
((width150 >= expected - 2 && width150 <= expected + 2)) ||
  fail "after Ctrl+= twice the board is $width150 pixels wide, not 150 % of $width100 ($expected)"
echo "zoom: after Ctrl+= twice it is $width150 pixels wide"

# Cell 23 (column 2, row 2) at 150 %: its centre, in client pixels at 100 %, is (108, 148).
xdotool mousemove --window "$window" $((108 * 3 / 2)) $((148 * 3 / 2)) click 1
sleep 0.3
import -window root "$shot" 2>/dev/null
origin_x=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {print $NF}')
origin_y=$(xwininfo -id "$window" | awk '/Absolute upper-left Y/ {print $NF}')
colour=$(convert "$shot" -format "%[hex:p{$((origin_x + 93 * 3 / 2)),$((origin_y + 133 * 3 / 2))}]" info:)
[[ $colour == FFFF00 ]] || fail "the click on cell 23 at 150 % left it #$colour, not picked (yellow)"
echo "zoom: a click on cell 23 at 150 % picked it"

end_program
start_program
width_again=$(wait_for_width 150 "$width150")
((width_again == width150)) ||
  fail "started again, the board is $width_again pixels wide, not the kept $width150"
echo "zoom: started again, the board is still $width_again pixels wide"
