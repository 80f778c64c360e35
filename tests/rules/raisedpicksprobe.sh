#!/usr/bin/env bash
# The pay table's rows are tied to the pick limits at compile time: with kMaxPicks one higher and
# no rows added for it, src/rules/paytable.cpp must not compile, and it must be the check of every
# pick count's rows that stops it. The limits are changed in a copy of rules/limits.h that the
# compiler finds first; the copy as it is must compile, so that a failure is the limit's.
#
# usage: raisedpicksprobe.sh COMPILER SOURCE_DIR
set -uo pipefail
if (($# != 2)); then
  echo "usage: $0 COMPILER SOURCE_DIR" >&2
  exit 2
fi
compiler=$1
src=$2/src
scratch=$(mktemp -d "${TMPDIR:-/tmp}/vantry-raisedpicks.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/rules"

fail() {
  echo "raisedpicksprobe: FAIL: $*" >&2
  exit 1
}
# compile: the pay table against the limits in the scratch folder; its messages in $scratch/log.
compile() {
  "$compiler" -std=c++20 -fsyntax-only -I"$scratch" -I"$src" "$src/rules/paytable.cpp" \
    >"$scratch/log" 2>&1
}

cp "$src/rules/limits.h" "$scratch/rules/limits.h"
compile || fail "the pay table does not compile with limits.h as it is: $(cat "$scratch/log")"

max=$(sed -n 's/.*kMaxPicks = \([0-9]*\);.*/\1/p' "$scratch/rules/limits.h")
[[ -n $max ]] || fail "limits.h defines no kMaxPicks = N;"
sed -i "s/kMaxPicks = $max;/kMaxPicks = $((max + 1));/" "$scratch/rules/limits.h"
compile && fail "the pay table compiles with kMaxPicks = $((max + 1)) and no rows for it"
grep -q "has no pay rows" "$scratch/log" ||
  fail "kMaxPicks = $((max + 1)) fails, but not on the pay rows: $(cat "$scratch/log")"
echo "raisedpicksprobe: kMaxPicks = $((max + 1)) without its rows does not compile"
