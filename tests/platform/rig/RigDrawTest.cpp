// What rigs hand the draw list: a UI rig's placeholder and its slot pictures, world rigs
// sorted with the sprite renderers, and the material's fill on a world rig.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/rig/RigBuilder.h"
#include "platform/rig/RigDataAsset.h"
#include "platform/rig/Skeleton.h"
#include "platform/rig/SkeletonAnimation.h"
#include "platform/ui/Build.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Graphics.h"
#include "support/TestBed.h"

namespace {

using namespace platform;
using engine::GameObject;
using ui::DrawCommand;

// A character standing on its root: a 120 by 200 box, a hand bone at (40, 100).
constexpr const char* kKnight = R"({"name": "Knight", "bones": [{"name": "root"}, {"name": "hand", "parent": "root", "x": 40, "y": 100}],
  "slots": [{"name": "Collision", "bone": "root", "attachment": "Collision"}, {"name": "Weapon", "bone": "hand", "attachment": "Sword"}],
  "attachments": [{"name": "Sword"}, {"name": "Axe"},
                  {"name": "Collision", "type": "boundingbox", "vertices": [[-60, 0], [60, 0], [60, 200], [-60, 200]]}],
  "animations": [{"name": "Idle", "duration": 1},
                 {"name": "Swap", "duration": 1, "attachments": [{"slot": "Weapon", "time": 0, "attachment": "Axe"}]}]})";

// Uses EXPECT because a function that returns a value cannot use ASSERT. A refused text is
// reported with the reader's message, and the null still goes on to the caller.
std::shared_ptr<const rig::RigData> Read(const std::string& text) {
  std::string error;
  auto data = rig::ReadSkeletonData(text, &error);
  EXPECT_TRUE(data) << error;
  return data;
}

// Builds a runtime asset from the knight's text with its own name and one flat color. The replace
// swaps the first "Knight", six letters long, which is the skeleton's name; slots, bones and
// animations stay the same. The scale multiplies the skeleton's units: at 0.01 the 120 by 200 box
// is 1.2 by 2 units.
std::shared_ptr<rig::RigDataAsset> Asset(const std::string& name, float scale, uint32_t paint) {
  auto texture = std::make_shared<assets::Texture>(name, 2, 2, std::vector<uint32_t>(4, paint));
  auto material = std::make_shared<assets::Material>(name + "_Material", texture);
  auto atlas = rig::AtlasAsset::CreateRuntimeInstance(std::make_shared<assets::TextAsset>(name + "_Atlas", name + ".png\n"),
                                                      {material}, true);
  auto text = std::string(kKnight);
  text.replace(text.find("Knight"), 6, name);
  return rig::RigDataAsset::CreateRuntimeInstance(std::make_shared<assets::TextAsset>(name, text), {atlas}, true, scale);
}

class RigDrawTest : public orvane_test::TestBed {
 protected:
  void SetUp() override {
    TestBed::SetUp();
    // The expected rectangles of the world rigs rest on this size: 1920 high with the middle at
    // (540, 960).
    engine::Screen::SetSize(1080, 1920);
    canvas = GameObject::Create("Canvas");
    // At 1 pixel per unit, rig data set without an asset is drawn in plain pixels, so the numbers
    // in kKnight can be read straight off the rectangles.
    canvas->AddComponent<ui::Canvas>()->SetReferencePixelsPerUnit(1);
  }
  // Needs the canvas from SetUp(). The rig has no data yet, so each test chooses between
  // SetRigData() and an asset, and then moves the animation on with its own Update() calls.
  rig::SkeletonGraphic* UiRig(const std::string& name, engine::Vector3 at) {
    GameObject* go = GameObject::Create(name, canvas);
    go->GetTransform().SetLocalPosition(at);
    auto* graphic = go->AddComponent<rig::SkeletonGraphic>();
    graphic->SetUpdateMode(rig::UpdateMode::Owner);
    return graphic;
  }
  GameObject* canvas = nullptr;
};

