#!/usr/bin/env bash
# Builds everything and runs every test; then rebuilds the arithmetic-heavy suites with
# the undefined-behaviour and address sanitizers and runs them again.
# ORVANE_SKIP_SANITIZE=1 skips the second pass.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${ORVANE_BUILD_DIR:-build}"
bash scripts/build.sh
ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)"

if [ "${ORVANE_SKIP_SANITIZE:-0}" != "1" ]; then
  san_dir="${build_dir}-sanitize"
  if [ ! -f "$san_dir/build.ninja" ]; then
    cmake -S . -B "$san_dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORVANE_SANITIZE=ON -DORVANE_BUILD_BENCH=OFF
  fi
  # Only the suites whose folders exist; the names follow tests/<folder>.
  targets=()
  for t in core_numbers core_utility shell platform_random platform_engine platform_async platform_codec platform_savefile platform_audio platform_http tools_gameserver store_datastore store_groups store_records store_master state_player battle_core; do
    if [ -d "tests/${t//_//}" ]; then targets+=("test_$t"); fi
  done
  if [ ${#targets[@]} -gt 0 ]; then
    cmake --build "$san_dir" --target "${targets[@]}"
    for t in "${targets[@]}"; do
      echo "sanitizer run: $t"
      "$san_dir/tests/$t" --gtest_brief=1
    done
  fi
fi
