/*
 * Runs the engine extension helpers against real game objects and steps the frame loop by hand, so
 * results that depend on time can be checked frame by frame. The transform, colour and camera
 * helpers act at once and are read back directly. The animator helpers and the bone anchor need
 * Step calls before their effects show. Shadow and anchor tests build their skeletons from the
 * same small rig, whose units are expected as 100 pixels each.
 */
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UtilityFixture.h"
#include "core/AnimatorExtension.h"
#include "core/BoneAnchorInitialize.h"
#include "core/CameraExtension.h"
#include "core/ColorExtension.h"
#include "state/player/EnumerableExtension.h"
#include "core/RigGraphicExtension.h"
#include "core/TransformExtension.h"
#include "core/Vector3Extension.h"
#include "platform/async/Sequence.h"
#include "platform/rig/Skeleton.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Graphics.h"

namespace orvane_test {
namespace {

using namespace Orvane;
using platform::engine::GameObject;
using platform::engine::Transform;
using platform::engine::Vector3;

// Compares with a small tolerance because world positions and angles go through float arithmetic.
// The text names the table row that failed.
void ExpectVector(Vector3 actual, Vector3 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

class EngineWrappersTest : public UtilityTest {};

// The parent's offset makes local and world values differ, so a setter that writes in the wrong
// space is caught. The child at local (1, 2, 3) stands at world (11, 22, 33), and SetPositionX(15)
// must give (15, 22, 33).
TEST_F(EngineWrappersTest, TransformSettersChangeOnlyTheirComponents) {
  GameObject* parent = GameObject::Create("Parent");
  parent->GetTransform().SetLocalPosition({10, 20, 30});
  GameObject* child = GameObject::Create("Child", parent);

  using namespace TransformExtension;
  struct Case {
    std::string name;
    std::function<void(Transform&)> apply;
    std::function<Vector3(const Transform&)> read;
    Vector3 expected;
  };
  auto local = [](const Transform& t) { return t.LocalPosition(); };
  auto world = [](const Transform& t) { return t.Position(); };
  auto scale = [](const Transform& t) { return t.LocalScale(); };
  auto angles = [](const Transform& t) { return t.LocalEulerAngles(); };
  const std::vector<Case> cases = {
      {"SetPositionX", [](Transform& t) { SetPositionX(t, 15); }, world, {15, 22, 33}},
      {"SetPositionY", [](Transform& t) { SetPositionY(t, 25); }, world, {11, 25, 33}},
      {"SetPositionZ", [](Transform& t) { SetPositionZ(t, 35); }, world, {11, 22, 35}},
      {"SetLocalPositionX", [](Transform& t) { SetLocalPositionX(t, 7); }, local, {7, 2, 3}},
      {"SetLocalPositionY", [](Transform& t) { SetLocalPositionY(t, 7); }, local, {1, 7, 3}},
      {"SetLocalPositionXY", [](Transform& t) { SetLocalPositionXY(t, 7, 8); }, local, {7, 8, 3}},
      {"AddLocalPositionX", [](Transform& t) { AddLocalPositionX(t, 0.5f); }, local, {1.5f, 2, 3}},
      {"AddLocalPositionY", [](Transform& t) { AddLocalPositionY(t, -2); }, local, {1, 0, 3}},
      {"SetLocalScale", [](Transform& t) { SetLocalScale(t, 4, 5, 6); }, scale, {4, 5, 6}},
      {"SetLocalScaleXY", [](Transform& t) { SetLocalScaleXY(t, 4, 5); }, scale, {4, 5, 3}},
      {"SetLocalScaleX", [](Transform& t) { SetLocalScaleX(t, 4); }, scale, {4, 2, 3}},
      {"SetLocalScaleY", [](Transform& t) { SetLocalScaleY(t, 4); }, scale, {1, 4, 3}},
      {"SetLocalEulerAnglesZ", [](Transform& t) { SetLocalEulerAnglesZ(t, 45); }, angles, {10, 20, 45}},
      {"AddLocalEulerAnglesZ", [](Transform& t) { AddLocalEulerAnglesZ(t, 15); }, angles, {10, 20, 45}},
  };
  for (const auto& c : cases) {
    Transform& t = child->GetTransform();
    // Every row starts from the same pose, with different values on each axis, so rows do not
    // depend on their order and a mixed-up axis shows.
    t.SetLocalPosition({1, 2, 3});
    t.SetLocalScale({1, 2, 3});
    t.SetLocalEulerAngles({10, 20, 30});
    c.apply(t);
    ExpectVector(c.read(t), c.expected, c.name);
  }

  // The world rotation takes the local x and y with the new z.
  GameObject* turned = GameObject::Create("Turned");
  turned->GetTransform().SetLocalEulerAngles({0, 0, 10});
  GameObject* inner = GameObject::Create("Inner", turned);
  inner->GetTransform().SetLocalEulerAngles({0, 0, 5});
  // The outer object is turned by 10 degrees, so a world angle of 90 leaves 80 as the local angle.
  SetEulerAnglesZ(inner->GetTransform(), 90);
  EXPECT_NEAR(inner->GetTransform().EulerAngles().z, 90, 1e-3f);
  EXPECT_NEAR(inner->GetTransform().LocalEulerAngles().z, 80, 1e-3f);
}

TEST_F(EngineWrappersTest, AlphaCameraAndGroundPlane) {
  GameObject* go = GameObject::Create("Image");
  auto* image = go->AddComponent<platform::ui::Image>();
  image->SetColor({0.2f, 0.4f, 0.6f, 1});
  ColorExtension::SetAlpha(*image, 0.25f);
  EXPECT_EQ(image->GetColor(), (platform::engine::Color{0.2f, 0.4f, 0.6f, 0.25f}));
  auto* sprite = go->AddComponent<platform::ui::SpriteRenderer>();
  // A new sprite renderer is white, so only the alpha differs from its starting colour.
  ColorExtension::SetAlpha(*sprite, 0);
  EXPECT_EQ(sprite->GetColor(), (platform::engine::Color{1, 1, 1, 0}));

  // A 1080x1920 screen and a camera 10 units high centred on (0, 0).
  GameObject* eye = GameObject::Create("Camera");
  eye->GetTransform().SetLocalPosition({0, 0, -10});
  auto* camera = eye->AddComponent<platform::ui::Camera>();
  // The orthographic size is half the visible height: 5 puts the world point y = 5 exactly on the
  // top edge of the screen.
  camera->SetOrthographicSize(5);
  const auto centre = CameraExtension::WorldToScreenPosition(*camera, {0, 0});
  EXPECT_NEAR(centre.x, platform::engine::Screen::Width() / 2.0f, 1e-3f);
  EXPECT_NEAR(centre.y, platform::engine::Screen::Height() / 2.0f, 1e-3f);
  const auto top = CameraExtension::WorldToScreenPosition(*camera, {0, 5});
  EXPECT_NEAR(top.y, platform::engine::Screen::Height(), 1e-3f);

  // The ground plane is x and z, so the height 9 is dropped: (3, 9, 4) becomes (3, 4), whose
  // length is 5.
  EXPECT_EQ(Vector3Extension::ParallelPosition({3, 9, 4}), (platform::engine::Vector2{3, 4}));
  EXPECT_FLOAT_EQ(Vector3Extension::ParallelDistance({3, 9, 4}), 5);
}

// Idle loops over 2 s, while Open and Close play once for 0.5 s. The step counts in the animator
// test are chosen around these lengths.
std::shared_ptr<platform::ui::AnimatorController> Controller() {
  auto c = std::make_shared<platform::ui::AnimatorController>();
  c->AddClipState("Idle", 2.0f, true);
  c->AddClipState("Open", 0.5f, false);
  c->AddClipState("Close", 0.5f, false);
  return c;
}

// Both pointers are used after the suspension, so the animator and the flag must outlive the
// coroutine.
platform::async::Sequence AwaitOpen(platform::ui::Animator* animator, bool* done) {
  // Named first: temporaries inside a co_await expression are not safe with GCC 12.
  auto open = AnimatorExtension::PlaySequence(*animator, "Open");
  co_await open;
  *done = true;
}

// The parts share one animator and one call counter, so each total builds on the part before it
// and the order of the parts matters.
TEST_F(EngineWrappersTest, AnimatorPlayForms) {
  GameObject* go = GameObject::Create("Dialog");
  auto* animator = go->AddComponent<platform::ui::Animator>();
  animator->SetController(Controller());
  Step();

  // In phase with the scaled clock: 3.5 s into a 2 s loop is half way.
  clock->AdvanceSeconds(3.5 - platform::engine::Time::GameTime() - 1.0 / 60);
  Step();
  AnimatorExtension::PlayUnification(*animator, "Idle");
  auto info = animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.IsName("Idle"));
  // The expected phase is the remainder of the game time over the loop length, as a fraction: a
  // time of 3.5 gives 1.5 / 2 = 0.75. Animators started at different moments thus run in step with
  // each other.
  EXPECT_NEAR(info.normalizedTime, std::fmod(platform::engine::Time::GameTime(), 2.0) / 2.0, 1e-4);
  EXPECT_THROW(AnimatorExtension::PlayUnification(*animator, "Missing"), std::invalid_argument);
  // Played again at the end of the next frame, still in phase.
  animator->Play("Close");
  Step();
  Step();
  info = animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.IsName("Idle"));
  // The tolerance is wider than for the direct call above: 0.02 of a 2 s loop allows 0.04 s of
  // difference.
  EXPECT_NEAR(info.normalizedTime, std::fmod(platform::engine::Time::GameTime(), 2.0) / 2.0, 0.02);

