// Moving along the ladder: the next stage after a boss, the step back after a defeat,
// the events and the first-clear report they raise, the place kept in the save files,
// and the battle records the controller builds for a place.
#include "core/TemporaryDataStorage.h"
#include "services/TrackingManager.h"
#include "state/player/StateOrderLog.h"
#include "state/progression/StageFixture.h"
#include "store/DataStore.h"
#include "store/groups/ProgressGroups.h"

namespace stage_test {
namespace {

using DataType = Orvane::NormalBattleStageData::StageDataType;
using Orvane::EnemyGroupData;

// Drives a StageDataController through clears and defeats, then compares its place, highest stage,
// events and battle records with literal values. In the small fixture cycle 1 has three stages and
// cycle 2 has two, so ids 1 to 3 are 1-1 to 1-3 and ids 4 and 5 are 2-1 and 2-2. Watch must be
// called before the moves whose events a test checks, since the handlers only append to a list
// from then on. The save tests write through the DataStore first and start the controller
// afterwards, because the place is read at the start.
class StageMoves : public StageTest {
 protected:
  // Every event of the controller, in the order raised.
  void Watch(StageDataController& s) {
    s.OnChangeStage.Add([this] { events.push_back("stage"); });
    s.OnChangeMaxStage.Add([this] { events.push_back("max"); });
    s.OnStageClear.Add([this] { events.push_back("clear"); });
  }
  std::string Place(const StageDataController& s) const {
    return std::to_string(s.Cycle()) + "-" + std::to_string(s.Stage()) + (s.IsLoop() ? " loop" : "");
  }
  static int ClearStageId() {
    // The fallback of -100 is no stage id, so a key that was not written fails the comparison
    // instead of passing for a real stage.
    return Orvane::Director::I()->Storage()->Get<int32_t>(Orvane::TempKey::ClearStageId, -100);
  }
  static std::vector<std::string> Attribution() {
    std::vector<std::string> names;
    // Other tracked events are skipped, so the size of the result counts the first-clear reports
    // alone.
    for (const auto& e : Orvane::Director::I()->Tracking()->SentEvents())
      if (e.name == "clearstage") names.push_back(e.parameters.at("clearstagename"));
    return names;
  }
  std::vector<std::string> events;
};

// A highest stage of 0 means nothing is cleared yet, while the stored ClearStageId is already 1;
// the two must not be taken for the same value.
TEST_F(StageMoves, AFreshSaveStartsAtTheFirstStageWithNothingCleared) {
  StageDataController& s = Start();
  EXPECT_EQ(Place(s), "1-1");
  EXPECT_EQ(s.StageId(), 1);
  EXPECT_EQ(s.MaxStageId(), 0);
  EXPECT_EQ(ClearStageId(), 1) << "the stage being played, for the attribution events";
}

TEST_F(StageMoves, NextStageCrossesCyclesAndRaisesTheHighestOnlyForANewClear) {
  StageDataController& s = Start();
  Watch(s);
  s.NextStage();
  s.NextStage();
  EXPECT_EQ(Place(s), "1-3");
  // The first two clears raised events too; emptying the list leaves only those of the move across
  // the cycle border.
  events.clear();
  s.NextStage();  // the last stage of cycle 1
  EXPECT_EQ(Place(s), "2-1");
  // Three stages of cycle 1 plus stage 1 of cycle 2 give id 4, and the highest is one behind
  // because the new stage is not cleared yet.
  EXPECT_EQ(s.StageId(), 4);
  EXPECT_EQ(s.MaxStageId(), 3);
  // The order counts: the highest is already raised when listeners hear of the new stage, and the
  // clear is announced last.
  EXPECT_EQ(events, (std::vector<std::string>{"max", "stage", "clear"}));
  EXPECT_EQ(ClearStageId(), 3);
  EXPECT_EQ(Attribution(), (std::vector<std::string>{"[Stage/StageName_1|English] A-1", "[Stage/StageName_1|English] A-2",
                                                     "[Stage/StageName_1|English] A-3"}));

  // Beaten back to cycle 1's last stage, then cleared again: nothing new is reported.
  events.clear();
  // A true argument steps one stage back, here from id 4 to id 3 across the cycle border, and sets
  // the loop flag as well.
  s.StageLoop(true);
  EXPECT_EQ(Place(s), "1-3 loop");
  EXPECT_EQ(events, std::vector<std::string>{"stage"});
  events.clear();
  s.NextStage();
  EXPECT_EQ(Place(s), "2-1");
  // Id 3 was already the highest, so clearing it again raises no "max" event and sends no fourth
  // report.
  EXPECT_EQ(s.MaxStageId(), 3);
  EXPECT_EQ(events, (std::vector<std::string>{"stage", "clear"}));
  EXPECT_EQ(Attribution().size(), 3u);
  EXPECT_EQ(ClearStageId(), 3);
}

TEST_F(StageMoves, ADefeatInTheBossWaveOnlyStartsTheLoopAndTheFirstStageIsTheFloor) {
  StageDataController& s = Start();
  s.NextStage();
  Watch(s);
  // With false only the loop flag is set: the place stays 1-2 and no listener is called.
  s.StageLoop(false);
  EXPECT_EQ(Place(s), "1-2 loop");
  EXPECT_TRUE(events.empty());
  // Three steps back from 1-2 give 1-1 and then 1-1 twice more. The stage event is raised each
  // time, even when the floor holds the place where it is.
  s.StageLoop(true);
  s.StageLoop(true);
  s.StageLoop(true);
  EXPECT_EQ(Place(s), "1-1 loop");
  EXPECT_EQ(events, (std::vector<std::string>{"stage", "stage", "stage"}));
  EXPECT_EQ(s.MaxStageId(), 1);
}

TEST_F(StageMoves, ThePlaceAndTheHighestComeBackFromTheSaveFiles) {
  {
    StageDataController& s = Start();
    // Five clears from id 1 lead to id 6, the first stage of cycle 3; the defeat then steps back
    // to id 5, which is 2-2.
    for (int i = 0; i < 5; ++i) s.NextStage();
    s.StageLoop(true);
    s.SaveStageData();
    // Sync has to come before ClearCache, so that the second Start rebuilds the place from what
    // was written.
    Orvane::Data::DataStore::Sync();
  }
  Orvane::Data::DataStore::ClearCache();
  StageDataController& s = Start();
  EXPECT_EQ(Place(s), "2-2 loop");
  EXPECT_EQ(s.StageId(), 5);
  EXPECT_EQ(s.MaxStageId(), 5);
  EXPECT_EQ(ClearStageId(), 5);

  // A save of an unchanged place marks no file.
  s.SaveStageData();
  EXPECT_TRUE(Orvane::Data::DataStore::DirtyKinds().empty());
}

TEST_F(StageMoves, ASavedPlaceAheadOfTheSavedHighestRaisesTheHighest) {
  Orvane::Data::StageSaveData place;
  place.SetCycle(2);
  place.SetStage(2);
  Orvane::Data::DataStore::Stage::SaveStageSaveData(place);
  Orvane::Data::DataStore::Stage::SaveMaxStageId(1);
  // Standing on 2-2, id 5, implies that id 4 was cleared, so the saved highest of 1 is lifted to
  // 4.
  EXPECT_EQ(Start().MaxStageId(), 4);
}

TEST_F(StageMoves, ANormalRecordHasTheNonEmptyWavesThenTheBossAndBoxesOnlyOnAFirstClear) {
  StageDataController& s = Start();
  // The count is set before the record is built because it is passed on when the boxes are looked
  // up; the pair {1, 2} checked below is stage id 1 with count 2.
  reincarnation.SetReincarnationCount(2);
  auto run = s.GetBattleStageData(false);
  ASSERT_NE(run, nullptr);
  EXPECT_EQ(run->Type(), Orvane::StageType::Normal);
  EXPECT_EQ(run->DataType(), DataType::Normal);
  ASSERT_EQ(run->GroupList().size(), 3u) << "the empty second wave is left out";
  EXPECT_EQ(run->GroupList()[0].EnemyAppearanceDataList()[0].EnemyId(), 11);
  EXPECT_EQ(run->GroupList()[1].EnemyAppearanceDataList()[0].EnemyId(), 12);
  for (int i = 0; i < 3; ++i) {
    const EnemyGroupData& g = run->GroupList()[static_cast<std::size_t>(i)];
    // The boss closes the list, so only the last of the three groups may carry the boss flags and
    // grade.
    const bool boss = i == 2;
    EXPECT_EQ(g.IsBoss(), boss);
    EXPECT_EQ(g.IsBossField(), boss);
    EXPECT_EQ(g.EnemyGrade(), boss ? Orvane::EnemyGrade::Boss : Orvane::EnemyGrade::Normal);
    EXPECT_EQ(g.EnemyType(), Orvane::EnemyType::Normal);
  }
  // Four ids come from three groups, so the list is gathered per enemy and not per wave.
  EXPECT_EQ(run->GetEnemyIdList(), (std::vector<int32_t>{11, 12, 13, 20}));
  EXPECT_EQ(run->SacredBoxList(), (std::vector<int32_t>{700001, 700002}));
  EXPECT_EQ(treasures.asked, (std::vector<std::pair<int32_t, int32_t>>{{1, 2}}));
  EXPECT_EQ(run->BackgroundFileName(), "BG11");
  EXPECT_EQ(run->StageName(), "<color=#111111FF>[Stage/StageName_1|]</color> A-<color=#FFFFFFFF>1</color>");
  EXPECT_EQ(run->Stage(), 1);

  // Cleared before: no boxes, in any kind of run; a loop never has any.
  struct Case {
    int stageId;
    bool isLoop, isChallengeBoss;
    DataType type;
    std::size_t waves;
    bool boxes;
  };
  // With the highest at 2, stage 2 counts as cleared and stage 3 as a first clear; the cases below
  // differ in boxes for that reason.
  s.SetMaxStageId(2);
  for (const Case& c : std::vector<Case>{{2, false, false, DataType::Normal, 2, false},
                                         {2, false, true, DataType::BossOnly, 1, false},
                                         {3, false, true, DataType::BossOnly, 1, true},
                                         {3, true, false, DataType::NormalLoop, 1, false},
                                         {3, false, false, DataType::Normal, 2, true}}) {
    SCOPED_TRACE(c.stageId);
    const auto r = s.GetBattleStageData(c.stageId, c.isLoop, c.isChallengeBoss);
    EXPECT_EQ(r->DataType(), c.type);
    EXPECT_EQ(r->GroupList().size(), c.waves);
    EXPECT_EQ(r->SacredBoxList().empty(), !c.boxes);
    // A loop record holds the normal wave without a boss, so its last group is the one exception.
    EXPECT_EQ(r->GroupList().back().IsBoss(), c.type != DataType::NormalLoop);
  }
}

// The bool argument asks for the boss and wins over the saved loop flag; the flag itself stays set
// until NextStage clears it.
TEST_F(StageMoves, TheSavedLoopFlagGivesALoopRecordUntilTheBossIsChallenged) {
  StageDataController& s = Start();
  s.StageLoop(false);
  EXPECT_EQ(s.GetBattleStageData(false)->DataType(), DataType::NormalLoop);
  EXPECT_EQ(s.GetBattleStageData(true)->DataType(), DataType::BossOnly);
  s.NextStage();
  EXPECT_EQ(s.GetBattleStageData(false)->DataType(), DataType::Normal);
}

TEST_F(StageMoves, NormalEnemyAttackIsCappedAtStageSevenHundredsButNotTheBossesNorTheRateBundle) {
  StageDataController& s = Start();
  // Stage id 4 attacks at 20.25, above the 13.5 every stage past the table has.
  const auto run = s.GetBattleStageData(4, false, false);
  EXPECT_EQ(run->AttackRate(), N(13.5));
  // The boss rate keeps its full 324 although the normal rate of the same record is cut from 20.25
  // to 13.5.
  EXPECT_EQ(run->BossAttackRate(), N(324));
  EXPECT_EQ(run->HitPointRate(), N(6));
  // The status bundle still says 20.25, so the cap belongs to building the battle record and must
  // not be written back into the bundle.
  EXPECT_EQ(s.GetBattleStageStatusData(4).AttackRate, N(20.25));
  EXPECT_EQ(s.GetBattleStageData(2, false, false)->AttackRate(), N(2.25)) << "below the cap";
}

TEST_F(StageMoves, BossTimeIsTheDefaultPlusTheSkillBonusWhenTheRecordIsBuilt) {
  StageDataController& s = Start();
  EXPECT_EQ(s.GetBattleStageData(false)->BossBattleTime(), 25.0f);
  s.AddBossBattleTime(7.5f);
  // This record is held across the next change of the bonus to show that its time was fixed when
  // it was built: 25 + 7.5 = 32.5, while a later record gets 25 + 3 = 28.
  const auto before = s.GetBattleStageData(false);
  s.AddBossBattleTime(3.0f);  // sets, does not add
  EXPECT_EQ(before->BossBattleTime(), 32.5f);
  EXPECT_EQ(s.GetBattleStageData(true)->BossBattleTime(), 28.0f);
}

TEST_F(StageMoves, OfflineRewardsAreTheStagesFlooredValuesAndItsCyclesRarityRow) {
  StageDataController& s = Start();
  // Four clears lead to id 5, whose 72 gold and 15.625 matatabi are halved and floored to 36 and
  // 7.
  for (int i = 0; i < 4; ++i) s.NextStage();
  NumeralEx gold, matatabi;
  float items = 0;
  const Orvane::Data::ILotteryData* table = nullptr;
  s.GetOfflineRewardData(gold, matatabi, items, table);
  EXPECT_EQ(gold, N(36));
  EXPECT_EQ(matatabi, N(7));
  EXPECT_EQ(items, 2.0f);
  // Pointers are compared, so the table has to be the cycle's own status row and not an equal
  // copy.
  EXPECT_EQ(table, s.GetStageStatusMasterData(2));
  // Id 9 is stage 2 of cycle 4, past the table, so the row of cycle -1 supplies the rarities.
  s.GetOfflineRewardData(9, gold, matatabi, items, table);
  EXPECT_EQ(table, s.GetStageStatusMasterData(-1));
}

}  // namespace
}  // namespace stage_test
