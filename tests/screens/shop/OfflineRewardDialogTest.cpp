// The offline reward dialogs in the game scene on the manual clock: the timers inside
// "Common/More", the 600-minute cap, the same preview until a claim, the video offer
// after a normal claim, the ad-skip close, and grants equal to the previews.
#include <string>

#include "core/UserCommonManager.h"
#include "maingame/hud/UIManager.h"
#include "maingame/scene/MainGameManager.h"
#include "screens/shop/OfflineRewardDialog.h"
#include "screens/shop/ShopText.h"
#include "shell/Director.h"
#include "shell/TaskDialogManager.h"
#include "shell/TextEx.h"
#include "state/player/ItemStatusData.h"
#include "state/player/ItemType.h"
#include "state/player/PlayerDataManager.h"
#include "state/progression/OfflineRewardController.h"
#include "state/progression/StageDataController.h"
#include "store/master/ReleaseContentDefine.h"
#include "screens/shop/QuestSceneSteps.h"
#include "support/GameSceneBed.h"
#include "terms/ScriptLocalization.h"
#include "ui/icons/ItemCountIconScroll.h"
#include "ui/icons/SelectStatusButton.h"
#include "ui/rewards/ItemStatusIconControllerManager.h"
#include "ui/rewards/MoveUIIcon.h"

