// An enemy on the field: walking, stopping and striking or shooting, knock-back, its
// death by motion type with its sounds and effects, the leap in battle time, and a
// reused enemy starting upright; headless, a leap placed only when read lands where a
// leap placed every frame does.
#include <cmath>

#include "battle/enemies/EnemyFixture.h"
#include "platform/engine/Time.h"

namespace enemy_test {
namespace {

using UnitState = SoldierUnitBase::UnitState;
using EnemyUnitBehaviour = EnemyTest;

double HeroHitPoints(const TestUnit& hero) { return static_cast<double>(hero.parameter.NowHitPoint()); }

TEST_F(EnemyUnitBehaviour, AnEnemyWithoutAttackWalksThroughTheHero) {
  Prepare({1});
  EnemyUnit& e = Summon(1, 20);
  EXPECT_EQ(e.State(), UnitState::Movement);
  Frames(200);
  EXPECT_LT(e.Position().x, -20);
  EXPECT_EQ(e.State(), UnitState::Movement);
  EXPECT_FALSE(e.IsStandStill());
}

TEST_F(EnemyUnitBehaviour, AMeleeEnemyStopsAtTheHeroStrikesAndShakesTheCamera) {
  Prepare({2});
  EnemyUnit& e = Summon(2, 20);
  const double full = HeroHitPoints(*side.hero);
  int frames = 0;
  while (e.State() != UnitState::Attack && frames++ < 200) Frames(1);
  ASSERT_EQ(e.State(), UnitState::Attack);
  EXPECT_EQ(e.Velocity().x, 0);
  EXPECT_TRUE(e.IsStandStill());
  EXPECT_EQ(enemies->GetStandStillUnitList().size(), 1u);
  EXPECT_LE(e.GetDistance(*side.hero), 5.0f);
  Frames(40);  // the blow lands half way through the 1 s attack
  EXPECT_NEAR(HeroHitPoints(*side.hero), full - 10, 0.01);
  EXPECT_EQ(Count(SeDefine::EnemyAttackHit), 1);
  EXPECT_EQ(camera->ShakeRequests(), 1);
  const float x = e.Position().x;
  Frames(64);
  EXPECT_EQ(e.Position().x, x) << "it stays while the hero is in range";
  EXPECT_NEAR(HeroHitPoints(*side.hero), full - 20, 0.01);
}

TEST_F(EnemyUnitBehaviour, AMeleeBlowOnATargetThatDiedMissesAndTheEnemyWalksOn) {
  Prepare({2});
  EnemyUnit& e = Summon(2, 6);
  Frames(2);
  ASSERT_EQ(e.State(), UnitState::Attack);
  side.hero->parameter.maxHitPoint = NumeralEx(1);
  Kill(*side.hero);
  ASSERT_FALSE(side.hero->IsAlive());
  Frames(40);
  EXPECT_EQ(Count(SeDefine::EnemyAttackHit), 1) << "the swing still sounds";
  Frames(40);  // the loop ends: nobody in range any more
  EXPECT_EQ(e.State(), UnitState::Movement);
  EXPECT_FALSE(e.IsStandStill());
}

TEST_F(EnemyUnitBehaviour, AShooterReAimsWhenItsTargetDied) {
  Prepare({3});
  EnemyUnit& e = Summon(3, 6);
  Frames(2);
  ASSERT_EQ(e.State(), UnitState::Attack);
  ASSERT_EQ(e.TargetUnit(), side.hero);
  // The first target dies; another stands in its place.
  TestUnit& other = MakeUnit();
  other.RigAnimation().GetGameObject().GetTransform().SetLocalScale(Vector3{kRigScale, kRigScale, 1});
  other.Initialize();
  other.SetPosition(Vector3{0, 0, 33.3f});
  TestUnit* first = side.hero;
  first->parameter.maxHitPoint = NumeralEx(1);
  Kill(*first);
  side.hero = &other;
  side.list = {&other};
  const double full = HeroHitPoints(other);
  ShootObject* shot = NextShot();
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(e.TargetUnit(), &other);
  EXPECT_EQ(Count(SeDefine::EnemyAttack), 1);
  EXPECT_EQ(shot->Orbit(), ShootObject::OrbitType::Curve);
  EXPECT_FALSE(shot->IsAllyAttack());
  EXPECT_EQ(shot->SpriteKey(), "EnemyShot");
  Frames(20);
  EXPECT_TRUE(objects->BattleObjectList().empty());
  EXPECT_NEAR(HeroHitPoints(other), full - 10, 1e-3) << "the shot delivers the hit";
  EXPECT_EQ(Count(SeDefine::EnemyAttackHit), 1);
}

TEST_F(EnemyUnitBehaviour, StraightShootersFireAlongTheLine) {
  Prepare({4});
  Summon(4, 6);
  const double full = HeroHitPoints(*side.hero);
  Frames(40);
  // Fast enough to land in the tick it leaves: the shot is back in its pool.
  EXPECT_NEAR(HeroHitPoints(*side.hero), full - 10, 0.01);
  const auto* idle = objects->PoolObjects(BattleObjectManager::KeyOf<ShootObject>(
      ShootObjectManager::EnemyShootObjectStartId + static_cast<int>(EnemyAttackType::NeedleShoot)));
  ASSERT_TRUE(idle != nullptr && idle->size() == 1u);
  auto* shot = dynamic_cast<ShootObject*>(idle->front());
  EXPECT_EQ(shot->Orbit(), ShootObject::OrbitType::Linear);
  EXPECT_EQ(shot->Ball(), ShootObject::BallType::Target90);
  EXPECT_FLOAT_EQ(shot->ParentScale(), 1.2f);
}

TEST_F(EnemyUnitBehaviour, AKnockBackPushesTheEnemyBackAndFades) {
  Prepare({1});
  EnemyUnit& e = Summon(1, 30);
  e.SetVelocity(0, 0, 0);
  e.SetKnockBack(20);
  Frames(1);
  EXPECT_GT(e.Position().x, 30);
  Frames(400);
  EXPECT_EQ(e.KnockBack(), 0);
}

TEST_F(EnemyUnitBehaviour, DeathSoundsAndEffectsFollowTheMotionType) {
  Prepare({1, 5, 6});
  struct Case {
    int id;
    int bossSoundsAtDeath, deathSoundsAtEnd, effects;
  };
  for (Case c : {Case{1, 0, 1, 1}, Case{6, 1, 0, 1}, Case{5, 0, 0, 0}}) {
    sounds.clear();
    effects->Reflesh();
    EnemyUnit& e = Summon(c.id, 30);
    if (c.id == 6) e.SoldierParameter().Initialize(NumeralEx(1), NumeralEx(1), EnemyGrade::Boss, EnemyType::Normal);
    Kill(e);
    EXPECT_EQ(Count(SeDefine::EnemyBossDead), c.bossSoundsAtDeath) << c.id;
    EXPECT_EQ(e.State(), UnitState::Dead);
    int frames = 0;
    while (!enemies->AllEnemyUnitList().empty() && frames++ < 300) Frames(1);
    EXPECT_TRUE(enemies->AllEnemyUnitList().empty()) << c.id;
    EXPECT_EQ(Count(SeDefine::EnemyDead), c.deathSoundsAtEnd) << c.id;
    const auto* used = effects->UsingObjects(EffectType::UnitDeadEffect);
    EXPECT_EQ(used != nullptr ? used->size() : 0u, static_cast<size_t>(c.effects)) << c.id;
    if (c.id == 5) {
      EXPECT_LT(frames, 40) << "the standing death lasts its animation, 0.5 s";
    }
  }
}

TEST_F(EnemyUnitBehaviour, TheLeapRunsInSpedUpBattleTimeAndStandsStillInAPause) {
  Prepare({1});
  auto frameCount = [&](float speed) {
    if (speed > 1) SpeedUp(true, speed - 2);
    Summon(1, 30);
    Kill(*enemies->AllEnemyUnitList()[0]);
    int frames = 0;
    while (!enemies->AllEnemyUnitList().empty() && frames++ < 400) Frames(1);
    return frames;
  };
  EXPECT_EQ(frameCount(1), 97) << "1.5 s of 1/64 s frames, then one more to disappear";
  EXPECT_EQ(frameCount(2), 49);

  EnemyUnit& e = Summon(1, 30);
  Kill(e);
  Frames(5);
  const float t = e.DeadlyMotionTimer();
  EXPECT_GT(t, 0);
  platform::engine::Time::SetTimeScale(0);
  Frames(50);
  EXPECT_EQ(e.DeadlyMotionTimer(), t);
  platform::engine::Time::SetTimeScale(1);
  Frames(1);
  EXPECT_GT(e.DeadlyMotionTimer(), t);
}

TEST_F(EnemyUnitBehaviour, TheLeapTurnsTheBodyAndAReusedEnemyStartsUpright) {
  Prepare({1});
  EnemyUnit& e = Summon(1, 30);
  Kill(e);
  Frames(20);
  EXPECT_NE(e.RigRotationZ(), 0);
  const auto& rig = e.RigAnimation().GetGameObject().GetTransform();
  EXPECT_NE(rig.LocalPosition().y, 0) << "the body rises";
  Frames(100);
  ASSERT_TRUE(enemies->AllEnemyUnitList().empty());
  EnemyUnit& again = Summon(1, 30);
  ASSERT_EQ(&again, &e) << "the pool reuses the enemy";
  EXPECT_EQ(again.RigRotationZ(), 0);
  EXPECT_EQ(rig.LocalPosition().x, 0);
  EXPECT_EQ(rig.LocalPosition().y, 0);
  EXPECT_EQ(again.State(), UnitState::Movement);
  EXPECT_TRUE(again.IsAlive());
  EXPECT_NEAR(static_cast<double>(again.SoldierParameter().NowHitPoint()), 100, 0.01);
}

// Headless the leaping body is placed when something reads it. Two enemies leap side by
// side: one is read every frame, the other only at the end, and both must agree.
class HeadlessEnemyLeap : public EnemyTest {
 protected:
  HeadlessEnemyLeap() { headless = true; }
  struct Pose {
    Vector3 rig, centre, animationCentre, offset;
    float turn;
  };
  // The rig's own placement last: the readers before it place a body left unplaced.
  static Pose Read(EnemyUnit& e) {
    Pose p{};
    p.centre = e.WorldCenter();
    p.animationCentre = e.AnimationCenter();
    p.offset = e.WorldOffset();
    p.turn = e.RigRotationZ();
    p.rig = e.RigAnimation().GetGameObject().GetTransform().Position();
    return p;
  }
  static void ExpectSame(const Pose& a, const Pose& b, int frame) {
    EXPECT_EQ(a.rig, b.rig) << frame;
    EXPECT_EQ(a.centre, b.centre) << frame;
    EXPECT_EQ(a.animationCentre, b.animationCentre) << frame;
    EXPECT_EQ(a.offset, b.offset) << frame;
    EXPECT_EQ(a.turn, b.turn) << frame;
  }
};

TEST_F(HeadlessEnemyLeap, APoseReadLateIsThePoseOfTheLastStep) {
  Prepare({1});
  EnemyUnit& watched = Summon(1, 30);
  EnemyUnit& late = Summon(1, 30);
  ASSERT_NE(&watched, &late);
  Kill(watched);
  Kill(late);
  const Vector3 start = watched.WorldCenter();  // where the leap starts
  for (int frame = 1; frame <= 40; ++frame) {
    // The step's length changes mid-leap: the late read must use the last step's.
    if (frame == 15) SpeedUp(true, 0);
    Frames(1);
    const Pose seen = Read(watched);
    // The centre rises and falls on the leap's arc, whatever the body's turn.
    const float s = 2 * watched.DeadlyMotionTimer() / 1.55f - 1;
    EXPECT_NEAR(seen.centre.x, start.x, 1e-3) << frame;
    EXPECT_NEAR(seen.centre.y, start.y + 2 * (1 - s * s), 1e-3) << frame;
    if (frame % 10 == 0) {
      EXPECT_NE(late.RigAnimation().GetGameObject().GetTransform().Position(), seen.rig)
          << "the fixture runs headless: the late body is placed only when read";
      ExpectSame(seen, Read(late), frame);
    }
  }
  EXPECT_NE(watched.RigRotationZ(), 0);
}

TEST_F(HeadlessEnemyLeap, MovingTheEnemyPlacesItsBodyFirst) {
  Prepare({1});
  EnemyUnit& watched = Summon(1, 30);
  EnemyUnit& late = Summon(1, 30);
  Kill(watched);
  Kill(late);
  Frames(6);
  Read(watched);
  // The body was placed against the enemy where it stood; it moves along with it.
  for (EnemyUnit* e : {&watched, &late}) e->SetPosition(e->Position() + Vector3{5, 0, 0});
  ExpectSame(Read(watched), Read(late), 6);
}

TEST_F(HeadlessEnemyLeap, AnEnemyReturnedMidLeapComesBackUpright) {
  Prepare({1});
  EnemyUnit& e = Summon(1, 30);
  Kill(e);
  Frames(10);
  enemies->Reflesh();
  EnemyUnit& again = Summon(1, 30);
  ASSERT_EQ(&again, &e) << "the pool reuses the enemy";
  const auto& rig = again.RigAnimation().GetGameObject().GetTransform();
  EXPECT_EQ(rig.LocalPosition().x, 0);
  EXPECT_EQ(rig.LocalPosition().y, 0);
  EXPECT_EQ(again.RigRotationZ(), 0);
  Frames(3);
  EXPECT_EQ(rig.LocalPosition().x, 0) << "nothing of the old leap is placed later";
  EXPECT_EQ(again.RigRotationZ(), 0);
}

}  // namespace
}  // namespace enemy_test
