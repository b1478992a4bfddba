// The canned-food dialog in the game scene: a free use starts without a video, the
// automatic renewal keeps the buttons off, a boost that ends while open frees its
// button, and the ad-view texts follow the videos watched.
#include <gtest/gtest.h>

#include "core/NumeralEx.h"
#include "core/UserCommonManager.h"
#include "maingame/hud/UIManager.h"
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

namespace canning_dialog_test {
namespace {

using namespace Orvane;

class CanningDialogTest : public orvane_test::GameSceneBed {
 protected:
  void SetUp() override {
    GameSceneBed::SetUp();
    LoadMasterData();
    OpenGameScene();
    ASSERT_NE(parts.hud, nullptr);
    dialog = parts.hud->GetCanningDialog();
    ASSERT_NE(dialog, nullptr);
  }
  CanningData& Attack() const { return *Player().GetCanningController().GetCanningData(CanningType::AttackUp); }
  int64_t Now() const { return director->UserCommon()->NowTimeValue(); }
  CanningDialog* dialog = nullptr;
};

TEST_F(CanningDialogTest, AFreeUseStartsWithoutAVideoAndTheBoostEndingFreesTheButton) {
  CanningData& can = Attack();
  ASSERT_GT(can.FreeCount(), 0) << "a new account's cans have free uses";
  dialog->OpenDialog();
  RunFor(0.5);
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
    ASSERT_TRUE(renewal->IsActive());
    EXPECT_FALSE(panel.GetAdButton()->IsEnable());
    EXPECT_TRUE(panel.AutoUpdateObject()->ActiveSelf());
    EXPECT_FALSE(panel.IgnoreObject()->ActiveSelf());
  }
}

TEST_F(CanningDialogTest, TheAdViewTextsFollowTheGaugesLevel) {
  BastetBenefitsController& benefits = Player().GetBastetBenefitsController();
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
  EXPECT_EQ(dialog->VideoLevel(), level + 1);
  expect("the next level");
}

}  // namespace
}  // namespace canning_dialog_test
