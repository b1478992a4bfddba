// The reincarnation reset over a saved old life: every file it writes against golden
// readable dumps of the saves before and after, the previous-life record's rules, the
// merge of an unclaimed record, and the one commit that clears the flag with the data.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "core/GameTypes.h"
#include "core/types/ComradeType.h"
#include "core/types/CostumeType.h"
#include "startup/title/ReincarnationReset.h"
#include "state/player/ItemType.h"
#include "state/player/SpecialStatusData.h"
#include "store/DataStore.h"
#include "store/SaveFileKind.h"
#include "store/groups/ItemGroups.h"
#include "store/groups/ProgressGroups.h"
#include "store/groups/StatusGroups.h"
#include "store/master/MasterDataManager.h"
#include "store/records/DeviceClock.h"
#include "store/records/RecordDump.h"
#include "support/PackagedMaster.h"
#include "support/TestBed.h"

namespace orvane_test {
namespace {

namespace fs = std::filesystem;
namespace Store = Orvane::Data::DataStore;
namespace Data = Orvane::Data;
using Orvane::ItemType;
using Orvane::Utility::IntegerEx;
using Orvane::Utility::NumeralEx;

// In seconds. Every time in the old life is an offset from this fixed moment, so the golden files
// do not change from run to run.
constexpr int64_t kNow = 1'767'225'600;
// A training whose top level is 10 in this suite's master.
constexpr int32_t kShortTraining = 6;

int32_t Id(ItemType type) { return static_cast<int32_t>(type); }

// Each test saves an old life, applies the reset and reads the files back. The master data is
// loaded once and shared by the whole suite, so tests must not change it.
class ReincarnationResetTest : public TestBed {
 protected:
  static void SetUpTestSuite() {
    master_ = new Orvane::Utility::MasterDataManager();
    ASSERT_TRUE(LoadPackagedMaster(*master_));
    // A copy of the list, edited and then set back as a whole. The top level of 10 lets an old
    // life reach the cap with a small number.
    auto trainings = master_->TrainingMasterDataList();
    for (auto& row : trainings)
      if (row.Id() == kShortTraining) row.d = 10;
    master_->SetTrainingMasterDataList(std::move(trainings));
  }
  static void TearDownTestSuite() {
    delete master_;
    master_ = nullptr;
  }
  void SetUp() override {
    TestBed::SetUp();
    // The last value is in milliseconds, hence kNow * 1000. The first three feed the box drop
    // seed: 12, 34 and 567 become 1,234,567.
    Data::DeviceClock::SetSource([] { return Data::DeviceClock::Reading{12, 34, 567, kNow * 1000}; });
    Store::SetPersistentDataPath(dataDir);
  }
  void TearDown() override {
    // The clock source is shared by the whole process, so it must not stay set for later tests.
    Data::DeviceClock::SetSource(nullptr);
    TestBed::TearDown();
  }

  static Orvane::Startup::ReincarnationResetResult Apply() {
    // The time is handed in, but the box seed still comes from the device clock that SetUp fixes.
    return Orvane::Startup::ApplyReincarnationReset(*master_, kNow);
  }
  // The files as a new start reads them.
  static void Reopen() { Store::SetPersistentDataPath(Store::PersistentDataPath()); }

  template <typename Row>
  static Row Owned(int32_t id, int32_t quantity, int32_t level = 1) {
    // Works for any row type with an id, a quantity and a level. A quantity of 0 gives a row that
    // exists without a copy owned.
    Row row;
    row.SetId(id);
    row.SetQuantity(quantity);
    row.SetLevel(level);
    return row;
  }
  static Data::ItemStatusSaveData Item(ItemType type, int64_t amount) {
    Data::ItemStatusSaveData row;
    row.SetId(Id(type));
    // Both forms of the amount are set to the same value, so a row reads alike whichever of the
    // two is used for its type.
    row.SetFinQuantity(IntegerEx(amount));
    row.SetInfQuantity(NumeralEx(static_cast<double>(amount)));
    return row;
  }

