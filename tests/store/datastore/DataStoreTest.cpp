#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "DataStoreFixture.h"

namespace storetest {
namespace {

TEST_F(DataStoreTest, FileNamesAndLists) {
  EXPECT_EQ(DS::FileName(K::UserData), "UserDataFile.json");
  EXPECT_EQ(DS::FileName(K::HiddenTreasureStatus), "HiddenTreasureStatusFile.json");
  EXPECT_EQ(DS::FileName(static_cast<K>(0)), "0File.json");
  EXPECT_EQ(DS::GetSaveFileName(K::UserData), "55ff922ba017b861c68b2b5d5a8ac0df");
  EXPECT_EQ(DS::GetSaveFileName(K::UserIdBackUp), "c5207db5ee46daf5f23d2fc694474980");
  EXPECT_EQ(DS::GetMd5FileName("UserDataFile.json"), "55ff922ba017b861c68b2b5d5a8ac0df");
  EXPECT_EQ(DS::KindOfSaveFileName("c5207db5ee46daf5f23d2fc694474980"), K::UserIdBackUp);
  EXPECT_EQ(DS::KindOfSaveFileName("C5207DB5EE46DAF5F23D2FC694474980"), std::nullopt);

  ASSERT_EQ(DS::BackUpFileList().size(), 25u);
  for (int i = 0; i < 25; ++i) EXPECT_EQ(static_cast<int>(DS::BackUpFileList()[i]), i + 1);
  EXPECT_TRUE(DS::NotBackUpFileList().empty());
  std::vector<int> stamped;
  for (K k : DS::AuthenticationIdFileList()) stamped.push_back(static_cast<int>(k));
  EXPECT_EQ(stamped, (std::vector<int>{3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 20, 24}));
}

TEST_F(DataStoreTest, SavesStayInMemoryUntilSync) {
  DS::Sync();  // nothing marked: nothing written
  EXPECT_TRUE(fs::is_empty(folder_));

  DS::SaveData(K::WeaponStatus, "Level", 12);
  DS::SaveData(K::StageData, "Name", std::string("stage"));
  EXPECT_EQ(DS::LoadData(K::WeaponStatus, "Level", 0), 12);
  EXPECT_FALSE(DS::IsExistFile(K::WeaponStatus));
  EXPECT_EQ(DS::DirtyKinds(), (std::vector<K>{K::WeaponStatus, K::StageData}));

  DS::Sync();
  EXPECT_TRUE(DS::DirtyKinds().empty());
  DS::ClearCache();
  EXPECT_EQ(DS::LoadData(K::WeaponStatus, "Level", 0), 12);
  EXPECT_EQ(DS::LoadData<std::string>(K::StageData, "Name", ""), "stage");
}

TEST_F(DataStoreTest, SaveWithSyncWritesAtOnceAndStaysMarked) {
  DS::SaveData(K::UserData, "Id", std::string("u1"), true);
  EXPECT_TRUE(DS::IsExistFile(K::UserData));
  EXPECT_TRUE(DS::IsDirty(K::UserData));
  const DS::Bytes first = DS::LoadByteData(K::UserData);
  DS::Sync();
  EXPECT_NE(DS::LoadByteData(K::UserData), first);  // written again
  EXPECT_FALSE(DS::IsDirty(K::UserData));
}

TEST_F(DataStoreTest, DeletionsReachStorage) {
  DS::SaveData(K::QuestData, "A", 1);
  DS::SaveData(K::QuestData, "B", 2);
  DS::Sync();

  // Without isSync the deletion is marked, so dropping the cache (as building the cloud
  // copy does) cannot undo it.
  DS::DeleteData(K::QuestData, "A");
  EXPECT_TRUE(DS::IsDirty(K::QuestData));
  DS::GenerateCompressSaveData();
  EXPECT_FALSE(DS::IsExistData(K::QuestData, "A"));
  EXPECT_TRUE(DS::IsExistData(K::QuestData, "B"));

  // Deleting the last key and writing removes the stored file.
  DS::DeleteData(K::QuestData, "B", true);
  EXPECT_FALSE(DS::IsExistFile(K::QuestData));
  DS::DeleteData(K::QuestData, "never there", true);
}

TEST_F(DataStoreTest, DeleteFileAndDeleteAllFiles) {
  DS::SaveData(K::Pass, "P", 1);
  DS::SaveData(K::Message, "M", 1);
  DS::Sync();
  DS::SaveData(K::Pass, "P", 2);
  DS::DeleteFile(K::Pass);
  EXPECT_FALSE(DS::IsExistFile(K::Pass));
  EXPECT_FALSE(DS::IsDirty(K::Pass));
  EXPECT_EQ(DS::LoadData(K::Pass, "P", 0), 0);

  DS::SaveData(K::Adventure, "A", 1);
  DS::DeleteAllFiles();
  EXPECT_TRUE(DS::DirtyKinds().empty());
  EXPECT_TRUE(fs::is_empty(folder_));
}

TEST_F(DataStoreTest, ABrokenFileIsKeptAndNeverWrittenOver) {
  DS::SaveData(K::ItemStatus, "Gold", 100, true);
  DS::ClearCache();
  DS::Bytes bytes = DS::LoadByteData(K::ItemStatus);
  bytes[bytes.size() / 2] ^= 0x20;  // one corrupted byte
  WriteRaw(DS::FullPath(K::ItemStatus), bytes);

  EXPECT_EQ(DS::LoadData(K::ItemStatus, "Gold", -1), -1);
  EXPECT_EQ(DS::LoadData(K::ItemStatus, "Gold", -1), -1);
  EXPECT_EQ(breakDialogs_, 1);
  EXPECT_TRUE(DS::IsBroken(K::ItemStatus));
  EXPECT_EQ(ReadRaw(DS::FullPath(K::ItemStatus).string() + ".broken"), bytes);

  // Saves are dropped and no write replaces the player's file.
  DS::SaveData(K::ItemStatus, "Gold", 5);
  DS::Sync();
  DS::Sync(K::ItemStatus);
  DS::DeleteData(K::ItemStatus, "Gold", true);
  EXPECT_EQ(ReadRaw(DS::FullPath(K::ItemStatus)), bytes);
  EXPECT_FALSE(DS::IsExistData(K::ItemStatus, "Gold"));
  EXPECT_EQ(breakDialogs_, 1);

  // While its dialog stands nothing else is written either; the change stays marked.
  EXPECT_TRUE(DS::WritesHeld());
  DS::SaveData(K::WeaponStatus, "W", 1);
  DS::Sync();
  DS::Sync(K::WeaponStatus);
  EXPECT_FALSE(DS::IsExistFile(K::WeaponStatus));
  EXPECT_TRUE(DS::IsDirty(K::WeaponStatus));

  // Opened anew (the file mended), the store writes again.
  DS::ClearCache();
  EXPECT_FALSE(DS::WritesHeld());
  DS::SaveData(K::WeaponStatus, "W", 1);
  DS::Sync();
  EXPECT_TRUE(DS::IsExistFile(K::WeaponStatus));
}

TEST_F(DataStoreTest, AFileNestedTooDeepIsBrokenLikeAnyOther) {
  // Correctly encrypted, so only its content is wrong.
  const std::string text = "{\"Gold\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
  const DS::Bytes bytes = platform::savefile::EncodeText(text, Password());
  fs::create_directories(folder_);
  WriteRaw(DS::FullPath(K::UserStatus), bytes);
  EXPECT_EQ(DS::LoadData(K::UserStatus, "Gold", -1), -1);
  EXPECT_TRUE(DS::IsBroken(K::UserStatus));
  EXPECT_EQ(breakDialogs_, 1);
  EXPECT_EQ(ReadRaw(DS::FullPath(K::UserStatus).string() + ".broken"), bytes);
  // The shutdown's writes are held with the dialog and leave the file as it was.
  DS::SaveData(K::UserStatus, "Gold", 5);
  DS::SaveData(K::Pass, "P", 1);
  DS::Sync();
  EXPECT_EQ(ReadRaw(DS::FullPath(K::UserStatus)), bytes);
  EXPECT_FALSE(DS::IsExistFile(K::Pass));
}

TEST_F(DataStoreTest, ABrokenUserIdBackUpOpensNoDialog) {
  fs::create_directories(folder_);
  WriteRaw(DS::FullPath(K::UserIdBackUp), {'n', 'o', 'p', 'e'});
  EXPECT_EQ(DS::LoadData<std::optional<std::string>>(K::UserIdBackUp, "Id", std::nullopt), std::nullopt);
  EXPECT_TRUE(DS::IsBroken(K::UserIdBackUp));
  EXPECT_EQ(breakDialogs_, 0);
}

TEST_F(DataStoreTest, AFailedSyncKeepsEveryMark) {
  DS::SaveData(K::Reincarnation, "R", 1);
  DS::SaveData(K::TrainingData, "T", 1);
  // A folder where the temporary copy must go makes that one write fail.
  const fs::path blocker = DS::FullPath(K::Reincarnation).string() + ".tmp";
  fs::create_directories(blocker);
  EXPECT_THROW(DS::Sync(), std::exception);
  EXPECT_TRUE(DS::IsDirty(K::Reincarnation));
  EXPECT_TRUE(DS::IsDirty(K::TrainingData));
  EXPECT_TRUE(DS::IsExistFile(K::TrainingData));  // the others were still written
  EXPECT_FALSE(DS::IsExistFile(K::Reincarnation));
  fs::remove(blocker);
  DS::Sync();
  EXPECT_TRUE(DS::DirtyKinds().empty());
  EXPECT_TRUE(DS::IsExistFile(K::Reincarnation));
}

TEST_F(DataStoreTest, AnomalyCorrectionAdoptsOnlyACompleteNewCopy) {
  DS::SaveData(K::StageData, "v", 1);
  DS::SaveData(K::QuestData, "v", 1);
  DS::SaveData(K::Adventure, "v", 1);
  DS::Sync();
  const DS::Bytes old = DS::LoadByteData(K::StageData);
  DS::SaveData(K::StageData, "v", 2);
  DS::Sync();
  const DS::Bytes fresh = DS::LoadByteData(K::StageData);

  // StageData: killed before the move (file gone, both copies there).
  const std::string stage = DS::FullPath(K::StageData).string();
  WriteRaw(stage + ".tmp.bak", old);
  WriteRaw(stage + ".tmp", fresh);
  fs::remove(stage);
  // QuestData: file gone, the new copy only half written.
  const std::string quest = DS::FullPath(K::QuestData).string();
  WriteRaw(quest + ".tmp.bak", DS::LoadByteData(K::QuestData));
  WriteRaw(quest + ".tmp", DS::Bytes(fresh.begin(), fresh.begin() + 30));
  fs::remove(quest);
  // Adventure: present, with a stray copy beside it that must not win.
  const std::string adventure = DS::FullPath(K::Adventure).string();
  WriteRaw(adventure + ".tmp", fresh);

  DS::ClearCache();
  DS::AnomalyCorrection();
  EXPECT_EQ(DS::LoadData(K::StageData, "v", 0), 2);
  EXPECT_TRUE(fs::exists(stage + ".tmp.bak"));  // left untouched
  EXPECT_EQ(DS::LoadData(K::QuestData, "v", 0), 1);
  EXPECT_EQ(DS::LoadData(K::Adventure, "v", 0), 1);
  EXPECT_EQ(breakDialogs_, 0);
}

}  // namespace
}  // namespace storetest

