// The battle's per-hit arithmetic: 10 million damage computations with random critical,
// panic and boss flags (allocations counted at malloc), body and attack-box overlap
// tests, and one unit tick with two status effects running. Each figure is the median
// of the repetitions (ORVANE_BENCH_REPETITIONS), printed beside its goal.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "MallocCount.h"
#include "MedianReport.h"
#include "battle/core/AttackRelay.h"
#include "battle/core/BattleUtility.h"
#include "battle/core/BuffManager.h"
#include "battle/core/SoldierUnitBase.h"
#include "state/player/SpeedUpStatus.h"
#include "battle/core/UnitCollision.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/random/Random.h"
#include "platform/rig/RigDataAsset.h"
#include "store/master/StageMasterData.h"

namespace {

namespace engine = platform::engine;
using namespace Orvane::MainGame;
using Orvane::Utility::NumeralEx;

// One benchmark iteration is this whole batch, so the library's own loop cost per hit is
// negligible.
constexpr int kHits = 10'000'000;

// Holds no state and answers with constants, so nothing a hit or a tick does can change these
// values. It is the third target in the damage benchmark and also the parameter of BenchUnit.
class PlainTarget final : public SoldierParameterBase {
 public:
  NumeralEx MaxHitPoint() const override { return NumeralEx(1e12); }
  NumeralEx HitPointRecovery() const override { return 0; }
  NumeralEx Attack() const override { return 10; }
  float AttackSpeed() const override { return 1; }
  float AttackRange() const override { return 10; }
  float CriticalRate() const override { return 0; }
  NumeralEx CriticalAttack() const override { return 1; }
  float SuperCriticalRate() const override { return 0; }
  NumeralEx SuperCriticalAttack() const override { return 1; }
  NumeralEx BossDamageRate() const override { return 1; }
  float Avoidance() const override { return 0.05f; }
  float DefenceRate() const override { return 0.2f; }
};

void BM_GetDamage(benchmark::State& state) {
  // A fixed seed at the start of every run makes each repetition begin from the same random state,
  // so the medians compare like with like.
  platform::random::App().InitState(3);
  Orvane::Data::EnemyStatusMasterData row;
  row.c = 1e6f;
  row.d = 10;
  // Both enemies come from the same row and the same numbers; only the grade passed to Initialize
  // differs, which isolates the boss case.
  EnemyParameter boss(row), normal(row);
  boss.Initialize(NumeralEx(1e20), 1, Orvane::EnemyGrade::Boss, Orvane::EnemyType::Normal);
  normal.Initialize(NumeralEx(1e20), 1, Orvane::EnemyGrade::Normal, Orvane::EnemyType::Normal);
  PlainTarget plain;
  // One manager stays without effects and the other carries Panic, so the loop can switch the flag
  // by choosing a manager instead of starting and clearing effects per hit.
  BuffManager calm, panicked;
  panicked.StartBuff(std::array<BuffType, 1>{BuffType::Panic});
  // A hero-like attacker: critical x3, super-critical x2 on top, boss x1.5.
  class Attacker final : public SoldierParameterBase {
   public:
    NumeralEx MaxHitPoint() const override { return 1; }
    NumeralEx HitPointRecovery() const override { return 0; }
    NumeralEx Attack() const override { return NumeralEx(123456789.0); }
    float AttackSpeed() const override { return 1; }
    float AttackRange() const override { return 10; }
    float CriticalRate() const override { return 0.5f; }
    NumeralEx CriticalAttack() const override { return 3; }
    float SuperCriticalRate() const override { return 0.3f; }
    NumeralEx SuperCriticalAttack() const override { return 2; }
    NumeralEx BossDamageRate() const override { return NumeralEx(1.5); }
    float Avoidance() const override { return 0; }
    float DefenceRate() const override { return 0; }
  } hero;
  AttackParameter attack(AttackType::Normal);
  // The attack is set up once from the hero. Every hit then builds its own relay from it, so the
  // relay's construction is part of the measured cost.
  attack.Initialize(hero);
  const std::array<const SoldierParameterBase*, 3> targets{&boss, &normal, &plain};
  const std::array<const BuffManager*, 2> buffs{&calm, &panicked};
  uint64_t allocations = 0;
  for (auto _ : state) {
    // Read inside the iteration, right around the hits, so allocations made by the benchmark
    // library between iterations are left out.
    const uint64_t before = bench_malloc::Count();
    for (int i = 0; i < kHits; ++i) {
      AttackRelay relay(attack);
      // The target changes with every hit and the buff manager with every fourth: hit 5 picks
      // plain and panicked. The pattern repeats after 24 hits, in which each of the six pairings
      // occurs four times.
      benchmark::DoNotOptimize(relay.GetDamage(*targets[static_cast<std::size_t>(i) % 3], *buffs[(i >> 2) & 1]));
    }
    allocations += bench_malloc::Count() - before;
  }
  state.counters["allocs"] = static_cast<double>(allocations);
  // A rate divided into one gives seconds per hit, despite the counter's name: 10 million hits in
  // 0.8 s are stored as 8e-8, which main multiplies by 1e9 to print 80 ns.
  state.counters["ns_per_hit"] = benchmark::Counter(static_cast<double>(state.iterations()) * kHits,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// UseRealTime also appends "/real_time" to the reported name, and main looks the result up under
// that longer name.
BENCHMARK(BM_GetDamage)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BodyOverlap(benchmark::State& state) {
  std::vector<UnitCollision> bodies(64);
  for (std::size_t i = 0; i < bodies.size(); ++i) {
    // The two flags follow i % 2 and i % 3, so all four combinations of them occur among the 64
    // bodies.
    bodies[i].Initialize(Rect{-0.3f, 0, 0.6f, 1.2f}, 1, i % 2 == 1, i % 3 == 0);
    // Bodies stand 4 apart along x but are only 0.6 wide, while y cycles through 0 to 4 and z
    // through 0 to 6. The tests therefore meet varied heights and depths, not one repeated case.
    bodies[i].SetPosition(Vector3{static_cast<float>(i) * 4.0f, static_cast<float>(i % 5), static_cast<float>(i % 7)});
  }
  AttackFieldCollision box(12, 8, 2, 0, 20, 0);
  box.SetHeightCheck(true);
  int64_t hits = 0;
  for (auto _ : state) {
    for (std::size_t i = 0; i < bodies.size(); ++i) {
      // The box follows along x to the body under test but keeps y at 0 and z at 3, so the body's
      // own height and depth vary against it.
      box.SetPosition(Vector3{static_cast<float>(i) * 4.0f, 0, 3});
      hits += box.IsCollision(bodies[i]);
      // Each body is tested against the next one, and the modulo pairs the last, 63, with body 0.
      // Adding the results to hits keeps the tests from being optimized away.
      hits += bodies[i].IsCollision(bodies[(i + 1) % bodies.size()], true);
    }
  }
  benchmark::DoNotOptimize(hits);
  // Two tests per body make 128 per iteration; the inverted rate is again in seconds.
  state.counters["ns_per_test"] = benchmark::Counter(static_cast<double>(state.iterations()) * bodies.size() * 2,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BodyOverlap)->UseRealTime();

// Both overloads return the same member, so const and non-const callers see one set of values.
class BenchUnit final : public SoldierUnitBase {
 public:
  PlainTarget parameter;
  SoldierParameterBase& SoldierParameter() override { return parameter; }
  const SoldierParameterBase& SoldierParameter() const override { return parameter; }
  int32_t Number() const override { return 1; }
};

void BM_UnitTickWithTwoEffects(benchmark::State& state) {
  auto clock = std::make_shared<engine::ManualClock>();
  engine::EngineOptions options;
  options.clock = clock;
  // A 64th of a second is 15,625,000 ns and is exact in binary floating point, so converting the
  // step to seconds brings no rounding.
  options.fixedStepNanos = engine::kNanosPerSecond / 64;
  engine::Engine eng(options);
  SpeedUpStatus status;
  auto* utility = engine::GameObject::Create("BattleUtility")->AddComponent<BattleUtility>();
  utility->Initialize(status, Reference<bool>([] { return true; }));
  clock->AdvanceNanos(engine::kNanosPerSecond / 64);
  eng.Frame();
  std::string error;
  auto asset = std::dynamic_pointer_cast<platform::rig::RigDataAsset>(platform::rig::RigDataAsset::Read(
      "BenchUnit",
      R"({"name": "BenchUnit", "skeleton": {"bones": [{"name": "Main"}, {"name": "Center", "parent": "Main", "y": 20}],
        "slots": [{"name": "Collision", "bone": "Main", "attachment": "Collision"}],
        "attachments": [{"name": "Collision", "type": "boundingbox", "vertices": [[-10, 0], [10, 0], [10, 40], [-10, 40]]}],
        "animations": [{"name": "Run", "duration": 1}, {"name": "Attack", "duration": 1}, {"name": "Death", "duration": 0.5}]}})",
      &error));
  auto* go = engine::GameObject::Create("Unit");
  auto* rigObject = engine::GameObject::Create("Rig");
  // The rig child and its data are in place before the unit is added and initialized. Keep that
  // order, so that Initialize does not run on a unit without a rig.
  rigObject->SetParent(go, false);
  rigObject->AddComponent<BattleRigAnimation>()->SetRigData(asset);
  auto* unit = go->AddComponent<BenchUnit>();
  unit->SetPosition(Vector3{0, 0, 0});
  unit->Initialize();
  unit->StartAnimation(SoldierUnitBase::UnitState::Movement, true, false);
  uint64_t allocations = 0;
  int64_t ticks = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Fright slows and panic doubles damage; both far from ending.
    unit->BuffManager().Clear();
    // The effects are cleared and started afresh for every iteration, so they do not pile up or
    // run out however many iterations are made. This happens while timing is paused and before the
    // allocation count is read, so neither figure includes it.
    unit->BuffManager().StartBuff(std::array<BuffType, 2>{BuffType::Fright, BuffType::Panic});
    state.ResumeTiming();
    const uint64_t before = bench_malloc::Count();
    // Pausing and resuming the timer has a cost of its own, and 32 ticks per iteration dilute it.
    // ObjectUpdate is called directly, without an engine frame.
    for (int i = 0; i < 32; ++i) unit->ObjectUpdate();
    allocations += bench_malloc::Count() - before;
    ticks += 32;
  }
  state.counters["allocs"] = static_cast<double>(allocations);
  state.counters["ns_per_tick"] =
      benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UnitTickWithTwoEffects)->UseRealTime();