  // The callback runs once, in the first update after the state ends.
  int calls = 0;
  AnimatorExtension::PlayCallback(*animator, "Open", [&] { ++calls; });
  // The state is entered inside PlayCallback itself, before any frame has run.
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Open"));
  for (int i = 0; i < 20; ++i) Step(0.02);  // 0.4 s
  EXPECT_EQ(calls, 0);
  // Another 0.2 s brings the total to 0.6 s, past the 0.5 s of Open, so the callback must have run
  // by now.
  for (int i = 0; i < 10; ++i) Step(0.02);
  EXPECT_EQ(calls, 1);
  for (int i = 0; i < 10; ++i) Step(0.02);
  EXPECT_EQ(calls, 1);

  // Another state taking over ends the wait too; normalize is where the state starts.
  AnimatorExtension::PlayCallback(*animator, "Close", [&] { ++calls; }, 0.5f);
  // The last argument is a fraction of the clip, so 0.5 starts Close 0.25 s in.
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5f);
  // Close is cut off before its end, yet the callback still runs. Callers cannot take the callback
  // as proof that the animation played to its end.
  animator->Play("Idle");
  Step();
  Step();
  EXPECT_EQ(calls, 2);

  // A disabled object drops the callback.
  AnimatorExtension::PlayCallback(*animator, "Open", [&] { ++calls; }, 0);
  // Disabling the object ends the wait for good. The 1.2 s after it is active again would be
  // enough for Open to finish, yet the count stays at 2.
  go->SetActive(false);
  Step();
  go->SetActive(true);
  for (int i = 0; i < 60; ++i) Step(0.02);
  EXPECT_EQ(calls, 2);

