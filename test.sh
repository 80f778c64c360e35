#!/usr/bin/env bash
# Installs what is missing, checks the layout of the C++ files against .clang-format, then builds
# and runs every test twice: in the release build (GCC, build/) and in the sanitizer build (clang
# with AddressSanitizer, UndefinedBehaviorSanitizer and the fuzz targets, build-asan/). Exits
# non-zero when the layout check or any test fails.
set -uo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh || exit 1
jobs=$(nproc)
status=0
echo "=== layout"
./scripts/check-format.sh || status=1
# The release build also builds the benchmarks, so that they keep compiling. The option stays in
# build/'s cache; run.sh leaves it as it finds it, so either script can follow the other without a
# new configure.
declare -A options=([release]=-DVANTRY_BUILD_BENCH=ON [sanitize]=)
for preset in release sanitize; do
  echo "=== ${preset} build"
  if cmake --preset "$preset" ${options[$preset]} >/dev/null &&
    cmake --build --preset "$preset" -j "$jobs"; then
    ctest --preset "$preset" -j "$jobs" || status=1
  else
    status=1
  fi
done
exit $status
