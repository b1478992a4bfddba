// Frame-loop cost: per component with 10,000 updating components, and per sequence
// with 10,000 sequences resumed every frame (next-frame and timer waits); the cost of
// finding the first component of a type among 10,000 others; and engine shutdown and a
// scene load, each emptying 20,000 objects. The summary gives the median of the
// repetitions (7 unless --benchmark_repetitions says otherwise) beside each goal.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "MedianReport.h"
#include "platform/async/Async.h"
#include "platform/engine/Engine.h"

namespace {

using namespace platform;

constexpr int kCount = 10'000;
constexpr int kShutdownObjects = 20'000;
constexpr int64_t kFrameNanos = engine::kNanosPerSecond / 60;
constexpr double kFrameBudgetMicros = 1e6 / 60;

struct Ticker : engine::Behaviour {
  int64_t ticks = 0;
  void Update() override { ++ticks; }
  void FixedUpdate() override { ++ticks; }
};

// Overrides no per-frame hook, like most of a screen's components.
struct Idle : engine::Behaviour {
  int64_t awakes = 0;
  void Awake() override { ++awakes; }
};

struct Bed {
  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
  std::unique_ptr<engine::Engine> eng;
  Bed() {
    engine::EngineOptions o;
    o.clock = clock;
    eng = std::make_unique<engine::Engine>(o);
  }
  void Frame() {
    clock->AdvanceNanos(kFrameNanos);
    eng->Frame();
  }
};

// Runs frames, timing only Frame(), and reports nanoseconds per item and frame.
template <typename F>
void TimeFrames(benchmark::State& state, const char* counter, F&& frame) {
  int64_t nanos = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    frame();
    nanos += std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - t0).count();
  }
  state.counters[counter] =
      static_cast<double>(nanos) / (static_cast<double>(state.iterations()) * kCount);
  state.SetItemsProcessed(state.iterations() * kCount);
}

void BM_FrameWithComponents(benchmark::State& state) {
  Bed bed;
  for (int i = 0; i < kCount; ++i) engine::GameObject::Create("c")->AddComponent<Ticker>();
  bed.Frame();  // Start calls
  TimeFrames(state, "ns_per_component", [&] { bed.Frame(); });
}
BENCHMARK(BM_FrameWithComponents)->Unit(benchmark::kMicrosecond);

// 10,000 components that override no per-frame hook: the passes have nothing to do.
void BM_FrameWithIdleComponents(benchmark::State& state) {
  Bed bed;
  for (int i = 0; i < kCount; ++i) engine::GameObject::Create("c")->AddComponent<Idle>();
  bed.Frame();
  TimeFrames(state, "ns_per_component", [&] { bed.Frame(); });
}
BENCHMARK(BM_FrameWithIdleComponents)->Unit(benchmark::kMicrosecond);

// 10,000 updating components, and one short-lived object made and destroyed each frame
// (an effect or a projectile): the registry is compacted every frame.
void BM_FrameWithOneDestroy(benchmark::State& state) {
  Bed bed;
  for (int i = 0; i < kCount; ++i) engine::GameObject::Create("c")->AddComponent<Ticker>();
  bed.Frame();
  TimeFrames(state, "ns_per_component", [&] {
    auto* shot = engine::GameObject::Create("shot");
    shot->AddComponent<Ticker>();
    engine::Destroy(shot);
    bed.Frame();
  });
}
BENCHMARK(BM_FrameWithOneDestroy)->Unit(benchmark::kMicrosecond);

