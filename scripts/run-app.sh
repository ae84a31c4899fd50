#!/usr/bin/env bash
# Installs what the project needs, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
BUILD_DIR="${ORNIS_BUILD_DIR:-build}"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DORNIS_BUILD_TESTS=OFF -DORNIS_BUILD_BENCH=OFF >/dev/null
cmake --build "$BUILD_DIR" -j "$(nproc)" --target ornisflex ornisflex-batch
exec "$BUILD_DIR/src/app/ornisflex" "$@"
