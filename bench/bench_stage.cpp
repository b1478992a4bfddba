// The stage ladder's scaled values over the shipped tables: a stage id not asked for
// before at cycles 10, 100 and 1,000 (every earlier cycle's factors multiplied in), the
// cached answer for one already asked, and 5,000 consecutive new stage ids as a
// challenge dungeon asks for them. Each figure is the median of the repetitions
// (ORVANE_BENCH_REPETITIONS), printed beside its goal.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "MedianReport.h"
#include "core/Define.h"
#include "platform/config/Settings.h"
#include "platform/l10n/Localizer.h"
#include "state/player/PlayerDataManager.h"
#include "state/progression/StageDataController.h"
#include "store/master/MasterDataManager.h"

namespace {

// Loads the two stage tables and the translations once, on first use, and registers the manager
// for the code that reaches it through PlayerDataManager. The manager is never deleted, so the
// registered pointer stays valid until the process ends. Each benchmark hands the same tables to a
// ladder of its own, and main prints the medians by benchmark name.
Orvane::Utility::MasterDataManager& Master() {
  static Orvane::Utility::MasterDataManager* master = [] {
    auto* m = new Orvane::Utility::MasterDataManager();
    for (auto kind : {Orvane::MasterDataKind::StageStatus, Orvane::MasterDataKind::StageContents}) {
      std::ifstream in(platform::config::PackagedDataDir() / "master" /
                       (Orvane::Define::MasterData::MasterDataList().at(kind) + ".json"));
      // SetMasterData takes the table as text, so the whole file is read into a string first.
      std::stringstream text;
      text << in.rdbuf();
      m->SetMasterData(kind, text.str());
    }
    std::string error;
    platform::l10n::Localizer::Instance().LoadDirectory(platform::config::PackagedDataDir() / "l10n", &error);
    Orvane::PlayerDataManager::SetMasterData(m);
    return m;
  }();
  return *master;
}

void BM_FreshStageId(benchmark::State& state) {
  Orvane::StageDataController ladder;
  ladder.SetMasterData(Master());
  // The id is worked out before timing starts; only the lookup of its values is measured.
  const int32_t id = ladder.GetStageId(static_cast<int32_t>(state.range(0)), 5);
  for (auto _ : state) {
    // Without the reset only the first pass would work the values out, and every later one would
    // measure the cached answer. The pause keeps the reset itself out of the figure.
    state.PauseTiming();
    ladder.SetMasterData(Master());  // an empty cache
    state.ResumeTiming();
    benchmark::DoNotOptimize(ladder.GetStageStatusData(id).BossHitPointRate);
  }
}
// UseRealTime adds "/real_time" to the name after the argument, and the keys in main rely on that.
BENCHMARK(BM_FreshStageId)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_CachedStageId(benchmark::State& state) {
  Orvane::StageDataController ladder;
  ladder.SetMasterData(Master());
  const int32_t id = ladder.GetStageId(1000, 5);
  // This first call fills the cache, so the loop below sees nothing but hits.
  ladder.GetStageStatusData(id);
  for (auto _ : state) benchmark::DoNotOptimize(ladder.GetStageStatusData(id).BossHitPointRate);
}
BENCHMARK(BM_CachedStageId)->Unit(benchmark::kNanosecond)->UseRealTime();

void BM_FiveThousandConsecutiveStageIds(benchmark::State& state) {
  Orvane::StageDataController ladder;
  for (auto _ : state) {
    state.PauseTiming();
    ladder.SetMasterData(Master());
    state.ResumeTiming();
    // The ids rise from 1 on an empty cache and none comes twice, so each pass makes 5,000
    // first-time requests.
    for (int32_t id = 1; id <= 5000; ++id) benchmark::DoNotOptimize(ladder.GetStageStatusData(id).Gold);
  }
}
BENCHMARK(BM_FiveThousandConsecutiveStageIds)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  // The library gets this argument list instead of argv, with 5 as the default number of
  // repetitions. Initialize removes the flags it knows and lowers `count`, so whatever is left
  // over is unrecognized.
  std::vector<char*> args = bench_median::WithRepetitions(argc, argv, 5);
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  bench_median::Reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  std::printf("\nMedians of %d repetitions, wall time\n", bench_median::RepetitionsRun());
  bench_median::Line(reporter, "BM_FreshStageId/10/real_time", "a new stage id at cycle 10", 0.2);
  bench_median::Line(reporter, "BM_FreshStageId/100/real_time", "a new stage id at cycle 100", 0.2);
  bench_median::Line(reporter, "BM_FreshStageId/1000/real_time", "a new stage id at cycle 1,000", 0.2);
  // Medians are kept in milliseconds, so 1e6 turns them into nanoseconds: 0.00005 ms prints as
  // 50.0 ns. A benchmark that was filtered out has no entry, and its line is left out.
  if (const auto it = reporter.medians.find("BM_CachedStageId/real_time"); it != reporter.medians.end()) {
    std::printf("%-52s %9.1f ns   constant, no goal\n", "a stage id asked for before", it->second.milliseconds * 1e6);
  }
  if (const auto it = reporter.medians.find("BM_FiveThousandConsecutiveStageIds/real_time");
      it != reporter.medians.end()) {
    std::printf("%-52s %9.2f ms   no goal\n", "5,000 consecutive new stage ids", it->second.milliseconds);
  }
  return 0;
}
