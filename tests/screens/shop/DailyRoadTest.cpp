// The daily rewards' roads from the HUD, each its script of tools/ui-scripts run by the
// test driver on the game scene: the day's login bonus stamped and shown again from its
// button, the delivery box falling over the battle and granted through the video, a can
// started and counting down, and a beginner day claimed row by row and stamped.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <string>

#include "core/IntegerEx.h"
#include "core/UserCommonManager.h"
#include "maingame/hud/UIManager.h"
#include "platform/random/Random.h"
#include "screens/shop/BeginnerQuestDialog.h"
#include "screens/shop/CanningDialog.h"
#include "screens/shop/DeliveryItemBox.h"
#include "screens/shop/DeliveryItemDialog.h"
#include "screens/shop/LoginBonusDialog.h"
#include "screens/shop/QuestSceneSteps.h"
#include "shell/AnimatorCallback.h"
#include "shell/Director.h"
#include "shell/TextEx.h"
#include "state/characters/HeroStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/QuestData.h"
#include "state/player/QuestDataController.h"
#include "state/player/UserStatusManager.h"
#include "state/progression/CanningController.h"
#include "state/progression/CanningData.h"
#include "state/progression/StageDataController.h"
#include "store/DataStore.h"
#include "store/groups/ProgressGroups.h"
#include "store/groups/StatusGroups.h"
#include "store/master/ReleaseContentDefine.h"
#include "support/GameSceneBed.h"

