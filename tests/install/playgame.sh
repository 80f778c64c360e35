#!/usr/bin/env bash
# Plays one game with Vantry, installed or in its build tree, on the current X display, as a player
# does: four picks, the play button, twenty balls. Passes when every ball has dropped into the tray
# and no message box has come up (a missing sound brings up "RIFF File Error"), which shows that
# the program found the sounds that came with it. Run it through scripts/xvfb-session.sh, which
# ends whatever is left running.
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

# Only the sounds the installation brought along: the user's and the system's data directories
# are empty ones, so sounds installed elsewhere on this machine cannot stand in for them.
mkdir -p "$scratch/home" "$scratch/system"
mkdir -m 700 "$scratch/runtime"
export XDG_DATA_HOME=$scratch/home XDG_DATA_DIRS=$scratch/system XDG_RUNTIME_DIR=$scratch/runtime
export QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=$sound_driver

"$vantry" &
pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Vantry 95$' 2>/dev/null | head -n1)
[[ -n $window ]] || fail "no window titled \"Vantry 95\" within 30 s"
info=$(xwininfo -id "$window")
origin_x=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
origin_y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")

shot=$scratch/screen.png
take_shot() { import -window root "$shot" 2>/dev/null; }
# Colour of one pixel of the window's client area in the last screenshot, as RRGGBB.
pixel() { convert "$shot" -format "%[hex:p{$((origin_x + $1)),$((origin_y + $2))}]" info:; }
# Positions are client-area pixels at 96 DPI (twips / 15). Board cells are 40 pixels apart, the
# upper block of four rows from y = 48, the lower one from y = 288.
cell_x() { echo $((8 + 40 * $1 + 20)); }
cell_y() { (($1 < 4)) && echo $((48 + 40 * $1 + 20)) || echo $((288 + 40 * ($1 - 4) + 20)); }
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
# The titles of the program's shown windows besides the main one: message boxes, such as the
# "RIFF File Error" of a missing sound.
boxes_shown() {
  local id name
  for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    name=$(xdotool getwindowname "$id" 2>/dev/null)
    [[ $name == "Vantry 95" ]] || echo "\"$name\""
  done
}

# The window paints shortly after it is mapped: wait for the first cell's green.
for _ in $(seq 50); do
  take_shot && [[ $(pixel 13 53) == 00FF00 ]] && break
  sleep 0.1
done
[[ $(pixel 13 53) == 00FF00 ]] || fail "the board was not painted"

# Four picks, two in each block of the board; a picked cell turns yellow.
picks=("0 0" "3 2" "5 5" "9 7")
for cell in "${picks[@]}"; do
  read -r column row <<<"$cell"
  click "$(cell_x "$column")" "$(cell_y "$row")"
done
sleep 0.3
take_shot
for cell in "${picks[@]}"; do
  read -r column row <<<"$cell"
  colour=$(pixel $(($(cell_x "$column") - 15)) $(($(cell_y "$row") - 15)))
  [[ $colour == FFFF00 ]] || fail "the cell in column $column, row $row is #$colour after its click, not picked"
done

# The play button: 7560,6000 twips, 1935 x 615.
click 568 420
echo "playgame: playing"

# Ball k rests in its slot at (420 or 456, 408 - 40 * ((k - 1) / 2)), 33 pixels wide, white with
# its number on a white label 8 pixels in; a point left of the label is white only while the ball
# is there.
# The game has dropped every ball once all twenty slots show white at once; a missing sound
# instead brings up its box, and the modal box holds the drop.
ball_pixels=()
for k in $(seq 20); do
  ball_pixels+=("$(((k % 2 == 1) ? 426 : 462)) $((408 - 40 * ((k - 1) / 2) + 16))")
done
all_dropped() {
  local point x y format=
  for point in "${ball_pixels[@]}"; do
    read -r x y <<<"$point"
    format+="%[hex:p{$((origin_x + x)),$((origin_y + y))}] "
  done
  [[ $(convert "$shot" -format "$format" info: | tr -s ' ' '\n' | sort -u) == FFFFFF ]]
}
dropped=
for _ in $(seq 60); do
  boxes=$(boxes_shown)
  [[ -z $boxes ]] || fail "a message box came up ($boxes): a sound was missing or could not be played"
  take_shot && all_dropped && { dropped=yes; break; }
  sleep 0.5
done
[[ -n $dropped ]] || fail "the twenty balls did not all drop within 30 s"

# The win, if any, is announced with a sound right after the last ball: give it time to come up.
sleep "$linger"
boxes=$(boxes_shown)
[[ -z $boxes ]] || fail "a message box came up after the balls ($boxes): the win sound was missing or could not be played"
echo "playgame: all twenty balls dropped, no sound went missing"
