# shellcheck shell=bash
# The opening that the end-to-end and install scripts share, sourced first thing: the count of
# arguments against the usage line, the display and the tools a script needs, a scratch folder of
# the run's own, waits for a state, failures, and an end that leaves nothing of the run behind,
# however the script ends (passed, failed, or ended by a signal, as xvfb-session.sh does at its
# time limit).
#
# A script names what it needs and sets its hooks, each optional:
#   failure_shot   a PNG path where the screen is kept when a check fails (with a display)
#   pid            the program under test, ended when the script ends
#   on_failure     a function run by `fail` before it exits, to show what the script saw
#   at_exit        a function run at the end, after the program is ended, before the scratch
#                  folder goes: for the script's own daemons and what it keeps of a failed run
# `failed` is set once a check failed or a signal ended the run.

run_name=$(basename "$0" .sh)
# shellcheck disable=SC2034 # read by the sourcing script's hooks
failed=
failure_shot=
pid=
scratch=

# shellcheck source=../../scripts/stopprocess.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/stopprocess.sh"

say() { echo "$run_name: $*"; }

# expect_arguments "USAGE" "$@": exits with status 2 and the usage line unless the script got as
# many arguments as USAGE names outside its [optional] parts.
expect_arguments() {
  local usage=$1 required
  shift
  # shellcheck disable=SC2001 # each [optional part] on its own, not all from the first [ to the last ]
  required=$(sed 's/\[[^]]*\]//g' <<<"$usage" | wc -w)
  if (($# != required)); then
    echo "usage: $0 $usage" >&2
    exit 2
  fi
}

# expect_display: the scripts that act on an X display run on one of their own.
expect_display() {
  [[ -n ${DISPLAY:-} ]] && return 0
  echo "$run_name: no DISPLAY; run it through scripts/xvfb-session.sh" >&2
  exit 2
}

# expect_tools TOOL...: exits with status 70 when one is not installed.
expect_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null && continue
    echo "$run_name: $tool is missing (run scripts/setup.sh)" >&2
    exit 70
  done
}

# make_scratch: a folder of the run's own in $scratch, removed when the script ends.
make_scratch() {
  scratch=$(mktemp -d "${TMPDIR:-/tmp}/vantry-$run_name.XXXXXX")
}

# use_private_folders: the program's runtime, settings and state folders inside the scratch
# folder, so that runs in parallel never meet and a player's own settings and records are never
# read or written.
use_private_folders() {
  mkdir -m 700 "$scratch/runtime"
  export XDG_RUNTIME_DIR=$scratch/runtime XDG_CONFIG_HOME=$scratch/config \
    XDG_STATE_HOME=$scratch/state
}

# open_run "USAGE" "$@": the opening of every script: checks its arguments against USAGE and
# makes its scratch folder.
open_run() {
  expect_arguments "$@"
  make_scratch
}

# open_game_run "USAGE" "$@": the opening of a script that plays the game on the X display it
# was given, whose last two arguments are VANTRY_BINARY and FAILURE_SCREENSHOT: checks them and
# the display, sets $vantry and $failure_shot, points Qt at the display (xcb, whatever else the
# environment offers), makes the scratch and private folders, and brings in the game's screen
# (gamescreen.sh) and the actions on its windows (windowactions.sh).
open_game_run() {
  expect_display
  open_run "$@"
  export QT_QPA_PLATFORM=xcb
  # shellcheck disable=SC2034 # the sourcing script's
  vantry=${*: -2:1}
  failure_shot=${*: -1}
  use_private_folders
  local here
  here=$(dirname "${BASH_SOURCE[0]}")
  # shellcheck source=gamescreen.sh
  source "$here/gamescreen.sh"
  # shellcheck source=windowactions.sh
  source "$here/windowactions.sh"
}

# play_on_own_display [PLAYGAME_OPTION...] PROGRAM: one game with PROGRAM on a private X display
# (tests/install/playgame.sh through scripts/xvfb-session.sh); the screen is kept in $failure_shot
# when it fails.
play_on_own_display() {
  local here
  here=$(dirname "${BASH_SOURCE[0]}")
  "$here/../../scripts/xvfb-session.sh" --timeout 60 -- "$here/../install/playgame.sh" "$@" \
    "$failure_shot"
}

fail() {
  failed=yes
  echo "$run_name: FAIL: $*" >&2
  if [[ -n $failure_shot && -n ${DISPLAY:-} ]] && import -window root "$failure_shot" 2>/dev/null; then
    echo "$run_name: the screen is kept in $failure_shot" >&2
  fi
  if declare -F on_failure >/dev/null; then
    on_failure
  fi
  exit 1
}

# words_in IMAGE WxH+X+Y: how many dark words on a light ground the region of IMAGE holds: the
# blots of ink once the letters of each word run together (an underline too small to count).
words_in() {
  convert "$1" -crop "$2" +repage -colorspace gray -threshold 50% -negate \
    -morphology dilate rectangle:7x1 -define connected-components:verbose=true \
    -connected-components 8 null: 2>/dev/null |
    awk '$NF ~ /\(255/ && $4 >= 50 {n++} END {print n + 0}'
}

# wait_for SECONDS COMMAND...: runs COMMAND every tenth of a second until it succeeds, for at most
# SECONDS; returns 1 when it has not succeeded by then. The tenth is only how often it looks: what
# is waited for is the state COMMAND checks.
wait_for() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

# wait_until SECONDS WHAT COMMAND...: wait_for, failing with "WHAT within SECONDS s".
wait_until() {
  local seconds=$1 what=$2
  shift 2
  wait_for "$seconds" "$@" || fail "$what within $seconds s"
}

finish_run() {
  stop_process TERM 2 "$pid"
  if declare -F at_exit >/dev/null; then
    at_exit
  fi
  [[ -z $scratch ]] || rm -rf "$scratch"
}

ended_by_signal() {
  # shellcheck disable=SC2034 # read by the sourcing script's at_exit
  failed=yes
  echo "$run_name: FAIL: ended by a signal before the checks were done" >&2
  exit "$1"
}

trap finish_run EXIT
trap 'ended_by_signal 130' INT
trap 'ended_by_signal 143' TERM HUP
