// Hero training: timers on the game clock with their rates, shortenings, gem finishes
// and reminders; the tree's openings; the save round trip.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "core/Localization.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/ItemType.h"
#include "state/progression/TrainingAwayLines.h"
#include "state/progression/TrainingDataController.h"
#include "state/progression/ProgressionStateFixture.h"
#include "store/groups/ProgressGroups.h"
#include "terms/ScriptLocalization.h"

namespace progression_test {
namespace {

using Orvane::SpecialStatusType;
using Orvane::TrainingData;
using Orvane::TrainingDataController;
using Orvane::TrainingTimeData;
using S = SpecialStatusType;

// Runs hero training on a fake game clock, from the start of a record through rate changes,
// shortenings and gem finishes to its completion. A started training owns a running record that
// fills a slot and, until its end, has a reminder. Reaching the end only marks the record;
// TrainingComplete then raises the level and frees the slot. The tests move time with Step and
// switch special statuses on and off, then read the training row, the running record and the
// scheduled reminders together. The helpers dereference without a check, so Running needs a record
// that still exists.
class TrainingTest : public ProgressionStateTest {
 protected:
  TrainingDataController& Training() { return player->GetTrainingDataController(); }
  TrainingData& Row(int id) { return *Training().GetTrainingData(id); }
  TrainingTimeData& Running(int id) { return *Training().GetRunningTraining(id); }
  int64_t Duration(int id) { return Running(id).EndTime() - Running(id).StartTime(); }
};

// The two statuses are nested: the second shortens only when the first is active, so {false, true}
// stays at 1800. The first alone leaves 80 percent, 1440, and both leave 60 percent, 1080; the
// skill rate then multiplies the result, as in 1080 x 0.9 = 972.
TEST_F(TrainingTest, TimeGrowsWithLevelAndShrinksByNestedStatusesAndTheSkillInSinglePrecision) {
  struct Case {
    bool first, second;
    float skill;
    int64_t seconds;
  };
  // Level 2 of a 600-second training: 1800 seconds before any rate.
  const Case cases[] = {
      {false, false, 1.0f, 1800}, {false, true, 1.0f, 1800}, {true, false, 1.0f, 1440},
      {true, true, 1.0f, 1080},   {true, true, 0.9f, 972},   {true, false, 0.9f, 1296},
      // 0.7f x 1800 is 1259.99998 in double; as a float product it is 1260.
      {false, false, 0.7f, 1260}, {false, true, 0.7f, 1260},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.first << c.second << " skill " << c.skill);
    OpenQuiet();
    Row(1).ReincarnationLevelUp(2, false);
    // TrainingTime is the time before any rate: 600 x (2 + 1) = 1800. The rates show only in the
    // running record.
    EXPECT_EQ(Row(1).TrainingTime(), 1800);
    if (c.first) Activate(S::TrainingTimeShorting1);
    if (c.second) Activate(S::TrainingTimeShorting2);
    // All rates are in place before the start, so this test covers the duration fixed at the
    // start; changes during a run have their own test.
    Training().SetTrainingTimeRate(c.skill);
    Training().StartTraining(1);
    EXPECT_EQ(Duration(1), c.seconds);
    EXPECT_EQ(Running(1).TrainingRemainingTime(), c.seconds);
    // Removed at the end of each pass, so that a status from one case cannot shorten the next.
    Status(S::TrainingTimeShorting1).Delete();
    Status(S::TrainingTimeShorting2).Delete();
  }
}

// As with the time, the second discount needs the first. From 150 protein the first leaves 70
// percent, 105, and both leave 30 percent, 45.
TEST_F(TrainingTest, ProteinDiscountsNestAndFloorTheCost) {
  struct Case {
    bool first, second;
    int64_t protein;
  };
  // Level 1 of the root: 100 + 50 = 150 protein.
  const Case cases[] = {{false, false, 150}, {false, true, 150}, {true, false, 105}, {true, true, 45}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.first << c.second);
    OpenQuiet();
    Row(1).ReincarnationLevelUp(1, false);
    if (c.first) Activate(S::ProteinDiscount1);
    if (c.second) Activate(S::ProteinDiscount2);
    EXPECT_EQ(Row(1).ProteinCount(), c.protein);
    Status(S::ProteinDiscount1).Delete();
    Status(S::ProteinDiscount2).Delete();
  }
  // The cost of reaching a level from 0, before discounts: 3 x 100 + 3 x 50.
  EXPECT_EQ(Row(1).GetUseProtein(3), NumeralEx(450));
  EXPECT_EQ(Row(1).GetUseProtein(0), NumeralEx(0));
}

