// The battle core's least forms as the state uses them: units added and removed, the
// damage watchers of a unit, the hero's condition attack factor.
#include <gtest/gtest.h>

#include "battle/core/AllyUnitManager.h"
#include "battle/core/EnemyUnitManager.h"

namespace {

using namespace Orvane::MainGame;

TEST(BattleCore, EnemiesAddedAndDefeatedAreAnnouncedAndHitsReachTheWatchers) {
  EnemyUnitManager enemies;
  SoldierUnitBase unit;
  int added = 0, removed = 0, hits = 0, special = 0;
  enemies.OnAddUnit.Add([&](SoldierUnitBase&) { ++added; });
  enemies.OnRemoveUnit.Add([&](SoldierUnitBase& u) {
    EXPECT_FALSE(u.IsAlive());
    ++removed;
  });
  enemies.AddUnit(unit);
  unit.OnReceaveDamageCallback.Add([&](const AttackRelay& hit) {
    ++hits;
    special += hit.Type() == AttackRelay::AttackType::SpecialMove;
  });
  unit.ReceaveDamage(AttackRelay(AttackRelay::AttackType::Normal));
  unit.ReceaveDamage(AttackRelay(AttackRelay::AttackType::SpecialMove));
  unit.Defeat();
  unit.ReceaveDamage(AttackRelay());
  enemies.RemoveUnit(unit);
  EXPECT_EQ(added, 1);
  EXPECT_EQ(removed, 1);
  EXPECT_EQ(hits, 2);
  EXPECT_EQ(special, 1);

  // Cleared for reuse: alive, and the old watchers are gone.
  unit.Clear();
  EXPECT_TRUE(unit.IsAlive());
  unit.ReceaveDamage(AttackRelay());
  EXPECT_EQ(hits, 2);
}

TEST(BattleCore, TheHeroUnitExistsOnceMadeAndAnnouncesItsAttackFactor) {
  AllyUnitManager allies;
  EXPECT_EQ(allies.GetHeroUnit(), nullptr);
  HeroUnit hero;
  allies.SetHeroUnit(&hero);
  std::vector<float> rates;
  hero.OnChangeUnitConditionAttackRate.Add([&](float r) { rates.push_back(r); });
  EXPECT_EQ(hero.UnitConditionAttackRate(), 1.0f);
  hero.SetUnitConditionAttackRate(1.5f);
  hero.SetUnitConditionAttackRate(1.5f);
  hero.SetUnitConditionAttackRate(0.5f);
  EXPECT_EQ(rates, (std::vector<float>{1.5f, 0.5f}));
  EXPECT_EQ(allies.GetHeroUnit(), &hero);
}

TEST(BattleCore, AHandlerMayRemoveItselfWhileTheListRuns) {
  Orvane::Callbacks<int> list;
  int first = 0, second = 0;
  int64_t id = 0;
  id = list.Add([&](int) {
    ++first;
    list.Remove(id);
  });
  list.Add([&](int v) { second += v; });
  list.Invoke(2);
  list.Invoke(3);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 5);
}

}  // namespace