  // Switching off the animator alone only pauses the state: the callback comes once it ends.
  AnimatorExtension::PlayCallback(*animator, "Open", [&] { ++calls; }, 0);
  animator->SetEnabled(false);
  // These 0.8 s are longer than the clip, so the unchanged count shows that the wait follows the
  // animator's own progress and not elapsed time.
  for (int i = 0; i < 40; ++i) Step(0.02);
  EXPECT_EQ(calls, 2);
  animator->SetEnabled(true);
  for (int i = 0; i < 40; ++i) Step(0.02);
  EXPECT_EQ(calls, 3);

  // The sequence form ends when the state has finished.
  auto* runner = GameObject::Create("Runner")->AddComponent<platform::engine::Behaviour>();
  Step();
  bool done = false;
  platform::async::StartCoroutine(*runner, AwaitOpen(animator, &done));
  // The first 0.4 s fall short of the 0.5 s clip, and the 0.2 s of the next loop carry it past the
  // end.
  for (int i = 0; i < 20; ++i) Step(0.02);
  EXPECT_FALSE(done);
  for (int i = 0; i < 10; ++i) Step(0.02);
  EXPECT_TRUE(done);
}

// Builds a three-bone rig. The box attachment is always present, but only the "Collision" slot
// refers to it, so the flag decides whether a collision box can be found from the slots.
std::shared_ptr<platform::rig::RigData> Rig(bool withCollision) {
  auto rig = std::make_shared<platform::rig::RigData>();
  rig->name = "cat";
  rig->bones = {{"root", "", {0, 0}}, {"head", "root", {0.5f, 2}}, {"tail", "root", {-1, 0.5f}}};
  rig->attachments = {{"box", platform::rig::AttachmentType::BoundingBox, {{-1, 0}, {3, 0}, {3, 2}, {-1, 2}}},
                      {"body", platform::rig::AttachmentType::Region, {}}};
  rig->slots = {{"Body", "root", "body"}};
  if (withCollision) rig->slots.push_back({"Collision", "root", "box"});
  return rig;
}

