// A busy HUD frame on the real widgets: 100 gold counters counting (a few retargeted
// every frame), a 1,000-badge tree with one leaf toggled a frame, and about 200 volleys
// of 8 flying icons in flight (new volleys launched as others land); one whole engine
// frame per iteration, its allocations counted. And one badge change climbing a chain of
// 1,000 badges. Then the joined HUD in the headless game scene: the same scene frame
// quiet and busy (grants flying to the three counters, a badge toggled a frame); their
// difference is the HUD's own share. The summary prints each median beside its goal.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "BenchSetup.h"
#include "MallocCount.h"
#include "MedianReport.h"
#include "core/NumeralEx.h"
#include "maingame/hud/UIManager.h"
#include "maingame/scene/BattleSimulation.h"
#include "maingame/scene/MainGameManager.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ProcessState.h"
#include "platform/ui/Graphics.h"
#include "shell/NoticeIcon.h"
#include "state/player/ItemStatusData.h"
#include "state/player/ItemType.h"
#include "store/master/CharacterMasterData.h"
#include "store/records/CharacterRecords.h"
#include "ui/rewards/ItemStatusIconControllerManager.h"
#include "ui/rewards/MoveUIIconController.h"
#include "ui/widgets/Counters.h"

namespace {

using namespace platform;
using engine::GameObject;
using Orvane::NoticeIcon;

constexpr double kFrame = 1.0 / 60;
constexpr int kCounters = 100;
constexpr size_t kIconsInFlight = 200 * 8;

struct Hud {
  Hud() {
    engine::ResetProcessState();
    bench_setup::LoadRepoSettings();
    engine::EngineOptions options;
    clock = std::make_shared<engine::ManualClock>();
    options.clock = clock;
    eng = std::make_unique<engine::Engine>(options);
    root = GameObject::Create("Canvas");
    root->AddComponent<ui::Canvas>();
    root->AddComponent<ui::RectTransform>();
  }
  ~Hud() {
    // The counters go with the engine, before the gold they show.
    eng->Shutdown();
    eng.reset();
    engine::ResetProcessState();
  }
  void Frame() {
    clock->AdvanceSeconds(kFrame);
    eng->Frame();
  }

  void AddCounters() {
    master.a = 300002;  // gold: a big-number item
    for (int i = 0; i < kCounters; ++i) {
      golds.push_back(std::make_unique<Orvane::ItemStatusData>(master, std::make_shared<Orvane::Data::ItemStatusSaveData>()));
      golds.back()->AddReal(Orvane::Utility::NumeralEx(1e12), Orvane::PaymentType::Free);
      auto* counter = Orvane::GoldText::Create("Gold" + std::to_string(i), root);
      counter->SetGoldStatusData(golds.back().get());
      counters.push_back(counter);
    }
  }
  // Each counter gets a new amount every 30 frames, so all count all the time.
  void Retarget() {
    for (int i = frame % 30; i < kCounters; i += 30) golds[static_cast<size_t>(i)]->AddGame(Orvane::Utility::NumeralEx(1000));
  }

  void AddBadgeTree() {
    NoticeIcon* top = NoticeIcon::Create("Top", root);
    for (int m = 0; m < 10; ++m) {
      NoticeIcon* mid = NoticeIcon::Create("Mid" + std::to_string(m), root);
      mid->AddConnectIcon(top);
      for (int l = 0; l < 99; ++l) {
        NoticeIcon* leaf = NoticeIcon::Create("Leaf", root);
        leaf->AddConnectIcon(mid);
        leaves.push_back(leaf);
      }
    }
    for (size_t i = 0; i < leaves.size(); i += 3) leaves[i]->SetActive(true);
  }
  void ToggleLeaf() {
    NoticeIcon* leaf = leaves[static_cast<size_t>(frame * 7) % leaves.size()];
    leaf->SetActive(!leaf->IsLit());
  }

