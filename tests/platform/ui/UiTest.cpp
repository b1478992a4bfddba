/*
 * Checks the animator, the camera and the canvas look-up on live game objects against values
 * worked out by hand. The animator is moved either by calling Update with a chosen delta or by
 * stepping the whole bed under a changed time scale. The look-up tests put canvases above a
 * graphic, take them away or move its ancestors, and ask for its canvas after each change. The
 * expectations build on each other, so a step moved or left out changes what the later ones should
 * see.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Graphics.h"
#include "support/TestBed.h"

namespace {

using namespace platform;
using engine::GameObject;

class UiTest : public orvane_test::TestBed {};

TEST_F(UiTest, AnimatorPlaysOnTheNextUpdateAndCountsPastTheEnd) {
  auto controller = std::make_shared<ui::AnimatorController>();
  controller->AddClipState("Idle", 1.0f, true);
  controller->AddClipState("Hit", 0.5f, false);
  // The last argument puts Flash on layer 1; the two states above go to layer 0, where Idle plays
  // first because it was added first.
  controller->AddClipState("Flash", 0.25f, false, 1);
  auto* a = GameObject::Create("A")->AddComponent<ui::Animator>();
  a->SetController(controller);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(1).IsName("Flash"));
  // A layer the controller does not have gives an info with an empty name instead of failing.
  EXPECT_EQ(a->GetCurrentAnimatorStateInfo(2).name, "");

  a->Play("Hit");
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));  // not before an update
  // A zero delta takes up the pending Play without moving time, so Hit is seen at exactly 0.
  a->Update(0);
  auto info = a->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.IsName("Hit"));
  EXPECT_FLOAT_EQ(info.normalizedTime, 0);
  EXPECT_FALSE(info.loop);
  // 0.75 s of a 0.5 s clip is 1.5: a clip that does not loop is not clamped at 1.
  a->Update(0.75f);
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.5f);

  // The default time goes on with a state that already plays, and restarts another.
  a->Play("Hit");
  a->Update(0);
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.5f);
  // An explicit start time restarts even the state that already plays.
  a->Play("Hit", 0, 0.2f);
  a->Update(0);
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f);
  a->Play("Flash", -1, 0);  // found on layer 1; every layer advances
  // Flash starts at 0 and lasts 0.25 s, so 0.125 s brings it to 0.5.
  a->Update(0.125f);
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(1).normalizedTime, 0.5f);
  // A name no layer knows leaves the playing state alone.
  a->Play("Nowhere");
  a->Update(0);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Hit"));
}

TEST_F(UiTest, AnimatorFollowsItsClock) {
  auto controller = std::make_shared<ui::AnimatorController>();
  controller->AddClipState("Idle", 1.0f, true);
  auto* scaled = GameObject::Create("Scaled")->AddComponent<ui::Animator>();
  auto* unscaled = GameObject::Create("Unscaled")->AddComponent<ui::Animator>();
  auto* physics = GameObject::Create("Physics")->AddComponent<ui::Animator>();
  for (auto* a : {scaled, unscaled, physics}) a->SetController(controller);
  unscaled->SetUpdateMode(ui::Animator::UpdateMode::UnscaledTime);
  physics->SetUpdateMode(ui::Animator::UpdateMode::AnimatePhysics);
  Step(0.1);  // starts them
  // The baselines are read after the first step, so whatever that step advanced drops out of the
  // differences below.
  const float s0 = scaled->GetCurrentAnimatorStateInfo(0).normalizedTime;
  const float u0 = unscaled->GetCurrentAnimatorStateInfo(0).normalizedTime;
  const float p0 = physics->GetCurrentAnimatorStateInfo(0).normalizedTime;
  // At scale 0 only the unscaled animator moves: 10 steps of 0.05 s are half of the one-second
  // clip.
  engine::Time::SetTimeScale(0);
  for (int i = 0; i < 10; ++i) Step(0.05);
  EXPECT_FLOAT_EQ(scaled->GetCurrentAnimatorStateInfo(0).normalizedTime, s0);
  EXPECT_FLOAT_EQ(physics->GetCurrentAnimatorStateInfo(0).normalizedTime, p0);
  EXPECT_NEAR(unscaled->GetCurrentAnimatorStateInfo(0).normalizedTime - u0, 0.5f, 1e-4f);
  engine::Time::SetTimeScale(1);
  for (int i = 0; i < 10; ++i) Step(0.04);
  EXPECT_NEAR(scaled->GetCurrentAnimatorStateInfo(0).normalizedTime - s0, 0.4f, 1e-4f);
  // The physics animator moves only in fixed steps, so it may lag or lead the 0.4 s by a part
  // step; hence the wide tolerance.
  EXPECT_NEAR(physics->GetCurrentAnimatorStateInfo(0).normalizedTime - p0, 0.4f, 0.021f);  // whole fixed steps
}

TEST_F(UiTest, CameraViewportAndCanvasLookup) {
  GameObject* eye = GameObject::Create("Eye");
  eye->GetTransform().SetLocalPosition({2, 3, -10});
  auto* cam = eye->AddComponent<ui::Camera>();
  cam->SetOrthographicSize(4);
  cam->SetAspect(0.5f);  // 4 wide, 8 high
  // The size is half the height, so the view is centred on (2, 3): x is (3 - 2) / 4 + 0.5, y is (5
  // - 3) / 8 + 0.5, and z is the distance 0 - (-10).
  const auto v = cam->WorldToViewportPoint({3, 5, 0});
  EXPECT_FLOAT_EQ(v.x, 0.75f);
  EXPECT_FLOAT_EQ(v.y, 0.75f);
  EXPECT_FLOAT_EQ(v.z, 10);
  const auto back = cam->ViewportToWorldPoint(v);
  EXPECT_FLOAT_EQ(back.x, 3);
  EXPECT_FLOAT_EQ(back.y, 5);
  EXPECT_EQ(ui::Camera::Main(), cam);
  // Drops the aspect of 0.5 set above, so the camera follows the screen again.
  cam->ResetAspect();
  EXPECT_FLOAT_EQ(cam->Aspect(), static_cast<float>(engine::Screen::Width()) / engine::Screen::Height());

  GameObject* root = GameObject::Create("Canvas");
  auto* canvas = root->AddComponent<ui::Canvas>();
  // Panel has no canvas of its own, so the look-up has to go on past it to the root.
  GameObject* leaf = GameObject::Create("Leaf", GameObject::Create("Panel", root));
  auto* image = leaf->AddComponent<ui::Image>();
  EXPECT_EQ(image->GetCanvas(), canvas);
  EXPECT_EQ(ui::Canvas::Of(*eye), nullptr);
  image->GetRectTransform().SetAnchoredPosition({5, 6});
  EXPECT_EQ(leaf->GetTransform().LocalPosition(), (engine::Vector3{5, 6, 0}));
  EXPECT_EQ(leaf->GetComponents<ui::RectTransform>().size(), 1u);
  // Asking again hands out the same RectTransform and adds no second one.
  image->GetRectTransform();
  EXPECT_EQ(leaf->GetComponents<ui::RectTransform>().size(), 1u);
}

// A graphic keeps its canvas between look-ups; every change that gives it another
// nearest canvas is seen at the next one.
TEST_F(UiTest, AGraphicsCanvasFollowsEveryChangeOfItsAncestry) {
  GameObject* outer = GameObject::Create("Outer");
  auto* outerCanvas = outer->AddComponent<ui::Canvas>();
  GameObject* panel = GameObject::Create("Panel", outer);
  GameObject* other = GameObject::Create("Other");
  auto* otherCanvas = other->AddComponent<ui::Canvas>();
  auto* image = GameObject::Create("Leaf", panel)->AddComponent<ui::Image>();
  GameObject* leaf = &image->GetGameObject();
  EXPECT_EQ(image->GetCanvas(), outerCanvas);
  EXPECT_EQ(image->GetCanvas(), outerCanvas);

  auto* inner = panel->AddComponent<ui::Canvas>();  // a nearer canvas comes
  EXPECT_EQ(image->GetCanvas(), inner);
  inner->SetEnabled(false);  // switched off it is still the nearest, as Canvas::Of has it
  EXPECT_EQ(image->GetCanvas(), inner);
  engine::Destroy(inner);  // asked to go: it is left out before it goes
  EXPECT_EQ(image->GetCanvas(), outerCanvas);
  // The step carries out the destruction; the answer must stay the same once the canvas is really
  // gone.
  Step();
  EXPECT_EQ(image->GetCanvas(), outerCanvas);

  leaf->SetParent(other);
  EXPECT_EQ(image->GetCanvas(), otherCanvas);
  // This was the only canvas above the leaf, so the kept pointer must turn to null at once, with
  // no step between.
  engine::DestroyImmediate(otherCanvas);
  EXPECT_EQ(image->GetCanvas(), nullptr);
  leaf->SetParent(panel);
  EXPECT_EQ(image->GetCanvas(), outerCanvas);
  GameObject* between = GameObject::Create("Between", outer);
  // The leaf keeps its parent here; the change two levels above must still reach it.
  panel->SetParent(between);
  between->AddComponent<ui::Canvas>();
  EXPECT_EQ(image->GetCanvas(), between->GetComponent<ui::Canvas>());
  engine::DestroyImmediate(between->GetComponent<ui::Canvas>());
  EXPECT_EQ(image->GetCanvas(), outerCanvas);
  // The kept answer agrees with a fresh look-up from the leaf.
  EXPECT_EQ(image->GetCanvas(), ui::Canvas::Of(*leaf));
}

}  // namespace