// Shutdown of an engine holding 20,000 root objects, one component each (a flat
// scene, the shape a search per destroyed root made quadratic); only Shutdown() is timed.
void BM_Shutdown(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    {
      Bed bed;
      for (int i = 0; i < kShutdownObjects; ++i) {
        auto* root = engine::GameObject::Create("r");
        if (i % 2) root->AddComponent<Idle>(); else root->AddComponent<Ticker>();
      }
      bed.Frame();
      state.ResumeTiming();
      bed.eng->Shutdown();
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  state.counters["objects"] = kShutdownObjects;
}
BENCHMARK(BM_Shutdown)->Unit(benchmark::kMillisecond)->Iterations(5);

// A single-mode load that replaces a scene of 20,000 root objects with an empty one;
// the frame that performs it is timed.
void BM_SceneSwap(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    {
      Bed bed;
      engine::Scenes::Register("big", [](engine::Scene&) {
        for (int i = 0; i < kShutdownObjects; ++i) {
          auto* root = engine::GameObject::Create("r");
          if (i % 2) root->AddComponent<Idle>(); else root->AddComponent<Ticker>();
        }
      });
      engine::Scenes::Register("empty", [](engine::Scene&) {});
      bed.eng->Boot("big");
      bed.Frame();
      engine::Scenes::LoadSceneAsync("empty");
      state.ResumeTiming();
      bed.Frame();
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  state.counters["objects"] = kShutdownObjects;
}
BENCHMARK(BM_SceneSwap)->Unit(benchmark::kMillisecond)->Iterations(5);

struct Rare : engine::Behaviour {};

// The one component of its type created last, after 10,000 of another type (the worst
// case for a scan in creation order).
void BM_FindFirstObjectOfType(benchmark::State& state) {
  Bed bed;
  for (int i = 0; i < kCount; ++i) engine::GameObject::Create("c")->AddComponent<Ticker>();
  auto* rare = engine::GameObject::Create("rare")->AddComponent<Rare>();
  bed.Frame();
  for (auto _ : state) {
    Rare* found = engine::FindFirstObjectOfType<Rare>();
    if (found != rare) state.SkipWithError("wrong component");
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_FindFirstObjectOfType);

async::Sequence EveryFrame(int64_t& ticks) {
  for (;;) {
    ++ticks;
    co_await async::NextFrame();
  }
}

async::Sequence EveryTimer(int64_t& ticks) {
  for (;;) {
    ++ticks;
    co_await async::WaitForSeconds(1.0 / 120);  // due every frame
  }
}

template <async::Sequence (*Make)(int64_t&)>
void BM_ResumeSequences(benchmark::State& state) {
  Bed bed;
  auto* host = engine::GameObject::Create("host")->AddComponent<Ticker>();
  int64_t ticks = 0;
  for (int i = 0; i < kCount; ++i) async::StartCoroutine(*host, Make(ticks));
  bed.Frame();
  TimeFrames(state, "ns_per_sequence", [&] { bed.Frame(); });
  benchmark::DoNotOptimize(ticks);
}
BENCHMARK(BM_ResumeSequences<EveryFrame>)->Name("BM_ResumeSequences/NextFrame")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResumeSequences<EveryTimer>)->Name("BM_ResumeSequences/WaitForSeconds")->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // Repetitions unless asked otherwise, so that every summary figure is a median.
  std::vector<char*> args = bench_median::WithRepetitions(argc, argv, 7, "0.1");
  int count = static_cast<int>(args.size());
  args.push_back(nullptr);
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  bench_median::Reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  struct Line {
    const char* measure;
    const char* benchmark;
    double scale;      // applied to the median in microseconds
    const char* unit;
    double goal;       // 0: measured, no goal
  };
  const Line lines[] = {
      {"frame, 10,000 updating components, % of 16.7 ms", "BM_FrameWithComponents", 100 / kFrameBudgetMicros, "%", 1},
      {"frame, 10,000 idle components, % of 16.7 ms", "BM_FrameWithIdleComponents", 100 / kFrameBudgetMicros, "%", 0},
      {"frame, 10,000 updating and one destroy, % of 16.7 ms", "BM_FrameWithOneDestroy", 100 / kFrameBudgetMicros, "%",
       0},
      {"shutdown of 20,000 objects", "BM_Shutdown/iterations:5", 1e-3, "ms", 2},
      {"scene load unloading 20,000 objects", "BM_SceneSwap/iterations:5", 1e-3, "ms", 0},
      {"first component of a type among 10,000", "BM_FindFirstObjectOfType", 1e3, "ns", 0},
      {"frame, 10,000 sequences on the next frame", "BM_ResumeSequences/NextFrame", 1, "us", 0},
      {"frame, 10,000 sequences on timers", "BM_ResumeSequences/WaitForSeconds", 1, "us", 0},
  };
  std::printf("\n%-50s %10s %10s  %s\n", "measure (medians)", "figure", "goal", "");
  bool allMet = true;
  for (const Line& l : lines) {
    const auto found = reporter.medians.find(l.benchmark);
    if (found == reporter.medians.end()) continue;  // filtered out
    const double median = found->second.milliseconds * 1e3;
    const double figure = median * l.scale;
    char fig[32], goal[32];
    std::snprintf(fig, sizeof fig, "%.3g%s", figure, l.unit);
    if (l.goal > 0)
      std::snprintf(goal, sizeof goal, "<= %g%s", l.goal, l.unit);
    else
      std::snprintf(goal, sizeof goal, "-");
    const bool met = l.goal == 0 || figure <= l.goal;
    allMet = allMet && met;
    std::printf("%-50s %10s %10s  %s\n", l.measure, fig, goal, l.goal == 0 ? "" : met ? "met" : "NOT MET");
  }
  std::printf("every goal: %s\n", allMet ? "met" : "not met");
  return 0;
}