  // An old life that reaches every step of the reset, saved with the reset flag.
  static void SaveOldLife() {
    // The highest level reached survives the reset, while the level rows saved below are dropped.
    Store::LevelUpStatus::SaveHeroMaxLevel(420);
    Data::LevelUpStatusSaveData stat;
    stat.SetStatusType(Orvane::HeroStatusType::Attack);
    stat.SetLevel(300);
    Store::LevelUpStatus::SaveLevelUpStatusData({stat});

    Data::SpecialStatusSaveData keep;
    keep.SetId(static_cast<int32_t>(Orvane::SpecialStatusType::KeepAdGachaLotCount));
    keep.SetIsUnlimited(false);
    // Still running at kNow, so the reset finds the effect active and the weapon summon keeps its
    // ad lot count of 21.
    keep.SetLimitTime(kNow + 3600);
    Store::SpecialStatus::SaveSpecialStatusData({keep});

    auto weaponArmor = std::make_shared<Data::NormalGachaSaveData>(Orvane::GachaType::WeaponArmor);
    weaponArmor->SetLevel(6);
    // The three counters 7, 2 and 1 are added into the lost count, 10 in all, while the count
    // itself returns to 0.
    weaponArmor->SetCount(7);
    weaponArmor->SetAddCount(2);
    weaponArmor->SetLostGachaCount(1);
    weaponArmor->SetAdGachaLotCount(21);
    auto guardian = std::make_shared<Data::GuardianGachaSaveData>(Orvane::GachaType::Guardian);
    // Level and seed of this summon survive. The remaining counts of 2 and 1 differ from the 3 and
    // 2 expected afterwards, so the change is visible.
    guardian->SetLevel(3);
    guardian->SetSeed(424242);
    guardian->SetRemainingCount(2);
    guardian->SetAdRemainingCount(1);
    Store::Gacha::SaveGachaDataList({weaponArmor, guardian});

    Store::Other::SaveOfflineRewardTime(kNow - 600);
    Store::Other::SaveAdOfflineRewardTime(kNow - 900);
    Data::CanningSaveData can;
    can.SetCanningType(Orvane::CanningType::AttackUp);
    can.SetCount(4);
    can.SetFreeCount(1);
    can.SetEndTime(kNow + 1200);
    Store::Other::SaveCanningDataList({can});
    Data::CollectionSaveData collection;
    collection.SetId(3);
    collection.SetLevel(2);
    Store::Collection::SaveCollectionDataList({collection});
    Store::Other::SaveSpeedUpFlag(true);
    Store::Other::SaveSpeedUpEndTime(kNow + 60);
    // Three separate bit masks: the first is cleared to 0 by the reset and the second must come
    // through unchanged.
    Store::Tutorial::SaveTutorial(0b1011);
    Store::Tutorial::SaveNotResetTutorial(0b110);
    Store::Tutorial::SaveAlwaysResetTutorial(0b1);

    // The rows cover each way an item can go: Gem, GoldDungeonTicket and BoiledMackerel stay with
    // the player; Protein and MoonSand move into the previous-life record; CleanShell would have
    // nothing to move; Gold, Matatabi and RankingBattleTicket are simply gone.
    Store::Item::SaveItemStatusData({Item(ItemType::Gem, 500), Item(ItemType::Gold, 1'000'000),
                                     Item(ItemType::Matatabi, 7000), Item(ItemType::GoldDungeonTicket, 3),
                                     Item(ItemType::RankingBattleTicket, 2), Item(ItemType::Protein, 40),
                                     Item(ItemType::CleanShell, 0), Item(ItemType::BoiledMackerel, 10),
                                     Item(ItemType::MoonSand, 6)});

    // 100007 is Epic, 100008 Legend, 100003 Uncommon; 200007 Epic.
    Store::Weapon::SaveWeaponStatusData({Owned<Data::WeaponStatusSaveData>(100007, 4, 5),
                                         Owned<Data::WeaponStatusSaveData>(100008, 2, 3),
                                         Owned<Data::WeaponStatusSaveData>(100003, 9, 8)});
    // The equipped weapon is the one that the previous-life party carries.
    Store::Weapon::SaveEquipmentId(100008);
    Store::Weapon::SaveAssaultLevel(12);
    // An Epic armour with no copies: 0 copies are worth 0, so the armour list of the record stays
    // empty.
    Store::Armor::SaveArmorStatusData({Owned<Data::ArmorStatusSaveData>(200007, 0, 1)});
    Store::Armor::SaveEquipmentId(200007);
    Store::Armor::SaveHeartLevel(9);

    // Five Epic copies are worth 2 in the record. The success rates must outlive the reset, so the
    // row itself stays with a quantity of 0.
    auto move = Owned<Data::SpecialMoveStatusSaveData>(400012, 5, 3);
    move.SetAddSuccessRateList({0.5f, 0.25f});
    move.SetResearchLevel(2);
    Store::SpecialMove::SaveSpecialMoveStatusData({move});
    Store::SpecialMove::SaveSmashLevel(4);
    Store::SpecialMove::SaveEquipmentIdList({400012});
    Store::SpecialMove::SaveResearchLevel(3);
    Store::SpecialMove::SaveOpenLabFlag(true);
    Store::Tactics::SaveTacticsStatusData({Owned<Data::TacticsStatusSaveData>(500005, 1, 2)});
    Store::Tactics::SaveStrategyLevel(5);
    Store::Tactics::SaveEquipmentIdList({500005});

    // One comrade open and one closed: only the open one joins the previous-life party.
    Data::ComradeStatusSaveData open;
    open.SetType(Orvane::ComradeType::Comrade1);
    open.SetIsOpen(true);
    open.SetEvolutionCount(2);
    open.SetLevel(30);
    Data::ComradeStatusSaveData closed;
    closed.SetType(Orvane::ComradeType::Comrade2);
    closed.SetIsOpen(false);
    Store::Comrade::SaveComradeStatusData({open, closed});
    Data::KizunaBoostSaveData kizuna;
    kizuna.SetId(1);
    kizuna.SetLevel(2);
    Store::Comrade::SaveKizunaBoostData({kizuna});
    Data::CostumeEquipSaveData heroCostume;
    heroCostume.SetCostumeType(Orvane::CostumeType::Hero);
    heroCostume.SetCostumeId(800003);
    Data::CostumeEquipSaveData comradeCostume;
    comradeCostume.SetCostumeType(Orvane::CostumeType::Comrade1);
    comradeCostume.SetCostumeId(800010);
    // Saved with the comrade first; each costume has to reach its character by type, 800010 to the
    // comrade and 800003 to the hero.
    Store::Costume::SaveEquipmentList({comradeCostume, heroCostume});

    // Above both caps, so 200 becomes 170 and 6 becomes 4. It is also saved ahead of id 1, which
    // shows that the record sorts by id.
    Data::HiddenTreasureStatusSaveData high;
    high.SetId(2);
    high.SetLevel(200);
    high.SetLimitBreak(6);
    high.SetIsOpen(true);
    Data::HiddenTreasureStatusSaveData low;
    low.SetId(1);
    low.SetLevel(5);
    low.SetIsOpen(true);
    // Has a level but is not open, so it counts as not owned and stays out of the record.
    Data::HiddenTreasureStatusSaveData unowned;
    unowned.SetId(3);
    unowned.SetLevel(9);
    Store::HiddenTreasure::SaveHiddenTreasureStatusData({high, low, unowned});
    Store::HiddenTreasure::SaveCollectorLevel(7);
    Store::HiddenTreasure::SaveEquipmentId({2});

    Data::StageSaveData stage;
    stage.SetCycle(2);
    // Stage 35 and the highest stage 140 return to 1 and 0. The 140 also tells the old life from
    // the new one in the kill test.
    stage.SetStage(35);
    stage.SetIsLoop(true);
    Store::Stage::SaveStageSaveData(stage);
    Store::Stage::SaveMaxStageId(140);
    Data::DungeonSaveData dungeon;
    dungeon.SetClearMaxLevel(4);
    Store::Stage::SaveDungeonDataList({dungeon});
    Store::Stage::SaveChallengeHighestDamage(NumeralEx(123456.0));
    Store::Stage::SaveChallengeHighestLevel(8);
    Store::Stage::SaveDungeonNoticeIcon(true);

    Data::DailyQuestSaveData daily;
    daily.SetId(1);
    daily.SetValue(3);
    Store::Quest::SaveDailyQuestStatusData({daily});
    Store::Quest::SaveMissionNumber(12);
    Store::Quest::SaveMissionValue(40);
    Data::BeginnerQuestSaveData beginner;
    beginner.SetId(2);
    Store::Quest::SaveBeginnerQuestDataList({beginner});
    // Already over and marked complete, so a reset that left the beginner quests alone would show
    // in both values.
    Store::Quest::SaveBeginnerQuestEndTime(kNow - 5);
    Store::Quest::SaveBeginnerQuestComplete(true);

    Store::RankingBattle::SaveRankingBattleShopDataList({Data::RankingBattleShopSaveData(3)});
    Store::RankingBattle::SaveDopingEffectEndTime(kNow + 10);
    Store::RankingBattle::SaveUpdateLineupUpdateTime(kNow + 20);

    // Three training cases: one at its top level, one at level 0 and one at level 0 that was
    // forced open.
    Data::TrainingSaveData topped;
    topped.SetId(kShortTraining);
    topped.SetLevel(10);
    Data::TrainingSaveData untouched;
    untouched.SetId(1);
    Data::TrainingSaveData forced;
    forced.SetId(2);
    forced.SetIsForceOpen(true);
    Store::Training::SaveTrainingData({topped, untouched, forced});
    Store::Training::SaveOpenTrainingFlag(true);
    Data::TrainingTimeSaveData timer;
    timer.SetId(kShortTraining);
    Store::Training::SaveTrainingTimeData({timer});
    Store::Training::SaveTrainingShortCount(2);
    Data::AdventureSaveData adventure;
    adventure.SetId(1);
    Store::Adventure::SaveAdventureData({adventure});
    // Must give way to the seed made from the clock.
    Store::SacredTreasure::SaveBoxDropSeed(99);

    Store::Reincarnation::SaveReincarnationCount(0);
    // The flag that asks for the reset; without it the reset writes nothing.
    Store::Reincarnation::SaveReincarnationReset(true);
    // ReadableFiles and the copies for the kill test work on the stored files, so the old life has
    // to be written out here.
    Store::Sync();
  }

