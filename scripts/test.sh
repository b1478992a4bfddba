#!/usr/bin/env bash
# Builds everything and runs every test (each test alone, then each test binary whole,
# shuffled and repeated); then the whole suite twice more under the address, leak and
# undefined-behaviour sanitizers: once built by GCC, once by Clang, each binary run whole,
# shuffled and repeated, so state one test leaves for another and leaks both show.
# ORVANE_SKIP_SANITIZE=1 skips the sanitizer passes.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${ORVANE_BUILD_DIR:-build}"
jobs="${ORVANE_JOBS:-8}"
bash scripts/build.sh
ctest --test-dir "$build_dir" --output-on-failure -j "$jobs"

# Runs every test binary of a build folder whole, shuffled, three times over.
run_whole() {
  local dir="$1" failed=0
  for t in "$dir"/tests/test_*; do
    [ -x "$t" ] && [ -f "$t" ] || continue
    case "$t" in *.cmake) continue ;; esac
    echo "sanitizer run: $t"
    if ! "$t" --gtest_shuffle --gtest_repeat=3 --gtest_brief=1; then failed=1; fi
  done
  return "$failed"
}

if [ "${ORVANE_SKIP_SANITIZE:-0}" != "1" ]; then
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:${ASAN_OPTIONS:-}"
  export UBSAN_OPTIONS="print_stacktrace=1:${UBSAN_OPTIONS:-}"
  export ORVANE_CRASH_TRIALS="${ORVANE_CRASH_TRIALS:-10}"  # the full count ran above

  # GCC, the default compiler.
  san_dir="${build_dir}-sanitize"
  if [ ! -f "$san_dir/build.ninja" ]; then
    cmake -S . -B "$san_dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
      -DORVANE_SANITIZE=ON -DORVANE_BUILD_BENCH=OFF
  fi
  cmake --build "$san_dir" -j "$jobs"
  run_whole "$san_dir"

  # Clang: one sanitizer build of the whole suite, warnings as errors.
  clang_dir="${build_dir}-clang"
  if [ ! -f "$clang_dir/build.ninja" ]; then
    cmake -S . -B "$clang_dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
      -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DORVANE_SANITIZE=ON -DORVANE_BUILD_BENCH=OFF -DORVANE_WERROR=ON
  fi
  cmake --build "$clang_dir" -j "$jobs"
  run_whole "$clang_dir"
fi
