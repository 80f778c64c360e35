#!/usr/bin/env bash
# A private PipeWire graph as a Debian 12 desktop runs it: the pipewire daemon, the WirePlumber
# session manager and pipewire-pulse (PipeWire's PulseAudio server), on a session bus of their own,
# with one null sink ("vantry_null") as the only device, all in a directory of its own. It never
# touches the user's own sound server, buses or sound cards.
#   pipewire-null-sink.sh start DIR   starts it and, once WirePlumber has made the null sink the
#                                     default and pipewire-pulse answers, prints what leads a
#                                     client there, one NAME=VALUE a line, for `export`
#   pipewire-null-sink.sh stop DIR    stops it
# Recording the sink's monitor gives back what was played: through pipewire-pulse from
# "vantry_null.monitor", or natively with
# `pw-record --target vantry_null -P '{ stream.capture.sink = true }'`. The daemons' logs are
# DIR/*.log.
set -uo pipefail
action=${1:?start or stop}
dir=${2:?directory}
# In the order they start; stop ends them the other way round.
daemons=(bus pipewire wireplumber pipewire-pulse)
# shellcheck source=stopprocess.sh
source "$(dirname "$0")/stopprocess.sh"

# stop_daemon NAME: ends the daemon and the timeout that caps it. timeout leads a process group of
# its own, so the group is signalled: the daemon too ends even if timeout is gone first.
stop_daemon() {
  local pid_file=$dir/$1.pid pid
  [[ -f $pid_file ]] || return 0
  pid=$(cat "$pid_file")
  rm -f "$pid_file"
  stop_process TERM 5 "-$pid"
}

