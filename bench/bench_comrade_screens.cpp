// The comrade screens inside the real game scene, headless, as --simulate builds it:
// building the bond board for the packaged node table (once at scene start, goal under
// 50 ms) and one frame of a zoom step over the whole board (goal under 1 ms over the
// same frame at rest).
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
#include "platform/engine/Object.h"
#include "screens/comrade/UIComradeStatusManager.h"
#include "screens/comrade/UIKizunaBoostContent.h"
#include "state/player/PlayerDataManager.h"

namespace {

namespace fs = std::filesystem;
using Orvane::MainGame::BattleSimulation;
using Orvane::MainGame::MainGameManager;
using Orvane::MainGame::SimulationOptions;
using Orvane::MainGame::UIComradeStatus::UIKizunaBoostContent;

struct Scene {
  Scene() {
    folder = bench_setup::BenchRoot() / ("orvane-bench-comradescreens-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    SimulationOptions o;
    o.dataDir = folder;
    o.startTime = 1767225600;
    sim = std::make_unique<BattleSimulation>(o);
    if (!sim->Open(error)) return;
    for (int i = 0; i < 600 && sim->Game().GetBattleType() != MainGameManager::BattleType::Battle; ++i) sim->Frame();
    channel = sim->Game().SceneObjects().uIComradeStatusManager;
    if (channel == nullptr || channel->KizunaBoostContent() == nullptr) error = "no comrade channel";
  }
  ~Scene() {
    sim.reset();
    fs::remove_all(folder);
  }
  // A board of its own beside the channel's, built from the player's controllers.
  UIKizunaBoostContent* Build() {
    platform::engine::GameObject* parent = channel->KizunaBoostContent()->GetGameObject().Parent();
    UIKizunaBoostContent* board = UIKizunaBoostContent::Create(parent, nullptr);
    Orvane::PlayerDataManager& p = sim->Player();
    board->Initialize(p.GetSpecialMoveStatusController(), p.GetKizunaBoostController(), p.GetMainSkillManager(), nullptr);
    return board;
  }
  fs::path folder;
  std::string error;
  std::unique_ptr<BattleSimulation> sim;
  Orvane::UIComradeStatusManager* channel = nullptr;
};

void BM_BuildBondBoard(benchmark::State& state) {
  Scene scene;
  if (!scene.error.empty()) {
    state.SkipWithError(scene.error.c_str());
    return;
  }
  for (auto _ : state) {
    UIKizunaBoostContent* board = scene.Build();
    state.PauseTiming();
    state.counters["nodes"] = static_cast<double>(board->KizunaBoostButtonList().size());
    platform::engine::DestroyImmediate(&board->GetGameObject());
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BuildBondBoard)->Iterations(50)->Unit(benchmark::kMillisecond);

void BM_ZoomFrame(benchmark::State& state) {
  Scene scene;
  if (!scene.error.empty()) {
    state.SkipWithError(scene.error.c_str());
    return;
  }
  UIKizunaBoostContent* board = scene.Build();
  board->Open(-1);
  for (int i = 0; i < 60 && board->IsScrolling(); ++i) scene.sim->Frame();
  bool zoomin = false;
  for (auto _ : state) {
    state.PauseTiming();
    if (!board->IsZooming()) {
      if (!board->ScrollZoom(zoomin)) {
        zoomin = !zoomin;
        board->ScrollZoom(zoomin);
      }
    }
    state.ResumeTiming();
    scene.sim->Frame();
  }
}
BENCHMARK(BM_ZoomFrame)->Iterations(200)->Unit(benchmark::kMillisecond);

// The same game frame with the board at rest: the zoom's own share is the difference.
void BM_RestFrame(benchmark::State& state) {
  Scene scene;
  if (!scene.error.empty()) {
    state.SkipWithError(scene.error.c_str());
    return;
  }
  UIKizunaBoostContent* board = scene.Build();
  board->Open(-1);
  for (int i = 0; i < 60 && board->IsScrolling(); ++i) scene.sim->Frame();
  for (auto _ : state) scene.sim->Frame();
}
BENCHMARK(BM_RestFrame)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!bench_setup::LoadRepoSettings()) return 1;
  bench_median::Reporter reporter;
  if (!bench_median::RunAll(argc, argv, 3, reporter)) return 1;
  std::printf("\nMedians of %d repetitions, one core\n", bench_median::RepetitionsRun());
  const auto build = reporter.medians.find("BM_BuildBondBoard/iterations:50");
  if (build != reporter.medians.end()) {
    const double ms = build->second.milliseconds;
    std::printf("building the bond board (%.0f nodes): %.3f ms   goal < 50 ms   %s\n", build->second.counters["nodes"], ms,
                ms < 50.0 ? "met" : "NOT met");
  }
  const auto zoom = reporter.medians.find("BM_ZoomFrame/iterations:200");
  const auto rest = reporter.medians.find("BM_RestFrame/iterations:200");
  if (zoom != reporter.medians.end() && rest != reporter.medians.end()) {
    const double ms = zoom->second.milliseconds - rest->second.milliseconds;
    std::printf("a zoom step's share of a game frame: %.3f ms (%.3f - %.3f)   goal < 1 ms   %s\n", ms,
                zoom->second.milliseconds, rest->second.milliseconds, ms < 1.0 ? "met" : "NOT met");
  }
  return 0;
}
