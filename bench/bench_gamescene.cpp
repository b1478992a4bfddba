// The real game scene, headless, as --simulate builds it: its manager started by its own
// start-up, a new player's hero against a wave of 50 enemies kept alive (huge hit
// points, no attack; the hero invincible as after a boss). One iteration is one engine frame of one fixed step: at battle
// speed 2.5 (two or three ticks a step; ns per tick beside bench_battle's goal and
// allocations per step after the warm-up, goal 0), and at speed 1 (the whole scene's
// frame, goal at most 1 ms without the HUD's widgets).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "BenchSetup.h"
#include "MallocCount.h"
#include "MedianReport.h"
#include "battle/core/BattleScene.h"
#include "battle/core/BattleUtility.h"
#include "battle/core/EnemyUnitManager.h"
#include "maingame/scene/BattleSimulation.h"
#include "maingame/scene/MainGameManager.h"
#include "platform/random/Random.h"
#include "state/progression/BattleStageData.h"

namespace {

namespace fs = std::filesystem;
using Orvane::MainGame::BattleSimulation;
using Orvane::MainGame::MainGameManager;
using Orvane::MainGame::SimulationOptions;

struct Scene {
  explicit Scene(float speed) {
    folder = bench_setup::BenchRoot() / ("orvane-bench-gamescene-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    SimulationOptions o;
    o.dataDir = folder;
    o.startTime = 1767225600;
    sim = std::make_unique<BattleSimulation>(o);
    if (!sim->Open(error)) return;
    for (int i = 0; i < 600 && sim->Game().GetBattleType() != MainGameManager::BattleType::Battle; ++i) sim->Frame();
    Orvane::MainGame::EnemyUnitManager* enemies = sim->Scene().enemies;
    const Orvane::BattleStageData* stage = sim->Game().GetBattleStageData();
    const std::vector<int32_t> ids = stage != nullptr ? stage->GetEnemyIdList() : std::vector<int32_t>{};
    if (ids.empty()) {
      error = "the first stage has no enemies";
      return;
    }
    platform::random::Generator g(3);
    for (size_t i = 0; i < 50; ++i)
      enemies->SummonEnemy(ids[i % ids.size()], Orvane::EnemyGrade::Normal, Orvane::EnemyType::Normal, 35 + g.Range(5.0f, 60.0f),
                           g.Range(16.65f, 49.95f), Orvane::Utility::NumeralEx(1e30), Orvane::Utility::NumeralEx(0));
    // The hero cannot fall (the state of a cleared boss), so the flows leave the field be.
    sim->Game().SetBattleType(MainGameManager::BattleType::NormalBattleClear);
    if (Orvane::MainGame::BattleUtility* utility = Orvane::MainGame::BattleUtility::Current()) {
      utility->Time().SetIsSpeedUp(speed != 1.0f);
      utility->Time().SetSpeedUpRate(speed);
    }
    // Warm-up: everyone in place; shots, effects and move objects pooled.
    for (int i = 0; i < 1500; ++i) sim->Frame();
  }
  ~Scene() {
    sim.reset();
    fs::remove_all(folder);
  }
  fs::path folder;
  std::string error;
  std::unique_ptr<BattleSimulation> sim;
};

void Run(benchmark::State& state, float speed) {
  if (!bench_setup::LoadRepoSettings()) {
    state.SkipWithError("no settings");
    return;
  }
  Scene scene(speed);
  if (!scene.error.empty()) {
    state.SkipWithError(scene.error.c_str());
    return;
  }
  // What the ticks themselves allocate, apart from the rest of the frame.
  MainGameManager& game = scene.sim->Game();
  uint64_t tickAllocations = 0;
  std::function<void()> tick = game.battleTick;
  game.battleTick = [&tickAllocations, tick] {
    const uint64_t at = bench_malloc::Count();
    tick();
    tickAllocations += bench_malloc::Count() - at;
  };
  const int64_t ticks = game.TickCount();
  const uint64_t allocations = bench_malloc::Count();
  int64_t steps = 0;
  for (auto _ : state) {
    scene.sim->Frame();
    ++steps;
  }
  const double spentTicks = static_cast<double>(scene.sim->Game().TickCount() - ticks);
  state.counters["ticks"] = spentTicks;
  state.counters["ns_per_tick"] =
      benchmark::Counter(spentTicks, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocs_per_step"] =
      steps > 0 ? static_cast<double>(bench_malloc::Count() - allocations) / static_cast<double>(steps) : -1;
  state.counters["allocs_per_tick"] = spentTicks > 0 ? static_cast<double>(tickAllocations) / spentTicks : -1;
  game.battleTick = tick;
  state.counters["enemies"] = static_cast<double>(scene.sim->Scene().enemies->EnemyUnitList().size());
}

void BM_GameSceneStepsAtSpeed2_5(benchmark::State& state) { Run(state, 2.5f); }
BENCHMARK(BM_GameSceneStepsAtSpeed2_5)->Iterations(10000)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_GameSceneFrame50Enemies(benchmark::State& state) { Run(state, 1.0f); }
BENCHMARK(BM_GameSceneFrame50Enemies)->Iterations(3000)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (!bench_setup::LoadRepoSettings()) return 1;
  bench_median::Reporter reporter;
  if (!bench_median::RunAll(argc, argv, 3, reporter)) return 1;
  std::printf("\nMedians of %d repetitions, one core\n", bench_median::RepetitionsRun());
  const auto steps = reporter.medians.find("BM_GameSceneStepsAtSpeed2_5/iterations:10000/real_time");
  if (steps != reporter.medians.end()) {
    const double ns = steps->second.counters["ns_per_tick"] * 1e9;
    const double allocs = steps->second.counters["allocs_per_step"];
    const double tickAllocs = steps->second.counters["allocs_per_tick"];
    std::printf("speed 2.5, a full wave: %8.0f ns per tick (bench_battle's goal: >= 20000 ticks/s, 50000 ns)   %s\n", ns,
                ns <= 50000 ? "met" : "NOT met");
    std::printf("allocations per step after warm-up: %.3f   goal 0   %s\n", allocs, allocs == 0 ? "met" : "NOT met");
    std::printf("  of which inside the battle ticks: %.3f per tick\n", tickAllocs);
  }
  const auto frame = reporter.medians.find("BM_GameSceneFrame50Enemies/iterations:3000/real_time");
  if (frame != reporter.medians.end()) {
    const double ms = frame->second.milliseconds;
    std::printf("one headless frame, 50 enemies: %.3f ms   goal <= 1 ms   %s\n", ms, ms <= 1.0 ? "met" : "NOT met");
  }
  return 0;
}
