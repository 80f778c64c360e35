# Ending the game through its close box, as a player does, sourced by the end-to-end scripts.
# Needs $pid (the program) and $window (its main window); `fail` is the sourcing script's own.

# Closes the window (Alt+F4 to the window manager) and checks that the program ended by itself
# within 10 s with status 0: a build with AddressSanitizer checks for leaks on the way out and ends
# with another status when memory was lost. Clears $pid.
close_game() {
  local status
  xdotool windowactivate --sync "$window" 2>/dev/null
  xdotool key alt+F4
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "the program still runs 10 s after its window was closed"
  wait "$pid"
  status=$?
  pid=
  ((status == 0)) || fail "the program ended with status $status after its window was closed"
}
