#!/usr/bin/env bash
# Builds the benchmarks (release preset) and prints one table: every figure beside its reference,
# measured in this run, with its goal, followed by a note on how each was measured. Nothing is
# asserted; the exit status is non-zero only when a benchmark could not be built or run, ran out
# of its time, or would have opened a message box (the benchmarks record the game's boxes instead
# of showing them, and tell each one as a failure: the figure beside it measured another path).
#
# usage: scripts/bench.sh
# Start-up, whole games and the zoom run on a private Xvfb display with a window manager
# (scripts/xvfb-session.sh), the sound figures on a private PulseAudio null sink
# (scripts/pulse-null-sink.sh) and a private PipeWire graph (scripts/pipewire-null-sink.sh). Takes
# about five minutes; each benchmark is ended at a time limit well beyond its usual time, so the
# script always comes to its table.
set -uo pipefail
cd "$(dirname "$0")/.."

cmake --preset release -DVANTRY_BUILD_BENCH=ON >/dev/null || exit 1
cmake --build build -j "$(nproc)" --target vantry_bench >/dev/null || {
  echo "bench: the build failed; run: cmake --build build --target vantry_bench" >&2
  exit 1
}

out=$(mktemp -d "${TMPDIR:-/tmp}/vantry-bench.XXXXXX")
trap 'rm -rf "$out"' EXIT
status=0
# run NAME SECONDS COMMAND...: runs one benchmark, its rows to the table, its errors below it.
run() {
  local name=$1 limit=$2 result
  shift 2
  echo "bench: ${name}..." >&2
  timeout --kill-after=10 "$limit" "$@" >>"$out/rows" 2>>"$out/log"
  result=$?
  ((result == 0)) && return
  status=1
  if ((result == 124 || result == 137)); then
    echo "bench: ${name} ran out of its $limit s (see below)" | tee -a "$out/log" >&2
  else
    echo "bench: ${name} failed (see below)" >&2
  fi
}
run "start-up and memory (figures 1-2), games, idle and sound pacing (3-5), Instant (9g)" 900 \
  scripts/xvfb-session.sh --timeout 880 -- \
  bash -c 'status=0; build/bench/vantry_startbench || status=1
           build/bench/vantry_gamebench || status=1
           exit $status'
run "LoadWave against cat (6)" 300 build/bench/vantry_loadbench
run "per-call times (7)" 300 env QT_QPA_PLATFORM=offscreen build/bench/vantry_callbench
# A screen that takes every zoom step, 300 % included.
run "memory over zoom changes (8)" 300 \
  scripts/xvfb-session.sh --size 2048x1536x24 --timeout 280 -- build/bench/vantry_zoombench
run "records of a million games (9a-9d)" 300 build/bench/vantry_recordsbench
run "the statistics window over a million games (9e, 9f)" 300 \
  scripts/xvfb-session.sh --timeout 280 -- build/bench/vantry_statisticsbench

# One table, in the order of the figures, then the notes.
{
  printf 'row\t#\tfigure\tVantry\treference\tresult\tgoal\tverdict\n'
  grep '^row' "$out/rows" | sort -t$'\t' -k2,2V
} | awk -F'\t' '
  { for (i = 2; i <= NF; ++i) { cell[NR, i] = $i; if (length($i) > w[i]) w[i] = length($i) } n = NR; f = NF }
  END {
    for (r = 1; r <= n; ++r) {
      line = "|"
      for (i = 2; i <= f; ++i) line = line sprintf(" %-*s |", w[i], cell[r, i])
      print line
      if (r == 1) {
        line = "|"
        for (i = 2; i <= f; ++i) { dash = sprintf("%*s", w[i] + 2, ""); gsub(/ /, "-", dash); line = line dash "|" }
        print line
      }
    }
  }'
echo
grep '^note' "$out/rows" | cut -f2- | sed 's/^/- /'
if ((status != 0)); then
  echo
  echo "Errors:"
  grep -v 'XDG_RUNTIME_DIR not set' "$out/log"
fi
exit $status