  void AddIcons() {
    GameObject* target = GameObject::Create("Target", root);
    target->GetTransform().SetPosition({540, 1800, 0});
    icons = GameObject::Create("Icons", root)->AddComponent<Orvane::MoveUIIconController>();
    icons->SetTargetPosition(target);
    icons->AddSprite("Gold", "Icon/Gold");
  }
  void Launch() {
    // Volleys as icons land, keeping about 200 in the air.
    while (Orvane::MoveUIIconFlights::Count() + 8 <= kIconsInFlight)
      icons->ValueAdditionGenerateIcon("Gold", {540, 960}, &amount, 8, 0.075f, 0, false, landed, nullptr);
  }

  std::shared_ptr<engine::ManualClock> clock;
  std::unique_ptr<engine::Engine> eng;
  GameObject* root = nullptr;
  Orvane::Data::ItemStatusMasterData master;
  std::vector<std::unique_ptr<Orvane::ItemStatusData>> golds;
  std::vector<Orvane::GoldText*> counters;
  std::vector<NoticeIcon*> leaves;
  Orvane::MoveUIIconController* icons = nullptr;
  Orvane::Utility::NumeralExBox amount{Orvane::Utility::NumeralEx(1234)};
  double handedOver = 0;
  Orvane::MoveUIIconController::AddValueCallback landed = [this](const Orvane::Utility::INumeralEx& share) {
    handedOver += static_cast<double>(Orvane::Utility::NumeralEx(share));
  };
  int frame = 0;
};

void ReportAllocations(benchmark::State& state, long long before, const char* goal) {
  bench_malloc::g_trace.store(false, std::memory_order_relaxed);
  const long long made = static_cast<long long>(bench_malloc::Count()) - before;
  state.counters["allocs_per_iter"] = state.iterations() > 0 ? static_cast<double>(made) / state.iterations() : 0;
  state.SetLabel(goal);
}

void BM_BusyHudFrame(benchmark::State& state) {
  Hud hud;
  hud.AddCounters();
  hud.AddBadgeTree();
  hud.AddIcons();
  // Warm up: every pool full, every counter counting, two seconds of volleys.
  for (int i = 0; i < 180; ++i, ++hud.frame) {
    hud.Retarget();
    hud.ToggleLeaf();
    hud.Launch();
    hud.Frame();
  }
  const long long before = static_cast<long long>(bench_malloc::Count());
  bench_malloc::TraceFromHere();
  for (auto _ : state) {
    hud.Retarget();
    hud.ToggleLeaf();
    hud.Launch();
    hud.Frame();
    ++hud.frame;
  }
  ReportAllocations(state, before, "goal <= 500 us and 0 allocs/iter once the pools hold enough icons");
  state.counters["icons_in_flight"] = static_cast<double>(Orvane::MoveUIIconFlights::Count());
  benchmark::DoNotOptimize(hud.handedOver);
}
BENCHMARK(BM_BusyHudFrame)->Unit(benchmark::kMicrosecond);

void BM_BadgeChain1000(benchmark::State& state) {
  Hud hud;
  std::vector<NoticeIcon*> chain;
  for (int i = 0; i < 1000; ++i) {
    chain.push_back(NoticeIcon::Create("Link" + std::to_string(i), hud.root));
    if (i > 0) chain[static_cast<size_t>(i - 1)]->AddConnectIcon(chain.back());
  }
  hud.Frame();
  // The lowest badge turns on and off: each change climbs every link, lighting or
  // putting out (and showing or hiding) all 1,000. Allocations are counted over the
  // changes and the frames between them.
  NoticeIcon* lowest = chain.front();
  // Warm-up: two rounds, so the frame's wait lists have held a whole chain's pulses.
  for (int round = 0; round < 2; ++round) {
    lowest->SetActive(true);
    hud.Frame();
    hud.Frame();
    lowest->SetActive(false);
    hud.Frame();
  }
  lowest->SetActive(true);
  hud.Frame();
  bool on = true;
  const long long before = static_cast<long long>(bench_malloc::Count());
  bench_malloc::TraceFromHere();
  for (auto _ : state) {
    on = !on;
    lowest->SetActive(on);
    // The frame between changes, untimed: the pulses that showing badges queue for the
    // next frame run there, as in the game (without it they would pile up unbounded).
    state.PauseTiming();
    hud.Frame();
    state.ResumeTiming();
  }
  ReportAllocations(state, before, "goal <= 20 us");
  benchmark::DoNotOptimize(chain.back()->IsLit());
}
BENCHMARK(BM_BadgeChain1000)->Unit(benchmark::kMicrosecond);

// The same chain kept lit while the lowest badge turns from a film badge to a normal one
// and back: the change climbs every link and swaps its picture, and no badge is shown or
// hidden.
void BM_BadgeChain1000Type(benchmark::State& state) {
  Hud hud;
  std::vector<NoticeIcon*> chain;
  for (int i = 0; i < 1000; ++i) {
    chain.push_back(NoticeIcon::Create("Link" + std::to_string(i), hud.root));
    if (i > 0) chain[static_cast<size_t>(i - 1)]->AddConnectIcon(chain.back());
  }
  NoticeIcon* lowest = chain.front();
  lowest->SetActive(NoticeIcon::NoticeType::Movie);
  hud.Frame();
  bool movie = true;
  const long long before = static_cast<long long>(bench_malloc::Count());
  for (auto _ : state) {
    movie = !movie;
    lowest->SetActive(movie ? NoticeIcon::NoticeType::Movie : NoticeIcon::NoticeType::Normal);
  }
  ReportAllocations(state, before, "goal <= 20 us");
  benchmark::DoNotOptimize(chain.back()->IconType());
}
BENCHMARK(BM_BadgeChain1000Type)->Unit(benchmark::kMicrosecond);

// The game scene as --simulate builds it, with its real HUD, run into the first battle.
struct JoinedScene {
  JoinedScene() {
    folder = bench_setup::BenchRoot() / ("orvane-bench-hud-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Orvane::MainGame::SimulationOptions o;
    o.dataDir = folder;
    o.startTime = Orvane::MainGame::SimulationOptions::kDefaultStartTime;
    sim = std::make_unique<Orvane::MainGame::BattleSimulation>(o);
    if (!sim->Open(error)) return;
    using BattleType = Orvane::MainGame::MainGameManager::BattleType;
    for (int i = 0; i < 600 && sim->Game().GetBattleType() != BattleType::Battle; ++i) sim->Frame();
    if (sim->Game().GetBattleType() != BattleType::Battle) error = "the scene reached no battle";
  }
  ~JoinedScene() {
    sim.reset();
    std::filesystem::remove_all(folder);
  }
  // A grant to each counter every 10 frames (8 gold icons a volley, matatabi and gems
  // counting), and one side-button badge toggled a frame.
  void Busy() {
    Orvane::MainGame::UIManager& hud = sim->Hud();
    if (frame % 10 == 0)
      if (Orvane::ItemStatusIconControllerManager* icons = hud.GetItemStatusIconControllerManager()) {
        const Orvane::Utility::NumeralEx amount(1234);
        for (Orvane::ItemType type : {Orvane::ItemType::Gold, Orvane::ItemType::Matatabi, Orvane::ItemType::Gem})
          icons->AddItemGameAndReal(static_cast<int32_t>(type), amount, {540, 960});
      }
    if (NoticeIcon* badge = hud.MessageNoticeIcon()) badge->SetActive(frame % 2 == 0);
  }
  std::filesystem::path folder;
  std::string error;
  std::unique_ptr<Orvane::MainGame::BattleSimulation> sim;
  int frame = 0;
};

void RunJoined(benchmark::State& state, bool busy) {
  if (!bench_setup::LoadRepoSettings()) {
    state.SkipWithError("no settings");
    return;
  }
  JoinedScene scene;
  if (!scene.error.empty()) {
    state.SkipWithError(scene.error.c_str());
    return;
  }
  // Warm-up: the icon pools filled by a few seconds of the same load.
  for (int i = 0; i < 300; ++i, ++scene.frame) {
    if (busy) scene.Busy();
    scene.sim->Frame();
  }
  const long long before = static_cast<long long>(bench_malloc::Count());
  bench_malloc::TraceFromHere();
  for (auto _ : state) {
    if (busy) scene.Busy();
    scene.sim->Frame();
    ++scene.frame;
  }
  ReportAllocations(state, before, busy ? "busy HUD" : "quiet HUD");
  state.counters["icons_in_flight"] = static_cast<double>(Orvane::MoveUIIconFlights::Count());
}

void BM_JoinedHudQuietFrame(benchmark::State& state) { RunJoined(state, false); }
BENCHMARK(BM_JoinedHudQuietFrame)->Iterations(2000)->UseRealTime()->Unit(benchmark::kMicrosecond);
void BM_JoinedHudBusyFrame(benchmark::State& state) { RunJoined(state, true); }
BENCHMARK(BM_JoinedHudBusyFrame)->Iterations(2000)->UseRealTime()->Unit(benchmark::kMicrosecond);

void LineUs(const bench_median::Reporter& r, const std::string& name, const char* what, double goalUs, bool allocs) {
  const auto it = r.medians.find(name);
  if (it == r.medians.end()) {
    std::printf("%-52s %12s   goal <= %7.1f us   not run\n", what, "-", goalUs);
    return;
  }
  const double us = it->second.milliseconds * 1e3;
  std::printf("%-52s %9.1f us   goal <= %7.1f us   %s", what, us, goalUs, us <= goalUs ? "met" : "NOT met");
  if (const auto a = it->second.counters.find("allocs_per_iter"); allocs && a != it->second.counters.end())
    std::printf("; %.2f allocations per iteration (goal 0) %s", a->second, a->second == 0 ? "met" : "NOT met");
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  bench_median::Reporter reporter;
  if (!bench_median::RunAll(argc, argv, 3, reporter, "0.2")) return 1;
  std::printf("\nmedians of %d repetitions\n", bench_median::RepetitionsRun());
  LineUs(reporter, "BM_BusyHudFrame", "busy HUD frame (100 counters, 1,000 badges, 200 volleys)", 500, true);
  LineUs(reporter, "BM_BadgeChain1000Type", "one badge change up a 1,000-badge chain", 20, true);
  LineUs(reporter, "BM_BadgeChain1000", "the same, every badge shown or hidden on the way", 20, true);
  // The joined HUD: its share is the busy scene frame less the quiet one.
  // Fixed-iteration runs carry their arguments in the name.
  const auto named = [&reporter](const std::string& name) {
    auto it = reporter.medians.lower_bound(name);
    return it != reporter.medians.end() && it->first.starts_with(name) ? it : reporter.medians.end();
  };
  const auto quiet = named("BM_JoinedHudQuietFrame");
  const auto busy = named("BM_JoinedHudBusyFrame");
  if (quiet != reporter.medians.end() && busy != reporter.medians.end()) {
    const double quietUs = quiet->second.milliseconds * 1e3;
    const double busyUs = busy->second.milliseconds * 1e3;
    const double shareUs = busyUs - quietUs;
    std::printf("%-52s %9.1f us   goal <= %7.1f us   %s (scene frame %.1f us quiet, %.1f us busy)\n",
                "joined HUD's own update in the game scene", shareUs, 500.0, shareUs <= 500 ? "met" : "NOT met", quietUs,
                busyUs);
    const auto allocs = [](const auto& it) {
      const auto a = it->second.counters.find("allocs_per_iter");
      return a != it->second.counters.end() ? a->second : 0.0;
    };
    std::printf("%-52s %9.2f per frame (goal 0) %s\n", "joined HUD's own allocations", allocs(busy) - allocs(quiet),
                allocs(busy) - allocs(quiet) <= 0 ? "met" : "NOT met");
  } else {
    std::printf("%-52s %12s   goal <= %7.1f us   not run\n", "joined HUD's own update in the game scene", "-", 500.0);
  }
  return 0;
}
