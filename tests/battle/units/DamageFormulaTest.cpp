// The damage of one hit: avoidance, critical and super-critical on foreseen draws of
// the app-wide generator, panic, the boss rate, defence, flooring and the minimum.
#include <cmath>
#include <optional>
#include <span>

#include "battle/core/BuffManager.h"
#include "battle/units/UnitFixture.h"
#include "store/master/StageMasterData.h"

namespace unit_test {
namespace {

using Orvane::MainGame::AttackType;
using Orvane::MainGame::BuffManager;
using Orvane::MainGame::EnemyParameter;

// How a chance comes out: without a draw (0 or 1), or a draw made to hit or miss.
enum class Chance { Never, Always, Hit, Miss };

// Checks the damage of a hit by knowing in advance what the random generator will draw. Script
// reads the coming draws and turns a wanted outcome into a rate that just hits or just misses;
// AttackRelay then makes the real draws and works out the damage. This works only if the generator
// is seeded first and the rates are asked for in the order the formula draws. The remaining tests
// cover copies of one attack parameter, a factor of one, and how attack rates combine.
struct Script {
  // Read when the Script is built, so seeding must come before it. Looking ahead must also leave
  // the generator where it was, or the state check at the end of each case would fail.
  std::vector<float> draws = NextDraws(8);
  std::size_t next = 0;
  // A rate that gives the outcome on the next draw (and uses that draw up).
  float Rate(Chance c) {
    switch (c) {
      case Chance::Never: return 0;
      case Chance::Always: return 1;
      // A draw hits when it is not above the rate, so a rate equal to the draw is the smallest one
      // that hits.
      case Chance::Hit: return draws[next++];
      // The largest float below the draw, so the draw misses by the least possible margin. For a
      // draw of 0.5 the rate is about 0.49999997.
      case Chance::Miss: return std::nextafter(draws[next++], 0.0f);
    }
    return 0;
  }
};

Orvane::Data::EnemyStatusMasterData EnemyRow() {
  Orvane::Data::EnemyStatusMasterData row;
  row.c = 1e6f;
  row.d = 10;
  return row;
}

TEST(DamageFormula, OneTableOfHits) {
  enum class Target { Plain, Boss, NormalEnemy };
  struct Case {
    const char* name;
    double attack;
    Chance avoid, critical, superCritical;
    // These two are the multipliers a critical and a super-critical apply, not their chances; the
    // chances are the Chance fields above.
    double criticalRate, superRate;
    bool panic;
    Target target;
    float defence;
    double damage;
    bool avoided, isCritical, isSuper;
  };
  // The boss row brings every factor together: 100 * 3 * 2 * 1.5 * (1 - 0.2) = 720, and panic
  // doubles it to 1440. Full defence and zero attack both come to 0 and are raised to the minimum
  // of 1, while an avoided hit stays at 0.
  const std::vector<Case> cases = {
      {"plain", 100, Chance::Never, Chance::Never, Chance::Never, 3, 2, false, Target::Plain, 0, 100, false, false, false},
      {"critical and super", 100, Chance::Never, Chance::Hit, Chance::Hit, 3, 2, false, Target::Plain, 0, 600, false, true, true},
      {"critical only", 100, Chance::Never, Chance::Hit, Chance::Miss, 3, 2, false, Target::Plain, 0, 300, false, true, false},
      // A super-critical is only drawn inside a critical: a sure one does not come alone.
      {"no critical, sure super", 100, Chance::Never, Chance::Miss, Chance::Always, 3, 2, false, Target::Plain, 0, 100, false, false, false},
      {"never critical", 100, Chance::Never, Chance::Never, Chance::Always, 3, 2, false, Target::Plain, 0, 100, false, false, false},
      {"panicked boss with defence", 100, Chance::Never, Chance::Always, Chance::Always, 3, 2, true, Target::Boss, 0.2f, 1440, false, true, true},
      {"boss rate only against a boss", 100, Chance::Never, Chance::Never, Chance::Never, 3, 2, false, Target::NormalEnemy, 0, 100, false, false, false},
      {"avoided", 100, Chance::Hit, Chance::Always, Chance::Always, 3, 2, true, Target::Plain, 0, 0, true, false, false},
      {"not avoided", 100, Chance::Miss, Chance::Never, Chance::Never, 3, 2, false, Target::Plain, 0, 100, false, false, false},
      {"attack 0 deals 1", 0, Chance::Never, Chance::Never, Chance::Never, 3, 2, false, Target::Plain, 0, 1, false, false, false},
      {"full defence deals 1", 100, Chance::Never, Chance::Never, Chance::Never, 3, 2, false, Target::Plain, 1, 1, false, false, false},
      {"fractions floored", 10.7, Chance::Never, Chance::Never, Chance::Never, 3, 2, false, Target::Plain, 0, 10, false, false, false},
      // 1 - 0.3f is 0.69999999 in float: 699.99999 floors to 699.
      {"defence as a float factor", 1000, Chance::Never, Chance::Never, Chance::Never, 3, 2, false, Target::Plain, 0.3f, 699, false, false, false},
      {"a huge whole number is kept", 1.23456789e40, Chance::Never, Chance::Never, Chance::Never, 3, 2, false, Target::Plain, 0, 1.23456789e40, false, false, false},
  };
  const auto row = EnemyRow();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Seeded anew for each case, so no row depends on how many draws the rows before it made.
    platform::random::App().InitState(7);
    Script script;
    TestParameter plain;
    EnemyParameter enemy(row);
    enemy.Initialize(1, 1, c.target == Target::Boss ? Orvane::EnemyGrade::Boss : Orvane::EnemyGrade::Normal,
                     Orvane::EnemyType::Normal);
    enemy.SetDefenceRate(c.defence);
    plain.defenceRate = c.defence;
    // The cast gives both branches of the conditional one common pointer type.
    SoldierParameterBase* target = c.target == Target::Plain ? static_cast<SoldierParameterBase*>(&plain) : &enemy;
    // Rates in the order the formula draws: avoidance, critical, then super-critical
    // only inside a critical.
    auto undrawn = [](Chance ch) { return ch == Chance::Always ? 1.0f : 0.0f; };
    // Only the plain target gets an avoidance. The rows with an enemy all use Never here, so they
    // spend no foreseen draw that the formula would not make.
    plain.avoidance = script.Rate(c.avoid);
    const bool avoided = c.avoid == Chance::Hit || c.avoid == Chance::Always;
    TestParameter values;
    values.attack = NumeralEx(c.attack);
    // An avoided hit ends before the critical is drawn, so its rate must not use up a foreseen
    // draw.
    values.criticalRate = avoided ? undrawn(c.critical) : script.Rate(c.critical);
    const bool critical = !avoided && (c.critical == Chance::Hit || c.critical == Chance::Always);
    // The same rule one step further in: unless the hit is critical, a sure super-critical is just
    // a rate of 1 that nobody draws for.
    values.superCriticalRate = critical ? script.Rate(c.superCritical) : undrawn(c.superCritical);
    values.criticalAttack = NumeralEx(c.criticalRate);
    values.superCriticalAttack = NumeralEx(c.superRate);
    // Set in every case, so the plain and normal-enemy rows also show that the boss rate is left
    // out for them.
    values.bossDamageRate = NumeralEx(1.5);
    AttackParameter scaled(AttackType::Normal);
    scaled.Initialize(values);
    BuffManager buffs;
    if (c.panic) buffs.StartBuff(std::vector<BuffType>{BuffType::Panic});
    AttackRelay relay(scaled);
    const NumeralEx damage = relay.GetDamage(*target, buffs);
    EXPECT_EQ(damage, NumeralEx(c.damage)) << damage.ToString();
    EXPECT_EQ(relay.Damage(), damage);
    EXPECT_EQ(relay.IsAvoidance(), c.avoided);
    EXPECT_EQ(relay.IsCritical(), c.isCritical);
    EXPECT_EQ(relay.IsSuperCritical(), c.isSuper);
    // Exactly the foreseen draws were made.
    platform::random::Generator copy;
    copy.InitState(7);
    // Replays the same seed by the number of draws the script used: two for the critical and super
    // row, one for the avoided row, none for the plain one. Equal states then mean the formula
    // drew neither more nor fewer.
    for (std::size_t i = 0; i < script.next; ++i) copy.Value();
    EXPECT_EQ(copy.GetState(), platform::random::App().GetState());
  }
}

TEST(DamageFormula, TwoCopiesOfOneParameterDrawApart) {
  platform::random::App().InitState(11);
  AttackParameter original(NumeralEx(100), AttackType::Normal);
  original.SetCriticalRate(0.5f);
  TestParameter values;
  values.attack = 100;
  values.criticalRate = 0.5f;
  values.criticalAttack = 2;
  original.Initialize(values);
  const AttackParameter first = original;
  const AttackParameter second = original;
  TestParameter target;
  BuffManager buffs;
  int differing = 0;
  for (int i = 0; i < 64; ++i) {
    // The first foreseen draw belongs to a and the second to b, because a is asked for its damage
    // first.
    const auto draws = NextDraws(2);
    AttackRelay a(first), b(second);
    EXPECT_EQ(a.GetDamage(target, buffs), NumeralEx(draws[0] <= 0.5f ? 200 : 100));
    EXPECT_EQ(b.GetDamage(target, buffs), NumeralEx(draws[1] <= 0.5f ? 200 : 100));
    // Adds one whenever the two copies disagree. If they repeated one another's draws, this would
    // stay at 0 over all 64 rounds.
    differing += a.IsCritical() != b.IsCritical();
  }
  EXPECT_GT(differing, 0);
}

// The formula skips a factor of 1 on a number in normal form: that product must give
// the same nine digits and exponent.
TEST(DamageFormula, AFactorOfOneLeavesANormalNumberAsItIs) {
  // A generator of its own with a fixed seed: the same numbers come on every run, and the app-wide
  // one is not touched.
  platform::random::Generator g(5);
  for (int i = 0; i < 20000; ++i) {
    // Sizes from 1e-20 to 1e300 with either sign, so the exponent is tried far below and far above
    // zero.
    const double v = std::pow(10.0, g.Range(-20.0f, 300.0f)) * (g.Value() < 0.5f ? -1 : 1);
    NumeralEx x(v);
    x = x * NumeralEx(1.7);  // a product's normal form
    NumeralEx y = x;
    y.Multipl(1.0f);
    // Digits and exponent are compared separately and exactly, with no tolerance.
    ASSERT_EQ(y.Value(), x.Value()) << v;
    ASSERT_EQ(y.DigitIndex(), x.DigitIndex()) << v;
  }
}

TEST(DamageFormula, RatesMultiplyOnTheBaseAttack) {
  AttackParameter p(NumeralEx(40), AttackType::SpecialMove);
  // Added rates multiply together: 40 * 2 * 1.5 = 120.
  p.AddAttackRate(NumeralEx(2));
  p.AddAttackRate(NumeralEx(1.5));
  EXPECT_EQ(p.Attack(), NumeralEx(120));
  // Setting replaces the rates gathered so far: 40 * 3 = 120, where multiplying on would give 360.
  p.SetAttackRate(NumeralEx(3));
  EXPECT_EQ(p.Attack(), NumeralEx(120));
  p.AddBuff(BuffType::Poison);
  // The same buff twice is kept as two entries.
  p.AddBuff(BuffType::Poison);
  EXPECT_EQ(p.BuffTypeList().size(), 2u);
  TestParameter unit;
  unit.attack = 7;
  // Taking values from a unit also drops the old rate, or the attack would be 7 * 3 = 21.
  p.Initialize(unit);
  EXPECT_EQ(p.Attack(), NumeralEx(7));
  EXPECT_TRUE(p.BuffTypeList().empty());
  EXPECT_EQ(p.GetAttackType(), AttackType::SpecialMove) << "the type stays";
}

}  // namespace
}  // namespace unit_test
