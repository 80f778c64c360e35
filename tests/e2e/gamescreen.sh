# The game's window on an X display as the end-to-end scripts see it, sourced by them: finding
# the window, screenshots and pixels of its client area, clicks on its cells and buttons, the
# balls in the tray, and the message boxes the program shows. Needs $pid (the program) and sets
# $window, $origin_x and $origin_y; `fail` is the sourcing script's own.

# Waits for the main window and the first paint of its board.
find_game_window() {
  window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Vantry 95$' 2>/dev/null | head -n1)
  [[ -n $window ]] || fail "no window titled \"Vantry 95\" within 30 s"
  local info
  info=$(xwininfo -id "$window")
  origin_x=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
  origin_y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
  # The window paints shortly after it is mapped: wait for the first cell's green.
  for _ in $(seq 50); do
    take_shot && [[ $(pixel 13 53) == 00FF00 ]] && return 0
    sleep 0.1
  done
  fail "the board was not painted"
}

shot=${scratch:?}/screen.png
take_shot() { import -window root "$shot" 2>/dev/null; }
# Colour of one pixel of the window's client area in the last screenshot, as RRGGBB.
pixel() { convert "$shot" -format "%[hex:p{$((origin_x + $1)),$((origin_y + $2))}]" info:; }
# Positions are client-area pixels at 96 DPI (twips / 15). Board cells are 40 pixels apart, the
# upper block of four rows from y = 48, the lower one from y = 288.
cell_x() { echo $((8 + 40 * $1 + 20)); }
cell_y() { (($1 < 4)) && echo $((48 + 40 * $1 + 20)) || echo $((288 + 40 * ($1 - 4) + 20)); }
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
# The play button: 7560,6000 twips, 1935 x 615.
click_play() { click 568 420; }

# Picks cells given as "COLUMN ROW" and checks that each turned yellow.
pick_cells() {
  local cell column row colour
  for cell in "$@"; do
    read -r column row <<<"$cell"
    click "$(cell_x "$column")" "$(cell_y "$row")"
  done
  sleep 0.3
  take_shot
  for cell in "$@"; do
    read -r column row <<<"$cell"
    colour=$(pixel $(($(cell_x "$column") - 15)) $(($(cell_y "$row") - 15)))
    [[ $colour == FFFF00 ]] || fail "the cell in column $column, row $row is #$colour after its click, not picked"
  done
}

# Ends the program through its close box, as a player does (Alt+F4 to the window manager), and
# checks that it ended by itself with status 0: a build with AddressSanitizer checks for leaks on
# the way out and ends with another status when memory was lost. Clears $pid.
close_game() {
  local status
  xdotool windowactivate --sync "$window" key alt+F4
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "the program still ran 10 s after its close box"
  wait "$pid"
  status=$?
  pid=
  ((status == 0)) || fail "the program ended with status $status after its close box"
}

# The titles of the program's shown windows besides the main one: message boxes, such as the
# "RIFF File Error" of a missing sound.
boxes_shown() {
  local id name
  for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    name=$(xdotool getwindowname "$id" 2>/dev/null)
    [[ $name == "Vantry 95" ]] || echo "\"$name\""
  done
}

# Ball k rests in its slot at (420 or 456, 408 - 40 * ((k - 1) / 2)), 33 pixels wide, white with
# its number on a white label 8 pixels in; a point left of the label is white only while the ball
# is there.
ball_pixels=()
for k in $(seq 20); do
  ball_pixels+=("$(((k % 2 == 1) ? 426 : 462)) $((408 - 40 * ((k - 1) / 2) + 16))")
done
# How many of the twenty slots show their ball in the last screenshot.
balls_in_tray() {
  local point x y format=
  for point in "${ball_pixels[@]}"; do
    read -r x y <<<"$point"
    format+="%[hex:p{$((origin_x + x)),$((origin_y + y))}] "
  done
  convert "$shot" -format "$format" info: | tr -s ' ' '\n' | grep -c '^FFFFFF$'
}
