// The move manager's lists against the equipment and the skill totals, and the
// controllers' gauges, automatic use, comrade hits and random picks.
#include "battle/specialmoves/SpecialMoveFixture.h"
#include <stdexcept>

#include "battle/core/BattleSound.h"
#include "platform/random/Random.h"

namespace special_test {
namespace {

using Orvane::SkillType;

TEST_F(SpecialMoveTest, EquipListFollowsTheSlotsByIdentity) {
  Start();
  Equip(400001, 0);
  Equip(400002, 1);
  ASSERT_EQ(specials->EquipSpecialMoveActionControllerList().size(), 2u);
  EquipSpecialMoveActionController* punch = Controller(400001);
  EquipSpecialMoveActionController* mascot = Controller(400002);
  ASSERT_NE(punch, nullptr);
  ASSERT_NE(mascot, nullptr);
  // A move equipped mid-battle starts empty; the next refresh fills every gauge.
  EXPECT_EQ(punch->CoolTimeGaugeAmount(), 0);
  battle->Reflesh();
  EXPECT_EQ(punch->CoolTimeGaugeAmount(), 1);
  moves.SetAuto(false);
  ASSERT_TRUE(punch->StartAction());
  ASSERT_TRUE(punch->IsAction());
  EXPECT_TRUE(specials->IsEquipAction(&Move(400001)));

  const int before = equipRebuilds;
  moves.SwapIndexId(0, 1);
  EXPECT_EQ(equipRebuilds, before + 1);
  EXPECT_EQ(Controller(400001), punch);
  EXPECT_EQ(Controller(400002), mascot);
  EXPECT_TRUE(punch->IsAction());
  EXPECT_EQ(mascot->CoolTimeGaugeAmount(), 1);

  moves.RemoveEquipmentId(400002);
  EXPECT_EQ(specials->EquipSpecialMoveActionControllerList().size(), 1u);
  EXPECT_FALSE(specials->IsEquipAction(&Move(400002)));
  EXPECT_FALSE(specials->IsEquipAction(&Move(400007)));
  // Nothing equipped: the running move is ended with its controller, and the HUD still hears once.
  const int beforeEmpty = equipRebuilds;
  moves.RemoveEquipmentId(400001);
  EXPECT_TRUE(specials->EquipSpecialMoveActionControllerList().empty());
  EXPECT_EQ(equipRebuilds, beforeEmpty + 1);
  EXPECT_FALSE(specials->IsEquipAction(&Move(400001)));
  specials->SetEquipOperator();
  EXPECT_EQ(equipRebuilds, beforeEmpty + 2);
}

TEST_F(SpecialMoveTest, SkillReTotalRebuildsTheListsThenTheRates) {
  Start();
  Equip(400001, 0);
  // A cool-time skill of a move not equipped, a comrade-hit skill, a random common move, and
  // a count addition for the equipped move, all in one re-total.
  Skills({{102002, 5}, {106007, 3}, {1001, 4}, {103001, 2}});
  const auto& skillList = specials->SkillSpecialMoveActionControllerList();
  ASSERT_EQ(skillList.size(), 2u);
  auto* coolTime = dynamic_cast<SkillSpecialMoveActionController*>(skillList[0].get());
  auto* comrade = dynamic_cast<ComradeAttackSpecialMoveActionController*>(skillList[1].get());
  ASSERT_NE(coolTime, nullptr);
  ASSERT_NE(comrade, nullptr);
  EXPECT_EQ(coolTime->GetSpecialMoveType(), SpecialMoveType::BrambletAttack);
  EXPECT_EQ(comrade->GetSpecialMoveType(), SpecialMoveType::Koban);
  EXPECT_FLOAT_EQ(coolTime->CoolTime(), 5);
  ASSERT_EQ(specials->RandomSpecialMoveActionControllerList().size(), 1u);
  const auto& random = *specials->RandomSpecialMoveActionControllerList()[0];
  ASSERT_EQ(random.SpecialMoveActionList().size(), 2u);  // the two common rows
  EXPECT_EQ(random.ActionController(), random.SpecialMoveActionList()[0].get());
  EXPECT_FLOAT_EQ(Controller(400001)->ValueAddition(), 2);

  // The same contents on a second re-total keep their controllers.
  auto* keptCoolTime = skillList[0].get();
  skills.SkillUpdate();
  EXPECT_EQ(specials->SkillSpecialMoveActionControllerList()[0].get(), keptCoolTime);
  // Dropped contents drop their controllers.
  for (skill_test::Line* line : skillLines) line->SetValidity(false);
  skills.SkillUpdate();
  EXPECT_TRUE(specials->SkillSpecialMoveActionControllerList().empty());
  EXPECT_TRUE(specials->RandomSpecialMoveActionControllerList().empty());
  EXPECT_FLOAT_EQ(Controller(400001)->ValueAddition(), 0);
}

TEST_F(SpecialMoveTest, GaugesFillByBattleTimeAndTapsFireWithoutEnemies) {
  Start();
  Equip(400001, 0);
  moves.SetAuto(false);
  EquipSpecialMoveActionController& punch = *Controller(400001);
  const float dt = static_cast<float>(orvane_test::kStep);
  Frames(10);
  EXPECT_NEAR(punch.CoolTimeGaugeAmount(), 10 * dt / 2, 1e-4);
  // Not ready: a tap does nothing.
  EXPECT_FALSE(punch.StartAction());
  Frames(200);
  EXPECT_GE(punch.CoolTimeGaugeAmount(), 1);
  Frames(30);
  EXPECT_FALSE(punch.IsAction());  // automatic use off: waits for the tap
  ASSERT_TRUE(punch.StartAction());
  EXPECT_TRUE(punch.IsAction());
  const float ready = punch.CoolTimeGaugeAmount();
  Frames(5);
  EXPECT_EQ(punch.CoolTimeGaugeAmount(), ready);  // no filling while it runs
  for (int i = 0; i < 200 && punch.IsAction(); ++i) Frames(1);
  EXPECT_FALSE(punch.IsAction());
  EXPECT_GT(Objects<CatPunchObject>().size() + sounds.size(), 0u);
  Frames(10);
  EXPECT_NEAR(punch.CoolTimeGaugeAmount(), 10 * dt / 2, 1e-4);
}

// A step that throws (here the sound of the second punch) ends the move: the gauge
// refills, the move fires again and the battle goes on.
TEST_F(SpecialMoveTest, AStepThatThrowsEndsTheMoveAndTheGaugeRefills) {
  Start();
  Equip(400001, 0);
  moves.SetAuto(false);
  battle->Reflesh();
  EquipSpecialMoveActionController& punch = *Controller(400001);
  int plays = 0;
  BattleSound::SetListener([&](SeDefine) {
    if (++plays == 2) throw std::runtime_error("no sound device");
  });
  ASSERT_TRUE(punch.StartAction());
  for (int i = 0; i < 200 && punch.IsAction(); ++i) Frames(1);
  EXPECT_FALSE(punch.IsAction()) << "the move ended";
  EXPECT_GE(plays, 2);
  Frames(10);
  EXPECT_GT(punch.CoolTimeGaugeAmount(), 0) << "the gauge refills";
  Frames(200);
  BattleSound::SetListener(nullptr);
  ASSERT_TRUE(punch.StartAction());
  for (int i = 0; i < 200 && punch.IsAction(); ++i) Frames(1);
  EXPECT_FALSE(punch.IsAction());
}

TEST_F(SpecialMoveTest, AutomaticUseWaitsForAnEnemyInReachPlusTheAssistRange) {
  Start({{400001, 1, 5, 2, 4}});
  Equip(400001, 0);
  battle->Reflesh();
  EquipSpecialMoveActionController& punch = *Controller(400001);
  const float reach = Reach() + 4;
  Frames(5);
  EXPECT_FALSE(punch.IsAction());
  EXPECT_GE(punch.CoolTimeGaugeAmount(), 1);
  Prepare({1});
  EnemyUnit& far = Summon(1, Hero().Position().x + reach + 30);
  far.SetPosition(Vector3{Hero().Position().x + reach + 30, 0, 33.3f});
  Tick();
  specials->ObjectUpdate();
  EXPECT_FALSE(punch.IsAction());
  Summon(1, Hero().Position().x + 3);
  specials->ObjectUpdate();
  EXPECT_TRUE(punch.IsAction());
}

TEST_F(SpecialMoveTest, AddedCoolTimeAboveOneIsKeptUntilTheMoveFiresThenExactlyZero) {
  Start();
  Equip(400001, 0);
  moves.SetAuto(false);
  EquipSpecialMoveActionController& punch = *Controller(400001);
  Frames(100);
  ASSERT_LT(punch.CoolTimeGaugeAmount(), 1);
  punch.AddCoolTime(3);  // 1.5 gauges on a 2 s cool time
  const float raised = punch.CoolTimeGaugeAmount();
  EXPECT_GT(raised, 1.5f);
  Frames(20);
  EXPECT_EQ(punch.CoolTimeGaugeAmount(), raised);
  punch.AddCoolTimeAmount(1);  // full: nothing
  EXPECT_EQ(punch.CoolTimeGaugeAmount(), raised);
  ASSERT_TRUE(punch.StartAction());
  punch.AddCoolTime(1);  // running: nothing
  for (int i = 0; i < 200 && punch.IsAction(); ++i) Frames(1);
  // The gauge restarts from exactly 0 at the move's end.
  Frames(1);
  EXPECT_NEAR(punch.CoolTimeGaugeAmount(), orvane_test::kStep / 2, 1e-6);
}

TEST_F(SpecialMoveTest, ComradeHitsBecomePendingMovesStartedOnePerTick) {
  Start();
  Skills({{106001, 3}});
  auto& comrade =
      dynamic_cast<ComradeAttackSpecialMoveActionController&>(*specials->SkillSpecialMoveActionControllerList()[0]);
  for (int i = 0; i < 7; ++i) allies->OnComradeAttackUnit.Emit(Hero());
  EXPECT_EQ(comrade.InvocationCount(), 2);
  EXPECT_FLOAT_EQ(comrade.Count(), 1);
  specials->ObjectUpdate();
  EXPECT_EQ(comrade.InvocationCount(), 1);
  EXPECT_EQ(comrade.InvocationList().size(), 1u);
  specials->ObjectUpdate();
  EXPECT_EQ(comrade.InvocationCount(), 0);
  EXPECT_EQ(comrade.InvocationList().size(), 2u);
  // A refresh ends both and forgets the pending hits.
  battle->Reflesh();
  EXPECT_TRUE(comrade.InvocationList().empty());
  EXPECT_FLOAT_EQ(comrade.Count(), 0);
}

TEST_F(SpecialMoveTest, RandomSkillFiresOnlyOwnedMovesAndKeepsItsTimerWhileNoneIs) {
  unowned = {400007};
  Start({{400001, 1, 1, 2}, {400002, 1, 1, 2}, {400007, 3, 1, 2}});
  Skills({{1003, 1}});  // a rare move every second: only 400007 is rare
  ASSERT_EQ(specials->RandomSpecialMoveActionControllerList().size(), 1u);
  const auto& random = *specials->RandomSpecialMoveActionControllerList()[0];
  ASSERT_EQ(random.SpecialMoveActionList().size(), 1u);
  auto& candidate = *random.SpecialMoveActionList()[0];
  Frames(150);
  EXPECT_GT(random.Timer(), 1.0f);
  EXPECT_TRUE(candidate.InvocationList().empty());
  ASSERT_TRUE(moves.AddItem(400007, 1));
  Frames(1);
  EXPECT_EQ(candidate.InvocationList().size(), 1u);
  EXPECT_LT(random.Timer(), 0.05f);
}

}  // namespace
}  // namespace special_test
