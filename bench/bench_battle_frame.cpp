// The battle frame's hot paths: pooled get and return over 50 keys, 500 rigs stepped
// in one tick, 1,000 sequences waiting in battle time resumed per fixed step, and an
// event raised to three handlers. Allocations are counted by a replaced operator new;
// each figure is printed beside its goal at the end.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "battle/core/BattleRigAnimation.h"
#include "battle/core/BattleUtility.h"
#include "battle/core/ObjectManager.h"
#include "state/player/SpeedUpStatus.h"
#include "battle/core/WaitForBattleUpdate.h"
#include "platform/async/Sequence.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Signal.h"

// ---- allocation counting ----
namespace {
// One running tally for the whole process. Each benchmark reads it before and after its loop and
// reports the difference, so setup allocations stay out of the figure. Relaxed order is enough
// because no other data is published through it.
std::atomic<int64_t> gAllocations{0};
// Out of line, so the compiler never pairs an inlined new with the free below.
[[gnu::noinline]] void* Take(std::size_t size, std::size_t align) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would look like a failure here, so a zero size asks for one
  // byte. aligned_alloc wants a size that is a multiple of the alignment, so 40 bytes at alignment
  // 32 become (40 + 31) / 32 * 32 = 64.
  void* p = align <= alignof(std::max_align_t) ? std::malloc(size ? size : 1)
                                                : std::aligned_alloc(align, (size + align - 1) / align * align);
  if (!p) throw std::bad_alloc();
  return p;
}
// free accepts memory from both malloc and aligned_alloc, so every delete form below can end here
// whatever alignment the block was taken with.
[[gnu::noinline]] void Give(void* p) noexcept { std::free(p); }
}  // namespace
// The forms without an alignment pass 0, which always selects the malloc branch of Take.
void* operator new(std::size_t size) { return Take(size, 0); }
void* operator new[](std::size_t size) { return Take(size, 0); }
void* operator new(std::size_t size, std::align_val_t align) { return Take(size, static_cast<std::size_t>(align)); }
void* operator new[](std::size_t size, std::align_val_t align) { return Take(size, static_cast<std::size_t>(align)); }
void operator delete(void* p) noexcept { Give(p); }
void operator delete[](void* p) noexcept { Give(p); }
void operator delete(void* p, std::size_t) noexcept { Give(p); }
void operator delete[](void* p, std::size_t) noexcept { Give(p); }
void operator delete(void* p, std::align_val_t) noexcept { Give(p); }
void operator delete[](void* p, std::align_val_t) noexcept { Give(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { Give(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { Give(p); }

namespace {

using namespace Orvane::MainGame;
using namespace platform;

// A figure of -1 means its benchmark has not run, and main leaves such rows out. The library may
// call a benchmark function several times with growing iteration counts; each call overwrites its
// figures, so the last one stands.
struct Figures {
  double poolNanos = -1, poolAllocs = -1;
  double rigMicros = -1, rigAllocs = -1;
  double waitNanos = -1, waitAllocs = -1;
  double emitNanos = -1, emitAllocs = -1;
} figures;

// A fiftieth of a second, 20 ms, the same step as the 0.02f handed to the rigs below.
constexpr int64_t kStepNanos = engine::kNanosPerSecond / 50;

// An engine on a manual clock with a running battle.
struct Bed {
  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
  std::unique_ptr<engine::Engine> eng;
  SpeedUpStatus status;
  BattleUtility* utility = nullptr;
  Bed() {
    engine::EngineOptions o;
    o.clock = clock;
    o.fixedStepNanos = kStepNanos;
    eng = std::make_unique<engine::Engine>(o);
    utility = engine::GameObject::Create("BattleUtility")->AddComponent<BattleUtility>();
    utility->Initialize(status, Reference<bool>([] { return true; }));
  }
  // The clock moves before the engine runs its frame, and by exactly one fixed step, so the frame
  // finds one new step's worth of time. Nothing here depends on real time.
  void Frame() {
    clock->AdvanceNanos(kStepNanos);
    eng->Frame();
  }
};

struct Token : BattleObjectBase {};
struct TokenPool : ObjectManager<Token, int> {
 protected:
  std::string GetName(const int& key) const override { return "Token" + std::to_string(key); }
};

// Uses the steady clock because wall-clock adjustments could make an interval negative. The two
// clock reads are part of the result, which matters more the shorter the callable is.
template <typename F>
double Nanos(F&& f) {
  auto t0 = std::chrono::steady_clock::now();
  f();
  return static_cast<double>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - t0).count());
}

void BM_PoolGetReturn50Keys(benchmark::State& state) {
  Bed bed;
  auto* pool = engine::GameObject::Create("Pool")->AddComponent<TokenPool>();
  constexpr int kKeys = 50;
  // Two untimed rounds get and return one object for every key, so first-use creation is over
  // before the allocation baseline is read.
  for (int round = 0; round < 2; ++round)
    for (int k = 0; k < kKeys; ++k) pool->ReturnObject(pool->GetObject(k), k);
  double nanos = 0;
  const int64_t allocs0 = gAllocations.load();
  for (auto _ : state) {
    // All 50 pairs share one timed interval, which spreads the cost of the clock reads over them.
    nanos += Nanos([&] {
      for (int k = 0; k < kKeys; ++k) {
        Token* t = pool->GetObject(k);
        benchmark::DoNotOptimize(t);
        // Each token goes back under the key it was taken with before the next is requested, so
        // this loop holds at most one at a time.
        pool->ReturnObject(t, k);
      }
    });
  }
  // Figures are per pair, not per iteration: 1,000 iterations make 50,000 pairs, and 2,000,000 ns
  // over them gives 40 ns.
  const double pairs = static_cast<double>(state.iterations()) * kKeys;
  figures.poolNanos = nanos / pairs;
  figures.poolAllocs = static_cast<double>(gAllocations.load() - allocs0) / pairs;
  state.counters["ns_per_get_return"] = figures.poolNanos;
  state.counters["allocs_per_get_return"] = figures.poolAllocs;
}
BENCHMARK(BM_PoolGetReturn50Keys);

// A small rig with a 72 by 120 collision box and a 0.6 s attack that raises an event halfway. The
// cast yields null if the asset read is not a RigDataAsset.
std::shared_ptr<rig::RigDataAsset> UnitRig() {
  std::string error;
  auto asset = rig::RigDataAsset::Read("BenchRig", R"({"name": "BenchRig", "skeleton": {
      "bones": [{"name": "Main"}, {"name": "Center", "parent": "Main", "y": 60}],
      "slots": [{"name": "Collision", "bone": "Main", "attachment": "Collision"},
                {"name": "Weapon", "bone": "Center", "attachment": "Weapon"}],
      "attachments": [{"name": "Collision", "type": "boundingbox", "vertices": [[-36, 0], [36, 0], [36, 120], [-36, 120]]},
                      {"name": "Weapon"}],
      "animations": [{"name": "Attack", "duration": 0.6, "events": [{"name": "Attack", "time": 0.3}],
                      "attachments": [{"slot": "Weapon", "time": 0, "attachment": "Weapon"}]}]}})",
                                       &error);
  return std::dynamic_pointer_cast<rig::RigDataAsset>(asset);
}

