#!/usr/bin/env bash
# Builds the game and its simulation benchmark with profile-guided optimisation into
# build-release/ (or $ORVANE_RELEASE_DIR): a first build that counts what it runs plays a
# few headless simulations, then the same folder is compiled again laid out by those
# counts. The programs behave as the plain build's do, only faster; this script checks
# that the final build prints the training runs' reports byte for byte.
#   ORVANE_JOBS  parallel compile jobs (default: the cores)
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${ORVANE_RELEASE_DIR:-build-release}"
jobs="${ORVANE_JOBS:-$(nproc 2>/dev/null || echo 4)}"
[ -n "${ORVANE_NO_SETUP:-}" ] || bash scripts/setup.sh

# -O3 and the counts together: a few per cent over -O2 with the counts; optimising across
# the units at the link, about a tenth more; this machine's instruction set, two per cent
# (the release is built where it runs). No float is contracted or reordered by any: fused
# multiply-adds, which the instruction set would offer, are kept out by name.
configure() {  # configure <generate|use>
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O3 -g1 -DNDEBUG -march=native -ffp-contract=off" \
    -DCMAKE_INTERPROCEDURAL_OPTIMIZATION=ON \
    -DORVANE_BUILD_TESTS=OFF -DORVANE_BUILD_BENCH=ON -DORVANE_WERROR=ON -DORVANE_SPLIT_DWARF=OFF \
    -DORVANE_DEBUG_MENU=OFF -DORVANE_UNITY="${ORVANE_UNITY:-ON}" -DORVANE_PGO="$1" >/dev/null
}

# The training: the headless runs the simulation's users make (a new player's hour, one
# pressing the boss challenge early as bench_simulate does, the dungeons, a ranking
# battle, a day away, a later boss challenge).
runs=(
  "default|--simulate 900"
  "early-boss|--simulate 600 --start-time 1767225600 --challenge-boss 30"
  "gold|--simulate 300 --dungeon gold"
  "challenge|--simulate 300 --dungeon challenge"
  "treasure|--simulate 300 --dungeon treasure"
  "bossrush|--simulate 450 --dungeon bossrush --challenge-boss 300"
  "ranking|--simulate 300 --ranking 1"
  "away|--simulate 450 --away 86400"
  "boss|--simulate 900 --seed 7 --challenge-boss 600"
)
play() {  # play <folder for the reports>: every run at once, each report without its timing
  local out="$1" run name args pids=() rc=0
  rm -rf "$out"; mkdir -p "$out"
  for run in "${runs[@]}"; do
    name="${run%%|*}" args="${run#*|}"
    # shellcheck disable=SC2086  # the options split on spaces
    ( data=$(mktemp -d); rc=0; "$dir/orvane" $args --data-dir "$data" >"$out/$name.raw" 2>"$out/$name.err" || rc=$?
      rm -rf "$data"; echo "exit $rc" >>"$out/$name.raw" ) &
    pids+=($!)
  done
  wait "${pids[@]}"
  for run in "${runs[@]}"; do
    name="${run%%|*}"
    grep -v -E 'wall|per second|elapsed' "$out/$name.raw" >"$out/$name.txt" || true
    grep -qx "exit 0" "$out/$name.raw" || { cat "$out/$name.err"; echo "release: \"${run#*|}\" failed"; rc=1; }
  done
  return "$rc"
}

echo "release: the counting build"
configure generate
# With the sound clips the build makes, so the mixer runs as in the game.
cmake --build "$dir" -j "$jobs" --target orvane sound_clips
find "$dir" -name '*.gcda' -delete
play "$dir/training"
if [ -z "$(find "$dir/src" -name '*.gcda' -print -quit)" ]; then
  echo "release: the counting build wrote no counts"; exit 1
fi
echo "release: the final build"
configure use
cmake --build "$dir" -j "$jobs" --target orvane bench_simulate sound_clips
play "$dir/check"
for run in "${runs[@]}"; do
  name="${run%%|*}"
  if ! cmp -s "$dir/training/$name.txt" "$dir/check/$name.txt"; then
    diff "$dir/training/$name.txt" "$dir/check/$name.txt" | head -20
    echo "release: the final build's report of \"${run#*|}\" differs from the counting build's"
    exit 1
  fi
done
echo "release: $dir/orvane and $dir/bench/bench_simulate; the reports match the counting build's"
