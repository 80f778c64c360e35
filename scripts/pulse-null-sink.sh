#!/usr/bin/env bash
# A private PulseAudio daemon with one null sink ("vantry_null"), on a socket in a directory of
# its own, for the sound tests and benchmarks; it never touches the user's own sound server.
#   pulse-null-sink.sh start DIR   starts it and prints the PULSE_SERVER value once it answers
#   pulse-null-sink.sh stop DIR    stops it
# Recording from "vantry_null.monitor" gives back what was played.
set -euo pipefail
action=${1:?start or stop}
dir=${2:?directory}

case $action in
start)
  mkdir -p "$dir/runtime" "$dir/state" "$dir/config"
  # As root, pulseaudio refuses to run unless told which mode: --system=false asks for a
  # per-user daemon, which it then runs with a warning. -n skips the default configuration, so
  # that only the two modules below load. The daemon is capped at ten minutes, in case whoever
  # started it dies before stopping it.
  HOME=$dir PULSE_RUNTIME_PATH=$dir/runtime PULSE_STATE_PATH=$dir/state \
    PULSE_CONFIG_PATH=$dir/config \
    timeout --kill-after=5 600 pulseaudio --system=false -n --daemonize=no \
      --exit-idle-time=-1 --use-pid-file=no --disable-shm=yes \
      --log-target="file:$dir/daemon.log" \
      --load="module-null-sink sink_name=vantry_null" \
      --load="module-native-protocol-unix auth-anonymous=1 socket=$dir/native" \
      </dev/null >/dev/null 2>&1 &
  echo $! >"$dir/daemon.pid"
  for _ in $(seq 200); do
    if PULSE_SERVER="unix:$dir/native" pactl info >/dev/null 2>&1; then
      echo "unix:$dir/native"
      exit 0
    fi
    kill -0 "$(cat "$dir/daemon.pid")" 2>/dev/null || break
    sleep 0.05
  done
  echo "pulseaudio did not start; see $dir/daemon.log" >&2
  exit 1
  ;;
stop)
  [[ -f $dir/daemon.pid ]] || exit 0
  pid=$(cat "$dir/daemon.pid")
  kill "$pid" 2>/dev/null || exit 0
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || exit 0
    sleep 0.05
  done
  kill -KILL "$pid" 2>/dev/null || true
  ;;
*)
  echo "usage: $0 start|stop DIR" >&2
  exit 2
  ;;
esac