// SetShadow shows the shadow only if the rig has a "Collision" slot that holds a bounding box.
// With no rig, no such slot, or a slot holding another kind of attachment, it hides the shadow
// object.
TEST_F(EngineWrappersTest, ShadowFitsTheCollisionBox) {
  GameObject* canvasObject = GameObject::Create("Canvas");
  canvasObject->AddComponent<platform::ui::Canvas>()->SetReferencePixelsPerUnit(100);
  GameObject* character = GameObject::Create("Character", canvasObject);
  character->GetTransform().SetLocalPosition({40, 0, 0});
  auto* graphic = character->AddComponent<platform::rig::SkeletonGraphic>();
  auto* shadow = GameObject::Create("Shadow", canvasObject)->AddComponent<platform::ui::Image>();

  struct Case {
    std::shared_ptr<platform::rig::RigData> rig;
    bool shown;
  };
  auto notABox = Rig(true);
  // The slot keeps its name but now refers to a region attachment, so finding the slot alone is
  // not enough.
  notABox->slots.back().attachment = "body";
  // The valid rig comes last because the position and size checks after the loop read what its
  // call has left behind.
  for (const Case& c : {Case{nullptr, false}, Case{Rig(false), false}, Case{notABox, false}, Case{Rig(true), true}}) {
    // The shadow starts in the opposite state, so SetShadow has to switch it in every case and a
    // call that does nothing fails.
    shadow->GetGameObject().SetActive(!c.shown);
    graphic->SetRigData(c.rig);
    RigGraphicExtension::SetShadow(*graphic, *shadow);
    EXPECT_EQ(shadow->GetGameObject().ActiveSelf(), c.shown);
  }
  // Box from x -1 to 3 units: 400 px wide, centred at 100 px right of the character.
  EXPECT_FLOAT_EQ(shadow->GetTransform().LocalPosition().x, 140);
  // The height follows the width: the box is only 2 units high, which would be 200 px, but the
  // shadow is 400 by 400.
  EXPECT_EQ(shadow->GetRectTransform().SizeDelta(), (platform::engine::Vector2{400, 400}));
}

