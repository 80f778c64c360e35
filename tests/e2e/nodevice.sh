#!/usr/bin/env bash
# Two whole games on a machine without a sound device, as a player meets it: SDL is pointed at a
# PulseAudio server that does not exist. The first game tells "Unable to Open Wave Device" once,
# in one box; after OK its balls go on silently, and the second game tries the device again
# quietly and shows no box. Without sound each ball still takes its sound's time: the second
# game's balls come one every 0.2 s (the ball sound), within 20 %. Run it through
# scripts/xvfb-session.sh.
#
# usage: nodevice.sh VANTRY_BINARY FAILURE_SCREENSHOT
set -uo pipefail

if (($# != 2)); then
  echo "usage: $0 VANTRY_BINARY FAILURE_SCREENSHOT" >&2
  exit 2
fi
vantry=$1
failure_shot=$2
[[ -n ${DISPLAY:-} ]] || { echo "nodevice: no DISPLAY; run it through scripts/xvfb-session.sh" >&2; exit 2; }

scratch=$(mktemp -d "${TMPDIR:-/tmp}/vantry-nodevice.XXXXXX")
pid=
trap 'if [[ -n $pid ]]; then kill -TERM "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; fi; rm -rf "$scratch"' EXIT
fail() {
  echo "nodevice: FAIL: $*" >&2
  import -window root "$failure_shot" 2>/dev/null && echo "nodevice: the screen is kept in $failure_shot" >&2
  exit 1
}
# shellcheck source=gamescreen.sh
source "$(dirname "$0")/gamescreen.sh"

mkdir -m 700 "$scratch/runtime"
export XDG_CONFIG_HOME=$scratch/config XDG_RUNTIME_DIR=$scratch/runtime
export QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=pulseaudio PULSE_SERVER=unix:$scratch/no-such-server

"$vantry" 2>"$scratch/stderr" &
pid=$!
find_game_window
pick_cells "0 0" "3 2" "5 5" "9 7"

# --- the first game: one box, then the balls --------------------------------------------------
click_play
box=
for _ in $(seq 100); do
  box=$(xdotool search --onlyvisible --pid "$pid" --name '^Wave Error$' 2>/dev/null | head -n1)
  [[ -n $box ]] && break
  sleep 0.1
done
[[ -n $box ]] || fail "no \"Wave Error\" box came up for the missing device"
xdotool key --window "$box" Return
dropped=
for _ in $(seq 80); do
  take_shot && (($(balls_in_tray) == 20)) && { dropped=yes; break; }
  sleep 0.1
done
[[ -n $dropped ]] || fail "the first game's twenty balls did not all drop after the box"
boxes=$(boxes_shown)
[[ -z $boxes ]] || fail "the first game showed more boxes: $boxes"
echo "nodevice: the first game told the missing device in one box and played on"
sleep 2.5

# --- the second game: no box, the pace of the sounds -------------------------------------------
# The pace is read from the screen as the balls come: each screenshot is timed as it is taken and
# the balls in the tray counted on it, and the line through those counts gives the time a ball
# takes, however long each screenshot itself takes on a busy machine.
click_play
emptied=
for _ in $(seq 50); do
  take_shot && (($(balls_in_tray) < 20)) && { emptied=yes; break; }
  sleep 0.05
done
[[ -n $emptied ]] || fail "the second game did not start"
samples=$scratch/samples
: >"$samples"
ended=
for _ in $(seq 200); do
  boxes=$(boxes_shown)
  [[ -z $boxes ]] || fail "the second game showed a box: $boxes"
  at=$(date +%s.%N)
  take_shot || continue
  balls=$(balls_in_tray)
  ((balls >= 2 && balls < 20)) && echo "$at $balls" >>"$samples"
  ((balls == 20)) && { ended=yes; break; }
done
[[ -n $ended ]] || fail "the second game's twenty balls did not all drop"
sleep 1.5
boxes=$(boxes_shown)
[[ -z $boxes ]] || fail "a box came up after the second game's balls: $boxes"
(($(wc -l <"$samples") >= 4)) || fail "too few looks at the second game's balls to time them"
# Least squares: seconds per ball.
pace=$(awk '{ n++; sx += $2; sy += $1; sxx += $2 * $2; sxy += $2 * $1 }
            END { printf "%.3f", (n * sxy - sx * sy) / (n * sxx - sx * sx) }' "$samples")
awk -v p="$pace" 'BEGIN { exit !(p >= 0.8 * 0.2 && p <= 1.2 * 0.2) }' ||
  fail "the second game's balls came every $pace s, not every 0.2 s (the ball sound) within 20 %"
echo "nodevice: the second game showed no box; its balls came every $pace s for 0.2 s of sound"
lines=$(wc -l <"$scratch/stderr")
echo "nodevice: the program wrote $lines lines to the terminal in two games"
