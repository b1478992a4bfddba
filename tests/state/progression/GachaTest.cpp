// The summon pools over the packaged emission tables: normal levels leave at 50, 150,
// 400 and 1000 summons (level 5 is the top), guardian levels at 30 and 100.
#include <gtest/gtest.h>

#include "core/Define.h"
#include "platform/random/Random.h"
#include "state/progression/GachaDataController.h"
#include "state/progression/Lottery.h"
#include "state/progression/ProgressionReportLines.h"
#include "state/progression/ReincarnationController.h"
#include "state/progression/StageDataController.h"
#include "store/groups/ProgressGroups.h"
#include "store/groups/StatusGroups.h"
#include "ProgressionStateFixture.h"

namespace progression_test {
namespace {

using Orvane::GachaData;
using Orvane::GachaDataController;
using Orvane::GachaLotType;
using Orvane::GachaType;
using Orvane::SpecialStatusType;

// The accessors go through player on each call, so after a Restart they reach the pools of the
// player loaded then. A reference kept from before a Restart has to be fetched again, which is why
// the tests call Pool() and Normal() afresh afterwards.
class GachaTest : public ProgressionStateTest {
 protected:
  // Written straight to the store and synced, so it belongs before Open or Restart: the player
  // then starts with this count.
  static void SaveCount(int32_t count) {
    Orvane::Data::DataStore::Reincarnation::SaveReincarnationCount(count);
    Orvane::Data::DataStore::Sync();
  }
  Orvane::ReincarnationController& Reincarnation() { return player->GetReincarnationController(); }
  GachaDataController& Pools() { return player->GetGachaDataController(); }
  GachaData& Pool(GachaType type) { return *Pools().GetGachaData(type); }
  Orvane::NormalGachaData& Normal(GachaType type) { return *Pools().GetNormalGachaData(type); }
  Orvane::GuardianGachaData& Guardian() { return *Pools().GetGuardianGachaData(); }