  // Every stored file in readable form, by kind name.
  static nlohmann::json ReadableFiles() {
    nlohmann::json out = nlohmann::json::object();
    for (Store::SaveFileKind kind : Store::kAllSaveFileKinds) {
      // Reads what is stored, not the records in memory, so an unsaved change does not appear in
      // the dump. A kind with nothing stored gets no key at all.
      const nlohmann::json stored = Store::ReadStoredValues(kind);
      if (stored.empty()) continue;
      out[std::string(Store::SaveFileKindName(kind))] = Data::RecordDump::ReadableValues(kind, stored);
    }
    return out;
  }
  // The golden file beside this suite; ORVANE_UPDATE_GOLDEN=1 writes it from `actual`.
  static ::testing::AssertionResult MatchesGolden(const std::string& name, const nlohmann::json& actual) {
    // Points into the source tree, so an update changes the golden file itself and not a copy
    // beside the build.
    const fs::path path = fs::path(ORVANE_SOURCE_DIR) / "tests/startup/golden" / name;
    if (const char* update = std::getenv("ORVANE_UPDATE_GOLDEN"); update && std::string(update) == "1") {
      fs::create_directories(path.parent_path());
      // The unnamed stream closes at the end of this statement, so the file is complete when it is
      // read back below. An update run therefore still goes through the comparison.
      std::ofstream(path) << actual.dump(2) << "\n";
    }
    std::ifstream in(path);
    if (!in) return ::testing::AssertionFailure() << "no golden file " << path;
    const nlohmann::json golden = nlohmann::json::parse(in);
    if (golden == actual) return ::testing::AssertionSuccess();
    // The difference is a JSON patch that turns the golden dump into the actual one, so its values
    // are the new ones.
    return ::testing::AssertionFailure() << name << " differs:\n"
                                         << nlohmann::json::diff(golden, actual).dump(2);
  }

