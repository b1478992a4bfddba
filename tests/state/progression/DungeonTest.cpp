// The dungeons on a manual game clock: ad refills that come back by whole intervals,
// the skip status's extra refill, the day change, level bounds and values past the
// level table, unlocks, skip rewards paid in tickets, the challenge dungeon's seeded
// item draws and damage record, and the battle records of runs with their clears.
#include <cmath>
#include <utility>
#include <vector>

#include "battle/core/EnemyUnit.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/progression/DungeonDataController.h"
#include "state/progression/ProgressionStateFixture.h"
#include "state/progression/ReincarnationController.h"
#include "state/progression/StageDataController.h"
#include "state/progression/SummonedEnemy.h"
#include "store/groups/ProgressGroups.h"

namespace progression_test {
namespace {

using Orvane::DungeonBattleStageData;
using Orvane::DungeonData;
using Orvane::DungeonDataController;
using Orvane::DungeonType;
using Orvane::EnemyType;
using Orvane::SpecialStatusType;
using Orvane::Utility::NumeralEx;

constexpr int64_t kHour = 3600;

// The packaged kinds, with the challenge dungeon unbounded and the treasure dungeon's
// refill interval 0.
const char* kStatusRows = R"({"i": [
{"a": 1, "b": 300005, "c": 300002, "d": 100, "e": 2, "g": 60, "h": true, "i": 1, "j": 60},
{"a": 2, "b": 300006, "c": 300003, "d": 100, "e": 2, "g": 60, "h": true, "i": 2, "j": 60},
{"a": 3, "b": 300007, "c": 300004, "d": 100, "e": 2, "g": 60, "h": false, "i": 3, "j": 0},
{"a": 4, "b": 300008, "c": 300013, "d": 100, "e": 2, "g": 90, "h": true, "i": 4, "j": 60},
{"a": 5, "b": 300009, "c": 300020, "d": -1, "e": 1, "g": 60, "h": true, "i": 5, "j": 120},
{"a": 6, "b": 300009, "c": 300002, "d": 1, "e": 0, "g": 60, "h": false, "i": 6, "j": 0}]})";

// Lets the item counts be added up and compared as plain doubles.
double Value(const Orvane::AddItemData& r) { return static_cast<double>(NumeralEx(r.Count())); }

class Dungeons : public ProgressionStateTest {
 protected:
  // Replaces the dungeon table once for the whole suite, after the base class has set up the
  // master data. Every test of this fixture therefore sees these rows, and a row that fails to
  // parse shows up as a failure with its message.
  static void SetUpTestSuite() {
    ProgressionStateTest::SetUpTestSuite();
    std::string error;
    if (!master_->SetMasterData(Orvane::MasterDataKind::DungeonStatus, kStatusRows, &error)) ADD_FAILURE() << error;
  }
  DungeonDataController& Controller() { return player->GetDungeonDataController(); }
  DungeonData& Dungeon(DungeonType type) {
    DungeonData* d = Controller().GetStatusData(type);
    EXPECT_NE(d, nullptr);
    return *d;
  }
  void At(int64_t t) { gameClock->Synchronize(t); }
  // Looked up at each call, so the result belongs to the current player also after a restart. The
  // id must be a known one, since the pointer is followed at once.
  Orvane::ItemStatusData& Item(int32_t id) { return *player->GetItemStatusController().GetItemStatusData(id); }
  double Saved(int32_t id) { return static_cast<double>(Item(id).RealQuantity()); }
};

