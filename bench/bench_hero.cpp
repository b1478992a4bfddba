// Hero stats: the cost catch-up of nine stats loaded at level 1,000,000 (each level's
// cost comes from the previous one), a held button buying 32 levels per frame for 60
// frames, and the cost's multiply-and-round-up step, with its heap allocations counted
// at malloc. The summary gives the median of the repetitions (5 unless
// --benchmark_repetitions says otherwise) beside each goal.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "MallocCount.h"
#include "MedianReport.h"
#include "state/characters/HeroStatusController.h"

namespace {

using Orvane::HeroLevelUpStatusData;
using Orvane::HeroStatusType;
using Orvane::Data::LevelUpStatusMasterData;
using Orvane::Data::LevelUpStatusSaveData;
using Orvane::Utility::NumeralEx;

// The packaged table's shape: base cost 10, growth 1.07.
std::vector<LevelUpStatusMasterData> Rows() {
  std::vector<LevelUpStatusMasterData> rows;
  for (int t = 1; t <= 9; ++t) {
    LevelUpStatusMasterData row;
    row.a = static_cast<HeroStatusType>(t);
    row.b = 10;
    row.c = 2;
    row.d = -1;
    row.e = 10;
    row.f = 1.07f;
    rows.push_back(row);
  }
  return rows;
}

std::shared_ptr<LevelUpStatusSaveData> Save(HeroStatusType type, int32_t level) {
  auto save = std::make_shared<LevelUpStatusSaveData>();
  save->SetStatusType(type);
  save->SetLevel(level);
  return save;
}

void BM_NineStatsAtLevel1000000(benchmark::State& state) {
  const auto rows = Rows();
  for (auto _ : state) {
    std::vector<std::unique_ptr<HeroLevelUpStatusData>> stats;
    for (const auto& row : rows) stats.push_back(std::make_unique<HeroLevelUpStatusData>(row, Save(row.a, 1'000'000)));
    benchmark::DoNotOptimize(stats.back()->Gold());
  }
}
BENCHMARK(BM_NineStatsAtLevel1000000)->Unit(benchmark::kMillisecond);

void BM_HeldButton60Frames(benchmark::State& state) {
  const auto rows = Rows();
  for (auto _ : state) {
    state.PauseTiming();
    HeroLevelUpStatusData stat(rows[0], Save(HeroStatusType::Attack, 1000));
    state.ResumeTiming();
    for (int frame = 0; frame < 60; ++frame) {
      for (int i = 0; i < 32; ++i) stat.LevelUpGoldCalculationOnly();
      stat.LevelStatusUpdate(32);
    }
    benchmark::DoNotOptimize(stat.Gold());
  }
}
BENCHMARK(BM_HeldButton60Frames)->Unit(benchmark::kMicrosecond);

void BM_MultiplyAndRoundUp(benchmark::State& state) {
  NumeralEx gold(10.0);
  const std::uint64_t before = bench_malloc::Count();
  std::int64_t steps = 0;
  for (auto _ : state) {
    gold = HeroLevelUpStatusData::NextGold(gold, 1.07f);
    benchmark::DoNotOptimize(gold);
    ++steps;
  }
  state.counters["allocations"] = static_cast<double>(bench_malloc::Count() - before) / static_cast<double>(steps);
}
BENCHMARK(BM_MultiplyAndRoundUp);

}  // namespace

int main(int argc, char** argv) {
  bench_median::Reporter reporter;
  if (!bench_median::RunAll(argc, argv, 5, reporter, "0.1")) return 1;
  std::printf("\nmedians of %d repetitions\n", bench_median::RepetitionsRun());
  bench_median::Line(reporter, "BM_NineStatsAtLevel1000000", "nine stats loaded at level 1,000,000", 200);
  bench_median::Line(reporter, "BM_HeldButton60Frames", "held button, 32 levels a frame for 60 frames", 1);
  if (const auto it = reporter.medians.find("BM_MultiplyAndRoundUp"); it != reporter.medians.end()) {
    const double allocations = it->second.counters.count("allocations") ? it->second.counters.at("allocations") : -1;
    std::printf("%-52s %9.1f ns   allocations per step %.3f (goal 0)   %s\n", "multiply-and-round-up step",
                it->second.milliseconds * 1e6, allocations, allocations == 0 ? "met" : "NOT met");
  }
  return 0;
}