  // Created in SetUpTestSuite and deleted in TearDownTestSuite, so the pointer is valid only
  // between the two.
  static inline Orvane::Utility::MasterDataManager* master_ = nullptr;
};

TEST_F(ReincarnationResetTest, TheWrittenFilesMatchTheGoldenSavesBeforeAndAfter) {
  SaveOldLife();
  // Pins the input as well: when the old life or the dump format changes, this check fails too and
  // shows that the reset is not the only thing that moved.
  EXPECT_TRUE(MatchesGolden("reincarnation-before.json", ReadableFiles()));
  const auto result = Apply();
  EXPECT_TRUE(result.applied);
  EXPECT_EQ(result.reincarnationCount, 1);
  // Nothing is left waiting to be written, so the reset commits on its own and its caller needs no
  // Sync.
  EXPECT_TRUE(Store::DirtyKinds().empty());
  EXPECT_TRUE(MatchesGolden("reincarnation-after.json", ReadableFiles()));
}

TEST_F(ReincarnationResetTest, WithoutTheFlagNothingIsWritten) {
  SaveOldLife();
  Store::Reincarnation::SaveReincarnationReset(false);
  // Writes the cleared flag out first, so that the dump taken next differs from the later one only
  // by what the reset does.
  Store::Sync();
  const nlohmann::json before = ReadableFiles();
  EXPECT_FALSE(Apply().applied);
  EXPECT_EQ(ReadableFiles(), before);
}

TEST_F(ReincarnationResetTest, ThePreviousLifeRecordFollowsItsRules) {
  SaveOldLife();
  Apply();
  Reopen();
  const Data::PreviousLifeSaveData record = Store::Reincarnation::LoadPreviousLifeData();
  // Epic 4 copies: ceil(1.6) = 2; Legend keeps its 2; Uncommon and an Epic at 0 are left out.
  ASSERT_EQ(record.WeaponDataList().size(), 2u);
  // The lists are ordered by id, so the Epic weapon comes before the Legend.
  EXPECT_EQ(record.WeaponDataList()[0].Id(), 100007);
  EXPECT_EQ(record.WeaponDataList()[0].Value(), 2);
  EXPECT_EQ(record.WeaponDataList()[1].Id(), 100008);
  EXPECT_EQ(record.WeaponDataList()[1].Value(), 2);
  EXPECT_TRUE(record.ArmorDataList().empty());
  ASSERT_EQ(record.SpecialMoveDataList().size(), 1u);
  EXPECT_EQ(record.SpecialMoveDataList()[0].Value(), 2);  // Epic 5: ceil(2.0)
  ASSERT_EQ(record.TacticsDataList().size(), 1u);
  EXPECT_EQ(record.TacticsDataList()[0].Value(), 1);
  // Owned treasures only, ordered by id, capped at 170 and 4.
  ASSERT_EQ(record.HiddenTreasureDataList().size(), 2u);
  // The treasure of level 5 comes first by id although it was saved second.
  EXPECT_EQ(record.HiddenTreasureDataList()[0].Id(), 1);
  EXPECT_EQ(record.HiddenTreasureDataList()[1].Id(), 2);
  EXPECT_EQ(record.HiddenTreasureDataList()[1].Value(), 170);
  EXPECT_EQ(record.HiddenTreasureDataList()[1].Value2(), 4);
  // Top level 10 at level 10: 9 with its flag; level 0 never forced: false; forced: true.
  ASSERT_EQ(record.TrainingDataList().size(), 3u);
  // Looks each row up by id, so the order of the trainings does not matter here.
  for (const auto& t : record.TrainingDataList()) {
    SCOPED_TRACE("training " + std::to_string(t.Id()));
    if (t.Id() == kShortTraining) {
      EXPECT_EQ(t.Value(), 9);
      EXPECT_TRUE(t.Flag());
    } else {
      EXPECT_EQ(t.Value(), 0);
      // Only training 2 was forced open; training 1 stays without the flag.
      EXPECT_EQ(t.Flag(), t.Id() == 2);
    }
  }
  // Carried items with an amount, by id; an empty one carries nothing.
  ASSERT_EQ(record.ItemDataList().size(), 2u);
  EXPECT_EQ(record.ItemDataList()[0].Id(), Id(ItemType::Protein));
  // BoiledMackerel is absent although 10 were owned, because it stays with the player instead of
  // being carried over.
  EXPECT_EQ(record.ItemDataList()[0].IntegerValue().Value(), 40);
  EXPECT_EQ(record.ItemDataList()[1].Id(), Id(ItemType::MoonSand));

  // The party is stored apart from the record and may be missing, hence the optional.
  const auto party = Store::Reincarnation::LoadPreviousLifeDungeonData();
  ASSERT_TRUE(party.has_value());
  EXPECT_EQ(party->WeaponId(), 100008);
  const auto& characters = party->PreviousLifeDungeonCharacterSaveDataList();
  ASSERT_TRUE(characters.has_value());
  ASSERT_EQ(characters->size(), 2u);
  EXPECT_EQ((*characters)[0].Id(), 1);
  EXPECT_EQ((*characters)[0].EvolutionCount(), 2);
  EXPECT_EQ((*characters)[0].CostumeId(), 800010);
  // Id 0 is the hero, placed after the open comrade.
  EXPECT_EQ((*characters)[1].Id(), 0);
  EXPECT_EQ((*characters)[1].CostumeId(), 800003);
}

TEST_F(ReincarnationResetTest, WhatSurvivesAndWhatStartsOver) {
  SaveOldLife();
  Apply();
  Reopen();
  // A missing row gives nullopt, which keeps an item that is gone apart from one present with an
  // amount of 0.
  auto amount = [](ItemType type) -> std::optional<int64_t> {
    for (const auto& row : Store::Item::LoadItemStatusData())
      if (row.Id() == Id(type)) return row.FinQuantity().Value();
    return std::nullopt;
  };
  EXPECT_EQ(amount(ItemType::Gem), 500);
  EXPECT_EQ(amount(ItemType::GoldDungeonTicket), 3);
  EXPECT_EQ(amount(ItemType::BoiledMackerel), 10);
  // Includes Protein and MoonSand: what the record carries must not also remain in the inventory,
  // or it would count twice.
  for (ItemType gone : {ItemType::Gold, ItemType::Matatabi, ItemType::RankingBattleTicket, ItemType::Protein,
                        ItemType::CleanShell, ItemType::MoonSand})
    EXPECT_FALSE(amount(gone).has_value()) << Id(gone);

  const Data::GachaSaveDataList summons = Store::Gacha::LoadGachaDataList();
  ASSERT_EQ(summons.size(), 2u);
  // The list holds base pointers, and the cast also proves that the summon's own kind of record
  // came back from the file.
  const auto* weaponArmor = dynamic_cast<const Data::NormalGachaSaveData*>(summons[0].get());
  ASSERT_NE(weaponArmor, nullptr);
  EXPECT_EQ(weaponArmor->Level(), 1);
  EXPECT_EQ(weaponArmor->Count(), 0);
  EXPECT_EQ(weaponArmor->LostGachaCount(), 10);  // 7 + 2 + 1
  EXPECT_EQ(weaponArmor->AdGachaLotCount(), 21);  // the boon keeps it
  const auto* guardian = dynamic_cast<const Data::GuardianGachaSaveData*>(summons[1].get());
  ASSERT_NE(guardian, nullptr);
  EXPECT_EQ(guardian->Level(), 3);
  EXPECT_EQ(guardian->Seed(), 424242);
  // These two do not keep their old values of 2 and 1, unlike the level and seed above.
  EXPECT_EQ(guardian->RemainingCount(), 3);
  EXPECT_EQ(guardian->AdRemainingCount(), 2);
  EXPECT_TRUE(Store::Gacha::LoadGachaReconstructionFlag());

  // 1,728,000 seconds are 20 days, counted from the reset and not from the old end time.
  EXPECT_EQ(Store::Quest::LoadBeginnerQuestEndTime(), kNow + 1'728'000);
  EXPECT_FALSE(Store::Quest::LoadBeginnerQuestComplete());
  EXPECT_EQ(Store::Quest::LoadMissionNumber(), 1);
  EXPECT_EQ(Store::LevelUpStatus::LoadHeroMaxLevel(), 420);
  EXPECT_TRUE(Store::LevelUpStatus::LoadLevelUpStatusData().empty());
  EXPECT_EQ(Store::Tutorial::LoadTutorial(), 0);
  EXPECT_EQ(Store::Tutorial::LoadNotResetTutorial(), 0b110);
  // 12 x 100,000 + 34 x 1,000 + 567, from the clock set in SetUp.
  EXPECT_EQ(Store::SacredTreasure::LoadBoxDropSeed(), 1'234'567);
  EXPECT_EQ(Store::Stage::LoadStageSaveData().Stage(), 1);
  EXPECT_EQ(Store::Stage::LoadMaxStageId(), 0);
  const auto weapons = Store::Weapon::LoadWeaponStatusData();
  ASSERT_EQ(weapons.size(), 1u);
  // The old life did not own 100001, so the reset itself hands out this single weapon and equips
  // it.
  EXPECT_EQ(weapons[0].Id(), 100001);
  EXPECT_EQ(weapons[0].Quantity(), 1);
  EXPECT_EQ(Store::Weapon::LoadEquipmentId(), 100001);
  const auto moves = Store::SpecialMove::LoadSpecialMoveStatusData();
  ASSERT_EQ(moves.size(), 1u);
  // The row outlives its copies, because it is where the success rates are kept.
  EXPECT_EQ(moves[0].Quantity(), 0);
  EXPECT_EQ(moves[0].AddSuccessRateList(), (std::vector<float>{0.5f, 0.25f}));
  EXPECT_EQ(Store::Costume::LoadEquipmentList().size(), 2u);
  EXPECT_FALSE(Store::Reincarnation::LoadReincarnationReset());
  // The reset flag is now cleared and this one set, so the next login can tell that a new life has
  // begun.
  EXPECT_TRUE(Store::Login::LoadReincarnationFirstLogin());
}

TEST_F(ReincarnationResetTest, AnUnclaimedPreviousLifeJoinsTheOldStateBeforeTheRecordIsBuilt) {
  SaveOldLife();
  Data::PreviousLifeSaveData unclaimed;
  Data::PreviousLifeContentSaveData legend;
  legend.SetId(100008);
  legend.SetValue(3);
  // Covers a weapon the player still owns and an armour the player does not, so the merge must
  // both add to a row and create one.
  Data::PreviousLifeContentSaveData newArmour;
  newArmour.SetId(200008);  // Legend, not owned now
  newArmour.SetValue(1);
  unclaimed.SetWeaponDataList({legend});
  unclaimed.SetArmorDataList({newArmour});
  Data::PreviousLifeContent2SaveData treasure;
  treasure.SetId(3);  // owned in neither life until the record says so
  treasure.SetValue(60);
  treasure.SetValue2(2);
  unclaimed.SetHiddenTreasureDataList({treasure});
  // Training 1 has level 0 and no flag in the old life, so the 30 and the flag found later can
  // only come from this record.
  Data::PreviousLifeContentFlagSaveData training;
  training.SetId(1);
  training.SetValue(30);
  training.SetFlag(true);
  unclaimed.SetTrainingDataList({training});
  Data::PreviousLifeContentItemSaveData protein;
  // Joins the 40 Protein of the old life: 40 + 15 = 55.
  protein.SetData(Item(ItemType::Protein, 15));
  unclaimed.SetItemDataList({protein});
  Store::Reincarnation::SavePreviousLifeData(unclaimed);
  // False marks the record as unclaimed, which makes the reset merge it; the next test saves the
  // same weapon with true.
  Store::Reincarnation::SaveClearPreviousLifeDungeon(false);
  // Starts from 1, so the reset has to count on to 2 instead of writing a fixed 1.
  Store::Reincarnation::SaveReincarnationCount(1);
  Store::Sync();

  EXPECT_EQ(Apply().reincarnationCount, 2);
  Reopen();
  const Data::PreviousLifeSaveData record = Store::Reincarnation::LoadPreviousLifeData();
  ASSERT_EQ(record.WeaponDataList().size(), 2u);
  // Index 1, because the Epic weapon 100007 still comes first by id.
  EXPECT_EQ(record.WeaponDataList()[1].Id(), 100008);
  EXPECT_EQ(record.WeaponDataList()[1].Value(), 5);  // 2 owned + 3 recorded
  ASSERT_EQ(record.ArmorDataList().size(), 1u);
  EXPECT_EQ(record.ArmorDataList()[0].Id(), 200008);
  ASSERT_EQ(record.HiddenTreasureDataList().size(), 3u);
  EXPECT_EQ(record.HiddenTreasureDataList()[2].Id(), 3);
  // The old life's level 9 for this treasure, which was not open, is neither kept nor added: the
  // recorded 60 stands.
  EXPECT_EQ(record.HiddenTreasureDataList()[2].Value(), 60);
  EXPECT_EQ(record.HiddenTreasureDataList()[2].Value2(), 2);
  for (const auto& t : record.TrainingDataList())
    if (t.Id() == 1) {
      EXPECT_EQ(t.Value(), 30);
      EXPECT_TRUE(t.Flag());
    }
  ASSERT_FALSE(record.ItemDataList().empty());
  EXPECT_EQ(record.ItemDataList()[0].IntegerValue().Value(), 55);
  // The record has just been rebuilt, so it counts as unclaimed again.
  EXPECT_FALSE(Store::Reincarnation::LoadClearPreviousLifeDungeon());
  EXPECT_EQ(Store::Reincarnation::LoadReincarnationCount(), 2);
}

TEST_F(ReincarnationResetTest, AClaimedPreviousLifeIsNotCountedAgain) {
  SaveOldLife();
  Data::PreviousLifeSaveData claimed;
  Data::PreviousLifeContentSaveData legend;
  legend.SetId(100008);
  legend.SetValue(3);
  claimed.SetWeaponDataList({legend});
  Store::Reincarnation::SavePreviousLifeData(claimed);
  Store::Reincarnation::SaveClearPreviousLifeDungeon(true);
  Store::Sync();
  Apply();
  Reopen();
  // Only the 2 copies of the old life; merging the claimed record once more would give 5.
  EXPECT_EQ(Store::Reincarnation::LoadPreviousLifeData().WeaponDataList()[1].Value(), 2);
  // The claimed mark belonged to the earlier record and is taken back for the new one.
  EXPECT_FALSE(Store::Reincarnation::LoadClearPreviousLifeDungeon());
}

// A kill at any moment of the reset leaves the old life with the flag, or the new one
// without it: never a reset that runs twice or a flag cleared over old data.
TEST_F(ReincarnationResetTest, AKillDuringTheCommitLeavesOneWholeVersion) {
  int trials = 40;
  // More trials make it likelier that a kill lands inside the commit. Text that is not a number
  // reads as 0 and is raised to one trial.
  if (const char* env = std::getenv("ORVANE_CRASH_TRIALS")) trials = std::max(1, std::atoi(env));
  SaveOldLife();
  const fs::path folder = dataDir;
  // Lies beside the data folder and not inside it, because each trial deletes that folder and
  // copies this one back.
  const fs::path pristine = folder.parent_path() / (folder.filename().string() + "-before");
  fs::remove_all(pristine);
  fs::copy(folder, pristine, fs::copy_options::recursive);
  // One undisturbed reset is timed to scale the kill delays to this machine.
  const auto start = std::chrono::steady_clock::now();
  Apply();
  const auto cycle = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
  // Different on each run but named in the trace, so the delays of a failing run can be drawn
  // again.
  const unsigned seed = std::random_device{}();
  std::mt19937 rng(seed);
  // From 0 to one and a half times the measured reset, so kills fall before, during and after the
  // commit: 10,000 microseconds give delays up to 15,000. A very short reset is raised to a range
  // of at least 200.
  std::uniform_int_distribution<long> delay(0, std::max<long>(200, cycle.count() * 3 / 2));
  SCOPED_TRACE("seed " + std::to_string(seed));
  int applied = 0;
  for (int t = 0; t < trials; ++t) {
    fs::remove_all(folder);
    fs::copy(pristine, folder, fs::copy_options::recursive);
    // Set after the copy and before the fork, so the child starts on this trial's files and not on
    // the state of the trial before.
    Store::SetPersistentDataPath(folder);
    int ready[2];
    // The pipe lets the parent start its delay when the child is really running, so the time taken
    // by fork does not eat into it.
    ASSERT_EQ(pipe(ready), 0);
    const pid_t pid = fork();
    if (pid == 0) {
      close(ready[0]);
      const char go = 1;
      // _exit leaves without running the destructors and exit handlers that the child inherited
      // from the test process.
      if (write(ready[1], &go, 1) != 1) _exit(2);
      try {
        Apply();
      } catch (...) {
      }
      // The child must never return into the test runner, or it would go on with the remaining
      // trials itself. It waits here for the kill, even after an exception.
      for (;;) pause();
    }
    ASSERT_GT(pid, 0);
    // With the parent's copy of the write end closed, a child that dies early makes the read
    // return 0 instead of blocking for good.
    close(ready[1]);
    char go = 0;
    ASSERT_EQ(read(ready[0], &go, 1), 1);
    close(ready[0]);
    usleep(static_cast<useconds_t>(delay(rng)));
    // SIGKILL cannot be caught, so the child gets no chance to finish a write or tidy up.
    kill(pid, SIGKILL);
    int status = 0;
    // Waits until the child is gone, so nothing can still be writing when the files are read, and
    // no zombie process remains.
    waitpid(pid, &status, 0);
    Store::SetPersistentDataPath(folder);
    Store::AnomalyCorrection();
    // Comes after the correction, so that the loads below read the files as they now stand and not
    // cached records.
    Store::ClearCache();
    // The flag decides which life to expect. The other values belong to different groups of the
    // save, so a commit that was only partly applied would show as a mix.
    const bool flag = Store::Reincarnation::LoadReincarnationReset();
    SCOPED_TRACE("trial " + std::to_string(t));
    if (flag) {
      EXPECT_EQ(Store::Reincarnation::LoadReincarnationCount(), 0);
      EXPECT_EQ(Store::Stage::LoadMaxStageId(), 140);
      EXPECT_EQ(Store::Weapon::LoadWeaponStatusData().size(), 3u);
    } else {
      // Reported as a property but not tested, since how many kills come too late depends on
      // timing.
      ++applied;
      EXPECT_EQ(Store::Reincarnation::LoadReincarnationCount(), 1);
      EXPECT_EQ(Store::Stage::LoadMaxStageId(), 0);
      EXPECT_EQ(Store::Weapon::LoadWeaponStatusData().size(), 1u);
      // The previous-life record must arrive in the same commit, or the old life's belongings
      // would be lost with the flag already cleared.
      EXPECT_EQ(Store::Reincarnation::LoadPreviousLifeData().WeaponDataList().size(), 2u);
    }
  }
  fs::remove_all(pristine);
  RecordProperty("applied", applied);
}

TEST(ReincarnationRules, PreviousLifeValueByRarity) {
  struct Case {
    Orvane::RarityType rarity;
    int32_t quantity;
    int32_t value;
  };
  // Epic is worth 0.4 per copy, rounded up: 4 gives 1.6 and so 2, and 6 gives 2.4 and so 3. The
  // exact products for 5 and 15 must stay 2 and 6, which guards against a rounding error pushing
  // them up. Legend and God keep their full quantity; Rare and Common give 0 however many there
  // are.
  for (const Case& c : {Case{Orvane::RarityType::Epic, 4, 2}, Case{Orvane::RarityType::Epic, 5, 2},
                        Case{Orvane::RarityType::Epic, 6, 3}, Case{Orvane::RarityType::Epic, 15, 6}, Case{Orvane::RarityType::Epic, 0, 0},
                        Case{Orvane::RarityType::Legend, 7, 7}, Case{Orvane::RarityType::God, 1, 1},
                        Case{Orvane::RarityType::Rare, 50, 0}, Case{Orvane::RarityType::Common, 9, 0}})
    EXPECT_EQ(Orvane::Startup::PreviousLifeValue(c.rarity, c.quantity), c.value)
        << static_cast<int>(c.rarity) << " x" << c.quantity;
  // 59 x 100,000 + 59 x 1,000 + 999: each part keeps its own decimal digits.
  EXPECT_EQ(Orvane::Startup::SacredBoxSeed(59, 59, 999), 5'959'999);
}

}  // namespace
}  // namespace orvane_test
