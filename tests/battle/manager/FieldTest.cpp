// The field's backdrop in the battle scene as the builder sets it up: layer depths and
// fitting, the far layers' slower scroll, background sets loaded and released by
// layer, and the boss backdrop's show, hide and fade.
#include <string>
#include <utility>
#include <vector>

#include "battle/core/BattleManager.h"
#include "battle/core/BattleScene.h"
#include "battle/core/FieldManager.h"
#include "battle/core/MoveCamera.h"
#include "battle/core/BattleFixture.h"

namespace {

using namespace Orvane::MainGame;
using platform::assets::Material;
using platform::assets::Texture;

// Runs on a scene from the real builder, with two substitutions: every layer gets a known
// material, and the background loader only writes down what it is asked for.
class FieldTest : public orvane_test::BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    scene = BattleScene::Build(BattleSceneLooks{});
    field = scene.field;
    // The originals are kept so that a test can compare pointers and see that a layer no longer
    // uses the material it was given. The 200 by 100 texture is where the 100/200 factor in the
    // expected texture scale comes from.
    for (BackgroundRenderer* layer : field->meshRendererList) {
      originals.push_back(std::make_shared<Material>("Layer", std::make_shared<Texture>("Layer", 200, 100)));
      layer->material = originals.back();
    }
    // The load callback ignores its third argument, so no background ever arrives; the tests check
    // the requests and releases and not the pictures.
    field->SetBackgroundLoader(
        [this](const std::string& name, int number, auto) { loads.emplace_back(name, number); },
        [this](const std::string& name, int number) { releases.emplace_back(name, number); });
    // The camera is initialized before the field, whose layer scale is checked against the
    // camera's ViewSize.
    scene.camera->Initialize(Reference<bool>([] { return true; }), scene.allies);
    field->Initialize();
  }
  Vector3 Local(BackgroundRenderer* r) const { return r->GetGameObject().GetTransform().LocalPosition(); }
  bool BossShown() const { return field->bossBackgroundRenderer->GetGameObject().ActiveSelf(); }
  // Reads the colour with at, which throws if that name has never been set on the renderer, so a
  // test asks for it only after a show or a fade has begun.
  float BossAlpha() const { return field->bossBackgroundRenderer->colors.at(FieldManager::TopColorName).a; }

  BattleScene scene;
  FieldManager* field = nullptr;
  std::vector<std::shared_ptr<Material>> originals;
  std::vector<std::pair<std::string, int>> loads, releases;
};

// Between runs the special moves go before the sacred boxes: a move's summoned units are
// back before the boxes are cleared away.
TEST_F(FieldTest, RefleshEmptiesTheSidesThenSpecialMovesThenSacredBoxesThenTheUi) {
  std::vector<std::string> steps;
  // The part's name comes as a string view, so it is copied into a string at once and does not
  // depend on the caller's storage.
  scene.battleManager->onStep = [&](std::string_view part) { steps.emplace_back(part); };
  scene.battleManager->Reflesh();
  EXPECT_EQ(steps, (std::vector<std::string>{"allies", "enemies", "special moves", "sacred boxes", "ui", "camera"}));
}

TEST(FieldGeometry, ConversionsAndTheirInverse) {
  // With the next checks this pins the scale. Field x 0 to 100 spans screen x -3 to 3, or 0.06 a
  // unit, and depth 0 to 66.6 raises y from 0.45 to 1.2492, or 0.012 a unit. The second argument
  // passes straight through as the screen z.
  const Vector3 origin = FieldManager::FieldToScreenPosition(Vector3{0, 0, 0}, 7);
  EXPECT_FLOAT_EQ(origin.x, -3);
  EXPECT_FLOAT_EQ(origin.y, 0.45f);
  EXPECT_EQ(origin.z, 7);
  EXPECT_FLOAT_EQ(FieldManager::FieldToScreenPosition(Vector3{100, 0, 0}, 0).x, 3);
  EXPECT_NEAR(FieldManager::FieldToScreenPosition(Vector3{0, 0, 66.6f}, 0).y, 1.2492f, 1e-5);
  for (Vector3 p : {Vector3{12.5f, 3, 40}, Vector3{-30, 0, 0}, Vector3{250, 10, 66.6f}}) {
    const Vector3 s = FieldManager::FieldToScreenPosition(p, 0);
    // A screen point has two coordinates and a field position three, so the inverse has to be told
    // the height; x and z are then recovered.
    const Vector3 back = FieldManager::ScreenToFieldPosition(platform::engine::Vector2{s.x, s.y}, p.y);
    EXPECT_NEAR(back.x, p.x, 1e-3);
    EXPECT_NEAR(back.z, p.z, 1e-3);
  }
}