TEST_F(Dungeons, RefillsComeBackByWholeIntervalsNeverAboveTheMaximum) {
  OpenQuiet();
  DungeonData& gold = Dungeon(DungeonType::GoldDungeon);
  ASSERT_EQ(gold.MaxAdCount(), 2);
  EXPECT_EQ(gold.RemainingAdCount(), 2);
  EXPECT_FALSE(gold.IsAdCountTime());
  // Uses below the maximum share one period: the second use does not move the time set by the
  // first.
  gold.UseRemainingAdCount();
  gold.UseRemainingAdCount();
  EXPECT_EQ(gold.RemainingAdCount(), 0);
  EXPECT_TRUE(gold.IsAdCountTime());
  EXPECT_EQ(gold.AdUseTime(), kStart) << "the period starts at the first use";

  // One and a half intervals: one back, the period moves by exactly one interval.
  At(kStart + kHour + kHour / 2);
  // 5400 seconds hold one whole interval of 3600. The remaining half hour is not lost, because the
  // period moves by 3600 and not to now.
  gold.ReductionAdCount();
  EXPECT_EQ(gold.RemainingAdCount(), 1);
  EXPECT_EQ(gold.AdUseTime(), kStart + kHour);
  EXPECT_TRUE(gold.IsAdCountTime());

  // Away for a long time: back at the maximum, not above, and the period ends.
  player->SaveData(PlayerDataManager::SaveDataUpload::Not);
  // Far more intervals have passed than the one refill that is missing, so this shows the cap. No
  // ReductionAdCount follows the restart: loading settles the time away.
  At(kStart + 50 * kHour);
  Restart();
  // Fetched again, since the earlier reference belongs to the player from before the restart.
  DungeonData& again = Dungeon(DungeonType::GoldDungeon);
  EXPECT_EQ(again.RemainingAdCount(), 2);
  EXPECT_FALSE(again.IsAdCountTime());
}

TEST_F(Dungeons, TwoIntervalsAwayReturnTwoRefillsAndMoveThePeriodByTwo) {
  OpenQuiet();
  DungeonData& gold = Dungeon(DungeonType::GoldDungeon);
  gold.UseRemainingAdCount();
  gold.UseRemainingAdCount();
  player->SaveData(PlayerDataManager::SaveDataUpload::Not);
  // 7259 seconds: two whole intervals and a rest of 59 that gives nothing. Both refills are back,
  // so the period ends.
  At(kStart + 2 * kHour + 59);
  Restart();
  DungeonData& back = Dungeon(DungeonType::GoldDungeon);
  EXPECT_EQ(back.RemainingAdCount(), 2);
  EXPECT_FALSE(back.IsAdCountTime());

  // Exactly at each interval's end a refill comes back, not a second earlier.
  back.UseRemainingAdCount();
  // The dungeon was full, so this use opens a new period, and the two checks below are measured
  // from its start.
  const int64_t used = back.AdUseTime();
  // 3599 seconds are no whole interval and the count stays at 1; at 3600 it becomes 2.
  At(used + kHour - 1);
  back.ReductionAdCount();
  EXPECT_EQ(back.RemainingAdCount(), 1);
  At(used + kHour);
  back.ReductionAdCount();
  EXPECT_EQ(back.RemainingAdCount(), 2);
}

TEST_F(Dungeons, AnIntervalOfZeroRefillsToTheMaximumAtOnce) {
  OpenQuiet();
  DungeonData& treasure = Dungeon(DungeonType::TreasureDungeon);
  ASSERT_EQ(treasure.AdInterval(), 0);
  treasure.UseRemainingAdCount();
  treasure.UseRemainingAdCount();
  EXPECT_EQ(treasure.RemainingAdCount(), 0);
  // An interval of 0 cannot be used to count whole intervals, so the missing refills come back
  // together, here from 0 to 2 without any time passing.
  treasure.ReductionAdCount();
  EXPECT_EQ(treasure.RemainingAdCount(), 2);
  EXPECT_FALSE(treasure.IsAdCountTime());
}

