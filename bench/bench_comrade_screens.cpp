// The comrade screens inside the real game scene, headless, as --simulate builds it:
// building the bond board for the packaged node table and for a generated one of 300
// nodes (once at scene start, goal under 50 ms) and one frame of a zoom step over the
// whole board (goal under 1 ms over the same frame at rest).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "BenchSetup.h"
#include "MedianReport.h"
#include "maingame/scene/BattleSimulation.h"
#include "maingame/scene/MainGameManager.h"
#include "core/Define.h"
#include "platform/config/Settings.h"
#include "platform/engine/Object.h"
#include "screens/comrade/UIComradeStatusManager.h"
#include "screens/comrade/UIKizunaBoostContent.h"
#include "state/player/PlayerDataManager.h"
#include "store/master/MasterDataKind.h"
#include "store/master/MasterDataManager.h"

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

// A board of `nodes` nodes in three columns: each led to from the node above it and, off
// the first column, from the one beside it; skills, values and caps cycle through the
// packaged table's first rows.
std::string GeneratedBoard(int nodes) {
  static constexpr int kSkills[] = {7, 8, 1, 2, 34, 7, 8, 12, 13, 7, 9, 1};
  std::string json = "{\"i\": [\n";
  for (int n = 1; n <= nodes; ++n) {
    const int column = (n - 1) % 3, row = (n - 1) / 3;
    std::vector<int> parents;
    if (row > 0) parents.push_back(n - 3);
    if (column > 0) parents.push_back(n - 1);
    std::string list;
    for (int p : parents) list += (list.empty() ? "" : ", ") + std::to_string(p);
    json += fmt::format("{{\"a\": {}, \"b\": {}, \"c\": 0.5, \"d\": 10, \"e\": {}, \"f\": {}, \"g\": {}, "
                        "\"h\": 1.0, \"i\": [{}], \"j\": {}}}{}\n",
                        n, kSkills[(n - 1) % 12], 1 + row / 3, column, row, list, n % 10 == 0 ? "true" : "false",
                        n < nodes ? "," : "");
  }
  return json + "]}";
}

// The packaged tables with the generated board in place of the bond table; the state's
// own tables stay the packaged ones, so these are handed over only while a board builds.
struct GeneratedTables {
  explicit GeneratedTables(int nodes) : master(std::make_unique<Orvane::Utility::MasterDataManager>()) {
    for (const auto& [kind, name] : Orvane::Define::MasterData::MasterDataList()) {
      std::string text;
      if (kind == Orvane::MasterDataKind::KizunaBoosts) {
        text = GeneratedBoard(nodes);
      } else {
        std::ifstream in(platform::config::PackagedDataDir() / "master" / (name + ".json"));
        std::stringstream read;
        read << in.rdbuf();
        text = read.str();
      }
      if (!master->SetMasterData(kind, text, &error)) {
        error = name + ": " + error;
        master.reset();
        return;
      }
    }
  }
  std::unique_ptr<Orvane::Utility::MasterDataManager> master;
  std::string error;
};

void BM_BuildGeneratedBondBoard(benchmark::State& state) {
  Scene scene;
  if (!scene.error.empty()) {
    state.SkipWithError(scene.error.c_str());
    return;
  }
  GeneratedTables tables(static_cast<int>(state.range(0)));
  if (!tables.master) {
    state.SkipWithError(("the generated board does not load: " + tables.error).c_str());
    return;
  }
  const Orvane::Utility::MasterDataManager* previous = Orvane::PlayerDataManager::MasterData();
  Orvane::PlayerDataManager::SetMasterData(tables.master.get());
  // A state of its own over the generated table, read from the scene's save folder.
  auto player = std::make_unique<Orvane::PlayerDataManager>();
  player->Initialize(nullptr, nullptr);
  platform::engine::GameObject* parent = scene.channel->KizunaBoostContent()->GetGameObject().Parent();
  for (auto _ : state) {
    UIKizunaBoostContent* board = UIKizunaBoostContent::Create(parent, nullptr);
    board->Initialize(player->GetSpecialMoveStatusController(), player->GetKizunaBoostController(),
                      player->GetMainSkillManager(), nullptr);
    state.PauseTiming();
    state.counters["nodes"] = static_cast<double>(board->KizunaBoostButtonList().size());
    platform::engine::DestroyImmediate(&board->GetGameObject());
    state.ResumeTiming();
  }
  player.reset();
  Orvane::PlayerDataManager::SetMasterData(previous);
}
BENCHMARK(BM_BuildGeneratedBondBoard)->Arg(300)->Iterations(20)->Unit(benchmark::kMillisecond);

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
  const auto generated = reporter.medians.find("BM_BuildGeneratedBondBoard/300/iterations:20");
  if (generated != reporter.medians.end()) {
    const double ms = generated->second.milliseconds;
    std::printf("building a generated bond board (%.0f nodes): %.3f ms   goal < 50 ms   %s\n",
                generated->second.counters["nodes"], ms, ms < 50.0 ? "met" : "NOT met");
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
