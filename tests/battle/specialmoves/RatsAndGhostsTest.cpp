// Rats like tigers: the stream from behind the hero, the bite and the sergeant's run,
// the cat punch's boost and the run sound's end; grudge ghosts and their strikes.
#include <cmath>

#include "battle/specialmoves/GrudgeInvocation.h"
#include "battle/specialmoves/RatsLikeTigersInvocation.h"
#include "battle/specialmoves/SpecialMoveFixture.h"

namespace special_test {
namespace {

// Follows one use from its first rat to the end of its sound: three rats and a sergeant, sent a
// tenth of a second apart, run out with no enemy to stop them.
TEST_F(SpecialMoveTest, RatsRunFromBehindTheHeroAndTheLastIsTheSergeant) {
  Start({{400015, 1, 3, 2}});
  Equip(400015, 0);
  battle->Reflesh();
  ResearchTo(400015, 3);  // R3 adds the sergeant
  moves.SetAuto(false);
  EquipSpecialMoveActionController& move = *Controller(400015);
  auto& invocation = static_cast<RatsLikeTigersInvocation&>(*move.Invocation());
  ASSERT_TRUE(move.StartAction());
  ASSERT_TRUE(invocation.RunSound());
  int fades = 0, stops = 0;
  // The listeners are attached right after the start, while the sound still belongs to this use.
  invocation.RunSound()->OnFadeOut.Connect([&](float t) {
    ++fades;
    EXPECT_FLOAT_EQ(t, 3);
  });
  invocation.RunSound()->OnStop.Connect([&] { ++stops; });

  std::vector<RatObject*> seen;
  std::vector<double> sentAt;
  double elapsed = 0;
  for (int i = 0; i < 64 && seen.size() < 4; ++i) {
    // Looks for new rats before stepping, so the first, sent by StartAction itself, is recorded at
    // time 0 and each one is measured within a tick of its sending.
    for (RatObject* rat : Objects<RatObject>())
      if (std::find(seen.begin(), seen.end(), rat) == seen.end()) {
        seen.push_back(rat);
        sentAt.push_back(elapsed);
        EXPECT_GE(rat->Position().z, RatsLikeTigersInvocation::ZRandomRangeMin());
        EXPECT_LE(rat->Position().z, RatsLikeTigersInvocation::ZRandomRangeMax());
        // 60 behind the (walking) hero's centre when sent, at most a tick of running since.
        EXPECT_NEAR(rat->Position().x, Hero().Center().x + RatsLikeTigersInvocation::AttackPositionOffsetX,
                    (RatObject::Speed + 80) / 64.0f);
      }
    Frames(1);
    elapsed += 1.0 / 64;
  }
  ASSERT_EQ(seen.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    // Due at 0, 0.1, 0.2 and 0.3 s. Each wait ends on a tick, so the allowed delay grows by one
    // tick per rat.
    EXPECT_NEAR(sentAt[i], 0.1 * static_cast<double>(i), static_cast<double>(i + 1) / 64) << i;
    EXPECT_EQ(seen[i]->IsSergeant(), i == 3) << i;
  }
  EXPECT_FALSE(move.IsAction());
  EXPECT_EQ(invocation.AttackAmount(), 0.0f);

  // With nobody ahead they run 2 x (reach + 60), fade out, and the sound fades with the last.
  const float run = 2 * (invocation.AttackRange() + 60);
  for (int i = 0; i < 64 * 20 && !Objects<RatObject>().empty(); ++i) {
    for (RatObject* rat : Objects<RatObject>()) {
      // No rat may begin to fade before it has run the whole distance, with 1 of slack for the
      // step.
      if (rat->IsFadeOut()) {
        EXPECT_GE(rat->Position().x - rat->StartPositionX(), run - 1);
      }
    }
    // As long as one rat is still running, the sound must not have begun to fade.
    if (invocation.RunningRatCount() > 0) {
      EXPECT_EQ(fades, 0);
    }
    Frames(1);
  }
  EXPECT_TRUE(Objects<RatObject>().empty());
  EXPECT_EQ(fades, 1);

  // A later use's loop stops at once on the battle reset.
  ASSERT_TRUE(move.StartAction());
  // A new counter on the new use's sound: the listeners above hang on the first use's sound and
  // would not hear this one. The reset must stop it outright instead of fading it.
  int stopped = 0;
  invocation.RunSound()->OnStop.Connect([&] { ++stopped; });
  invocation.Reset();
  EXPECT_EQ(stopped, 1);
}

// A second use sent while the first use's rats still run has a run sound of its own:
// each fades with the last rat of its own use.
TEST_F(SpecialMoveTest, TwoUsesInFlightEachFadeTheirOwnRunSound) {
  Start({{400015, 1, 3, 2}});
  Equip(400015, 0);
  battle->Reflesh();
  moves.SetAuto(false);
  EquipSpecialMoveActionController& move = *Controller(400015);
  auto& invocation = static_cast<RatsLikeTigersInvocation&>(*move.Invocation());
  ASSERT_TRUE(move.StartAction());
  // Kept as a copy of the shared pointer, because RunSound gives the latest use's sound once the
  // move fires again.
  const std::shared_ptr<Orvane::SoundData> first = invocation.RunSound();
  int firstFades = 0, secondFades = 0;
  first->OnFadeOut.Connect([&](float) { ++firstFades; });
  bool again = false;
  // Tries again on every tick until the gauge allows it. StartAction is reached only when the move
  // is idle, thanks to the short-circuit.
  for (int i = 0; i < 64 * 5 && !again; ++i) {
    Frames(1);
    again = !move.IsAction() && move.StartAction();
  }
  ASSERT_TRUE(again);
  // The test proves something only if the two uses overlap, so it stops here when the first one's
  // rats have already finished.
  ASSERT_EQ(firstFades, 0) << "the first use's rats still run";
  const std::shared_ptr<Orvane::SoundData> second = invocation.RunSound();
  ASSERT_NE(second, first);
  second->OnFadeOut.Connect([&](float) { ++secondFades; });
  // Stops at the first use's fade, the moment when a sound shared by both uses would show up as a
  // fade of the second.
  for (int i = 0; i < 64 * 20 && firstFades == 0; ++i) Frames(1);
  EXPECT_EQ(firstFades, 1);
  EXPECT_EQ(secondFades, 0) << "the second use's rats were sent later";
  // Once every rat is gone each sound has faded exactly once, so the second use's end did not fade
  // the first again.
  for (int i = 0; i < 64 * 20 && !Objects<RatObject>().empty(); ++i) Frames(1);
  EXPECT_EQ(firstFades, 1);
  EXPECT_EQ(secondFades, 1);
}

// Sends rats by hand to compare three cases: a normal rat stops at its first bite, a sergeant runs
// on through both units, and a punched rat gains its boost a single time.
TEST_F(SpecialMoveTest, ANormalRatBitesOneUnitTheSergeantHitsEachOnceAPunchBoostsOnce) {
  Start({{400015, 1, 3, 2}});
  Prepare({1});
  const float x = Hero().Position().x + 20;
  EnemyUnit& a = Summon(1, x, 33.3f);
  // Both units stand at the same x and 1 apart in depth, and the rats run along 33.8 between them,
  // so a rat that could hit two would reach both.
  EnemyUnit& b = Summon(1, x, 34.3f);
  auto rat = [&] { return objects->GetAttackObject<RatObject>(Hero().SoldierParameter(), enemies, 0); };
  const Vector3 start{x - 15, 0, 33.8f};

  RatObject& normal = *rat();
  normal.Attack(start, 100, false, false, 1, nullptr);
  for (int i = 0; i < 64 && !normal.IsBiting(); ++i) Frames(1);
  ASSERT_TRUE(normal.IsBiting());
  EXPECT_EQ(normal.Velocity().x, 0.0f);
  EXPECT_FLOAT_EQ(normal.Alpha(), 1.0f);
  // Adds two comparisons as 0 or 1, so either unit may be the one bitten, but not both.
  const int bitten = (a.SoldierParameter().HitPointRate() < 1) + (b.SoldierParameter().HitPointRate() < 1);
  EXPECT_EQ(bitten, 1);
  for (int i = 0; i < 64 && !Objects<RatObject>().empty(); ++i) Frames(1);
  EXPECT_TRUE(Objects<RatObject>().empty());  // back in the pool when "Attack" ends

  // Read again here because the normal rat has already hurt one of them. The sergeant must lower
  // both from these values.
  const float hpA = a.SoldierParameter().HitPointRate(), hpB = b.SoldierParameter().HitPointRate();
  RatObject& sergeant = *rat();
  sergeant.Attack(start, 100, false, true, 1, nullptr);
  // Runs the sergeant 15 past the units, so it has had the chance to hit each of them and, if it
  // could, to stop.
  for (int i = 0; i < 64 && sergeant.Position().x < x + 15; ++i) Frames(1);
  EXPECT_FALSE(sergeant.IsBiting());
  EXPECT_GT(sergeant.Velocity().x, 0.0f);
  // The list holds the numbers of the soldiers already hit, one entry for each of the two.
  EXPECT_EQ(sergeant.HitSoldierNumberList().size(), 2u);
  EXPECT_LT(a.SoldierParameter().HitPointRate(), hpA);
  EXPECT_LT(b.SoldierParameter().HitPointRate(), hpB);

  // A punch multiplies a rat's damage once, however often it lands.
  RatObject& punched = *rat();
  punched.Attack(start, 100, false, false, 4.1f, nullptr);
  const double before = static_cast<double>(punched.AttackParameter().Attack());
  punched.HitCatPunch();
  punched.HitCatPunch();
  // The rate given at the launch is 4.1. If the second punch counted as well, the ratio would be
  // about 16.8.
  EXPECT_NEAR(static_cast<double>(punched.AttackParameter().Attack()) / before, 4.1, 1e-4);
}

}  // namespace
}  // namespace special_test

