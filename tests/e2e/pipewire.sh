#!/usr/bin/env bash
# End to end on PipeWire, as Debian 12's desktops play sound: a private graph of pipewire,
# WirePlumber and pipewire-pulse with a null sink (scripts/pipewire-null-sink.sh), and the real
# program playing one whole game on it twice (tests/install/playgame.sh): through SDL's PulseAudio
# driver and pipewire-pulse, what SDL picks on such a desktop, and through SDL's own PipeWire
# driver. Each time no message box may come up (a device that cannot be opened brings up "Wave
# Error"), every sound must reach the sink whole, as a recording of its monitor shows against the
# game's sound files, and the graph must show the game's stream as a mixer lists it: "Vantry" with
# the game's icon, playing "Game sound effects" in the role of a game.
#
# usage: pipewire.sh VANTRY_BINARY SOUNDS_DIR KEEP_DIR
# Run it through scripts/xvfb-session.sh. SOUNDS_DIR holds the sound files the program plays. When
# a check fails, the recordings, the graph's dumps, the daemons' logs and a screenshot are kept in
# KEEP_DIR.
set -uo pipefail
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
expect_display
expect_tools pipewire wireplumber pipewire-pulse dbus-daemon pw-cli pw-dump pactl parecord python3 \
  xdotool
open_run "VANTRY_BINARY SOUNDS_DIR KEEP_DIR" "$@"
vantry=$1
sounds=$2
keep=$3
here=$(cd "$(dirname "$0")" && pwd)
graph_script=$here/../../scripts/pipewire-null-sink.sh
playgame=$here/../install/playgame.sh
check=$here/pipewirecheck.py
graph=$scratch/graph
recorder_pid=
dump_pid=

# stop PID: ends one process of ours with SIGINT, on which the recorder and pw-dump write out what
# they hold, and kills it after five seconds.
stop() { stop_process INT 5 "$1"; }
at_exit() {
  stop "$recorder_pid"
  stop "$dump_pid"
  "$graph_script" stop "$graph"
  if [[ -n $failed ]]; then
    mkdir -p "$keep"
    cp "$scratch"/*.wav "$scratch"/*.json "$scratch"/*.log "$scratch"/*.png "$graph"/*.log "$keep"/ \
      2>/dev/null
    echo "pipewire: the recordings, dumps, logs and screenshot are kept in $keep" >&2
  fi
}

# --- the graph ----------------------------------------------------------------------------------
started=$SECONDS
environment=$("$graph_script" start "$graph") || fail "the PipeWire graph did not come up (see above)"
# The names in the mixer and the sink are the program's own choice here: a caller's PIPEWIRE_PROPS
# would win over the names the program sets, PIPEWIRE_NODE and PULSE_SINK would send it elsewhere.
unset PIPEWIRE_PROPS PIPEWIRE_NODE PULSE_SINK
# Where the clients find the graph: the program, pw-dump, parecord.
while IFS= read -r line; do
  # shellcheck disable=SC2163 # each line is NAME=VALUE
  export "$line"
done <<<"$environment"
say "pipewire, WirePlumber and pipewire-pulse up in $((SECONDS - started)) s, null sink vantry_null the default"

# recording FILE ROUTE: parecord runs and has written a fifth of a second to FILE.
recording() {
  kill -0 "$recorder_pid" 2>/dev/null || fail "parecord ended: $(tail -n 3 "$scratch/$2-parecord.log")"
  (($(stat -c %s "$1" 2>/dev/null || echo 0) > 44 + 19200))
}

# --- one game on each route ---------------------------------------------------------------------
# play ROUTE: one game with SDL's audio driver ROUTE, recorded at the sink and watched in the graph.
play() {
  local route=$1 recording=$scratch/$1.wav dump=$scratch/$1.json
  # Every object that comes and goes in the graph meanwhile, with its properties.
  pw-dump --monitor --no-colors >"$dump" 2>"$scratch/$route-pw-dump.log" &
  dump_pid=$!
  # The sink's monitor, as one channel of 16 bits, through pipewire-pulse, which holds what the
  # recorder has not read yet. pw-record writes its file from the graph's real-time thread, and on
  # a busy machine a slow write there lost tens of milliseconds of a recording now and then.
  parecord --device=vantry_null.monitor --file-format=wav --format=s16le --rate=48000 --channels=1 \
    --latency-msec=50 "$recording" 2>"$scratch/$route-parecord.log" &
  recorder_pid=$!
  # Recording once a fifth of a second has come in after the file's header.
  wait_until 20 "parecord received nothing from the sink's monitor" recording "$recording" "$route"

  # The game's stream leaves the graph when its device closes by itself after a second of silence,
  # which it does only once every sound, the win's too, has been played to its end: the window is
  # closed after that.
  say "a game with SDL_AUDIODRIVER=$route"
  "$playgame" --sound-driver "$route" --after-game "$(printf '%q ' "$here/streamsgone.sh" 30)" \
    "$vantry" "$scratch/$route-failure.png" || fail "the game with SDL_AUDIODRIVER=$route (see above)"
  stop "$recorder_pid"
  recorder_pid=
  stop "$dump_pid"
  dump_pid=

  python3 "$check" sounds "$recording" "$sounds" ||
    fail "the game's sounds with SDL_AUDIODRIVER=$route did not all reach the sink whole"
  python3 "$check" mixer "$dump" "$(basename "$vantry")" "$route" ||
    fail "the game's stream with SDL_AUDIODRIVER=$route is not shown as it should be"
}

play pulseaudio
play pipewire
say "both routes played every sound, named as a mixer should list them, in $((SECONDS - started)) s"
