// Tornado, supernova and Bramblet burst: where the whirlwinds start, how far and fast they go, whom they
// hit; the blasts one after another and their growth; and the kinds that send nothing.
#include <algorithm>

#include "battle/specialmoves/BrambletBurstInvocation.h"
#include "battle/specialmoves/GlitteringStarsInvocation.h"
#include "battle/specialmoves/RatsLikeTigersInvocation.h"
#include "battle/specialmoves/SpecialMoveEffect.h"
#include "battle/specialmoves/SpecialMoveFixture.h"
#include "battle/specialmoves/TornadoInvocation.h"

namespace special_test {
namespace {

// Plays each move against summoned enemies and watches, frame by frame, the attack objects it puts
// into the battle. The tests share one order of set-up: Start names the moves, Equip fills a slot,
// Reflesh follows, and only then is Controller asked for the move; Prepare comes before Summon.
// Most go through the controller's StartAction, while the last one attacks with a pooled object
// directly to catch it in mid-flight. Objects go back to a pool when done, so a test reads their
// state while they are active or checks that they have become inactive.
TEST_F(SpecialMoveTest, TornadoesSweepFromBehindTheirTargetAndHitEachEnemyOnce) {
  // The third number of a row is how many objects the move sends, here two tornadoes. Zero makes
  // the move send nothing, as a later test shows.
  Start({{400018, 1, 2, 2}, {400006, 1, 1, 2}});
  Equip(400018, 0);
  battle->Reflesh();
  ResearchTo(400018, 2);  // R1 faster and further, R2 knock-back
  moves.SetAuto(false);
  EquipSpecialMoveActionController& move = *Controller(400018);
  auto& invocation = static_cast<TornadoInvocation&>(*move.Invocation());
  // The 1.3 comes from the first research level; the travel distance below builds on this enlarged
  // range.
  EXPECT_FLOAT_EQ(invocation.AttackRange(), Reach() * 1.3f);
  Prepare({1});
  EnemyUnit& enemy = Summon(1, Hero().Position().x + 3);
  Frames(1);
  ASSERT_TRUE(move.StartAction());
  ASSERT_EQ(Objects<TornadoObject>().size(), 1u);
  TornadoObject& first = *Objects<TornadoObject>()[0];
  EXPECT_NEAR(first.Position().x, enemy.Position().x - 60, 1.0f);
  // The extra 60 makes up for starting 60 units behind the target. With a reach of r the path is
  // 1.3r * 1.5 + 60 = 1.95r + 60.
  EXPECT_FLOAT_EQ(first.TravelDistance(), invocation.AttackRange() * 1.5f + 60);
  // 26 is 20 units a second times the speed rate of 1.3.
  EXPECT_FLOAT_EQ(first.Velocity().x, 26.0f);
  EXPECT_TRUE(summons->tornadoEffect->IsActive());

  TornadoObject* second = nullptr;
  std::vector<int32_t> firstHits, secondHits;
  for (int i = 0; i < 64 * 30 && move.IsAction(); ++i) {
    // The order of the list is not relied on: whatever is not the first tornado is the second.
    for (TornadoObject* t : Objects<TornadoObject>())
      if (t != &first) second = t;
    // The list is copied on each frame the tornado is active, so the checks after the loop do not
    // depend on what a returned object still holds.
    if (first.GetGameObject().ActiveInHierarchy()) firstHits = first.HitSoldierNumberList();
    if (second != nullptr && second->GetGameObject().ActiveInHierarchy()) secondHits = second->HitSoldierNumberList();
    // The shared effect must stay on for the whole move, including the time when only one tornado
    // is about.
    EXPECT_TRUE(summons->tornadoEffect->IsActive());
    Frames(1);
  }
  // The move ends once both have gone their way; they finish their end animation after.
  EXPECT_FALSE(move.IsAction());
  // The effect goes off with the move, although the tornadoes may still be playing their end.
  EXPECT_FALSE(summons->tornadoEffect->IsActive());
  for (int i = 0; i < 128 && !Objects<TornadoObject>().empty(); ++i) Frames(1);
  EXPECT_TRUE(Objects<TornadoObject>().empty());
  // One hit from each tornado; the knock-back shows as the enemy being pushed.
  EXPECT_EQ(std::count(firstHits.begin(), firstHits.end(), enemy.Number()), 1);
  // A count of exactly one rules out both a miss and a second entry for the same enemy.
  EXPECT_EQ(std::count(secondHits.begin(), secondHits.end(), enemy.Number()), 1);
  EXPECT_LT(enemy.SoldierParameter().HitPointRate(), 1.0f);
}

TEST_F(SpecialMoveTest, TornadoDamageGrowsBesideAnEquippedOrTransformedThunder) {
  Start({{400018, 1, 2, 2}, {400006, 1, 1, 2}});
  Equip(400018, 0);
  battle->Reflesh();
  auto& invocation = static_cast<TornadoInvocation&>(*Controller(400018)->Invocation());
  ResearchTo(400018, 3);
  EXPECT_FLOAT_EQ(invocation.TornadoDamageRate(), 1.0f);  // no thunder
  // Thunder is equipped after the tornado's invocation was fetched, and the same invocation must
  // answer with the new rate: 1 without thunder, 3.5 beside it, 15 once the skill is added.
  Equip(400006, 1);
  EXPECT_FLOAT_EQ(invocation.TornadoDamageRate(), 3.5f);
  Skills({{105006, 50}});
  EXPECT_FLOAT_EQ(invocation.TornadoDamageRate(), 15.0f);
  // Without R3 thunder does not matter.
  EXPECT_FLOAT_EQ(invocation.SpeedRate(), 1.3f);
}

TEST_F(SpecialMoveTest, SupernovaBlastsOneAfterAnotherAndGrowsWithTheEnemiesStruck) {
  Start({{400019, 1, 2, 2}});
  Equip(400019, 0);
  battle->Reflesh();
  ResearchTo(400019, 1);  // R1: the next blast grows a tenth per enemy struck
  moves.SetAuto(false);
  EquipSpecialMoveActionController& move = *Controller(400019);
  auto& invocation = static_cast<SupernovaInvocation&>(*move.Invocation());
  Prepare({1});
  // The two enemies stand one unit apart in x and z, close enough for one blast to strike both.
  const float x = Hero().Position().x + 5;
  EnemyUnit& a = Summon(1, x, 33.3f);
  EnemyUnit& b = Summon(1, x + 1, 34.3f);
  Frames(1);
  ASSERT_TRUE(move.StartAction());
  ASSERT_EQ(Objects<SupernovaObject>().size(), 1u);
  SupernovaObject& first = *Objects<SupernovaObject>()[0];
  // Taken before the strike, as the base against which the second blast's growth is measured.
  const float firstSide = first.HitArea().ScreenRect().width;
  EXPECT_NEAR(firstSide, SupernovaObject::CollisionSize, 1e-5);
  // The second blast waits for the first one's strike.
  int frames = 0;
  // Each pass checks that the enemy is unhurt before stepping on, so when the loop ends with two
  // blasts, the strike and the launch of the second fell in the same frame.
  while (Objects<SupernovaObject>().size() < 2 && frames < 128) {
    EXPECT_EQ(a.SoldierParameter().HitPointRate(), 1.0f);
    Frames(1);
    ++frames;
  }
  // Stops the test here if the loop ran into its limit, since the lookup below indexes two
  // entries.
  ASSERT_EQ(Objects<SupernovaObject>().size(), 2u);
  EXPECT_LT(a.SoldierParameter().HitPointRate(), 1.0f);
  EXPECT_LT(b.SoldierParameter().HitPointRate(), 1.0f);
  // Two enemies struck at a tenth each: 1 + 2 * 0.1 = 1.2.
  EXPECT_FLOAT_EQ(invocation.NextSizeRate(), 1.2f);
  SupernovaObject* second = Objects<SupernovaObject>()[0] == &first ? Objects<SupernovaObject>()[1]
                                                                     : Objects<SupernovaObject>()[0];
  // The second blast was made after the strike, so it already has the grown side.
  EXPECT_NEAR(second->HitArea().ScreenRect().width, firstSide * 1.2f, 1e-5);
  for (int i = 0; i < 256 && move.IsAction(); ++i) Frames(1);
  EXPECT_FALSE(move.IsAction());
  // The size carries to the next use until a reset.
  EXPECT_GT(invocation.NextSizeRate(), 1.0f);
  invocation.Reset();
  EXPECT_FLOAT_EQ(invocation.NextSizeRate(), 1.0f);
}

TEST_F(SpecialMoveTest, AMoveWithNothingToSendEndsAtOnceLeavingNoObject) {
  const int ids[] = {400015, 400016, 400018, 400019, 400022, 400023};
  std::vector<MoveRow> rows;
  // The zero is the number of objects to send, the same for all six moves.
  for (int id : ids) rows.push_back({id, 1, 0, 2});
  Start(rows);
  moves.SetAuto(false);
  for (int slot = 0; int id : ids) Equip(id, slot++);
  battle->Reflesh();
  for (int id : ids) {
    EquipSpecialMoveActionController& move = *Controller(id);
    // The result is not checked, because the test is about the state the start leaves behind.
    move.StartAction();
    EXPECT_FALSE(move.Invocation()->IsAction()) << id;
    // The invocation is over at once, but the controller is given one frame before it too must
    // report the end.
    Frames(1);
    EXPECT_FALSE(move.IsAction()) << id;
  }
  // Asking for the base class covers the objects of all six moves in one check.
  EXPECT_TRUE(Objects<AttackObjectBase>().empty());
  EXPECT_FALSE(summons->tornadoEffect->IsActive());
}

}  // namespace
}  // namespace special_test

