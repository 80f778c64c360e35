#!/usr/bin/env bash
# The menu bar end to end, as a player opens it on a private X display: each of its four menus by
# its Alt key, at 100 % and at 200 %; each menu opens right under its title in the bar and closes
# by Escape, and at 200 % the bar's and the menus' text is twice as high and every menu twice as
# wide. Screenshots
# of the bar and of each menu at both zooms are kept in OUTPUT_DIR, to be looked at. Run it
# through scripts/xvfb-session.sh on a screen where 200 % fits (1920 x 1080).
#
# usage: menubar.sh OUTPUT_DIR VANTRY_BINARY FAILURE_SCREENSHOT
set -uo pipefail
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
open_game_run "OUTPUT_DIR VANTRY_BINARY FAILURE_SCREENSHOT" "$@"
output=$1
mkdir -p "$output" || fail "cannot make $output"

export SDL_AUDIODRIVER=dummy

"$vantry" &
pid=$!
find_game_window

# The program's shown windows other than the main one: an open menu is one of them.
popup=
popup_shown() {
  local id
  popup=
  for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    [[ $id == "$window" ]] || popup=$id
  done
  [[ -n $popup ]]
}
no_popup() { ! popup_shown; }

# popup_geometry: "X Y WIDTH HEIGHT" of the open menu on the screen.
popup_geometry() {
  xwininfo -id "$popup" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
    /^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF} END {print x, y, w, h}'
}

declare -A size_at_100
bar_at_100=
for zoom in 100 200; do
  if ((zoom == 200)); then
    press_keys "$window" "the game's window" ctrl+equal ctrl+equal ctrl+equal ctrl+equal
    # The bar grows with the zoom, and the board below it. The four steps are drawn one by one,
    # and the bar and cell 1 look much the same at 175 %: 200 % is told by cell 10, whose face
    # reaches x 776 only then (at 175 % the board ends at 728 and navy lies there).
    grown() {
      found_design_area && ((bar_height > bar_at_100 * 3 / 2)) &&
        [[ $(pixel 26 106) == 00FF00 && $(pixel 776 106) == 00FF00 ]]
    }
    wait_until 10 "the bar and the board did not grow to 200 % after Ctrl+= four times" grown
  else
    found_design_area || fail "no design area below the menu bar"
    bar_at_100=$bar_height
  fi
  convert "$shot" -crop "$((400 * zoom / 100))x$bar_height+$origin_x+$client_y" +repage \
    "$output/bar-$zoom.png"
  say "at $zoom % the bar is $bar_height pixels high"
  for menu in Game View Settings Help; do
    key=alt+$(tr '[:upper:]' '[:lower:]' <<<"${menu:0:1}")
    press_keys "$window" "the game's window" "$key"
    wait_until 10 "$key opened no $menu menu at $zoom %" popup_shown
    read -r x y w h < <(popup_geometry)
    # Right under the bar, at the left of the window's first quarter where the titles are.
    ((y >= client_y + bar_height - 2 && y <= client_y + bar_height + 2)) ||
      fail "the $menu menu at $zoom % opens at y $y, not under the bar (which ends at $((client_y + bar_height)))"
    ((x >= origin_x && x < origin_x + 300 * zoom / 100)) ||
      fail "the $menu menu at $zoom % opens at x $x, not under the bar's titles"
    take_shot
    convert "$shot" -crop "$((x - origin_x + w + 8))x$((y - client_y + h + 8))+$origin_x+$client_y" \
      +repage "$output/menu-${menu,,}-$zoom.png"
    # At 200 % a menu is twice as wide; its items' text is twice as high, their margins the
    # style's own.
    if ((zoom == 100)); then
      size_at_100[$menu]="$w $h"
    else
      read -r w100 h100 <<<"${size_at_100[$menu]}"
      ((w >= w100 * 2 - 2 && w <= w100 * 2 + 2 && h >= h100 * 3 / 2 && h <= h100 * 2 + 2)) ||
        fail "the $menu menu is ${w}x$h at 200 %, not about twice its ${w100}x$h100 at 100 %"
    fi
    say "the $menu menu opens under its title at $zoom %: ${w}x$h at $x,$y"
    xdotool key Escape
    wait_until 10 "the $menu menu is still open after Escape" no_popup
  done
done
say "the screenshots are in $output"
close_game
