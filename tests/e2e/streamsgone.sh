#!/usr/bin/env bash
# Waits until the PulseAudio server that the environment names (PULSE_SERVER; pipewire-pulse lists
# PipeWire's own streams too) plays no stream: a program's stream leaves once it has closed its
# sound device. Fails when a stream is still there after SECONDS.
#
# usage: streamsgone.sh SECONDS
set -uo pipefail
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
expect_arguments "SECONDS" "$@"
expect_tools pactl

streams=
no_stream() { streams=$(pactl list short sink-inputs 2>&1) && [[ -z $streams ]]; }
wait_for "$1" no_stream || fail "a stream still plays after $1 s: $streams"
