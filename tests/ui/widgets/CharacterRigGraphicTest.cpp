// The character view (following its costume slot, animations, slot pictures across rig
// changes) and the raw-image helpers (texture scroll, proportion fit).
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/rig/RigDataAsset.h"
#include "platform/ui/Graphics.h"
#include "support/TestBed.h"
#include "ui/widgets/CharacterRigGraphic.h"
#include "ui/widgets/MoveRawImage.h"

namespace {

using namespace Orvane;
using platform::engine::GameObject;
namespace rig = platform::rig;
namespace assets = platform::assets;

// Builds a complete rig in memory, with a tiny texture and an atlas that names only its page. Each
// call returns a new asset, so the tests can tell rigs apart by pointer even when their contents
// match.
std::shared_ptr<rig::RigDataAsset> Costume(const std::string& name) {
  // The tests lean on three details: Weapon starts with the attachment Sword, there is no Cape
  // slot, and Attack lasts 0.5 s.
  const std::string text = R"({"name": ")" + name + R"(", "bones": [{"name": "root"}, {"name": "hand", "parent": "root"}],
    "slots": [{"name": "Weapon", "bone": "hand", "attachment": "Sword"}, {"name": "Body", "bone": "root"}],
    "attachments": [{"name": "Sword"}],
    "animations": [{"name": "Wait", "duration": 1}, {"name": "Attack", "duration": 0.5},
                   {"name": "Run", "duration": 1}, {"name": "Death", "duration": 1}]})";
  auto texture = std::make_shared<assets::Texture>(name, 2, 2);
  auto material = std::make_shared<assets::Material>(name + "_Material", texture);
  auto atlas = rig::AtlasAsset::CreateRuntimeInstance(std::make_shared<assets::TextAsset>(name + "_Atlas", name + ".png\n"),
                                                      {material}, true);
  return rig::RigDataAsset::CreateRuntimeInstance(std::make_shared<assets::TextAsset>(name, text), {atlas}, true);
}

// Sets up a view over a rig source that the tests control through `rigs` and `changed`.
class CharacterRigGraphicTest : public orvane_test::TestBed {
 protected:
  void SetUp() override {
    TestBed::SetUp();
    canvas = GameObject::Create("Canvas");
    canvas->AddComponent<platform::ui::Canvas>();
    GameObject* go = GameObject::Create("Hero", canvas);
    graphic = go->AddComponent<rig::SkeletonGraphic>();
    graphic->SetUpdateMode(rig::UpdateMode::Owner);
    view = go->AddComponent<CharacterRigGraphic>();
    view->SetRigGraphic(graphic);
    rigs[CostumeType::Hero] = Costume("Hero_001");
    rigs[CostumeType::Comrade1] = Costume("Comrade_001");
    // The lookup reads `rigs` anew on each call, but the view is not told when the map is written.
    // To change a costume, a test first replaces the map entry and then invokes `changed`; the
    // other way round the view would fetch the old rig.
    view->Initialize(CharacterRigGraphic::RigSource{[this](CostumeType t) { return rigs[t]; }, &changed});
  }
  // Names the animation on track 0, or gives an empty string when there is no animation state or
  // nothing is playing.
  std::string Playing() const {
    auto* entry = view->AnimationState() ? view->AnimationState()->GetCurrent(0) : nullptr;
    return entry ? entry->AnimationName() : "";
  }
  GameObject* canvas = nullptr;
  rig::SkeletonGraphic* graphic = nullptr;
  CharacterRigGraphic* view = nullptr;
  std::map<CostumeType, std::shared_ptr<rig::RigDataAsset>> rigs;
  Callbacks<CostumeType> changed;
};