TEST_F(Dungeons, TheSkipStatusRaisesTheMaximumAndItsEndLowersItWithoutTakingARefill) {
  OpenQuiet();
  DungeonData& gold = Dungeon(DungeonType::GoldDungeon);
  int maxChanges = 0;
  gold.OnAdMaxCountChange.Add([&] { ++maxChanges; });
  // The status adds one to the maximum of 2 but grants no refill: the count stays at 2, so the
  // third one has to be waited for like any other.
  Activate(SpecialStatusType::DungeonSkip);
  EXPECT_EQ(gold.MaxAdCount(), 3);
  EXPECT_EQ(maxChanges, 1);
  EXPECT_TRUE(gold.IsAdCountTime()) << "one short of the new maximum: a period runs";
  At(kStart + kHour);
  gold.ReductionAdCount();
  EXPECT_EQ(gold.RemainingAdCount(), 3);

  // The maximum falls back to 2 while 3 are held. Nothing is missing then, so no period runs.
  Status(SpecialStatusType::DungeonSkip).Delete();
  EXPECT_EQ(gold.MaxAdCount(), 2);
  EXPECT_EQ(gold.RemainingAdCount(), 3) << "a refill above the lowered maximum stays";
  EXPECT_FALSE(gold.IsAdCountTime());

  // The day change fills every dungeon to its maximum and raises the notice.
  gold.UseRemainingAdCount();
  // From 3 down to 1, which is below the maximum of 2, so the reset has a refill to give and a
  // period to end.
  gold.UseRemainingAdCount();
  // Lowered first, so that the check after the reset sees the notice being raised and not left
  // over.
  Controller().SetDungeonNotice(false);
  Controller().DailyReset();
  EXPECT_EQ(gold.RemainingAdCount(), 2);
  EXPECT_FALSE(gold.IsAdCountTime());
  EXPECT_TRUE(Controller().IsDungeonNotice());
  player->SaveData(PlayerDataManager::SaveDataUpload::Not);
  Restart();
  // The notice is part of the save.
  EXPECT_TRUE(Controller().IsDungeonNotice());
}

TEST_F(Dungeons, SelectionBoundsFollowTheClearedLevelAndTheUnboundedChallenge) {
  OpenQuiet();
  DungeonData& gold = Dungeon(DungeonType::GoldDungeon);
  DungeonData& challenge = Dungeon(DungeonType::ChallengeDungeon);
  // The unbounded kind reports the largest int32 as its last level, so code that compares with
  // MaxLevel needs no special case.
  EXPECT_EQ(challenge.MaxLevel(), 2147483647);
  struct Case {
    DungeonData* dungeon;
    int32_t cleared, asked, selected;
  };
  // A bounded dungeon allows 1 up to the cleared level plus one: 4 cleared and 9 asked give 5. Its
  // last level caps that, so with 100 cleared it is 100 and not 101. The unbounded one is held to
  // at least 1 but not to its clears. The gold cases share one dungeon and must be in rising order
  // of clears.
  const Case cases[] = {{&gold, 0, 0, 1},        {&gold, 0, 5, 1},           {&gold, 4, 9, 5},
                        {&gold, 100, 200, 100},  {&challenge, 0, 0, 1},      {&challenge, 0, 5000, 5000},
                        {&challenge, 0, 2147483647, 2147483647}};
  for (const auto& c : cases) {
    if (c.cleared > c.dungeon->ClearMaxLevel()) c.dungeon->DungeonJump(c.cleared);
    c.dungeon->SetSelection(c.asked);
    EXPECT_EQ(c.dungeon->SelectLevel(), c.selected) << c.asked;
  }
  // With nothing cleared the next level to beat is 1, even though the selection above went far
  // past it.
  EXPECT_EQ(challenge.PossibleChallengeMaxLevel(), 1);
}