namespace offline_reward_dialog_test {
namespace {

using namespace Orvane;

// Plays the offline reward dialogs in a full game scene whose time passes through the frames the
// tests run. A test begins with Open(), which makes the account and the scene and hands back the
// dialog closed; it then claims to restart the timers and lets seconds or hours pass. Results are
// read from three sides: the dialog's previews, texts and buttons, the controller's seeds and
// claim times, and the saved against the shown item quantities.
class OfflineDialog : public orvane_test::GameSceneBed {
 protected:
  // Call it first: the other helpers work on the player and HUD it sets up. A dialog the scene
  // opened by itself is closed, the video offer last, so an offer raised by the first close is
  // caught too.
  OfflineRewardDialog& Open() {
    MakeAccount();
    OpenGameScene();
    RunFor(0.5);
    OfflineRewardDialog* d = parts.hud->GetTaskDialogManager()->GetDialog<OfflineRewardDialog>(DialogType::Offline);
    EXPECT_NE(d, nullptr);
    if (d->IsOpen()) d->CloseDialog();
    if (d->AdRewardDialog()->IsOpen()) d->AdRewardDialog()->CloseDialog();
    RunFor(0.5);
    return *d;
  }
  OfflineRewardController& Offline() { return Player().GetOfflineRewardController(); }
  // Both claims just made: their timers start now.
  void ClaimBoth() {
    // Claims go straight to the controller, past the dialog, and each kind is given its own
    // current seed.
    Offline().GetOfflineReward(Offline().OfflineRewardSeed());
    Offline().GetAdOfflineReward(Offline().AdOfflineRewardSeed());
  }
  void Seconds(int seconds) {
    // One frame for each second, so the timer text is brought up to date on the way to the value a
    // test reads.
    for (int i = 0; i < seconds; ++i) Frame(1.0);
  }
  void Hours(int hours) {
    // Whole hours go by in single frames to stay cheap; the closing one-second frame carries the
    // time just past the boundary. Hours(2) is 7201 seconds.
    for (int i = 0; i < hours; ++i) Frame(3600.0);
    Frame(1.0);
  }
  // The saved amount, which a claim raises at once. The counter's amount, read by Shown(), follows
  // when the icons land.
  double Real(ItemType type) {
    return static_cast<double>(Player().GetItemStatusController().GetItemStatusData(type)->RealQuantity());
  }
  double Shown(ItemType type) {
    return static_cast<double>(Utility::NumeralEx(&Player().GetItemStatusController().GetItemStatusData(type)->Quantity()));
  }
  // Icons of the item now in flight towards its counter.
  int FlyingIcons(ItemType type) {
    MoveUIIconController* controller = nullptr;
    // An item without a controller has nothing in flight, so it counts as 0.
    if (!parts.hud->GetItemStatusIconControllerManager()->TryGetController(static_cast<int>(type), controller)) return 0;
    int n = 0;
    controller->ExecutionUseObject([&n](MoveUIIcon*) { ++n; });
    return n;
  }
  // A reward list as "id x count" lines, gold and matatabi first.
  static std::string Listed(const ItemCountIconScroll& list) {
    std::string text;
    // The entries are written in list order, so comparing two of these strings checks ids, counts
    // and order together.
    for (const AddItemData& item : list.AddItemDataList())
      text += std::to_string(item.Id()) + " x " + item.Count()->ToNormalString() + "\n";
    return text;
  }
  static std::string More(const std::string& time) {
    // Built from the same localized term as the dialog's text, so the expectation holds in
    // whichever language is loaded.
    return ShopText::Format(ScriptLocalization::Common::More(), time);
  }
};

TEST_F(OfflineDialog, TheTimerCountsToTheHourAndThenTheClaimIsPossible) {
  OfflineRewardDialog& dialog = Open();
  ClaimBoth();
  dialog.OpenDialog();
  // Half of the 3600 seconds, which leaves 30:00 on the timer.
  Seconds(1800);
  EXPECT_FALSE(dialog.IsPossibleOfflineReward());
  EXPECT_TRUE(dialog.RewardTimeText()->GetGameObject().ActiveSelf());
  EXPECT_EQ(dialog.RewardTimeText()->Text(), More("30:00"));
  EXPECT_FALSE(dialog.GetRewardButton()->IsEnable());
  // 1710 more seconds make 3510, so 90 are left and the text reads 01:30.
  Seconds(3600 - 1800 - 90);
  EXPECT_EQ(dialog.RewardTimeText()->Text(), More("01:30"));
  const double gold = Real(ItemType::Gold);
  // Called directly, past the disabled button, so the dialog's own check has to refuse the claim.
  dialog.GetReward(false);
  EXPECT_EQ(Real(ItemType::Gold), gold) << "a claim that is not possible does nothing";
  // One second more than the 90 left, so the hour is over and not just reached.
  Seconds(91);
  EXPECT_TRUE(dialog.IsPossibleOfflineReward());
  EXPECT_TRUE(dialog.GetRewardButton()->IsEnable());
  EXPECT_FALSE(dialog.RewardTimeText()->GetGameObject().ActiveSelf());
}

TEST_F(OfflineDialog, TheCappedPreviewStaysUntilAClaimWhichGrantsExactlyIt) {
  OfflineRewardDialog& dialog = Open();
  ClaimBoth();
  // Twenty hours are 1200 minutes, twice the cap, so the reward is counted for 600.
  Hours(20);
  dialog.OpenDialog();
  EXPECT_EQ(dialog.RewardCalMinute(), OfflineRewardController::MaxMinute);
  EXPECT_NE(dialog.OfflineTimeText()->Text().find("600"), std::string::npos) << dialog.OfflineTimeText()->Text();
  // A copy, because the claim below replaces the dialog's preview and the granted amounts are
  // compared with the old one.
  const OfflineRewardValue first = dialog.FreeReward();
  const std::string shown = Listed(*dialog.FreeScroll());
  // Stops the test here if the list is too short, since entries 0 and 1 are read next.
  ASSERT_GE(dialog.FreeScroll()->AddItemDataList().size(), 2u);
  EXPECT_EQ(dialog.FreeScroll()->AddItemDataList()[0].Id(), static_cast<int32_t>(ItemType::Gold));
  EXPECT_EQ(dialog.FreeScroll()->AddItemDataList()[1].Id(), static_cast<int32_t>(ItemType::Matatabi));
  EXPECT_FALSE(dialog.FreeScroll()->ItemList().empty()) << "icons made for the list";
  // Reopened without a claim. The time in between adds nothing, as the minutes already stand at
  // the cap.
  dialog.CloseDialog();
  RunFor(0.5);
  dialog.OpenDialog();
  EXPECT_EQ(Listed(*dialog.FreeScroll()), shown) << "the same minutes give the same items";
  EXPECT_EQ(dialog.FreeReward().nextSeed, first.nextSeed);

  const double gold = Real(ItemType::Gold), matatabi = Real(ItemType::Matatabi);
  const double shownGold = Shown(ItemType::Gold);
  dialog.GetReward(false);
  // Counted before another frame runs, while all the icons of the burst are still in use.
  EXPECT_EQ(FlyingIcons(ItemType::Gold), 25) << "gold bursts out as 25 icons";
  EXPECT_EQ(FlyingIcons(ItemType::Matatabi), 25);
  // The margin of one keeps this comparison of doubles clear of rounding.
  EXPECT_LT(Shown(ItemType::Gold), shownGold + static_cast<double>(first.gold) - 1) << "nothing landed yet";
  // The saved quantity has the full grant already, although the counter has not moved that far.
  EXPECT_DOUBLE_EQ(Real(ItemType::Gold) - gold, static_cast<double>(first.gold));
  EXPECT_DOUBLE_EQ(Real(ItemType::Matatabi) - matatabi, static_cast<double>(first.matatabi));
  EXPECT_EQ(Offline().OfflineRewardSeed(), first.nextSeed) << "the claim stores the preview's next seed";
  EXPECT_FALSE(dialog.IsOpen());
  EXPECT_TRUE(dialog.AdRewardDialog()->IsOpen()) << "the video claim is possible: its offer follows";
  // Long enough for the flights to end, after which the counter must have caught up with the
  // grant.
  RunFor(4);
  EXPECT_GE(Shown(ItemType::Gold), shownGold + static_cast<double>(first.gold) - 1) << "the icons raise the shown gold";
  EXPECT_EQ(dialog.FreeReward().seed, first.nextSeed) << "the next preview draws from the new seed";
}

TEST_F(OfflineDialog, ClosingTheVideoOfferGrantsItOnlyWithTheAdSkipRight) {
  OfflineRewardDialog& dialog = Open();
  Utility::UserCommonManager& user = *director->UserCommon();
  struct Case {
    bool adSkip;
    bool granted;
  } cases[] = {{false, false}, {true, true}};
  // The same steps run with and without the right, so the right alone decides whether closing the
  // offer grants it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.adSkip);
    // Restarts both timers, so the second round begins from the same two hours as the first.
    ClaimBoth();
    Hours(2);
    ASSERT_TRUE(dialog.IsPossibleAdOfflineReward());
    user.SetAdSkip(c.adSkip);
    dialog.OpenDialog();
    const OfflineRewardValue ad = dialog.AdReward();
    // Taken before the offer opens; a changed claim time afterwards is the sign that the video
    // reward was granted.
    const int64_t last = Offline().LastAdOfflineRewardTime();
    const double gold = Real(ItemType::Gold);
    dialog.GetReward(false);
    ASSERT_TRUE(dialog.AdRewardDialog()->IsOpen());
    RunFor(0.5);
    dialog.AdRewardDialog()->CloseDialog();
    RunFor(0.5);
    // Comparing with c.granted checks both directions: the time must change in one case and stay
    // in the other.
    EXPECT_EQ(Offline().LastAdOfflineRewardTime() != last, c.granted);
    EXPECT_EQ(Offline().AdOfflineRewardSeed() == ad.nextSeed, c.granted);
    if (c.granted) {
      EXPECT_GT(Real(ItemType::Gold), gold);
      EXPECT_FALSE(dialog.IsPossibleAdOfflineReward()) << "granted once";
    }
  }
  user.SetAdSkip(false);

