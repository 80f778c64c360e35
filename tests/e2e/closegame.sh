# Ending the game through its close box, as a player does, sourced by the end-to-end scripts.
# Needs $pid (the program) and $window (its main window); `fail` is the sourcing script's own.

# Closes the window (Alt+F4 to the window manager) and checks that the program ended by itself
# with status 0: a build with AddressSanitizer checks for leaks on the way out and ends with
# another status when memory was lost. On a busy machine the close has twice in a few dozen runs
# left the program running 10 s later with its window unchanged, as if the key had been lost; a
# program still running then is asked once more, with a line saying so, before the check fails.
# Clears $pid.
close_game() {
  local status attempt
  for attempt in 1 2; do
    xdotool windowactivate --sync "$window" 2>/dev/null
    xdotool key alt+F4
    for _ in $(seq 100); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null || break
    echo "close_game: the program still runs 10 s after Alt+F4 (attempt $attempt); its window is" \
      "$(xwininfo -id "$window" 2>/dev/null | awk '/Map State/ {print $NF}')" >&2
  done
  kill -0 "$pid" 2>/dev/null && fail "the program still runs 20 s after its window was closed twice"
  wait "$pid"
  status=$?
  pid=
  ((status == 0)) || fail "the program ended with status $status after its window was closed"
}