TEST_F(Dungeons, LevelsPastTheTableExtrapolateStageIdsAndItemValuesButNotRates) {
  OpenQuiet();
  DungeonDataController& c = Controller();
  auto& stages = player->GetStageDataController();
  DungeonData& gold = Dungeon(DungeonType::GoldDungeon);
  // The table's last row is level 5 (stage 25); its increment row adds 25 per level.
  EXPECT_EQ(gold.GetStageId(3), 15);
  // Level 7 is two past the last row: 25 + 2 * 25 = 75.
  EXPECT_EQ(gold.GetStageId(7), 75);
  EXPECT_EQ(Dungeon(DungeonType::TreasureDungeon).GetStageId(8), 29 + 29 * 3);
  // Level 500 is read as level 100, 95 past the last row: 25 + 95 * 25 = 2400.
  EXPECT_EQ(gold.GetStageId(500), gold.GetStageId(100)) << "clamped to the dungeon's last level";
  EXPECT_EQ(c.GetItemValue(DungeonType::TreasureDungeon, 7), NumeralEx(150.0));
  EXPECT_EQ(c.GetItemValue(DungeonType::ChallengeDungeon, 2), NumeralEx(200.0));
  // The stage's gold grows with the extrapolated stage 75, while the rate is taken as it stands in
  // the increment row, 3.5, and is not added up per level.
  EXPECT_EQ(c.GetGoldRewardValue(7), stages.GetStageStatusData(75).Gold * 3.5f) << "the increment row's rate";
  EXPECT_EQ(c.GetGoldRewardValue(2), stages.GetStageStatusData(10).Gold * 2.0f);
  EXPECT_EQ(c.GetMatatabiRewardValue(9), stages.GetStageStatusData(27 + 27 * 4).Matatabi * 3.5f);
  // Level -1 is the key of the increment row, which serves every level past the table.
  EXPECT_EQ(gold.GetContentData(7), gold.GetContentData(-1)) << "the increment row's content";

  // The reward-up status and the skill rate multiply in.
  c.SetDungeonRewardRate({{DungeonType::GoldDungeon, 2.0f}});
  Activate(SpecialStatusType::DungeonRewardUp);
  // Three factors on the gold of stage 10: the row's 2.0, the status's 1.5 and the skill's 2.0,
  // six times in all.
  EXPECT_EQ(c.GetGoldRewardValue(2), stages.GetStageStatusData(10).Gold * 2.0f * 1.5f * 2.0f);
  // The skill map names the gold dungeon alone, so the treasure dungeon gets just the status: 10 *
  // 1.5 = 15.
  EXPECT_EQ(c.GetItemValue(DungeonType::TreasureDungeon, 1), NumeralEx(15.0));
}

TEST_F(Dungeons, ALockedDungeonOpensThroughTheUnlockCallback) {
  OpenQuiet();
  DungeonData& treasure = Dungeon(DungeonType::TreasureDungeon);
  EXPECT_TRUE(Dungeon(DungeonType::PreviousLifeDungeon).IsOpen());
  ASSERT_FALSE(treasure.IsOpen());
  auto& hero = player->GetHeroStatusController();
  // Raises the hero's stats in turn until level 75. The level is checked once per round and may
  // pass 75, hence the GE below; the bound of 2000 rounds turns a hero who stops rising into a
  // failed check and not an endless loop.
  for (int i = 0; i < 2000 && hero.HeroLevel() < 75; ++i)
    for (auto* stat : hero.LevelUpStatusOrder()) stat->LevelUp();
  ASSERT_GE(hero.HeroLevel(), 75);
  // Nothing asks the dungeon to check its condition; reaching the hero level has opened it.
  EXPECT_TRUE(treasure.IsOpen());
}

