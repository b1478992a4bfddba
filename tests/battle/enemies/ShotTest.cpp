// Shots and drops: the straight shot's planned flight and its fall, the arc's peak, an
// aimed ball turned along its flight, leaving the field, what a hit sounds and shows,
// listeners dropped on return, and a drop's throw, fall and fade.
#include <cmath>
#include <numbers>

#include "battle/enemies/EnemyFixture.h"
#include "battle/specialmoves/DropItemObject.h"

namespace enemy_test {
namespace {

using Ball = ShootObject::BallType;

class Shots : public EnemyTest {
 protected:
  // One frame first: the steps below read the frame's 1/64 s.
  void SetUp() override {
    EnemyTest::SetUp();
    Frames(1);
  }
  ShootObject* EnemyShot() { return shots->GetEnemyShootObject(attacker, &side, 2); }
  // Ticks of the shot alone, until it leaves the battle-object list.
  int FlyOut(ShootObject* shot, int maxTicks = 2000) {
    for (int i = 0; i < maxTicks; ++i) {
      if (objects->BattleObjectList().empty()) return i;
      shot->ObjectUpdate();
    }
    return -1;
  }
  unit_test::TestParameter attacker;
};

TEST_F(Shots, AStraightShotFliesItsPlannedTimeThenFalls) {
  side.hero->SetPosition(Vector3{500, 0, 33.3f});  // out of the way
  ShootObject* shot = EnemyShot();
  shot->LinearShoot(Vector3{0, 10, 30}, Vector3{10, 10, 30}, Ball::Noraml, 1, 20);
  EXPECT_FLOAT_EQ(shot->Timer(), 0.5f);
  EXPECT_EQ(shot->Angle(), 0);
  for (int i = 0; i < 32; ++i) {
    EXPECT_FALSE(shot->IsGravity()) << i;
    shot->ObjectUpdate();
  }
  // The tick that uses the planned time up already falls.
  EXPECT_TRUE(shot->IsGravity()) << "0.5 s of 1/64 s ticks";
  EXPECT_FLOAT_EQ(shot->Velocity().y, -39.24f / 64);
  EXPECT_FLOAT_EQ(shot->Position().y, 10 - 39.24f / 64 / 64);
  EXPECT_NEAR(shot->Position().x, 10, 1e-4);
  EXPECT_GT(FlyOut(shot), 0) << "it falls below the ground and leaves";
  EXPECT_EQ(objects->PoolObjects(shot->PoolKey())->size(), 1u);
}

// An aimed ball points along its velocity (in screen space, a quarter turn less for the
// needle kind), read every step or only now and then, and a ball given another kind on
// its next use does not keep the aim of its last flight.
TEST_F(Shots, AnAimedBallPointsAlongItsFlight) {
  side.hero->SetPosition(Vector3{500, 0, 33.3f});
  auto screenAngle = [](Vector3 v) {
    const Vector3 s = FieldManager::FieldToScreenPositionAdjustOnly(v, 0);
    return std::atan2(s.y, s.x) * 180.0f / std::numbers::pi_v<float>;
  };
  for (Ball ball : {Ball::Target, Ball::Target90}) {
    const float quarter = ball == Ball::Target90 ? 90.0f : 0.0f;
    ShootObject* shot = EnemyShot();
    shot->CurveShoot(Vector3{0, 10, 30}, Vector3{10, 10, 30}, ball, 1, 20, 4);
    for (int tick = 1; tick <= 30; ++tick) {
      shot->ObjectUpdate();
      if (tick % 7 == 0 || tick == 1) {
        EXPECT_EQ(shot->Angle(), screenAngle(shot->Velocity()) - quarter) << tick;
      }
    }
    EXPECT_LT(shot->Angle() + quarter, -10) << "falling at the end";
    shot->ObjectUpdate();  // a step whose aim nobody reads
    shot->Destroy();
    ShootObject* again = EnemyShot();
    ASSERT_EQ(again, shot);
    again->LinearShoot(Vector3{0, 10, 30}, Vector3{10, 10, 30}, Ball::Noraml, 1, 20);
    again->ObjectUpdate();
    EXPECT_EQ(again->Angle(), 0) << "a plain ball does not turn";
    again->Destroy();
  }
}

TEST_F(Shots, ArcsPeakAtTheLargerOfTheAddedHeightAndTheTargetsHeight) {
  side.hero->SetPosition(Vector3{500, 0, 33.3f});
  struct Case {
    float targetY, addHeight, peak, peakTime;
  };
  // Speed 20 over 10 units: one half second of flight.
  for (Case c : {Case{0, 4, 4, 0.25f}, Case{6, 2, 6, 0.5f}}) {
    ShootObject* shot = EnemyShot();
    shot->CurveShoot(Vector3{0, 10, 30}, Vector3{10, 10 + c.targetY, 30}, Ball::Rotate2, 1, 20, c.addHeight);
    EXPECT_EQ(shot->Orbit(), ShootObject::OrbitType::Curve);
    float top = 0, topTime = 0;
    for (int i = 1; i <= 32; ++i) {
      shot->ObjectUpdate();
      if (shot->Position().y - 10 > top) {
        top = shot->Position().y - 10;
        topTime = i / 64.0f;
      }
    }
    // Steps of 1/64 s fall short of the exact curve by a few hundredths of its height.
    EXPECT_NEAR(top, c.peak, c.peak * 0.07) << c.addHeight;
    EXPECT_NEAR(topTime, c.peakTime, 1.0 / 64 + 1e-4) << c.addHeight;
    EXPECT_NEAR(shot->Position().y, 10 + c.targetY, 0.6) << "down at the target's height after its time";
    shot->Destroy();
  }
}

TEST_F(Shots, AnArcAimedStraightUpOrDownFliesStraightAndStillLeaves) {
  side.hero->SetPosition(Vector3{500, 0, 33.3f});
  ShootObject* shot = EnemyShot();
  shot->CurveShoot(Vector3{5, 10, 30}, Vector3{5, 2, 30}, Ball::Noraml, 1, 60, 7);
  EXPECT_EQ(shot->Orbit(), ShootObject::OrbitType::Linear);
  EXPECT_TRUE(std::isfinite(shot->Velocity().y));
  EXPECT_TRUE(std::isfinite(shot->Gravity()));
  EXPECT_GT(FlyOut(shot), 0);
  EXPECT_EQ(objects->PoolObjects(shot->PoolKey())->size(), 1u);
}

TEST_F(Shots, AShotLeavingTheFieldsDepthGoesBack) {
  side.hero->SetPosition(Vector3{500, 0, 33.3f});
  ShootObject* shot = EnemyShot();
  shot->LinearShoot(Vector3{0, 10, 30}, Vector3{0, 10, 300}, Ball::Target, 1, 120);
  const int ticks = FlyOut(shot);
  // From 30 to beyond 166.6 at 120 a second.
  EXPECT_NEAR(ticks, (166.6 - 30) / 120 * 64, 2);
}

TEST_F(Shots, EnemyAndAllyHitsSoundAndShowDifferently) {
  Prepare({1});
  // An enemy shot into the hero: its sound, no effect.
  ShootObject* shot = EnemyShot();
  uint64_t heard = 0;
  shot->OnHitUnit.Connect([&](SoldierUnitBase& u) { heard += &u == side.hero; });
  shot->LinearShoot(side.hero->Center() + Vector3{3, 0, 0}, side.hero->Center(), Ball::Noraml, 1, 60);
  shot->ObjectUpdate();
  EXPECT_EQ(heard, 1u);
  EXPECT_EQ(Count(SeDefine::EnemyAttackHit), 1);
  EXPECT_EQ(Count(SeDefine::ComradeAttackHit), 0);
  EXPECT_EQ(effects->UsingObjects(EffectType::HitEffect), nullptr);
  EXPECT_EQ(camera->ShakeRequests(), 1);

  // A comrade shot into an enemy: the hit effect one order above it, and its sound.
  EnemyUnit& enemy = Summon(1, 20);
  ShootObject* ally = shots->GetComradeShootObject(attacker, enemies, 1);
  EXPECT_TRUE(ally->IsAllyAttack());
  ally->LinearShoot(enemy.Center() + Vector3{-3, 0, 0}, enemy.Center(), Ball::Noraml, 1, 60);
  ally->ObjectUpdate();
  EXPECT_LT(enemy.SoldierParameter().HitPointRate(), 1.0f);
  EXPECT_EQ(Count(SeDefine::ComradeAttackHit), 1);
  ASSERT_NE(effects->UsingObjects(EffectType::HitEffect), nullptr);
  ASSERT_EQ(effects->UsingObjects(EffectType::HitEffect)->size(), 1u);
  EXPECT_EQ(effects->UsingObjects(EffectType::HitEffect)->front()->SortingOrder(), enemy.SortingOrder() + 1);

  // Back in the pool the old listener is gone.
  ShootObject* again = EnemyShot();
  ASSERT_EQ(again, shot);
  again->LinearShoot(side.hero->Center() + Vector3{3, 0, 0}, side.hero->Center(), Ball::Noraml, 1, 60);
  again->ObjectUpdate();
  EXPECT_EQ(heard, 1u);
  EXPECT_EQ(Count(SeDefine::EnemyAttackHit), 2);
}

TEST_F(Shots, ADropRisesFallsFadesBelowTheFieldAndGoesBack) {
  auto* drop = objects->GetBattleObject<DropItemObject>(0);
  drop->SetDropItem(DropItemObject::ItemType::Matatabi, Vector3{0, 10, 30}, Vector3{5, 50, 0}, 90);
  EXPECT_EQ(drop->SpriteRenderer()->Sprite(), "Matatabi");
  float top = 10;
  int ticks = 0;
  while (!drop->IsFadeOut() && ticks++ < 1000) {
    const float angle = drop->Angle();
    drop->ObjectUpdate();
    top = std::max(top, drop->Position().y);
    EXPECT_NEAR(drop->Angle() - angle, 90.0f / 64, 1e-3);
  }
  EXPECT_GT(top, 20) << "thrown upward, it rises first";
  EXPECT_LT(drop->Position().y, -300);
  EXPECT_EQ(drop->Alpha(), 1.0f - 1.0f / 32) << "the first fade step";
  int fade = 0;
  while (!objects->BattleObjectList().empty() && fade++ < 100) drop->ObjectUpdate();
  EXPECT_EQ(fade, 31) << "0.5 s of fading";
  auto* again = objects->GetBattleObject<DropItemObject>(0);
  ASSERT_EQ(again, drop);
  EXPECT_EQ(again->Alpha(), 1);
  EXPECT_FALSE(again->IsFadeOut());
}

}  // namespace
}  // namespace enemy_test
