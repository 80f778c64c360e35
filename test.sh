#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: in the release build (GCC,
# build/) and in the sanitizer build (clang with AddressSanitizer, UndefinedBehaviorSanitizer and
# the fuzz targets, build-asan/). Exits non-zero when any test fails in either.
set -uo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh || exit 1
jobs=$(nproc)
status=0
for preset in release sanitize; do
  echo "=== ${preset} build"
  if cmake --preset "$preset" >/dev/null && cmake --build --preset "$preset" -j "$jobs"; then
    ctest --preset "$preset" -j "$jobs" || status=1
  else
    status=1
  fi
done
exit $status