TEST_F(Dungeons, SkipsSpendTheirTicketsAndGrantTheFlooredReward) {
  OpenQuiet();
  DungeonDataController& c = Controller();
  DungeonData& treasure = Dungeon(DungeonType::TreasureDungeon);
  int cleared = 0;
  // Adds up the number of runs passed with the event, not the number of events.
  treasure.OnDungeonClear.Add([&](int n) { cleared += n; });
  const int32_t ticket = treasure.ConsumItemId();
  // An empty map takes away any skill rate, so that level 1 pays its plain 10 a run.
  c.SetDungeonRewardRate({});
  Item(ticket).AddReal(3, Orvane::PaymentType::Free);
  const double before = Saved(treasure.GettingItemId());
  struct Case {
    int32_t rate;
    bool granted;
    double gain;
  };
  // Level 1 pays 10 a run: 3 runs spend 3 tickets; then 1 run has no ticket left.
  const Case cases[] = {{3, true, 30}, {1, false, 0}};
  double expected = before;
  // The cases share one stock of tickets, so their order matters: the first uses up all three and
  // the second finds none.
  for (const auto& k : cases) {
    Orvane::ItemStatusData *consum = nullptr, *reward = nullptr;
    NumeralEx count;
    std::vector<Orvane::AddedItemData> added;
    // This overload spends the tickets and grants the reward. When they do not suffice it returns
    // false, grants nothing and leaves the list of added items empty.
    const bool ok = c.GetDungeonReward(*player, NumeralEx(0), true, DungeonType::TreasureDungeon, 1, k.rate, true,
                                       consum, reward, count, added);
    EXPECT_EQ(ok, k.granted) << k.rate;
    // Reporting the clear is left to the caller: the event total of 3 below comes from this call
    // alone.
    if (ok) treasure.DungeonClear(k.rate);
    expected += k.gain;
    EXPECT_DOUBLE_EQ(Saved(treasure.GettingItemId()), expected) << k.rate;
    EXPECT_EQ(added.size(), ok ? 1u : 0u);
  }
  EXPECT_DOUBLE_EQ(Saved(ticket), 0);
  EXPECT_EQ(cleared, 3);

  // A fractional value floors over the runs, not per run: 2 runs of 1.5 grant 3.
  Activate(SpecialStatusType::DungeonRewardUp);
  int32_t id = 0;
  NumeralEx count;
  // This overload just works out the item and its count; it takes no player and touches no
  // tickets.
  c.GetDungeonReward(DungeonType::TreasureDungeon, 1, 1, id, count);
  EXPECT_EQ(count, NumeralEx(15.0));
  c.SetDungeonRewardRate({{DungeonType::TreasureDungeon, 0.1f}});
  c.GetDungeonReward(DungeonType::TreasureDungeon, 1, 3, id, count);
  // Three runs of about 1.5 make 4.5 and grant 4. Flooring each run first would grant 3.
  EXPECT_EQ(count, NumeralEx::Floor(NumeralEx(10.0 * 1.5 * static_cast<double>(0.1f)) * 3));
}

TEST_F(Dungeons, ChallengeDrawsRepeatFromTheSameSeedAndMergeTwoRatesByItem) {
  OpenQuiet();
  DungeonDataController& c = Controller();
  // The seed is state of the controller: a draw starts from it and leaves it advanced, so it has
  // to be set again before a draw is repeated.
  c.SetChallengeLotSeed(4242);
  const auto once = c.GetChallengeDungeonReward(*player, 7, 1);
  const int32_t afterOnce = c.ChallengeLotSeed();
  EXPECT_NE(afterOnce, 4242);
  c.SetChallengeLotSeed(4242);
  const auto again = c.GetChallengeDungeonReward(*player, 7, 1);
  ASSERT_EQ(once.size(), again.size());
  // Items are compared place by place, so the order of the list repeats too.
  for (size_t i = 0; i < once.size(); ++i) {
    EXPECT_EQ(once[i].Id(), again[i].Id());
    EXPECT_TRUE(once[i].Count()->Equals(again[i].Count())) << i;
  }
  EXPECT_EQ(c.ChallengeLotSeed(), afterOnce);

  // Rate 2 is the whole banded draw twice, from where the first left the seed, merged.
  c.SetChallengeLotSeed(4242);
  const auto twice = c.GetChallengeDungeonReward(*player, 7, 2);
  // Sets the seed to where the first draw ended, so that this draw is the second half of the one
  // with rate 2.
  c.SetChallengeLotSeed(afterOnce);
  const auto second = c.GetChallengeDungeonReward(*player, 7, 1);
  // The expected merge: the counts of both single draws added up by item id.
  std::map<int32_t, double> sum;
  for (const auto* list : {&once, &second})
    for (const auto& r : *list) sum[r.Id()] += Value(r);
  ASSERT_EQ(twice.size(), sum.size());
  for (const auto& r : twice) {
    EXPECT_DOUBLE_EQ(Value(r), sum[r.Id()]) << r.Id();
    // Two draws of the same item must end up in one entry, not in two with the same id.
    EXPECT_EQ(std::count_if(twice.begin(), twice.end(), [&](const auto& o) { return o.Id() == r.Id(); }), 1);
  }
  // Seven levels over the bands 1..5 and -1 share 1.2+1.4+1.6+1.8+2.0+2.2*2 items, each
  // share rounded up.
  double total = 0;
  for (const auto& r : once) total += Value(r);
  // The shares add up to 12.4, and since rounding goes upwards the total cannot be below 13.
  EXPECT_GE(total, 13);
  EXPECT_LE(total, 20);
  // A rate of 0 draws nothing and returns an empty list.
  EXPECT_TRUE(c.GetChallengeDungeonReward(*player, 7, 0).empty());
}

