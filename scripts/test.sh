#!/usr/bin/env bash
# The whole CI (docs/testing.md describes it). Four builds of the game:
#   1. GCC RelWithDebInfo: every test alone, then each test binary whole and shuffled
#      (ctest).
#   2. GCC Debug with the address, leak and undefined-behaviour sanitizers: each test
#      binary whole and shuffled, so memory faults, leaks and undefined behaviour show,
#      also where one test leaves state for another. It compiles while leg 1's tests run
#      (at the lowest priority), and its tests run while leg 3 compiles.
#   3. Clang Debug with the same sanitizers, warnings as errors: the same runs; its objects
#      also carry libFuzzer's coverage, so the fuzz targets (tests/fuzz) link against them
#      and each runs for ORVANE_FUZZ_SECONDS (default 3).
#   4. The release build (scripts/release.sh): GCC, profile-guided; its headless
#      simulations must print the reports its counting build printed.
# Every leg compiles in batches (ORVANE_UNITY); the sanitizer legs build the game as
# shared libraries (ORVANE_SHARED), so their test programs share one copy of it.
# Every leg fails on a warning. At the end a table gives each step's wall time, CPU time
# and the disk its build folder holds.
#   ORVANE_BUILD_DIR  first build folder (default build; the others add -sanitize, -clang,
#                     -release)
#   ORVANE_JOBS       parallel compile jobs and test programs (default: the cores, at most
#                     one per 1.5 GB of free memory)
#   ORVANE_SKIP_SANITIZE=1  skips legs 2 and 3 (the fuzz targets are still built and run)
#   ORVANE_SKIP_FUZZ=1      skips the fuzzing
#   ORVANE_SKIP_RELEASE=1   skips leg 4
#   ORVANE_UNITY=OFF        compiles each source alone (a batch that fails to compile
#                     is then told apart from a fault of its own)
#   ORVANE_SANITIZE_REPEAT  passes of each whole binary in legs 2 and 3 (default 1)
#   ORVANE_WHOLE_REPEAT     the same in leg 1 (default 1; each leg shuffles in its own
#                     order, so a run tries three orders; more find order faults sooner)
#   CI                set: a leg's build folder is removed once its tests passed
#   CCACHE_DIR, CCACHE_MAXSIZE  the compile cache (default ~/.cache/ccache, 30G: the
#                     three legs' objects fit together and do not evict each other)
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${ORVANE_BUILD_DIR:-build}"
default_jobs() {  # the cores, but no more jobs than 1.5 GB of available memory each carries
  local cores mem_kb
  cores=$(nproc 2>/dev/null || echo 4)
  mem_kb=$(awk '/^MemAvailable:/ { print $2 }' /proc/meminfo 2>/dev/null || echo 0)
  local by_mem=$(( mem_kb / 1500000 ))
  if [ "$by_mem" -ge 1 ] && [ "$by_mem" -lt "$cores" ]; then cores=$by_mem; fi
  echo "$cores"
}
jobs="${ORVANE_JOBS:-$(default_jobs)}"
echo "test.sh: $jobs parallel jobs"
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-30G}"

# ---- Timing: step <name> <command...> runs the command and records its wall and CPU time.
report=()
times_file=$(mktemp)
cpu_of() {  # cpu_of <var> <file>: the children's user+sys seconds in a saved `times`
  printf -v "$1" '%s' "$(awk 'END { s = 0
    for (i = 1; i <= NF; i++) { split($i, p, "m"); s += p[1] * 60 + p[2] } printf "%.0f", s }' "$2" 2>/dev/null)"
}
cpu_now() {  # cpu_now <var>: user+sys seconds of this shell's finished children
  times >"$times_file"  # in this shell: a command substitution would time its own subshell
  cpu_of "$1" "$times_file"
}
step() {
  local name="$1"; shift
  local w0 c0 c1 rc=0
  w0=$(date +%s); cpu_now c0
  "$@" || rc=$?
  cpu_now c1
  last_cpu=$((c1 - c0))
  report+=("$(printf '%-30s %6ss %8ss' "$name" "$(($(date +%s) - w0))" "$last_cpu")")
  return "$rc"
}
disk=()
note_disk() {  # note_disk <folder>: its size, before CI removes it
  [ -d "$1" ] && disk+=("$(du -sh "$1" | cut -f1) $1")
  if [ -n "${CI:-}" ]; then rm -rf "$1"; fi
}
start_all=$(date +%s)
print_report() {
  echo "==== steps (wall, CPU user+sys)"
  printf '%s\n' "${report[@]}"
  echo "==== build folders (at their largest)"
  printf '%s\n' "${disk[@]}"
  echo "==== total wall $(($(date +%s) - start_all)) s; compile cache $(du -sh "$CCACHE_DIR" 2>/dev/null | cut -f1)"
}
trap 'print_report; rm -f "$times_file"' EXIT