// The rig stands at (500, 300) and its box runs from -60 to 60 and from 0 to 200, which gives x
// 440, y 300, 120 by 200. The two tints multiply: (0.5, 1, 1) by (1, 0.5, 1) is (0.5, 0.5, 1). The
// picture is 20 by 10 around the hand at (540, 400), so it starts at (530, 395).
TEST_F(RigDrawTest, AUiRigDrawsItsBoxTintedAndCaptionedWithItsPictureOnTheBone) {
  auto* graphic = UiRig("Knight", {500, 300, 0});
  graphic->SetRigData(Read(kKnight));
  graphic->SetColor({0.5f, 1, 1, 1});
  graphic->GetSkeleton()->SetColor({1, 0.5f, 1, 1});
  graphic->GetAnimationState()->SetAnimation(0, "Idle", true);
  // True needs the slot to be known, so the rig data has to be set first; the call made before any
  // data, in a later test, returns false.
  ASSERT_TRUE(graphic->SetSlotPicture("Weapon", "Icons/Sword_01", {20, 10}));

  const ui::DrawList list = ui::BuildDrawList();
  const DrawCommand* c = list.Find("Canvas/Knight");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->kind, DrawCommand::Kind::Rig);
  EXPECT_EQ(list.Text(*c), "Knight");
  EXPECT_EQ(list.Detail(*c), "Idle");
  EXPECT_EQ(c->rect, (engine::Rect{440, 300, 120, 200}));
  EXPECT_EQ(c->color, (engine::Color{0.5f, 0.5f, 1, 1}));
  // A slot picture is a command of its own, found under the rig's path, a "#" and the slot's name.
  const DrawCommand* picture = list.Find("Canvas/Knight#Weapon");
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(list.Sprite(*picture), "Icons/Sword_01");
  EXPECT_EQ(picture->rect, (engine::Rect{530, 395, 20, 10}));  // centred on the hand at (540, 400)
}

// The bare rig's square is centered on its position: 100 - 100 puts its corner at (0, 0). The
// scaled one comes to 100 x 0.01 = 1 pixel per skeleton unit, so its box keeps 120 by 200 and
// starts at 500 - 60 = 440.
TEST_F(RigDrawTest, WithoutABoundingBoxTheRigIsA200UnitSquareAndAnAssetScalesIt) {
  auto* bare = UiRig("Bare", {100, 100, 0});
  bare->SetRigData(Read(R"({"name": "Bare", "bones": [{"name": "root"}]})"));
  auto* scaled = UiRig("Scaled", {500, 500, 0});
  // Changed for the whole canvas before the list is built, yet the bare rig must still measure 200
  // by 200: its fallback square does not grow with this setting.
  canvas->GetComponent<ui::Canvas>()->SetReferencePixelsPerUnit(100);
  scaled->SetSkeletonDataAsset(Asset("Scaled", 0.01f, 0xFF0000FFu));  // 100 px per unit x 0.01

  const ui::DrawList list = ui::BuildDrawList();
  ASSERT_NE(list.Find("Canvas/Bare"), nullptr);
  EXPECT_EQ(list.Find("Canvas/Bare")->rect, (engine::Rect{0, 0, 200, 200}));
  // No animation was set, so the caption's second part is empty.
  EXPECT_EQ(list.Detail(*list.Find("Canvas/Bare")), "");
  ASSERT_NE(list.Find("Canvas/Scaled"), nullptr);
  EXPECT_EQ(list.Find("Canvas/Scaled")->rect, (engine::Rect{440, 500, 120, 200}));
  EXPECT_EQ(list.Find("Canvas/Scaled")->color, (engine::Color{1, 0, 0, 1}));  // the atlas's paint
}

