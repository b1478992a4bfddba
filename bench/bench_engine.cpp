// Frame-loop cost: per component with 10,000 updating components, and per sequence
// with 10,000 sequences resumed every frame (next-frame and timer waits); and the cost
// of finding the first component of a type among 10,000 others.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "platform/async/Async.h"
#include "platform/engine/Engine.h"

namespace {

using namespace platform;

constexpr int kCount = 10'000;
constexpr int64_t kFrameNanos = engine::kNanosPerSecond / 60;

struct Ticker : engine::Behaviour {
  int64_t ticks = 0;
  void Update() override { ++ticks; }
  void FixedUpdate() override { ++ticks; }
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

BENCHMARK_MAIN();
