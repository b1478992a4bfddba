// The enemy side's queries over 200 living enemies (leader, range, hits, stand-still),
// and 200 shots in flight stepped and hit-tested against them in one tick. Allocations
// are counted at the C library's level; each figure is printed beside its goal.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "MallocCount.h"
#include "MedianReport.h"
#include "battle/core/BattleObjectManager.h"
#include "battle/core/BattleUtility.h"
#include "battle/core/EnemyUnitManager.h"
#include "battle/core/ShootObjectManager.h"
#include "state/player/SpeedUpStatus.h"
#include "battle/specialmoves/ShootObject.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/random/Random.h"
#include "platform/rig/RigDataAsset.h"
#include "state/progression/BattleStageData.h"

namespace {

using namespace Orvane::MainGame;
using namespace platform;
using Orvane::Utility::NumeralEx;

// Also printed in the report's heading, so the count summoned and the count reported stay the same
// number.
constexpr int kEnemies = 200;
// The row label in main spells out 200 as text, so a change here needs that label changed too.
constexpr int kShots = 200;

// The rig is parsed from text held in the code, so no asset file is needed. Its collision outline
// spans x -0.1 to 0.1 and y 0 to 0.4: a box 0.2 wide and 0.4 high standing on the Main bone. The
// cast gives null if the asset read is of another type.
std::shared_ptr<rig::RigDataAsset> EnemyRig() {
  std::string error;
  auto asset = rig::RigDataAsset::Read("BenchEnemy", R"({"name": "BenchEnemy", "skeleton": {
      "bones": [{"name": "Main"}, {"name": "Center", "parent": "Main", "y": 0.2}],
      "slots": [{"name": "Collision", "bone": "Main", "attachment": "Collision"}],
      "attachments": [{"name": "Collision", "type": "boundingbox",
                       "vertices": [[-0.1, 0], [0.1, 0], [0.1, 0.4], [-0.1, 0.4]]}],
      "animations": [{"name": "Run", "duration": 1}, {"name": "Death", "duration": 0.5}]}})",
                                       &error);
  return std::dynamic_pointer_cast<rig::RigDataAsset>(asset);
}

// A unit the queries measure from.
class Probe final : public SoldierUnitBase {
 public:
  // Fixed numbers, so nothing a shot takes from its shooter depends on a saved player. Both
  // critical rates, avoidance and defence are 0.
  struct Parameter final : SoldierParameterBase {
    NumeralEx MaxHitPoint() const override { return 1; }
    NumeralEx HitPointRecovery() const override { return 0; }
    NumeralEx Attack() const override { return 1; }
    float AttackSpeed() const override { return 1; }
    float AttackRange() const override { return 10; }
    float CriticalRate() const override { return 0; }
    NumeralEx CriticalAttack() const override { return 1; }
    float SuperCriticalRate() const override { return 0; }
    NumeralEx SuperCriticalAttack() const override { return 1; }
    NumeralEx BossDamageRate() const override { return 1; }
    float Avoidance() const override { return 0; }
    float DefenceRate() const override { return 0; }
    bool IsFly() const override { return false; }
  } parameter;
  // Both overloads hand out the same member, so a change made through this one shows through the
  // const one, and the reference is good for as long as the probe lives.
  SoldierParameterBase& SoldierParameter() override { return parameter; }
  const SoldierParameterBase& SoldierParameter() const override { return parameter; }
  int32_t Number() const override { return 0; }
};

// A battle scene with 200 living enemies spread ahead of a probe at x 0.
struct Scene {
  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
  std::unique_ptr<engine::Engine> eng;
  SpeedUpStatus status;
  std::vector<Orvane::Data::EnemyStatusMasterData> rows;
  // Scene never deletes these three; they point at components added to engine objects.
  EnemyUnitManager* enemies = nullptr;
  BattleObjectManager* objects = nullptr;
  Probe* probe = nullptr;
  std::shared_ptr<rig::RigDataAsset> asset = EnemyRig();