  // Without the video claim possible a normal claim only closes.
  Hours(1);
  // Restarts the video timer alone. The normal reward is due again after the hour, so its claim
  // has no offer to open.
  Offline().GetAdOfflineReward(Offline().AdOfflineRewardSeed());
  ASSERT_TRUE(dialog.IsPossibleOfflineReward());
  dialog.OpenDialog();
  dialog.GetReward(false);
  EXPECT_FALSE(dialog.IsOpen());
  EXPECT_FALSE(dialog.AdRewardDialog()->IsOpen());
}

TEST_F(OfflineDialog, TheOfflineRoadScriptTakesBothClaimsFromTheHud) {
  OfflineRewardDialog& dialog = Open();
  // Midday of a fixed day, so the two hours below never cross a day's change (which
  // leaves the scene for the title) whatever the hour the test runs at.
  director->UserCommon()->Synchronize(kStartTime + 3 * 3600);
  ClaimBoth();
  Hours(2);
  // The button stands from its stage on.
  Player().GetStageDataController().SetMaxStageId(ReleaseContentDefine::OfflineReward);
  // Refreshes the HUD's buttons, since the stage was changed behind its back.
  parts.hud->SetScreenButton();
  // Dialogs the scene has queued would stand in the way of the script's taps.
  ASSERT_TRUE(quest_scene_steps::PutAwayQueuedDialogs(*parts.hud, [this](double s) { RunFor(s); }));
  ASSERT_TRUE(dialog.IsPossibleOfflineReward());
  ASSERT_TRUE(dialog.IsPossibleAdOfflineReward());
  // Set before the script plays, so that the video it asks for is there and ends with its reward
  // earned.
  ScriptRewardedVideo("fill", "earned");
  // Read after the queue is cleared, so that the differences below come from the script's own
  // claims.
  const int64_t lastFree = Offline().LastOfflineRewardTime(), lastAd = Offline().LastAdOfflineRewardTime();
  const double gold = Real(ItemType::Gold), matatabi = Real(ItemType::Matatabi);

  ASSERT_TRUE(PlayRoadWithStandIns("summon-offline-reward.txt"));

  EXPECT_NE(Offline().LastOfflineRewardTime(), lastFree);
  EXPECT_NE(Offline().LastAdOfflineRewardTime(), lastAd) << "the video was watched";
  EXPECT_FALSE(dialog.IsPossibleOfflineReward());
  EXPECT_FALSE(dialog.IsPossibleAdOfflineReward());
  EXPECT_GT(Real(ItemType::Gold), gold);
  EXPECT_GT(Real(ItemType::Matatabi), matatabi);
  EXPECT_FALSE(dialog.IsOpen());
  EXPECT_FALSE(dialog.AdRewardDialog()->IsOpen());
}

}  // namespace
}  // namespace offline_reward_dialog_test
