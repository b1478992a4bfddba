// The UI tree per frame: hit testing and draw-list building over a 2,000-node tree,
// laying out a 200-row vertical list, a steady HUD frame (a whole engine frame with 100
// changing labels, 50 animators with curves, 20 UI rigs and a hole mask, its tree pass
// and the draw list into a kept list) and 1,000 running tweens. The HUD frame, the hit
// test and the tweens print their goals beside their figures; the HUD frame and the
// tweens count the heap allocations each iteration makes.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Time.h"
#include "platform/rig/Skeleton.h"
#include "platform/ui/Animator.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"
#include "platform/ui/Tree.h"
#include "platform/ui/Tween.h"
#include "MallocCount.h"
#include "MedianReport.h"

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

// Taps between frames: the hit test reads the walk the frame's draw list made.
void BM_HitTest2000Nodes(benchmark::State& state) {
  Scene s;
  s.FillGrid();
  ui::DrawList frame;
  ui::BuildDrawList(frame);
  float x = 50;
  for (auto _ : state) {
    const ui::RaycastHit hit = ui::Raycast({x, 900});
    benchmark::DoNotOptimize(hit.graphic);
    x = x > 1000 ? 50 : x + 7;
  }
  state.SetLabel("goal well under 426 us (the walk a hit test made before)");
}
BENCHMARK(BM_HitTest2000Nodes);

void BM_DrawList2000Nodes(benchmark::State& state) {
  Scene s;
  s.FillGrid();
  ui::DrawList list;
  for (auto _ : state) {
    ui::BuildDrawList(list);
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
  const long long made = static_cast<long long>(bench_malloc::Count()) - before;
  state.counters["allocs_per_iter"] = state.iterations() > 0 ? static_cast<double>(made) / state.iterations() : 0;
  state.SetLabel(goal);
}

// A HUD as a screen keeps it: 20 panels of 98 nodes (a frame, icons, five labels, a
// UI rig each), a dim overlay with a hole over one icon, about 2,000 nodes in all;
// 50 icons run animators whose curves slide them or fade them. Each frame 100 labels
// change their text, then a whole engine frame runs (the animators, the end-of-frame
// tree pass) and the draw list is built into the list kept from the last frame. The
// argument is how many labels change (0: the same frame without the labels' layouts).
void BM_HudFrame2000Nodes(benchmark::State& state) {
  const size_t changing = static_cast<size_t>(state.range(0));
  Scene s;
  auto controller = std::make_shared<ui::AnimatorController>();
  for (const auto& [name, property] : {std::pair{"Slide", ui::CurveProperty::AnchoredY}, std::pair{"Fade", ui::CurveProperty::Alpha}}) {
    ui::AnimationClip clip;
    clip.name = name;
    clip.length = 1;
    clip.loop = true;
    ui::AnimationCurve curve;
    curve.property = property;
    curve.keys = {{0, {0}}, {0.5f, {1}}, {1, {0}}};
    clip.curves.push_back(curve);
    controller->AddClip(clip);
    controller->AddState(0, name, name);
  }
  std::vector<ui::Text*> labels;
  ui::Image* holeTarget = nullptr;
  int animators = 0;
  for (int p = 0; p < 20; ++p) {
    ui::Image* panel = s.Add(s.root, "Panel" + std::to_string(p), {0, static_cast<float>(p * 50 - 500)}, {1000, 48});
    for (int c = 0; c < 97; ++c) {
      const engine::Vector2 at{static_cast<float>(c * 10 - 490), 0};
      if (c % 20 == 0) {
        auto* label = GameObject::Create("Label" + std::to_string(c), &panel->GetGameObject())->AddComponent<ui::Text>();
        label->GetRectTransform().SetSizeDelta({120, 40});
        label->GetRectTransform().SetAnchoredPosition(at);
        label->SetFontSize(24);
        label->SetText("0");
        labels.push_back(label);
      } else if (c == 96) {
        auto* rig = GameObject::Create("Rig", &panel->GetGameObject())->AddComponent<rig::SkeletonGraphic>();
        rig->GetRectTransform().SetSizeDelta({40, 40});
        rig->GetRectTransform().SetAnchoredPosition(at);
      } else {
        ui::Image* icon = s.Add(&panel->GetGameObject(), "Icon" + std::to_string(c), at, {9, 40});
        if (c % 19 == 7 && animators < 50) {
          auto* animator = icon->GetGameObject().AddComponent<ui::Animator>();
          animator->SetController(controller);
          animator->Play(animators % 2 == 0 ? "Slide" : "Fade", 0);
          ++animators;
        }
        if (p == 10 && c == 50) holeTarget = icon;
      }
    }
  }
  // A tutorial's dim over everything, open over one icon.
  ui::Image* dim = s.Add(s.root, "Dim", {0, 0}, {1080, 1920});
  dim->SetColor({0, 0, 0, 0.6f});
  dim->GetGameObject().AddComponent<ui::HoleMask>()->SetTarget(&holeTarget->GetRectTransform());
  // Counts that keep their width, so the frame is steady: the same sizes each frame.
  const char* kCounts[] = {"1.25K", "3.50K", "7.75K", "9.00K"};
  int frame = 0;
  ui::DrawList list;
  auto step = [&] {
    for (size_t i = 0; i < labels.size() && i < changing; ++i) labels[i]->SetText(kCounts[(frame + i) % 4]);
    s.clock->AdvanceSeconds(1.0 / 60);
    s.eng->Frame();  // the animators, then the end-of-frame pass over what they marked
    ui::BuildDrawList(list);
    benchmark::DoNotOptimize(list.Size());
    ++frame;
  };
  for (int i = 0; i < 8; ++i) step();  // warm-up: caches and pools reach their size
  const long long before = static_cast<long long>(bench_malloc::Count());
  for (auto _ : state) step();
  ReportAllocations(state, before, "goal <= 2 ms and 0 allocs/iter");
  state.counters["labels"] = static_cast<double>(labels.size());
  state.counters["animators"] = animators;
  state.counters["commands"] = static_cast<double>(list.Size());
}
BENCHMARK(BM_HudFrame2000Nodes)->Arg(100)->Arg(0)->Unit(benchmark::kMicrosecond);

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
  const long long before = static_cast<long long>(bench_malloc::Count());
  for (auto _ : state) {
    ui::Tween::StepAll();
    benchmark::DoNotOptimize(values.data());
  }
  ReportAllocations(state, before, "goal <= 50 us and 0 allocs/iter");
  state.counters["running"] = static_cast<double>(ui::Tween::RunningCount());
}
BENCHMARK(BM_Step1000Tweens)->Unit(benchmark::kMicrosecond);

