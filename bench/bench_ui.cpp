// The UI tree per frame: hit testing and draw-list building over a 2,000-node tree,
// laying out a 200-row vertical list, a steady HUD frame (tree pass and draw list with
// 100 changing labels) and 1,000 running tweens. The last two print their goals beside
// their figures, and count the heap allocations each iteration makes.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Time.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"
#include "platform/ui/Tree.h"
#include "platform/ui/Tween.h"

// Every allocation of the program is counted, so a timed loop can say how many it made.
namespace {
std::atomic<long long> gAllocations{0};
}  // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t size) { return ::operator new(size); }
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace platform;
using engine::GameObject;

struct Scene {
  Scene() {
    engine::ResetProcessState();
    engine::EngineOptions options;
    clock = std::make_shared<engine::ManualClock>();
    options.clock = clock;
    eng = std::make_unique<engine::Engine>(options);
    root = GameObject::Create("Canvas");
    root->AddComponent<ui::Canvas>();
    root->AddComponent<ui::RectTransform>();
  }
  ~Scene() {
    eng->Shutdown();
    eng.reset();
    engine::ResetProcessState();
  }
  ui::Image* Add(GameObject* parent, const std::string& name, engine::Vector2 at, engine::Vector2 size) {
    auto* image = GameObject::Create(name, parent)->AddComponent<ui::Image>();
    image->GetRectTransform().SetSizeDelta(size);
    image->GetRectTransform().SetAnchoredPosition(at);
    return image;
  }
  // 40 panels of 49 cells (2,000 nodes with the panels and the canvas).
  void FillGrid() {
    for (int p = 0; p < 40; ++p) {
      ui::Image* panel = Add(root, "Panel" + std::to_string(p), {0, static_cast<float>(p * 40 - 800)}, {1000, 40});
      for (int c = 0; c < 49; ++c)
        Add(&panel->GetGameObject(), "Cell" + std::to_string(c), {static_cast<float>(c * 20 - 490), 0}, {18, 36});
    }
    ui::UpdateTree();
  }
  std::shared_ptr<engine::ManualClock> clock;
  std::unique_ptr<engine::Engine> eng;
  GameObject* root = nullptr;
};

void BM_HitTest2000Nodes(benchmark::State& state) {
  Scene s;
  s.FillGrid();
  float x = 50;
  for (auto _ : state) {
    const ui::RaycastHit hit = ui::Raycast({x, 900});
    benchmark::DoNotOptimize(hit.graphic);
    x = x > 1000 ? 50 : x + 7;
  }
}
BENCHMARK(BM_HitTest2000Nodes);

void BM_DrawList2000Nodes(benchmark::State& state) {
  Scene s;
  s.FillGrid();
  for (auto _ : state) {
    const ui::DrawList list = ui::BuildDrawList();
    benchmark::DoNotOptimize(list.Size());
  }
  state.SetItemsProcessed(state.iterations() * 1960);
}
BENCHMARK(BM_DrawList2000Nodes);

void BM_VerticalLayout200Rows(benchmark::State& state) {
  Scene s;
  ui::Image* list = s.Add(s.root, "List", {0, 0}, {600, 1800});
  auto* group = list->GetGameObject().AddComponent<ui::VerticalLayoutGroup>();
  group->SetSpacing(4);
  group->SetChildForceExpandHeight(false);
  for (int i = 0; i < 200; ++i) s.Add(&list->GetGameObject(), "Row" + std::to_string(i), {0, 0}, {600, 80});
  float top = 0;
  for (auto _ : state) {
    group->SetPadding({0, 0, top, 0});
    ui::LayoutRebuilder::ForceRebuildLayoutImmediate(list->GetRectTransform());
    top = top > 50 ? 0 : top + 1;
  }
}
BENCHMARK(BM_VerticalLayout200Rows);

// Allocations per iteration over the timed loop, beside the goal.
void ReportAllocations(benchmark::State& state, long long before, const char* goal) {
  const long long made = gAllocations.load(std::memory_order_relaxed) - before;
  state.counters["allocs_per_iter"] = state.iterations() > 0 ? static_cast<double>(made) / state.iterations() : 0;
  state.SetLabel(goal);
}