TEST_F(RigDrawTest, ASlotPictureOutlivesAChangeOfRigDataAndAnimationKeys) {
  auto* graphic = UiRig("Knight", {0, 0, 0});
  EXPECT_FALSE(graphic->SetSlotPicture("Weapon", "Icons/Bow"));  // no rig yet: kept for later
  graphic->SetRigData(Read(kKnight));
  // Looks the slot up again on each call, because the test changes the rig data in between and a
  // kept slot pointer would belong to the old skeleton.
  auto weapon = [&] { return graphic->GetSkeleton()->FindSlot("Weapon")->GetAttachment(); };
  // Without this the comparison below would also pass with null on both sides.
  ASSERT_NE(weapon(), nullptr);
  EXPECT_EQ(weapon(), graphic->SlotPicture("Weapon"));

  graphic->GetAnimationState()->SetAnimation(0, "Swap", true);  // keys the slot to "Axe"
  // The key lies at time 0, so half a second is past it: the animation has asked for "Axe" and the
  // picture must still win.
  graphic->Update(0.5f);
  EXPECT_EQ(weapon(), graphic->SlotPicture("Weapon"));

  std::string other(kKnight);
  other.replace(other.find("Knight"), 6, "Paladin");
  // Same slots under another name. The picture was set on the graphic, and has to show on the new
  // skeleton without being set again.
  graphic->SetRigData(Read(other));
  EXPECT_EQ(weapon(), graphic->SlotPicture("Weapon"));
  graphic->GetAnimationState()->SetAnimation(0, "Swap", true);  // the new rig's key, then its picture
  graphic->Update(0.5f);
  EXPECT_EQ(weapon(), graphic->SlotPicture("Weapon"));
  // The setup pose would put "Sword" back into the slot; the picture has to be there when the call
  // returns.
  graphic->SetToSetupPose();
  EXPECT_EQ(weapon(), graphic->SlotPicture("Weapon"));

  // Pictures that change slots: each update puts each one on its own slot.
  auto collision = [&] { return graphic->GetSkeleton()->FindSlot("Collision")->GetAttachment(); };
  // Clearing and setting again makes Collision's picture the earlier of the two, while "Swap" goes
  // on keying Weapon. A picture put on the wrong slot would show in either comparison.
  graphic->ClearSlotPicture("Weapon");
  EXPECT_TRUE(graphic->SetSlotPicture("Collision", "Icons/Shield"));
  EXPECT_TRUE(graphic->SetSlotPicture("Weapon", "Icons/Bow"));
  graphic->GetAnimationState()->SetAnimation(0, "Swap", true);
  graphic->Update(0.5f);
  EXPECT_EQ(collision(), graphic->SlotPicture("Collision"));
  EXPECT_EQ(weapon(), graphic->SlotPicture("Weapon"));
  // Removing one picture must leave the other in place, and give the freed slot its own
  // "Collision" attachment back, not an empty slot.
  graphic->ClearSlotPicture("Collision");
  graphic->Update(0.5f);
  EXPECT_EQ(weapon(), graphic->SlotPicture("Weapon"));
  ASSERT_NE(collision(), nullptr);
  EXPECT_EQ(collision()->Name(), "Collision");

  graphic->ClearSlotPicture("Weapon");
  EXPECT_EQ(graphic->SlotPicture("Weapon"), nullptr);
  ASSERT_NE(weapon(), nullptr);
  // Back to the attachment the slot has in the skeleton data, with no Update() in between, even
  // though "Swap" had keyed "Axe".
  EXPECT_EQ(weapon()->Name(), "Sword");
  EXPECT_EQ(ui::BuildDrawList().Find("Canvas/Knight#Weapon"), nullptr);
}

TEST_F(RigDrawTest, TheMeshIsRebuiltWhenTheSkeletonChanged) {
  auto* graphic = UiRig("Knight", {0, 0, 0});
  graphic->SetRigData(Read(kKnight));
  graphic->SetAllowMultipleCanvasRenderers(true);  // a desktop draws one either way
  Step();
  // How many builds the first step takes is left open, at least one; later checks compare with
  // this count.
  const uint64_t built = graphic->MeshBuilds();
  EXPECT_GE(built, 1u);
  Step();
  EXPECT_EQ(graphic->MeshBuilds(), built);  // nothing moved
  // Takes the bounding box out of the slot while the data still holds it. The placeholder must
  // follow the slot, so it falls back to the 200 unit square around the rig's origin, from -100 to
  // 100.
  graphic->GetSkeleton()->FindSlot("Collision")->SetAttachment(nullptr);
  graphic->UpdateMesh();
  EXPECT_EQ(graphic->PlaceholderBox(), (engine::Rect{-100, -100, 200, 200}));
}

