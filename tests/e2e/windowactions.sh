# shellcheck shell=bash
# Acting on the program's X windows as a player does, only in a state that was seen: a key goes to
# a window once it has the keyboard focus, a box is answered once it is mapped and focused and is
# then waited for until it is gone, and a window is closed by its window manager's close request
# (WM_DELETE_WINDOW, as its close box sends), not by a key into whatever has the focus. Sourced
# after common.sh, whose `fail` and `wait_until` it uses.

# has_focus WINDOW: the X keyboard focus is on WINDOW (a top-level window, as xdotool names it).
has_focus() { [[ $(xdotool getwindowfocus 2>/dev/null) == "$1" ]]; }

# activated WINDOW: asks the window manager to activate WINDOW, and tells whether it then has the
# focus. The request is made again at each look, for a window manager that refused it while the
# window was still being managed.
activated() {
  timeout 2 xdotool windowactivate --sync "$1" >/dev/null 2>&1
  has_focus "$1"
}

# press_keys WINDOW WHAT KEY...: gives WINDOW (called WHAT in messages) the focus, checks that it
# has it, then types the keys into it through the X server's test extension, as a keyboard would.
press_keys() {
  local window=$1 what=$2
  shift 2
  wait_until 10 "$what did not get the keyboard focus" activated "$window"
  xdotool key "$@"
}

# shown WINDOW: WINDOW exists and is mapped.
shown() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
gone() { ! shown "$1"; }

# answer_box BOX WHAT KEY: answers the message box BOX by KEY once it has the focus, and waits
# until it is gone.
answer_box() {
  press_keys "$1" "$2" "$3"
  wait_until 10 "$2 is still shown after $3" gone "$1"
}

# managed WINDOW: the window manager lists WINDOW among its clients, so it acts on requests for it.
managed() {
  xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -qiw -- "$(printf '0x%x' "$1")"
}

# close_window WINDOW WHAT: asks the window manager to close WINDOW, as its close box does.
close_window() {
  wait_until 10 "the window manager did not take $2 among its clients" managed "$1"
  wmctrl -i -c "$(printf '0x%x' "$1")" || fail "wmctrl could not ask for $2 to be closed"
}

program_ended() { ! kill -0 "$pid" 2>/dev/null; }

# close_game: closes the game's main window ($window) as a player does and checks that the program
# ($pid) ended by itself with status 0: a build with AddressSanitizer checks for leaks on the way
# out and ends with another status when memory was lost. Clears $pid.
close_game() {
  local status
  close_window "$window" "the game's window"
  wait_for 30 program_ended ||
    fail "the program still runs 30 s after its window's close request; its window is" \
      "$(xwininfo -id "$window" 2>/dev/null | awk '/Map State/ {print $NF}')"
  wait "$pid"
  status=$?
  pid=
  ((status == 0)) || fail "the program ended with status $status after its window was closed"
}