TEST_F(TrainingTest, RateChangesAndShorteningsMoveRunningEndsAndTheirReminders) {
  OpenQuiet();
  Row(1).ReincarnationLevelUp(2, false);
  Training().StartTraining(1);
  ASSERT_EQ(Reminders().size(), 1u);
  EXPECT_EQ(Reminders()[0].index, 0);
  EXPECT_EQ(Reminders()[0].seconds, 1800);

  // Activating a status reaches a training that already runs: its end moves at once and the
  // reminder is scheduled anew, with no restart of the record.
  Activate(S::TrainingTimeShorting1);
  EXPECT_EQ(Duration(1), 1440);
  EXPECT_EQ(Reminders()[0].seconds, 1440);
  Training().SetTrainingTimeRate(0.5f);
  // Half of the 1440 seconds left by the status, so the skill rate and the status still multiply
  // while the record runs.
  EXPECT_EQ(Duration(1), 720);
  EXPECT_EQ(Reminders()[0].seconds, 720);

  // Both rates are undone first, so the record is back at 1800 seconds and the shortening can be
  // measured alone.
  Training().SetTrainingTimeRate(1.0f);
  Status(S::TrainingTimeShorting1).Delete();
  Step(100.0);
  EXPECT_EQ(Running(1).TrainingRemainingTime(), 1700);
  // A shortening is kept as added time of 1800 seconds and leaves the rates alone. More than the
  // 1700 seconds left are taken off, so the record ends and its reminder goes.
  Training().TrainingShort(1);
  EXPECT_EQ(Running(1).AddTime(), 1800);
  EXPECT_EQ(Training().TrainingShortCount(), 1);
  // The end is 1800 seconds nearer: 1700 seconds left become none.
  EXPECT_TRUE(Running(1).IsEndTraining());
  EXPECT_TRUE(Reminders().empty());

  // A record still running after a shortening keeps its reminder, 30 minutes sooner.
  OpenQuiet();
  // A long training is needed here, because a shortening of 1800 seconds would end a short one:
  // level 99 gives 6000 seconds, of which 4200 remain.
  Row(4).ReincarnationLevelUp(99, false);
  Training().StartTraining(4);  // 60 x 100 seconds
  EXPECT_EQ(Reminders()[0].seconds, 6000);
  Training().TrainingShort(4);
  EXPECT_EQ(Running(4).TrainingRemainingTime(), 4200);
  EXPECT_EQ(Reminders()[0].seconds, 4200);
  // The screen stops at three a day, four with the ad count-up; the count starts again daily.
  EXPECT_EQ(Training().MaxShortingCount(), 3);
  Activate(S::TrainingAdCountUp);
  EXPECT_EQ(Training().MaxShortingCount(), 4);
  // Resets only the count of shortenings used; the maximum comes from the status and is not
  // touched.
  Training().ResetTrainingShortCount();
  EXPECT_EQ(Training().TrainingShortCount(), 0);
}

