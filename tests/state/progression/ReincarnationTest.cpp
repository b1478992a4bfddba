// The reincarnation state over the packaged rows (count 1: release at hero level 150,
// previous-life stage 250, gold stage 240) and the fixture's trainings.
#include <gtest/gtest.h>

#include "maingame/scene/MainGameManager.h"
#include "platform/engine/GameObject.h"
#include "state/characters/HeroStatusController.h"
#include "state/characters/HiddenTreasureStatusController.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemType.h"
#include "state/progression/ReincarnationController.h"
#include "state/progression/StageDataController.h"
#include "state/progression/TrainingDataController.h"
#include "store/groups/ProgressGroups.h"
#include "ProgressionStateFixture.h"

namespace progression_test {
namespace {

using Orvane::ReincarnationController;
using Orvane::Data::ReincarnationMasterData;
namespace Store = Orvane::Data::DataStore::Reincarnation;

// Turns a reward's quantity into a double so that the tests can compare it with plain numbers.
double Amount(const Orvane::AddItemData& item) { return static_cast<double>(NumeralEx(*item.Count())); }

// Tests that need a reincarnation count write it to the store first and then reopen the player,
// because the controller's derived levels are checked after a start. Hero levels are changed on
// the live player afterwards, so a test can watch the release event fire as the threshold is
// crossed.
class ReincarnationTest : public ProgressionStateTest {
 protected:
  ReincarnationController& Reincarnation() { return player->GetReincarnationController(); }

  // Sets the hero level through its stats' summed levels.
  void SetHeroLevel(int32_t level) {
    Orvane::HeroStatusController& hero = player->GetHeroStatusController();
    // Level 150 writes 149 * 149 + 1 = 22202 into Attack and level 149 writes 21905. The release
    // test relies on these two values falling on either side of the 150 threshold.
    hero.GetLevelUpData(Orvane::HeroStatusType::Attack)->SetLevel((level - 1) * (level - 1) + 1);
    // The release event is expected to have fired by the time this helper returns, so the update
    // has to follow the new stat level.
    hero.LevelUpdate();
  }