namespace storetest {
namespace {

using Orvane::Utility::IntegerEx;
using Orvane::Utility::NumeralEx;

TEST_F(DataStoreTest, NumbersKeepTheirStoredFieldsExactly) {
  // Raw pairs, including a zero whose exponent is not the normal one: nothing is
  // normalised on the way to the file or back.
  const std::vector<NumeralEx> numerals = {NumeralEx(123456789, 4), NumeralEx(0, 5), NumeralEx(-987654321, -8),
                                           NumeralEx(std::numeric_limits<int64_t>::max(), -32768),
                                           NumeralEx(std::numeric_limits<int64_t>::min(), 32767)};
  const std::vector<IntegerEx> integers = {IntegerEx(int64_t{0}), IntegerEx(std::numeric_limits<int64_t>::min()),
                                           IntegerEx(std::numeric_limits<int64_t>::max())};
  DS::SaveData(K::ItemStatus, "Numerals", numerals);
  DS::SaveData(K::ItemStatus, "Integers", integers);
  DS::SaveData(K::ItemStatus, "One", NumeralEx(5, 1));
  DS::Sync();
  DS::ClearCache();

  const auto n = DS::LoadData<std::vector<NumeralEx>>(K::ItemStatus, "Numerals", {});
  ASSERT_EQ(n.size(), numerals.size());
  for (std::size_t i = 0; i < n.size(); ++i) {
    EXPECT_EQ(n[i].a, numerals[i].a) << i;
    EXPECT_EQ(n[i].b, numerals[i].b) << i;
  }
  const auto m = DS::LoadData<std::vector<IntegerEx>>(K::ItemStatus, "Integers", {});
  ASSERT_EQ(m.size(), integers.size());
  for (std::size_t i = 0; i < m.size(); ++i) EXPECT_EQ(m[i].a, integers[i].a) << i;
  EXPECT_EQ(DS::LoadData(K::ItemStatus, "One", NumeralEx()).a, 5);
  EXPECT_EQ(DS::LoadData(K::ItemStatus, "Absent", NumeralEx(7, 2)).b, 2);

  // The stored form: {"a", "b"} and {"a"}.
  const auto values = DS::ReadStoredValues(K::ItemStatus);
  EXPECT_EQ(values["One"], (nlohmann::json{{"a", 5}, {"b", 1}}));
  EXPECT_EQ(values["Integers"][1], (nlohmann::json{{"a", std::numeric_limits<int64_t>::min()}}));
}

}  // namespace
}  // namespace storetest