TEST_F(FieldTest, LayersSitAtTheirDepthsOnCopiesOfTheirMaterialsAndKeepTheTexturesShape) {
  // The gap at 499 is the boss backdrop's place, in front of the last layer and behind the other
  // three.
  const float depths[] = {496, 497, 498, 500};
  for (int i = 0; i < FieldManager::LayerCount; ++i) {
    BackgroundRenderer* layer = field->meshRendererList[i];
    EXPECT_EQ(Local(layer).z, depths[i]);
    // The layers change their texture scale and offset while scrolling, and a copy of its own
    // keeps one layer's changes out of the material it was given.
    EXPECT_NE(layer->material, originals[i]) << "a copy of its own";
    const Vector3 scale = layer->GetGameObject().GetTransform().LocalScale();
    EXPECT_FLOAT_EQ(scale.x, 6 * scene.camera->ViewSize() / field->DefaultCameraScale());
    // The texture is twice as wide as it is high, so a square layer shows only half its width (a
    // scale of 0.5), which keeps the picture from being stretched.
    EXPECT_FLOAT_EQ(layer->textureScale.x, scale.x / scale.y * 100.0f / 200.0f);
  }
  EXPECT_EQ(Local(field->bossBackgroundRenderer).z, 499) << "only the farthest layer is behind the boss backdrop";
  EXPECT_FALSE(BossShown());
  // Half of what the ground layer's texture scale has over 1; it is negative when less than the
  // whole texture shows, for example -0.25 at a scale of 0.5.
  EXPECT_FLOAT_EQ(field->PositionAdjust(), (field->meshRendererList[0]->textureScale.x - 1) * 0.5f);
}

TEST_F(FieldTest, FarLayersScrollSlowerThanTheGround) {
  scene.camera->SetPosition(Vector3{400, 0, -37.5f});
  Frames(1);
  const float ground = field->meshRendererList[0]->textureOffset.x;
  // A zero offset times any rate is still zero, so without this check the loop below would pass
  // even if nothing scrolled.
  ASSERT_NE(ground, 0);
  // Shares of the ground's offset by layer. If the ground had moved by 2, the others would stand
  // at 1.7, 0.3 and 0.1.
  const float rates[] = {1, 0.85f, 0.15f, 0.05f};
  for (int i = 1; i < FieldManager::LayerCount; ++i)
    EXPECT_FLOAT_EQ(field->meshRendererList[i]->textureOffset.x, ground * rates[i]) << "layer " << i;
  // The farthest layer's object also keeps the camera's x, so it stays behind the view however far
  // the camera goes.
  EXPECT_FLOAT_EQ(field->meshRendererList[3]->GetGameObject().GetTransform().Position().x,
                  scene.camera->GetGameObject().GetTransform().Position().x);
}

