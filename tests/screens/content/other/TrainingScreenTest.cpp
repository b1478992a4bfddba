// The training tab and its progress dialog in the game scene, on the manual clock: a
// start that spends the protein once, the refusals that change nothing, the gem price
// by the minute, the shortenings and the quick completions, and the completion.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/UserCommonManager.h"
#include "maingame/scene/MainGameManager.h"
#include "maingame/hud/UIManager.h"
#include "platform/async/Task.h"
#include "screens/content/other/TrainingNowDialog.h"
#include "screens/content/other/TrainingPanel.h"
#include "screens/content/other/UIOtherManager.h"
#include "screens/content/other/UITrainingContent.h"
#include "shell/Director.h"
#include "shell/GradationController.h"
#include "shell/TextEx.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/ItemType.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/SpecialStatusData.h"
#include "state/player/UserStatusManager.h"
#include "state/progression/TrainingDataController.h"
#include "platform/ui/TestDriver.h"
#include "store/DataStore.h"
#include "store/groups/ProgressGroups.h"
#include "support/GameSceneBed.h"
#include "terms/ScriptLocalization.h"
#include "ui/channels/ChannelButtonManager.h"

namespace {

using namespace Orvane;
using MainGame::UIOther::UITraining::TrainingCompleteDialog;
using MainGame::UIOther::UITraining::TrainingNowDialog;
using MainGame::UIOther::UITraining::TrainingPanel;
using MainGame::UIOther::UITraining::TrainingStartAnimation;
using MainGame::UIOther::UITraining::UITrainingContent;

// Fixture for the training tab. A test usually calls Tab() to reach the open screen, then
// Started() for a running training, and then moves the game clock with Leave() or SetClock(). A
// clock jump runs no frame by itself, so tests follow it with an update call such as
// ButtonUpdate() or with Frame() or RunFor() before they look at the screen.
class TrainingScreenTest : public orvane_test::GameSceneBed {
 protected:
  // Has to come before any use of `other`, which it fills in. It loads the master data before the
  // scene, waits for the server time, then switches to the Other channel and runs one frame so the
  // switch can take effect.
  UITrainingContent& Tab() {
    LoadMasterData();
    OpenGameScene();
    // The start-up's server time lands first: the tests set the clock after it.
    EXPECT_TRUE(RunUntil([&] { return Requests("/time") > 0; }));
    // The wait above ends as soon as the request is counted, so this half second leaves room for
    // the answer to be applied. A later arrival would overwrite the time set by SetClock() or
    // Leave().
    RunFor(0.5);
    other = Manager().SceneObjects().uIOtherManager;
    EXPECT_NE(other, nullptr);
    parts.hud->ChannelBar()->ForceChangeChannel(ChannelType::Other, 0);
    Frame(1.0 / 60);
    return *other->UITrainingContent();
  }
  // Dereferences the lookup directly, so the type asked for must have an entry in the player's
  // items.
  ItemStatusData& Item(ItemType type) { return *Player().GetItemStatusController().GetItemStatusData(type); }
  TrainingDataController& Trainings() { return Player().GetTrainingDataController(); }
  // Adds to what is already held. Tests that compare exact balances call Set(0) first.
  void Grant(ItemType type, int32_t count) { Item(type).Add(count, PaymentType::Free); }
  void SetClock(int64_t time) { director->UserCommon()->Synchronize(time); }
  int64_t Clock() { return director->UserCommon()->NowTimeValue(); }
  // Starts training 1 with the protein it needs and skips its direction.
  TrainingNowDialog& Started(UITrainingContent& tab) {
    // Far more than training 1 costs, so the start cannot be refused for lack of protein.
    Grant(ItemType::Protein, 100);
    tab.SetSelectData(tab.PanelOf(1));
    tab.OnStartTraining();
    EXPECT_EQ(Trainings().TrainingTimeDataList().size(), 1u);
    // Skipping opens the progress dialog, so the reference returned below is to a dialog already
    // showing.
    tab.GetTrainingStartAnimation()->Skip();
    return *tab.GetTrainingNowDialog();
  }
  // The selected training with `left` seconds on its clock.
  void Leave(int64_t left) {
    // Needs a training in the list, since front() on an empty list is undefined. With several
    // running it would act on the first.
    const TrainingTimeData& t = *Trainings().TrainingTimeDataList().front();
    // Moves the clock by the difference between what remains and what should remain. With 3600
    // seconds remaining and `left` 61, the clock goes forward 3539 and 61 stay. A `left` above the
    // remaining time gives an earlier clock time instead.
    SetClock(Clock() + t.TrainingRemainingTime() - left);
  }
  // Builds a confirmation that answers at once and counts how often it was asked. The counter is
  // held by pointer, so it must outlive the dialog's use of the function.
  static TrainingNowDialog::Confirm Answer(bool yes, int* asked) {
    // The captures live in the lambda object and not in the coroutine's frame, so the dialog must
    // keep the function alive until the task has finished.
    return [yes, asked](const std::string&, const std::string&) -> platform::async::Task<bool> {
      ++*asked;
      co_return yes;
    };
  }
  // Null until Tab() sets it; the test that goes by taps sets it itself.
  UIOtherManager* other = nullptr;
};

TEST_F(TrainingScreenTest, TheChannelOpensOnTheTreeWithItsTitlesAndTabs) {
  UITrainingContent& tab = Tab();
  EXPECT_EQ(other->GetChannelType(), ChannelType::Other);
  EXPECT_EQ(other->NowType(), UIOtherManager::DialogType::Training);
  EXPECT_TRUE(tab.GetGameObject().ActiveInHierarchy());
  EXPECT_EQ(other->GetTitleText(UIOtherManager::DialogType::Lab), ScriptLocalization::Common::Lab());
  EXPECT_EQ(other->GetTitleText(UIOtherManager::DialogType::Training), ScriptLocalization::Common::Training());
  // One panel is built for each training in the data, so a training without a place in the tree
  // would show here.
  EXPECT_EQ(tab.TrainingPanels().size(), Trainings().TrainingDataList().size());
  ASSERT_NE(tab.SelectTrainingData(), nullptr) << "the first opening selects a training";
  EXPECT_FLOAT_EQ(tab.ContentScale(), 1.0f) << "a fresh game opens at zoom 1";
  // Changing to Lab must switch off the training tab's own object, which is why ActiveSelf is
  // checked below and not the state inherited from its parents.
  other->ForceChangeContent(UIOtherManager::DialogType::Lab);
  EXPECT_FALSE(tab.GetGameObject().ActiveSelf());
}

TEST_F(TrainingScreenTest, AStartSpendsTheProteinOnceAndARefusedOneChangesNothing) {
  UITrainingContent& tab = Tab();
  ItemStatusData& protein = Item(ItemType::Protein);
  // Starts from an empty stock so that the first attempt is refused for quantity alone.
  protein.Set(0);
  tab.SetSelectData(tab.PanelOf(1));
  const TrainingData& t = *tab.SelectTrainingData();
  tab.OnStartTraining();
  EXPECT_FALSE(Trainings().IsTraining()) << "too little protein";
  // Index 1 is the button's look while the start is refused. The zoom buttons show the same index
  // at their limits.
  EXPECT_EQ(tab.StartTrainingButton()->StatusIndex(), 1);

  // Shown but not saved: the spend refuses, nothing starts.
  protein.AddGame(static_cast<int32_t>(t.ProteinCount()));
  tab.OnStartTraining();
  // The amount added is exactly the price, so a check of the shown quantity would pass. The
  // refusal has to come from the spend, and it must come before both the training entry and the
  // animation are created.
  EXPECT_FALSE(Trainings().IsTraining());
  EXPECT_FALSE(tab.GetTrainingStartAnimation()->GetGameObject().ActiveSelf());

  // Removes the amount that was only shown, so the 10 granted next are the whole balance and 10
  // minus the cost is exact.
  protein.Set(0);
  Grant(ItemType::Protein, 10);
  const int64_t cost = t.ProteinCount();
  tab.OnStartTraining();
  ASSERT_TRUE(Trainings().IsTraining());
  // Compares the real quantity, the one the spend draws on, and not the shown one that AddGame
  // raised above.
  EXPECT_EQ(static_cast<double>(Utility::NumeralEx(protein.RealQuantity())), 10.0 - static_cast<double>(cost));
  EXPECT_TRUE(tab.GetTrainingStartAnimation()->GetGameObject().ActiveSelf());

  // At the parallel limit a second start does nothing.
  tab.OnStartTraining();
  EXPECT_EQ(Trainings().TrainingTimeDataList().size(), 1u);
  // The same balance as after the first start proves that the limit is checked before the protein
  // is taken.
  EXPECT_EQ(static_cast<double>(Utility::NumeralEx(protein.RealQuantity())), 10.0 - static_cast<double>(cost));

  // Skipping the direction still opens the progress dialog.
  tab.GetTrainingStartAnimation()->Skip();
  EXPECT_TRUE(tab.GetTrainingNowDialog()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(tab.DungeonButton()->GetGameObject().ActiveSelf()) << "the dungeon button hides while training";
  // The tab's animation value and both character views have to agree, though the views are hidden
  // at this moment; they would otherwise reappear in the wrong pose.
  EXPECT_EQ(tab.HeroAnimation(), CharacterRigGraphic::AnimationType::Attack);
  EXPECT_EQ(tab.HeroView()->GetAnimationType(), CharacterRigGraphic::AnimationType::Attack);
  EXPECT_EQ(tab.ComradeView()->GetAnimationType(), CharacterRigGraphic::AnimationType::Attack);
  EXPECT_FALSE(tab.HeroView()->GetGameObject().ActiveSelf()) << "the views hide under the progress dialog";
  EXPECT_TRUE(tab.PanelOf(1)->IsTraining());
}

TEST_F(TrainingScreenTest, TheStartDirectionEndsByItselfAndTheCompletionShowsTheNewLevelOnItsEvent) {
  UITrainingContent& tab = Tab();
  Grant(ItemType::Protein, 100);
  tab.SetSelectData(tab.PanelOf(1));
  tab.OnStartTraining();
  TrainingStartAnimation& start = *tab.GetTrainingStartAnimation();
  ASSERT_TRUE(start.GetGameObject().ActiveSelf());
  EXPECT_EQ(start.DirectionAnimator()->GetCurrentAnimatorStateInfo(0).name, TrainingStartAnimation::AnimationNameStart);
  EXPECT_EQ(start.HeroAnimation()->GetAnimationType(), CharacterRigGraphic::AnimationType::Attack);
  // Nobody taps here, so the animation has to reach its end within these two seconds and open the
  // progress dialog by itself.
  RunFor(2);
  EXPECT_FALSE(start.GetGameObject().ActiveSelf()) << "\"Start\" played through";
  TrainingNowDialog& dialog = *tab.GetTrainingNowDialog();
  ASSERT_TRUE(dialog.GetGameObject().ActiveSelf());

  auto heroPlays = [&dialog] { return dialog.HeroAnimationName(); };
  // Called directly so the hero's animation is chosen from the current training state without
  // waiting for the dialog's own update.
  dialog.DataUpdate();
  EXPECT_EQ(heroPlays(), TrainingNowDialog::AnimationNameWait) << "at work";
  // Read before the completion, because OnCompleteTraining() raises the level in the data at once
  // while the direction still shows the old one.
  const int32_t level = Trainings().GetTrainingData(1)->Level();
  Leave(0);
  RunFor(1.1);
  dialog.DataUpdate();
  EXPECT_EQ(heroPlays(), TrainingNowDialog::AnimationNameWait2) << "at rest once it has ended";
  dialog.OnCompleteTraining();
  TrainingCompleteDialog& direction = *dialog.CompleteDialog();
  ASSERT_EQ(direction.GetAnimationType(), TrainingCompleteDialog::AnimationType::Start);
  // The direction belongs to this dialog, so closing now would cut it off before the new level was
  // shown.
  dialog.CloseDialog();
  EXPECT_TRUE(dialog.IsOpen()) << "the back key does not close the dialog under its completion direction";
  const std::string old = direction.LevelText()->Text();
  EXPECT_EQ(old.find("FFFF4C"), std::string::npos) << "the old level first, in white: " << old;
  // Long enough for the animation's event to fire without a tap. The event swaps the level text
  // and moves the direction from Start to Stay.
  RunFor(1.2);
  const std::string now = direction.LevelText()->Text();
  EXPECT_NE(now.find("FFFF4C"), std::string::npos) << "the direction's event shows the new level in Yellow2: " << now;
  EXPECT_NE(now.find(std::to_string(level + 1)), std::string::npos) << now;
  EXPECT_EQ(direction.GetAnimationType(), TrainingCompleteDialog::AnimationType::Stay);
  // In Stay a tap begins the end animation. The objects stay active until it has played, so the
  // checks for closing come after another second.
  direction.OnTap();
  EXPECT_EQ(direction.DirectionAnimator()->GetCurrentAnimatorStateInfo(0).name, TrainingCompleteDialog::AnimationNameEnd);
  RunFor(1);
  EXPECT_FALSE(direction.GetGameObject().ActiveSelf());
  EXPECT_FALSE(dialog.GetGameObject().ActiveSelf()) << "the last completion closes the dialog after its direction";
}

TEST_F(TrainingScreenTest, TheGemPriceFallsByTheMinuteAndTheDopingItemTakesItsPlace) {
  UITrainingContent& tab = Tab();
  TrainingNowDialog& dialog = Started(tab);
  Grant(ItemType::Gem, 1000);
  struct Case {
    int64_t left;
    const char* label;
  };
  // The price is 10 gems for each started minute: 61 seconds are two started minutes and cost 20,
  // while 60, 59 and 1 are one and cost 10. The cases sit on both sides of the minute boundary to
  // catch wrong rounding.
  for (const Case& c : {Case{61, "20"}, Case{60, "10"}, Case{59, "10"}, Case{1, "10"}}) {
    Leave(c.left);
    // No frame runs between the clock jump and this call, so the label is computed from exactly
    // `left` seconds.
    dialog.ButtonUpdate();
    EXPECT_TRUE(dialog.DoneNowButton()->GetGameObject().ActiveSelf()) << c.left;
    EXPECT_EQ(dialog.DoneNowButton()->ButtonText()->Text(), c.label) << c.left << " s left";
    EXPECT_FALSE(dialog.CompleteButton()->GetGameObject().ActiveSelf());
  }
  // One item is enough to swap the two buttons, and the gems still held make no difference.
  Grant(ItemType::MuscleDoping, 1);
  dialog.ButtonUpdate();
  EXPECT_FALSE(dialog.DoneNowButton()->GetGameObject().ActiveSelf()) << "a doping item held hides the gem button";
  EXPECT_TRUE(dialog.DoneNowDopingButton()->GetGameObject().ActiveSelf());

  Leave(0);
  // At zero seconds the complete button replaces both quick ways, even with gems and a doping item
  // in hand.
  dialog.ButtonUpdate();
  EXPECT_TRUE(Trainings().TrainingTimeDataList().front()->IsEndTraining());
  EXPECT_FALSE(dialog.DoneNowButton()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(dialog.DoneNowDopingButton()->GetGameObject().ActiveSelf());
  EXPECT_TRUE(dialog.CompleteButton()->GetGameObject().ActiveSelf());
  // The parallel limit is full with this one training, so the badge here comes from the finished
  // training and not from a free place.
  tab.SetNoticeIcon();
  EXPECT_TRUE(tab.Badge()->GetGameObject().ActiveSelf()) << "a finished training waits, even at the parallel limit";
}

TEST_F(TrainingScreenTest, ShorteningsTakeHalfAnHourUntilTheDaysUsesAreSpent) {
  UITrainingContent& tab = Tab();
  TrainingNowDialog& dialog = Started(tab);
  TrainingTimeData& t = *Trainings().TrainingTimeDataList().front();
  // Long enough that four shortenings do not end it.
  Leave(3 * 3600);
  // Three hours are 10800 seconds. Three uses of 1800 leave 5400 and the fourth leaves 3600, so no
  // use is cut short by the training's end and each difference is exact.
  for (int i = 1; i <= 3; ++i) {
    const int64_t before = t.TrainingRemainingTime();
    dialog.OnTrainingShorting();
    EXPECT_EQ(t.TrainingRemainingTime(), before - TrainingDataController::TrainingShortening) << "use " << i;
  }
  EXPECT_FALSE(dialog.ShortenButton()->IsEnable());
  // Taken after the third use. The refused fourth call must leave this value as it is, and the
  // later allowed one is measured from it.
  const int64_t spent = t.TrainingRemainingTime();
  dialog.OnTrainingShorting();
  EXPECT_EQ(t.TrainingRemainingTime(), spent) << "the fourth only with the ad-count right";
  SpecialStatusData* countUp = Player().GetUserStatusManager().GetData(SpecialStatusType::TrainingAdCountUp);
  ASSERT_NE(countUp, nullptr);
  countUp->AddCount(3600);
  // The button keeps its state until it is updated, so the new right has to be read in before the
  // check.
  dialog.ButtonUpdate();
  EXPECT_TRUE(dialog.ShortenButton()->IsEnable());
  dialog.OnTrainingShorting();
  EXPECT_EQ(t.TrainingRemainingTime(), spent - TrainingDataController::TrainingShortening);
  // Four and not five: the refused call must not count as a use.
  EXPECT_EQ(Trainings().TrainingShortCount(), 4);
}

TEST_F(TrainingScreenTest, AQuickCompletionAsksFirstAndANoOrAShortSpendChangesNothing) {
  UITrainingContent& tab = Tab();
  TrainingNowDialog& dialog = Started(tab);
  ItemStatusData& gem = Item(ItemType::Gem);
  // Clears what a new game may hold, so the balances of 100 and 70 below are exact.
  gem.Set(0);
  Grant(ItemType::Gem, 100);
  Leave(125);  // three started minutes: 30 gems
  int asked = 0;
  dialog.SetConfirm(Answer(false, &asked));
  // The flow runs as a task tied to the dialog and is not awaited here. The frame that follows
  // gives it the chance to ask, receive the answer and finish before the checks.
  platform::async::Run(dialog, [&] { return dialog.TrainingCompleteGemShortAsync(); }).Forget();
  Frame(1.0 / 60);
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(Trainings().TrainingTimeDataList().front()->IsEndTraining()) << "No changes nothing";
  EXPECT_EQ(static_cast<double>(Utility::NumeralEx(gem.RealQuantity())), 100.0);

  // Doping item: "Yes" with none left by then spends nothing.
  Grant(ItemType::MuscleDoping, 1);
  // This confirmation removes the item while the question is open, after the flow has begun with
  // one in hand. The spend after "Yes" therefore has to check the stock again.
  dialog.SetConfirm([&](const std::string&, const std::string&) -> platform::async::Task<bool> {
    ++asked;
    Item(ItemType::MuscleDoping).Set(0);
    co_return true;
  });
  platform::async::Run(dialog, [&] { return dialog.TrainingCompleteMuscleDopingShortAsync(); }).Forget();
  Frame(1.0 / 60);
  EXPECT_EQ(asked, 2);
  EXPECT_FALSE(Trainings().TrainingTimeDataList().front()->IsEndTraining()) << "a refused spend changes nothing";

  dialog.SetConfirm(Answer(true, &asked));
  platform::async::Run(dialog, [&] { return dialog.TrainingCompleteGemShortAsync(); }).Forget();
  Frame(1.0 / 60);
  EXPECT_TRUE(Trainings().TrainingTimeDataList().front()->IsEndTraining());
  // 100 less 30. The few frames run so far take far less than the 5 seconds between 125 and 120,
  // so the price is still that of three started minutes.
  EXPECT_EQ(static_cast<double>(Utility::NumeralEx(gem.RealQuantity())), 70.0);
  // The test makes no ButtonUpdate() call here, so the quick completion or the frame after it has
  // to refresh the buttons.
  EXPECT_TRUE(dialog.CompleteButton()->GetGameObject().ActiveSelf());
}

TEST_F(TrainingScreenTest, TheCompletionLevelsUpAndItsDirectionClosesTheDialogAfterTheLastOne) {
  UITrainingContent& tab = Tab();
  TrainingNowDialog& dialog = Started(tab);
  RunFor(3);
  // Falling and pooled images are added together, because an image that has finished its fall goes
  // back to the pool and the number falling at one moment may be zero.
  EXPECT_GT(dialog.FallingCount() + dialog.PoolCount(), 0u) << "the protein rain runs";
  const int32_t level = Trainings().GetTrainingData(1)->Level();
  Leave(0);
  RunFor(1.1);
  dialog.OnCompleteTraining();
  // The level rises and the training leaves the list during the call itself. The direction that
  // follows only shows the result, so skipping it loses nothing.
  EXPECT_EQ(Trainings().GetTrainingData(1)->Level(), level + 1);
  EXPECT_FALSE(Trainings().IsTraining());
  TrainingCompleteDialog& direction = *dialog.CompleteDialog();
  ASSERT_TRUE(direction.GetGameObject().ActiveSelf());
  EXPECT_TRUE(tab.IsOpenDialog()) << "the direction counts as an open dialog";
  EXPECT_EQ(direction.GetAnimationType(), TrainingCompleteDialog::AnimationType::Start);
  // A tap during Start jumps to Stay and must bring the new level with it, since the animation's
  // event has not been waited for.
  direction.OnTap();
  EXPECT_EQ(direction.GetAnimationType(), TrainingCompleteDialog::AnimationType::Stay);
  EXPECT_NE(direction.LevelText()->Text().find(std::to_string(level + 1)), std::string::npos);
  // The first of these two taps starts the end animation. The second must neither restart it nor
  // close anything twice.
  direction.OnTap();
  direction.OnTap();  // ignored while it ends
  RunFor(1);
  EXPECT_FALSE(direction.GetGameObject().ActiveSelf());
  EXPECT_FALSE(dialog.GetGameObject().ActiveSelf()) << "the last completion closes the dialog";
  EXPECT_EQ(dialog.FallingCount(), 0u) << "every protein image is back in the pool";
  EXPECT_TRUE(tab.DungeonButton()->GetGameObject().ActiveSelf());
  // With no training left, the tab returns to what it showed before the start: dungeon button
  // visible and hero in the waiting pose.
  EXPECT_EQ(tab.HeroAnimation(), CharacterRigGraphic::AnimationType::Wait);
}

TEST_F(TrainingScreenTest, TheZoomStepsToItsLimitsAndIsSaved) {
  UITrainingContent& tab = Tab();
  // Each step is 0.1, so two steps lead from the opening scale of 1.0 to the upper limit of 1.2.
  for (float expected : {1.1f, 1.2f}) {
    EXPECT_TRUE(tab.ScrollZoom(true));
    // The scale reaches its target over some frames, so it is read after this pause.
    RunFor(0.2);
    EXPECT_FLOAT_EQ(tab.ContentScale(), expected);
  }
  EXPECT_FALSE(tab.ScrollZoom(true)) << "past 1.2 nothing happens";
  EXPECT_EQ(tab.ZoominButton()->StatusIndex(), 1);
  // Seven steps of 0.1 lead from 1.2 down to the lower limit of 0.5. The next call must then
  // return false.
  for (int i = 0; i < 7; ++i) {
    tab.ScrollZoom(false);
    RunFor(0.2);
  }
  EXPECT_FLOAT_EQ(tab.ContentScale(), 0.5f);
  EXPECT_FALSE(tab.ScrollZoom(false));
  EXPECT_EQ(tab.ZoomoutButton()->StatusIndex(), 1);
  // Leaving the upper limit has to free the zoom-in button again.
  EXPECT_EQ(tab.ZoominButton()->StatusIndex(), 0);
  EXPECT_FLOAT_EQ(Trainings().ScrollScale(), 0.5f) << "the zoom goes to the saved training data";
  // Writes the save locally without an upload. The value is then read back through the store and
  // not from the controller, which proves it reached the saved data.
  ASSERT_TRUE(Player().SaveData(PlayerDataManager::SaveDataUpload::Not));
  EXPECT_FLOAT_EQ(Data::DataStore::Training::LoadTrainingScrollScale(), 0.5f) << "what the next start reads";
}

}  // namespace

namespace {

// The road a player takes, by taps through the UI test driver.
TEST_F(TrainingScreenTest, TheRoadByTapsStartsShortensAndCompletesATraining) {
  // Repeats the first steps of Tab() without its channel change, because here the channel is
  // opened by a tap.
  LoadMasterData();
  OpenGameScene();
  ASSERT_TRUE(RunUntil([&] { return Requests("/time") > 0; }));
  RunFor(0.5);
  // The driver gets its frames from this callback, so its input runs on the same manual clock as
  // the rest of the test.
  platform::ui::TestDriver driver{[this] { Frame(1.0 / 60); }};
  // A tap once the path can take one (the fades and directions pass first).
  auto tap = [&](const char* path) {
    // An empty reason means the path can be tapped. If the wait runs out, the driver's last reason
    // becomes the failure message, which tells a covered button from a missing one.
    if (!RunUntil([&] { return driver.WhyUnreachable(path).empty(); })) return ::testing::AssertionFailure() << driver.WhyUnreachable(path);
    if (!driver.Tap(path)) return ::testing::AssertionFailure() << "the tap on " << path << " failed";
    return ::testing::AssertionSuccess();
  };
  Grant(ItemType::Protein, 100);
  Grant(ItemType::Gem, 1000);
  ASSERT_TRUE(tap("ChannelButtonOther"));
  RunFor(1);
  // Must be set by hand, since Tab() was not called.
  other = Manager().SceneObjects().uIOtherManager;
  UITrainingContent& tab = *other->UITrainingContent();
  ASSERT_TRUE(tab.GetGameObject().ActiveInHierarchy());
  ASSERT_TRUE(tap("TrainingPanel1"));
  RunFor(0.5);
  ASSERT_EQ(tab.SelectTrainingData()->Id(), 1);
  ASSERT_TRUE(tap("StartTrainingButton"));
  ASSERT_TRUE(RunUntil([&] { return Trainings().IsTraining(); }));
  // The tap on the animation skips it, as Skip() does in the other tests.
  ASSERT_TRUE(tap("TrainingStartAnimation"));
  TrainingNowDialog& dialog = *tab.GetTrainingNowDialog();
  RunFor(0.5);
  ASSERT_TRUE(dialog.GetGameObject().ActiveSelf());
  // 90 seconds are two started minutes, so the price is 20 gems and the 1000 granted cover it.
  Leave(90);
  RunFor(1.1);
  int confirmations = 0;
  // Replaces the question with an immediate "Yes", so no confirmation window has to be tapped. It
  // must be set before the button is pressed.
  dialog.SetConfirm(Answer(true, &confirmations));
  ASSERT_TRUE(tap("DoneNowButton"));
  ASSERT_TRUE(RunUntil([&] { return confirmations == 1; }));
  EXPECT_EQ(confirmations, 1);
  ASSERT_TRUE(Trainings().TrainingTimeDataList().front()->IsEndTraining());
  ASSERT_TRUE(tap("CompleteButton"));
  // A new game has this training at level 0, so one completion gives exactly 1.
  ASSERT_TRUE(RunUntil([&] { return Trainings().GetTrainingData(1)->Level() == 1; }));
  // Two taps are needed: the first goes from the start animation to the resting view, the second
  // begins the end.
  ASSERT_TRUE(tap("TrainingCompleteDialog"));
  RunFor(0.1);
  ASSERT_TRUE(tap("TrainingCompleteDialog"));
  RunFor(1);
  EXPECT_FALSE(dialog.GetGameObject().ActiveSelf());
  // The new level reaches the training save file.
  const auto before = SaveFiles();
  ASSERT_TRUE(Player().SaveData(PlayerDataManager::SaveDataUpload::Not));
  const auto after = SaveFiles();
  const std::string training = Data::DataStore::GetSaveFileName(Data::DataStore::SaveFileKind::TrainingData);
  ASSERT_TRUE(after.count(training));
  // The file may not exist before the first save, so its appearance counts as written. The order
  // of the condition matters, because at() throws for a missing key.
  EXPECT_TRUE(!before.count(training) || before.at(training) != after.at(training)) << "the training file was written";
}

}  // namespace

namespace {

TEST_F(TrainingScreenTest, TheBackKeyClosesTheProgressDialogAndTheNextOpeningShowsItAgain) {
  UITrainingContent& tab = Tab();
  TrainingNowDialog& dialog = Started(tab);
  ASSERT_TRUE(dialog.GetGameObject().ActiveSelf());
  // The back key goes through the driver and not to the dialog directly, so the test also covers
  // which open screen receives it.
  platform::ui::TestDriver driver{[this] { Frame(1.0 / 60); }};
  // The centring on the selected node holds the back key while it moves.
  ASSERT_TRUE(RunUntil([&] { return !tab.IsScrolling(); }));
  driver.Back();
  EXPECT_TRUE(dialog.GetGameObject().ActiveSelf()) << "it closes with the dialog animation";
  // IsOpen() turns false at once while the object stays active until the closing animation ends.
  // Code that asks whether the dialog is open must not rely on the object's active state.
  EXPECT_FALSE(dialog.IsOpen());
  RunFor(0.5);
  EXPECT_FALSE(dialog.GetGameObject().ActiveSelf());
  EXPECT_TRUE(Trainings().IsTraining()) << "closing changes nothing";
  tab.Close();
  // Opening the tab looks at the running training and not at how the dialog was last left, so a
  // dialog closed by the player comes back.
  tab.Open();
  EXPECT_TRUE(dialog.GetGameObject().ActiveSelf()) << "a running training shows its dialog at the opening";
}

}  // namespace

namespace {

// The training-now text: its dots follow the game clock while a training works, stop
// when the dialog closes and at rest; the gauge's gradient turns at the training's end.
TEST_F(TrainingScreenTest, TheTrainingNowDotsRunWhileATrainingWorksAndTheGaugeTurnsAtItsEnd) {
  UITrainingContent& tab = Tab();
  TrainingNowDialog& dialog = Started(tab);
  // An hour remains, so the seconds run below cannot end the training and stop the dots early.
  Leave(3600);
  RunFor(0.2);
  ASSERT_TRUE(dialog.GetGameObject().ActiveSelf());
  TextEx& text = *dialog.TrainingNowText();
  const std::string term = ScriptLocalization::Common::TrainingNow();
  EXPECT_TRUE(text.IsDotAnimation());
  // Every text it shows in a little over four seconds, in order.
  std::vector<std::string> shown{text.Text()};
  // 270 frames at 60 a second are 4.5 seconds. Only changes are stored, so the list holds the
  // order of the texts and not how long each stayed.
  for (int i = 0; i < 270; ++i) {
    Frame(1.0 / 60);
    if (text.Text() != shown.back()) shown.push_back(text.Text());
  }
  const std::vector<std::string> cycle{term, term + ".", term + "..", term + "...", term};
  ASSERT_GE(shown.size(), cycle.size());
  // Sampling may begin in the middle of a cycle, for example at two dots, so the comparison starts
  // at the first text without dots.
  auto at = std::find(shown.begin(), shown.end(), term);
  ASSERT_NE(at, shown.end());
  // The min keeps the range inside the list. If fewer than five texts follow, the shorter vector
  // compares unequal and the test fails without reading past the end.
  EXPECT_EQ(std::vector<std::string>(at, at + std::min<std::ptrdiff_t>(shown.end() - at, 5)), cycle);

  const TrainingNowDialog::TrainingGauge& gauge = dialog.Gauges().front();
  ASSERT_NE(gauge.gradation.Get(), nullptr);
  struct Look {
    platform::engine::Color top, bottom;
  };
  // Reads the colours anew at each call, so the same helper serves before and after the training's
  // end.
  auto look = [&] { return Look{gauge.gradation.Get()->ColorTop(), gauge.gradation.Get()->ColorBottom()}; };
  EXPECT_EQ(look().top, TrainingNowDialog::TrainingGauge::TrainingTopColor);
  EXPECT_EQ(look().bottom, TrainingNowDialog::TrainingGauge::TrainingBottomColor);
  // White leaves the gradient's colours as they are; another image colour would tint them.
  EXPECT_EQ(gauge.gaugeImage.Get()->GetColor(), (platform::engine::Color{1, 1, 1, 1})) << "the gradient alone colours it";

  // Closed, the dots stop and the text stays; the next opening runs them again.
  dialog.Close();
  // Lets the closing animation finish, since the object is still active until then.
  RunFor(0.5);
  ASSERT_FALSE(dialog.GetGameObject().ActiveSelf());
  EXPECT_FALSE(text.IsDotAnimation());
  dialog.Open();
  RunFor(0.5);
  EXPECT_TRUE(text.IsDotAnimation());

  Leave(0);
  // The text and the gauge have to notice the end by the dialog's own updates in these frames; the
  // test calls no update itself.
  RunFor(1.1);
  EXPECT_FALSE(text.IsDotAnimation()) << "at rest once the training has ended";
  // The dots must be taken off as well as stopped, whatever point of the cycle the end fell on.
  // The two further seconds show that they do not start again.
  EXPECT_EQ(text.Text(), term);
  RunFor(2);
  EXPECT_EQ(text.Text(), term);
  EXPECT_EQ(look().top, TrainingNowDialog::TrainingGauge::TrainingEndTopColor);
  EXPECT_EQ(look().bottom, TrainingNowDialog::TrainingGauge::TrainingEndBottomColor);
}

}  // namespace