// A median in microseconds beside its goal, and (when counted) its allocations per
// iteration beside their goal of 0.
void LineUs(const bench_median::Reporter& r, const std::string& name, const char* what, double goalUs) {
  const auto it = r.medians.find(name);
  if (it == r.medians.end()) {
    std::printf("%-52s %12s   goal <= %7.1f us   not run\n", what, "-", goalUs);
    return;
  }
  const double us = it->second.milliseconds * 1e3;
  std::printf("%-52s %9.1f us   goal <= %7.1f us   %s", what, us, goalUs, us <= goalUs ? "met" : "NOT met");
  if (const auto allocs = it->second.counters.find("allocs_per_iter"); allocs != it->second.counters.end())
    std::printf("; %.2f allocations per iteration (goal 0) %s", allocs->second, allocs->second == 0 ? "met" : "NOT met");
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  bench_median::Reporter reporter;
  if (!bench_median::RunAll(argc, argv, 3, reporter, "0.2")) return 1;
  std::printf("\nmedians of %d repetitions\n", bench_median::RepetitionsRun());
  LineUs(reporter, "BM_HudFrame2000Nodes/100", "HUD frame, 2,000 nodes, 100 texts changing", 2000);
  LineUs(reporter, "BM_HudFrame2000Nodes/0", "the same HUD frame, no text changing", 2000);
  LineUs(reporter, "BM_HitTest2000Nodes", "hit test over 2,000 nodes", 100);
  LineUs(reporter, "BM_Step1000Tweens", "1,000 tweens stepped", 50);
  return 0;
}