TEST_F(FieldTest, BackgroundSetsLoadByLayerAndTheCurrentOneOnlyHidesTheBossBackdrop) {
  field->RegisterBackgroundData("Forest", true);
  // The files are numbered from 1 to 4, while the layer list is indexed from 0.
  EXPECT_EQ(loads, (std::vector<std::pair<std::string, int>>{{"Forest", 1}, {"Forest", 2}, {"Forest", 3}, {"Forest", 4}}));
  EXPECT_TRUE(releases.empty()) << "nothing shown before";
  field->SetBossBackgroundFade(true);
  EXPECT_TRUE(BossShown());
  // No frame has run since the call, so this way of showing the backdrop is immediate, unlike the
  // timed fade.
  EXPECT_EQ(BossAlpha(), 1);
  loads.clear();
  // The same name again is no new set: nothing loads, but the call still hides the boss backdrop
  // shown above.
  field->RegisterBackgroundData("Forest", true);
  EXPECT_TRUE(loads.empty());
  EXPECT_FALSE(BossShown());
  // A new set loads its four files, and because the flag is true the four of the set it replaces
  // are released.
  field->RegisterBackgroundData("Cave", true);
  EXPECT_EQ(loads.size(), 4u);
  EXPECT_EQ(releases, (std::vector<std::pair<std::string, int>>{{"Forest", 1}, {"Forest", 2}, {"Forest", 3}, {"Forest", 4}}));
  releases.clear();
  // With the flag false Cave stays loaded, although the current name moves on to Sea.
  field->RegisterBackgroundData("Sea", false);
  EXPECT_TRUE(releases.empty()) << "kept when not released";
  EXPECT_EQ(field->BackgroundFileName(), "Sea");
}

TEST_F(FieldTest, TheBossBackdropFadesInAndOutInFrameTime) {
  field->StartBossBackgroundFade(true);
  EXPECT_TRUE(BossShown());
  EXPECT_EQ(BossAlpha(), 0);
  Frames(8);  // 0.125 s
  // The fade takes 0.26 s, so after 8 frames the alpha is 0.125 / 0.26 = 0.48. The 17 frames in
  // all make 0.266 s, just past the end, where the alpha must stop at 1.
  EXPECT_NEAR(BossAlpha(), 0.125f / 0.26f, 1e-4);
  Frames(9);
  EXPECT_EQ(BossAlpha(), 1);
  field->StartBossBackgroundFade(false);
  Frames(17);
  EXPECT_EQ(BossAlpha(), 0);
  EXPECT_FALSE(BossShown()) << "hidden after fading out";
}

// Without a fade the field rests out of the update pass, and the camera without a
// shake; a fade or a shake started later runs frame by frame as before.
TEST_F(FieldTest, AFadeOrAShakeStartedAfterARestStillRuns) {
  using platform::engine::kUpdateHook;
  // A fresh scene gets two frames to settle before its update hooks are looked at.
  Frames(2);
  EXPECT_EQ(field->FrameHooks() & kUpdateHook, 0u);
  EXPECT_EQ(scene.camera->FrameHooks() & kUpdateHook, 0u);

  field->StartBossBackgroundFade(true);
  Frames(8);
  // The same value as for a fade on a fresh scene, so waking from rest costs the fade no time.
  EXPECT_NEAR(BossAlpha(), 0.125f / 0.26f, 1e-4);
  Frames(9);
  EXPECT_EQ(BossAlpha(), 1);
  // The hook is looked at one frame after the alpha has reached 1, which leaves the field a frame
  // to take itself out of the update pass.
  Frames(1);
  EXPECT_EQ(field->FrameHooks() & kUpdateHook, 0u) << "the fade is over";

  const Vector3 still = scene.camera->GetGameObject().GetTransform().Position();
  scene.camera->Shake(0.25f, 1.0f);
  Frames(2);  // the first frame notes the length, the second moves
  const Vector3 moved = scene.camera->GetGameObject().GetTransform().Position();
  // A shift on either axis is enough, so the test does not depend on the direction of the shake.
  EXPECT_TRUE(moved.x != still.x || moved.y != still.y);
  EXPECT_LT(scene.camera->ShakeTime(), 0.25f);
  Frames(32);
  // The remaining time is counted down by frame steps and may end slightly below zero, so the
  // check is for at most zero.
  EXPECT_LE(scene.camera->ShakeTime(), 0.0f);
  EXPECT_EQ(scene.camera->FrameHooks() & kUpdateHook, 0u);
}

}  // namespace
