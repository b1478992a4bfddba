// Status effects on a unit: the time rate of stops, burn and poison ticks through the
// unit's full hit path, re-poisoning, the tint falling back to the last coloured effect
// still running, and special-move category reinforcements.
#include <array>

#include "battle/units/UnitFixture.h"

namespace unit_test {
namespace {

using Orvane::SpecialMoveCategory;
using Orvane::SpecialMoveType;
using Orvane::MainGame::BuffManager;

class StatusEffects : public UnitTest {
 protected:
  void SetUp() override {
    UnitTest::SetUp();
    Frames(1);
  }
  // Ticks of the fixture step until `seconds` have passed, recording the damage of each
  // damage-over-time tick with the tick it came in.
  std::vector<std::pair<int, double>> Run(TestUnit& unit, double seconds) {
    std::vector<std::pair<int, double>> ticks;
    int tick = 0;
    const int64_t id = unit.OnReceaveDamageCallback.Add([&](const AttackRelay& r) {
      if (r.GetAttackType() == Orvane::MainGame::AttackType::Buff) ticks.push_back({tick, static_cast<double>(r.Damage())});
    });
    const int n = static_cast<int>(seconds / orvane_test::kStep + 0.5);
    for (tick = 1; tick <= n; ++tick) unit.ObjectUpdate();
    unit.OnReceaveDamageCallback.Remove(id);
    return ticks;
  }
  static AttackRelay Hit(AttackParameter& p) { return AttackRelay(p); }
};

TEST(StatusEffectRates, StopsCombineIntoTheUnitsTimeRate) {
  struct Case {
    std::vector<BuffType> started;
    float rate;
  };
  for (const Case& c : std::vector<Case>{{{}, 1},
                                         {{BuffType::Fright}, 0.5f},
                                         {{BuffType::Paralysis}, 0},
                                         {{BuffType::Electric}, 0},
                                         {{BuffType::Paralysis, BuffType::Fright}, 0},
                                         {{BuffType::Panic, BuffType::Fright}, 0.5f}}) {
    BuffManager buffs;
    buffs.StartBuff(c.started);
    EXPECT_EQ(buffs.GetUnitTimeRate(), c.rate) << c.started.size();
    EXPECT_EQ(buffs.GetSuffDamageRate(), buffs.IsActive(BuffType::Panic) ? 2.0f : 1.0f);
  }
  // Without a hit, damage over time has nothing to start from.
  BuffManager buffs;
  buffs.StartBuff(std::vector<BuffType>{BuffType::Burn, BuffType::Poison});
  EXPECT_TRUE(buffs.BuffContentList().empty());
}

TEST_F(StatusEffects, AnElectricShockEndingDuringAParalysisKeepsTheUnitStopped) {
  TestUnit& unit = MakeUnit();
  unit.BuffManager().StartBuff(std::vector<BuffType>{BuffType::Paralysis, BuffType::Electric});
  Run(unit, 0.75);
  EXPECT_FALSE(unit.BuffManager().IsActive(BuffType::Electric));
  EXPECT_EQ(unit.BuffManager().GetUnitTimeRate(), 0);
  Run(unit, 0.5);
  EXPECT_EQ(unit.BuffManager().GetUnitTimeRate(), 1);
}

TEST_F(StatusEffects, PoisonAndBurnTickAtTheirTimesThroughTheFullHitPath) {
  struct Case {
    const char* name;
    BuffType type;
    float defence;
    bool panic;
    std::vector<std::pair<int, double>> ticks;  // tick number (64 a second), damage
  };
  const std::vector<Case> cases = {
      // 40 % of the 1000 the hit did, at 1 to 5 s.
      {"poison", BuffType::Poison, 0, false, {{64, 400}, {128, 400}, {192, 400}, {256, 400}, {320, 400}}},
      // The defence of 0.5 takes half of the hit and of each tick: 40 % of 500, halved.
      {"poison on defence", BuffType::Poison, 0.5f, false,
       {{64, 100}, {128, 100}, {192, 100}, {256, 100}, {320, 100}}},
      // 10 % at 0.5 to 2.5 s.
      {"burn", BuffType::Burn, 0, false, {{32, 100}, {64, 100}, {96, 100}, {128, 100}, {160, 100}}},
      // Panicked for 2 s: the hit and the ticks doubled. Effects update from the last
      // started, so the burn's tick at 2 s still comes before the panic ends.
      {"burn while panicked", BuffType::Burn, 0, true, {{32, 400}, {64, 400}, {96, 400}, {128, 400}, {160, 200}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestUnit& unit = MakeUnit();
    unit.parameter.maxHitPoint = NumeralEx(1e9);
    unit.parameter.defenceRate = c.defence;
    if (c.panic) unit.BuffManager().StartBuff(std::vector<BuffType>{BuffType::Panic});
    AttackParameter blow(NumeralEx(1000), Orvane::MainGame::AttackType::Normal);
    blow.AddBuff(c.type);
    AttackRelay hit = Hit(blow);
    unit.ReceaveAttack(hit);
    EXPECT_EQ(Run(unit, 6), c.ticks);
    EXPECT_FALSE(unit.BuffManager().IsActive(c.type));
  }
}

TEST_F(StatusEffects, ReapplyingPoisonReplacesItsTicksAndAnAvoidedHitStillPoisons) {
  TestUnit& unit = MakeUnit();
  unit.parameter.maxHitPoint = NumeralEx(1e9);
  AttackParameter big(NumeralEx(1000), Orvane::MainGame::AttackType::Normal);
  big.AddBuff(BuffType::Poison);
  AttackParameter small(NumeralEx(10), Orvane::MainGame::AttackType::Normal);
  small.AddBuff(BuffType::Poison);
  AttackRelay first = Hit(big);
  unit.ReceaveAttack(first);
  const auto before = Run(unit, 1.5);
  EXPECT_EQ(before, (std::vector<std::pair<int, double>>{{64, 400}}));
  AttackRelay second = Hit(small);
  unit.ReceaveAttack(second);
  const auto after = Run(unit, 6);
  ASSERT_EQ(after.size(), 5u) << "five new ticks";
  for (const auto& [tick, damage] : after) EXPECT_EQ(damage, 4);
  EXPECT_EQ(after.front().first, 64);
  EXPECT_EQ(unit.BuffManager().BuffContentList().size(), 0u);

  // The hit is avoided (0 damage) but its poison starts; each tick then deals the minimum.
  const auto draw = NextDraws(1);
  unit.parameter.avoidance = draw[0];
  AttackRelay avoided = Hit(big);
  unit.ReceaveAttack(avoided);
  EXPECT_TRUE(avoided.IsAvoidance());
  unit.parameter.avoidance = 0;
  const auto ticks = Run(unit, 6);
  ASSERT_EQ(ticks.size(), 5u);
  for (const auto& [tick, damage] : ticks) EXPECT_EQ(damage, 1);
}

TEST_F(StatusEffects, TheTintReturnsToTheLastColouredEffectStillRunning) {
  TestUnit& unit = MakeUnit();
  unit.parameter.maxHitPoint = NumeralEx(1e9);
  AttackParameter poison(NumeralEx(10), Orvane::MainGame::AttackType::Normal);
  poison.AddBuff(BuffType::Poison);
  AttackRelay hit = Hit(poison);
  unit.ReceaveAttack(hit);
  Run(unit, 0.5);
  EXPECT_EQ(unit.FillColorSub(), (platform::engine::Color{0, 1, 0, 1}));
  unit.BuffManager().StartBuff(std::vector<BuffType>{BuffType::Panic});
  Run(unit, 1);
  EXPECT_EQ(unit.FillColorSub(), (platform::engine::Color{1, 0.5f, 1, 1})) << "the latest started";
  EXPECT_NEAR(unit.FillColorAmountSub(), 1.0 / 2 * 0.4 + 0.2, 1e-3);
  Run(unit, 1.25);
  EXPECT_FALSE(unit.BuffManager().IsActive(BuffType::Panic));
  EXPECT_EQ(unit.FillColorSub(), (platform::engine::Color{0, 1, 0, 1})) << "back to the poison still running";
  Run(unit, 3);
  EXPECT_EQ(unit.FillColorAmountSub(), 0);
  EXPECT_EQ(unit.FillColorSub(), (platform::engine::Color{1, 1, 1, 1}));
}

TEST_F(StatusEffects, ReinforcementsMultiplyPerCategoryWithOneEntryPerSource) {
  BuffManager buffs;
  buffs.Initialize([](AttackRelay&) {});
  buffs.StartBuff(SpecialMoveCategory::Fire, SpecialMoveType::Meteor, NumeralEx(0.9), 10);
  buffs.StartBuff(SpecialMoveCategory::Fire, SpecialMoveType::Meteor, NumeralEx(0.2), 10);  // replaces
  buffs.StartBuff(SpecialMoveCategory::Fire, SpecialMoveType::DragonBreath, NumeralEx(0.5), 0.5f);
  buffs.StartBuff(SpecialMoveCategory::Sky, SpecialMoveType::BirdStrike, NumeralEx(1), 10);
  const std::array<SpecialMoveCategory, 1> fire{SpecialMoveCategory::Fire};
  const std::array<SpecialMoveCategory, 2> fireTwice{SpecialMoveCategory::Fire, SpecialMoveCategory::Fire};
  const std::array<SpecialMoveCategory, 2> fireMagic{SpecialMoveCategory::Fire, SpecialMoveCategory::Magic};
  EXPECT_EQ(buffs.GetRate(fire), NumeralEx(1.8));
  EXPECT_EQ(buffs.GetRate(fireTwice), NumeralEx(3.24));
  EXPECT_EQ(buffs.GetRate(fireMagic), NumeralEx(1.8)) << "an inactive category counts 1";
  EXPECT_EQ(buffs.GetBuffColorAmount(), 0) << "reinforcements never tint";
  // The dragon's half second runs out; the meteor's entry ends by hand.
  for (int i = 0; i < 40; ++i) {
    Step(orvane_test::kStep);
    buffs.Update();
  }
  EXPECT_EQ(buffs.GetRate(fire), NumeralEx(1.2));
  buffs.EndBuff(SpecialMoveCategory::Fire, SpecialMoveType::Meteor);
  EXPECT_EQ(buffs.GetRate(fire), NumeralEx(1));
  EXPECT_EQ(buffs.BuffContentList().size(), 1u) << "only the sky reinforcement still runs";
}

}  // namespace
}  // namespace unit_test