# ---- in_slot <width> <rc file> <command...>: starts the command in the background once
# fewer than <width> jobs of this shell run; its exit status goes to the file.
in_slot() {
  local width="$1" rc_file="$2"
  shift 2
  while [ "$(jobs -rp | wc -l)" -ge "$width" ]; do wait -n || true; done
  rm -f "$rc_file"
  ( rc=0; "$@" || rc=$?; echo "$rc" >"$rc_file" ) &
}

# ---- Runs every test binary of a build folder whole and shuffled, ORVANE_SANITIZE_REPEAT
# times over, with up to $2 programs at once; each one's output goes to
# <folder>/whole/<name>.<shard>.log. The programs are those the build defines
# (tests/whole-shards.txt, with the shards tests/CMakeLists.txt gives the slow ones), the
# most shards first, so the slowest do not trail at the end.
run_whole() {
  local dir="$1" width="$2" failed=0 t log name shards
  mkdir -p "$dir/whole"
  local names=()
  while read -r name shards; do
    t="$dir/tests/$name"
    [ -x "$t" ] && [ -f "$t" ] || { echo "sanitizer run: $name is missing"; failed=1; continue; }
    local options="$ASAN_OPTIONS"
    # SDL's video drivers unload the libraries they opened with allocations of theirs
    # still held; LeakSanitizer cannot name them, so the window's suite is not leak-checked.
    case "$t" in */test_platform_sdl) options="$options:detect_leaks=0" ;; esac
    local i
    for ((i = 0; i < ${shards:-1}; i++)); do
      log="$dir/whole/$(basename "$t").$i"
      in_slot "$width" "$log.rc" env GTEST_TOTAL_SHARDS="${shards:-1}" GTEST_SHARD_INDEX="$i" ASAN_OPTIONS="$options" \
        "$t" --gtest_shuffle --gtest_repeat="${ORVANE_SANITIZE_REPEAT:-1}" --gtest_brief=1 >"$log.log" 2>&1
      names+=("$log")
    done
  done < <(sort -k2,2nr -s "$dir/tests/whole-shards.txt")
  wait
  for log in "${names[@]}"; do
    if [ "$(cat "$log.rc" 2>/dev/null)" = 0 ]; then
      echo "sanitizer run: $(basename "$log") passed"
    else
      tail -n 60 "$log.log"
      echo "sanitizer run: $(basename "$log") FAILED (whole log: $log.log)"
      failed=1
    fi
  done
  return "$failed"
}

configure() {  # configure <folder> <cmake options...>: also re-applies them to a kept folder
  local dir="$1"; shift
  # The debug menu is in every leg (with its suite); only a Release build leaves it out.
  cmake -S . -B "$dir" -G Ninja -DORVANE_BUILD_BENCH=OFF -DORVANE_WERROR=ON -DORVANE_SPLIT_DWARF=ON \
    -DORVANE_DEBUG_MENU=ON -DORVANE_UNITY="${ORVANE_UNITY:-ON}" "$@" >/dev/null
}