// The remaining time is rounded up to whole minutes. At 539 seconds 61 are left, which count as 2
// minutes and cost 20; at 540 exactly 60 are left and cost 10; from 600 on the cost is 0 and does
// not turn negative.
TEST_F(TrainingTest, GemCostIsTenPerStartedMinuteAndNothingOnceEnded) {
  OpenQuiet();
  struct Case {
    int64_t elapsed, gems;
  };
  // 600-second records started `elapsed` seconds ago.
  const Case cases[] = {{0, 100}, {539, 20}, {540, 10}, {599, 10}, {600, 0}, {700, 0}, {100000, 0}};
  for (const Case& c : cases) {
    // The start is placed in the past instead of moving the clock, so each case is a separate
    // record and no training is started.
    auto record = Training().GetTrainingTimeData(1, Now() - c.elapsed, 600, 1.0f, 0);
    EXPECT_EQ(record->UseGemCount(), c.gems) << c.elapsed;
  }
  // Spending the cost of an ended record takes nothing and gives nothing.
  Orvane::ItemStatusData* gems = player->GetItemStatusController().GetItemStatusData(Orvane::ItemType::Gem);
  ASSERT_NE(gems, nullptr);
  gems->Add(50, Orvane::PaymentType::Free);
  const double before = static_cast<double>(Orvane::Utility::NumeralEx(gems->Quantity()));
  auto ended = Training().GetTrainingTimeData(1, Now() - 700, 600, 1.0f, 0);
  // Using an amount of 0 must still report success, so finishing an ended record does not fail for
  // lack of gems.
  EXPECT_TRUE(gems->Use(static_cast<int32_t>(ended->UseGemCount())));
  EXPECT_EQ(static_cast<double>(Orvane::Utility::NumeralEx(gems->Quantity())), before);
}

TEST_F(TrainingTest, CompletionNeedsTheEndAndRaisesTheSkillValue) {
  PlayerDataManager& p = Open();
  const int32_t skill = Row(1).SkillId();
  // The skill's value is read before the training, so the check below measures the gain and not an
  // assumed starting value.
  const float before = p.GetMainSkillManager().GetValue(skill);
  Training().StartTraining(1);
  // Completing too early is ignored: the level stays 0 and the record keeps running.
  Training().TrainingComplete(1);
  EXPECT_EQ(Row(1).Level(), 0);
  ASSERT_NE(Training().GetRunningTraining(1), nullptr);

  Step(599.0);
  EXPECT_FALSE(Running(1).IsEndTraining());
  int changes = 0;
  // Subscribed one second before the end, so the count covers the end itself and not the changes
  // raised at the start.
  Training().OnChangeStatus += [&] { ++changes; };
  Step(1.0);
  EXPECT_TRUE(Running(1).IsEndTraining());
  EXPECT_EQ(changes, 1);  // the clock watch saw the end
  // Once the end has been seen the record stops watching the clock, so later steps do not report
  // it again.
  EXPECT_FALSE(Running(1).IsWatching());
  // Ended but not completed: the slot stays taken.
  EXPECT_TRUE(Training().IsMaxTraining());

  // Now the same call succeeds: it raises the level, removes the record and passes the new value
  // on to the skill manager.
  Training().TrainingComplete(1);
  EXPECT_EQ(Row(1).Level(), 1);
  EXPECT_FLOAT_EQ(Row(1).Value(), 2.0f);
  EXPECT_EQ(Training().GetRunningTraining(1), nullptr);
  EXPECT_FLOAT_EQ(p.GetMainSkillManager().GetValue(skill), before + 2.0f);

  // A gem or doping finish ends the record at once.
  Training().StartTraining(1);
  // At level 1 the time is 600 x (1 + 1) = 1200 seconds.
  EXPECT_EQ(Running(1).TrainingTime(), 1200);
  // This only brings the end forward. The level changes with the TrainingComplete that follows, so
  // both calls are needed in this order.
  Training().TrainingCompleteShort(1);
  EXPECT_TRUE(Running(1).IsEndTraining());
  EXPECT_EQ(Running(1).UseGemCount(), 0);
  Training().TrainingComplete(1);
  EXPECT_EQ(Row(1).Level(), 2);
  EXPECT_FLOAT_EQ(Row(1).GetLastValue(), 2.0f);
  EXPECT_FLOAT_EQ(Row(1).GetNextValue(), 3.0f);
}

