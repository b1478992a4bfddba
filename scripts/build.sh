#!/usr/bin/env bash
# Configures and builds the project into build/ (or $ORVANE_BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${ORVANE_BUILD_DIR:-build}"
bash scripts/setup.sh
if [ ! -f "$build_dir/build.ninja" ]; then
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
fi
cmake --build "$build_dir" ${ORVANE_JOBS:+-j "$ORVANE_JOBS"} ${ORVANE_TARGET:+--target "$ORVANE_TARGET"}