TEST_F(CharacterRigGraphicTest, AskingForTheCurrentAnimationAgainNeitherRestartsItNorCallsBack) {
  int rigChanges = 0;
  view->SetCostumeType(CostumeType::Hero, CharacterRigGraphic::AnimationType::Wait, [&] { ++rigChanges; });
  EXPECT_EQ(graphic->SkeletonDataAsset(), rigs[CostumeType::Hero]);
  EXPECT_EQ(rigChanges, 1);
  EXPECT_EQ(Playing(), "Wait");

  int done = 0;
  view->SetAnimation(CharacterRigGraphic::AnimationType::Attack, false, [&](rig::TrackEntry&) { ++done; });
  EXPECT_EQ(Playing(), "Attack");
  // Attack lasts 0.5 s, so this leaves it unfinished at 0.3 s and the second update carries it
  // past its end. Had the repeated request restarted it, it would only have reached 0.3 s again
  // and no callback would have come.
  graphic->Update(0.3f);
  // Adding 100 instead of 1 lets the final count tell which callback ran: 1 is the first alone,
  // 101 would be both.
  view->SetAnimation(CharacterRigGraphic::AnimationType::Attack, false, [&](rig::TrackEntry&) { done += 100; });
  EXPECT_FLOAT_EQ(view->AnimationState()->GetCurrent(0)->TrackTime(), 0.3f) << "not restarted";
  graphic->Update(0.3f);
  EXPECT_EQ(done, 1) << "only the first request's callback";

  // The same costume again changes nothing; its animation waits for the next rig change.
  view->SetCostumeType(CostumeType::Hero, CharacterRigGraphic::AnimationType::Run, {});
  EXPECT_EQ(Playing(), "Attack");
  view->SetCostumeType(CostumeType::Comrade1, CharacterRigGraphic::AnimationType::Run, {});
  EXPECT_EQ(Playing(), "Run");
}

TEST_F(CharacterRigGraphicTest, AWeaponPictureStaysOnThroughACostumeChange) {
  view->SetCostumeType(CostumeType::Hero, CharacterRigGraphic::AnimationType::Wait, {});
  view->SetCustomAttachment("Weapon", {"Weapon/Weapon_0101", {80, 20}});
  // The test rig has no Cape slot, so this picture has nowhere to go.
  view->SetCustomAttachment("Cape", {"Cape/Red", {10, 10}});
  EXPECT_EQ(graphic->GetSkeleton()->FindSlot("Weapon")->GetAttachment(), graphic->SlotPicture("Weapon"));

  rigs[CostumeType::Hero] = Costume("Hero_002");
  changed.Invoke(CostumeType::Hero);
  ASSERT_EQ(graphic->SkeletonDataAsset(), rigs[CostumeType::Hero]);
  // The picture is looked up again because the new rig brings its own skeleton and slots. That rig
  // sets Sword on the Weapon slot, and the custom picture must win over it.
  const auto* picture = graphic->SlotPicture("Weapon");
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Sprite(), "Weapon/Weapon_0101");
  EXPECT_EQ(graphic->GetSkeleton()->FindSlot("Weapon")->GetAttachment(), picture);
  EXPECT_EQ(view->CustomAttachmentOverride().count("Cape"), 0u) << "a slot the new rig lacks is dropped";
}

TEST_F(CharacterRigGraphicTest, OnlyItsOwnSlotsChangeMovesTheViewAndAHiddenViewCatchesUpWhenShown) {
  view->SetCostumeType(CostumeType::Hero, CharacterRigGraphic::AnimationType::Wait, {});
  auto before = graphic->SkeletonDataAsset();
  // Replaces the rig of a costume the view is not showing, so the notification must leave its
  // current rig alone.
  rigs[CostumeType::Comrade1] = Costume("Comrade_002");
  changed.Invoke(CostumeType::Comrade1);
  EXPECT_EQ(graphic->SkeletonDataAsset(), before);

  view->GetGameObject().SetActive(false);
  rigs[CostumeType::Hero] = Costume("Hero_003");
  changed.Invoke(CostumeType::Hero);
  EXPECT_EQ(graphic->SkeletonDataAsset(), before) << "not while hidden";
  // No frame is stepped before the check, so the view catches up as part of being activated.
  view->GetGameObject().SetActive(true);
  EXPECT_EQ(graphic->SkeletonDataAsset(), rigs[CostumeType::Hero]);
}

