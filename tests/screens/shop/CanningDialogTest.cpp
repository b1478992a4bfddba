// The canned-food dialog in the game scene: a free use starts without a video, the
// automatic renewal keeps the buttons off, a boost that ends while open frees its
// button, a start plays its effect and moves the can's level gauge, a use that reaches
// the next level refreshes the value, and the ad-view texts follow the videos' gauge.
#include <gtest/gtest.h>

#include "core/NumeralEx.h"
#include "core/UserCommonManager.h"
#include "maingame/hud/UIManager.h"
#include "platform/l10n/Format.h"
#include "platform/rig/AnimationState.h"
#include "platform/rig/Skeleton.h"
#include "screens/shop/CanningDialog.h"
#include "services/AdButton.h"
#include "shell/Director.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/SpecialStatusData.h"
#include "state/player/UserStatusManager.h"
#include "state/progression/BastetBenefitsController.h"
#include "state/progression/CanningController.h"
#include "state/progression/CanningData.h"
#include "support/GameSceneBed.h"
#include "terms/ScriptLocalization.h"
#include "ui/widgets/LevelGauges.h"

namespace canning_dialog_test {
namespace {

using namespace Orvane;

// Fixture for the tests below. SetUp opens the game scene and takes the dialog from its HUD, and
// the helpers read or drive the player's live data. Time is moved by synchronizing the shared
// clock, so no test waits out a boost.
class CanningDialogTest : public orvane_test::GameSceneBed {
 protected:
  void SetUp() override {
    // The order matters: the base bed comes first, then the master data, then the scene, whose HUD
    // supplies the dialog. A failed ASSERT in SetUp makes gtest skip the test body, so the tests
    // use the dialog without checking it again.
    GameSceneBed::SetUp();
    LoadMasterData();
    OpenGameScene();
    ASSERT_NE(parts.hud, nullptr);
    dialog = parts.hud->GetCanningDialog();
    ASSERT_NE(dialog, nullptr);
  }
  CanningData& Attack() const { return *Player().GetCanningController().GetCanningData(CanningType::AttackUp); }
  int64_t Now() const { return director->UserCommon()->NowTimeValue(); }
  // Starts the panel's boost by its button and lets it run out.
  void UseOnce(CanningPanel& panel, CanningData& can) {
    // Copied before the press, because the can is a live reference and its count changes with the
    // use.
    const int32_t uses = can.Count();
    panel.GetAdButton()->GetReward();
    ASSERT_TRUE(RunUntil([&] { return can.Count() == uses + 1; }));
    // One past the end time puts the clock just beyond the boost.
    director->UserCommon()->Synchronize(can.EndTime() + 1);
    // Both conditions are needed before the next use: the data may expire before the panel has run
    // the frame that enables its button again.
    ASSERT_TRUE(RunUntil([&] { return !can.IsValidity() && panel.GetAdButton()->IsEnable(); }));
  }
  CanningDialog* dialog = nullptr;
};

TEST_F(CanningDialogTest, AFreeUseStartsWithoutAVideoAndTheBoostEndingFreesTheButton) {
  CanningData& can = Attack();
  // This test scripts no rewarded video, so the start below depends on a free use being left.
  ASSERT_GT(can.FreeCount(), 0) << "a new account's cans have free uses";
  dialog->OpenDialog();
  RunFor(0.5);
  // The tests pair panel 0 with the AttackUp can; the comparisons between panel and can hold only
  // while that order stands.
  CanningPanel& panel = *dialog->Panel(0);
  EXPECT_TRUE(panel.IgnoreObject()->ActiveSelf()) << "the free-use marker";
  EXPECT_TRUE(panel.GetAdButton()->IsAdIgnore());
  EXPECT_TRUE(panel.GetAdButton()->IsEnable());
  EXPECT_EQ(panel.StateName(), "Stay");
  const int32_t uses = can.Count(), free = can.FreeCount();
  panel.GetAdButton()->GetReward();
  ASSERT_TRUE(RunUntil([&] { return can.IsValidity(); })) << "started without a video";
  EXPECT_EQ(can.Count(), uses + 1);
  EXPECT_EQ(can.FreeCount(), free - 1);
  // The wait above ends as soon as the data is valid; these frames let the panel catch up before
  // its widgets are read.
  RunFor(0.2);
  EXPECT_FALSE(panel.IgnoreObject()->ActiveSelf()) << "hidden while it runs";
  EXPECT_FALSE(panel.GetAdButton()->IsEnable());
  EXPECT_EQ(panel.StateName(), "Loop");
  EXPECT_TRUE(panel.IsTimerRunning());
  EXPECT_TRUE(panel.NowBuffTimeText()->GetGameObject().ActiveSelf());

  // The boost runs out while the dialog is open.
  director->UserCommon()->Synchronize(can.EndTime() + 1);
  RunFor(2);
  EXPECT_FALSE(can.IsValidity());
  EXPECT_FALSE(panel.IsTimerRunning()) << "its timer stopped";
  EXPECT_TRUE(panel.GetAdButton()->IsEnable());
  EXPECT_EQ(panel.StateName(), "Stay");
}

TEST_F(CanningDialogTest, AutomaticRenewalKeepsTheButtonsOffWithItsMarker) {
  // This status keeps a moment on the clock in its count, not a quantity. 400 days is 34,560,000
  // seconds past now.
  SpecialStatusData* renewal = Player().GetUserStatusManager().GetData(SpecialStatusType::CanningAutoUpdate);
  ASSERT_NE(renewal, nullptr);
  // Far ahead: the scene's clock follows the server's.
  renewal->SetCount(Now() + 400LL * 24 * 3600);
  ASSERT_TRUE(renewal->IsActive()) << renewal->RemainingTime();
  dialog->OpenDialog();
  RunFor(0.5);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    CanningPanel& panel = *dialog->Panel(i);
    // Checked again for each panel, so a renewal that lapsed during the run is not mistaken for a
    // panel showing the wrong state.
    ASSERT_TRUE(renewal->IsActive());
    EXPECT_FALSE(panel.GetAdButton()->IsEnable());
    EXPECT_TRUE(panel.AutoUpdateObject()->ActiveSelf());
    EXPECT_FALSE(panel.IgnoreObject()->ActiveSelf());
  }
}

TEST_F(CanningDialogTest, AStartPlaysItsEffectOnceAndMovesTheLevelGauge) {
  // Scripted before the first press, so that a use which is not free can still earn its reward.
  ScriptRewardedVideo("fill", "earned");
  CanningData& can = Attack();
  dialog->OpenDialog();
  RunFor(0.5);
  CanningPanel& panel = *dialog->Panel(0);
  ASSERT_NE(panel.StartAnimation(), nullptr);
  EXPECT_FALSE(panel.StartAnimation()->GetGameObject().ActiveSelf()) << "hidden until a start";
  EXPECT_EQ(panel.LevelGauge()->LastTotalPoint(), can.Count());
  panel.GetAdButton()->GetReward();
  ASSERT_TRUE(RunUntil([&] { return can.IsValidity(); }));
  platform::rig::SkeletonGraphic& effect = *panel.StartAnimation();
  ASSERT_TRUE(effect.GetGameObject().ActiveSelf());
  // Read with no frames run since the start, while the effect is still on track 0; once complete
  // it is hidden.
  ASSERT_NE(effect.GetAnimationState()->GetCurrent(0), nullptr);
  EXPECT_EQ(effect.GetAnimationState()->GetCurrent(0)->AnimationName(), CanningPanel::StartEffectAnimation);
  // The wait for the effect to hide relies on this: a looping animation would not come to a final
  // end.
  EXPECT_FALSE(effect.GetAnimationState()->GetCurrent(0)->Loop());
  EXPECT_TRUE(RunUntil([&] { return !effect.GetGameObject().ActiveSelf(); })) << "hidden when it completes";
  EXPECT_TRUE(RunUntil([&] { return !panel.LevelGauge()->IsRolling(); }));
  EXPECT_EQ(panel.LevelGauge()->LastTotalPoint(), can.Count()) << "the gauge rolled to the new use count";

  // Closed while it plays: the next opening starts with the effect hidden.
  director->UserCommon()->Synchronize(can.EndTime() + 1);
  ASSERT_TRUE(RunUntil([&] { return panel.GetAdButton()->IsEnable(); }));
  panel.GetAdButton()->GetReward();
  // Waits for the effect itself, not the boost, so that the dialog is closed while the effect is
  // showing.
  ASSERT_TRUE(RunUntil([&] { return effect.GetGameObject().ActiveSelf(); }));
  dialog->CloseDialog();
  RunFor(1);
  dialog->OpenDialog();
  RunFor(0.1);
  EXPECT_FALSE(effect.GetGameObject().ActiveSelf());
}

TEST_F(CanningDialogTest, AUseThatReachesTheNextLevelRefreshesTheValue) {
  // Past the free uses, the video finishes.
  ScriptRewardedVideo("fill", "earned");
  CanningData& can = Attack();
  dialog->OpenDialog();
  RunFor(0.5);
  CanningPanel& panel = *dialog->Panel(0);
  // Reads the can at each call, so the same lambda gives the expected text before and after the
  // level changes.
  const auto shown = [&] {
    return platform::l10n::Format(ScriptLocalization::Common::CanningStatusAttackUp(),
                                  "<color=#FF0000>" + Utility::NumeralEx(static_cast<double>(can.Value())).ToString() +
                                      ScriptLocalization::Common::UPercent() + "</color>");
  };
  // Level and value are copied here; the loop below then repeats uses until the level differs,
  // with no fixed number of uses written into the test.
  const int32_t level = can.Level();
  const float value = can.Value();
  EXPECT_EQ(panel.StatusText()->RichText(), shown());
  while (can.Level() == level) UseOnce(panel, can);
  // If both levels had the same value, the last text check would pass even with a stale text.
  ASSERT_NE(can.Value(), value);
  ASSERT_TRUE(RunUntil([&] { return !panel.LevelGauge()->IsRolling(); }));
  EXPECT_EQ(panel.LevelGauge()->Level(), can.Level());
  EXPECT_EQ(panel.StatusText()->RichText(), shown()) << "the new level's value";
}

TEST_F(CanningDialogTest, TheAdViewTextsFollowTheGaugesLevel) {
  BastetBenefitsController& benefits = Player().GetBastetBenefitsController();
  // Works out both texts from the dialog's current level. The buffs are multipliers shown as the
  // gain in percent: 1.25 gives 1.25 * 100 - 100 = 25, and 1 gives 0.
  const auto expect = [&](const char* name) {
    SCOPED_TRACE(name);
    float attack = 1, hp = 1;
    benefits.GetBuffValue(dialog->VideoLevel(), attack, hp);
    EXPECT_EQ(dialog->BastetBenefitsAttackText()->Text(), Utility::NumeralEx(static_cast<double>(attack * 100 - 100)).ToString());
    EXPECT_EQ(dialog->BastetBenefitsHPText()->Text(), Utility::NumeralEx(static_cast<double>(hp * 100 - 100)).ToString());
  };
  expect("no videos");
  const int32_t level = dialog->VideoLevel();
  while (dialog->VideoLevel() == level) benefits.AddAdCount();
  // The dialog has not been opened yet, and its level follows the added videos with no frame run
  // in between.
  EXPECT_EQ(dialog->VideoLevel(), level + 1);
  // The gauge counts from the threshold of the level reached, not from zero: with a threshold of 5
  // and 5 videos seen, it reads 0.
  EXPECT_EQ(dialog->VideoCountGauge()->LastTotalPoint(),
            benefits.AdCount() - BastetBenefitsController::BenefitsDataList[static_cast<size_t>(level + 1)].Count);
  expect("the next level");

  // Open, the gauge rolls and the texts change when it crosses the level.
  dialog->OpenDialog();
  RunFor(0.5);
  // The loop stops on the video count, not on the dialog's level: while open, the level moves with
  // the rolling gauge, and no frames run inside this loop.
  while (benefits.AdCount() < BastetBenefitsController::BenefitsDataList[static_cast<size_t>(level + 2)].Count)
    benefits.AddAdCount();
  EXPECT_TRUE(dialog->VideoCountGauge()->IsRolling());
  // The level and texts are compared only once the roll has ended.
  ASSERT_TRUE(RunUntil([&] { return !dialog->VideoCountGauge()->IsRolling(); }));
  EXPECT_EQ(dialog->VideoLevel(), level + 2);
  expect("rolled to the level after");
}

}  // namespace
}  // namespace canning_dialog_test
