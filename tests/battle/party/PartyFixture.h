#pragma once
// The player's side built as the battle builds it: the side's pool summons the hero,
// the opened comrades and the main guardian from standalone state records and a rig
// source whose guardian loads complete when the test says so. Against the enemy side
// of the enemy fixture, with the battle manager running the tick.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/core/AllyUnitManager.h"
#include "battle/core/BattleManager.h"
#include "battle/core/BattleUIManager.h"
#include "battle/enemies/EnemyFixture.h"
#include "core/EnumExtension.h"
#include "state/characters/ComradeStatusController.h"
#include "state/characters/ComradeStatusData.h"
#include "state/characters/GuardianStatusController.h"
#include "state/characters/GuardianStatusData.h"
#include "store/records/CharacterRecords.h"

namespace party_test {

using namespace enemy_test;
using Orvane::ComradeType;
using Orvane::CostumeType;
using Orvane::HeroStatusType;

// A unit rig whose body, drawn at the side's template scale, is 3.33 field units wide.
inline std::string PartySkeleton() {
  const float k = kRigScale / AllyUnitManager::TemplateRigScale;
  auto n = [k](float v) { return std::to_string(v * k); };
  return std::string(R"({"bones": [{"name": "Main"}, {"name": "Center", "parent": "Main", "y": )") +
         n(20) + R"(}, {"name": "Shoot", "parent": "Main", "x": )" + n(12) + R"(, "y": )" + n(30) +
         R"(}], "slots": [{"name": "Collision", "bone": "Main", "attachment": "Collision"}],
      "attachments": [{"name": "Collision", "type": "boundingbox", "vertices": [[)" +
         n(-10) + ", 0], [" + n(10) + ", 0], [" + n(10) + ", " + n(40) + "], [" + n(-10) + ", " + n(40) +
         R"(]]}],
      "animations": [{"name": "Run", "duration": 1},
                     {"name": "Attack", "duration": 1, "events": [{"name": "Attack", "time": 0.5}]},
                     {"name": "Death", "duration": 0.5}]})";
}

class FakeRigs final : public IAllyRigSource {
 public:
  std::map<CostumeType, AssetPtr> costumes;
  Orvane::Callbacks<CostumeType> onChange;
  const Orvane::GuardianStatusData* mainGuardian = nullptr;
  std::vector<std::pair<int32_t, std::function<void(AssetPtr)>>> guardianLoads;
  AssetPtr guardianRig;

  AssetPtr GetUnitRigData(CostumeType type) override {
    auto it = costumes.find(type);
    return it != costumes.end() ? it->second : nullptr;
  }
  Orvane::Callbacks<CostumeType>& OnChangeUnitRigData() override { return onChange; }
  const Orvane::GuardianStatusData* MainGuardian() override { return mainGuardian; }
  void LoadGuardianRig(const Orvane::GuardianStatusData& g, std::function<void(AssetPtr)> completed) override {
    guardianLoads.emplace_back(g.Id(), std::move(completed));
  }
  // Completes the oldest load still waiting.
  void CompleteGuardianLoad() {
    ASSERT_FALSE(guardianLoads.empty());
    auto load = std::move(guardianLoads.front());
    guardianLoads.erase(guardianLoads.begin());
    load.second(guardianRig);
  }
};

class PartyTest : public EnemyTest {
 protected:
  void SetUp() override {
    EnemyTest::SetUp();
    for (int t = 0; t <= 12; ++t)
      rigs.costumes[Orvane::EnumExtension::GetCostumeType(static_cast<ComradeType>(t))] =
          Rig(PartySkeleton(), "Costume" + std::to_string(t));
    rigs.costumes[CostumeType::Hero] = Rig(PartySkeleton(), "HeroCostume");
    rigs.guardianRig = Rig(PartySkeleton(), "Guardian");
    state.hero.hitPoint = Levelled(HeroStatusType::HitPoint, 1000);
    state.hero.attack = Levelled(HeroStatusType::Attack, 10);
    state.hero.attackSpeed = Levelled(HeroStatusType::AttackSpeed, 1);
    state.hero.moveSpeed = &moveSpeed;
    state.comrades = &comrades;
    state.guardians = &guardians;
    state.rigs = &rigs;
    guardians.SetGuardianAttack(NumeralEx(50), 1);
    attackRow.b = 5;
    allies = platform::engine::GameObject::Create("Allies")->AddComponent<AllyUnitManager>();
    allies->OnAddUnit().Add([this](SoldierUnitBase& u) { added.push_back(&u); });
  }

  // A comrade of the type at level 1, opened or not; one attack a second.
  Orvane::ComradeStatusData& AddComrade(ComradeType type, bool open = true) {
    Orvane::Data::ComradeStatusMasterData& row = comradeRows.emplace_back();
    row.a = type;
    row.b = {1.0f};
    row.g = 1.0f;
    Orvane::Data::ComradeStatusSaveData save;
    save.SetType(type);
    save.SetLevel(1);
    save.SetIsOpen(open);
    return comrades.ComradeStatusDataList().emplace_back(row, save, &attackRow);
  }
  const Orvane::GuardianStatusData& Guardian(int32_t id, Orvane::GuardianAttackType type) {
    Orvane::Data::GuardianStatusMasterData& row = guardianRows.emplace_back();
    row.a = id;
    row.t = type;
    return guardianData.emplace_back(row, Orvane::Data::GuardianStatusSaveData{});
  }

  // The side summons from the state; the enemies take it as their opponent.
  void StartSide() {
    allies->Initialize(enemies, state, Orvane::MainGame::Reference<bool>([this] { return invincible; }));
    enemies->Initialize(allies, rows, &enemyMoveSpeed, {gold.get(), matatabi.get(), &dropGoldRate, &dropMatatabiRate},
                        nullptr, camera);
  }
  // The whole battle: the side, then the manager's wiring; the tick is the manager's.
  void StartBattle() {
    StartSide();
    battle = platform::engine::GameObject::Create("Battle")->AddComponent<BattleManager>();
    battle->allyUnitManager = allies;
    battle->enemyUnitManager = enemies;
    battle->moveCamera = camera;
    battle->InitializeWith(status, Orvane::MainGame::Reference<bool>([] { return true; }),
                           Orvane::MainGame::Reference<bool>([this] { return isBattle; }),
                           Orvane::MainGame::Reference<bool>([this] { return invincible; }));
    manager->battleTick = [this] { battle->ObjectUpdate(); };
  }

  Orvane::HeroLevelUpStatusData* Levelled(HeroStatusType type, float baseValue) {
    auto& row = heroRows.emplace_back();
    row.a = type;
    row.b = baseValue;
    row.d = -1;
    row.e = 10;
    row.f = 1.5f;
    auto save = std::make_shared<Orvane::Data::LevelUpStatusSaveData>();
    save->SetStatusType(type);
    save->SetLevel(1);
    return &levelled.emplace_back(row, save);
  }

  FakeRigs rigs;
  AllySideState state;
  std::deque<Orvane::Data::LevelUpStatusMasterData> heroRows;
  std::deque<Orvane::HeroLevelUpStatusData> levelled;
  Orvane::HeroNormalStatusData moveSpeed{HeroStatusType::MoveSpeed};  // 60 a second
  std::deque<Orvane::Data::ComradeStatusMasterData> comradeRows;
  Orvane::Data::LevelUpStatusMasterData attackRow;
  Orvane::ComradeStatusController comrades;
  Orvane::GuardianStatusController guardians;
  std::deque<Orvane::Data::GuardianStatusMasterData> guardianRows;  // the guardians point at their rows
  std::deque<Orvane::GuardianStatusData> guardianData;
  AllyUnitManager* allies = nullptr;
  BattleManager* battle = nullptr;
  std::vector<SoldierUnitBase*> added;
  bool invincible = false;
};

}  // namespace party_test