TEST_F(TrainingTest, ParallelTrainingGivesTwoSlotsAndBothKeepRunningWhenItEnds) {
  OpenQuiet();
  Row(1).ReincarnationLevelUp(3, false);
  EXPECT_EQ(Training().ParallelTrainingCount(), 1);
  Activate(S::ParallelTraining);
  EXPECT_EQ(Training().ParallelTrainingCount(), 2);
  // The first start leaves a slot free only because the status raised the count to two; the second
  // one fills it.
  Training().StartTraining(1);
  EXPECT_FALSE(Training().IsMaxTraining());
  Training().StartTraining(4);
  EXPECT_TRUE(Training().IsMaxTraining());
  ASSERT_EQ(Reminders().size(), 2u);
  EXPECT_EQ(Reminders()[0].index, 0);
  EXPECT_EQ(Reminders()[1].index, 1);

  // Losing the status lowers the number of slots but must not drop a record that already runs, so
  // for a while two records stand against one slot.
  Status(S::ParallelTraining).Delete();
  EXPECT_EQ(Training().TrainingTimeDataList().size(), 2u);
  Training().TrainingCompleteShort(1);
  Training().TrainingComplete(1);
  // One record left still fills the single slot; the reminder list is rebuilt from 0.
  EXPECT_TRUE(Training().IsMaxTraining());
  ASSERT_EQ(Reminders().size(), 1u);
  EXPECT_EQ(Reminders()[0].index, 0);
  Training().TrainingCompleteShort(4);
  Training().TrainingComplete(4);
  // Only when the second record is gone too does the number of records fall below the single slot.
  EXPECT_FALSE(Training().IsMaxTraining());
  EXPECT_TRUE(Reminders().empty());
}

TEST_F(TrainingTest, RemindersLeaveOtherKindsAlone) {
  OpenQuiet();
  // A notice of another kind is scheduled first, so that the finish below would show it if all
  // notices were cleared and not just the training ones.
  notices->AddLocalNotification(Orvane::NoticeType::OfflineRewared, "t", "m", 100);
  Training().StartTraining(1);
  EXPECT_EQ(notices->Schedule().size(), 2u);
  const auto reminder = Reminders().at(0);
  EXPECT_EQ(reminder.title, Orvane::ScriptLocalization::Notification::Training_Title());
  // One of the three messages, drawn at random.
  std::vector<std::string> messages;
  for (int i = 0; i < 3; ++i)
    messages.push_back(Orvane::Localization::GetText(Orvane::LocalizeSheet::Notification,
                                                     "Training" + std::to_string(i) + "_Message"));
  EXPECT_NE(std::find(messages.begin(), messages.end(), reminder.body), messages.end()) << reminder.body;
  // Two different texts show that the index in the term matters; equal ones would make the search
  // above prove little.
  EXPECT_NE(messages[0], messages[1]);
  EXPECT_EQ(reminder.fireTime, Now() + 600);
  Training().TrainingCompleteShort(1);
  // The finish removes the training reminder at once and leaves one entry, whose kind is checked
  // next.
  ASSERT_EQ(notices->Schedule().size(), 1u);
  EXPECT_EQ(notices->Schedule().begin()->second.id, Orvane::NoticeType::OfflineRewared);
}

TEST_F(TrainingTest, LevelsAreCutToTheMaximumAndOnlyTheLargestLevelMaxesAnInfiniteTraining) {
  Orvane::Data::TrainingSaveData saved;
  saved.SetId(1);
  saved.SetLevel(10);
  // The save is written before the player opens, because the level is cut while loading: 10
  // becomes 3, the maximum of training 1.
  Orvane::Data::DataStore::Training::SaveTrainingData({saved});
  OpenQuiet();
  EXPECT_EQ(Row(1).Level(), 3);
  EXPECT_TRUE(Row(1).IsMaxLevel());
  // At the maximum a further LevelUp does nothing; without that guard the level would become 4.
  Row(1).LevelUp();
  EXPECT_EQ(Row(1).Level(), 3);

  EXPECT_TRUE(Row(4).IsInfinite());
  Row(4).ReincarnationLevelUp(1'000'000, false);
  EXPECT_FALSE(Row(4).IsMaxLevel());
  // The two amounts add up to one below the int32_t maximum, 1,000,000 + (max - 1,000,001) = max -
  // 1, so the sum does not overflow and the last step is left to LevelUp.
  Row(4).ReincarnationLevelUp(std::numeric_limits<int32_t>::max() - 1'000'001, false);
  EXPECT_FALSE(Row(4).IsMaxLevel());
  Row(4).LevelUp();
  EXPECT_EQ(Row(4).Level(), std::numeric_limits<int32_t>::max());
  EXPECT_TRUE(Row(4).IsMaxLevel());
}

