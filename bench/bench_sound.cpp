// Starting battle effects at the rate a crowded battle asks for them: 1,000 PlayBattleSe
// a frame for 600 frames, through the per-frame and overall caps, the take-overs of a
// full pool and the end watch. Reported per call: nanoseconds (the calls only, not the
// frames between them) and heap allocations, counted at operator new; only a handle
// for a sound that plays should allocate.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "shell/FakeAssetLoader.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "shell/ResourceManager.h"
#include "shell/SoundManager.h"

namespace {
std::atomic<uint64_t> g_allocations{0};
}  // namespace

// GCC cannot see that every form below ends in malloc and free.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
// The sized and array forms all end in the plain pair.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { ::operator delete(p); }
void operator delete(void* p, std::size_t) noexcept { ::operator delete(p); }
void operator delete[](void* p, std::size_t) noexcept { ::operator delete(p); }

namespace {

using Orvane::SeDefine;
using Orvane::SoundManager;

constexpr int kCallsPerFrame = 1000;
constexpr int kFrames = 600;

struct World {
  std::shared_ptr<platform::engine::ManualClock> clock = std::make_shared<platform::engine::ManualClock>();
  std::unique_ptr<platform::engine::Engine> engine;
  FakeAssetLoader loader;
  SoundManager* sound = nullptr;

  explicit World(const std::vector<SeDefine>& ses) {
    platform::engine::EngineOptions options;
    options.clock = clock;
    engine = std::make_unique<platform::engine::Engine>(options);
    sound = platform::engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    sound->SetResourceManager(std::make_unique<Orvane::ResourceManager>(loader));
    sound->Initialize();
    sound->RegisterSe(ses);
    sound->StartLoadSound();
    loader.CompleteAll();
    Frame();
  }
  ~World() { engine->Shutdown(); }
  void Frame() {
    clock->AdvanceSeconds(1.0 / 60);
    engine->Frame();
  }
};

void Run(benchmark::State& state, const std::vector<SeDefine>& ses) {
  World world(ses);
  uint64_t calls = 0;
  uint64_t played = 0;
  uint64_t allocations = 0;
  for (auto _ : state) {
    double seconds = 0;
    std::size_t next = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
      const uint64_t before = g_allocations.load(std::memory_order_relaxed);
      const auto start = std::chrono::steady_clock::now();
      for (int i = 0; i < kCallsPerFrame; ++i) {
        auto handle = world.sound->PlayBattleSe(ses[next]);
        played += handle != nullptr;
        benchmark::DoNotOptimize(handle);
        if (++next == ses.size()) next = 0;
      }
      seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      allocations += g_allocations.load(std::memory_order_relaxed) - before;
      calls += kCallsPerFrame;
      world.Frame();
    }
    state.SetIterationTime(seconds);
  }
  state.counters["ns_per_call"] = benchmark::Counter(static_cast<double>(calls), benchmark::Counter::kIsRate |
                                                                                    benchmark::Counter::kInvert);
  state.counters["allocs_per_call"] = static_cast<double>(allocations) / static_cast<double>(calls);
  state.counters["played_per_call"] = static_cast<double>(played) / static_cast<double>(calls);
  state.counters["allocs_per_played"] = played ? static_cast<double>(allocations) / static_cast<double>(played) : 0;
}

// One effect: two copies a frame play, the rest are over the frame's cap.
void BM_PlayBattleSe_OneEffect(benchmark::State& state) { Run(state, {SeDefine::EnemyAttackHit}); }

// Every effect in turn: the pool is full all the time, the overall caps stop the oldest
// copies and the rest take over the oldest players.
void BM_PlayBattleSe_EveryEffect(benchmark::State& state) {
  std::vector<SeDefine> ses;
  for (const auto& [se, name] : Orvane::kSeDefineNames)
    if (se != SeDefine::Prologue) ses.push_back(se);
  Run(state, ses);
}

BENCHMARK(BM_PlayBattleSe_OneEffect)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayBattleSe_EveryEffect)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