TEST_F(Dungeons, TheChallengeRecordIsReplacedOnlyByAGreaterDamageAndSurvivesARestart) {
  OpenQuiet();
  DungeonDataController& c = Controller();
  int updates = 0;
  c.OnUpdateChallengeDungeonHighestDamage.Add([&] { ++updates; });
  c.SetChallengeDungeonHighestDamage(NumeralEx(1e9), 12);
  // An equal damage does not replace the record even at a higher level, and neither does the
  // smaller one after it. The level thus stays 12, the one at which the kept damage was dealt.
  c.SetChallengeDungeonHighestDamage(NumeralEx(1e9), 30);
  c.SetChallengeDungeonHighestDamage(NumeralEx(5e8), 40);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(c.ChallengeDungeonHighestLevel(), 12);
  c.SetChallengeLotSeed(77);
  player->SaveData(PlayerDataManager::SaveDataUpload::Not);
  Restart();
  EXPECT_TRUE(Controller().ChallengeDungeonHighestDamage().Equals(1e9));
  EXPECT_EQ(Controller().ChallengeDungeonHighestLevel(), 12);
  // The seed is saved as well, so a restart does not change what the next draw gives.
  EXPECT_EQ(Controller().ChallengeLotSeed(), 77);
}

TEST_F(Dungeons, RecordsCarryTheWaveKindsOfTheirDungeonAndTheBattleTimeBonus) {
  OpenQuiet();
  DungeonDataController& c = Controller();
  // One bonus for all dungeons: the run's battle time below is the dungeon's own plus these 15
  // seconds.
  c.AddDungeonBattleTime(15);
  struct Case {
    DungeonType type;
    EnemyType normal, boss;
    bool bossField;
  };
  const Case cases[] = {
      {DungeonType::GoldDungeon, EnemyType::GoldDungeonWall, EnemyType::GoldDungeonRock, true},
      {DungeonType::MatatabiDungeon, EnemyType::MatatabiDungeon, EnemyType::MatatabiDungeonBoss, true},
      {DungeonType::TreasureDungeon, EnemyType::TreasureDungeon, EnemyType::TreasureDungeonBoss, false},
      {DungeonType::BossRushDungeon, EnemyType::Normal, EnemyType::Normal, true},
      {DungeonType::ChallengeDungeon, EnemyType::Normal, EnemyType::Challenge, false},
      {DungeonType::PreviousLifeDungeon, EnemyType::Normal, EnemyType::PreviousLife, false},
  };
  for (const auto& k : cases) {
    auto record = c.GetBattleStageData(k.type, 1);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Type(), Orvane::StageType::Dungeon);
    EXPECT_FLOAT_EQ(record->BattleTime(), Dungeon(k.type).BattleTime() + 15);
    EXPECT_EQ(record->StageName(), Dungeon(k.type).DungeonName());
    // Stage() carries the dungeon level that was asked for. Gold() is zero: a dungeon run brings
    // no stage gold.
    EXPECT_EQ(record->Stage(), 1);
    EXPECT_TRUE(record->Gold() == NumeralEx(0));
    const auto& groups = record->GroupList();
    ASSERT_FALSE(groups.empty());
    const auto& last = groups.back();
    // Without boss rows the last wave is an ordinary one and the boss checks below do not apply. A
    // last wave of some other type still goes on to them and fails there.
    if (!last.IsBoss() && last.EnemyType() == k.normal) continue;  // a content without boss rows
    EXPECT_EQ(last.EnemyType(), k.boss) << static_cast<int>(k.type);
    // Only a boss wave with its entrance keeps the boss background.
    EXPECT_EQ(last.IsBossField(), k.bossField && Dungeon(k.type).IsBossDirection()) << static_cast<int>(k.type);
    for (size_t i = 0; i + 1 < groups.size(); ++i) {
      EXPECT_EQ(groups[i].EnemyType(), k.normal);
      EXPECT_FALSE(groups[i].IsBoss());
    }
    if (k.type == DungeonType::BossRushDungeon) {
      // These waves have the type Normal like ordinary ones; their grade is what marks them as
      // bosses.
      EXPECT_EQ(groups[0].EnemyGrade(), Orvane::EnemyGrade::Boss);
    }
  }
  // The previous-life dungeon fights its fixed stage whatever the level.
  DungeonData& previous = Dungeon(DungeonType::PreviousLifeDungeon);
  const int32_t fixed = player->GetReincarnationController().PreviousLifeDungeonStageId();
  EXPECT_EQ(previous.GetStageId(1), fixed);
  EXPECT_EQ(previous.GetStageId(40), fixed);
  int clears = 0;
  previous.OnDungeonClear.Add([&](int) { ++clears; });
  // Clearing this dungeon is noted by the reincarnation controller. Its own cleared level stays 0
  // and the clear event is not raised, so listeners of that event do not hear of it.
  previous.DungeonClear(1);
  EXPECT_TRUE(player->GetReincarnationController().IsClearPreviousLifeDungeon());
  EXPECT_EQ(previous.ClearMaxLevel(), 0);
  EXPECT_EQ(clears, 0);
}

}  // namespace
}  // namespace progression_test

