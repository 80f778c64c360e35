# shellcheck shell=bash disable=SC2154 # $pid is the sourcing script's
# The game's window on an X display as the end-to-end scripts see it, sourced by them after
# common.sh and make_scratch: finding the window, screenshots and pixels of its design area (the
# client area below the menu bar), clicks on its cells and buttons, the balls in the tray, the end
# of a game, and the message boxes the program shows. Needs $pid (the program) and sets $window,
# $client_y (the client area's top on the screen), $bar_height, and $origin_x and $origin_y (the
# design area's top left corner on the screen).

# game_window_mapped: a window titled "Vantry 95" is mapped; sets $window. One search a look
# rather than xdotool's --sync: Debian 12's xdotool ends a whole search with BadWindow when any
# window goes while it looks (the window manager's frame of a program just ended, say).
game_window_mapped() {
  window=$(xdotool search --onlyvisible --name '^Vantry 95$' 2>/dev/null | head -n1)
  [[ -n $window ]]
}

# Waits until the main window is mapped, and sets $window.
await_game_window() {
  wait_until 30 "no window titled \"Vantry 95\" was mapped" game_window_mapped
}

# Waits for the main window and the first paint of its board.
find_game_window() {
  await_game_window
  read_client_area
  # The window paints shortly after it is mapped: wait for the first cell's green.
  wait_until 30 "the board was not painted" board_painted
}

# Sets $origin_x and $client_y from where the window's client area is on the screen now.
read_client_area() {
  local info
  info=$(xwininfo -id "$window")
  origin_x=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
  client_y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
}

# found_design_area: a new screenshot shows the design area below the menu bar, whose top is the
# first navy row down the client area's left edge (at every zoom the design area's left column is
# navy there, the bar's is not). Sets $bar_height and $origin_y.
found_design_area() {
  take_shot || return 1
  bar_height=$(convert "$shot" -crop "1x400+$((origin_x + 1))+$client_y" +repage txt:- 2>/dev/null |
    awk -F'[,:]' '/#000080/ {print $2; exit}')
  [[ -n $bar_height ]] || return 1
  origin_y=$((client_y + bar_height))
}
# board_painted: a new screenshot shows the design area with cell 1 green in it.
board_painted() { found_design_area && [[ $(pixel 13 53) == 00FF00 ]]; }

shot=${scratch:?}/screen.png
take_shot() { import -window root "$shot" 2>/dev/null; }
# Colour of one pixel of the design area in the last screenshot, as RRGGBB.
pixel() { convert "$shot" -format "%[hex:p{$((origin_x + $1)),$((origin_y + $2))}]" info:; }
# shows_colour X Y RRGGBB: a new screenshot shows that colour at that design-area pixel.
shows_colour() { take_shot && [[ $(pixel "$1" "$2") == "$3" ]]; }
# Positions are design-area pixels at 96 DPI (twips / 15). Board cells are 40 pixels apart, the
# upper block of four rows from y = 48, the lower one from y = 288.
cell_x() { echo $((8 + 40 * $1 + 20)); }
cell_y() { (($1 < 4)) && echo $((48 + 40 * $1 + 20)) || echo $((288 + 40 * ($1 - 4) + 20)); }
click() { xdotool mousemove --window "$window" "$1" "$(($2 + bar_height))" click 1; }
# The play button: 7560,6000 twips, 1935 x 615.
click_play() { click 568 420; }

# all_picked "COLUMN ROW"...: a new screenshot shows each of the cells yellow, as a pick paints it.
all_picked() {
  local cell column row
  take_shot || return 1
  for cell in "$@"; do
    read -r column row <<<"$cell"
    [[ $(pixel $(($(cell_x "$column") - 15)) $(($(cell_y "$row") - 15))) == FFFF00 ]] || return 1
  done
}

# Picks cells given as "COLUMN ROW" and waits until each has turned yellow.
pick_cells() {
  local cell column row
  for cell in "$@"; do
    read -r column row <<<"$cell"
    click "$(cell_x "$column")" "$(cell_y "$row")"
  done
  wait_until 10 "the cells $* did not all turn yellow (picked) after their clicks" all_picked "$@"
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
# How many of the twenty slots show their ball now. The screenshot holds the tray alone, from
# (420, 60), and is read in the same process that takes it: quick enough to count the balls as
# they come on a busy machine, where a whole screen and a second process took a second a look.
balls_in_tray() {
  local point x y format=
  for point in "${ball_pixels[@]}"; do
    read -r x y <<<"$point"
    format+="%[hex:p{$((x - 420)),$((y - 60))}] "
  done
  import -window root -crop "80x370+$((origin_x + 420))+$((origin_y + 60))" +repage -depth 8 \
    -format "$format" info: 2>/dev/null | tr -s ' ' '\n' | grep -c '^FFFFFF$'
}
all_balls_dropped() { (($(balls_in_tray) == 20)); }

# A game runs from the press of the play button until its win is told and its sound played: all
# that time every button is disabled, its caption greyed (nothing darker than 75 % grey). The face
# of "Exit Game" (8520,120 twips, 975 x 375) inside its bevel is light but for its caption, which
# is black only while the button is enabled.
exit_enabled() {
  [[ $(import -window root -crop "57x17+$((origin_x + 572))+$((origin_y + 12))" +repage \
    -format '%[fx:minima.intensity < 0.4 ? 1 : 0]' info: 2>/dev/null) == 1 ]]
}

# without_box WHAT CHECK...: fails at once when the program shows a message box (during WHAT, in
# the message), else runs CHECK. A sound that was missing or could not be played brings up a box,
# and the modal box holds the game.
without_box() {
  local what=$1 boxes
  shift
  boxes=$(boxes_shown)
  [[ -z $boxes ]] || fail "a message box came up during $what: $boxes"
  "$@"
}

# wait_for_game_end SECONDS WHAT: once a game's balls have dropped, waits until the game (WHAT in
# messages) has ended, "Exit Game" enabled again, without a message box meanwhile.
wait_for_game_end() {
  wait_until "$1" "$2 did not end" without_box "$2" exit_enabled
}
