// When the groups' writes reach storage, and the rules of the few operations that do
// more than store a value.
#include <functional>

#include "SaveFixture.h"
#include "store/groups/AccountGroups.h"
#include "store/groups/ItemGroups.h"
#include "store/groups/ProgressGroups.h"
#include "store/groups/StatusGroups.h"

namespace savetest {
namespace {

using namespace Orvane;
using namespace Orvane::Data;
using Json = nlohmann::json;

// Drives the savers of several data groups and compares what memory answers with what the
// encrypted files hold. A saver either writes its file at once or marks it, and a marked file
// waits for a full, per-kind or group synchronisation. Stored decodes the file itself, so it shows
// when a write landed, while a Load call may be answered from memory until ClearCache forces a
// fresh read. Each test starts in its own data folder, so a missing file or key means nothing has
// been written there yet.
class WriteModesTest : public SaveFixture {};

TEST_F(WriteModesTest, AccountWritesReachStorageAtOnce) {
  struct Case {
    const char* name;
    K kind;
    const char* key;
    std::function<void()> save;
  };
  const Case cases[] = {
      {"SaveUserId", K::UserData, "Id", [] { DS::User::SaveUserId("u-1"); }},
      {"SavePassWord", K::UserData, "PassWord", [] { DS::User::SavePassWord("pw"); }},
      {"SaveTransferId", K::UserData, "TransferId", [] { DS::User::SaveTransferId("t-1"); }},
      {"SaveAccountLock", K::UserData, "AccountLock", [] { DS::User::SaveAccountLock(true); }},
      {"SaveCreateComplete", K::UserData, "CreateComplete", [] { DS::User::SaveCreateComplete(true); }},
      {"SaveUserDataDeleteFlag", K::UserData, "UserDataDeleteFlag", [] { DS::User::SaveUserDataDeleteFlag(true); }},
      {"UserIdBackUp.SaveUserId", K::UserIdBackUp, "Id", [] { DS::UserIdBackUp::SaveUserId("u-1"); }},
  };
  for (const Case& c : cases) {
    c.save();
    // Stored gives an empty object for a file that does not exist, so a late write fails here as a
    // missing key and not as an exception. Checking straight after each save keeps a later save
    // from hiding it.
    EXPECT_TRUE(Stored(c.kind).contains(c.key)) << c.name << " waited for a synchronisation";
  }
}

TEST_F(WriteModesTest, DeleteTransferIdRemovesTheIdFromStorageAtOnce) {
  DS::User::SaveUserId("u-1");
  DS::User::SaveTransferId("t-1");
  DS::User::DeleteTransferId();
  EXPECT_FALSE(Stored(K::UserData).contains("TransferId"));
  // Id shares the file with the deleted key, so its survival shows that one key went and not the
  // whole file.
  EXPECT_TRUE(Stored(K::UserData).contains("Id"));
  // Without this the load could be answered from memory and would say nothing about the file.
  DS::ClearCache();
  EXPECT_EQ(DS::User::LoadTransferId(), std::nullopt);
  // With nothing to delete it still raises nothing.
  EXPECT_NO_THROW(DS::User::DeleteTransferId());
}

TEST_F(WriteModesTest, MarkedWritesWaitForASynchronisation) {
  // The three savers belong to three different files, so the single Sync below has to write them
  // all.
  DS::UserSetting::SaveBgmVolume(0.2f);
  DS::Weapon::SaveEquipmentId(100004);
  DS::Login::SaveLoginBonusCount(3);
  EXPECT_FALSE(DS::IsExistFile(K::UserSetting));
  EXPECT_FALSE(DS::IsExistFile(K::WeaponStatus));
  EXPECT_FALSE(DS::IsExistFile(K::UserStatus));
  EXPECT_TRUE(DS::IsDirty(K::UserSetting));
  EXPECT_FLOAT_EQ(DS::UserSetting::LoadBgmVolume(), 0.2f);  // memory has it already
  DS::Sync();
  EXPECT_FLOAT_EQ(Stored(K::UserSetting).at("BGM").get<float>(), 0.2f);
  EXPECT_EQ(Stored(K::WeaponStatus).at("EquipmentId"), 100004);
  EXPECT_EQ(Stored(K::UserStatus).at("LoginBonusCount"), 3);
}

TEST_F(WriteModesTest, GroupSyncWritesItsOwnFileNowAndLeavesItMarked) {
  struct Case {
    const char* name;
    K kind;
    const char* key;
    std::function<void()> save;
    std::function<void()> sync;
  };
  const Case cases[] = {
      {"UserSetting", K::UserSetting, "UserName", [] { DS::UserSetting::SaveUserName("Tama"); },
       DS::UserSetting::Sync},
      {"Cooperation", K::Cooperation, "Password", [] { DS::Cooperation::SavePassword("Ab3dE6gH9j"); },
       DS::Cooperation::Sync},
      {"Message", K::Message, "MessageList",
       [] { DS::Message::SaveMessageList({MessageSaveData(-1, MessageType::Local, {}, false)}); }, DS::Message::Sync},
      {"RankingBattle", K::RankingBattleData, "SaveData",
       [] { DS::RankingBattle::SaveRankingBattleData(RankingBattleSaveData()); }, DS::RankingBattle::Sync},
  };
  for (const Case& c : cases) {
    c.save();
    // Stays pending through all the cases: none of them synchronises the whole store, so
    // WeaponStatus must still have no file at the end of each pass.
    DS::Weapon::SaveAssaultLevel(2);  // pending in another file
    EXPECT_FALSE(Stored(c.kind).contains(c.key)) << c.name;
    // A group's Sync writes the file but keeps its mark. DS::Sync is different: after it the login
    // tests below find their file unmarked.
    c.sync();
    EXPECT_TRUE(Stored(c.kind).contains(c.key)) << c.name;
    EXPECT_TRUE(DS::IsDirty(c.kind)) << c.name << ": the next full synchronisation must write it again";
    EXPECT_FALSE(DS::IsExistFile(K::WeaponStatus)) << c.name << " wrote more than its own file";
  }
}

TEST_F(WriteModesTest, TwoGroupsOfOneFileReachStorageWithOneSynchronisation) {
  DS::Other::SaveSpeedUpFlag(true);
  DS::Login::SaveLoginBonusCount(6);
  DS::Sync();
  // The two groups share this file, so neither key may push out the other.
  const Json stored = Stored(K::UserStatus);
  EXPECT_EQ(stored.at("SpeedUp"), true);
  EXPECT_EQ(stored.at("LoginBonusCount"), 6);
}

TEST_F(WriteModesTest, KizunaBoostScrollScaleLivesInTheTrainingFile) {
  DS::Comrade::SaveKizunaBoostScrollScale(0.6f);
  DS::Comrade::SaveKizunaBoostData({KizunaBoostSaveData()});
  // Synchronising one kind leaves the other marked files alone. The scale is saved through Comrade
  // but must still be pending, with no TrainingData file, until the full Sync.
  DS::Sync(K::ComradeStatus);
  EXPECT_FALSE(Stored(K::ComradeStatus).contains("KizunaBoostScrollScale"));
  EXPECT_FALSE(DS::IsExistFile(K::TrainingData));
  DS::Sync();
  EXPECT_TRUE(Stored(K::TrainingData).contains("KizunaBoostScrollScale"));
}

TEST_F(WriteModesTest, LoginCountMarksTheFirstLoginOfANewDayOnlyWhenItChanges) {
  // A fresh store holds no such count, so saving 5 is a change and raises the flag.
  DS::Login::SaveLoginCount(5);
  EXPECT_TRUE(DS::Login::LoadNormalFirstLogin());
  DS::Login::SaveNormalFirstLogin(false);
  DS::Sync();
  // The next check reads the mark to detect a write, so it means something only if the file starts
  // out unmarked.
  ASSERT_FALSE(DS::IsDirty(K::UserStatus));

  DS::Login::SaveLoginCount(5);  // the same count: nothing written, nothing marked
  EXPECT_FALSE(DS::IsDirty(K::UserStatus));
  EXPECT_FALSE(DS::Login::LoadNormalFirstLogin());

  DS::Login::SaveNormalFirstLogin(true);
  DS::Login::SaveLoginCount(6);  // sets the flag even when it is already set
  EXPECT_TRUE(DS::Login::LoadNormalFirstLogin());
  EXPECT_EQ(DS::Login::LoadLoginCount(), 6);
}

TEST_F(WriteModesTest, WeeklyResetIsSetOnlyByATrueFlagAndClearedOnlyByDisable) {
  DS::Login::EnableResetWeekly(false);
  EXPECT_FALSE(DS::Login::LoadResetWeekly());
  // The load answers false for an absent key too, so only this check shows that a false flag
  // stores nothing.
  EXPECT_FALSE(DS::IsExistData(K::UserStatus, "ResetWeekly"));
  DS::Login::EnableResetWeekly(true);
  EXPECT_TRUE(DS::Login::LoadResetWeekly());
  // Clears the mark left by the first true flag, so that a write by the second one would show.
  DS::Sync();
  DS::Login::EnableResetWeekly(true);  // already set: nothing written
  EXPECT_FALSE(DS::IsDirty(K::UserStatus));
  DS::Login::EnableResetWeekly(false);  // never clears
  EXPECT_TRUE(DS::Login::LoadResetWeekly());
  DS::Login::DisableResetWeekly();
  EXPECT_FALSE(DS::Login::LoadResetWeekly());
}

TEST_F(WriteModesTest, OfflineSeedsComeFromTheDeviceClockUntilStoredAndAreNotStoredByTheLoad) {
  FixDeviceClock(34, 56, 789);
  // The seed is minute * 100000 + second * 1000 + millisecond: 34, 56 and 789 give 3400000 + 56000
  // + 789 = 3456789.
  EXPECT_EQ(DS::Other::LoadOfflineRewardSeed(), 3'456'789);
  EXPECT_EQ(DS::Other::LoadAdOfflineRewardSeed(), 33'636'297);
  // The highest minute, second and millisecond. The changed results also show that the first load
  // was not kept: an unstored seed is computed again from the clock each time.
  FixDeviceClock(59, 59, 999);
  EXPECT_EQ(DS::Other::LoadOfflineRewardSeed(), 5'959'999);
  EXPECT_EQ(DS::Other::LoadAdOfflineRewardSeed(), 58'330'818);
  EXPECT_FALSE(DS::IsDirty(K::UserStatus2));
  // Zero is a valid stored seed and must not be taken for an absent one, which would bring the
  // clock value back.
  DS::Other::SaveOfflineRewardSeed(0);
  DS::Other::SaveAdOfflineRewardSeed(11);
  EXPECT_EQ(DS::Other::LoadOfflineRewardSeed(), 0);
  EXPECT_EQ(DS::Other::LoadAdOfflineRewardSeed(), 11);
}

// A stored none where a list, an array or a record is expected loads as the empty or
// new value, so no caller ever receives none.
TEST_F(WriteModesTest, AStoredNoneLoadsAsTheEmptyValue) {
  // A default-constructed json value is null, which is how none is stored.
  const Json none;
  DS::SaveData(K::UserStatus2, "FreeGemReceaveList", none);
  DS::SaveData(K::ItemStatus, "ItemStatusList", none);
  DS::SaveData(K::UserStatus, "GachaSaveData", none);
  DS::SaveData(K::StageData, "NormalStage", none);
  DS::SaveData(K::CostumeStatus, "CostumeMission", none);
  DS::SaveData(K::Reincarnation, "ItemData", none);
  DS::SaveData(K::SpecialMoveStatus, "EquipmentIdList", none);
  // Sends the nulls through the files, so the loads below meet them as decoded data and not as
  // values still in memory.
  SyncAndReopen();
  EXPECT_TRUE(DS::Shop::LoadFreeGemReceaveList().empty());
  EXPECT_TRUE(DS::Item::LoadItemStatusData().empty());
  EXPECT_TRUE(DS::Gacha::LoadGachaDataList().empty());
  // The new stage record starts at cycle 1, not 0, so a null must yield a properly constructed
  // record and not zeroed fields.
  EXPECT_EQ(DS::Stage::LoadStageSaveData().Cycle(), 1);
  EXPECT_EQ(DS::Costume::LoadCostumeMissionData().Progress(), 0);
  EXPECT_TRUE(DS::Reincarnation::LoadPreviousLifeData().WeaponDataList().empty());
  EXPECT_TRUE(DS::SpecialMove::LoadEquipmentIdList().empty());
  // This record is optional, so here absence is reported as nullopt and not replaced by a new
  // record.
  EXPECT_EQ(DS::Reincarnation::LoadPreviousLifeDungeonData(), std::nullopt);
}

TEST_F(WriteModesTest, ALoadedListBelongsToItsCaller) {
  WeaponStatusSaveData weapon;
  weapon.SetId(100001);
  weapon.SetQuantity(1);
  DS::Weapon::SaveWeaponStatusData({weapon});
  auto loaded = DS::Weapon::LoadWeaponStatusData();
  // Both an edit inside a record and a longer list are tried, since a shared list would leak
  // either one into the next load.
  loaded[0].SetQuantity(50);
  loaded.emplace_back();
  EXPECT_EQ(DS::Weapon::LoadWeaponStatusData().size(), 1u);
  EXPECT_EQ(DS::Weapon::LoadWeaponStatusData()[0].Quantity(), 1);
  weapon.SetQuantity(9);  // the saved copy does not follow the caller's record either
  EXPECT_EQ(DS::Weapon::LoadWeaponStatusData()[0].Quantity(), 1);
}

// A text that is absent loads as none; an empty text is something else.
TEST_F(WriteModesTest, AbsentAndEmptyTextsStayApart) {
  EXPECT_EQ(DS::User::LoadUserId(), std::nullopt);
  DS::User::SaveUserId(std::string());
  // No Sync is needed first, because the user id reaches its file at once.
  DS::ClearCache();
  EXPECT_EQ(DS::User::LoadUserId(), std::optional<std::string>(""));
  // Saving nullopt must undo the empty text, so that the reopened store answers none again.
  DS::User::SaveUserId(std::nullopt);
  DS::ClearCache();
  EXPECT_EQ(DS::User::LoadUserId(), std::nullopt);
}

}  // namespace
}  // namespace savetest