TEST_F(TrainingTest, TrainingsOpenWhenTheirParentMaxesOrOnceTrained) {
  OpenQuiet();
  EXPECT_TRUE(Row(1).IsOpen());
  EXPECT_FALSE(Row(2).IsOpen());
  int opened = 0;
  // The handler is attached while training 2 is still closed, so the count shows the moment its
  // parent reaches the maximum.
  Row(2).OnOpen += [&] { ++opened; };
  // Level 2 of 3 is not enough; the child opens at the parent's maximum and not at its first
  // level.
  Row(1).ReincarnationLevelUp(2, false);
  EXPECT_FALSE(Row(2).IsOpen());
  EXPECT_EQ(opened, 0);
  Row(1).LevelUp();
  EXPECT_TRUE(Row(2).IsOpen());
  EXPECT_TRUE(Row(2).IsActive());
  EXPECT_EQ(opened, 1);

  // Trained once (or forced open by the reincarnation restore), a training stays open.
  OpenQuiet();
  // Training 1 is not maxed here, so the level of training 2 itself is what keeps it open.
  Row(2).ReincarnationLevelUp(1, false);
  EXPECT_TRUE(Row(2).IsOpen());
  // A gain of 0 levels with true opens the training without training it, so the flag works
  // independently of the level.
  Row(3).ReincarnationLevelUp(0, true);
  EXPECT_TRUE(Row(3).IsOpen());
  // Open but the hero is too weak.
  EXPECT_FALSE(Row(3).IsActive());
}

// Built without a player or controller, so the levels are set by hand. Level 2 is too low, 3
// clears the condition, and 4 and 10 must not raise either event again.
TEST(TrainingDataTest, TheHeroLevelEventComesOnce) {
  Orvane::Data::TrainingMasterData row;
  row.a = 9;
  row.d = 5;
  row.l = 3;
  Orvane::Data::TrainingSaveData save;
  save.SetId(9);
  TrainingData training(row, save);
  int cleared = 0;
  int opened = 0;
  training.OnClearHeroLevel += [&] { ++cleared; };
  training.OnOpen += [&] { ++opened; };
  training.SetHeroLevel(2);
  EXPECT_FALSE(training.IsClearHeroLevel());
  training.SetHeroLevel(3);
  training.SetHeroLevel(4);
  training.SetHeroLevel(10);
  EXPECT_TRUE(training.IsActive());
  EXPECT_EQ(cleared, 1);
  EXPECT_EQ(opened, 1);
}

// Each step changes one condition and asks again, so the steps build on each other and cannot be
// reordered.
TEST_F(TrainingTest, PossibleTrainingNeedsAnActiveIdleUnmaxedTrainingThatTheProteinCovers) {
  OpenQuiet();
  Orvane::ItemStatusData* protein = player->GetItemStatusController().GetItemStatusData(Orvane::ItemType::Protein);
  ASSERT_NE(protein, nullptr);
  EXPECT_FALSE(Training().IsPossibleTraining(protein));  // none held; 1 is the cheapest
  protein->Add(1, Orvane::PaymentType::Free);
  EXPECT_TRUE(Training().IsPossibleTraining(protein));  // training 4
  // The second slot keeps room for another training, so the false below comes from the price: 1
  // protein is held and training 1 costs 100.
  Activate(S::ParallelTraining);
  Training().StartTraining(4);
  EXPECT_FALSE(Training().IsPossibleTraining(protein));  // 4 runs, 1 costs 100
  protein->Add(99, Orvane::PaymentType::Free);
  // With 1 + 99 = 100 protein held, the cost of training 1 is met exactly, which is enough.
  EXPECT_TRUE(Training().IsPossibleTraining(protein));
  // 1 maxed opens 2, which costs 10.
  Row(1).ReincarnationLevelUp(3, false);
  // The amount held is unchanged; the answer now rests on training 2, because training 1 is at its
  // maximum and no longer counts.
  EXPECT_TRUE(Training().IsPossibleTraining(protein));
  // 1 and 2 maxed, 3 needs a stronger hero, 4 runs.
  Row(2).ReincarnationLevelUp(5, false);
  EXPECT_TRUE(Row(3).IsOpen());
  EXPECT_FALSE(Row(3).IsActive());
  EXPECT_FALSE(Training().IsPossibleTraining(protein));
}