// A HUD as a screen keeps it: 20 panels of 99 nodes (a frame, icons and a label in
// every twentieth), 2,000 nodes in all with the canvas and panels; each frame 100 of the
// labels change their text, then the tree pass and the draw list run as at a frame's end.
// A whole-tree pass is timed beside it for comparison.
void BM_HudFrame2000Nodes100Texts(benchmark::State& state) {
  Scene s;
  std::vector<ui::Text*> labels;
  for (int p = 0; p < 20; ++p) {
    ui::Image* panel = s.Add(s.root, "Panel" + std::to_string(p), {0, static_cast<float>(p * 50 - 500)}, {1000, 48});
    for (int c = 0; c < 98; ++c) {
      const engine::Vector2 at{static_cast<float>(c * 10 - 490), 0};
      if (c % 20 == 0) {
        auto* label = GameObject::Create("Label" + std::to_string(c), &panel->GetGameObject())->AddComponent<ui::Text>();
        label->GetRectTransform().SetSizeDelta({120, 40});
        label->GetRectTransform().SetAnchoredPosition(at);
        label->SetFontSize(24);
        label->SetText("0");
        labels.push_back(label);
      } else {
        s.Add(&panel->GetGameObject(), "Icon" + std::to_string(c), at, {9, 40});
      }
    }
  }
  // Counts that keep their width, so the frame is steady: the same sizes each frame.
  const char* kCounts[] = {"1.25K", "3.50K", "7.75K", "9.00K"};
  int frame = 0;
  auto step = [&] {
    for (size_t i = 0; i < labels.size(); ++i) labels[i]->SetText(kCounts[(frame + i) % 4]);
    // The end-of-frame pass: only the marked labels' branches.
    ui::UpdateDirtyBranches();
    const ui::DrawList list = ui::BuildDrawList();
    benchmark::DoNotOptimize(list.Size());
    ++frame;
  };
  for (int i = 0; i < 8; ++i) step();  // warm-up: caches and pools reach their size
  const long long before = gAllocations.load(std::memory_order_relaxed);
  for (auto _ : state) step();
  ReportAllocations(state, before, "goal <= 2 ms and 0 allocs/iter");
  state.counters["labels"] = static_cast<double>(labels.size());
}
BENCHMARK(BM_HudFrame2000Nodes100Texts)->Unit(benchmark::kMicrosecond);

void BM_WholeTreePass2000Nodes(benchmark::State& state) {
  Scene s;
  s.FillGrid();
  for (auto _ : state) ui::UpdateTree();
}
BENCHMARK(BM_WholeTreePass2000Nodes)->Unit(benchmark::kMicrosecond);

struct Owner : engine::Behaviour {};

// 1,000 tweens running on one owner, stepped as a frame steps them.
void BM_Step1000Tweens(benchmark::State& state) {
  Scene s;
  auto* owner = GameObject::Create("Owner")->AddComponent<Owner>();
  std::vector<float> values(1000);
  for (size_t i = 0; i < values.size(); ++i)
    ui::Tween::Run(*owner, {0, 1, 1e7f, ui::Ease::InOutQuad, false}, [v = &values[i]](float x) { *v = x; });
  // Frames of 1/60 s give the time its step (the engine steps the tweens in them too).
  for (int i = 0; i < 2; ++i) {
    s.clock->AdvanceSeconds(1.0 / 60);
    s.eng->Frame();
  }
  for (int i = 0; i < 4; ++i) ui::Tween::StepAll();
  const long long before = gAllocations.load(std::memory_order_relaxed);
  for (auto _ : state) {
    ui::Tween::StepAll();
    benchmark::DoNotOptimize(values.data());
  }
  ReportAllocations(state, before, "goal <= 50 us and 0 allocs/iter");
  state.counters["running"] = static_cast<double>(ui::Tween::RunningCount());
}
BENCHMARK(BM_Step1000Tweens)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