void BM_Step500Rigs(benchmark::State& state) {
  Bed bed;
  auto asset = UnitRig();
  std::vector<BattleRigAnimation*> rigs;
  int64_t events = 0;
  for (int i = 0; i < 500; ++i) {
    auto* r = engine::GameObject::Create("Rig")->AddComponent<BattleRigAnimation>();
    r->SetType(BattleRigAnimation::UpdateType::SelfUpdate);
    r->SetRigData(asset);
    r->EventCallback = [&events](auto&, const auto&) { ++events; };
    r->CompleteCallback = [&events](auto&) { ++events; };
    // Rig i starts i milliseconds into the looping attack, from 0 to 0.499 s. A 20 ms step spans
    // about 20 neighbouring rigs, so the event at 0.3 s is spread over many ticks instead of
    // reaching all 500 at once.
    r->GetAnimationState()->SetAnimation(0, "Attack", true)->SetTrackTime(0.001f * static_cast<float>(i));
    rigs.push_back(r);
  }
  // One untimed update keeps whatever the rigs allocate on their first step out of the count.
  for (auto* r : rigs) r->Update(0.02f);
  double nanos = 0;
  const int64_t allocs0 = gAllocations.load();
  for (auto _ : state) {
    nanos += Nanos([&] {
      // Update is called directly, without an engine frame, so the figure holds the rigs' work
      // alone.
      for (auto* r : rigs) r->Update(0.02f);
    });
  }
  benchmark::DoNotOptimize(events);
  // The figure is for the whole tick of 500 rigs, so 20 us would be 40 ns for each rig.
  figures.rigMicros = nanos / 1000.0 / static_cast<double>(state.iterations());
  figures.rigAllocs = static_cast<double>(gAllocations.load() - allocs0) / static_cast<double>(state.iterations());
  state.counters["us_per_500_rigs"] = figures.rigMicros;
  state.counters["allocs_per_tick"] = figures.rigAllocs;
}
BENCHMARK(BM_Step500Rigs);

