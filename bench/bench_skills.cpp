// Cost of the passive-skill totals: a full re-total of ten sources holding 500 owners
// and 2,000 contents, and the queries the battle and the rate pushers make per call.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "SkillFakes.h"
#include "core/Define.h"
#include "state/characters/ArmorStatusController.h"
#include "state/characters/ISkillParent.h"
#include "state/characters/MainSkillManager.h"
#include "state/characters/TacticsStatusController.h"
#include "state/player/PlayerDataManager.h"
#include "state/progression/ResearchDataController.h"
#include "store/master/MasterDataManager.h"

namespace {

using namespace Orvane;

using bench_skills::Line;
using bench_skills::Owner;

// The totals with ten sources of 50 owners of four lines each: plain, per-move,
// per-category and invocation skills, every fourth behind a hero-level request.
struct World {
  World() {
    // This is the row with id 1, the one named by the last line of every owner; the other three
    // lines pass 0.
    Data::SkillRequestMasterData row;
    row.a = 1;
    row.b = SkillRequestType::HeroLevel;
    master.SetSkillRequestMasterDataList({row});
    // The manager is registered by address and is a member of this object, so the destructor has
    // to take the pointer back.
    PlayerDataManager::SetMasterData(&master);
    main.Initialize(hero, comrade, weapon, armor, specialMove, tactics, research, guardian);
    specialMove.SetCategoryCount(SpecialMoveCategory::Fire, 3);
    specialMove.SetCategoryCount(SpecialMoveCategory::Sky, 2);
    // The ids are dealt out by (o + l) % 8, so neighbouring owners overlap but differ: owner 0
    // gets the first four, while owner 6 gets 7, 1103 and then wraps round to 1 and 101005.
    const int32_t ids[] = {1, 101005, 201003, 102007, 6201, 6202, 7, 1103};
    for (int s = 0; s < 10; ++s) {
      SkillManager& source = main.NewSkillManager();
      // These are plain pointers; `owners` keeps the objects alive. It holds them through
      // unique_ptr, so they stay in place when the vector grows.
      std::vector<ISkillParent*> parents;
      for (int o = 0; o < 50; ++o) {
        auto& owner = owners.emplace_back(std::make_unique<Owner>(o + 1));
        for (int l = 0; l < 4; ++l)
          owner->lines.push_back(std::make_unique<Line>(ids[(o + l) % 8], 1.0f + static_cast<float>(l), l == 3 ? 1 : 0));
        parents.push_back(owner.get());
      }
      source.SetSkillData(parents);
      // The ids 1 to 50 match those given to the owners above, and every source uses the same
      // range again.
      for (int o = 0; o < 50; ++o) source.AddSkillEquip(o + 1);
    }
    // One total is finished here, so the query benchmarks read ready results whichever of them
    // runs first.
    main.StartCalculation();
    main.SkillUpdate();
  }
  ~World() { PlayerDataManager::SetMasterData(nullptr); }

  Utility::MasterDataManager master;
  HeroStatusController hero;
  ComradeStatusController comrade;
  WeaponStatusController weapon;
  ArmorStatusController armor;
  SpecialMoveStatusController specialMove;
  TacticsStatusController tactics;
  ResearchDataController research;
  GuardianStatusController guardian;
  // Declared after the controllers handed to its Initialize, so it is destroyed before them.
  MainSkillManager main;
  std::vector<std::unique_ptr<Owner>> owners;
};

// Built on the first call and shared by all the benchmarks here, so none of them may change what
// the others measure.
World& TheWorld() {
  static World world;
  return world;
}

void BM_FullReTotal(benchmark::State& state) {
  World& w = TheWorld();
  for (auto _ : state) w.main.SkillUpdate();
  // This is 10 sources x 50 owners x 4 lines, written by hand: it must change with the loops in
  // World.
  state.counters["contents"] = 2000;
}
BENCHMARK(BM_FullReTotal);

void BM_GetMultiplRate(benchmark::State& state) {
  World& w = TheWorld();
  for (auto _ : state) benchmark::DoNotOptimize(w.main.GetMultiplRate(Orvane::SkillType::AttackUp));
}
BENCHMARK(BM_GetMultiplRate);

void BM_CategoryDamageUp(benchmark::State& state) {
  World& w = TheWorld();
  // Built outside the loop so that the vector's allocation is not timed.
  const std::vector<SpecialMoveCategory> categories = {SpecialMoveCategory::Fire, SpecialMoveCategory::Sky};
  for (auto _ : state) benchmark::DoNotOptimize(w.main.GetSpecialMoveCategoryDamageUpValue(categories));
}
BENCHMARK(BM_CategoryDamageUp);

void BM_SpecialMoveInvocationList(benchmark::State& state) {
  World& w = TheWorld();
  for (auto _ : state) benchmark::DoNotOptimize(w.main.GetSpecialMoveInvocationList());
}
BENCHMARK(BM_SpecialMoveInvocationList);

}  // namespace

BENCHMARK_MAIN();