  // Order matters here: the engine comes before the first GameObject, the shot manager is attached
  // before the object manager's Initialize(), and the enemies stand in place before the closing
  // Frame().
  Scene() {
    engine::EngineOptions o;
    o.clock = clock;
    // A second divided by 64 is 15,625,000 ns with no remainder. Frame() moves the clock by the
    // same amount, so each frame brings exactly one fixed step's worth of time.
    o.fixedStepNanos = engine::kNanosPerSecond / 64;
    eng = std::make_unique<engine::Engine>(o);
    auto* utility = engine::GameObject::Create("BattleUtility")->AddComponent<BattleUtility>();
    utility->Initialize(status, Reference<bool>([] { return true; }));
    objects = engine::GameObject::Create("Objects")->AddComponent<BattleObjectManager>();
    auto* shots = engine::GameObject::Create("Shots")->AddComponent<ShootObjectManager>();
    // Thirteen entries, so indices 0 to 12 all give the same sprite name.
    shots->comradeSpriteList.assign(13, "Shot");
    objects->shootObjectManager = shots;
    objects->Initialize();
    utility->SetBattleObject(objects);
    Orvane::Data::EnemyStatusMasterData row;
    row.a = 1;
    row.c = 1e6;
    row.f = 0;
    row.l = 1;
    row.k = "BenchEnemy";
    rows = {row};
    enemies = engine::GameObject::Create("Enemies")->AddComponent<EnemyUnitManager>();
    // The loader ignores what is asked for and calls back before it returns, so no frames have to
    // pass while a rig loads. It captures this, so the Scene must stay at one address, which the
    // static in TheScene() ensures.
    enemies->SetRigLoader([this](const auto&, auto completed) { completed(asset); });
    enemies->Initialize(nullptr, rows, nullptr, {}, nullptr, nullptr);
    // The stage lists no enemy groups; the enemies come from the summoning loop below.
    std::vector<Orvane::EnemyGroupData> none;
    Orvane::NormalBattleStageData stage(std::move(none), "", "", 1, 1, 1, 1, 1, 0, 0,
                                        Orvane::NormalBattleStageData::StageDataType::Normal, {}, 25);
    // The id 1 runs through three steps in order: its rig is registered, its original is created,
    // and then it is summoned 200 times.
    enemies->RegisterEnemyRigData(stage, {1}, true);
    enemies->CreateOriginalEnemy({1});
    // The fixed seed gives every run of the same build the same layout. x falls between 20 and 120
    // and depth between 16.65 and 49.95, so the probe at depth 33 faces about the middle of the
    // band.
    random::Generator g(5);
    for (int i = 0; i < kEnemies; ++i)
      enemies->SummonEnemy(1, Orvane::EnemyGrade::Normal, Orvane::EnemyType::Normal, g.Range(20.0f, 120.0f),
                           g.Range(16.65f, 49.95f), 1, 1);
    auto* go = engine::GameObject::Create("Probe");
    // The rig child gets its data before the probe's Initialize() runs.
    auto* rigObject = engine::GameObject::Create("Rig", go);
    rigObject->AddComponent<BattleRigAnimation>()->SetRigData(asset);
    probe = go->AddComponent<Probe>();
    probe->SetPosition(Vector3{0, 0, 33});
    probe->Initialize();
    // One frame passes before anything is measured, so first-frame work stays out of the figures.
    Frame();
  }
  // The clock moves first, so the frame that follows sees the step. Time comes from the manual
  // clock alone, and a slow machine doesn't change what a frame simulates.
  void Frame() {
    clock->AdvanceNanos(engine::kNanosPerSecond / 64);
    eng->Frame();
  }
};

// Built on the first call and shared by every benchmark here, so whatever one of them leaves in
// the scene the next one finds.
Scene& TheScene() {
  static Scene scene;
  return scene;
}