namespace progression_test {
namespace {

TEST_F(Dungeons, AFirstSingleBlowClearWithTheJumpStatusPassesAtMostFourLevels) {
  struct Case {
    bool status, singleBlow, firstClear;
    int reach;  // the levels past the selected one the largest hit reaches
    int32_t cleared;
    bool jumped;
  };
  // A jump needs the status, single blows and a first clear together; each of the first three
  // cases lacks one of them and ends as a plain clear at level 10.
  const Case cases[] = {
      {false, true, true, 2, 10, false},  // no status: a plain clear
      {true, false, true, 2, 10, false},  // an enemy took two hits
      {true, true, false, 2, 10, false},  // the level was cleared before
      {true, true, true, 2, 12, true},    // levels 11 and 12, not 13
      {true, true, true, 9, 14, true},    // at most four
  };
  for (const auto& k : cases) {
    Restart();
    player->GetMainSkillManager().OnSkillUpdateCallback.Clear();
    DungeonData& d = Dungeon(DungeonType::GoldDungeon);
    // The boss's hit point rate at a dungeon level, which is the measure a hit has to reach for
    // that level to be passed.
    auto bossRate = [&](int32_t level) {
      return player->GetStageDataController().GetBattleStageStatusData(d.GetStageId(level)).BossHitPointRate;
    };
    // With 9 cleared, level 10 is new; with 10 cleared it is a repeat. Level 10 can be selected in
    // both cases.
    d.DungeonJump(k.firstClear ? 9 : 10);
    d.SetSelection(10);
    if (k.status) Activate(SpecialStatusType::DungeonJump);
    auto record = Controller().GetBattleStageData(DungeonType::GoldDungeon, 10);
    if (!k.singleBlow) record->NotSingleBlow();
    // With a reach of 2 the hit equals the boss rate of level 12, so 11 and 12 are passed and 13
    // is not. With a reach of 9 it would do for level 19, but the jump stops at 10 + 4 = 14.
    record->SetMaxDamage(bossRate(10 + k.reach));
    // The result tells whether levels were jumped, not whether the clear counted: a plain clear
    // returns false and still sets level 10.
    EXPECT_EQ(Controller().DungeonBattleClear(*record), k.jumped) << k.reach;
    EXPECT_EQ(d.ClearMaxLevel(), k.cleared) << k.reach;
    EXPECT_EQ(d.SelectLevel(), 10) << "the selection stays";
    // Ends the status, so that it is not still held when the next case begins.
    if (k.status) Status(SpecialStatusType::DungeonJump).Delete();
  }
}

}  // namespace
}  // namespace progression_test

