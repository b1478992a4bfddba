#pragma once
// A small unit on a fixture rig for the unit suites, with parameters a test sets
// directly, and draws of the app-wide generator a test can foresee.
#include <gtest/gtest.h>

#include <vector>

#include "battle/core/BattleFixture.h"
#include "battle/core/SoldierUnitBase.h"
#include "platform/engine/GameObject.h"
#include "platform/random/Random.h"

namespace unit_test {

using Orvane::MainGame::AttackParameter;
using Orvane::MainGame::AttackRelay;
using Orvane::MainGame::BuffType;
using Orvane::MainGame::SoldierParameterBase;
using Orvane::MainGame::SoldierUnitBase;
using Orvane::Utility::NumeralEx;
using UnitState = SoldierUnitBase::UnitState;

// Every value a field a test writes.
class TestParameter final : public SoldierParameterBase {
 public:
  NumeralEx maxHitPoint{1000};
  NumeralEx hitPointRecovery{0};
  NumeralEx attack{100};
  float attackSpeed = 1;
  float criticalRate = 0, superCriticalRate = 0, avoidance = 0, defenceRate = 0;
  NumeralEx criticalAttack{1}, superCriticalAttack{1}, bossDamageRate{1};
  bool isFly = false;

  NumeralEx MaxHitPoint() const override { return maxHitPoint; }
  NumeralEx HitPointRecovery() const override { return hitPointRecovery; }
  NumeralEx Attack() const override { return attack; }
  float AttackSpeed() const override { return attackSpeed; }
  float AttackRange() const override { return 10; }
  float CriticalRate() const override { return criticalRate; }
  NumeralEx CriticalAttack() const override { return criticalAttack; }
  float SuperCriticalRate() const override { return superCriticalRate; }
  NumeralEx SuperCriticalAttack() const override { return superCriticalAttack; }
  NumeralEx BossDamageRate() const override { return bossDamageRate; }
  float Avoidance() const override { return avoidance; }
  float DefenceRate() const override { return defenceRate; }
  bool IsFly() const override { return isFly; }
};

class TestUnit final : public SoldierUnitBase {
 public:
  TestParameter parameter;
  int attacks = 0;
  SoldierParameterBase& SoldierParameter() override { return parameter; }
  const SoldierParameterBase& SoldierParameter() const override { return parameter; }
  int32_t Number() const override { return 1; }
  void Attack() override { ++attacks; }
};

// Main, Center and Shoot bones, a Collision box 20 wide and 40 high from the feet, "Run",
// an "Attack" of 1 s with its hit event at 0.5 s, and "Death".
inline std::string TestUnitSkeleton(bool withRun = true) {
  return std::string(R"({"bones": [{"name": "Main"}, {"name": "Center", "parent": "Main", "y": 20},
                {"name": "Shoot", "parent": "Main", "x": 12, "y": 30}],
      "slots": [{"name": "Collision", "bone": "Main", "attachment": "Collision"}],
      "attachments": [{"name": "Collision", "type": "boundingbox",
                       "vertices": [[-10, 0], [10, 0], [10, 40], [-10, 40]]}],
      "animations": [)") +
         (withRun ? R"({"name": "Run", "duration": 1},)" : "") +
         R"({"name": "Attack", "duration": 1, "events": [{"name": "Attack", "time": 0.5}]},
                     {"name": "Death", "duration": 0.5}]})";
}

class UnitTest : public orvane_test::BattleTest {
 protected:
  TestUnit& MakeUnit(bool withRun = true, bool withShadow = false) {
    auto* go = platform::engine::GameObject::Create("Unit");
    auto* rigObject = platform::engine::GameObject::Create("Rig");
    rigObject->SetParent(go, false);
    if (withShadow) platform::engine::GameObject::Create("Shadow", go)->AddComponent<platform::ui::SpriteRenderer>();
    auto* rig = rigObject->AddComponent<Orvane::MainGame::BattleRigAnimation>();
    rig->SetRigData(Rig(TestUnitSkeleton(withRun)));
    auto* unit = go->AddComponent<TestUnit>();
    unit->SetPosition(Orvane::MainGame::Vector3{0, 0, 0});
    unit->Initialize();
    return *unit;
  }
  // One battle tick of the unit at the fixture's step.
  static void Tick(SoldierUnitBase& unit, int n = 1) {
    for (int i = 0; i < n; ++i) unit.ObjectUpdate();
  }
};

// The app-wide generator's next unit draws, without drawing them.
inline std::vector<float> NextDraws(int n) {
  platform::random::Generator copy;
  copy.SetState(platform::random::App().GetState());
  std::vector<float> draws;
  for (int i = 0; i < n; ++i) draws.push_back(copy.Value());
  return draws;
}

}  // namespace unit_test
