#!/usr/bin/env bash
# Installs what is missing, checks the layout of the C++ files against .clang-format, then builds
# and runs every test twice: in the release build (GCC, build/) and in the sanitizer build (clang
# with AddressSanitizer, UndefinedBehaviorSanitizer and the fuzz targets, build-asan/). The
# release build's tests run while the sanitizer build compiles: most of their time is spent
# waiting on displays and sounds, which leaves the cores to the compiler. Their output is shown
# once they are done. Exits non-zero when the layout check or any test fails.
set -uo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh || exit 1
jobs=$(nproc)
status=0
echo "=== layout"
./scripts/check-format.sh || status=1

# build PRESET [OPTION...]: configures and builds one preset.
build() {
  local preset=$1
  shift
  echo "=== ${preset} build"
  cmake --preset "$preset" "$@" >/dev/null && cmake --build --preset "$preset" -j "$jobs"
}

# The release build also builds the benchmarks, so that they keep compiling. The option stays in
# build/'s cache; run.sh leaves it as it finds it, so either script can follow the other without a
# new configure.
release_log=$(mktemp)
trap 'rm -f "$release_log"' EXIT
release_tests=
if build release -DVANTRY_BUILD_BENCH=ON; then
  ctest --preset release -j "$jobs" >"$release_log" 2>&1 &
  release_tests=$!
else
  status=1
fi
build sanitize
sanitize_built=$?
if [[ -n $release_tests ]]; then
  wait "$release_tests" || status=1
  echo "=== release tests"
  cat "$release_log"
fi
# Four at a time on two cores: the fuzz targets run at the lowest priority and take the processor
# time that the others, waiting on displays and sounds, leave.
if ((sanitize_built == 0)); then
  echo "=== sanitize tests"
  ctest --preset sanitize -j $((2 * jobs)) || status=1
else
  status=1
fi
exit $status