namespace progression_test {
namespace {

// A summoned enemy without a battle: its hits and level climbs come by hand.
struct HandEnemy final : Orvane::ISummonedEnemy {
  // The share of hit points left, 1 for an untouched enemy.
  float rate = 1;
  bool challenge = false;
  std::vector<DamageListener> hits;
  std::vector<LevelListener> levels;
  float SummonedHitPointRate() const override { return rate; }
  void AddReceaveDamageListener(DamageListener listener) override { hits.push_back(std::move(listener)); }
  bool AddChallengeLevelListener(LevelListener listener) override {
    // An enemy that is not a challenge enemy refuses the listener and reports it by returning
    // false.
    if (!challenge) return false;
    levels.push_back(std::move(listener));
    return true;
  }
  void Hit(float left, double damage) {
    // Set before the listeners run, because they read the remaining share to work out what this
    // hit has taken.
    rate = left;
    for (auto& h : hits) h(NumeralEx(damage));
  }
  void Climb(int32_t level) {
    for (auto& l : levels) l(level);
  }
};

// Returns the first wave of the type, or null. The cast is needed because the list is handed out
// read-only while summoning changes the wave. The pointer leads into the record and must not be
// used after it is gone.
Orvane::EnemyGroupData* WaveOf(DungeonBattleStageData& record, EnemyType type) {
  for (auto& g : const_cast<std::vector<Orvane::EnemyGroupData>&>(record.GroupList()))
    if (g.EnemyType() == type) return &g;
  return nullptr;
}

TEST_F(Dungeons, SummonedEnemiesFeedTheRunsRewardLargestHitAndSingleBlows) {
  OpenQuiet();
  // A level whose share of the reward is far above the rounding.
  auto record = Controller().GetBattleStageData(DungeonType::MatatabiDungeon, 40);
  ASSERT_NE(record, nullptr);
  Orvane::EnemyGroupData* wave = WaveOf(*record, EnemyType::MatatabiDungeon);
  ASSERT_NE(wave, nullptr);
  HandEnemy a, b;
  // Summoning is the point where the wave adds its listeners to the enemy; hits before it would go
  // unheard.
  wave->OnSummonEnemy(a);
  wave->OnSummonEnemy(b);
  // From 1 to 0 in one hit: the enemy pays its whole share, which serves as the measure for the
  // hits below.
  a.Hit(0, 40);
  const double full = static_cast<double>(record->RewardValue());
  ASSERT_GT(full, 0);
  EXPECT_TRUE(record->IsSingleBlow());
  // A second hit on a spent enemy pays nothing more and ends the single blows.
  a.Hit(0, 10);
  EXPECT_EQ(static_cast<double>(record->RewardValue()), full);
  EXPECT_FALSE(record->IsSingleBlow());
  // Half of the hit points taken pays half a share, so the total is one and a half.
  b.Hit(0.5f, 25);
  EXPECT_NEAR(static_cast<double>(record->RewardValue()), full * 1.5, full * 1e-6) << "half of a second share";
  // The largest single hit counts, 40, and not the sum of 40, 10 and 25.
  EXPECT_TRUE(record->MaxDamage() == NumeralEx(40));
  // Enemies that outlive their run's record find it gone.
  record.reset();
  b.Hit(0, 99);
}

TEST_F(Dungeons, TheChallengeEnemysClimbMovesTheSelectionPastItsLevel) {
  OpenQuiet();
  auto record = Controller().GetBattleStageData(DungeonType::ChallengeDungeon, 1);
  ASSERT_NE(record, nullptr);
  Orvane::EnemyGroupData* wave = WaveOf(*record, EnemyType::Challenge);
  ASSERT_NE(wave, nullptr);
  DungeonData& challenge = Dungeon(DungeonType::ChallengeDungeon);
  HandEnemy boss, second;
  // Both enemies would accept a level listener, so an empty list on the second one means that it
  // was never offered one.
  boss.challenge = second.challenge = true;
  wave->OnSummonEnemy(boss);
  EXPECT_EQ(challenge.SelectLevel(), 1);
  // Passing level 1 moves the selection to 2, the next level to fight; the summon alone left it at
  // 1.
  boss.Climb(1);
  EXPECT_EQ(challenge.SelectLevel(), 2);
  // Only the run's first challenge enemy is followed.
  wave->OnSummonEnemy(second);
  EXPECT_TRUE(second.levels.empty());
}

}  // namespace
}  // namespace progression_test
