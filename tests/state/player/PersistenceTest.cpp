// What the state saves comes back exactly after a restart: amounts, paid gems,
// converted packs and the progression values the save store keys.
#include <fstream>

#include "state/player/StateFixture.h"
#include "store/groups/ItemGroups.h"

namespace state_test {
namespace {

using Mode = PlayerDataManager::SaveDataUpload;
using Orvane::PaymentType;

// Tests here write through one player and read through another. Restart throws the first away
// without saving, so what the second holds has come from the files.
class Persistence : public StateTest {
 protected:
  // A save file written by an earlier game that still holds packs.
  void SavePacks(std::initializer_list<std::pair<int32_t, int64_t>> packs) {
    // Writes the rows straight into the store, past the item controller, so it has to run before
    // Open. Sync puts them on disk, and clearing the cache makes the start read them from there.
    std::vector<Orvane::Data::ItemStatusSaveData> rows;
    for (auto [id, count] : packs) {
      Orvane::Data::ItemStatusSaveData row;
      row.SetId(id);
      row.SetFinQuantity(IntegerEx(count));
      rows.push_back(row);
    }
    Orvane::Data::DataStore::Item::SaveItemStatusData(rows);
    Orvane::Data::DataStore::Sync();
    Orvane::Data::DataStore::ClearCache();
  }
  int64_t Saved(int32_t id) {
    // Reads the running controller, not the file. Right after a Restart the number is the saved
    // one; later it is what the next save would write.
    return IntegerEx(player->GetItemStatusController().GetItemStatusData(id)->RealQuantity()).Value();
  }
};

TEST_F(Persistence, AmountsAndPaidGemsSurviveASaveAndARestart) {
  {
    // The block ends before Restart because root and items refer to the player that Restart
    // replaces.
    PlayerDataManager& root = Open();
    auto& items = root.GetItemStatusController();
    items.AddItem(300001, IntegerEx(1234), PaymentType::Paid);
    items.AddItem(300001, IntegerEx(56), PaymentType::Free);
    items.AddItem(300002, NumeralEx(1.5e42), PaymentType::Free);
    items.AddItem(300002, IntegerEx(7), PaymentType::Free);
    items.AddItem(300010, IntegerEx(99999999), PaymentType::Free);
    items.AddItemReal(300003, IntegerEx(40), PaymentType::Free);  // still flying when saved
    // Gems are spent from the paid ones first: 1234 - 34 = 1200 paid, while the 56 free ones stay,
    // 1256 together.
    ASSERT_TRUE(items.GemStatusData()->Use(IntegerEx(34)));
    root.SaveData(Mode::Not);
  }
  // Taken as a copy before the player goes. 1.5e42 is far above what int64_t holds, about 9.2e18,
  // so gold is compared as NumeralEx and not through Saved.
  const NumeralEx gold = player->GetItemStatusController().GoldStatusData()->RealQuantity();
  PlayerDataManager& root = Restart();
  auto& items = root.GetItemStatusController();
  EXPECT_EQ(items.GemStatusData()->PaidQuantity().Value(), 1200);
  EXPECT_EQ(items.GemStatusData()->FreeQuantity().Value(), 56);
  EXPECT_EQ(IntegerEx(items.GemStatusData()->Quantity()).Value(), 1256);
  EXPECT_EQ(items.GoldStatusData()->RealQuantity(), gold);
  EXPECT_EQ(Saved(300010), 99999999);
  // The shown amount starts as the saved one.
  EXPECT_EQ(IntegerEx(items.MatatabiStatusData()->Quantity()).Value(), 40);
}

TEST_F(Persistence, ASaveTheDiskRefusesIsReportedAndItsChangesWaitForTheNext) {
  PlayerDataManager& root = Open();
  root.GetItemStatusController().AddItem(300010, IntegerEx(77), PaymentType::Free);
  // The folder turns into a file: every write in it fails, as on a full or read-only
  // disk, whoever runs the test.
  const fs::path away = dataDir.string() + ".away";
  // The real folder is moved aside and not emptied, so its files are there again once it is
  // renamed back. The stream below is a temporary and closes at once, which leaves a plain file
  // under the folder's name.
  fs::rename(dataDir, away);
  { std::ofstream(dataDir) << "not a folder"; }
  EXPECT_FALSE(root.SaveData(Mode::Not));
  EXPECT_TRUE(LoggedAt(platform::engine::LogLevel::Error, "the save was not written"));
  // The changed kinds must stay marked as dirty after the failure, or the next save would find
  // nothing to write and the 77 would be lost.
  EXPECT_FALSE(Orvane::Data::DataStore::DirtyKinds().empty());
  fs::remove(dataDir);
  fs::rename(away, dataDir);
  // Nothing else changed, and the next save writes what the failed one could not.
  EXPECT_TRUE(root.SaveData(Mode::Not));
  EXPECT_EQ(Saved(300010), 77);
  Restart();
  EXPECT_EQ(Saved(300010), 77);
}

TEST_F(Persistence, UnsavedChangesAreGoneAfterARestart) {
  Open().GetItemStatusController().AddItem(300002, IntegerEx(10), PaymentType::Free);
  Restart();
  EXPECT_EQ(Saved(300002), 0);
}

TEST_F(Persistence, ASavedLabPackBecomesItsMaterialsAtStartUp) {
  SavePacks({{310004, 3}, {310003, 1}});
  Open();
  for (int32_t id : {300014, 300015, 300016}) EXPECT_EQ(Saved(id), 3) << id;
  // A pack gives one of each of its materials per count: three of 310004 give 3 each, one of
  // 310003 gives 1 each.
  for (int32_t id : {300005, 300006, 300007, 300008, 300009}) EXPECT_EQ(Saved(id), 1) << id;
  EXPECT_EQ(Saved(310004), 0);
  player->SaveData(Mode::Not);
  Restart();
  EXPECT_EQ(Saved(310004), 0);
  EXPECT_EQ(Saved(300015), 3);
}

TEST_F(Persistence, ASavedIncomePackBecomesAnHourOfOfflineIncomePerCountAtStartUp) {
  SavePacks({{310001, 2}, {310007, 1}});
  Open();
  // Stage 1 earns one gold an offline minute; the matatabi pack is priced 50 stages on.
  EXPECT_EQ(Saved(310001), 0);
  EXPECT_EQ(Saved(310007), 0);
  EXPECT_EQ(Saved(300002), 120);
  NumeralEx gold, matatabi;
  float items = 0;
  const Orvane::Data::ILotteryData* table = nullptr;
  // The pack is priced at stage 1 + 50 = 51. The call fills gold, matatabi, items and table;
  // matatabi is the amount for one minute, hence the 60 below. The check that it is above zero
  // keeps the comparison from passing as 0 equals 0.
  player->GetStageDataController().GetOfflineRewardData(51, gold, matatabi, items, table);
  ASSERT_GT(matatabi, NumeralEx(0));
  EXPECT_EQ(IntegerEx(player->GetItemStatusController().GetItemStatusData(300003)->RealQuantity()).Value(),
            static_cast<int64_t>(matatabi * 60));
  player->SaveData(Mode::Not);
  Restart();
  EXPECT_EQ(Saved(310001), 0);
  EXPECT_EQ(Saved(300002), 120);
}

TEST_F(Persistence, ProgressionValuesRaiseTheirEventsAndComeBack) {
  {
    PlayerDataManager& root = Open();
    auto& stage = root.GetStageDataController();
    int cleared = 0, changed = 0, highest = 0;
    stage.OnStageClear.Add([&] { ++cleared; });
    stage.OnChangeStage.Add([&] { ++changed; });
    stage.OnChangeMaxStage.Add([&] { ++highest; });
    stage.NextStage();
    stage.NextStage();
    stage.StageLoop(true);  // back to an earlier stage: the highest stays
    // The player starts on stage 1 with none cleared. Two clears lead to stage 3 and the loop goes
    // back to 2, which is a third stage change but neither a clear nor a new highest.
    EXPECT_EQ(cleared, 2);
    EXPECT_EQ(changed, 3);
    EXPECT_EQ(highest, 2);
    EXPECT_EQ(stage.MaxStageId(), 2);

    auto* dungeon = root.GetDungeonDataController().GetStatusData(Orvane::DungeonType::GoldDungeon);
    ASSERT_NE(dungeon, nullptr);
    int clears = 0;
    dungeon->OnDungeonClear.Add([&](int32_t n) { clears += n; });
    dungeon->DungeonJump(4);
    dungeon->DungeonJump(2);
    EXPECT_EQ(clears, 2);

    auto& gacha = root.GetGachaDataController();
    int draws = 0;
    gacha.OnLottery.Add([&](Orvane::GachaType type, int32_t n) {
      EXPECT_EQ(type, Orvane::GachaType::SpecialMove);
      draws += n;
    });
    gacha.GetGachaData(Orvane::GachaType::SpecialMove)->Lottery(11);
    EXPECT_EQ(draws, 11);

    root.GetDungeonDataController().SetChallengeDungeonHighestDamage(NumeralEx(5e20));
    root.GetDungeonDataController().SetChallengeDungeonHighestDamage(NumeralEx(7));  // lower: kept
    root.GetReincarnationController().SetReincarnationCount(3);
    root.GetRankingBattleDataController().StartDopingEffect(1000, 60);
    // A boost started while another runs is added to its end: 1000 + 60 = 1060, then + 30 = 1090.
    // The second start time of 900 plays no part.
    root.GetRankingBattleDataController().StartDopingEffect(900, 30);
    root.SaveData(Mode::Not);
  }
  PlayerDataManager& root = Restart();
  EXPECT_EQ(root.GetStageDataController().StageId(), 2);
  EXPECT_EQ(root.GetStageDataController().MaxStageId(), 2);
  EXPECT_EQ(root.GetDungeonDataController().GetStatusData(Orvane::DungeonType::GoldDungeon)->ClearMaxLevel(), 4);
  EXPECT_EQ(root.GetDungeonDataController().GetStatusData(Orvane::DungeonType::ChallengeDungeon)->ClearMaxLevel(), 0);
  EXPECT_EQ(root.GetGachaDataController().GetGachaData(Orvane::GachaType::SpecialMove)->TotalCount(), 11);
  EXPECT_TRUE(root.GetDungeonDataController().ChallengeDungeonHighestDamage().Equals(NumeralEx(5e20)));
  EXPECT_EQ(root.GetReincarnationController().ReincarnationCount(), 3);
  EXPECT_TRUE(root.GetReincarnationController().IsReincarnation());
  EXPECT_EQ(root.GetRankingBattleDataController().DopingEffectEndTime(), 1090);
}

}  // namespace
}  // namespace state_test
