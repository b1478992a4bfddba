// The skeleton every script follows, seen through the real scripts over the real
// progress controller: completion, tutorials off, turns, free screens, the held battle
// and a scene that ends mid-tutorial.
#include "tutorial/FeatureTutorialBed.h"

#include "maingame/scene/GameScene.h"
#include "platform/async/Sequence.h"
#include "platform/engine/Scene.h"
#include "shell/Director.h"
#include "store/groups/ProgressGroups.h"
#include "startup/title/ReincarnationReset.h"
#include "state/player/UserStatusManager.h"

namespace orvane_tutorial_test {
namespace {

using BattleType = Orvane::MainGame::MainGameManager::BattleType;

// Adds nothing to the bed. Its tests look at what the scripts share: taking a turn, getting the
// screen, holding the battle and unwinding when the scene closes.
class TutorialSkeleton : public FeatureTutorialBed {};

TEST_F(TutorialSkeleton, TheTableStartsEighteenEntriesInOrderAndCompletedTypesRegisterNoWait) {
  // The order of the table matters: when two triggers fire together, the position of a script can
  // decide which one sees the free turn first.
  const auto& entries = TutorialManager::Entries();
  ASSERT_EQ(entries.size(), 18u);
  EXPECT_EQ(entries.front().type, TutorialType::StartTutorial);
  EXPECT_EQ(entries[1].type, TutorialType::HeroDeadTutorial);
  EXPECT_EQ(entries[11].type, TutorialType::RankingBattleTutorial);
  EXPECT_EQ(entries[12].type, TutorialType::TrackingCheck);
  EXPECT_FALSE(entries[12].plays) << "the tracking check ends at once";
  EXPECT_EQ(entries.back().type, TutorialType::PreviousLifeDungeon);
  // Wrapped in std::string so that the text is compared and not the pointer.
  EXPECT_EQ(std::string(TutorialManager::TutorialException().what()), "チュートリアル強制終了");

  // Set before StartScene so that the scripts find their tutorials already recorded when the scene
  // starts them.
  completeTutorials = true;
  StartScene();
  EXPECT_EQ(platform::async::RunningCoroutineCount(Tutorials()), 0u) << "every script ended inside StartTutorial";
  EXPECT_TRUE(Tutorials().PlayingScripts().empty());
  EXPECT_FALSE(Progress().IsTutorialComplete(TutorialType::TrackingCheck)) << "the tracking check records nothing";
}

TEST_F(TutorialSkeleton, ThePlayingScriptHoldsTheBattleTheBackKeyAndTheTurn) {
  StartScene();
  ASSERT_TRUE(RunUntil([&] { return Manager().GetBattleType() == BattleType::Battle; }));
  // Counts the coroutines owned by this manager. The check is a lower bound, so further waiting
  // scripts do not break it.
  const size_t waiting = platform::async::RunningCoroutineCount(Tutorials());
  EXPECT_GE(waiting, 4u) << "the four scripts wait for their triggers";
  EXPECT_FALSE(BackKey().IsDefaultBackkey());

  // The higher of the two levels passes both thresholds in a single raise, whichever is the
  // larger.
  RaiseHero(std::max(RankingLevel(), ReincarnationTutorialLevel()));
  // Both triggers fired in one frame: the first to see the turn free plays, the other waits.
  ASSERT_TRUE(RunUntil([&] { return Tutorials().IsStopBattle(); }));
  EXPECT_EQ(Progress().NowTutorialType(), TutorialType::Reincarnation);
  // Two, although one is on screen: a script counts as playing once its trigger has fired, even
  // while it waits for its turn. Scripts still waiting for a trigger are not in the list.
  EXPECT_EQ(Tutorials().PlayingScripts().size(), 2u);
  EXPECT_TRUE(BackKey().IsDefaultBackkey()) << "the back key asks whether to quit";
  // Kept for two comparisons: equal after a second under the hold, and exceeded at the end once
  // the battle runs again.
  const int64_t ticks = Manager().TickCount();
  RunFor(1);
  EXPECT_EQ(Manager().TickCount(), ticks) << "no battle tick while a script plays";
  EXPECT_EQ(Progress().NowTutorialType(), TutorialType::Reincarnation);
  ASSERT_TRUE(RunUntil([&] { return DialogStands() && !Tutorials().IsSpeak(); }));
  Touch();
  EXPECT_TRUE(Progress().IsTutorialComplete(TutorialType::Reincarnation));

  // The ranking battle had waited its turn and takes it now; its dialog opens from the lifted button.
  ASSERT_TRUE(RunUntil([&] { return Progress().NowTutorialType() == TutorialType::RankingBattleTutorial; }));
  // Having the turn is not yet having the screen, so the hold is waited for separately.
  ASSERT_TRUE(RunUntil([&] { return Tutorials().IsStopBattle(); }));
  Orvane::CommonButton* button = HudButton("rankingBattleButton");
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(RunUntil([&] { return LiftOrder(button->GetGameObject()) == Tutorials().GetSortingOrder(true); }));
  // Calls the click handler directly, without a pointer event. The script goes on because the
  // dialog shows.
  button->ClickCallback()();
  ASSERT_TRUE(RunUntil([&] { return Hud().Control("rankingBattleDialog")->ActiveInHierarchy(); }));
  EXPECT_EQ(LiftOrder(button->GetGameObject()), -1) << "released once the dialog shows";
  ReadAndTap();
  ReadAndTap();
  ASSERT_TRUE(RunUntil([&] { return Progress().IsTutorialComplete(TutorialType::RankingBattleTutorial); }));
  EXPECT_FALSE(Progress().IsTutorial());
  EXPECT_FALSE(Tutorials().IsStopBattle());
  EXPECT_FALSE(BackKey().IsDefaultBackkey());
  RunFor(0.5);
  EXPECT_GT(Manager().TickCount(), ticks) << "the battle goes on";
}

TEST_F(TutorialSkeleton, WithTutorialsOffAMainTutorialIsRecordedWhenItsTriggerFiresAndTheOthersStillPlay) {
  // Switched off in the setup step, before the scene starts its scripts.
  StartScene([](Orvane::PlayerDataManager& p) { p.GetTutorialDataController().SetPlayTutorial(false); });
  ASSERT_TRUE(RunUntil([&] { return Manager().GetBattleType() == BattleType::Battle; }));
  EXPECT_FALSE(Progress().IsTutorialComplete(TutorialType::RankingBattleTutorial)) << "not before its trigger";
  RaiseHero(ReincarnationTutorialLevel());
  // A single frame is enough, since with tutorials off the script records itself at the trigger
  // and shows no narration.
  Frame(1.0 / 60);
  EXPECT_TRUE(Progress().IsTutorialComplete(TutorialType::RankingBattleTutorial));
  EXPECT_FALSE(Player().GetUserStatusManager().IsShowNotice(Orvane::NoticeIconSetting::NickName))
      << "no badges without the tutorial";
  ASSERT_TRUE(RunUntil([&] { return Tutorials().IsStopBattle(); })) << "the reincarnation tutorial plays anyway";
  EXPECT_EQ(Progress().NowTutorialType(), TutorialType::Reincarnation);
}

TEST_F(TutorialSkeleton, ATriggerOffANormalStageOrUnderADialogWaitsForAFreeScreen) {
  StartScene();
  ASSERT_TRUE(RunUntil([&] { return Manager().GetBattleType() == BattleType::Battle; }));
  struct Case {
    BattleType state;
    bool plays;
  };
  // Set before the raise, so the trigger fires while the screen is not free. Turn and screen are
  // two separate gates: the script passes the first and waits at the second.
  Manager().SetBattleType(BattleType::LoadResource);
  RaiseHero(RankingLevel());
  RunFor(0.2);
  EXPECT_EQ(Progress().NowTutorialType(), TutorialType::RankingBattleTutorial) << "its turn is taken";
  EXPECT_FALSE(Tutorials().IsStopBattle()) << "but not the screen during a stage change";
  // Direction must stay last. Once the script plays it keeps the battle stopped, so a blocking
  // state tested after it would see true for the wrong reason.
  for (const Case& c : {Case{BattleType::GameStop, false}, Case{BattleType::HeroDead, false},
                        Case{BattleType::BattleClear, false}, Case{BattleType::Direction, true}}) {
    Manager().SetBattleType(c.state);
    Frame(1.0 / 60);
    EXPECT_EQ(Tutorials().IsStopBattle(), c.plays) << Orvane::MainGame::MainGameManager::BattleTypeName(c.state);
  }
}

TEST_F(TutorialSkeleton, TheSceneClosedMidTutorialRecordsNothingAndTheScriptPlaysAgainNextScene) {
  // Started before the scene so that the messages written while it closes are captured.
  CaptureLog();
  StartScene();
  ASSERT_TRUE(RunUntil([&] { return Manager().GetBattleType() == BattleType::Battle; }));
  RaiseHero(RankingLevel());
  ASSERT_TRUE(RunUntil([&] { return Tutorials().IsStopBattle(); }));
  platform::engine::Scenes::LoadSceneAsync("Splash");
  ASSERT_TRUE(RunUntil([] { return !platform::engine::Scenes::IsSceneLoaded("GameScene"); }));
  // Closing the scene ends the playing script with the forced-end exception, and its text reaches
  // the log. A script that had not passed its trigger ends without such a message.
  EXPECT_TRUE(Logged("tutorial StartRankingBattleTutorial ended: チュートリアル強制終了"));
  EXPECT_FALSE(Logged("tutorial StartReincarnationTutorial ended")) << "still before its trigger";

  // What the closed scene leaves running: the next close mid-tutorial leaves no more.
  RunFor(0.5);
  // Baselines for the whole process, taken half a second after the first close. Comparing with
  // them, rather than with zero, leaves out what keeps running outside the scene.
  const size_t sequences = platform::async::RunningCoroutineCount();
  const size_t blocks = platform::async::LivePooledBlocks();

  OpenScene();
  EXPECT_FALSE(Progress().IsTutorialComplete(TutorialType::RankingBattleTutorial));
  // No RaiseHero is needed: the level reached in the first scene still meets the trigger.
  ASSERT_TRUE(RunUntil([&] { return Tutorials().IsStopBattle(); })) << "it plays again from its start";
  EXPECT_EQ(Progress().NowTutorialType(), TutorialType::RankingBattleTutorial);
  // Shows that the open scene really adds sequences; otherwise the equal counts after the close
  // would prove nothing.
  ASSERT_GT(platform::async::RunningCoroutineCount(), sequences);

  platform::engine::Scenes::LoadSceneAsync("Splash");
  ASSERT_TRUE(RunUntil([] { return !platform::engine::Scenes::IsSceneLoaded("GameScene"); }));
  RunFor(0.5);
  EXPECT_EQ(platform::async::RunningCoroutineCount(), sequences) << "no sequence of the scene left running";
  EXPECT_EQ(platform::async::LivePooledBlocks(), blocks) << "no frame of the scene left behind";
}

TEST_F(TutorialSkeleton, AReincarnationClearsTheMainAndReplayedSetsAndKeepsTheKeptOnesAndTheEverCompleted) {
  StartScene();
  Orvane::TutorialDataController& t = Progress();
  // One type from each set: tactics from the main one, guardian orb from the kept one,
  // reincarnation from the replayed one.
  for (TutorialType type : {TutorialType::TacticsTutorial, TutorialType::GuardianOrbTutorial, TutorialType::Reincarnation})
    t.SetTutorialComplete(type);
  // The kept set numbers its bits from 100: 103 - 100 = 3, so the mask is 1 << 3 = 8.
  EXPECT_NE(t.GetTutorialProgress(TutorialType::GuardianOrbTutorial) & (int64_t{1} << 3), 0) << "103 is bit 3 of the kept set";
  // The reset works on stored progress, so the three completions have to be saved before it runs.
  t.SaveTutorial();
  Orvane::Data::DataStore::Reincarnation::SaveReincarnationReset(true);
  ASSERT_TRUE(Orvane::Startup::ApplyReincarnationReset(*director->MasterData(), kStartTime).applied);
  // A fresh controller loads what the reset stored; the old one still holds its sets in memory.
  Orvane::TutorialDataController next;
  next.Initialize();
  EXPECT_TRUE(next.IsTutorialComplete(TutorialType::GuardianOrbTutorial));
  EXPECT_FALSE(next.IsTutorialComplete(TutorialType::TacticsTutorial));
  EXPECT_FALSE(next.IsTutorialComplete(TutorialType::Reincarnation));
  // The ever-completed record is separate from current progress, so tactics reads as not complete
  // and yet completed before.
  EXPECT_TRUE(next.IsAlreadyTutorialComplete(TutorialType::TacticsTutorial));
}

}  // namespace
}  // namespace orvane_tutorial_test