  // Changes the stored count and not the live controller, so a Restart or OpenQuiet has to follow
  // before the count is checked.
  static void SaveCount(int32_t count) {
    Store::SaveReincarnationCount(count);
    Orvane::Data::DataStore::Sync();
  }
};

TEST(ReincarnationRows, ACountInTheTableUsesItsRowAndLaterCountsExtrapolate) {
  // The row with count -1 is no real count: it holds the increments added per step past the last
  // real row, here count 5.
  const std::vector<ReincarnationMasterData> rows = {
      {0, 100, 150, 140, 100, 80}, {5, 300, 1000, 900, 400, 200}, {-1, 50, 100, 10, 20, 40}};
  struct Case {
    int32_t count;
    ReincarnationMasterData row;
  };
  const Case cases[] = {
      {0, {0, 100, 150, 140, 100, 80}},
      {5, {5, 300, 1000, 900, 400, 200}},
      {6, {6, 350, 1101, 911, 420, 240}},   // d 1: one increment, triangle 1
      {8, {8, 450, 1306, 936, 460, 320}},   // d 3: triangle 6
      {15, {15, 800, 2055, 1055, 600, 600}},  // d 10: triangle 55
  };
  // With d steps past count 5, each column grows by d times its increment, and the two stage
  // columns also gain the triangle number d * (d + 1) / 2. For count 8, d is 3: the level stage is
  // 1000 + 3 * 100 + 6 = 1306, while the hero level is just 300 + 3 * 50 = 450.
  for (const Case& c : cases) {
    const auto row = ReincarnationController::MasterRowOf(rows, c.count);
    ASSERT_TRUE(row.has_value()) << c.count;
    EXPECT_EQ(row->ReincarnationCount(), c.row.ReincarnationCount());
    EXPECT_EQ(row->PreviousDungeonPossibleHeroLevel(), c.row.PreviousDungeonPossibleHeroLevel()) << c.count;
    EXPECT_EQ(row->PreviousDungeonLevelStageId(), c.row.PreviousDungeonLevelStageId()) << c.count;
    EXPECT_EQ(row->PreviousDungeonGoldStageId(), c.row.PreviousDungeonGoldStageId()) << c.count;
    EXPECT_EQ(row->PossibleReincarnationHeroLevel(), c.row.PossibleReincarnationHeroLevel()) << c.count;
    EXPECT_EQ(row->OpenRankingBattleHeroLevel(), c.row.OpenRankingBattleHeroLevel()) << c.count;
  }
  // An empty table has neither a row to use nor one to extrapolate from, so the result is empty
  // and not a default row.
  EXPECT_FALSE(ReincarnationController::MasterRowOf({}, 1).has_value());
}

TEST_F(ReincarnationTest, TheDerivedLevelsAndStagesComeFromTheCountsRow) {
  SaveCount(1);
  Restart();
  EXPECT_TRUE(Reincarnation().IsReincarnation());
  EXPECT_EQ(Reincarnation().PreviousLifeReleaseDungeonHeroLevel(), 150);
  EXPECT_EQ(Reincarnation().PreviousLifeDungeonStageId(), 250);
  EXPECT_EQ(Reincarnation().SacredTreasureAndGuardianGachaMaxStageId(), 200);
  EXPECT_EQ(Reincarnation().PossibleReincarnationHeroLevel(), 150);
  EXPECT_EQ(Reincarnation().OpenRankingBattleHeroLevel(), 120);
  // The challenge price is 30 times the gold of stage 240, the row's gold stage, and not of stage
  // 250 where the dungeon itself is set.
  const NumeralEx gold = player->GetStageDataController().GetStageStatusData(240).Gold;
  EXPECT_TRUE(Reincarnation().GetPreviousLifeDungeonChallengeUseGold() == gold * 30);
  // Without this check the comparison above would also pass if both sides were zero.
  EXPECT_TRUE(Reincarnation().GetPreviousLifeDungeonChallengeUseGold() > 0);

  // Beyond the packaged table: count 5 is two increments past count 3, triangle 3.
  SaveCount(5);
  Restart();
  // That gives stage 653. The hero level below grows without the triangle part, to 350.
  EXPECT_EQ(Reincarnation().PreviousLifeDungeonStageId(), 450 + 2 * 100 + 3);
  EXPECT_EQ(Reincarnation().PreviousLifeReleaseDungeonHeroLevel(), 250 + 2 * 50);
}

TEST_F(ReincarnationTest, ThePreviousLifeDungeonOpensAtItsHeroLevelAfterAReincarnationOnly) {
  Open();
  // Level 300 is well past the 150 of count 1, so only the missing reincarnation can keep the
  // dungeon shut here.
  SetHeroLevel(300);
  EXPECT_FALSE(Reincarnation().IsPossibleMemoryOfPreviousLifeDungeon());
  EXPECT_FALSE(Reincarnation().IsReleaseMemoryOfPreviousLifeDungeon()) << "count 0";

  SaveCount(1);
  Restart();
  int released = 0;
  Reincarnation().OnReleaseDungeon += [&] { ++released; };
  EXPECT_TRUE(Reincarnation().IsPossibleMemoryOfPreviousLifeDungeon());
  // One level short of the threshold: the dungeon is possible from the count alone, but not yet
  // released.
  SetHeroLevel(149);
  EXPECT_EQ(released, 0);
  EXPECT_FALSE(Reincarnation().IsReleaseMemoryOfPreviousLifeDungeon());
  SetHeroLevel(150);
  EXPECT_EQ(released, 1);
  EXPECT_TRUE(Reincarnation().IsReleaseMemoryOfPreviousLifeDungeon());
  // The event belongs to the crossing of the threshold, so further levels above it stay silent.
  SetHeroLevel(151);
  EXPECT_EQ(released, 1) << "announced once";

  // Already at the level when the scene starts: nothing to announce.
  player->SaveData(Orvane::PlayerDataManager::SaveDataUpload::Not);
  Restart();
  // The handler is attached again after the restart, and the counter keeps its 1, so a second
  // announcement would show up as 2.
  Reincarnation().OnReleaseDungeon += [&] { ++released; };
  SetHeroLevel(160);
  EXPECT_EQ(released, 1);
  EXPECT_TRUE(Reincarnation().IsReleaseMemoryOfPreviousLifeDungeon());

  // Cleared: saved, and neither possible nor released any more.
  int cleared = 0;
  Reincarnation().OnClearDungeon += [&] { ++cleared; };
  Reincarnation().ClearMemoryOfPreviousLifeDungeon();
  EXPECT_EQ(cleared, 1);
  // The cleared state goes through an ordinary save pass here, and the checks after the restart
  // show that it was stored and not just held in memory.
  player->SaveData(Orvane::PlayerDataManager::SaveDataUpload::Not);
  Restart();
  EXPECT_TRUE(Reincarnation().IsClearPreviousLifeDungeon());
  EXPECT_FALSE(Reincarnation().IsPossibleMemoryOfPreviousLifeDungeon());
  EXPECT_FALSE(Reincarnation().IsReleaseMemoryOfPreviousLifeDungeon());
}

// Builds the previous life's saved rows by hand, then compares them with the live levels. Clearing
// the dungeon raises what stands below its saved level and pays back materials for levels already
// bought in this life, so the tests set up both sides before asking for the reward.
class ClearRewardTest : public ReincarnationTest {
 protected:
  static Orvane::Data::PreviousLifeContentSaveData Row(int32_t id, int32_t value) {
    Orvane::Data::PreviousLifeContentSaveData row;
    row.SetId(id);
    row.SetValue(value);
    return row;
  }
  // This three-argument overload builds a saved row, while the one-argument overload further down
  // returns the live treasure.
  static Orvane::Data::PreviousLifeContent2SaveData Treasure(int32_t id, int32_t level, int32_t limitBreak) {
    Orvane::Data::PreviousLifeContent2SaveData row;
    row.SetId(id);
    row.SetValue(level);
    row.SetValue2(limitBreak);
    return row;
  }
  static Orvane::Data::PreviousLifeContentFlagSaveData Training(int32_t id, int32_t level, bool flag) {
    Orvane::Data::PreviousLifeContentFlagSaveData row;
    row.SetId(id);
    row.SetValue(level);
    row.SetFlag(flag);
    return row;
  }
  // The count is stored in both the integer and the numeral field, so the reward has the same
  // amount whichever one is read.
  static Orvane::Data::PreviousLifeContentItemSaveData Item(int32_t id, int32_t count) {
    Orvane::Data::PreviousLifeContentItemSaveData row;
    row.SetId(id);
    row.SetIntegerValue(count);
    row.SetNumeralValue(NumeralEx(count));
    return row;
  }

