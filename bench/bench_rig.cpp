// Rigs in the draw list: the battle's world rigs (hero, comrades, guardian, a field of
// enemies) sorted with the sprites and drawn as placeholders through the camera, and a
// screen of UI rigs with a picture each. The world figure prints its goal beside it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ProcessState.h"
#include "platform/rig/RigDataAsset.h"
#include "platform/rig/Skeleton.h"
#include "platform/rig/SkeletonAnimation.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Graphics.h"

namespace {

using namespace platform;
using engine::GameObject;

constexpr const char* kUnit = R"({"name": "Unit", "bones": [{"name": "root"}, {"name": "Center", "parent": "root", "y": 60}],
  "slots": [{"name": "Collision", "bone": "root", "attachment": "Collision"}, {"name": "Weapon", "bone": "Center", "attachment": ""}],
  "attachments": [{"name": "Collision", "type": "boundingbox", "vertices": [[-36, 0], [36, 0], [36, 120], [-36, 120]]}],
  "animations": [{"name": "Run", "duration": 1}, {"name": "Attack", "duration": 0.5}]})";

struct Field {
  Field() {
    engine::ResetProcessState();
    engine::EngineOptions options;
    clock = std::make_shared<engine::ManualClock>();
    options.clock = clock;
    eng = std::make_unique<engine::Engine>(options);
    GameObject* eye = GameObject::Create("Camera");
    eye->GetTransform().SetLocalPosition({0, 3, -10});
    eye->AddComponent<ui::Camera>()->SetOrthographicSize(5.3f);
    asset = rig::RigDataAsset::CreateRuntimeInstance(std::make_shared<assets::TextAsset>("Unit", kUnit), {}, true, 0.01f);
  }
  ~Field() {
    eng->Shutdown();
    eng.reset();
    engine::ResetProcessState();
  }
  void WorldRigs(int n) {
    for (int i = 0; i < n; ++i) {
      GameObject* go = GameObject::Create("Unit" + std::to_string(i));
      go->GetTransform().SetLocalPosition({static_cast<float>(i % 25) * 0.24f - 3, static_cast<float>(i / 25) * 0.3f, 0});
      auto* r = go->AddComponent<rig::SkeletonAnimation>();
      r->SetSkeletonDataAsset(asset);
      r->Initialize(true);
      r->GetAnimationState()->SetAnimation(0, i % 2 ? "Run" : "Attack", true);
      r->GetMeshRenderer().sortingLayerName = "Unit";
      r->GetMeshRenderer().sortingOrder = 10000 - i;
      // Every unit has its shadow sprite beneath it.
      auto* shadow = GameObject::Create("Shadow", go)->AddComponent<ui::SpriteRenderer>();
      shadow->SetSortingLayerName("Shadow");
    }
  }
  void UiRigs(int n) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<ui::Canvas>();
    canvas->AddComponent<ui::RectTransform>();
    for (int i = 0; i < n; ++i) {
      GameObject* go = GameObject::Create("Character" + std::to_string(i), canvas);
      go->AddComponent<ui::RectTransform>()->SetSizeDelta({200, 200});
      auto* g = go->AddComponent<rig::SkeletonGraphic>();
      g->SetSkeletonDataAsset(asset);
      g->SetSlotPicture("Weapon", "IconItem_0001");
      g->GetAnimationState()->SetAnimation(0, "Run", true);
    }
  }
  std::shared_ptr<engine::ManualClock> clock;
  std::unique_ptr<engine::Engine> eng;
  std::shared_ptr<rig::RigDataAsset> asset;
};

void BM_DrawList500WorldRigs(benchmark::State& state) {
  Field f;
  f.WorldRigs(500);
  for (auto _ : state) {
    const ui::DrawList list = ui::BuildDrawList();
    benchmark::DoNotOptimize(list.Size());
  }
  state.SetLabel("goal <= 0.5 ms");
}
BENCHMARK(BM_DrawList500WorldRigs)->Unit(benchmark::kMicrosecond);

void BM_DrawList20UiRigs(benchmark::State& state) {
  Field f;
  f.UiRigs(20);
  for (auto _ : state) {
    const ui::DrawList list = ui::BuildDrawList();
    benchmark::DoNotOptimize(list.Size());
  }
}
BENCHMARK(BM_DrawList20UiRigs)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
