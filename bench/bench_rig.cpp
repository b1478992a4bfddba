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

// Times how long the draw list takes to build for scenes full of rigs, and how long a rig's text
// takes to read. Field brings up an engine with a camera and one shared rig asset, its methods
// fill the scene, and the loops rebuild the list from that unchanged scene. The two reading
// benchmarks work on generated text and need no Field. The library's own main runs them all, so no
// medians are compared with a goal here.
constexpr const char* kUnit = R"({"name": "Unit", "bones": [{"name": "root"}, {"name": "Center", "parent": "root", "y": 60}],
  "slots": [{"name": "Collision", "bone": "root", "attachment": "Collision"}, {"name": "Weapon", "bone": "Center", "attachment": ""}],
  "attachments": [{"name": "Collision", "type": "boundingbox", "vertices": [[-36, 0], [36, 0], [36, 120], [-36, 120]]}],
  "animations": [{"name": "Run", "duration": 1}, {"name": "Attack", "duration": 0.5}]})";

struct Field {
  Field() {
    // Each benchmark makes its own engine in the same process, so process-wide state is reset
    // before the engine is built and again after it is gone.
    engine::ResetProcessState();
    engine::EngineOptions options;
    // Nothing here advances this clock, so every pass sees the same moment.
    clock = std::make_shared<engine::ManualClock>();
    options.clock = clock;
    eng = std::make_unique<engine::Engine>(options);
    GameObject* eye = GameObject::Create("Camera");
    eye->GetTransform().SetLocalPosition({0, 3, -10});
    eye->AddComponent<ui::Camera>()->SetOrthographicSize(5.3f);
    asset = rig::RigDataAsset::CreateRuntimeInstance(std::make_shared<assets::TextAsset>("Unit", kUnit), {}, true, 0.01f);
  }
  ~Field() {
    // Shut down first, then destroy, then reset. The asset is a member and is released only after
    // this body, so it outlives the engine.
    eng->Shutdown();
    eng.reset();
    engine::ResetProcessState();
  }
  void WorldRigs(int n) {
    for (int i = 0; i < n; ++i) {
      GameObject* go = GameObject::Create("Unit" + std::to_string(i));
      // Rows of 25: unit 30 is in column 5 of row 1, at x = -1.8 and y = 0.3. With 500 units the
      // field spans x from -3 to 2.76 and y from 0 to 5.7.
      go->GetTransform().SetLocalPosition({static_cast<float>(i % 25) * 0.24f - 3, static_cast<float>(i / 25) * 0.3f, 0});
      auto* r = go->AddComponent<rig::SkeletonAnimation>();
      // All units share one asset, so its text is not parsed per unit. It is set before
      // Initialize, and the animation state is used only after that.
      r->SetSkeletonDataAsset(asset);
      r->Initialize(true);
      r->GetAnimationState()->SetAnimation(0, i % 2 ? "Run" : "Attack", true);
      r->GetMeshRenderer().sortingLayerName = "Unit";
      // Each unit gets an order of its own, 10000 down to 9501 for 500 units, so no two rigs tie
      // within the layer.
      r->GetMeshRenderer().sortingOrder = 10000 - i;
      // Every unit has its shadow sprite beneath it.
      auto* shadow = GameObject::Create("Shadow", go)->AddComponent<ui::SpriteRenderer>();
      // A layer apart from the rigs: 500 units put 1,000 renderers in two layers before the sort.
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
      // The Weapon slot has an empty attachment in kUnit, so this picture is what fills it.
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
    // The list is made and destroyed within the pass, so freeing it is part of the time.
    const ui::DrawList list = ui::BuildDrawList();
    benchmark::DoNotOptimize(list.Size());
  }
  // Only text beside the figure; nothing checks the time against it.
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

// A rig file of an enemy's size (the battle reads one when a new kind's group first
// appears), and the skeleton text a copy of that rig reads again.
std::string EnemyRigFile() {
  // The root stands without a comma and each further bone brings its own in front, so the joined
  // text is a valid array: eight bones, seven of them children of root. The attachments are joined
  // the same way.
  std::string bones = R"({"name": "root"})";
  for (const char* b : {"body", "head", "Main", "Center", "Shoot", "HPBone", "AssX"})
    bones += std::string(R"(, {"name": ")") + b + R"(", "parent": "root", "x": 36.0, "y": 57.6})";
  std::string attachments = R"({"name": "Body", "type": "region"})";
  for (const char* a : {"Collision", "Collision2"})
    attachments += std::string(R"(, {"name": ")") + a +
                   R"(", "type": "boundingbox", "vertices": [[-36.0, 0], [36.0, 0], [36.0, 96], [-36.0, 96]]})";
  // In a raw string \n stays a backslash and an n, which JSON reads as a line break. A real line
  // break inside a JSON string would be invalid.
  return R"({"atlases": [{"materials": [{"name": "E_Material", "texture": {"color": "7C5904FF", "height": 32,
    "name": "E", "width": 32}}], "name": "E_Atlas", "text": "E.png\nsize: 32,32\nBody\n  xy: 0, 0\n"}],
    "mix": {"default": 0.2, "duration": [0.1, 0.1], "from": ["Idle", "Attack"], "to": ["Attack", "Idle"]},
    "name": "E", "scale": 0.01, "skeleton": {"animations": [{"duration": 0.8, "name": "Run"},
    {"duration": 0.6, "events": [{"name": "Attack", "time": 0.3}], "name": "Attack"}, {"duration": 0.8, "name": "Death"},
    {"duration": 0.4, "name": "Start"}, {"duration": 1.0, "name": "Roop"}, {"duration": 0.4, "name": "End"}],
    "attachments": [)" + attachments + R"(], "bones": [)" + bones + R"(], "name": "E", "slots": [
    {"attachment": "Body", "bone": "body", "name": "Body"}, {"attachment": "Collision", "bone": "Main", "name": "Collision"},
    {"attachment": "", "bone": "Main", "name": "Collision2"}, {"attachment": "", "bone": "Center", "name": "Weapon"}]}})";
}

void BM_ReadEnemyRigFile(benchmark::State& state) {
  const std::string file = EnemyRigFile();
  std::string error;
  // One read before the loop checks the text. After SkipWithError the loop does not run, so a
  // failed read is never timed as a fast one.
  if (!rig::RigDataAsset::Read("E_RigData.asset", file, &error)) state.SkipWithError(error.c_str());
  for (auto _ : state) benchmark::DoNotOptimize(rig::RigDataAsset::Read("E_RigData.asset", file, &error));
}
BENCHMARK(BM_ReadEnemyRigFile)->Unit(benchmark::kMicrosecond);

void BM_ReadEnemySkeletonText(benchmark::State& state) {
  std::string error;
  // The variable hides the namespace of the same name, but a name before :: is looked up only
  // among namespaces and types, so rig::ReadSkeletonData below still compiles.
  auto rig = std::dynamic_pointer_cast<rig::RigDataAsset>(rig::RigDataAsset::Read("E_RigData.asset", EnemyRigFile(), &error));
  if (!rig) {
    state.SkipWithError(error.c_str());
    // Needed here because the next statement uses the pointer.
    return;
  }
  // Taken out before the loop, so only the skeleton is parsed in the timed part, without the atlas
  // and mix data around it.
  const std::string text = rig->SkeletonJson()->Text();
  for (auto _ : state) benchmark::DoNotOptimize(rig::ReadSkeletonData(text));
}
BENCHMARK(BM_ReadEnemySkeletonText)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
