// The game scene's frame with every tutorial waiting on a polled condition against the
// same frame with none. The real scene, headless, as --simulate builds it; a playing
// tutorial holds the turn, so each waiting script polls the free turn once a frame on the
// tutorial manager, as a script does between its trigger and its turn. One iteration is
// one engine frame. Goal: the waits add under 0.05 ms to a frame.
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
#include "platform/async/Sequence.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/TutorialDataController.h"
#include "tutorial/TutorialManager.h"

namespace {

namespace fs = std::filesystem;
using Orvane::MainGame::BattleSimulation;
using Orvane::MainGame::MainGameManager;
using Orvane::MainGame::SimulationOptions;

struct Scene {
  explicit Scene(size_t waits) {
    folder = bench_setup::BenchRoot() / ("orvane-bench-tutorial-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    SimulationOptions o;
    o.dataDir = folder;
    o.startTime = 1767225600;
    sim = std::make_unique<BattleSimulation>(o);
    if (!sim->Open(error)) return;
    for (int i = 0; i < 600 && sim->Game().GetBattleType() != MainGameManager::BattleType::Battle; ++i) sim->Frame();
    Orvane::TutorialManager* tutorials = sim->Game().SceneObjects().tutorialManager;
    if (tutorials == nullptr || !tutorials->IsInitialized()) {
      error = "the scene has no tutorial manager";
      return;
    }
    Orvane::TutorialDataController& progress = sim->Game().GetPlayerDataManager()->GetTutorialDataController();
    // Another tutorial plays: every waiting script polls for its turn.
    progress.StartTutorial(Orvane::TutorialType::TrackingCheck);
    for (size_t i = 0; i < waits; ++i)
      platform::async::StartCoroutine(*tutorials, tutorials->WaitUntil([&progress] { return !progress.IsTutorial(); }));
    for (int i = 0; i < 300; ++i) sim->Frame();
  }
  ~Scene() {
    sim.reset();
    fs::remove_all(folder);
  }
  fs::path folder;
  std::string error;
  std::unique_ptr<BattleSimulation> sim;
};

void Run(benchmark::State& state) {
  if (!bench_setup::LoadRepoSettings()) {
    state.SkipWithError("no settings");
    return;
  }
  Scene scene(static_cast<size_t>(state.range(0)));
  if (!scene.error.empty()) {
    state.SkipWithError(scene.error.c_str());
    return;
  }
  for (auto _ : state) scene.sim->Frame();
  state.counters["waits"] = static_cast<double>(state.range(0));
}

void BM_TutorialWaitFrame(benchmark::State& state) { Run(state); }
BENCHMARK(BM_TutorialWaitFrame)->Arg(0)->Arg(18)->Iterations(3000)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (!bench_setup::LoadRepoSettings()) return 1;
  bench_median::Reporter reporter;
  if (!bench_median::RunAll(argc, argv, 3, reporter)) return 1;
  std::printf("\nMedians of %d repetitions, one core\n", bench_median::RepetitionsRun());
  const auto none = reporter.medians.find("BM_TutorialWaitFrame/0/iterations:3000/real_time");
  const auto all = reporter.medians.find("BM_TutorialWaitFrame/18/iterations:3000/real_time");
  if (none != reporter.medians.end() && all != reporter.medians.end()) {
    const double extra = (all->second.milliseconds - none->second.milliseconds) * 1e3;
    std::printf("eighteen polled tutorial waits: %+.2f us per frame   goal < 50 us   %s\n", extra,
                extra < 50 ? "met" : "NOT met");
  }
  return 0;
}