// Rigs out in the world, seen by a camera. They are created without a parent, so the canvas made
// by the base fixture is switched off.
class WorldRigDrawTest : public RigDrawTest {
 protected:
  void SetUp() override {
    RigDrawTest::SetUp();
    canvas->SetActive(false);
    GameObject* eye = GameObject::Create("Eye");
    eye->GetTransform().SetLocalPosition({0, 0, -10});
    auto* camera = eye->AddComponent<ui::Camera>();
    // The size is half the height seen: 1920 / (2 x 9.6) = 100.
    camera->SetOrthographicSize(9.6f);  // 100 px per unit on a 1080 by 1920 screen
  }
  // Makes a rig of 1.2 by 2 units with a white texture, so that its color comes from the skeleton
  // and the material's fill alone. The asset has to be set before Initialize(), and the skeleton
  // is there for the caller on return.
  rig::SkeletonAnimation* WorldRig(const std::string& name, engine::Vector3 at, const std::string& layer, int order) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform().SetLocalPosition(at);
    auto* rig = go->AddComponent<rig::SkeletonAnimation>();
    rig->SetSkeletonDataAsset(Asset(name, 0.01f, 0xFFFFFFFFu));
    rig->Initialize(true);
    rig->GetMeshRenderer().sortingLayerName = layer;
    rig->GetMeshRenderer().sortingOrder = order;
    return rig;
  }
  // Has no picture and stays where it is created; the tests only look at its place in the order.
  ui::SpriteRenderer* Sprite(const std::string& name, const std::string& layer, int order) {
    auto* s = GameObject::Create(name)->AddComponent<ui::SpriteRenderer>();
    s->SetSortingLayerName(layer);
    s->SetSortingOrder(order);
    return s;
  }
};

// The layer decides first: Ground is drawn before the rigs despite its order of 100, and Spark
// after them despite -3. Inside "Unit" the orders 2, 3 and 5 give Enemy, Dust, Hero, with a sprite
// between two rigs.
TEST_F(WorldRigDrawTest, RigsSortWithSpritesByLayerThenOrder) {
  WorldRig("Hero", {1, 0, 0}, "Unit", 5);
  WorldRig("Enemy", {-1, 0, 0}, "Unit", 2);
  Sprite("Ground", "Default", 100);
  Sprite("HeroShadow", "Shadow", 0);
  Sprite("Spark", "Effect", -3);
  Sprite("Dust", "Unit", 3);
  // Its order 0 would put it ahead of Enemy; with its renderer disabled it must give no command.
  WorldRig("Hidden", {0, 0, 0}, "Unit", 0)->GetMeshRenderer().enabled = false;

  const ui::DrawList list = ui::BuildDrawList();
  std::vector<std::string> order;
  for (const DrawCommand& c : list.Commands()) order.push_back(list.Path(c));
  // Compares the full list, so a command too many fails as well as a wrong order.
  EXPECT_EQ(order, (std::vector<std::string>{"Ground", "HeroShadow", "Enemy", "Dust", "Hero", "Spark"}));
  const DrawCommand* hero = list.Find("Hero");
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->kind, DrawCommand::Kind::Rig);
  EXPECT_EQ(list.Text(*hero), "Hero");
  // 1.2 by 2 units standing on (1, 0), seen 100 px per unit from the screen's centre.
  EXPECT_NEAR(hero->rect.x, 540 + 100 - 60, 1e-3f);
  // The rig's feet are at height 0, the middle of the screen, and the rectangle starts there.
  EXPECT_NEAR(hero->rect.y, 960, 1e-3f);
  EXPECT_NEAR(hero->rect.width, 120, 1e-3f);
  EXPECT_NEAR(hero->rect.height, 200, 1e-3f);
}

