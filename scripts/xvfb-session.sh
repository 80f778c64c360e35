#!/usr/bin/env bash
# Runs a command on a private X display: Xvfb on a free display number, at 96 DPI, key repeat off,
# with the openbox window manager and a session bus of the display's own, DISPLAY and
# DBUS_SESSION_BUS_ADDRESS set for the command. Then ends every process it started, the command's
# whole process group included, whether the command passed, failed, hung past its time limit or
# was interrupted.
#
# usage: scripts/xvfb-session.sh [--size WxHxDEPTH] [--timeout SECONDS] -- COMMAND [ARG...]
# Exits with the command's status; 124 when it ran out of time; 70 when the display, the window
# manager or the session bus would not start.
set -uo pipefail

size=1024x768x24
limit=120
while (($#)); do
  case $1 in
    --size) size=$2; shift 2 ;;
    --timeout) limit=$2; shift 2 ;;
    --) shift; break ;;
    *) break ;;
  esac
done
if (($# == 0)); then
  echo "usage: $0 [--size WxHxDEPTH] [--timeout SECONDS] -- COMMAND [ARG...]" >&2
  exit 2
fi
for tool in Xvfb openbox dbus-daemon xprop xset setsid timeout; do
  command -v "$tool" >/dev/null || { echo "xvfb-session: $tool is missing (run scripts/setup.sh)" >&2; exit 70; }
done

workdir=$(mktemp -d "${TMPDIR:-/tmp}/xvfb-session.XXXXXX")
xvfb_pid=
wm_pid=
bus_pid=
command_pid=

# shellcheck source=stopprocess.sh
source "$(dirname "$0")/stopprocess.sh"
# stop PID: ends one process; stop -PID: ends the process group that PID leads. Two seconds to go,
# then no choice.
stop() { stop_process TERM 2 "$1"; }

cleanup() {
  # The command first (with whatever it started and left behind), then the bus with the services
  # it started, the window manager, and the display they draw on.
  [[ -z $command_pid ]] || stop "-$command_pid"
  [[ -z $bus_pid ]] || stop "-$bus_pid"
  stop "$wm_pid"
  stop "$xvfb_pid"
  rm -rf "$workdir"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

# await NAME PID LOG CHECK...: waits up to ten seconds for CHECK to succeed while PID, which
# CHECK waits for, runs; exits with status 70 and the LOG when it never does.
await() {
  local name=$1 pid=$2 log=$3
  shift 3
  for _ in $(seq 100); do
    "$@" && return 0
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  "$@" && return 0
  echo "xvfb-session: $name did not start:" >&2
  cat "$log" >&2
  exit 70
}

# Xvfb chooses a free display itself and writes its number to descriptor 3 once it accepts
# connections, so parallel sessions never race for a number.
Xvfb -displayfd 3 -screen 0 "$size" -dpi 96 -nolisten tcp -noreset \
  3>"$workdir/display" 2>"$workdir/xvfb.log" &
xvfb_pid=$!
await Xvfb "$xvfb_pid" "$workdir/xvfb.log" test -s "$workdir/display"
display=$(head -n1 "$workdir/display")
export DISPLAY=":$display"
# No key repeat: a key whose release is lost when its window closes (a message box answered by
# its key, say) would otherwise repeat into the window that comes next.
xset r off || { echo "xvfb-session: xset cannot turn key repeat off" >&2; exit 70; }

# The session's own daemons keep their settings, caches and logs in the session's folder: openbox
# then runs on Debian's configuration, whatever the user's ~/.config/openbox says, and writes no
# log into ~/.cache.
mkdir "$workdir/config" "$workdir/cache"
own_folders=(env "XDG_CONFIG_HOME=$workdir/config" "XDG_CACHE_HOME=$workdir/cache")
"${own_folders[@]}" openbox --sm-disable >"$workdir/openbox.log" 2>&1 &
wm_pid=$!
# The window manager is ready once it has announced itself on the root window.
wm_announced() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
await openbox "$wm_pid" "$workdir/openbox.log" wm_announced

# A session bus as a desktop session has one, in a process group with the services it starts on
# demand. Without it the programs on the display would use the bus of the desktop the tests run
# on, or start one through dbus-launch and record it in ~/.dbus.
"${own_folders[@]}" setsid dbus-daemon --session --nofork --nopidfile \
  "--address=unix:path=$workdir/bus" >"$workdir/bus.log" 2>&1 &
bus_pid=$!
await "the session bus" "$bus_pid" "$workdir/bus.log" test -S "$workdir/bus"
export DBUS_SESSION_BUS_ADDRESS=unix:path=$workdir/bus

# Its own session, so that everything it starts can be ended as one process group.
setsid timeout "$limit" "$@" &
command_pid=$!
wait "$command_pid"
exit $?
