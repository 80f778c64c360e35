#!/usr/bin/env bash
# Installs what is missing, builds the release build in build/ and starts Vantry.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
cmake --preset release >/dev/null
cmake --build build --target vantry
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "Vantry needs a desktop session to show its window (or run it under xvfb-run: xvfb-run ./run.sh)." >&2
  exit 1
fi
exec ./build/bin/vantry