  // The result is dereferenced unchecked, so the id must be one the controller knows; 999, used
  // below as an unknown id, is for saved rows only.
  Orvane::HiddenTreasureStatusData& Treasure(int32_t id) {
    return *player->GetHiddenTreasureStatusController().GetData(id);
  }
  Orvane::TrainingData& TrainingOf(int32_t id) { return *player->GetTrainingDataController().GetTrainingData(id); }
  // Opens the treasure first and then climbs one level at a time. A treasure already at or above
  // the target gains no levels.
  void RaiseTreasure(int32_t id, int32_t level) {
    Treasure(id).Open();
    while (Treasure(id).Level() < level) Treasure(id).LevelUp();
  }
  static std::vector<int32_t> Ids(const std::vector<Orvane::AddItemData>& list) {
    std::vector<int32_t> ids;
    for (const auto& item : list) ids.push_back(item.Id());
    return ids;
  }
};

TEST_F(ClearRewardTest, TheListIsTakenBeforeTheRestoreRaisesAnyLevel) {
  Orvane::Data::PreviousLifeSaveData saved;
  saved.SetWeaponDataList({Row(100001, 3)});
  saved.SetArmorDataList({Row(200001, 2)});
  saved.SetSpecialMoveDataList({Row(400001, 1)});
  saved.SetTacticsDataList({Row(500001, 1)});
  saved.SetItemDataList({Item(300013, 7)});
  // 1 is raised, 2 already stands above its saved level, 999 is unknown.
  saved.SetHiddenTreasureDataList({Treasure(1, 5, 0), Treasure(2, 4, 0), Treasure(999, 9, 0)});
  // Training 1 will stand below its saved level 3 and training 4 above its saved level 2, which
  // mirrors the two treasures. Id 77 adds nothing to the protein expected below.
  saved.SetTrainingDataList({Training(1, 3, true), Training(4, 2, false), Training(77, 5, false)});
  SaveCount(1);
  Store::SavePreviousLifeData(saved);
  Orvane::Data::DataStore::Sync();
  // The saved rows must be in the store before the player opens; the levels of the current life
  // are then raised on the live objects.
  OpenQuiet();
  RaiseTreasure(1, 3);
  RaiseTreasure(2, 6);
  TrainingOf(1).ReincarnationLevelUp(1, true);
  TrainingOf(4).ReincarnationLevelUp(5, true);

  Orvane::HiddenTreasureStatusController& treasures = player->GetHiddenTreasureStatusController();
  // Refunds are priced at the lower of the live and the saved level: treasure 1 is at 3 with 5
  // saved, so 3 counts, and treasure 2 is at 6 with 4 saved, so 4 counts.
  const NumeralEx fragments = Treasure(1).GetUseHiddenTreasureFlagment(3, 0) +
                              Treasure(2).GetUseHiddenTreasureFlagment(4, 0) + treasures.GetReleaseUseFragmentCount(2);
  // The same lower-of-two rule gives level 1 for training 1 (live 1, saved 3) and level 2 for
  // training 4 (live 5, saved 2).
  const NumeralEx protein = TrainingOf(1).GetUseProtein(1) + TrainingOf(4).GetUseProtein(2);
  // A zero refund yields no entry at all, so the six-item list below needs both sums to be
  // positive.
  ASSERT_TRUE(fragments > 0);
  ASSERT_TRUE(protein > 0);
  // Taken before the grant so that the final check measures the increase, whatever the player
  // already held.
  const double proteinBefore =
      static_cast<double>(player->GetItemStatusController().GetItemStatusData(Orvane::ItemType::Protein)->RealQuantity());

  const auto shown = Reincarnation().GetClearRewardList(*player);
  // Saved equipment, moves, tactics and items come first, in that order, and the fragment refund
  // is appended last.
  EXPECT_EQ(Ids(shown), (std::vector<int32_t>{100001, 200001, 400001, 500001, 300013, 300004}));
  EXPECT_EQ(Amount(shown[0]), 3);
  // The saved 7 of item 300013 and the training refund are merged into a single entry instead of
  // listing the item twice.
  EXPECT_EQ(Amount(shown[4]), 7 + static_cast<double>(protein)) << "one protein grant";
  EXPECT_EQ(Amount(shown[5]), static_cast<double>(fragments));
  EXPECT_EQ(Treasure(1).Level(), 3) << "showing the list changes nothing";

  const auto granted = Reincarnation().GetClearReward(*player);
  EXPECT_EQ(Ids({granted.begin(), granted.end()}), Ids(shown));
  // Had the restore run first, treasure 1 would stand at 5 and be priced for five levels instead
  // of three.
  EXPECT_EQ(Amount(granted[5]), static_cast<double>(fragments)) << "priced at the levels before the restore";
  EXPECT_EQ(Treasure(1).Level(), 5);
  EXPECT_EQ(Treasure(2).Level(), 6) << "refunded and left";
  EXPECT_EQ(TrainingOf(1).Level(), 3);
  EXPECT_EQ(TrainingOf(4).Level(), 5);
  // The balance rises by the merged amount exactly once, so neither the saved 7 nor the refund is
  // paid twice.
  EXPECT_EQ(static_cast<double>(
                player->GetItemStatusController().GetItemStatusData(Orvane::ItemType::Protein)->RealQuantity()),
            proteinBefore + 7 + static_cast<double>(protein));
  EXPECT_TRUE(treasures.IsDirty());
}

// Treasure 3 and training 2 are saved but never raised in this life, so there is nothing to pay
// back, and the list leaves the refunds out instead of showing zero amounts.
TEST_F(ClearRewardTest, NothingSpentGivesNoFragmentOrProteinGrant) {
  Orvane::Data::PreviousLifeSaveData saved;
  saved.SetWeaponDataList({Row(100002, 1)});
  saved.SetHiddenTreasureDataList({Treasure(3, 4, 0)});
  saved.SetTrainingDataList({Training(2, 3, false)});
  SaveCount(1);
  Store::SavePreviousLifeData(saved);
  Orvane::Data::DataStore::Sync();
  OpenQuiet();
  EXPECT_EQ(Ids(Reincarnation().GetClearRewardList(*player)), (std::vector<int32_t>{100002}));
  Reincarnation().GetClearReward(*player);
  // The restore also opens a treasure that was not opened in this life, then brings it to its
  // saved level.
  EXPECT_TRUE(Treasure(3).Has());
  EXPECT_EQ(Treasure(3).Level(), 4);
  EXPECT_EQ(TrainingOf(2).Level(), 3);
}

TEST_F(ReincarnationTest, StartingAReincarnationReachesTheDiskAtOnceAndStopsTheBattle) {
  SaveCount(1);
  Restart();
  auto* go = platform::engine::GameObject::Create("Game");
  auto* manager = go->AddComponent<Orvane::MainGame::MainGameManager>();
  manager->SetBattleType(Orvane::MainGame::MainGameManager::BattleType::Battle);
  manager->SetReincarnation(&Reincarnation());
  // One step before the start proves that the manager was ticking, so the unchanged count later
  // means it was stopped.
  manager->FixedStep();
  const int64_t ticks = manager->TickCount();
  EXPECT_GT(ticks, 0);

  Reincarnation().StartReincarnation(false);
  EXPECT_TRUE(Reincarnation().IsStartReincarnation());
  const float kept = manager->UpdateCount();
  // Once the start is requested, further steps must leave both the tick count and the update count
  // where they were.
  for (int i = 0; i < 5; ++i) manager->FixedStep();
  EXPECT_EQ(manager->TickCount(), ticks);
  EXPECT_EQ(manager->UpdateCount(), kept);
  // The manager was given a pointer to the player's controller, so it is detached before the
  // player is destroyed.
  manager->SetReincarnation(nullptr);

  // Dropped without a save pass: the request is on disk all the same.
  player.reset();
  // With the cache emptied, the loads below have to come from disk and cannot be answered from
  // memory.
  Orvane::Data::DataStore::ClearCache();
  EXPECT_TRUE(Store::LoadReincarnationReset());
  // The request alone does not advance the stored count; it is still the 1 written at the top.
  EXPECT_EQ(Store::LoadReincarnationCount(), 1);
}

}  // namespace
}  // namespace progression_test
