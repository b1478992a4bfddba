// The battle core's least forms as the state uses them: the hero's condition attack
// factor, and handler lists that change while they run.
#include <gtest/gtest.h>

#include "battle/core/AllyUnitManager.h"
#include "platform/engine/GameObject.h"
#include "support/TestBed.h"

namespace {

using namespace Orvane::MainGame;

// Checks two small rules of the battle core: the hero's attack factor is announced only when its
// value changes, and a handler list stays usable when a handler removes itself during a call.
class BattleCore : public orvane_test::TestBed {};

TEST_F(BattleCore, TheHeroUnitExistsOnceMadeAndAnnouncesItsAttackFactor) {
  AllyUnitManager allies;
  EXPECT_EQ(allies.GetHeroUnit(), nullptr);
  HeroUnit& hero = *platform::engine::GameObject::Create("Hero")->AddComponent<HeroUnit>();
  allies.SetHeroUnit(&hero);
  std::vector<float> rates;
  hero.OnChangeUnitConditionAttackRate.Add([&](float r) { rates.push_back(r); });
  EXPECT_EQ(hero.UnitConditionAttackRate(), 1.0f);
  hero.SetUnitConditionAttackRate(1.5f);
  // The repeated 1.5 raises no event, so three calls leave two entries in rates.
  hero.SetUnitConditionAttackRate(1.5f);
  hero.SetUnitConditionAttackRate(0.5f);
  EXPECT_EQ(rates, (std::vector<float>{1.5f, 0.5f}));
  EXPECT_EQ(allies.GetHeroUnit(), &hero);
}

TEST_F(BattleCore, AHandlerMayRemoveItselfWhileTheListRuns) {
  Orvane::Callbacks<int> list;
  int first = 0, second = 0;
  int64_t id = 0;
  id = list.Add([&](int) {
    ++first;
    // The lambda captures id by reference because Add returns it only after the lambda is built.
    list.Remove(id);
  });
  list.Add([&](int v) { second += v; });
  list.Invoke(2);
  list.Invoke(3);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 5);
}

}  // namespace