stop_all() {
  local i
  for ((i = ${#daemons[@]} - 1; i >= 0; i--)); do
    stop_daemon "${daemons[i]}"
  done
}

# fail REASON [LOG...]: stops what was started, says why with the end of each log, and exits.
fail() {
  local reason=$1 log
  shift
  echo "pipewire-null-sink: $reason" >&2
  for log in "$@"; do
    [[ -s $log ]] || continue
    echo "--- the end of $log:" >&2
    tail -n 15 "$log" >&2
  done
  stop_all
  exit 1
}

start() {
  local runtime=$dir/runtime config=$dir/config
  mkdir -p "$dir/home" "$dir/state" "$config/pipewire/pipewire.conf.d" \
    "$config/wireplumber/main.lua.d" "$config/wireplumber/bluetooth.lua.d"
  [[ -d $runtime ]] || mkdir -m 700 "$runtime"

  # The null sink, as a desktop's user would declare one: a fragment of the daemon's
  # configuration, read from $XDG_CONFIG_HOME/pipewire/pipewire.conf.d/.
  cat >"$config/pipewire/pipewire.conf.d/50-vantry-null-sink.conf" <<'EOF'
context.objects = [
    { factory = adapter
        args = {
            factory.name     = support.null-audio-sink
            node.name        = "vantry_null"
            node.description = "Vantry test sink"
            media.class      = "Audio/Sink"
            audio.position   = "FL,FR"
        }
    }
]
EOF
  # WirePlumber would otherwise open the machine's sound cards (whose reservation lives on the
  # desktop's session bus, which this graph does not see), its cameras, and Bluetooth through the
  # system bus. The files sort between the defaults that switch the monitors on (50-*) and the
  # one that starts them (90-enable-all.lua).
  cat >"$config/wireplumber/main.lua.d/51-vantry-null-sink.lua" <<'EOF'
alsa_monitor.enabled = false
v4l2_monitor.enabled = false
libcamera_monitor.enabled = false
EOF
  echo 'bluez_monitor.enabled = false' >"$config/wireplumber/bluetooth.lua.d/51-vantry-null-sink.lua"

  # Every daemon gets this environment and nothing else (env -i), so that no PIPEWIRE_*, PULSE_*,
  # DISPLAY or bus address of the caller's desktop leads it elsewhere:
  # - PipeWire and pipewire-pulse place their sockets in the runtime directory (PIPEWIRE_RUNTIME_DIR
  #   first, then XDG_RUNTIME_DIR; pipewire-pulse in its pulse/ folder);
  # - the configuration comes from XDG_CONFIG_HOME above, WirePlumber's saved state goes to
  #   XDG_STATE_HOME, not to the user's;
  # - the session bus is no choice: WirePlumber quits at once without one, and then nothing links
  #   the streams or makes the sink the default; PipeWire's portal module looks for its portal
  #   there too, and finds none;
  # - PIPEWIRE_LOG_SYSTEMD=false: PipeWire would otherwise log to systemd's journal wherever one
  #   runs, not to the log files here;
  # - DISABLE_RTKIT=1: the real-time module raises the daemons' data threads itself where the
  #   limits allow it, as they do for root, and would otherwise ask RTKit on the system bus; a
  #   user's graph runs at normal priority instead, which does for a test.
  # Running as root needs nothing else: PipeWire and WirePlumber run for root as for any user
  # once they have a runtime directory and a session bus, and logind is never asked.
  local daemon_env=(env -i "PATH=$PATH" "HOME=$dir/home" "XDG_RUNTIME_DIR=$runtime"
    "PIPEWIRE_RUNTIME_DIR=$runtime" "XDG_CONFIG_HOME=$config" "XDG_STATE_HOME=$dir/state"
    "DBUS_SESSION_BUS_ADDRESS=unix:path=$dir/bus" PIPEWIRE_LOG_SYSTEMD=false DISABLE_RTKIT=1)
  # launch NAME COMMAND...: each daemon is capped at ten minutes, in case whoever started it dies
  # before stopping it.
  launch() {
    local name=$1
    shift
    timeout --kill-after=5 600 "${daemon_env[@]}" "$@" </dev/null >"$dir/$name.log" 2>&1 &
    echo $! >"$dir/$name.pid"
  }
  alive() { kill -0 "$(cat "$dir/$1.pid")" 2>/dev/null; }

  local deadline=$((SECONDS + 30))
  launch bus dbus-daemon --session --nofork --nopidfile "--address=unix:path=$dir/bus"
  until [[ -S $dir/bus ]]; do
    alive bus || fail "the session bus ended" "$dir/bus.log"
    ((SECONDS < deadline)) || fail "the session bus opened no socket in 30 s" "$dir/bus.log"
    sleep 0.1
  done

  launch pipewire pipewire
  until [[ -S $runtime/pipewire-0 ]]; do
    alive pipewire || fail "pipewire ended" "$dir/pipewire.log"
    ((SECONDS < deadline)) || fail "pipewire opened no socket in 30 s" "$dir/pipewire.log"
    sleep 0.1
  done
  launch wireplumber wireplumber
  launch pipewire-pulse pipewire-pulse

  # Ready when the sink is in the graph, pipewire-pulse answers, and WirePlumber has made the sink
  # the default, which pipewire-pulse reports as the default sink. A PulseAudio client makes
  # itself a cookie where PULSE_COOKIE says, or else in ~/.config/pulse: the graph's folder holds
  # it.
  local client_env=(env "PIPEWIRE_RUNTIME_DIR=$runtime" PIPEWIRE_REMOTE=pipewire-0
    "PULSE_SERVER=unix:$runtime/pulse/native" "PULSE_COOKIE=$dir/pulse-cookie")
  local waiting_for name info
  while true; do
    for name in pipewire wireplumber pipewire-pulse; do
      alive "$name" || fail "$name ended" "$dir/$name.log"
    done
    if ! "${client_env[@]}" pw-cli ls Node 2>/dev/null | grep -q 'node.name = "vantry_null"'; then
      waiting_for="the node vantry_null in the graph (pw-cli ls Node)"
    elif ! info=$("${client_env[@]}" pactl info 2>&1); then
      waiting_for="pipewire-pulse to answer pactl info: $info"
    elif ! grep -q '^Default Sink: vantry_null$' <<<"$info"; then
      waiting_for="WirePlumber to make vantry_null the default sink: pactl info says \"$(grep '^Default Sink' <<<"$info")\""
    else
      break
    fi
    ((SECONDS < deadline)) || fail "the graph did not come up in 30 s: waiting for $waiting_for" \
      "$dir/pipewire.log" "$dir/wireplumber.log" "$dir/pipewire-pulse.log"
    sleep 0.2
  done
  echo "PIPEWIRE_RUNTIME_DIR=$runtime"
  echo "PIPEWIRE_REMOTE=pipewire-0"
  echo "PULSE_SERVER=unix:$runtime/pulse/native"
  echo "PULSE_COOKIE=$dir/pulse-cookie"
}

case $action in
start) start ;;
stop) stop_all ;;
*)
  echo "usage: $0 start|stop DIR" >&2
  exit 2
  ;;
esac
