#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataStoreFixture.h"
#include "core/TempKey.h"
#include "platform/async/OffFrame.h"
#include "platform/codec/Codec.h"
#include "platform/savefile/SaveFile.h"
#include "store/Cryption.h"

namespace storetest {
namespace {

namespace codec = platform::codec;
using Orvane::Cryption;
using Orvane::TempKey;

std::string Copy(const std::vector<std::pair<std::string, codec::Bytes>>& entries) {
  codec::ZipWriter writer;
  for (const auto& [name, bytes] : entries) writer.Add(name, bytes, 1700000000);
  return codec::Base64Encode(writer.Finish());
}

class CloudSaveTest : public DataStoreTest {
 protected:
  void FillSave() {
    DS::SaveData(K::UserData, "Id", std::string("player-1"));
    DS::SaveData(K::WeaponStatus, "List", std::vector<int>(500, 7));
    DS::SaveData(K::Cooperation, "C", std::string(3000, 'c'));
    DS::Sync();
  }
};

TEST_F(CloudSaveTest, ACopyRestoresTheSaveByteForByte) {
  FillSave();
  DS::SaveData(K::Pass, "Unsynced", 1);  // written by the copy's own Sync first
  const std::string copy = DS::GenerateCompressSaveData();
  const auto saved = Snapshot();
  ASSERT_EQ(saved.size(), 4u);

  // The entries are the stored files in ascending kind order, still encrypted.
  codec::ZipReader reader(codec::Base64Decode(copy));
  std::vector<std::string> names;
  for (const auto& e : reader.Entries()) names.push_back(e.name);
  EXPECT_EQ(names, (std::vector<std::string>{DS::GetSaveFileName(K::UserData), DS::GetSaveFileName(K::WeaponStatus),
                                             DS::GetSaveFileName(K::Pass), DS::GetSaveFileName(K::Cooperation)}));
  EXPECT_EQ(reader.Read(DS::GetSaveFileName(K::Cooperation), 1 << 20), saved.at(K::Cooperation));

  // Play on: change one file, delete one, add one.
  DS::SaveData(K::WeaponStatus, "List", std::vector<int>{1});
  DS::DeleteFile(K::Cooperation);
  DS::SaveData(K::Message, "New", 1);
  DS::Sync();
  DS::SaveData(K::StageData, "MarkedOnly", 3);  // marked, not written
  storage_.Add(TempKey::ClearStageId, 5);
  storage_.Add(TempKey::ReincarnationCount, 2);
  storage_.Add(TempKey::ShopData, 1);
  notifications_.AddLocalNotification(Orvane::NoticeType::NotLogin, "t", "b", 10);

  ASSERT_TRUE(DS::OverWrite(copy, Cryption::GetMD5Hash(copy)));
  EXPECT_EQ(Snapshot(), saved);
  EXPECT_EQ(DS::LoadData<std::vector<int>>(K::WeaponStatus, "List", {}).size(), 500u);
  EXPECT_FALSE(storage_.Exists(TempKey::ClearStageId));
  EXPECT_FALSE(storage_.Exists(TempKey::ReincarnationCount));
  EXPECT_TRUE(storage_.Exists(TempKey::ShopData));
  EXPECT_TRUE(notifications_.Schedule().empty());
  // A kind marked before the restore stays marked and is written as restored plus its
  // value (the cache was dropped, so the file is read again first).
  EXPECT_TRUE(DS::IsDirty(K::StageData));
}

TEST_F(CloudSaveTest, TheCopyStoresItsEncryptedEntriesAndADeflatedCopyIsAcceptedToo) {
  FillSave();
  const auto saved = Snapshot();
  const std::string copy = DS::GenerateCompressSaveData();
  codec::ZipReader reader(codec::Base64Decode(copy));
  for (const auto& e : reader.Entries()) EXPECT_EQ(e.compressedSize, e.size) << e.name;

  // A copy made by an earlier build (deflated at level 9) restores the same files.
  std::vector<std::pair<std::string, codec::Bytes>> entries;
  for (const auto& [name, bytes] : DS::TakeSaveSnapshot().files) entries.emplace_back(name, bytes);
  const std::string deflated = Copy(entries);
  DS::DeleteFile(K::Cooperation);
  DS::Sync();
  ASSERT_TRUE(DS::OverWrite(deflated, Cryption::GetMD5Hash(deflated)));
  EXPECT_EQ(Snapshot(), saved);
}

TEST_F(CloudSaveTest, TheCopyOffTheFrameIsTheSnapshotOfWhenItWasAskedFor) {
  StartEngine();
  FillSave();
  const std::string expected = DS::GenerateCompressSaveData();
  std::string built;
  DS::GenerateCompressSaveDataOffFrame([&](std::string copy) { built = std::move(copy); });
  // Play goes on while the worker packs: the copy keeps the files of the moment it was asked for.
  DS::SaveData(K::UserData, "Id", std::string("player-2"));
  DS::Sync();
  platform::async::WaitForOffFrameWork();
  ASSERT_TRUE(StepUntil([&] { return !built.empty(); }));
  // The entries' times may differ by the clock's second; the stored bytes may not.
  codec::ZipReader a(codec::Base64Decode(expected));
  codec::ZipReader b(codec::Base64Decode(built));
  ASSERT_EQ(a.Entries().size(), b.Entries().size());
  for (const auto& e : a.Entries()) EXPECT_EQ(a.Read(e.name, 1 << 20), b.Read(e.name, 1 << 20)) << e.name;
}

TEST_F(CloudSaveTest, AnEmptyCopyDeletesEveryFile) {
  const std::string empty = DS::GenerateCompressSaveData();
  EXPECT_TRUE(codec::ZipReader(codec::Base64Decode(empty)).Entries().empty());
  FillSave();
  ASSERT_TRUE(DS::OverWrite(empty, Cryption::GetMD5Hash(empty)));
  EXPECT_TRUE(Snapshot().empty());
}

TEST_F(CloudSaveTest, InvalidCopiesAreRefusedWithNothingChanged) {
  FillSave();
  const std::string good = DS::GenerateCompressSaveData();
  DS::SaveData(K::WeaponStatus, "List", std::vector<int>{2});
  DS::Sync();
  const auto before = Snapshot();

  std::string upperTag = Cryption::GetMD5Hash(good);
  for (char& c : upperTag) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const std::string unknown =
      Copy({{DS::GetSaveFileName(K::UserData), {1, 2}}, {"../../etc/passwd", {3}}});
  const std::string withFolder = Copy({{"x/" + DS::GetSaveFileName(K::UserData), {1}}});
  const std::string huge = Copy({{DS::GetSaveFileName(K::Pass), codec::Bytes(DS::kMaxCopyEntrySize + 1, 0)}});
  std::string brokenBase64 = good;
  brokenBase64[brokenBase64.size() / 2] = '*';
  const std::string notAnArchive = codec::Base64Encode(std::string_view("definitely not a zip archive"));
  // The 25 right names holding bytes that are no save file, or one entry that is a save
  // file of another password, or nested too deep.
  std::vector<std::pair<std::string, codec::Bytes>> junkEntries;
  for (K k : DS::kAllSaveFileKinds) junkEntries.emplace_back(DS::GetSaveFileName(k), codec::Bytes(300, 0x5a));
  const std::string junk = Copy(junkEntries);
  const std::string foreign = Copy({{DS::GetSaveFileName(K::UserData),
                                     platform::savefile::Encode({{"Id", "x"}}, "another password")}});
  const std::string deep =
      Copy({{DS::GetSaveFileName(K::UserData),
             platform::savefile::EncodeText("{\"a\":" + std::string(5000, '[') + std::string(5000, ']') + "}",
                                            Password())}});
  // Entries each under the entry limit, too much in all (zeros: a small archive).
  std::vector<std::pair<std::string, codec::Bytes>> bigEntries;
  for (K k : {K::UserData, K::UserStatus, K::UserStatus2}) {
    bigEntries.emplace_back(DS::GetSaveFileName(k), codec::Bytes(DS::kMaxCopyEntrySize - 1024 * 1024, 0));
  }
  const std::string bomb = Copy(bigEntries);
  ASSERT_LT(bomb.size(), 1u << 20);

  struct Case {
    const char* what;
    std::string copy;
    std::string tag;
  };
  const std::vector<Case> cases = {
      {"tag differing in case", good, upperTag},
      {"tag of another copy", good, Cryption::GetMD5Hash(notAnArchive)},
      {"unknown entry", unknown, Cryption::GetMD5Hash(unknown)},
      {"entry in a folder", withFolder, Cryption::GetMD5Hash(withFolder)},
      {"huge entry", huge, Cryption::GetMD5Hash(huge)},
      {"broken Base64", brokenBase64, Cryption::GetMD5Hash(brokenBase64)},
      {"not an archive", notAnArchive, Cryption::GetMD5Hash(notAnArchive)},
      {"empty text", "", Cryption::GetMD5Hash("")},
      {"right names, no save files", junk, Cryption::GetMD5Hash(junk)},
      {"another password", foreign, Cryption::GetMD5Hash(foreign)},
      {"nested too deep", deep, Cryption::GetMD5Hash(deep)},
      {"too large in all", bomb, Cryption::GetMD5Hash(bomb)},
  };
  for (const auto& c : cases) {
    storage_.Add(TempKey::ClearStageId, 1);
    EXPECT_FALSE(DS::OverWrite(c.copy, c.tag)) << c.what;
    EXPECT_EQ(Snapshot(), before) << c.what;
    EXPECT_TRUE(storage_.Exists(TempKey::ClearStageId)) << c.what;
    EXPECT_TRUE(fs::is_empty(folder_) || !fs::exists(folder_ / "restore.pending")) << c.what;
    for (K k : DS::kAllSaveFileKinds) {
      EXPECT_FALSE(fs::exists(DS::FullPath(k).string() + ".restore")) << c.what;
      EXPECT_FALSE(fs::exists(DS::FullPath(k).string() + ".replaced")) << c.what;
    }
  }
  EXPECT_EQ(DS::LoadData<std::vector<int>>(K::WeaponStatus, "List", {}), std::vector<int>{2});
}

TEST_F(CloudSaveTest, AFailedWritePutsTheEarlierFilesBack) {
  FillSave();
  const std::string copy = DS::GenerateCompressSaveData();
  DS::SaveData(K::UserData, "Id", std::string("player-2"));
  DS::SaveData(K::WeaponStatus, "List", std::vector<int>{9});
  DS::SaveData(K::StageData, "S", 1);
  DS::DeleteFile(K::Cooperation);
  DS::Sync();
  const auto before = Snapshot();

  // The restore cannot be committed: its marker's temporary path is taken by a folder.
  const fs::path blocker = folder_ / "restore.pending.tmp";
  fs::create_directories(blocker);
  EXPECT_THROW(DS::OverWrite(copy, Cryption::GetMD5Hash(copy)), std::exception);
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(DS::LoadData<std::string>(K::UserData, "Id", ""), "player-2");
  // Nothing staged is left behind, and the next start changes nothing.
  for (K k : DS::kAllSaveFileKinds) EXPECT_FALSE(fs::exists(DS::FullPath(k).string() + ".restore"));
  fs::remove(blocker);
  DS::AnomalyCorrection();
  EXPECT_EQ(Snapshot(), before);
}

}  // namespace
}  // namespace storetest
