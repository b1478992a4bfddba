// The boss entrance: the boxes by rarity, the previous-life boss's weapon and tint, the
// timeline's moments (background fade, attack) and the end of the direction.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "HudBed.h"
#include "battle/core/PreviousLifeEnemyAttachment.h"
#include "maingame/hud/BattleBossAppearanceDirection.h"
#include "maingame/hud/StageFade.h"
#include "platform/assets/Assets.h"
#include "platform/async/Sequence.h"
#include "platform/rig/RigDataAsset.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Tree.h"
#include "store/master/GameMasterData.h"
#include "store/master/MasterDataManager.h"
#include "support/PackagedMaster.h"

namespace {

using namespace Orvane;
using Orvane::MainGame::BattleBossAppearanceDirection;

// Runs the entrance with the real boss rig but a replaced weapon loader, and records the sounds,
// the background fades and the end of the coroutine.
class BossAppearanceDirectionTest : public orvane_test::HudBed {
 protected:
  void SetUp() override {
    HudBed::SetUp();
    direction = BattleBossAppearanceDirection::Create(&hud.Object());
    // The id is read through the callback, so a test may set the member any time before it starts
    // the direction.
    direction->SetPreviousLifeWeaponId([this] { return weaponId; });
    // Answers at once, inside the call, with a sprite named after the requested file. Tests can
    // therefore look at the weapon right after Start, without waiting for a load.
    direction->SetWeaponLoader([this](const std::string& file, std::function<void(BattleBossAppearanceDirection::SpritePtr)> done) {
      loaded = file;
      done(std::make_shared<platform::assets::SpriteAsset>(file, std::string{}));
    });
    // The loader returns a general asset. The cast gives null if the asset is missing or of
    // another type, and the assert below then stops the test.
    boss = std::dynamic_pointer_cast<platform::rig::RigDataAsset>(platform::assets::AssetLoader::Instance().LoadNow(
        "Assets/AssetBundle/BattleUnitRig/BattleEnemy_1001/BattleEnemy_1001_RigData.asset", platform::assets::AssetType::Any));
    ASSERT_NE(boss, nullptr);
    host = hud.Object().AddComponent<Host>();
  }
  void TearDown() override {
    // A test may have registered master data that lives on its own stack, so the global pointer is
    // cleared before the rest of the teardown runs.
    Utility::SetGivenMasterData(nullptr);
    HudBed::TearDown();
  }
  // The flag is set after the await, so it tells when a waiter gets control back, not merely when
  // the animation looks finished. The rarities are taken by value because the coroutine lives on
  // after its caller returns.
  platform::async::Sequence Drive(EnemyType type, std::vector<RarityType> rarities) {
    co_await direction->StartDirection(type, boss, std::move(rarities), [this] { ++backgroundFades; });
    finished = true;
  }
  void Start(EnemyType type, std::vector<RarityType> rarities) {
    platform::async::StartCoroutine(*host, Drive(type, std::move(rarities)));
  }
  const BattleBossAppearanceDirection::References& Refs() const { return direction->Refs(); }
  // Gives the animation on track 0, or an empty string when the rig has no state or nothing is
  // playing.
  std::string Playing(platform::rig::SkeletonGraphic* rig) const {
    auto* e = rig->GetAnimationState() ? rig->GetAnimationState()->GetCurrent(0) : nullptr;
    return e ? e->AnimationName() : "";
  }
  // An empty behaviour, needed because a coroutine has to be started on one.
  struct Host : platform::engine::Behaviour {};
  BattleBossAppearanceDirection* direction = nullptr;
  std::shared_ptr<platform::rig::RigDataAsset> boss;
  Host* host = nullptr;
  // Stays empty in the tests that need no previous-life weapon.
  std::optional<int32_t> weaponId;
  std::string loaded;
  int backgroundFades = 0;
  bool finished = false;
};

TEST_F(BossAppearanceDirectionTest, TheBoxesShowBySortedRarityAndNoneLeavesEveryBoxHidden) {
  Start(EnemyType::Normal, {});
  for (auto* image : Refs().sacredTreasureBoxList) EXPECT_FALSE(image->GetGameObject().ActiveSelf());
  // The entrance takes about 2.5 s, so this lets it finish before the same object is started
  // again.
  Run(2.6);
  ASSERT_TRUE(finished);

  // The rarities are given out of order. Sorted from low to high they fill the boxes as normal,
  // epic and ultimate, and the other five of the eight stay hidden.
  Start(EnemyType::Normal, {RarityType::God, RarityType::Common, RarityType::Epic});
  const auto& boxes = Refs().sacredTreasureBoxList;
  ASSERT_EQ(boxes.size(), 8u);
  EXPECT_EQ(boxes[0]->Sprite(), Refs().normalBox);
  EXPECT_EQ(boxes[1]->Sprite(), Refs().epicBox);
  EXPECT_EQ(boxes[2]->Sprite(), Refs().ultimateBox);
  for (size_t i = 0; i < boxes.size(); ++i) EXPECT_EQ(boxes[i]->GetGameObject().ActiveSelf(), i < 3) << i;
  // Each box stands on its bone from the first frame.
  auto* bone = Refs().appearanceDirection->GetSkeleton()->FindBone("Box1");
  ASSERT_NE(bone, nullptr);
  EXPECT_NE(boxes[1]->GetGameObject().GetTransform().Position().x, boxes[0]->GetGameObject().GetTransform().Position().x);
  // The boxes and the boss stand on the screen where the channel screens leave the field
  // open: above the level-up channel's top (the bar's 190 and the channel's 900 units),
  // the first four side by side in the middle.
  constexpr float ChannelTop = 190 + 900;
  // No frame has run since the second Start, so the layout is brought up to date by hand before
  // any rectangle is read.
  platform::ui::UpdateTree();
  // The boss comes first and the three boxes after it, so index i in the loops below is box i - 1,
  // as the messages print it.
  std::vector<platform::ui::RectTransform*> shown = {
      Refs().rigBoneFollower->GetGameObject().GetComponent<platform::ui::RectTransform>()};
  for (size_t i = 0; i < 3; ++i) shown.push_back(boxes[i]->GetGameObject().GetComponent<platform::ui::RectTransform>());
  for (platform::ui::RectTransform* rect : shown) {
    const auto r = platform::ui::RectTransformUtility::ScreenRect(*rect);
    SCOPED_TRACE(rect->GetGameObject().Name());
    EXPECT_GE(r.x, 0);
    EXPECT_LE(r.x + r.width, 1080);
    EXPECT_LE(r.y + r.height, 1920);
  }
  for (size_t i = 1; i < shown.size(); ++i) {
    const auto r = platform::ui::RectTransformUtility::ScreenRect(*shown[i]);
    // Screen y grows upwards here, so r.y is a box's lower edge, and it must not fall below 1090.
    EXPECT_GE(r.y, ChannelTop) << i - 1;
    // The screen is 1080 wide, so each box's centre must lie between 340 and 740.
    EXPECT_NEAR(r.x + r.width / 2, 540, 200) << i - 1;
    // The first box has only the boss before it, so the left-to-right comparison starts with the
    // second.
    if (i > 1) {
      EXPECT_GT(r.x, platform::ui::RectTransformUtility::ScreenRect(*shown[i - 1]).x) << "left to right";
    }
  }
  // The boss's rectangle may reach up to 200 units below the channel's top, which the boxes may
  // not.
  EXPECT_GE(platform::ui::RectTransformUtility::ScreenRect(*shown[0]).y + 200, ChannelTop) << "the boss";
}

TEST_F(BossAppearanceDirectionTest, TheTimelineRevealsTheBossStartsTheBackgroundFadeAndTheAttackAndTheDirectionEnds) {
  Start(EnemyType::Normal, {});
  EXPECT_TRUE(direction->GetGameObject().ActiveSelf());
  EXPECT_EQ(Playing(Refs().enemyRig), "Run");
  EXPECT_EQ(Refs().enemyRig->SkeletonDataAsset(), boss);
  ASSERT_FALSE(sounds.empty());
  EXPECT_EQ(sounds.back().se, SeDefine::EnemyBossDirection);
  // The sound is requested as soon as the direction starts, with the wait passed along as its
  // delay.
  EXPECT_FLOAT_EQ(sounds.back().delay, 0.2f);
  EXPECT_TRUE(sounds.back().battle);
  Run(0.5);
  EXPECT_NEAR(Refs().enemyRig->GetColor().r, 0.5f, 0.05f) << "the silhouette turning white";
  EXPECT_EQ(backgroundFades, 0);
  // This reaches 1.05 s: the background fade has just been called and the boss is fully white.
  Run(0.55);
  EXPECT_EQ(backgroundFades, 1);
  EXPECT_FLOAT_EQ(Refs().enemyRig->GetColor().r, 1.0f);
  // At 1.55 s both rigs must have changed from running to attacking, or the shadow would no longer
  // match the boss.
  Run(0.5);
  EXPECT_EQ(Playing(Refs().enemyRig), "Attack");
  EXPECT_EQ(Playing(Refs().enemyRigShadow), "Attack");
  // At 2.55 s the timeline is over, its waiter has resumed and the object has hidden itself.
  Run(1.0);
  EXPECT_TRUE(finished);
  EXPECT_FALSE(direction->GetGameObject().ActiveSelf());
  EXPECT_EQ(backgroundFades, 1);

  // A timeline without the event starts no background fade.
  auto controller = std::make_shared<platform::ui::AnimatorController>();
  // The clip keeps the state name and a 2.5 s length but carries no events. The direction still
  // ends on time, and the fade count stays at the 1 left from the first run.
  controller->AddClipState("BossAppearanceDirection", 2.5f, false);
  Refs().timeline->SetController(controller);
  finished = false;
  Start(EnemyType::Normal, {});
  Run(2.6);
  EXPECT_TRUE(finished);
  EXPECT_EQ(backgroundFades, 1);
}

TEST_F(BossAppearanceDirectionTest, TheStageFadeRunsTheDirectionAndACoverHidesItWithoutLeavingItsWaiterStuck) {
  auto* fade = MainGame::StageFade::Create(&hud.Object());
  fade->SetBattleBossAppearanceDirection(direction);
  fade->Initialize(nullptr);
  bool done = false;
  auto* runner = hud.Object().AddComponent<Host>();
  // The coroutine is a static function that gets everything through its parameters, which are kept
  // in the coroutine's frame. Captures of a temporary lambda would be gone by the time it resumed.
  struct Drive {
    static platform::async::Sequence Through(MainGame::StageFade& f, std::shared_ptr<platform::rig::RigDataAsset> rig,
                                             bool& done) {
      co_await f.StartDirection(EnemyType::Normal, std::move(rig), {}, {});
      done = true;
    }
  };
  platform::async::StartCoroutine(*runner, Drive::Through(*fade, boss, done));
  EXPECT_TRUE(direction->GetGameObject().ActiveSelf());
  // One second is well short of the full entrance, so if the waiter resumes below, the cover
  // caused it and not the timeline's natural end.
  Run(1.0);
  bool covered = false;
  fade->StartAnimation(MainGame::StageFade::FadeAnimation::FadeOut, [&] { covered = true; });
  Run(0.3);
  ASSERT_TRUE(covered);
  EXPECT_FALSE(direction->GetGameObject().ActiveSelf()) << "a cover hides the direction";
  // The waiter is given one frame to resume after the direction was hidden.
  Step();
  EXPECT_TRUE(done) << "and its waiter goes on";
}

TEST_F(BossAppearanceDirectionTest, APreviousLifeBossHoldsTheOldWeaponOnBothRigsAndOnlyTheBossIsTintedBlue) {
  Utility::MasterDataManager master;
  ASSERT_TRUE(orvane_test::LoadPackagedMaster(master));
  // The weapon id is turned into a file name through this table, so it must be in place before the
  // direction starts.
  Utility::SetGivenMasterData(&master);
  weaponId = 100001;
  Start(EnemyType::PreviousLife, {});
  EXPECT_EQ(loaded, "BattleWeapon_0001");
  for (auto* rig : {Refs().enemyRig, Refs().enemyRigShadow}) {
    const auto* picture = rig->SlotPicture("Weapon");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Sprite(), "BattleWeapon_0001");
    // Having a picture for the slot is not enough: the skeleton's slot must actually hold it as
    // its attachment.
    EXPECT_EQ(rig->GetSkeleton()->FindSlot("Weapon")->GetAttachment(), picture);
  }
  // By 1.2 s the silhouette's change of colour is over, so the boss must have settled on the tint,
  // where a normal boss would be white.
  Run(1.2);
  const auto blue = MainGame::PreviousLifeEnemyAttachment::UnitColor;
  const auto c = Refs().enemyRig->GetColor();
  EXPECT_FLOAT_EQ(c.r, blue.r);
  EXPECT_FLOAT_EQ(c.g, blue.g);
  EXPECT_FLOAT_EQ(c.b, blue.b);
  EXPECT_FLOAT_EQ(Refs().enemyRigShadow->GetColor().r, 1.0f) << "the shadow keeps its colour";
  // Lets the first entrance end, at 2.7 s in all, before the second one starts.
  Run(1.5);

  // A weapon without a master row: no picture, the blue tint all the same, an error.
  Refs().enemyRig->ClearSlotPicture("Weapon");
  // Both rigs still carry the picture from the first run. Without clearing it, the null check
  // below would see the old weapon.
  Refs().enemyRigShadow->ClearSlotPicture("Weapon");
  weaponId = 999999;
  loaded.clear();
  Start(EnemyType::PreviousLife, {});
  // The lookup fails before any file is requested, so the loader is not called at all.
  EXPECT_TRUE(loaded.empty());
  EXPECT_EQ(Refs().enemyRig->SlotPicture("Weapon"), nullptr);
  EXPECT_TRUE(LoggedAt(platform::engine::LogLevel::Error, "999999"));
  Run(1.2);
  EXPECT_FLOAT_EQ(Refs().enemyRig->GetColor().b, blue.b);
}

}  // namespace