namespace special_test {
namespace {

TEST_F(SpecialMoveTest, BurstsRiseHangDropAndBlastOneAfterAnother) {
  Start({{400022, 1, 2, 2}});
  Equip(400022, 0);
  battle->Reflesh();
  moves.SetAuto(false);
  EquipSpecialMoveActionController& move = *Controller(400022);
  Prepare({5});
  EnemyUnit& a = Summon(5, Hero().Position().x + 2, 33.3f);
  // Half a unit off in x and z from the aimed-at enemy, so it is hurt only if the blast covers an
  // area.
  EnemyUnit& b = Summon(5, Hero().Position().x + 2.5f, 33.8f);
  Frames(1);
  ASSERT_TRUE(move.StartAction());
  ASSERT_EQ(Objects<BrambletBurstObject>().size(), 1u);
  BrambletBurstObject& first = *Objects<BrambletBurstObject>()[0];
  // A copy, not a reference: the burst must come down where the enemy stood at launch, even if the
  // enemy walks on.
  const Vector3 target = a.Position();
  double t = 0, peakAt = -1, groundAt = -1;
  while (!first.IsExploding() && t < 5) {
    Frames(1);
    t += 1.0 / 64;
    EXPECT_LE(Objects<BrambletBurstObject>().size(), 1u);  // one in flight at a time
    if (peakAt < 0 && first.Position().y >= BrambletBurstObject::RiseHeight - 1e-3) peakAt = t;
    // The ground is looked for only after the peak, or a burst still low at the start of its rise
    // could count as landed.
    if (peakAt >= 0 && groundAt < 0 && first.Position().y <= 0) groundAt = t;
  }
  EXPECT_NEAR(peakAt, 1.0, 2.0 / 64);
  // Hang and drop together take 2.1 s. Three ticks are allowed because both times are read at
  // whole ticks.
  EXPECT_NEAR(groundAt - peakAt, 2.0 + 0.1, 3.0 / 64);
  EXPECT_NEAR(first.Position().x, target.x, 1e-3);  // the spot fixed at launch
  // Exploding begins before the hits are counted, so up to a second is given for the first strike.
  for (int i = 0; i < 64 && first.HitCount() == 0; ++i) Frames(1);
  EXPECT_EQ(first.HitCount(), 2);
  EXPECT_LT(b.SoldierParameter().HitPointRate(), 1.0f);
  // The next burst leaves once the first is back in its pool.
  for (int i = 0; i < 64 && first.GetGameObject().ActiveInHierarchy(); ++i) Frames(1);
  Frames(1);
  // One object again, not two: the second burst is in flight and the first is no longer listed.
  EXPECT_EQ(Objects<BrambletBurstObject>().size(), 1u);
  for (int i = 0; i < 64 * 6 && !Objects<BrambletBurstObject>().empty(); ++i) Frames(1);
  EXPECT_TRUE(Objects<BrambletBurstObject>().empty());
  EXPECT_FALSE(move.IsAction());
}

}  // namespace
}  // namespace special_test