// Never finishes: each resume counts itself and waits again. The 0.01 s wait is shorter than the
// 0.02 s step, so one step is long enough for it to come due. The counter is held by reference and
// must outlive any further resume.
async::Sequence WaitForever(int64_t& resumes) {
  for (;;) {
    co_await WaitForBattleUpdate::Update.Wait(0.01f);
    ++resumes;
  }
}

void BM_Resume1000BattleWaits(benchmark::State& state) {
  Bed bed;
  int64_t resumes = 0;
  for (int i = 0; i < 1000; ++i) async::StartCoroutine(*bed.utility, WaitForever(resumes));
  // Three full frames let the sequences start and settle into waiting before the baselines are
  // taken.
  for (int i = 0; i < 3; ++i) bed.Frame();
  // The queue's own pass, measured apart from the rest of the frame.
  auto* queue = BattleWaitQueue::Current();
  double nanos = 0;
  const int64_t allocs0 = gAllocations.load();
  const int64_t resumes0 = resumes;
  for (auto _ : state) {
    // The clock is advanced by hand, outside the timed part, because the engine's frame is not run
    // here and the waits would otherwise see no time pass.
    bed.clock->AdvanceNanos(kStepNanos);
    nanos += Nanos([&] { queue->OnFixedStepEnd(); });
  }
  const double n = static_cast<double>(state.iterations()) * 1000;
  figures.waitNanos = nanos / n;
  figures.waitAllocs = static_cast<double>(gAllocations.load() - allocs0) / static_cast<double>(state.iterations());
  state.counters["ns_per_sequence"] = figures.waitNanos;
  state.counters["allocs_per_step"] = figures.waitAllocs;
  // A check on the measurement itself: 1,000 means that, on average, every sequence was resumed
  // once per step.
  state.counters["resumes_per_step"] = static_cast<double>(resumes - resumes0) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Resume1000BattleWaits);

void BM_EmitThreeHandlers(benchmark::State& state) {
  engine::Signal<int> signal;
  // Each handler adds to its own sum, chosen by the captured i, so n emits of 1 leave a + b + c at
  // 3n.
  int64_t a = 0, b = 0, c = 0;
  // Captures beyond the small buffer of a handler.
  for (int i = 0; i < 3; ++i) signal.Connect([&a, &b, &c, i](int v) { (i == 0 ? a : i == 1 ? b : c) += v; });
  double nanos = 0;
  const int64_t allocs0 = gAllocations.load();
  for (auto _ : state) {
    nanos += Nanos([&] { signal.Emit(1); });
  }
  benchmark::DoNotOptimize(a + b + c);
  figures.emitNanos = nanos / static_cast<double>(state.iterations());
  figures.emitAllocs = static_cast<double>(gAllocations.load() - allocs0) / static_cast<double>(state.iterations());
  state.counters["ns_per_emit"] = figures.emitNanos;
  state.counters["allocs_per_emit"] = figures.emitAllocs;
}
BENCHMARK(BM_EmitThreeHandlers);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Initialize removes the flags it knows, so anything left over is a mistake on the command line
  // and ends the run with status 1.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  struct Goal {
    const char* name;
    double figure;
    double goal;
    const char* unit;
  };
  // The figures are copied into the table here, so it has to be built after the benchmarks have
  // run.
  const Goal goals[] = {
      {"pool get and return, 50 keys", figures.poolNanos, 50, " ns"},
      {"pool get and return: allocations", figures.poolAllocs, 0, ""},
      {"500 rigs stepped in one tick", figures.rigMicros, 20, " us"},
      {"500 rigs stepped: allocations per tick", figures.rigAllocs, 0, ""},
      {"battle wait resumed per step, of 1,000", figures.waitNanos, 100, " ns"},
      {"battle waits: allocations per step", figures.waitAllocs, 0, ""},
      {"event raised to three handlers: allocations", figures.emitAllocs, 0, ""},
  };
  std::printf("\n%-46s %12s %10s\n", "goal", "figure", "goal");
  for (const Goal& g : goals) {
    if (g.figure < 0) continue;  // filtered out
    // Figure and unit take 10 + 2 characters, matching the 12-wide heading. A figure equal to its
    // goal counts as met, and a missed goal changes only this text, not the exit status.
    std::printf("%-46s %10.3f%-2s <= %g%s  %s\n", g.name, g.figure, g.unit, g.goal, g.unit,
                g.figure <= g.goal ? "met" : "NOT MET");
  }
  return 0;
}