  // A new highest stage id as the stage controller announces it.
  void ReachStage(int32_t stageId) {
    Orvane::StageDataController& stage = player->GetStageDataController();
    // The id is stored before the event is raised, so a listener that reads MaxStageId sees the
    // new stage. Stages in between are jumped over: ReachStage(300) announces 300 alone, not 100
    // and 200.
    stage.SetMaxStageId(stageId);
    stage.OnChangeMaxStage.Invoke();
  }
};

// Runs each total from an empty saved list, so the expected level, progress and span depend on
// that total alone and not on the case before it.
TEST_F(GachaTest, LevelsFollowTheTotalCountAndOnlyRise) {
  struct Case {
    int32_t total;
    int32_t level;
    int32_t count;    // progress inside the level
    int32_t request;  // span of the level
  };
  // Totals sit on both sides of a threshold because reaching it exactly is enough: 149 is level 2
  // with 149 - 50 = 99 of 100, while 150 is level 3 with 0 of 250. At the top level the count goes
  // on from 1000, so 5000 gives 4000, and the request is the same negative value for both totals
  // instead of a span.
  const Case cases[] = {
      {0, 1, 0, 50},       {49, 1, 49, 50},   {50, 2, 0, 100},   {149, 2, 99, 100},
      {150, 3, 0, 250},    {999, 4, 599, 600}, {1000, 5, 0, -1001}, {5000, 5, 4000, -1001},
  };
  for (const Case& c : cases) {
    Orvane::Data::DataStore::Gacha::SaveGachaDataList({});
    OpenQuiet();
    GachaData& pool = Pool(GachaType::SpecialMove);
    int levelUps = 0;
    // Removed at the end of the case: the pool outlives this loop's counter.
    const auto levelUpHandler = pool.OnStatusUpdate.Add([&] { ++levelUps; });
    // One jump: every threshold below the total is passed at once.
    if (c.total > 0) pool.Lottery(c.total);
    EXPECT_EQ(pool.Level(), c.level) << c.total;
    EXPECT_EQ(pool.Count(), c.count) << c.total;
    EXPECT_EQ(pool.RequestCount(), c.request) << c.total;
    EXPECT_EQ(pool.IsLevelMax(), c.level == 5) << c.total;
    // The event is expected once per Lottery call, not once per level: 49 stays at level 1 and
    // still raises it, and 5000 crosses four thresholds and raises it once.
    EXPECT_EQ(levelUps, c.total > 0 ? 1 : 0);
    EXPECT_EQ(Pools().GetTypeEmissionRateMasterData(GachaType::SpecialMove)->Level(), c.level);
    // This lookup takes the total as an argument, where the one above goes by the pool's own
    // state; both must land on the same table.
    EXPECT_EQ(Pools().GetRequestEmissionRateMasterData(GachaType::SpecialMove, c.total)->Level(), c.level);
    pool.OnStatusUpdate.Remove(levelUpHandler);
  }
  // The top level stays; a lower saved total never lowers a level.
  GachaData& pool = Pool(GachaType::SpecialMove);
  // Continues from the 5000 summons of the last case, so the pool is already at the top when the
  // large count arrives.
  pool.Lottery(100000);
  EXPECT_EQ(pool.Level(), 5);
  // Two thresholds make three levels. The 30 summons below meet the first one exactly, which is
  // enough for level 2.
  EXPECT_EQ(Pool(GachaType::Guardian).MaxLevel(), 3);
  Pool(GachaType::Guardian).Lottery(30);
  EXPECT_EQ(Pool(GachaType::Guardian).Level(), 2);
}

// Keeps the two totals apart: TotalCount holds the real summons, GachaTotalCount also holds the
// boosted extra, and the level follows the second.
TEST_F(GachaTest, CountsStopAtTheCapAndTheBoostCountsTwice) {
  OpenQuiet();
  GachaData& pool = Pool(GachaType::WeaponArmor);
  pool.Lottery(10);
  EXPECT_EQ(pool.GachaTotalCount(), 10);
  Activate(SpecialStatusType::GachaLevelBoost);
  EXPECT_EQ(Pools().AddCountRate(), 1.0f);
  pool.Lottery(20);
  EXPECT_EQ(pool.TotalCount(), 30);
  // The boost applies only to summons made while it is active: 10 before it, then 20 plus 20
  // extra, gives 50. The real total is 10 + 20 = 30, which alone would leave the pool at level 1.
  EXPECT_EQ(pool.GachaTotalCount(), 50);
  EXPECT_EQ(pool.Level(), 2) << "the boosted count reaches the threshold";

  // Brings the real total from 30 to one below the cap, so the next 5 would overshoot by 4 and
  // must be cut to MaxCount.
  pool.Lottery(GachaData::MaxCount - 31);
  pool.Lottery(5);
  EXPECT_EQ(pool.TotalCount(), GachaData::MaxCount);
  EXPECT_EQ(pool.SaveData()->AddCount(), GachaData::MaxCount);
}

TEST_F(GachaTest, ItemsPerPressFollowTheTwoStatusesAndTheSkillAddition) {
  // Statuses once started stay on: each sequence runs on its own save.
  struct Step {
    SpecialStatusType start;  // None: no status starts
    int32_t add;
    int32_t low, high;
  };
  // GachaCountUp2 changes nothing by itself and counts only once GachaCountUp1 is on: alone,
  // GachaCountUp1 gives 12 and 39, with both it is 14 and 45. Each point of add is worth 1 low
  // item and 3 high items, so add 2 turns 14 and 45 into 16 and 51. In every row high is three
  // times low plus three.
  const std::vector<std::vector<Step>> sequences = {
      {{SpecialStatusType::None, 0, 10, 33},
       {SpecialStatusType::GachaCountUp2, 0, 10, 33},
       {SpecialStatusType::GachaCountUp1, 0, 14, 45},
       {SpecialStatusType::None, 2, 16, 51}},
      {{SpecialStatusType::GachaCountUp1, 0, 12, 39}, {SpecialStatusType::None, 1, 13, 42}},
  };
  for (const auto& sequence : sequences) {
    Orvane::Data::DataStore::DeleteAllFiles();
    // With the skill manager's listeners cleared, the additions under test come from the
    // AddGachaCount calls below.
    Restart().GetMainSkillManager().OnSkillUpdateCallback.Clear();
    int changes = 0;
    for (const auto& pool : Pools().GachaDataList()) pool->OnChangeLotCount += [&] { ++changes; };
    for (const Step& step : sequence) {
      const int before = changes;
      if (step.start != SpecialStatusType::None) Activate(step.start);
      Pools().AddGachaCount({{GachaType::Tactics, step.add}, {GachaType::Guardian, step.add}});
      for (GachaType type : {GachaType::Tactics, GachaType::Guardian}) {
        EXPECT_EQ(Pool(type).GetGachaLotCount(GachaLotType::LowGacha), step.low) << step.low;
        EXPECT_EQ(Pool(type).GetGachaLotCount(GachaLotType::HighGacha), step.high) << step.high;
      }
      // The statuses raise this pool too, but it is absent from the map given to AddGachaCount, so
      // its count is the expected low without the addition.
      EXPECT_EQ(Pool(GachaType::WeaponArmor).GetGachaLotCount(GachaLotType::LowGacha), step.low - step.add)
          << "a pool without the skill";
      if (step.start != SpecialStatusType::None || step.add != 0) {
        // Holds even for GachaCountUp2 alone, where the numbers stay 10 and 33: the event reports
        // that a status started, not that the count differs.
        EXPECT_GT(changes, before) << "the screens hear of every change";
      }
    }
  }
}

// The last argument of LotteryGacha marks an ad summon. Such a press uses up an ad, starts the
// wait and raises the next ad's item count by one.
TEST_F(GachaTest, AdSummonsGrowTheirItemCountToTheCapAndAreSpacedTenMinutes) {
  OpenQuiet();
  Orvane::NormalGachaData& normal = Normal(GachaType::WeaponArmor);
  EXPECT_EQ(normal.GetGachaLotCount(GachaLotType::Ad), 10);
  EXPECT_EQ(normal.AdRemainingCount(), 3);
  normal.LotteryGacha(normal.GetGachaLotCount(GachaLotType::Ad), normal.Seed(), true);
  EXPECT_EQ(normal.AdGachaCount(), 11);
  EXPECT_EQ(normal.AdRemainingCount(), 2);
  EXPECT_EQ(normal.NextAdLotTime(), Now() + 600);
  EXPECT_EQ(normal.AdRemainingTime(), 600);
  EXPECT_EQ(normal.TotalCount(), 10) << "the press yields the count before the increase";
  // The loop goes past the two ads left and stays inside the wait, and the item count still grows
  // on each call. 11 + 30 would be 41, so 33 is the cap at work.
  for (int i = 0; i < 30; ++i) normal.LotteryGacha(1, normal.Seed(), true);
  EXPECT_EQ(normal.AdGachaCount(), 33);

  Orvane::GuardianGachaData& guardian = Guardian();
  EXPECT_EQ(guardian.AdGachaCount(), 5);
  // A ticket also brings one ad summon, which the next press uses; the ticket itself stays until a
  // press that is not an ad.
  guardian.AddTicket();
  guardian.LotteryGacha(guardian.GetGachaLotCount(GachaLotType::Ad), guardian.Seed(), true);
  EXPECT_EQ(guardian.RemainingCount(), 1) << "an ad summon spends no ticket";
  EXPECT_EQ(guardian.AdRemainingCount(), 0);
  for (int i = 0; i < 10; ++i) guardian.LotteryGacha(1, guardian.Seed(), true);
  // 5 + 1 + 10 would be 16; the guardian pool has its own, lower cap of 10.
  EXPECT_EQ(guardian.AdGachaCount(), 10);
  guardian.LotteryGacha(1, guardian.Seed(), false);
  EXPECT_EQ(guardian.RemainingCount(), 0);
}

TEST_F(GachaTest, TheDailyResetRefillsTheNormalPoolsOnly) {
  OpenQuiet();
  for (GachaType type : {GachaType::WeaponArmor, GachaType::SpecialMove, GachaType::Tactics}) {
    Orvane::NormalGachaData& pool = Normal(type);
    pool.LotteryGacha(10, pool.Seed(), true);
    pool.LotteryGacha(10, pool.Seed(), true);
  }
  Guardian().AddTicket();
  Guardian().LotteryGacha(5, Guardian().Seed(), true);
  // Saving clears the dirty state, so the flag seen after DailyReset can only come from the reset.
  player->SaveData(Orvane::PlayerDataManager::SaveDataUpload::Not);
  EXPECT_FALSE(Pools().IsDirty());

  Pools().DailyReset();
  EXPECT_TRUE(Pools().IsDirty());
  player->SaveData(Orvane::PlayerDataManager::SaveDataUpload::Not);
  // The values below are read from the reloaded save, which shows that the reset was stored and
  // not just applied in memory. Two ad presses took each normal pool from 3 ads to 1 and from 10
  // items to 12.
  Restart();
  for (GachaType type : {GachaType::WeaponArmor, GachaType::SpecialMove, GachaType::Tactics}) {
    EXPECT_EQ(Normal(type).AdRemainingCount(), 3);
    EXPECT_EQ(Normal(type).NextAdLotTime(), 0);
    EXPECT_EQ(Normal(type).AdGachaCount(), 12) << "the grown item count stays";
  }
  // The guardian's ad was used before the reset and is not given back, since it comes with a
  // ticket and not with the day.
  EXPECT_EQ(Guardian().AdRemainingCount(), 0);
  EXPECT_EQ(Guardian().RemainingCount(), 1);
}

TEST_F(GachaTest, GuardianTicketsComeAtEveryHundredthNewStageUpToTheLimit) {
  // Count 2's previous-life stage is 350: tickets up to stage 300.
  struct Case {
    int32_t reincarnations;
    int32_t stageId;
    int32_t tickets;
  };
  // The id must be a multiple of 100 and within the limit of the reincarnation count. Count 2
  // accepts 300, refuses 301 as no multiple and 400 as too high; count 1 ends at 200, so 300 earns
  // nothing; count 0 earns none.
  const Case cases[] = {{2, 300, 1}, {2, 301, 0}, {2, 100, 1}, {2, 400, 0}, {0, 300, 0}, {1, 300, 0}, {1, 200, 1}};
  for (const Case& c : cases) {
    Orvane::Data::DataStore::Reincarnation::SaveReincarnationCount(c.reincarnations);
    Orvane::Data::DataStore::Gacha::SaveGachaDataList({});
    Orvane::Data::DataStore::Sync();
    Restart();
    int added = 0;
    Guardian().OnAddGachaCount += [&] { ++added; };
    ReachStage(c.stageId);
    EXPECT_EQ(Guardian().RemainingCount(), c.tickets) << c.reincarnations << " " << c.stageId;
    EXPECT_EQ(Guardian().AdRemainingCount(), c.tickets) << c.reincarnations << " " << c.stageId;
    EXPECT_EQ(Guardian().IsRemaining(), c.tickets > 0);
    EXPECT_EQ(added, c.tickets);
  }
  // The ticket is saved with the pools.
  player->SaveData(Orvane::PlayerDataManager::SaveDataUpload::Not);
  // Relies on the last case leaving one ticket in the pool, so a case that earns nothing must not
  // be put at the end of the table.
  EXPECT_EQ(Restart().GetGachaDataController().GetGuardianGachaData()->RemainingCount(), 1);
}

TEST_F(GachaTest, ReconstructionMovesTheLostCountsOnce) {
  Orvane::Data::DataStore::Reincarnation::SaveReincarnationCount(1);
  Orvane::Data::GachaSaveDataList saved;
  for (GachaType type : {GachaType::WeaponArmor, GachaType::SpecialMove, GachaType::Tactics}) {
    auto row = std::make_shared<Orvane::Data::NormalGachaSaveData>(type);
    row->SetLostGachaCount(700);
    saved.push_back(row);
  }
  Orvane::Data::DataStore::Gacha::SaveGachaDataList(saved);
  Orvane::Data::DataStore::Gacha::SaveGachaReconstructionFlag(true);
  Orvane::Data::DataStore::Sync();
  Restart();
  int rebuilt = 0;
  Pools().OnReconstructionGachaCount += [&] { ++rebuilt; };
  EXPECT_TRUE(Pools().CanReconstruction());
  Pool(GachaType::WeaponArmor).Lottery(5000);
  Pool(GachaType::SpecialMove).Lottery(4999);
  EXPECT_FALSE(Pools().IsPossibleReconstruction());
  // The measure adds up the pools: 5000 + 4999 is one short of the 10000 needed, so the update
  // that follows must leave everything as it is.
  EXPECT_EQ(Pools().ReconstructionMeasureCount(), 9999);
  Pools().UpdateReconstructionMeasureCount();
  EXPECT_EQ(rebuilt, 0);

  Pool(GachaType::Tactics).Lottery(1);
  ASSERT_TRUE(Pools().IsPossibleReconstruction());
  // Summons alone do not rebuild; reaching 10000 only makes it possible, and this call carries it
  // out.
  Pools().UpdateReconstructionMeasureCount();
  EXPECT_EQ(rebuilt, 1);
  EXPECT_FALSE(Pools().CanReconstruction());
  // 1 summon plus the 700 lost ones. The level is worked out again from the sum: 701 lies between
  // 400 and 1000, hence level 4.
  EXPECT_EQ(Pool(GachaType::Tactics).GachaTotalCount(), 701);
  EXPECT_EQ(Pool(GachaType::Tactics).Level(), 4);
  EXPECT_EQ(Normal(GachaType::Tactics).NormalGachaSaveData().LostGachaCount(), 0);
  // The measure is still at 10000 here, so a second rebuild is held off by CanReconstruction being
  // false, and the lost counts are not added twice.
  Pools().UpdateReconstructionMeasureCount();
  EXPECT_EQ(rebuilt, 1);
  EXPECT_EQ(Pool(GachaType::WeaponArmor).GachaTotalCount(), 5700);

  player->SaveData(Orvane::PlayerDataManager::SaveDataUpload::Not);
  Restart();
  EXPECT_FALSE(Pools().CanReconstruction());
  EXPECT_EQ(Pool(GachaType::WeaponArmor).GachaTotalCount(), 5700);
}

// No update call is made: loading a save that already has 10000 summons, here all in one pool,
// rebuilds during the start. The pools are dirty afterwards because the moved 40 are not yet in
// the save.
TEST_F(GachaTest, AStartWithEnoughSummonsRebuildsAtOnce) {
  Orvane::Data::DataStore::Reincarnation::SaveReincarnationCount(1);
  auto row = std::make_shared<Orvane::Data::NormalGachaSaveData>(GachaType::SpecialMove);
  row->SetCount(10000);
  row->SetLostGachaCount(40);
  Orvane::Data::DataStore::Gacha::SaveGachaDataList({row});
  Orvane::Data::DataStore::Gacha::SaveGachaReconstructionFlag(true);
  Orvane::Data::DataStore::Sync();
  Restart();
  EXPECT_FALSE(Pools().CanReconstruction());
  EXPECT_EQ(Pool(GachaType::SpecialMove).GachaTotalCount(), 10040);
  EXPECT_TRUE(Pools().IsDirty());
}

TEST_F(GachaTest, ADrawFromThePoolSeedRepeatsAfterASaveAndReload) {
  OpenQuiet();
  // 60 summons give level 2, and the 12 added later make 72, still below 150. The same emission
  // table therefore serves every draw, and only the seed can change the result.
  Pool(GachaType::WeaponArmor).Lottery(60);
  // Builds a new Lottery each time, so no state passes from one draw to the next except through
  // the pool's seed. The player is looked up at the call, so the lambda also works after Restart.
  auto draw = [this](platform::random::State& next) {
    Orvane::Lottery lottery;
    lottery.Initialize(*player);
    lottery.SetRate(*Pools().GetTypeEmissionRateMasterData(GachaType::WeaponArmor),
                    *Pools().GetTypeEmissionRateMasterData(GachaType::SpecialMove),
                    *Pools().GetTypeEmissionRateMasterData(GachaType::Tactics),
                    *Pools().GetTypeEmissionRateMasterData(GachaType::Guardian));
    std::vector<int32_t> ids;
    for (const auto& item :
         lottery.Lot(12, Orvane::Lottery::LotteryType::WeaponArmor, Pool(GachaType::WeaponArmor).Seed(), next, false))
      ids.push_back(item.Id());
    return ids;
  };
  platform::random::State next;
  const std::vector<int32_t> first = draw(next);
  // Stores the seed taken from the state the first draw left behind. The second draw starts from
  // it but is not followed by another LotteryGacha, so the pool keeps that seed and the save can
  // reproduce the second draw.
  Pool(GachaType::WeaponArmor).LotteryGacha(12, Orvane::Define::GetSeed(next), false);
  const std::vector<int32_t> second = draw(next);
  EXPECT_NE(first, second);

  player->SaveData(Orvane::PlayerDataManager::SaveDataUpload::Not);
  Restart();
  platform::random::State again;
  EXPECT_EQ(Pool(GachaType::WeaponArmor).Level(), 2);
  EXPECT_EQ(draw(again), second);
}

TEST_F(GachaTest, TheReportShowsTheTicketARunPastAHundredthStageEarned) {
  SaveCount(1);
  Open();
  // A run up to stage id 99 earns nothing yet.
  Orvane::StageDataController& stage = player->GetStageDataController();
  while (stage.MaxStageId() < 99) stage.NextStage();
  const std::string before = Orvane::GachaReportLines(Pools());
  EXPECT_NE(before.find("summon guardian: level 1, count 0 (+0)"), std::string::npos) << before;
  EXPECT_NE(before.find("tickets 0, ads left 0 of 5 items"), std::string::npos) << before;
  EXPECT_EQ(Orvane::ReincarnationReportLines(Reincarnation()),
            "reincarnations: 1\nprevious-life dungeon: waiting for its hero level (hero level 150, stage 250), "
            "tickets and boxes up to stage 200\n");

  stage.NextStage();
  ASSERT_EQ(stage.MaxStageId(), 100);
  const std::string after = Orvane::GachaReportLines(Pools());
  EXPECT_NE(after.find("tickets 1, ads left 1 of 5 items"), std::string::npos) << after;
  // The match stops before the seed's value, which the test does not fix.
  EXPECT_NE(after.find("summon weapon-armor: level 1, count 0 (+0), seed "), std::string::npos) << after;
  EXPECT_NE(after.find(", ads left 3 of 10 items, lost 0\n"), std::string::npos) << after;
}

}  // namespace
}  // namespace progression_test
