// The delivery box and its dialog in the game scene, on the manual clock with a seeded
// generator: the box's place, content and fall, the next wait, and the grant through a
// video, at once with the ad-skip right, and never for a video that did not finish.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "core/IntegerEx.h"
#include "core/UserCommonManager.h"
#include "maingame/hud/UIManager.h"
#include "platform/random/Random.h"
#include "platform/ui/Graphics.h"
#include "screens/shop/DeliveryItemBox.h"
#include "screens/shop/DeliveryItemDialog.h"
#include "services/AdButton.h"
#include "services/AdManager.h"
#include "services/RewardedAdController.h"
#include "shell/CommonButton.h"
#include "shell/Director.h"
#include "state/player/ItemStatusData.h"
#include "state/player/PlayerDataManager.h"
#include "state/progression/StageDataController.h"
#include "store/master/ReleaseContentDefine.h"
#include "support/GameSceneBed.h"

namespace delivery_box_test {
namespace {

using namespace Orvane;
using Utility::NumeralEx;

// A video that loads at once and ends as told.
class FakeVideo final : public IRewardedAdController {
 public:
  // The outcome is fixed when the object is made, so a test that needs the other ending hands the
  // ad manager a second object.
  explicit FakeVideo(bool earned) : earned_(earned) {}
  bool IsInitialized() const override { return true; }
  AdPlatform Platform() const override { return AdPlatform::Primary; }
  platform::async::Task<bool> Request(std::string) override { return platform::async::Task<bool>::FromResult(true); }
  platform::async::Task<RewardedAdStatus> Show() override {
    // Counted because an unearned video and one never shown both leave the gems unchanged; the
    // count tells them apart.
    ++shown;
    return platform::async::Task<RewardedAdStatus>::FromResult(earned_ ? RewardedAdStatus::Earned
                                                                       : RewardedAdStatus::NotEarned);
  }
  void OpenDebugger() override {}
  int shown = 0;

 private:
  bool earned_;
};

// Holds the scene's box and dialog as borrowed pointers. SetUp leaves the box unlocked but with
// whatever content it has; a test calls Drop to make it fall with a known type, then Tap to open
// the dialog.
class DeliveryBoxTest : public orvane_test::GameSceneBed {
 protected:
  void SetUp() override {
    GameSceneBed::SetUp();
    LoadMasterData();
    OpenGameScene();
    ASSERT_NE(parts.hud, nullptr);
    box = parts.hud->GetDeliveryItemBox();
    dialog = parts.hud->GetDeliveryItemDialog();
    ASSERT_NE(box, nullptr);
    ASSERT_NE(dialog, nullptr);
    // The box comes from its unlock stage on.
    Player().GetStageDataController().SetMaxStageId(ReleaseContentDefine::DeliveryItem);
    parts.hud->SetScreenButton();
    ASSERT_TRUE(box->GetGameObject().ActiveInHierarchy());
    // Seeded after the scene has opened, so numbers drawn while it opened do not shift what the
    // test draws.
    platform::random::App().InitState(20261229);
    director->UserCommon()->SetAdSkip(false);
  }
  int64_t Saved(ItemType type) const {
    return Utility::IntegerEx(dynamic_cast<ItemStatusData*>(Player().GetItemStatusData(static_cast<int32_t>(type)))
                                  ->RealQuantity())
        .Value();
  }
  // A box falling with that content.
  void Drop(ItemType type) {
    // SetDelivery takes no type, so the content is rolled again until the wanted one comes up;
    // with the fixed seed the number of rolls repeats from run to run.
    for (int i = 0; i < 200; ++i) {
      box->SetDelivery(true);
      if (box->GetItemType() == type) return;
    }
    // FAIL returns from Drop alone: the test goes on with the last rolled box, so read this
    // message before the ones after it.
    FAIL() << "no box of that type";
  }
  void Tap() {
    ASSERT_TRUE(box->IsAppearance());
    box->Box()->ClickCallback()();
    ASSERT_TRUE(RunUntil([&] { return dialog->IsOpen(); }));
  }