namespace daily_road_test {
namespace {

using namespace Orvane;
namespace Store = Data::DataStore;

class DailyRoadTest : public orvane_test::GameSceneBed {
 protected:
  void SetUp() override {
    GameSceneBed::SetUp();
    LoadMasterData();
  }
  // The scene with the HUD's buttons up to that stage and the first scene's queue put away.
  void Open(int32_t stage) {
    OpenGameScene();
    ASSERT_NE(parts.hud, nullptr);
    Player().GetStageDataController().SetMaxStageId(stage);
    parts.hud->SetScreenButton();
    ASSERT_TRUE(quest_scene_steps::PutAwayQueuedDialogs(*parts.hud, [this](double s) { RunFor(s); }));
  }
  // A hero who outlasts the long road: the defeat screen would lie over the HUD.
  void Strengthen() {
    for (HeroLevelUpStatusData* stat : Player().GetHeroStatusController().LevelUpStatusOrder()) {
      if (!stat->IsOpen() || (stat->StatusType() != HeroStatusType::Attack && stat->StatusType() != HeroStatusType::HitPoint))
        continue;
      int32_t levels = 0;
      for (; levels < 400 && !stat->IsLevelMax(); ++levels) stat->LevelUpGoldCalculationOnly();
      stat->LevelStatusUpdate(levels);
    }
  }
  UserStatusManager& User() const { return Player().GetUserStatusManager(); }
  int64_t Saved(int32_t id) const {
    return Utility::IntegerEx(dynamic_cast<ItemStatusData*>(Player().GetItemStatusData(id))->RealQuantity()).Value();
  }
};

TEST_F(DailyRoadTest, TheDaysLoginBonusStampsTodayAndItsButtonShowsTheCalendarAgain) {
  Open(ReleaseContentDefine::LoginBonus);
  LoginBonusDialog* dialog = parts.hud->GetLoginBonusDialog();
  ASSERT_NE(dialog, nullptr);
  const int32_t count = User().LoginBonusCount();
  // The next day's login, as the title's first-login step leaves it.
  User().PossibleReceaveLoginBonus();
  ASSERT_TRUE(PlayRoad("daily-login-bonus.txt", {}, "Director/DialogRoot"));
  EXPECT_EQ(User().LoginBonusCount(), count + 1);
  EXPECT_EQ(dialog->LoginBonusPanelList()[static_cast<size_t>(count)]->StateName(), "StampWait")
      << "today stamped in the look-only calendar";
  EXPECT_FALSE(dialog->IsAnimation()) << "the button's opening only shows";
  EXPECT_FALSE(dialog->IsOpen());
  Store::ClearCache();
  EXPECT_EQ(Store::Login::LoadLoginBonusCount(), count + 1);
}

TEST_F(DailyRoadTest, TheDeliveryBoxFallsOverTheBattleAndGrantsThroughTheVideo) {
  platform::random::App().InitState(20261230);
  ScriptRewardedVideo("fill", "earned");
  director->UserCommon()->SetAdSkip(false);
  Open(ReleaseContentDefine::DeliveryItem);
  Strengthen();
  DeliveryItemBox* box = parts.hud->GetDeliveryItemBox();
  ASSERT_NE(box, nullptr);
  ASSERT_LE(box->AppearanceSpanTimer(), DeliveryItemBox::AppearanceSpanMax);
  ItemType type = ItemType::Gem;
  Utility::NumeralEx count;
  int64_t held = 0;
  const int64_t id = box->OnAppearance.Add([&] {
    type = box->GetItemType();
    count = box->ItemCount();
    held = Saved(static_cast<int32_t>(type));
  });
  ASSERT_TRUE(PlayRoad("daily-delivery.txt", {}, "Director/DialogRoot"));
  box->OnAppearance.Remove(id);
  EXPECT_EQ(Saved(static_cast<int32_t>(type)), held + Utility::IntegerEx(count).Value()) << "granted once";
  EXPECT_FALSE(box->IsAppearance()) << "the next wait runs";
  EXPECT_FALSE(parts.hud->GetDeliveryItemDialog()->IsOpen());
}

TEST_F(DailyRoadTest, ACanStartsItsBoostAndCountsDown) {
  Open(ReleaseContentDefine::Canning);
  CanningData& can = *Player().GetCanningController().GetCanningData(CanningType::AttackUp);
  ASSERT_FALSE(can.IsValidity());
  const int32_t uses = can.Count();
  ASSERT_TRUE(PlayRoad("daily-canning.txt", {}, "Director/DialogRoot"));
  EXPECT_TRUE(can.IsValidity());
  EXPECT_EQ(can.Count(), uses + 1);
  CanningPanel& panel = *parts.hud->GetCanningDialog()->Panel(0);
  // The script leaves the dialog open: the text follows the clock.
  const std::string shown = panel.NowBuffTimeText()->Text();
  EXPECT_FALSE(shown.empty());
  RunFor(2);
  EXPECT_NE(panel.NowBuffTimeText()->Text(), shown) << "counting down";
  EXPECT_EQ(panel.StateName(), "Loop");
}

TEST_F(DailyRoadTest, TheBeginnerDialogStampsADayWhoseQuestsWereClaimed) {
  Store::Login::SaveLoginCount(2);
  // The scene's clock follows the server's, which runs on the system's.
  Store::Quest::SaveBeginnerQuestEndTime(std::max<int64_t>(kStartTime, std::time(nullptr)) + 10 * 24 * 3600);
  Store::Sync();
  Open(ReleaseContentDefine::BeginnerQuest);
  BeginnerQuestDialog* dialog = parts.hud->GetBeginnerQuestDialog();
  ASSERT_NE(dialog, nullptr);
  int quests = 0;
  for (BeginnerQuestData* q : Player().GetQuestDataController().BeginnerQuestDataList())
    if (q->Day() == 1) {
      q->SetValue(q->QuestValue());
      ++quests;
    }
  ASSERT_EQ(quests, 2) << "the script claims two rows";
  ASSERT_TRUE(PlayRoad("daily-beginner.txt", {}, "Director/DialogRoot"));
  EXPECT_TRUE(dialog->IsComplete(1));
  EXPECT_FALSE(dialog->IsComplete(2));
  EXPECT_FALSE(dialog->IsChainRunning());
  EXPECT_EQ(dialog->Stamp(1)->GetCurrentAnimatorStateInfo(0).name, "Stamp");
  EXPECT_TRUE(User().IsReview(ReviewKind::BeginnerQuest1)) << "day 1's review prompt came and is not asked again";
}

}  // namespace
}  // namespace daily_road_test
