// The hero screens inside the real game scene, headless, as --simulate builds it. One
// iteration is one hold step on the attack row at speed 50 with the high-speed option,
// the ramp at its top (32 x 50 levels a step) and the gold topped up between steps
// (untimed): the time per step (goal under 2 ms) and the listener calls a step makes (the
// shown gold's listeners once per level bought, the stat's level-up listeners once).
// Later hero screens join this scene, since their gold listeners run in the same path.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "BenchSetup.h"
#include "MedianReport.h"
#include "maingame/scene/BattleSimulation.h"
#include "maingame/scene/MainGameManager.h"
#include "screens/hero/levelup/HeroStatusPanelManager.h"
#include "state/characters/HeroStatusController.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/PaymentType.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/SpecialStatusData.h"
#include "state/player/UserStatusManager.h"

namespace {

namespace fs = std::filesystem;
using Orvane::MainGame::BattleSimulation;
using Orvane::MainGame::MainGameManager;
using Orvane::MainGame::SimulationOptions;
using Orvane::Utility::NumeralEx;

constexpr int kSpeed = 50;

struct Scene {
  Scene() {
    folder = bench_setup::BenchRoot() / ("orvane-bench-heroscreens-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    SimulationOptions o;
    o.dataDir = folder;
    o.startTime = 1767225600;
    sim = std::make_unique<BattleSimulation>(o);
    if (!sim->Open(error)) return;
    for (int i = 0; i < 600 && sim->Game().GetBattleType() != MainGameManager::BattleType::Battle; ++i) sim->Frame();
    channel = sim->Game().SceneObjects().levelUpStatusContentManager;
    if (channel == nullptr) {
      error = "no level-up channel";
      return;
    }
    Orvane::PlayerDataManager& player = sim->Player();
    for (const auto& [type, speed] : Orvane::HeroStatusController::LevelUpSpeedStatusList())
      if (auto* status = dynamic_cast<Orvane::NormalSpecialStatusData*>(player.GetUserStatusManager().GetData(type)))
        status->SetInfinity(true);
    player.GetUserStatusManager().SetHighSpeedLevelUpFlag(true);
    player.GetHeroStatusController().SetLevelUpSpeed(kSpeed);
    cell = channel->GetTermItem([](Orvane::LevelUpStatusPanel* p) {
      return p->StatusData() != nullptr && p->StatusData()->StatusType() == Orvane::HeroStatusType::Attack;
    });
    if (cell == nullptr) error = "no attack row";
  }
  ~Scene() {
    sim.reset();
    fs::remove_all(folder);
  }
  // Gold for a whole step of 32 x 50 levels (1.07 to the 1600th is about 1e47) and more.
  void TopUp() {
    Orvane::ItemStatusData& gold = *sim->Player().GetItemStatusController().GoldStatusData();
    const NumeralEx want = cell->StatusData()->Gold() * 1.0e60;
    if (NumeralEx(gold.Quantity()) < want) gold.Add(want, Orvane::PaymentType::Free);
  }
  fs::path folder;
  std::string error;
  std::unique_ptr<BattleSimulation> sim;
  Orvane::HeroStatusPanelManager* channel = nullptr;
  Orvane::LevelUpStatusPanel* cell = nullptr;
};

void BM_HoldAttackRowAt50HighSpeed(benchmark::State& state) {
  Scene scene;
  if (!scene.error.empty()) {
    state.SkipWithError(scene.error.c_str());
    return;
  }
  Orvane::HeroLevelUpStatusData& stat = *scene.cell->StatusData();
  Orvane::ItemStatusData& gold = *scene.sim->Player().GetItemStatusController().GoldStatusData();
  // The ramp to its top: the timer grows by twice the frame time a step.
  scene.TopUp();
  while (scene.cell->LevelUpButtonPressTime() < 5.5f) {
    scene.sim->Frame();
    scene.cell->OnPressLevelUp();
    scene.TopUp();
  }
  int64_t steps = 0, levels = 0;
  double listenerCalls = 0;
  for (auto _ : state) {
    state.PauseTiming();
    scene.TopUp();
    const int32_t before = stat.Level();
    const double goldListeners = static_cast<double>(gold.OnChangeGameQuantityCallback.Count());
    const double statListeners = static_cast<double>(stat.OnLevelUpCallback.Count());
    state.ResumeTiming();
    scene.cell->OnPressLevelUp();
    state.PauseTiming();
    const int32_t bought = stat.Level() - before;
    levels += bought;
    listenerCalls += goldListeners * bought + (bought > 0 ? statListeners : 0);
    ++steps;
    state.ResumeTiming();
  }
  state.counters["levels_per_step"] = steps > 0 ? static_cast<double>(levels) / static_cast<double>(steps) : 0;
  state.counters["listener_calls_per_step"] = steps > 0 ? listenerCalls / static_cast<double>(steps) : 0;
}
BENCHMARK(BM_HoldAttackRowAt50HighSpeed)->Iterations(250)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!bench_setup::LoadRepoSettings()) return 1;
  bench_median::Reporter reporter;
  if (!bench_median::RunAll(argc, argv, 3, reporter)) return 1;
  std::printf("\nMedians of %d repetitions, one core\n", bench_median::RepetitionsRun());
  const auto hold = reporter.medians.find("BM_HoldAttackRowAt50HighSpeed/iterations:250");
  if (hold != reporter.medians.end()) {
    const double ms = hold->second.milliseconds;
    std::printf("a hold step on the attack row, 32 x 50 levels: %.3f ms   goal < 2 ms   %s\n", ms,
                ms < 2.0 ? "met" : "NOT met");
    std::printf("  levels per step %.0f, listener calls per step %.0f\n", hold->second.counters["levels_per_step"],
                hold->second.counters["listener_calls_per_step"]);
  }
  return 0;
}
