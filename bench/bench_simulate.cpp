// Simulated seconds per wall second of the headless normal-stage run, one fixed step a
// frame: a new player's save (the first stage over and over) and a levelled hero's
// (stages cleared, bosses challenged from loop mode).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "BenchSetup.h"
#include "MedianReport.h"
#include "maingame/scene/BattleSimulation.h"
#include "platform/config/Settings.h"
#include "state/player/PlayerDataManager.h"
#include "maingame/scene/StateSession.h"

namespace {

namespace fs = std::filesystem;
using Orvane::MainGame::BattleSimulation;
using Orvane::MainGame::SimulationOptions;

// The session that writes the save and the simulation that opens it both start from this one time,
// so neither finds the other's clock ahead or behind.
constexpr int64_t kStart = 1767225600;

// A save whose hero bought `levels` levels of attack and of hit points.
fs::path MakeSave(int levels) {
  // The process id and the level count are both in the name, so two runs at once, or the two
  // arguments of one run, never share a folder.
  const fs::path folder = bench_setup::BenchRoot() / ("orvane-bench-simulate-" + std::to_string(::getpid()) + "-" +
                                                       std::to_string(levels));
  // Process ids come round again, so a folder left under the same name is emptied first; otherwise
  // an old save could pass for the new one.
  fs::remove_all(folder);
  fs::create_directories(folder);
  // The new player's save is simply an empty folder, so no session is opened for it.
  if (levels == 0) return folder;
  Orvane::StateSession session(kStart);
  std::string error;
  if (!session.LoadMasterData(platform::config::PackagedDataDir(), error)) {
    std::fprintf(stderr, "bench_simulate: %s\n", error.c_str());
    return folder;
  }
  session.Open(folder);
  Orvane::PlayerDataManager& p = session.Player();
  Orvane::ItemStatusData* gold = p.GetItemStatusController().GoldStatusData();
  gold->Add(1e15, Orvane::PaymentType::Free);
  for (Orvane::HeroLevelUpStatusData* stat : p.GetHeroStatusController().LevelUpStatusOrder()) {
    if (stat->StatusType() != Orvane::HeroStatusType::Attack && stat->StatusType() != Orvane::HeroStatusType::HitPoint)
      continue;
    int bought = 0;
    // `bought` counts only levels that were paid for: the loop ends at `levels`, at the stat's
    // maximum or at the first price the gold does not cover. Asked for 300, a stat that reaches
    // its maximum after 120 ends with 120.
    for (; bought < levels && !stat->IsLevelMax(); ++bought) {
      if (!gold->Use(Orvane::Utility::NumeralExBox(stat->Gold()))) break;
      stat->LevelUpGoldCalculationOnly();
    }
    // The levels are applied once for each stat with the whole count, after the loop has paid for
    // them one by one.
    stat->LevelStatusUpdate(bought);
  }
  // What is left of the 1e15 gold is spent before saving, so the measured hero does not start with
  // it.
  gold->Use(Orvane::Utility::NumeralExBox(gold->RealQuantity()));
  p.SaveData(Orvane::PlayerDataManager::SaveDataUpload::Not);
  session.Frames(2);
  return folder;
}

void BM_Simulate(benchmark::State& state) {
  const fs::path folder = MakeSave(static_cast<int>(state.range(0)));
  SimulationOptions o;
  o.dataDir = folder;
  o.startTime = kStart;
  o.challengeBoss = 30;
  auto sim = std::make_unique<BattleSimulation>(o);
  std::string error;
  if (!sim->Open(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  // Time already on the simulation's clock is subtracted, and the rate counter divides the rest by
  // the wall time of the loop. 30,000 steps make 600 s of game time, so a loop of 0.03 s gives
  // 20,000.
  const double before = sim->Elapsed();
  for (auto _ : state) sim->Frame();
  state.counters["sim_s_per_wall_s"] = benchmark::Counter(sim->Elapsed() - before, benchmark::Counter::kIsRate);
  state.counters["stages_cleared"] = static_cast<double>(sim->Report().bossesWon);
  // The simulation is destroyed before its data folder is deleted beneath it.
  sim.reset();
  fs::remove_all(folder);
}
// The fixed iteration count gives both saves the same length of game time. It also becomes part of
// the benchmark's name, which main uses as its lookup key.
BENCHMARK(BM_Simulate)->Arg(0)->Arg(300)->UseRealTime()->Iterations(30000);

}  // namespace

int main(int argc, char** argv) {
  if (!bench_setup::LoadRepoSettings()) return 1;
  bench_median::Reporter reporter;
  if (!bench_median::RunAll(argc, argv, 3, reporter)) return 1;
  std::printf("\nMedians of %d repetitions of 600 s of game time (30,000 fixed steps), one core\n",
              bench_median::RepetitionsRun());
  for (auto [levels, what] : {std::pair{0, "new player   "}, std::pair{300, "levelled hero"}}) {
    // This key must follow the registration exactly: argument, iterations, then real_time. If a
    // filter leaves the run out, or the registration changes, nothing is found and the rate prints
    // as -1.
    const auto it = reporter.medians.find("BM_Simulate/" + std::to_string(levels) + "/iterations:30000/real_time");
    const double rate = it != reporter.medians.end() ? it->second.counters["sim_s_per_wall_s"] : -1;
    // The goal holds for a new player's save; the levelled hero's run is measured beside it.
    if (levels == 0) {
#ifdef ORVANE_RELEASE_BUILD
      std::printf("%s: %8.0f simulated seconds per wall second   goal >= 20000   %s\n", what, rate,
                  rate >= 20000 ? "met" : "NOT met");
#else
      std::printf("%s: %8.0f simulated seconds per wall second   goal >= 20000 in the release build "
                  "(scripts/release.sh)\n", what, rate);
#endif
    } else {
      std::printf("%s: %8.0f simulated seconds per wall second\n", what, rate);
    }
  }
  return 0;
}