TEST_F(CharacterRigGraphicTest, AViewThatDoesNotFollowWorksOnItsOwnCopyAndRebuildsEachTime) {
  // Has to come before the costume is set, since it decides whether the view takes the shared rig
  // or makes a copy.
  view->SetIsAutoRigUpdate(false);
  int rigChanges = 0;
  view->SetCostumeType(CostumeType::Hero, CharacterRigGraphic::AnimationType::Wait, [&] { ++rigChanges; });
  auto first = view->InstantiateRigDataAsset();
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, rigs[CostumeType::Hero]);
  EXPECT_EQ(graphic->SkeletonDataAsset(), first);
  // A following view ignores a request for the costume it already has; this one builds a new copy
  // and calls back again. `first` keeps the old copy alive, so its address cannot be reused and
  // the comparison below is sound.
  view->SetCostumeType(CostumeType::Hero, CharacterRigGraphic::AnimationType::Wait, [&] { ++rigChanges; });
  EXPECT_EQ(rigChanges, 2);
  EXPECT_NE(view->InstantiateRigDataAsset(), first);
  changed.Invoke(CostumeType::Hero);
  EXPECT_EQ(rigChanges, 2) << "no automatic follow";
}

TEST_F(CharacterRigGraphicTest, TheFitTakesTheWholeNumberProportion) {
  struct Case {
    int width, height;
    bool widthAdjust;
    float w, h;
  };
  // The proportion is a whole-number division: 300 by 200 gives 1, not 1.5, and 400 by 200 gives
  // 2. The flag picks the side that gets it, width or height, and the other becomes 1. The offset
  // is kept, while the 7 by 7 size passed in is discarded.
  for (const Case& c : {Case{300, 200, true, 1, 1}, Case{400, 200, true, 2, 1}, Case{200, 400, false, 1, 2}}) {
    const auto r = AspectFitter::Fit({0.25f, 0.5f, 7, 7}, c.width, c.height, c.widthAdjust);
    EXPECT_EQ(r, (platform::engine::Rect{0.25f, 0.5f, c.w, c.h})) << c.width << "x" << c.height;
  }
}

TEST_F(CharacterRigGraphicTest, TheFitWaitsForTheFirstFrameAndTheScrollGoesOnFromWhereItStopped) {
  GameObject* go = GameObject::Create("Back", canvas);
  auto* raw = go->AddComponent<platform::ui::RawImage>();
  auto* fitter = go->AddComponent<AspectFitter>();
  fitter->SetImage(raw);
  fitter->SetTextureSize(400, 200);
  Step();
  EXPECT_EQ(raw->UvRect(), (platform::engine::Rect{0, 0, 2, 1}));
  // Overwrites the fitted 2 by 1 by hand, so that a second fit in the next frame would show.
  raw->SetUvRect({0, 0, 1, 1});
  Step();
  EXPECT_EQ(raw->UvRect(), (platform::engine::Rect{0, 0, 1, 1})) << "once only";

  GameObject* moving = GameObject::Create("Dust", canvas);
  auto* dust = moving->AddComponent<platform::ui::RawImage>();
  auto* scroll = moving->AddComponent<MoveRawImage>();
  // The scroller is held off until it has its image and speed, so it first runs fully set up.
  scroll->SetEnabled(false);
  scroll->SetRawImage(dust);
  scroll->SetMoveValue({1, 0.5f});
  scroll->SetEnabled(true);
  // The speed is in texture widths and heights per second, so one second moves the offset by about
  // 1 and 0.5.
  Run(1.0);
  const float x = dust->UvRect().x;
  EXPECT_NEAR(x, 1.0f, 0.05f);
  EXPECT_NEAR(dust->UvRect().y, 0.5f, 0.03f);
  scroll->SetEnabled(false);
  Run(0.5);
  EXPECT_FLOAT_EQ(dust->UvRect().x, x);
  scroll->SetEnabled(true);
  // The paused half second must not be made up: the offset goes on to x + 0.5, where counting the
  // pause would give x + 1.
  Run(0.5);
  EXPECT_NEAR(dust->UvRect().x, x + 0.5f, 0.05f);
}

}  // namespace