// Gives -1 when the benchmark was filtered out or has no such counter, a value no real time or
// count can take. The order of the two checks matters, since the iterator may be read only once it
// is known not to be the end.
double Counter(const bench_median::Reporter& r, const std::string& name, const std::string& counter) {
  const auto it = r.medians.find(name);
  if (it == r.medians.end() || !it->second.counters.contains(counter)) return -1;
  return it->second.counters.at(counter);
}

}  // namespace

int main(int argc, char** argv) {
  bench_median::Reporter reporter;
  // Fills the reporter that every line below reads from, so it must come first; if it fails, no
  // summary is printed.
  if (!bench_median::RunAll(argc, argv, 5, reporter)) return 1;

  std::printf("\nMedians of %d repetitions, wall time\n", bench_median::RepetitionsRun());
  const double hit = Counter(reporter, "BM_GetDamage/real_time", "ns_per_hit") * 1e9;
  const double allocs = Counter(reporter, "BM_GetDamage/real_time", "allocs");
  // The verdict needs both the time and exactly zero allocations, so a missing result, with its
  // -1, cannot pass as met.
  std::printf("%-52s %9.1f ns   goal <= 100 ns, 0 allocations   %s (%.0f allocations)\n",
              "one damage computation (10 million, random flags)", hit, hit <= 100 && allocs == 0 ? "met" : "NOT met",
              allocs);
  std::printf("%-52s %9.2f ns   no goal\n", "one body or attack-box overlap test",
              Counter(reporter, "BM_BodyOverlap/real_time", "ns_per_test") * 1e9);
  std::printf("%-52s %9.1f ns   no goal (%.0f allocations)\n", "one unit tick, two effects running",
              Counter(reporter, "BM_UnitTickWithTwoEffects/real_time", "ns_per_tick") * 1e9,
              Counter(reporter, "BM_UnitTickWithTwoEffects/real_time", "allocs"));
  return 0;
}