# ---- Fuzzing: each target of tests/fuzz for ORVANE_FUZZ_SECONDS (default 3) from the
# committed corpus and regression inputs, up to $jobs targets at once (each is one
# process). New inputs go to a scratch corpus; a finding fails the run and is kept in
# <folder>/findings/<target>/, to be added to tests/fuzz/regressions/<target>/ once fixed.
fuzz_targets=()
for f in tests/fuzz/corpus/*/; do fuzz_targets+=("$(basename "$f")"); done
run_fuzz() {
  local dir="$1" t failed=0
  for t in "${fuzz_targets[@]}"; do
    echo "fuzz: $t for ${ORVANE_FUZZ_SECONDS:-3} s"
    mkdir -p "$dir/scratch/$t" "$dir/findings/$t"
    local regressions=()
    if [ -d "tests/fuzz/regressions/$t" ]; then regressions=("tests/fuzz/regressions/$t"); fi
    in_slot "$jobs" "$dir/findings/$t.rc" "$dir/fuzz/fuzz_$t" -max_total_time="${ORVANE_FUZZ_SECONDS:-3}" -timeout=10 \
      -rss_limit_mb=2048 -max_len=65536 -print_final_stats=0 -artifact_prefix="$dir/findings/$t/" \
      "$dir/scratch/$t" "tests/fuzz/corpus/$t" "${regressions[@]}" 2>"$dir/findings/$t.log"
  done
  wait
  for t in "${fuzz_targets[@]}"; do
    if [ "$(cat "$dir/findings/$t.rc" 2>/dev/null)" != 0 ]; then
      tail -n 40 "$dir/findings/$t.log"
      echo "fuzz: $t found a fault, kept in $dir/findings/$t/"
      failed=1
    fi
  done
  return "$failed"
}

step "install (setup.sh)" bash scripts/setup.sh

# ---- Leg 1: GCC RelWithDebInfo, every test.
# The benchmarks too: ctest runs each once (label bench), so a broken one is caught.
# Every leg keeps line tables only (-g1): reports and backtraces name file and line, and
# full debug information would cost a quarter of each compile. The test sources are
# compiled at -O0 here too; the game, its tools and the benchmarks at -O2.
step "gcc: configure" configure "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" \
  -DORVANE_TEST_OPTIMIZE=-O0 -DORVANE_BUILD_TESTS=ON -DORVANE_BUILD_BENCH=ON -DORVANE_WHOLE_REPEAT="${ORVANE_WHOLE_REPEAT:-1}"
step "gcc: build" cmake --build "$build_dir" -j "$jobs"
san_dir="${build_dir}-sanitize"
clang_dir="${build_dir}-clang"
fuzz_cxx="${ORVANE_FUZZ_CXX:-clang++}"
fuzz=0
if [ "${ORVANE_SKIP_FUZZ:-0}" != "1" ]; then
  if command -v "$fuzz_cxx" >/dev/null 2>&1 &&
     echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }' |
       "$fuzz_cxx" -x c++ -fsanitize=fuzzer -o /dev/null - 2>/dev/null; then
    fuzz=1
  else
    echo "fuzz: skipped, $fuzz_cxx with libFuzzer is not available (scripts/setup.sh installs it)"
  fi
fi
# The sanitizer legs: the test sources at -O0 (most of the compile time, little of the
# run time); the game as shared libraries, linked once instead of into each of the ~50
# test programs. Leg 1 links it statically, as the released programs are. The sanitizer
# runtimes' symbolizers read no split debug information. The game at -Og with GCC (its
# instrumented -O1 compiles take twice as long, and its tests run no faster) and -O1
# with Clang (whose -Og is -O1, and at -O0 its tests take twice the CPU).
san_flags=(-DCMAKE_BUILD_TYPE=Debug -DORVANE_SPLIT_DWARF=OFF -DORVANE_TEST_OPTIMIZE=-O0 -DORVANE_SHARED=ON)

kill_tree() {  # kill_tree <pid>: the process and everything it started
  local p
  for p in $(pgrep -P "$1" 2>/dev/null); do kill_tree "$p"; done
  kill "$1" 2>/dev/null || true
}

# ---- Leg 2's build runs beside leg 1's tests, at the lowest priority: the tests keep the
# cores they use (their loopback servers keep their pace) and the build takes the rest.
# The build times itself; the tests get the rest of the pair's CPU.
sanitize=1
if [ "${ORVANE_SKIP_SANITIZE:-0}" = "1" ]; then sanitize=0; fi
if [ "$sanitize" = 1 ]; then
  san_build_log=$(mktemp)
  cpu_now beside_cpu0
  # GCC's alignment and null checks nearly double its instrumented compile (the other
  # checks together cost less); leg 3 runs the same tests with them.
  ( renice -n 19 -p "$BASHPID" >/dev/null; rc=0; w0=$(date +%s)
    configure "$san_dir" "${san_flags[@]}" "-DCMAKE_CXX_FLAGS_DEBUG=-Og -g1" \
      -DORVANE_SANITIZE=ON -DORVANE_SANITIZE_SKIP=alignment,null -DORVANE_BUILD_TESTS=ON || rc=$?
    if [ "$rc" -eq 0 ]; then cmake --build "$san_dir" -j "$jobs" || rc=$?; fi
    echo $(($(date +%s) - w0)) >"$san_build_log.wall"; times >"$san_build_log.times"; exit "$rc"
  ) >"$san_build_log" 2>&1 &
  san_build_pid=$!
  ctest_start=$(date +%s) ctest_rc=0
  ctest --test-dir "$build_dir" --output-on-failure -j "$jobs" || ctest_rc=$?
  ctest_wall=$(($(date +%s) - ctest_start))
  if [ "$ctest_rc" -ne 0 ]; then
    kill_tree "$san_build_pid"
    report+=("$(printf '%-30s %6ss %8ss' "gcc: ctest (failed)" "$ctest_wall" "-")")
    exit 1
  fi
  note_disk "$build_dir"
  san_build_rc=0
  wait "$san_build_pid" || san_build_rc=$?
  cpu_now beside_cpu1
  cpu_of san_build_cpu "$san_build_log.times"
  san_build_cpu=${san_build_cpu:-0}
  report+=("$(printf '%-30s %6ss %8ss' "gcc: ctest" "$ctest_wall" "$((beside_cpu1 - beside_cpu0 - san_build_cpu))")")
  report+=("$(printf '%-30s %6ss %8ss' "gcc-sanitize: build (beside)" "$(cat "$san_build_log.wall")" "$san_build_cpu")")
  cat "$san_build_log"
  rm -f "$san_build_log" "$san_build_log.wall" "$san_build_log.times"
  [ "$san_build_rc" -eq 0 ] || { echo "gcc-sanitize: build failed"; exit 1; }
else
  step "gcc: ctest" ctest --test-dir "$build_dir" --output-on-failure -j "$jobs"
  note_disk "$build_dir"
fi

if [ "$sanitize" = 1 ]; then
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=1"
  export UBSAN_OPTIONS="print_stacktrace=1:${UBSAN_OPTIONS:-}"
  export ORVANE_CRASH_TRIALS="${ORVANE_CRASH_TRIALS:-10}"  # the full count ran above

  # ---- Leg 3: Clang with the sanitizers (and the fuzz coverage), built while leg 2's
  # programs run, half as many at once as there are jobs.
  # The shell counts a background job's CPU whenever it reaps it, so the tests time
  # themselves and the Clang build gets the rest of the pair's CPU.
  san_start=$(date +%s); cpu_now pair_cpu0
  ( rc=0; run_whole "$san_dir" "$(( jobs / 2 > 1 ? jobs / 2 : 1 ))" || rc=$?
    times >"$san_dir/whole.times"; exit "$rc" ) >"$san_dir/whole.log" 2>&1 &
  san_pid=$!
  clang_options=(-DCMAKE_CXX_COMPILER=clang++ "${san_flags[@]}" "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" -DORVANE_SANITIZE=ON
                 -DORVANE_FUZZ="$fuzz" -DORVANE_BUILD_TESTS=ON)
  clang_rc=0 clang_wall=0
  clang_start=$(date +%s)
  configure "$clang_dir" "${clang_options[@]}" || clang_rc=$?
  if [ "$clang_rc" -eq 0 ]; then cmake --build "$clang_dir" -j "$jobs" || clang_rc=$?; fi
  clang_wall=$(($(date +%s) - clang_start))
  san_rc=0
  wait "$san_pid" || san_rc=$?
  san_wall=$(($(date +%s) - san_start))
  cat "$san_dir/whole.log"
  cpu_now pair_cpu1
  cpu_of san_own "$san_dir/whole.times"
  san_own=${san_own:-0}
  report+=("$(printf '%-30s %6ss %8ss' "clang: configure, build" "$clang_wall" "$((pair_cpu1 - pair_cpu0 - san_own))")")
  report+=("$(printf '%-30s %6ss %8ss' "gcc-sanitize: tests (beside)" "$san_wall" "$san_own")")
  [ "$san_rc" -eq 0 ] || { echo "gcc-sanitize: tests failed"; exit 1; }
  note_disk "$san_dir"
  [ "$clang_rc" -eq 0 ] || { echo "clang: build failed"; exit 1; }

  step "clang: tests" run_whole "$clang_dir" "$jobs"
  if [ "$fuzz" = 1 ]; then step "clang: fuzz" run_fuzz "$clang_dir"; fi
  note_disk "$clang_dir"
elif [ "$fuzz" = 1 ]; then
  # Only the fuzz targets: their own Clang build.
  step "fuzz: configure" configure "$clang_dir" -DCMAKE_CXX_COMPILER="$fuzz_cxx" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DORVANE_FUZZ=ON -DORVANE_BUILD_TESTS=OFF -DORVANE_SANITIZE=OFF
  step "fuzz: build" cmake --build "$clang_dir" -j "$jobs" --target "${fuzz_targets[@]/#/fuzz_}"
  step "fuzz: run" run_fuzz "$clang_dir"
  note_disk "$clang_dir"
fi

# ---- Leg 4: the release build (scripts/release.sh): profile-guided, its reports checked
# against the counting build's; then the simulation benchmark once, so its figure shows.
if [ "${ORVANE_SKIP_RELEASE:-0}" != "1" ]; then
  release_dir="${build_dir}-release"
  step "release: counting, final build" env ORVANE_NO_SETUP=1 ORVANE_RELEASE_DIR="$release_dir" ORVANE_JOBS="$jobs" \
    bash scripts/release.sh
  step "release: bench_simulate" "$release_dir/bench/bench_simulate" --benchmark_repetitions=1
  note_disk "$release_dir"
fi
