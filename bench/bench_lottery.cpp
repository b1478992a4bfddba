// Cost of the seeded lottery: 10,000 items drawn over a new player's weapon and armour
// candidates, as a summon press or the challenge dungeon's rewards draw them.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "BenchSetup.h"
#include "MedianReport.h"
#include "platform/config/Settings.h"
#include "maingame/scene/StateSession.h"
#include "state/progression/Lottery.h"
#include "store/master/MasterDataManager.h"

namespace {

using namespace Orvane;
namespace fs = std::filesystem;

// Holds one opened session and the lottery set up from its player. Members are destroyed in
// reverse order, so the lottery goes before the session it was initialised from.
struct World {
  World() {
    bench_setup::LoadRepoSettings();
    // The process id keeps two runs started at once out of each other's folder.
    folder = bench_setup::BenchRoot() / ("orvane-bench-lottery-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::string error;
    // A failed load is printed and setup carries on; the rate below is set only when its table has
    // a row.
    if (!session.LoadMasterData(platform::config::PackagedDataDir(), error)) std::fprintf(stderr, "%s\n", error.c_str());
    session.Open(folder);
    lottery.Initialize(session.Player());
    const auto* master = PlayerDataManager::MasterData();
    if (master && !master->GachaEmissionRateMasterDataList().empty())
      lottery.SetRate(master->GachaEmissionRateMasterDataList().front());
  }
  ~World() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }

  fs::path folder;
  StateSession session{1'700'000'000};
  Lottery lottery;
};

// Built on the first call and kept until exit, so repetitions share one load, made before the
// timed loop.
World& TheWorld() {
  static World world;
  return world;
}

void BM_Lot10000(benchmark::State& state) {
  World& w = TheWorld();
  int32_t seed = 12345;
  for (auto _ : state) {
    platform::random::State next;
    auto items = w.lottery.Lot(10000, Lottery::LotteryType::NormalAll, seed, next, true);
    benchmark::DoNotOptimize(items.data());
    // Each batch starts from the state the last one left, and the fixed first seed makes runs
    // repeatable.
    seed = static_cast<int32_t>(next.s0);
  }
}
BENCHMARK(BM_Lot10000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  bench_median::Reporter reporter;
  if (!bench_median::RunAll(argc, argv, 5, reporter, "0.1")) return 1;
  std::printf("\nmedians of %d repetitions\n", bench_median::RepetitionsRun());
  // A summon press draws within one frame at 60 fps.
  bench_median::Line(reporter, "BM_Lot10000", "10,000 items over the new player's candidates, merged", 16);
  return 0;
}
