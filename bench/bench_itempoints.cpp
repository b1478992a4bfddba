// Point levels: the requirement query owners make on every change of a source, at
// level 100,000, once the schedule is known and on a new controller; and a re-total
// over 1,000 sources. The summary gives the median of the repetitions (7 unless
// --benchmark_repetitions says otherwise).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "MedianReport.h"
#include "state/player/ItemPointController.h"

namespace {

using Orvane::IItemPointData;
using Orvane::ItemPointController;

// Only the level can change; the other figures are constants, so a new total after a change comes
// from the level alone.
struct Source final : IItemPointData {
  int32_t level = 1;
  bool Has() const override { return true; }
  int32_t Level() const override { return level; }
  int32_t MaxLevel() const override { return 100; }
  int32_t GetItemPoint() const override { return 10; }
  int32_t LevelUpItemPoint() const override { return 2; }
  int32_t LevelMaxBonusItemPoint() const override { return 5; }
};

void BM_RequestAtLevel100000(benchmark::State& state) {
  ItemPointController points;
  points.Initialize({}, 100'000, 200, 50);
  int64_t last = 0;
  int64_t request = 0;
  for (auto _ : state) {
    points.RequestLevelUpTotalPoint(last, request);
    benchmark::DoNotOptimize(last);
    benchmark::DoNotOptimize(request);
  }
}
BENCHMARK(BM_RequestAtLevel100000);

void BM_FirstRequestAtLevel100000(benchmark::State& state) {
  int64_t last = 0;
  int64_t request = 0;
  for (auto _ : state) {
    // The controller is built, initialised and destroyed inside the loop, so no schedule kept in
    // the object carries over to the next iteration, and its setup is part of the time.
    ItemPointController points;
    points.Initialize({}, 100'000, 200, 50);
    points.RequestLevelUpTotalPoint(last, request);
    benchmark::DoNotOptimize(request);
  }
}
BENCHMARK(BM_FirstRequestAtLevel100000);

void BM_ReTotal1000Sources(benchmark::State& state) {
  std::vector<Source> sources(1000);
  std::vector<const IItemPointData*> list;
  // The controller gets raw pointers into the vector, which is sized once and must not grow while
  // they are in use.
  for (auto& s : sources) list.push_back(&s);
  ItemPointController points;
  points.Initialize(list, 100'000, 200, 50);
  int64_t last = 0;
  int64_t request = 0;
  for (auto _ : state) {
    // The level runs round 1 to 100: 1 becomes 2, 99 becomes 100, and 100 % 100 + 1 returns to 1,
    // so each pass brings a changed level within MaxLevel.
    sources[0].level = sources[0].level % 100 + 1;
    // The source has no link back to the controller, so a changed level must be announced before
    // the query.
    points.UpdateLevelUpItemPoint();
    points.RequestLevelUpTotalPoint(last, request);
    benchmark::DoNotOptimize(request);
  }
}
BENCHMARK(BM_ReTotal1000Sources);

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> args = bench_median::WithRepetitions(argc, argv, 7, "0.1");
  // Taken before the closing null is added: 4 arguments give a count of 4 and a vector of 5, just
  // as argv has a null at argc.
  int count = static_cast<int>(args.size());
  args.push_back(nullptr);
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  bench_median::Reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  std::printf("\nmedians of %d repetitions\n", bench_median::RepetitionsRun());
  struct Goal {
    const char* benchmark;
    const char* what;
    double goalNs;
  };
  // The names must match the registered ones, since a name without a median prints as not run. A
  // missed goal is only printed; the exit code stays 0.
  for (const Goal g : {Goal{"BM_RequestAtLevel100000", "requirement query at level 100,000", 1000},
                       Goal{"BM_FirstRequestAtLevel100000", "new controller's first query at level 100,000", 1000},
                       Goal{"BM_ReTotal1000Sources", "re-total of 1,000 sources and the query", 50'000}}) {
    const auto it = reporter.medians.find(g.benchmark);
    if (it == reporter.medians.end()) {
      std::printf("%-48s not run\n", g.what);
      continue;
    }
    const double ns = it->second.milliseconds * 1e6;
    std::printf("%-48s %10.1f ns   goal <= %8.0f ns   %s\n", g.what, ns, g.goalNs, ns <= g.goalNs ? "met" : "NOT met");
  }
  return 0;
}
