#!/usr/bin/env bash
# Builds everything and runs every test; then rebuilds the arithmetic-heavy suites with
# the undefined-behaviour and address sanitizers and runs them again.
# ORVANE_SKIP_SANITIZE=1 skips the second pass. Then runs each fuzz target (tests/fuzz)
# for a few seconds under Clang, libFuzzer and the sanitizers.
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
  for t in core_numbers core_utility shell platform_random platform_engine platform_async platform_codec platform_savefile platform_audio platform_http tools_gameserver store_datastore store_groups store_records store_master; do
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