// The sub fill is mixed in first and the main fill over it. In the last case blue turns fully red,
// (1, 0, 0), and half white over that gives (1, 0.5, 0.5). The other way round, the full red would
// cover the white.
TEST_F(WorldRigDrawTest, TheMaterialsFillColoursAStruckRig) {
  auto* rig = WorldRig("Hero", {0, 0, 0}, "Unit", 0);
  auto block = std::make_shared<rig::MaterialInstance>(nullptr);
  // Stored under the null key. The map and the test share the block, so the values set in the loop
  // reach the rig without storing it again.
  rig->CustomMaterialOverride()[nullptr] = block;
  rig->GetSkeleton()->SetColor({0, 0, 1, 1});
  struct Case {
    float flash, tint;
    engine::Color expected;
  };
  for (const Case& c : {Case{0, 0, {0, 0, 1, 1}}, Case{1, 0, {1, 1, 1, 1}}, Case{0, 0.5f, {0.5f, 0, 0.5f, 1}},
                        Case{0.5f, 1, {1, 0.5f, 0.5f, 1}}}) {
    // All four properties are written in each round, so nothing carries over from the case before.
    block->SetFloat(rig::kFillAmountProperty, c.flash);
    block->SetColor(rig::kFillColorProperty, {1, 1, 1, 1});
    block->SetFloat(rig::kFillAmountSubProperty, c.tint);
    block->SetColor(rig::kFillColorSubProperty, {1, 0, 0, 1});
    const ui::DrawList list = ui::BuildDrawList();
    const DrawCommand* hero = list.Find("Hero");
    ASSERT_NE(hero, nullptr);
    // The command carries the two amounts as well as the color they were already mixed into.
    EXPECT_FLOAT_EQ(hero->fillAmount, c.flash);
    EXPECT_FLOAT_EQ(hero->fillAmountSub, c.tint);
    EXPECT_EQ(hero->color, c.expected) << c.flash << " " << c.tint;
  }
}

}  // namespace

namespace {

// Runs the builder without a maker, with a packaged rig, and with a key that has no rig data. The
// object is called "hero" and the data "Hero_800500", so the caption shows that the text comes
// from the data.
TEST_F(RigDrawTest, TheBuilderMakesARigGraphicByAssetKey) {
  // The maker is shared by all nodes, so one installed earlier has to be removed before the case
  // without it can be seen.
  ui::Node::SetRigMaker(nullptr);
  ui::Node bare = ui::Node::Under(canvas, "Bare").AddRig("Assets/AssetBundle/Nowhere_RigData.asset");
  EXPECT_EQ(bare.Object().GetComponent<rig::SkeletonGraphic>(), nullptr);
  EXPECT_TRUE(Logged("no rig maker"));

  // Has to come before the next AddRig() calls, which would otherwise only log, as above.
  rig::InstallRigBuilder();
  canvas->GetComponent<ui::Canvas>()->SetReferencePixelsPerUnit(100);
  ui::Node::Under(canvas, "hero")
      .Box({300, 300}, {0, 0}, {0, 0})
      .AddRig("Assets/AssetBundle/BattleUnitRig/Hero/Hero_800500_RigData.asset", "Run");
  // The graphic is still created and an error logged; with no data it draws the 200 unit square.
  ui::Node::Under(canvas, "lost").AddRig("Assets/AssetBundle/Nowhere_RigData.asset", "Idle");
  const ui::DrawList list = ui::BuildDrawList();
  const DrawCommand* hero = list.Find("Canvas/hero");
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->kind, DrawCommand::Kind::Rig);
  EXPECT_EQ(list.Text(*hero), "Hero_800500");
  EXPECT_EQ(list.Detail(*hero), "Run");
  // The packaged rig's two boxes together, 0.01 of a unit at 100 px a unit.
  EXPECT_EQ(hero->rect.width, 108);
  EXPECT_EQ(hero->rect.height, 120);
  const DrawCommand* lost = list.Find("Canvas/lost");
  ASSERT_NE(lost, nullptr);  // a placeholder keeps the screen's shape
  EXPECT_EQ(lost->rect.width, 200);
  EXPECT_TRUE(Logged("no rig data 'Assets/AssetBundle/Nowhere_RigData.asset'"));
}

}  // namespace
