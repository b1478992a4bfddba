#!/usr/bin/env bash
# Builds everything and runs every test (each test alone, then each test binary whole,
# shuffled and repeated); then the whole suite twice more under the address, leak and
# undefined-behaviour sanitizers: once built by GCC, once by Clang, each binary run whole,
# shuffled and repeated, so state one test leaves for another and leaks both show.
# ORVANE_SKIP_SANITIZE=1 skips the sanitizer passes.
# Then runs each fuzz target (tests/fuzz) for a few seconds under Clang, libFuzzer and the
# sanitizers; ORVANE_SKIP_FUZZ=1 skips that.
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
    local options="$ASAN_OPTIONS"
    # SDL's video drivers unload the libraries they opened with allocations of theirs
    # still held; LeakSanitizer cannot name them, so the window's suite is not leak-checked.
    case "$t" in */test_platform_sdl) options="$options:detect_leaks=0" ;; esac
    if ! ASAN_OPTIONS="$options" "$t" --gtest_shuffle --gtest_repeat=3 --gtest_brief=1; then failed=1; fi
  done
  return "$failed"
}

if [ "${ORVANE_SKIP_SANITIZE:-0}" != "1" ]; then
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=1"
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

# ---- Fuzzing: each target of tests/fuzz under Clang with libFuzzer, ASan and UBSan
# (float-to-integer overflow included), in its own build folder, for ORVANE_FUZZ_SECONDS
# (default 3) from the committed corpus and regression inputs. New inputs go to a scratch
# corpus; a finding stops the script and is kept in $fuzz_dir/findings/<target>/, to be
# added to tests/fuzz/regressions/<target>/ once fixed. ORVANE_SKIP_FUZZ=1 skips this.
if [ "${ORVANE_SKIP_FUZZ:-0}" != "1" ]; then
  fuzz_dir="${build_dir}-fuzz"
  fuzz_cxx="${ORVANE_FUZZ_CXX:-clang++}"
  if ! command -v "$fuzz_cxx" >/dev/null 2>&1 ||
     ! echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }' |
       "$fuzz_cxx" -x c++ -fsanitize=fuzzer -o /dev/null - 2>/dev/null; then
    echo "fuzz: skipped, $fuzz_cxx with libFuzzer is not available (scripts/setup.sh installs it)"
  else
    if [ ! -f "$fuzz_dir/build.ninja" ]; then
      cmake -S . -B "$fuzz_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$fuzz_cxx" \
        -DORVANE_FUZZ=ON -DORVANE_BUILD_TESTS=OFF -DORVANE_BUILD_BENCH=OFF
    fi
    fuzz_targets=()
    for f in tests/fuzz/corpus/*/; do fuzz_targets+=("$(basename "$f")"); done
    cmake --build "$fuzz_dir" --target "${fuzz_targets[@]/#/fuzz_}"
    for t in "${fuzz_targets[@]}"; do
      echo "fuzz: $t for ${ORVANE_FUZZ_SECONDS:-3} s"
      mkdir -p "$fuzz_dir/scratch/$t" "$fuzz_dir/findings/$t"
      regressions=()
      if [ -d "tests/fuzz/regressions/$t" ]; then regressions=("tests/fuzz/regressions/$t"); fi
      "$fuzz_dir/fuzz/fuzz_$t" -max_total_time="${ORVANE_FUZZ_SECONDS:-3}" -timeout=10 -rss_limit_mb=2048 \
        -max_len=65536 -print_final_stats=0 -artifact_prefix="$fuzz_dir/findings/$t/" \
        "$fuzz_dir/scratch/$t" "tests/fuzz/corpus/$t" "${regressions[@]}" 2>"$fuzz_dir/findings/$t.log" ||
        { tail -n 40 "$fuzz_dir/findings/$t.log"; echo "fuzz: $t found a fault, kept in $fuzz_dir/findings/$t/"; exit 1; }
    done
  fi
fi
