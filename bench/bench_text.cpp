// Texts per frame: 200 labels that fit their size to narrow boxes (WidthHeight, maxSize
// 100, so every step down re-measures the wrapped text), and one frame of 200 running
// count-ups of number texts.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/config/Settings.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ProcessState.h"
#include "platform/ui/Fonts.h"
#include "shell/FontManager.h"
#include "shell/NumberText.h"
#include "shell/TextEx.h"

namespace {

using namespace platform;
using engine::GameObject;

// Runs an engine on a hand-driven clock, with a font set and a canvas as the parent of the texts
// under test. Each benchmark builds its own, adds its texts under `root` and calls Frame once so
// that they start before timing. The process-wide state is reset on both ends, so no benchmark
// inherits objects from the one before.
struct Scene {
  Scene() {
    engine::ResetProcessState();
    engine::EngineOptions options;
    clock = std::make_shared<engine::ManualClock>();
    options.clock = clock;
    eng = std::make_unique<engine::Engine>(options);
    GameObject::Create("Fonts")->AddComponent<Orvane::FontManager>()->SetFont(Orvane::LocalizeType::English);
    root = GameObject::Create("Canvas");
    root->AddComponent<ui::Canvas>();
    root->AddComponent<ui::RectTransform>();
  }
  ~Scene() {
    // The order matters: the engine shuts down and is destroyed before the process state it ran on
    // is reset.
    eng->Shutdown();
    eng.reset();
    engine::ResetProcessState();
  }
  void Frame() {
    // The integer division drops a fraction, so a step is 16,666,666 ns and 60 frames come to 40
    // ns short of a second.
    nanos += engine::kNanosPerSecond / 60;
    clock->SetNanos(nanos);
    eng->Frame();
  }
  std::shared_ptr<engine::ManualClock> clock;
  std::unique_ptr<engine::Engine> eng;
  GameObject* root = nullptr;
  int64_t nanos = 0;
};

void BM_WidthHeight200NarrowLabels(benchmark::State& state) {
  Scene s;
  std::vector<Orvane::TextEx*> labels;
  for (int i = 0; i < 200; ++i) {
    auto* t = GameObject::Create("Label" + std::to_string(i), s.root)->AddComponent<Orvane::TextEx>();
    // Widths cycle through seven values from 120 to 180, so label 6 is 180 wide and label 7 is
    // back at 120.
    t->LabelRect().SetSizeDelta({120.0f + static_cast<float>(i % 7) * 10, 40});
    t->SetAutoSizeType(Orvane::AutoSizeType::WidthHeight);
    t->SetMaxSize(100);
    t->SetText("Reward " + std::to_string(i) + ": gold, matatabi and gems for the stage clear");
    labels.push_back(t);
  }
  s.Frame();  // they start
  for (auto _ : state) {
    // The fit is called directly and no engine frame runs, so the figure holds only the sizing
    // work.
    for (Orvane::TextEx* t : labels) t->SetAutoSize();
    benchmark::DoNotOptimize(labels.front()->FontSize());
  }
  state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_WidthHeight200NarrowLabels)->Unit(benchmark::kMicrosecond);

void BM_Frame200CountUps(benchmark::State& state) {
  Scene s;
  std::vector<Orvane::IntegerText*> texts;
  for (int i = 0; i < 200; ++i) {
    auto* t = GameObject::Create("Count" + std::to_string(i), s.root)->AddComponent<Orvane::IntegerText>();
    t->LabelRect().SetSizeDelta({200, 40});
    texts.push_back(t);
  }
  s.Frame();
  int64_t target = 1000;
  for (auto _ : state) {
    state.PauseTiming();
    // All the counts start together with the same length, so the first one speaks for the rest.
    // None is running on the first pass, which starts them towards 3,000; the next start goes to
    // 9,000. Ten seconds at 60 frames a second is about 600 timed frames per start, and the
    // restart itself is not timed.
    if (texts.front()->IsCounting() == false) {
      target *= 3;
      for (auto* t : texts) t->SetIntegerAnimation(target, 10.0f);
    }
    state.ResumeTiming();
    s.Frame();
  }
  state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_Frame200CountUps)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