namespace special_test {
namespace {

TEST_F(SpecialMoveTest, StarsLightUpInTurnAndLeaveForTheNearestEnemy) {
  Start({{400023, 1, 3, 2}});
  Equip(400023, 0);
  battle->Reflesh();
  moves.SetAuto(false);
  EquipSpecialMoveActionController& move = *Controller(400023);
  Prepare({5});
  EnemyUnit& enemy = Summon(5, Hero().Position().x + 2);
  Frames(1);
  // Drops the sounds recorded during set-up, so the counts below belong to this move.
  sounds.clear();
  ASSERT_TRUE(move.StartAction());
  EXPECT_FALSE(move.IsAction());  // the stars act on their own
  ASSERT_EQ(Objects<GlitteringStarsObject>().size(), 1u);
  GlitteringStarsObject& stars = *Objects<GlitteringStarsObject>()[0];
  // One attack object carries all three stars, which is why the list of objects holds just one
  // entry.
  EXPECT_EQ(stars.ActiveStarList().size(), 3u);
  // One lights up every 0.05 s (at the first tick past it).
  Frames(1);
  EXPECT_EQ(Count(SeDefine::GlitteringStarsAppearance), 1);
  // Ticks 2 to 5 bring no new star; the sixth tick lights the second.
  Frames(4);
  EXPECT_EQ(Count(SeDefine::GlitteringStarsAppearance), 1);
  Frames(1);
  EXPECT_EQ(Count(SeDefine::GlitteringStarsAppearance), 2);
  for (int i = 0; i < 64 * 3 && stars.GetGameObject().ActiveInHierarchy(); ++i) Frames(1);
  EXPECT_FALSE(stars.GetGameObject().ActiveInHierarchy());
  // All three hits land on the single enemy: an enemy already struck by one star can still be
  // struck by the others.
  EXPECT_EQ(stars.HitCount(), 3);
  EXPECT_EQ(Count(SeDefine::GlitteringStarsHit), 3);
  EXPECT_LT(enemy.SoldierParameter().HitPointRate(), 1.0f);

  // The pooled object reuses its spare stars.
  auto& again = *objects->GetAttackObject<GlitteringStarsObject>(Hero().SoldierParameter(), enemies, 0);
  again.Attack(&Hero(), Reach(), 2);
  EXPECT_EQ(again.ActiveStarList().size(), 2u);
  // The pool may hand out a different object, and the count says something about reuse only if it
  // is the same one. Three stars were made for the first use, two are needed now, so the number
  // made stays at three.
  if (&again == &stars) {
    EXPECT_EQ(again.MadeStarCount(), 3u);
  }
}

TEST_F(SpecialMoveTest, AStarWhoseTargetDiedStrikesNothing) {
  Start({{400023, 1, 1, 2}});
  Prepare({5});
  EnemyUnit& enemy = Summon(5, Hero().Position().x + 2);
  Frames(1);
  auto& stars = *objects->GetAttackObject<GlitteringStarsObject>(Hero().SoldierParameter(), enemies, 0);
  stars.Attack(&Hero(), Reach(), 1);
  // Waits until the star has set off, so the enemy dies while the star is on its way and not
  // before it leaves. Index 0 exists because Attack asked for one star.
  for (int i = 0; i < 64 && stars.ActiveStarList()[0]->status != GlitteringStarsObject::StarStatus::Move; ++i)
    Frames(1);
  ASSERT_EQ(stars.ActiveStarList()[0]->status, GlitteringStarsObject::StarStatus::Move);
  Kill(enemy);
  for (int i = 0; i < 64 * 3 && stars.GetGameObject().ActiveInHierarchy(); ++i) Frames(1);
  // A lost target must not keep the object in the battle: it goes inactive with no hit counted.
  EXPECT_FALSE(stars.GetGameObject().ActiveInHierarchy());
  EXPECT_EQ(stars.HitCount(), 0);
}

}  // namespace
}  // namespace special_test
