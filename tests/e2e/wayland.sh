#!/usr/bin/env bash
# End to end on Wayland: starts a headless weston compositor on a private socket, runs the real
# program on it through Qt's wayland platform plugin, and checks what the compositor shows and
# what the program told it: a screenshot taken by weston's own screenshooter holds the maximized
# window (navy out to the screen's far corner) with its 80 green cells below the menu bar's four
# titles, and the window announced the desktop entry's name as its app id and asked to be
# maximized (WAYLAND_DEBUG=1 shows both).
#
# usage: wayland.sh VANTRY_BINARY SCREENSHOT_PNG
# The screenshot that was checked is kept at SCREENSHOT_PNG, also when a check fails.
set -uo pipefail
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
expect_tools weston weston-screenshooter convert
open_run "VANTRY_BINARY SCREENSHOT_PNG" "$@"
vantry=$1
shot=$2
app_id=io.github.vantry.Vantry
weston_pid=
at_exit() { stop_process TERM 2 "$weston_pid"; }
on_failure() {
  echo "wayland: the compositor's log:" >&2
  tail -n 20 "$scratch/weston.log" >&2
}

# A runtime directory and a socket of its own, so that runs in parallel and a desktop's own
# compositor never meet, and settings of the run's own.
use_private_folders
socket=vantry-test-$$
width=1024
height=768
# --debug lets clients such as weston-screenshooter take screenshots.
weston --backend=headless-backend.so --use-pixman --socket="$socket" --width=$width \
  --height=$height --idle-time=0 --debug --log="$scratch/weston.log" >/dev/null 2>&1 &
weston_pid=$!
socket_open() {
  [[ -S $XDG_RUNTIME_DIR/$socket ]] || { kill -0 "$weston_pid" 2>/dev/null || fail "weston ended"; false; }
}
wait_until 30 "weston opened no socket" socket_open
export WAYLAND_DISPLAY=$socket

# --- the program on the compositor --------------------------------------------------------------
mkdir -p "$scratch/shots"
QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 SDL_AUDIODRIVER=dummy "$vantry" 2>"$scratch/client.log" &
pid=$!

# The first frame can take a while on a busy machine: shoot until the board shows, for 30 s.
cells=0
# board_shown: a new screenshot, kept in $shot, shows the 80 green cells; their count in $cells.
board_shown() {
  kill -0 "$pid" 2>/dev/null || fail "the program ended: $(tail -n 5 "$scratch/client.log")"
  rm -f "$scratch"/shots/*.png
  (cd "$scratch/shots" && weston-screenshooter >/dev/null 2>&1)
  local taken=("$scratch"/shots/*.png)
  [[ -f ${taken[0]} ]] || return 1
  cp "${taken[0]}" "$shot"
  # Green areas of a cell's size: each cell's face, inside its bevel, around its number.
  cells=$(convert "$shot" -fill black +opaque '#00FF00' -define connected-components:verbose=true \
    -connected-components 4 null: 2>/dev/null |
    awk '$5 == "srgb(0,255,0)" { split($2, size, "x"); w = size[1] + 0; h = size[2] + 0;
           if (w >= 30 && w <= 45 && h >= 30 && h <= 45) n++ }
         END { print n + 0 }')
  ((cells == 80))
}
wait_for 30 board_shown
[[ -f $shot ]] || fail "weston-screenshooter took no screenshot"
((cells == 80)) || fail "the screenshot shows $cells green cells, not 80; it is kept in $shot"
say "80 green cells on the screen; screenshot in $shot"

# Maximized, the window's navy background reaches the screen's right and bottom edges, up to
# the thin frame of the decorations that Qt draws itself (weston leaves them to the client).
pixel() { convert "$shot" -format "%[hex:p{$1,$2}]" info:; }
for point in "$((width - 8)) $((height - 8))" "$((width - 8)) $((height / 2))" "$((width / 2)) $((height - 8))"; do
  read -r x y <<<"$point"
  colour=$(pixel "$x" "$y")
  [[ $colour == 000080 ]] || fail "the screen at $x,$y is #$colour, not the window's navy: not maximized"
done
say "the window fills the screen to its far corner"

# The menu bar lies between the decorations and the design area: its four titles are dark words
# on its light face in the rows just above the design area, whose top is the first navy row down
# the middle of the screen (right of the tray, above the buttons).
design_top=$(convert "$shot" -crop "1x$((height / 2))+$((width / 2))+0" +repage txt:- |
  awk -F'[,:]' '/#000080/ {print $2; exit}')
if [[ -z $design_top ]] || ((design_top <= 16)); then
  fail "no design area below a menu bar on the screen"
fi
titles=$(words_in "$shot" "$((width / 2))x15+0+$((design_top - 16))")
((titles == 4)) || fail "the menu bar above the design area shows $titles words, not its four titles"
say "the menu bar's four titles show above the design area"

# --- what the window told the compositor ----------------------------------------------------------
grep -q "set_app_id(\"$app_id\")" "$scratch/client.log" ||
  fail "the window announced no app id \"$app_id\": $(grep -o 'set_app_id([^)]*)' "$scratch/client.log" | head -n1)"
grep -q 'xdg_toplevel@[0-9]*\.set_maximized()' "$scratch/client.log" ||
  fail "the window did not ask to be maximized"
say "app id \"$app_id\" announced, maximized on request"
