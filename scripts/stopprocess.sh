# stop_process: ends a process, or a process group, that a script started, sourced by the scripts
# that start and stop programs of their own.
#
# stop_process SIGNAL SECONDS TARGET: sends SIGNAL (TERM, or INT for a program that writes out what
# it holds on it) to TARGET, a process id or -id for the process group it leads, waits up to
# SECONDS for it to end, then kills it, and reaps it when it is a child. Nothing for an empty
# target or one that is gone.
stop_process() {
  local signal=$1 seconds=$2 target=$3
  [[ -n $target ]] && kill -0 -- "$target" 2>/dev/null || return 0
  kill "-$signal" -- "$target" 2>/dev/null
  for _ in $(seq $((seconds * 10))); do
    kill -0 -- "$target" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL -- "$target" 2>/dev/null
  wait "${target#-}" 2>/dev/null
  return 0
}