TEST_F(TrainingTest, TrainingOpensOnTheFirstProteinAndStaysOpen) {
  OpenQuiet();
  EXPECT_FALSE(Training().IsOpenTraining());
  int opened = 0;
  Training().OnOpenTraining += [&] { ++opened; };
  Orvane::ItemStatusData* protein = player->GetItemStatusController().GetItemStatusData(Orvane::ItemType::Protein);
  protein->Add(5, Orvane::PaymentType::Free);
  // The protein is spent again, so the opening cannot depend on the amount held now; it is
  // remembered, and the restart below shows that it is saved too.
  protein->Use(5);
  EXPECT_TRUE(Training().IsOpenTraining());
  EXPECT_EQ(opened, 1);
  player->SaveData(PlayerDataManager::SaveDataUpload::Not);
  Restart();
  EXPECT_TRUE(Training().IsOpenTraining());
}

TEST_F(TrainingTest, SaveAndReloadKeepRunningTrainingsAndCounts) {
  OpenQuiet();
  Activate(S::ParallelTraining);
  // At level 1 the training runs 1200 seconds and is still going at the restart, which the
  // reminder check needs.
  Row(1).ReincarnationLevelUp(1, false);
  Training().StartTraining(1);
  Training().StartTraining(4);
  // Training 4 is shorter than the 1800 seconds taken off, so it is saved as ended but not
  // completed. The restart thus meets both kinds of record.
  Training().TrainingShort(4);
  Training().SetScrollScale(1.5f);
  const int64_t end1 = Running(1).EndTime();
  player->SaveData(PlayerDataManager::SaveDataUpload::Not);

  Restart();
  player->GetMainSkillManager().OnSkillUpdateCallback.Clear();
  ASSERT_EQ(Training().TrainingTimeDataList().size(), 2u);
  // The stored end is compared and not the time left, so a reload that started the training afresh
  // would fail here.
  EXPECT_EQ(Running(1).EndTime(), end1);
  EXPECT_EQ(Running(4).AddTime(), 1800);
  EXPECT_TRUE(Running(4).IsEndTraining());
  EXPECT_EQ(Training().TrainingShortCount(), 1);
  EXPECT_EQ(Row(1).Level(), 1);
  EXPECT_FLOAT_EQ(Training().ScrollScale(), 1.5f);
  // Reminders come back for the record still running only.
  ASSERT_EQ(Reminders().size(), 1u);
  EXPECT_EQ(Reminders()[0].seconds, Running(1).TrainingRemainingTime());
  // The watch was set up again from the stored times.
  Step(static_cast<double>(Running(1).TrainingRemainingTime()));
  EXPECT_TRUE(Running(1).IsEndTraining());
  Training().TrainingComplete(1);
  EXPECT_EQ(Row(1).Level(), 2);
}

// The report takes the end from the record and the gem cost from the clock. After 60 seconds 540
// are left, 9 minutes, hence 90.
TEST_F(TrainingTest, AwayLinesShowRunningTrainingsAndTheLabLevel) {
  OpenQuiet();
  EXPECT_EQ(Orvane::TrainingAwayLines(Training(), player->GetResearchDataController()),
            "trainings: none running\nlab level: 0\n");
  Training().StartTraining(1);
  // Taken before the clock moves, so the same end is expected in both reports.
  const int64_t end = Now() + 600;
  Step(60.0);
  EXPECT_EQ(Orvane::TrainingAwayLines(Training(), player->GetResearchDataController()),
            "training 1: ends " + std::to_string(end) + ", running, gem cost 90\nlab level: 0\n");
  // Long past its end the training is still listed, now as ended and at no cost, because only a
  // completion removes the record.
  Step(3600.0);
  EXPECT_EQ(Orvane::TrainingAwayLines(Training(), player->GetResearchDataController()),
            "training 1: ends " + std::to_string(end) + ", ended, gem cost 0\nlab level: 0\n");
}

}  // namespace
}  // namespace progression_test
