// Cost of the passive-skill totals: a full re-total of ten sources holding 500 owners
// and 2,000 contents, and the queries the battle and the rate pushers make per call.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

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

class Line : public SkillData {
 public:
  Line(int32_t skillId, float value, int32_t requestId) : value_(value), requestId_(requestId) {
    Define::GetSkillType(skillId, type_, statusId_, move_, category_, knowledge_);
  }
  Orvane::SkillType GetSkillType() const override { return type_; }
  int32_t StatusId() const override { return statusId_; }
  SpecialMoveType SkillSpecialMove() const override { return move_; }
  SpecialMoveCategory SkillSpecialMoveCategory() const override { return category_; }
  KnowledgeType SkillKnowledge() const override { return knowledge_; }
  float Value() const override { return value_; }
  bool IsValidity() const override { return true; }
  int32_t SkillRequestId() const override { return requestId_; }

 private:
  float value_;
  int32_t requestId_;
  Orvane::SkillType type_{};
  int32_t statusId_ = 0;
  SpecialMoveType move_{};
  SpecialMoveCategory category_{};
  KnowledgeType knowledge_{};
};

class Owner : public SkillParentBase {
 public:
  explicit Owner(int32_t id) : id_(id) {}
  int32_t Id() const override { return id_; }
  std::vector<const SkillData*> SkillDataList() const override {
    std::vector<const SkillData*> list;
    for (const auto& l : lines) list.push_back(l.get());
    return list;
  }
  std::vector<std::unique_ptr<Line>> lines;

 private:
  int32_t id_;
};

// The totals with ten sources of 50 owners of four lines each: plain, per-move,
// per-category and invocation skills, every fourth behind a hero-level request.
struct World {
  World() {
    Data::SkillRequestMasterData row;
    row.a = 1;
    row.b = SkillRequestType::HeroLevel;
    master.SetSkillRequestMasterDataList({row});
    PlayerDataManager::SetMasterData(&master);
    main.Initialize(hero, comrade, weapon, armor, specialMove, tactics, research, guardian);
    specialMove.SetCategoryCount(SpecialMoveCategory::Fire, 3);
    specialMove.SetCategoryCount(SpecialMoveCategory::Sky, 2);
    const int32_t ids[] = {1, 101005, 201003, 102007, 6201, 6202, 7, 1103};
    for (int s = 0; s < 10; ++s) {
      SkillManager& source = main.NewSkillManager();
      std::vector<ISkillParent*> parents;
      for (int o = 0; o < 50; ++o) {
        auto& owner = owners.emplace_back(std::make_unique<Owner>(o + 1));
        for (int l = 0; l < 4; ++l)
          owner->lines.push_back(std::make_unique<Line>(ids[(o + l) % 8], 1.0f + static_cast<float>(l), l == 3 ? 1 : 0));
        parents.push_back(owner.get());
      }
      source.SetSkillData(parents);
      for (int o = 0; o < 50; ++o) source.AddSkillEquip(o + 1);
    }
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
  MainSkillManager main;
  std::vector<std::unique_ptr<Owner>> owners;
};

World& TheWorld() {
  static World world;
  return world;
}

void BM_FullReTotal(benchmark::State& state) {
  World& w = TheWorld();
  for (auto _ : state) w.main.SkillUpdate();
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
