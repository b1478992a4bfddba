// Thunder (bolts preferring enemies not yet struck, sword flashes when transformed, the
// electric factor) and the summoned genies (progress, strikes, heal and refill), over
// the packaged rigs: a bolt strikes 0.15 s into its 0.5 s, a genie 0.8 s into its 1.5 s.
#include <set>

#include "battle/core/BuffManager.h"
#include "battle/specialmoves/SpecialMoveFixture.h"
#include "battle/specialmoves/ThunderInvocation.h"

namespace special_test {
namespace {

using Orvane::MainGame::BuffType;
using Orvane::MainGame::SummonGenie;
using Orvane::MainGame::SummonGenieInvocation;
using Orvane::MainGame::SwordflashObject;
using Orvane::MainGame::ThunderInvocation;
using Orvane::MainGame::ThunderObject;

class StrikeKindTest : public SpecialMoveTest {
 protected:
  // Enemies that stand and strike and outlive every blow here.
  void SetUp() override {
    SpecialMoveTest::SetUp();
    for (auto& r : rows) r.c = 1e4;
  }
  static double Lost(const EnemyUnit& e) { return 1.0 - static_cast<double>(e.SoldierParameter().HitPointRate()); }
};

TEST_F(StrikeKindTest, ThunderStrikesEveryEnemyInReachBeforeAnyTwiceAndMissesWithoutOne) {
  Start({{400006, 2, 5, 2}});
  Equip(400006, 0);
  battle->Reflesh();
  moves.SetAuto(false);
  EquipSpecialMoveActionController& thunder = *Controller(400006);
  auto& invocation = static_cast<ThunderInvocation&>(*thunder.Invocation());

  // Nobody in reach: bolts fall half to one reach ahead and hit nothing.
  ASSERT_TRUE(thunder.StartAction());
  ASSERT_EQ(Objects<ThunderObject>().size(), 1u);
  ThunderObject& stray = *Objects<ThunderObject>()[0];
  EXPECT_EQ(stray.TargetUnit(), nullptr);
  const float ahead = stray.Position().x - Hero().Position().x;
  EXPECT_GE(ahead, invocation.AttackRange() * 0.5f);
  EXPECT_LE(ahead, invocation.AttackRange());
  for (int i = 0; i < 128 && thunder.IsAction(); ++i) Frames(1);

  battle->Reflesh();
  Prepare({2});
  const float x = Hero().Position().x;
  const float reach = invocation.AttackRange();
  std::set<SoldierUnitBase*> three{&Summon(2, x + reach * 0.3f), &Summon(2, x + reach * 0.4f),
                                   &Summon(2, x + reach * 0.5f)};
  ASSERT_TRUE(thunder.StartAction());
  std::vector<SoldierUnitBase*> targets;
  std::set<ThunderObject*> seen;
  for (int i = 0; i < 64 && targets.size() < 5; ++i) {
    for (ThunderObject* bolt : Objects<ThunderObject>())
      if (seen.insert(bolt).second) targets.push_back(bolt->TargetUnit());
    if (targets.size() == 3) {
      EXPECT_EQ(invocation.TargetUnitNumberList().size(), 3u);
    }
    Frames(1);
  }
  ASSERT_EQ(targets.size(), 5u);
  EXPECT_EQ(std::set<SoldierUnitBase*>(targets.begin(), targets.begin() + 3), three) << "three different first";
  for (SoldierUnitBase* t : targets) EXPECT_TRUE(three.contains(t));
  EXPECT_FALSE(thunder.IsAction()) << "ends right after the last bolt";
  EXPECT_EQ(invocation.TargetUnitNumberList().size(), 2u) << "the round started over at the fourth";
}

TEST_F(StrikeKindTest, ThunderDamageRateFollowsTheTornadoAndTheTransform) {
  Start({{400006, 2, 5, 2}, {400018, 2, 1, 2}});
  Equip(400006, 0);
  auto& invocation = static_cast<ThunderInvocation&>(*Controller(400006)->Invocation());
  auto tornado = [&](bool on) {
    if (on)
      Equip(400018, 1);
    else
      moves.RemoveEquipmentId(400018);
  };
  EXPECT_FLOAT_EQ(invocation.BoltDamageRate(), 1);
  tornado(true);
  EXPECT_FLOAT_EQ(invocation.BoltDamageRate(), 1) << "the tornado counts with R2 only";
  ResearchTo(400006, 2);
  EXPECT_FLOAT_EQ(invocation.BoltDamageRate(), 3.5f);
  tornado(false);
  EXPECT_FLOAT_EQ(invocation.BoltDamageRate(), 1);
  Skills({{105006, 50}});  // transformed at half strength
  EXPECT_FLOAT_EQ(invocation.BoltDamageRate(), 0.5f * 25);
  tornado(true);
  EXPECT_FLOAT_EQ(invocation.BoltDamageRate(), 0.5f * 200);
  EXPECT_EQ(invocation.BoltCount(), 5);
  ResearchTo(400006, 3);
  EXPECT_EQ(invocation.BoltCount(), 14);
}

TEST_F(StrikeKindTest, TheElectricFactorOnlyHitsUnitsElectrifiedAtThatMoment) {
  Start({{400006, 2, 1, 2}});
  Prepare({2});
  const float x = Hero().Position().x;
  EnemyUnit& shocked = Summon(2, x + 3);
  EnemyUnit& plain = Summon(2, x + 3.5f);
  const BuffType electric[] = {BuffType::Electric};
  shocked.BuffManager().StartBuff(electric);
  auto take = [&]<typename T>() { return objects->GetAttackObject<T>(Hero().SoldierParameter(), enemies, 0); };

  // Bolts on each: three times the blow on the electrified one, and R1 electrifies.
  take.operator()<ThunderObject>()->Attack(&shocked, shocked.Position(), true, 3);
  take.operator()<ThunderObject>()->Attack(&plain, plain.Position(), true, 3);
  Frames(12);
  ASSERT_GT(Lost(plain), 0);
  EXPECT_NEAR(Lost(shocked) / Lost(plain), 3, 1e-3);
  EXPECT_TRUE(plain.BuffManager().IsActive(BuffType::Electric));

  // One sword flash over both, after the electric effect wore off the first only.
  Frames(40);
  shocked.BuffManager().StartBuff(electric);
  ASSERT_FALSE(plain.BuffManager().IsActive(BuffType::Electric));
  const double shockedBefore = Lost(shocked), plainBefore = Lost(plain);
  SwordflashObject& flash = *take.operator()<SwordflashObject>();
  flash.Attack(nullptr, Vector3{x + 3.25f, 0, shocked.Position().z}, false, 3);
  Frames(12);
  EXPECT_EQ(flash.HitCount(), 2);
  EXPECT_NEAR((Lost(shocked) - shockedBefore) / (Lost(plain) - plainBefore), 3, 1e-3);
  EXPECT_FALSE(plain.BuffManager().IsActive(BuffType::Electric)) << "no R1, no shock";
}

TEST_F(StrikeKindTest, GeniesReportProgressStrikeOnceEachAndHealAndRefillByUnitsHit) {
  Start({{400021, 5, 3, 2}, {400001, 1, 0, 2}});
  Equip(400021, 0);
  battle->Reflesh();
  moves.SetAuto(false);
  ResearchTo(400021, 3);
  Prepare({2});
  const float x = Hero().Position().x;
  Summon(2, x + 3);
  Summon(2, x + 4);
  Hero().SoldierParameter().SetHitPointRate(0.2f);
  std::vector<double> healed;
  Hero().OnRecoveryCallback += [&](const NumeralEx& v) { healed.push_back(static_cast<double>(v)); };
  EquipSpecialMoveActionController& genie = *Controller(400021);
  auto& invocation = static_cast<SummonGenieInvocation&>(*genie.Invocation());
  sounds.clear();
  ASSERT_TRUE(genie.StartAction());

  // The first genie's own rate grows by half again per unit it hits (R3).
  for (int i = 0; i < 64 && Objects<SummonGenie>().empty(); ++i) Frames(1);
  ASSERT_EQ(Objects<SummonGenie>().size(), 1u);
  SummonGenie& first = *Objects<SummonGenie>()[0];
  const NumeralEx before = first.AttackParameter().AttackRate();
  bool struck = false;
  for (int i = 0; i < 64 * 6 && genie.IsAction(); ++i) {
    Frames(1);
    if (!struck && !healed.empty()) {
      struck = true;
      EXPECT_NEAR(static_cast<double>(first.AttackParameter().AttackRate() / before), 1 + 1.5 * 2, 1e-9);
    }
    // One minus the mean progress of the genies so far: a new genie raises it.
    EXPECT_GE(invocation.AttackAmount(), 0);
    EXPECT_LE(invocation.AttackAmount(), 1);
  }
  EXPECT_EQ(invocation.AttackAmount(), 0);
  EXPECT_FALSE(genie.IsAction()) << "ends once every genie has finished";
  EXPECT_EQ(Count(SeDefine::SummonGenie), 3);
  const double max = static_cast<double>(Hero().SoldierParameter().MaxHitPoint());
  ASSERT_EQ(healed.size(), 3u);
  for (double h : healed) EXPECT_NEAR(h / max, 0.1 * 2, 1e-9);
  // 0.05 per unit hit, six hits: the gauge starts refilled after the end.
  EXPECT_FLOAT_EQ(invocation.RecoveryCoolTimeAmount(), 0.3f);
  EXPECT_NEAR(genie.CoolTimeGaugeAmount(), 0.3f, 1.0f / 64 / 2 + 1e-5f);

  // No genie to summon: the move ends at once.
  battle->Reflesh();
  Start({{400021, 5, 0, 2}});
  Equip(400021, 0);
  battle->Reflesh();
  moves.SetAuto(false);
  ASSERT_TRUE(Controller(400021)->StartAction());
  Frames(2);
  EXPECT_FALSE(Controller(400021)->IsAction());
  EXPECT_TRUE(Objects<SummonGenie>().empty());
}

}  // namespace
}  // namespace special_test