namespace special_test {
namespace {

// Sends five ghosts at two enemies and records whom each is given. The farther enemy is summoned
// first, so the expected order can only come from distance and not from the order of summoning.
TEST_F(SpecialMoveTest, GhostsGoRoundTheEnemiesInReachNearestFirst) {
  Start({{400016, 1, 5, 2}, {400020, 1, 1, 2}});
  Equip(400016, 0);
  battle->Reflesh();
  moves.SetAuto(false);
  EquipSpecialMoveActionController& move = *Controller(400016);
  auto& invocation = static_cast<GrudgeInvocation&>(*move.Invocation());
  Prepare({5});
  EnemyUnit& far = Summon(5, Hero().Position().x + 2.5f);
  EnemyUnit& near = Summon(5, Hero().Position().x + 1.5f);
  Frames(1);
  ASSERT_TRUE(move.StartAction());
  std::vector<GhostObject*> seen;
  std::vector<SoldierUnitBase*> targets;
  for (int i = 0; i < 64 * 5 && move.IsAction(); ++i) {
    for (GhostObject* g : Objects<GhostObject>())
      if (std::find(seen.begin(), seen.end(), g) == seen.end()) {
        seen.push_back(g);
        targets.push_back(g->TargetUnit());
      }
    Frames(1);
  }
  EXPECT_FALSE(move.IsAction());
  // Five ghosts for two enemies: the round starts over at the nearest after the farthest, giving
  // the nearer one three and the farther one two.
  const std::vector<SoldierUnitBase*> expected{&near, &far, &near, &far, &near};
  EXPECT_EQ(targets, expected);
  EXPECT_LT(near.SoldierParameter().HitPointRate(), 1.0f);
  EXPECT_LT(far.SoldierParameter().HitPointRate(), 1.0f);

  // The R3 boost needs destroy melody beside it.
  ResearchTo(400016, 3);
  // Research alone leaves the rate at 1. It becomes 3.1 as soon as the other move is equipped,
  // without a new use.
  EXPECT_FLOAT_EQ(invocation.GhostDamageRate(), 1.0f);
  Equip(400020, 1);
  EXPECT_FLOAT_EQ(invocation.GhostDamageRate(), 3.1f);
}

// Launches ghosts by hand to set the two kinds apart: one strikes an area, the other only the unit
// it was sent at.
TEST_F(SpecialMoveTest, AScopeGhostStrikesItsRectangleASingleOneOnlyALiveTarget) {
  Start({{400016, 1, 1, 2}});
  Prepare({5});
  EnemyUnit& a = Summon(5, Hero().Position().x + 3, 33.3f);
  // Half a unit from the first in both x and depth, so one rectangle around the first covers both
  // and the scope ghost's count is 2.
  EnemyUnit& b = Summon(5, Hero().Position().x + 3.5f, 33.8f);
  Frames(1);
  auto ghost = [&] { return objects->GetAttackObject<GhostObject>(Hero().SoldierParameter(), enemies, 0); };

  GhostObject& scope = *ghost();
  scope.Attack(&a, a.Center(), true, true, nullptr);
  EXPECT_TRUE(scope.SideRig().GetGameObject().ActiveSelf());
  const auto& buffs = scope.AttackParameter().BuffTypeList();
  EXPECT_NE(std::find(buffs.begin(), buffs.end(), BuffType::Panic), buffs.end());
  for (int i = 0; i < 64 && scope.HitCount() == 0; ++i) Frames(1);
  EXPECT_EQ(scope.HitCount(), 2);

  // A single ghost whose target dies before the strike hits nobody.
  GhostObject& single = *ghost();
  single.Attack(&b, b.Center(), false, false, nullptr);
  EXPECT_FALSE(single.SideRig().GetGameObject().ActiveSelf());
  // Killed after the launch but before any tick, so the ghost already has its target and must
  // notice the death by itself when it strikes.
  Kill(b);
  // Waits until the ghost is inactive, so the strike has had its time. The count can still be read
  // from the object afterwards.
  for (int i = 0; i < 64 && single.GetGameObject().ActiveInHierarchy(); ++i) Frames(1);
  EXPECT_EQ(single.HitCount(), 0);
}

}  // namespace
}  // namespace special_test
