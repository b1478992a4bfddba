// Hit points kept as a share of the maximum, and where each kind of unit takes its
// values from.
#include "battle/units/UnitFixture.h"
#include "state/characters/ComradeStatusData.h"
#include "state/characters/GuardianStatusController.h"
#include "state/characters/GuardianStatusData.h"
#include "state/characters/HeroStatusController.h"
#include "store/master/CharacterMasterData.h"
#include "store/records/CharacterRecords.h"

namespace unit_test {
namespace {

using Orvane::HeroStatusType;
using Orvane::MainGame::ComradeParameter;
using Orvane::MainGame::EnemyParameter;
using Orvane::MainGame::GuardianParameter;
using Orvane::MainGame::HeroParameter;

// Damage and Recovery work in hit points while the result is read as a share, so 1000 with 250
// damage gives 0.75. Both ends clamp: 500 less 5000 stops at 0, and 500 plus 900 stops at 1000.
TEST(HitPoints, DamageAndRecoveryMoveTheShare) {
  // The rates are shares from 0 to 1; max, damage and recovery are in hit points. Each row uses
  // damage or recovery, not both.
  struct Case {
    const char* name;
    double max;
    float rateBefore;
    double damage, recovery;
    float rateAfter;
  };
  const std::vector<Case> cases = {
      {"no damage keeps a full unit full", 1000, 1, 0, 0, 1},
      {"a tiny hit on a huge maximum leaves it just below full", 1e30, 1, 1, 0, 0.99999988f},
      {"a hit", 1000, 1, 250, 0, 0.75f},
      {"overkill stops at 0", 1000, 0.5f, 5000, 0, 0},
      {"recovery stops at full", 1000, 0.5f, 0, 900, 1},
      {"recovery", 1000, 0.5f, 0, 100, 0.6f},
      {"recovery on a full unit does nothing", 1000, 1, 0, 100, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestParameter p;
    p.maxHitPoint = NumeralEx(c.max);
    p.Initialize();
    // Initialize alone leaves the unit full, so only the rows that begin below full set their hit
    // points, such as 1000 * 0.5 = 500.
    if (c.rateBefore < 1) p.SetNowHitPoint(NumeralEx(c.max) * c.rateBefore);
    // The second condition lets the first row call Damage with 0, while the recovery rows skip
    // Damage altogether.
    if (c.damage > 0 || c.recovery == 0) p.Damage(NumeralEx(c.damage));
    if (c.recovery > 0) p.Recovery(NumeralEx(c.recovery));
    // EXPECT_FLOAT_EQ accepts a difference of up to 4 ULPs, and 0.99999988f is within that of 1.
    // For the 1e30 row it is therefore the IsMaxHitPoint check below that tells "just below full"
    // from full.
    EXPECT_FLOAT_EQ(p.HitPointRate(), c.rateAfter);
    EXPECT_EQ(p.IsAlive(), c.rateAfter > 0);
    EXPECT_EQ(p.IsMaxHitPoint(), c.rateAfter >= 1);
  }
}

// Standalone hero records: a master row and a saved level each, as the controller keeps them.
struct HeroRecords {
  // Each element lives in its own heap allocation, so the references handed out below stay valid
  // when the vectors grow. Members are destroyed in reverse order, so the rows outlive the records
  // built from them.
  std::vector<std::unique_ptr<Orvane::Data::LevelUpStatusMasterData>> rows;
  std::vector<std::unique_ptr<Orvane::HeroLevelUpStatusData>> levelled;
  std::vector<std::unique_ptr<Orvane::HeroNormalStatusData>> fixed;
  // At level 1 and with no rate set, the record reads as baseValue: 1000 here gives a maximum of
  // 1000.
  Orvane::HeroLevelUpStatusData& Levelled(HeroStatusType type, float baseValue) {
    auto row = std::make_unique<Orvane::Data::LevelUpStatusMasterData>();
    row->a = type;
    row->b = baseValue;
    row->d = -1;
    row->e = 10;
    row->f = 1.5f;
    auto save = std::make_shared<Orvane::Data::LevelUpStatusSaveData>();
    save->SetStatusType(type);
    save->SetLevel(1);
    levelled.push_back(std::make_unique<Orvane::HeroLevelUpStatusData>(*row, save));
    // Moving the pointer does not move the row itself, so the address the record was built from
    // still holds it.
    rows.push_back(std::move(row));
    return *levelled.back();
  }
  // These records have no row or save; their value comes from the rate alone.
  Orvane::HeroNormalStatusData& Fixed(HeroStatusType type, double rate) {
    fixed.push_back(std::make_unique<Orvane::HeroNormalStatusData>(type));
    fixed.back()->SetValueRate(NumeralEx(rate));
    return *fixed.back();
  }
};

TEST(UnitParameters, TheHeroReadsItsStatsWhenAskedSoARaisedMaximumKeepsTheShare) {
  // The hero keeps plain pointers into these records, so they are declared first and outlive it
  // and the parameter.
  HeroRecords records;
  Orvane::MainGame::HeroStatusRecords hero;
  Orvane::HeroLevelUpStatusData& hitPoint = records.Levelled(HeroStatusType::HitPoint, 1000);
  hero.hitPoint = &hitPoint;
  hero.criticalRate = &records.Levelled(HeroStatusType::CriticalRate, 25);
  hero.defence = &records.Fixed(HeroStatusType::Defence, 0.75);
  HeroParameter p;
  p.Initialize(hero);
  p.Damage(250);
  EXPECT_EQ(p.NowHitPoint(), NumeralEx(750));
  // The 250 damage left a share of 0.75. The maximum is now 4000, so the same share reads as 3000
  // without another Initialize.
  hitPoint.SetValueRate(NumeralEx(4.0));
  EXPECT_EQ(p.NowHitPoint(), NumeralEx(3000));
  EXPECT_FLOAT_EQ(p.CriticalRate(), 0.25f) << "a percent";
  EXPECT_FLOAT_EQ(p.DefenceRate(), 0.25f) << "the stat is the multiplier of damage taken";
  EXPECT_EQ(p.Attack(), NumeralEx(0.0)) << "a record the hero state does not have reads as 0";
  EXPECT_TRUE(p.MayRecover()) << "the hero's recovery is asked for";
}

TEST(UnitParameters, ComradesAndTheGuardianHaveOneHitPointAndTheHerosCriticals) {
  HeroRecords records;
  Orvane::MainGame::HeroStatusRecords hero;
  hero.criticalAttack = &records.Levelled(HeroStatusType::CriticalAttack, 3);
  hero.bossDamage = &records.Fixed(HeroStatusType::BossDamage, 1.5);
  Orvane::Data::ComradeStatusMasterData comradeRow;
  comradeRow.a = Orvane::ComradeType::Comrade4;
  comradeRow.b = {1.0f};
  comradeRow.g = 2.5f;
  Orvane::Data::LevelUpStatusMasterData attackRow;
  attackRow.b = 77;
  Orvane::Data::ComradeStatusSaveData comradeSave;
  comradeSave.SetType(Orvane::ComradeType::Comrade4);
  comradeSave.SetLevel(1);
  Orvane::ComradeStatusData comrade(comradeRow, comradeSave, &attackRow);
  ComradeParameter c;
  c.Initialize(comrade, hero);
  Orvane::GuardianStatusController guardians;
  // The guardian's attack and attack speed come from this controller, while its attack type comes
  // from its own record.
  guardians.SetGuardianAttack(500, 0.5f);
  Orvane::Data::GuardianStatusMasterData guardianRow;
  guardianRow.a = 600001;
  guardianRow.t = Orvane::GuardianAttackType::MediumShoot;
  Orvane::GuardianStatusData guardian(guardianRow, Orvane::Data::GuardianStatusSaveData{});
  GuardianParameter g;
  g.Initialize(guardian, guardians, hero);
  // Going through the base class checks the overrides that battle code sees. The critical attack
  // of 3 and boss rate of 1.5 can only come from the hero records, as neither unit sets its own.
  for (SoldierParameterBase* p : {static_cast<SoldierParameterBase*>(&c), static_cast<SoldierParameterBase*>(&g)}) {
    EXPECT_EQ(p->MaxHitPoint(), NumeralEx(1));
    EXPECT_EQ(p->HitPointRecovery(), NumeralEx(0));
    EXPECT_FALSE(p->MayRecover());
    EXPECT_EQ(p->CriticalAttack(), NumeralEx(3));
    EXPECT_EQ(p->BossDamageRate(), NumeralEx(1.5));
    EXPECT_EQ(p->DefenceRate(), 0);
  }
  EXPECT_EQ(c.Attack(), NumeralEx(77));
  EXPECT_EQ(c.AttackSpeed(), 2.5f);
  EXPECT_EQ(g.Attack(), NumeralEx(500));
  EXPECT_EQ(g.AttackSpeed(), 0.5f);
  EXPECT_EQ(g.GuardianAttackType(), Orvane::GuardianAttackType::MediumShoot);
  // Initialize is not called again: 77 * 2 = 154 shows that the parameter still reads the live
  // comrade record.
  comrade.SetAttackRate(NumeralEx(2));
  EXPECT_EQ(c.Attack(), NumeralEx(154)) << "read when asked";
}

TEST(UnitParameters, AnEnemyScalesItsRowUpAndStrikesPlainly) {
  Orvane::Data::EnemyStatusMasterData row;
  row.c = 10;
  row.d = 3;
  row.h = true;
  row.b = Orvane::EnemyAttackType::HeroSlash;
  EnemyParameter e(row);
  // The two factors scale separately: 10 * 1.55 = 15.5 for hit points and 3 * 2.5 = 7.5 for
  // attack.
  e.Initialize(NumeralEx(1.55), NumeralEx(2.5), Orvane::EnemyGrade::Boss, Orvane::EnemyType::Challenge);
  EXPECT_EQ(e.MaxHitPoint(), NumeralEx(16)) << "15.5 rounded up";
  EXPECT_EQ(e.Attack(), NumeralEx(8)) << "7.5 rounded up";
  EXPECT_TRUE(e.IsBoss());
  EXPECT_TRUE(e.IsFly());
  EXPECT_TRUE(e.IsSlashAttackType());
  EXPECT_EQ(e.CriticalRate(), 0);
  EXPECT_EQ(e.BossDamageRate(), NumeralEx(1));
  EXPECT_EQ(e.DefenceRate(), 0);
  EXPECT_EQ(e.AttackSpeed(), -1);
  EXPECT_EQ(e.HitPointRecovery(), NumeralEx(0));
  EXPECT_FALSE(e.MayRecover());
  // Defence was already 0 above, so it needs a nonzero value here for the last check to show that
  // Initialize resets it.
  e.SetDefenceRate(0.5f);
  e.Initialize(1, 1, Orvane::EnemyGrade::Normal, Orvane::EnemyType::Normal);
  EXPECT_EQ(e.DefenceRate(), 0) << "a new use starts without defence";
}

}  // namespace
}  // namespace unit_test