// The allocation figure is the total over the whole timed loop, not a share per call, so a goal of
// 0 fails on a single allocation. The inverted rate is elapsed seconds divided by calls: 2,000,000
// calls in one second give 0.0000005, which main turns into 500 ns.
void Report(benchmark::State& state, uint64_t allocations, int64_t calls) {
  state.counters["allocs"] = static_cast<double>(allocations);
  state.counters["ns_per_call"] =
      benchmark::Counter(static_cast<double>(calls), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

template <typename F>
void Measure(benchmark::State& state, F&& query) {
  Scene& s = TheScene();
  for (int i = 0; i < 20; ++i) query(s);  // warm-up: scratch buffers grow once
  // Read after the scene is built and the warm-up is done; read any earlier, their allocations
  // would count against the query.
  const uint64_t before = bench_malloc::Count();
  int64_t calls = 0;
  for (auto _ : state) {
    query(s);
    ++calls;
  }
  Report(state, bench_malloc::Count() - before, calls);
}

void BM_GetLeaderUnit(benchmark::State& state) {
  Measure(state, [](Scene& s) { benchmark::DoNotOptimize(s.enemies->GetLeaderUnit(*s.probe, 1000)); });
}
BENCHMARK(BM_GetLeaderUnit)->UseRealTime();

// With the probe at x 0 and enemies spread over x 20 to 120, a range of 60 takes in roughly two in
// five of them, so the query has both units to keep and units to reject.
void BM_GetRangeUnits(benchmark::State& state) {
  Measure(state, [](Scene& s) { benchmark::DoNotOptimize(s.enemies->GetRangeUnits(*s.probe, 60).size()); });
}
BENCHMARK(BM_GetRangeUnits)->UseRealTime();

void BM_GetStandStillUnitList(benchmark::State& state) {
  Measure(state, [](Scene& s) { benchmark::DoNotOptimize(s.enemies->GetStandStillUnitList().size()); });
}
BENCHMARK(BM_GetStandStillUnitList)->UseRealTime();

// Made on the first call, which falls in Measure's warm-up, so building it is neither timed nor
// counted. It sits at x 60 and depth 33, inside the enemies' spread.
AttackFieldCollision& Box() {
  static AttackFieldCollision box = [] {
    AttackFieldCollision b(20, 0, 0, 10, 0);
    b.SetHeightCheck(true);
    b.SetPosition(Vector3{60, 0, 33});
    return b;
  }();
  return box;
}

void BM_GetHitUnit(benchmark::State& state) {
  Measure(state, [](Scene& s) { benchmark::DoNotOptimize(s.enemies->GetHitUnit(Box())); });
}
BENCHMARK(BM_GetHitUnit)->UseRealTime();

// Tests the same box as BM_GetHitUnit, so the two figures can be set side by side.
void BM_GetHitUnits(benchmark::State& state) {
  Measure(state, [](Scene& s) { benchmark::DoNotOptimize(s.enemies->GetHitUnits(Box()).size()); });
}
BENCHMARK(BM_GetHitUnits)->UseRealTime();

// 200 comrade shots flying along the front of the field, below every enemy's depth
// band: each tick moves each shot and tests it against the 200 enemies.
void BM_ShotsInFlight(benchmark::State& state) {
  Scene& s = TheScene();
  auto* shots = s.objects->shootObjectManager;
  // Kept so that the shots can be destroyed at the end.
  std::vector<ShootObject*> flying;
  for (int i = 0; i < kShots; ++i) {
    ShootObject* shot = shots->GetComradeShootObject(s.probe->SoldierParameter(), s.enemies, 1);
    // Starting x runs from 0 to 99, two shots to each value. Start and target share height 5 and
    // depth 2, so the flight runs along x only, and a target at x 100,000 keeps the shots from
    // arriving early.
    shot->LinearShoot(Vector3{static_cast<float>(i % 100), 5, 2}, Vector3{1e5f, 5, 2},
                      ShootObject::BallType::Target, 1, 1);
    flying.push_back(shot);
  }
  // Ten untimed updates let the lists reach their working size before allocations are counted.
  for (int i = 0; i < 10; ++i) s.objects->ObjectUpdate();
  const uint64_t before = bench_malloc::Count();
  int64_t shotsStepped = 0;
  for (auto _ : state) {
    s.objects->ObjectUpdate();
    // Counts objects, not ticks, so the reported time is per shot: 1,000 ticks with 200 listed
    // make 200,000 steps.
    shotsStepped += static_cast<int64_t>(s.objects->BattleObjectList().size());
  }
  Report(state, bench_malloc::Count() - before, shotsStepped);
  // Shows whether the shots lasted; a figure under 200 means some left the list during the run.
  state.counters["in_flight"] = static_cast<double>(s.objects->BattleObjectList().size());
  // The library calls this function several times, to settle the iteration count and for each
  // repetition. Without this the shots would pile up in the shared scene, 200 more per call.
  for (ShootObject* shot : flying) shot->Destroy();
}
BENCHMARK(BM_ShotsInFlight)->UseRealTime();

// Gives -1 for a benchmark that didn't run, for instance one filtered out on the command line, or
// for a counter it lacks. No real time or allocation count is negative.
double Counter(const bench_median::Reporter& r, const std::string& name, const std::string& counter) {
  const auto it = r.medians.find(name);
  if (it == r.medians.end() || !it->second.counters.contains(counter)) return -1;
  return it->second.counters.at(counter);
}

}  // namespace

int main(int argc, char** argv) {
  bench_median::Reporter reporter;
  if (!bench_median::RunAll(argc, argv, 5, reporter)) return 1;
  std::printf("\nMedians of %d repetitions, wall time, %d living enemies\n", bench_median::RepetitionsRun(),
              kEnemies);
  struct Line {
    const char* name;
    const char* bench;
    // Zero or less means there is no time goal, and the line is judged on allocations alone.
    double goalNanos;
  };
  // The names must match the library's exactly, including the "/real_time" that UseRealTime()
  // appends.
  for (Line l : {Line{"GetLeaderUnit", "BM_GetLeaderUnit/real_time", 1000},
                 Line{"GetRangeUnits", "BM_GetRangeUnits/real_time", 1000},
                 Line{"GetStandStillUnitList", "BM_GetStandStillUnitList/real_time", 1000},
                 Line{"GetHitUnit", "BM_GetHitUnit/real_time", 1000},
                 Line{"GetHitUnits", "BM_GetHitUnits/real_time", 1000},
                 Line{"one shot stepped and hit-tested (of 200 in flight)", "BM_ShotsInFlight/real_time", -1}}) {
    const double ns = Counter(reporter, l.bench, "ns_per_call") * 1e9;
    const double allocs = Counter(reporter, l.bench, "allocs");
    // A missing benchmark has a time of -1e9 ns, which would pass the time goal, but its
    // allocation count of -1 is not 0, so it still prints "NOT met".
    if (l.goalNanos > 0)
      std::printf("%-52s %9.1f ns   goal <= %.0f ns, 0 allocations   %s (%.0f allocations)\n", l.name, ns,
                  l.goalNanos, ns <= l.goalNanos && allocs == 0 ? "met" : "NOT met", allocs);
    else
      std::printf("%-52s %9.1f ns   goal 0 allocations   %s (%.0f allocations)\n", l.name, ns,
                  allocs == 0 ? "met" : "NOT met", allocs);
  }
  return 0;
}
