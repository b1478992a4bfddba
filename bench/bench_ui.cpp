// The UI tree per frame: hit testing and draw-list building over a 2,000-node tree, and
// laying out a 200-row vertical list.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ProcessState.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Tree.h"

namespace {

using namespace platform;
using engine::GameObject;

struct Scene {
  Scene() {
    engine::ResetProcessState();
    engine::EngineOptions options;
    options.clock = std::make_shared<engine::ManualClock>();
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

}  // namespace

BENCHMARK_MAIN();
