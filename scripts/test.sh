#!/usr/bin/env bash
# Builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${ORVANE_BUILD_DIR:-build}"
bash scripts/build.sh
ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)"