  DeliveryItemBox* box = nullptr;
  DeliveryItemDialog* dialog = nullptr;
};

TEST(DeliveryBoxPlace, TheHorizontalFactorKeepsClearOfTheMiddle) {
  struct Case {
    float r, factor;
  };
  // The six rows fit two straight lines of slope 0.4: -0.3 + 0.4r below one half, so 0.25 gives
  // -0.2, and 0.1 + 0.4(r - 0.5) from there on, so 0.75 gives 0.2. The rows 0.4999 and 0.5 sit on
  // both sides of the jump.
  const Case cases[] = {{0, -0.3f}, {0.25f, -0.2f}, {0.4999f, -0.10004f}, {0.5f, 0.1f}, {0.75f, 0.2f}, {1.0f, 0.3f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.r);
    const float f = DeliveryItemBox::HorizontalFactor(c.r);
    EXPECT_NEAR(f, c.factor, 1e-4f);
    EXPECT_FALSE(f > -0.1f && f < 0.1f);
  }
  platform::random::Generator random(7);
  for (int i = 0; i < 1000; ++i) {
    const float f = DeliveryItemBox::HorizontalFactor(random.Value());
    ASSERT_TRUE((f >= -0.3f && f <= -0.1f) || (f >= 0.1f && f <= 0.3f)) << f;
  }
}

TEST_F(DeliveryBoxTest, AGemBoxHolds180AndAGoldBox36MinutesOfTheStagesOfflineGold) {
  NumeralEx gold, matatabi;
  float items = 0;
  const Data::ILotteryData* lottery = nullptr;
  Player().GetStageDataController().GetOfflineRewardData(gold, matatabi, items, lottery);
  Drop(ItemType::Gem);
  EXPECT_TRUE(box->ItemCount() == NumeralEx(int64_t{180}));
  EXPECT_EQ(box->AnimationName(), "Gem");
  Drop(ItemType::Gold);
  // 36 times the offline value: for 100, 100 * 60 = 6000, * 6 = 36000, / 10 = 3600, the pair the
  // last check of this test uses.
  EXPECT_EQ(box->ItemCount().ToString(), (gold * 60 * 6 / 10).ToString());
  EXPECT_EQ(box->AnimationName(), "Coin");
  Drop(ItemType::Matatabi);
  EXPECT_EQ(box->ItemCount().ToString(), DeliveryItemBox::OfflineAmount(matatabi).ToString());
  EXPECT_EQ(box->AnimationName(), "Spices");
  EXPECT_EQ(DeliveryItemBox::OfflineAmount(NumeralEx(int64_t{100})).ToString(), NumeralEx(int64_t{3600}).ToString());
}

TEST_F(DeliveryBoxTest, ABoxFallsThirtyUnitsASecondThroughItsAreaAndTheNextWaitStartsAtOnce) {
  box->ResetTime();
  const float wait = box->AppearanceSpanTimer();
  EXPECT_GE(wait, DeliveryItemBox::AppearanceSpanMin);
  EXPECT_LE(wait, DeliveryItemBox::AppearanceSpanMax);
  EXPECT_FALSE(box->Box()->GetGameObject().ActiveSelf());
  RunFor(wait - 1);
  EXPECT_FALSE(box->IsAppearance());
  // The box is now about 0.1 s into its fall, hence the slack of 30 * 0.1 + 1 = 4 units on its
  // starting height below.
  RunFor(1.1);
  ASSERT_TRUE(box->IsAppearance());
  EXPECT_TRUE(box->Box()->GetGameObject().ActiveSelf());
  const platform::engine::Rect area = box->GetGameObject().GetComponent<platform::ui::RectTransform>()->GetRect();
  const float start = box->BoxPosition().y;
  EXPECT_NEAR(start, area.y + area.height + 200, 30 * 0.1 + 1);
  EXPECT_EQ(box->UnderPosition(), area.y - 100);
  // Dividing by the width gives back the horizontal factor; a zero width divides by 1 instead, and
  // the next check then passes by its width test.
  const float x = box->BoxPosition().x / (area.width > 0 ? area.width : 1);
  EXPECT_FALSE(area.width > 0 && x > -0.1f && x < 0.1f);
  RunFor(2);
  EXPECT_NEAR(box->BoxPosition().y, start - 60, 1.0);
  // Counted from the measured start: 2 s are already run, so the next step stops half a second
  // before the exit and the second after it ends half a second past it.
  const double fall = (start - box->UnderPosition()) / 30.0;
  RunFor(fall - 2 - 0.5);
  EXPECT_TRUE(box->IsAppearance()) << "still in the area";
  RunFor(1);
  EXPECT_FALSE(box->IsAppearance()) << "out below the area";
  EXPECT_FALSE(box->Box()->GetGameObject().ActiveSelf());
  // The new wait has been running for about half a second, which the 1 s below the minimum allows
  // for.
  EXPECT_GE(box->AppearanceSpanTimer(), DeliveryItemBox::AppearanceSpanMin - 1);
}

TEST_F(DeliveryBoxTest, WithTheAdSkipRightAnyCloseGrantsOnce) {
  director->UserCommon()->SetAdSkip(true);
  Drop(ItemType::Gem);
  const int64_t gems = Saved(ItemType::Gem);
  Tap();
  EXPECT_FALSE(dialog->Button()->GetGameObject().ActiveSelf()) << "no close button";
  dialog->OnClickCloseButton();
  EXPECT_TRUE(dialog->IsReceave());
  EXPECT_EQ(Saved(ItemType::Gem), gems + 180);
  EXPECT_FALSE(box->IsAppearance()) << "the received box goes and the wait starts";
  dialog->CloseDialog();
  dialog->GetReward();
  RunFor(1);
  EXPECT_EQ(Saved(ItemType::Gem), gems + 180) << "once";
}

TEST_F(DeliveryBoxTest, AFinishedVideoGrantsOnceAndAnUnfinishedOneKeepsTheBoxFalling) {
  AdManager& ads = *director->Ad();
  auto unfinished = std::make_unique<FakeVideo>(false);
  // Kept to read the count after ownership moves to the ad manager; not for use once the second
  // video is set.
  FakeVideo* video = unfinished.get();
  ads.SetRewardedAd(std::move(unfinished));
  Drop(ItemType::Gem);
  const int64_t gems = Saved(ItemType::Gem);
  Tap();
  EXPECT_TRUE(dialog->Button()->GetGameObject().ActiveSelf());
  dialog->GetAdButton()->GetReward();
  RunFor(1);
  EXPECT_GE(video->shown, 1);
  EXPECT_FALSE(dialog->IsReceave());
  EXPECT_EQ(Saved(ItemType::Gem), gems);
  dialog->OnClickCloseButton();
  RunFor(1);
  EXPECT_EQ(Saved(ItemType::Gem), gems) << "closing gives nothing";
  EXPECT_TRUE(box->IsAppearance()) << "the box keeps falling";

  ads.SetRewardedAd(std::make_unique<FakeVideo>(true));
  // The same box is tapped again without a Drop, which shows it outlived the unearned video; the
  // gem count from before still serves as the base.
  Tap();
  dialog->GetAdButton()->GetReward();
  ASSERT_TRUE(RunUntil([&] { return dialog->IsReceave(); }));
  dialog->OnClickCloseButton();
  RunFor(1);
  EXPECT_EQ(Saved(ItemType::Gem), gems + 180) << "the video and a close grant once";
  EXPECT_FALSE(box->IsAppearance());
}

}  // namespace
}  // namespace delivery_box_test
