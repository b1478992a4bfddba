// Bodies and attack boxes: edge gaps, strict ground overlap, inclusive height bands,
// mirrored flipped bodies, ground bodies down to y 0, and field attacks with and
// without the height test.
#include <gtest/gtest.h>

#include "battle/core/UnitCollision.h"

namespace unit_test {
namespace {

using Orvane::MainGame::AttackFieldCollision;
using Orvane::MainGame::AttackScreenCollision;
using Orvane::MainGame::FieldManager;
using Orvane::MainGame::Rect;
using Orvane::MainGame::UnitCollision;
using Orvane::MainGame::Vector3;

constexpr float kFx = FieldManager::FieldToScreenPositionRate.x;
constexpr float kFy = FieldManager::FieldToScreenPositionRate.y;

// A body of the rig box (in rig units; 0.06 scene units make one field unit) placed at x.
UnitCollision Body(Rect box, float x, bool isFly = false, bool isFlip = false, float y = 0) {
  UnitCollision c;
  c.Initialize(box, 1.0f, isFlip, isFly);
  c.SetPosition(Vector3{x, y, 0});
  return c;
}

// 10 field units wide, 20 high, centred on the unit.
const Rect kBox{-5 * kFx, 0, 10 * kFx, 20 * kFy};

TEST(HitBoxes, TouchingBodiesAreZeroApartButDoNotOverlap) {
  struct Case {
    float otherX;
    float distance;
    bool overlap;
  };
  for (const Case& c : std::vector<Case>{{10, 0, false}, {9.5f, 0, true}, {13, 3, false}, {-14, 4, false}}) {
    const UnitCollision a = Body(kBox, 0);
    const UnitCollision b = Body(kBox, c.otherX);
    EXPECT_NEAR(a.GetDistance(b), c.distance, 1e-4) << c.otherX;
    EXPECT_EQ(a.IsCollision(b, false), c.overlap) << c.otherX;
  }
  const UnitCollision a = Body(kBox, 0);
  EXPECT_EQ(a.GetDistance(Vector3{2, 0, 0}), 0) << "a point inside the body";
  EXPECT_NEAR(a.GetDistance(Vector3{-8, 0, 0}), 3, 1e-4);
}

TEST(HitBoxes, HeightBandsCountWhenTheyTouch) {
  // Flying bodies: the box from 10 to 30 units up, and one from 30 to 50.
  const Rect low{-5 * kFx, 10 * kFy, 10 * kFx, 20 * kFy};
  const Rect high{-5 * kFx, 30 * kFy, 10 * kFx, 20 * kFy};
  const Rect higher{-5 * kFx, 31 * kFy, 10 * kFx, 20 * kFy};
  const UnitCollision a = Body(low, 0, true);
  EXPECT_NEAR(a.FlyHeight, 10, 1e-4);
  EXPECT_TRUE(a.IsCollision(Body(high, 2, true), true));
  EXPECT_FALSE(a.IsCollision(Body(higher, 2, true), true));
  EXPECT_TRUE(a.IsCollision(Body(higher, 2, true), false));
}

TEST(HitBoxes, AGroundBodyReachesTheGroundWhateverItsRigBox) {
  const Rect raised{-5 * kFx, 10 * kFy, 10 * kFx, 20 * kFy};
  const UnitCollision ground = Body(raised, 0, false);
  EXPECT_EQ(ground.FlyHeight, 0);
  EXPECT_NEAR(ground.BodyHeight, 30, 1e-4);
  EXPECT_EQ(ground.ScreenRect().height, raised.y + raised.height);
}

TEST(HitBoxes, AFlippedBodyIsMirroredAboutItsPosition) {
  // A box from 0 to 10 units in front of the unit.
  const Rect ahead{0, 0, 10 * kFx, 20 * kFy};
  const UnitCollision right = Body(ahead, 50);
  const UnitCollision left = Body(ahead, 50, false, true);
  EXPECT_NEAR(right.CollisionPosition().x, 55, 1e-4);
  EXPECT_NEAR(left.CollisionPosition().x, 45, 1e-4);
  const float sceneX = FieldManager::FieldToScreenPosition(Vector3{50, 0, 0}, 0).x;
  EXPECT_NEAR(right.ScreenRect().x - sceneX, 0, 1e-5);
  EXPECT_NEAR(left.ScreenRect().x - sceneX, -10 * kFx, 1e-5);
  // A box centred on the unit is the same either way.
  const UnitCollision a = Body(kBox, 50), b = Body(kBox, 50, false, true);
  EXPECT_EQ(a.CollisionRect(), b.CollisionRect());
  EXPECT_EQ(a.ScreenRect(), b.ScreenRect());
}

TEST(HitBoxes, AFieldAttackHitsAFlyingUnitOnlyWithoutTheHeightTest) {
  // A bird flying 30 to 50 units up over x 20; a ground-level slash 10 wide, 15 high.
  const UnitCollision bird = Body({-5 * kFx, 30 * kFy, 10 * kFx, 20 * kFy}, 20, true);
  AttackFieldCollision slash(10, 0, 0, 15, 0);
  slash.SetPosition(Vector3{18, 0, 0});
  EXPECT_TRUE(slash.IsCollision(bird));
  slash.SetHeightCheck(true);
  EXPECT_FALSE(slash.IsCollision(bird));
  AttackFieldCollision tall(10, 0, 0, 30, 0);  // reaches 30: touches the bird's band
  tall.SetHeightCheck(true);
  tall.SetPosition(Vector3{18, 0, 0});
  EXPECT_TRUE(tall.IsCollision(bird));
  EXPECT_TRUE(tall.IsZCollision(bird));
  tall.SetPosition(Vector3{40, 0, 0});
  EXPECT_FALSE(tall.IsCollision(bird));
  EXPECT_TRUE(tall.IsZCollision(bird)) << "depth only";
}

TEST(HitBoxes, AFieldAttacksScreenRectangleIsItsOwnExtentPlacedLikeAScreenAttack) {
  AttackFieldCollision box(8, 6, 3, 0, 12, 2);  // 8 wide, centre 3 ahead, from 2 to 14 up
  box.SetPosition(Vector3{0, 0, 0});
  const Vector3 origin = FieldManager::FieldToScreenPosition(Vector3{0, 0, 0}, 0);
  EXPECT_NEAR(box.ScreenRect().x - origin.x, -1 * kFx, 1e-5);
  EXPECT_NEAR(box.ScreenRect().width, 8 * kFx, 1e-5);
  EXPECT_NEAR(box.ScreenRect().y - origin.y, 2 * kFy, 1e-5);
  EXPECT_NEAR(box.ScreenRect().height, 12 * kFy, 1e-5);
  box.SetFlip(true);
  box.SetPosition(Vector3{0, 0, 0});
  EXPECT_NEAR(box.ScreenRect().x - origin.x, -7 * kFx, 1e-5);
  // Against a screen attack the two rectangles decide.
  AttackScreenCollision screen(Rect{-9 * kFx, 0, 1 * kFx, 1});
  screen.SetPosition(Vector3{0, 0, 0});
  EXPECT_FALSE(box.IsCollision(screen)) << "beside the box";
  screen.Initialize(Rect{-8 * kFx, 0, 1.5f * kFx, 1});
  screen.SetPosition(Vector3{0, 0, 0});
  EXPECT_TRUE(box.IsCollision(screen));
  EXPECT_TRUE(screen.IsCollision(box));
}

}  // namespace
}  // namespace unit_test