// The anchor finds its bone by enabledBoneName and moves its own object onto it. The bone belongs
// to the current skeleton, so each rebuild has to look it up again, or the anchor would keep
// pointing at a bone of the replaced skeleton.
TEST_F(EngineWrappersTest, BoneAnchorBindsItsBoneAndAgainAfterARebuild) {
  GameObject* character = GameObject::Create("Character");
  auto* graphic = character->AddComponent<platform::rig::SkeletonGraphic>();
  graphic->SetRigData(Rig(true));
  GameObject* badge = GameObject::Create("Badge", character);
  auto* anchor = badge->AddComponent<BoneAnchorInitialize>();
  anchor->SetSkeletonGraphic(graphic);
  anchor->enabledBoneName = "head";
  // Setting the graphic and the name does not bind yet. The bone is looked up by the time the
  // first frame has run.
  EXPECT_EQ(anchor->GetBone(), nullptr);
  Step();
  ASSERT_NE(anchor->GetBone(), nullptr);
  EXPECT_EQ(anchor->GetBone()->Name(), "head");
  // The head lies at (0.5, 2) rig units, which is (50, 200) at 100 pixels per unit.
  EXPECT_NEAR(badge->GetTransform().Position().x, 50, 1e-3f);
  EXPECT_NEAR(badge->GetTransform().Position().y, 200, 1e-3f);

  // New rig data rebuilds the skeleton: the anchor binds to the new one.
  graphic->SetRigData(Rig(false));
  // No Step comes before this check, so the anchor binds again within SetRigData and not in the
  // next frame.
  ASSERT_NE(anchor->GetBone(), nullptr);
  EXPECT_EQ(anchor->GetBone(), graphic->GetSkeleton()->FindBone("head"));

  // A rig without the bone leaves the element where it was.
  auto bare = std::make_shared<platform::rig::RigData>();
  bare->bones = {{"root", "", {0, 0}}};
  graphic->SetRigData(bare);
  // The bone pointer is cleared when the name is not found. The object itself stays at its last
  // position and does not jump to the origin.
  EXPECT_EQ(anchor->GetBone(), nullptr);
  Step();
  EXPECT_NEAR(badge->GetTransform().Position().y, 200, 1e-3f);

  // Re-enabled with its bone back in the rig, it binds again.
  badge->SetActive(false);
  graphic->SetRigData(Rig(true));
  // The tail is chosen while the object is inactive. Enabling it looks up enabledBoneName again,
  // so the head replaces what SetBone had set.
  anchor->SetBone("tail");
  badge->SetActive(true);
  EXPECT_EQ(anchor->GetBone()->Name(), "head");
}

// Sum of an empty list is zero. Organize merges grants with the same item id into one entry and
// keeps the order in which the ids first appear.
TEST(EnumerableExtension, SumAndOrganize) {
  using Orvane::Utility::NumeralEx;
  EXPECT_EQ(EnumerableExtension::Sum({}).ToNormalString(), NumeralEx(0).ToNormalString());
  EXPECT_EQ(EnumerableExtension::Sum({NumeralEx(5), NumeralEx(7), NumeralEx(int64_t{1000000000000})}).ToNormalString(),
            NumeralEx(int64_t{1000000000012}).ToNormalString());

  constexpr int32_t gold = 300002;
  constexpr int32_t gems = 300001;
  // Gold comes twice, with 5 and 7, and merges to 12. The last grant has no count and leaves the
  // gems at 2.
  const std::vector<AddItemData> grants = {AddItemData(gold, 5), AddItemData(gems, 2), AddItemData(gold, 7),
                                           AddItemData(gems)};
  const auto merged = EnumerableExtension::Organize(grants);
  ASSERT_EQ(merged.size(), 2u);
  // Gold stays first although its id is the higher one, so the result is not sorted by id.
  EXPECT_EQ(merged[0].Id(), gold);
  EXPECT_TRUE(merged[0].Count()->Equals(int32_t{12}));
  EXPECT_EQ(merged[0].Count()->Kind(), grants[0].Count()->Kind());
  EXPECT_EQ(merged[1].Id(), gems);
  EXPECT_TRUE(merged[1].Count()->Equals(int32_t{2}));
  EXPECT_EQ(merged[1].ItemKind(), grants[1].ItemKind());
  // The input grants are not changed.
  EXPECT_TRUE(grants[0].Count()->Equals(int32_t{5}));
  // The second gold grant is checked too, because merging must add into a new count and not into
  // one that the input still holds.
  EXPECT_TRUE(grants[2].Count()->Equals(int32_t{7}));
}

}  // namespace
}  // namespace orvane_test
