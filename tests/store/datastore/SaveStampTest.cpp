#include <gtest/gtest.h>

#include <string>

#include "DataStoreFixture.h"
#include "store/Cryption.h"

namespace storetest {
namespace {

using Orvane::Cryption;

class SaveStampTest : public DataStoreTest {
 protected:
  void CreateAccount(const std::string& id) {
    DS::SaveData(K::UserData, "Id", id, true);
    DS::SaveAuthenticationId();
  }
};

TEST_F(SaveStampTest, StampsMatchTheirOwnUserOnly) {
  CreateAccount("user-0001");
  EXPECT_TRUE(DS::DirtyKinds().empty());
  DS::ClearCache();
  EXPECT_TRUE(DS::CheckAuthenticationId());

  // The stamp of one kind, worked out by hand: key and value are digests of digests.
  const std::string id = Cryption::GetMD5Hash(Cryption::GetMD5Hash("user-0001") + "UserStatus");
  const auto values = DS::GetSaveFile(K::UserStatus)->Values();
  ASSERT_EQ(values.size(), 1u);
  EXPECT_EQ(values.begin().value(), id);
  EXPECT_EQ(values.begin().key().size(), 32u);
  EXPECT_FALSE(DS::GetSaveFile(K::UserSetting)->KeyCount());  // unstamped kinds hold nothing

  // Another stored user id makes every stamp mismatch.
  DS::SaveData(K::UserData, "Id", std::string("user-0002"), true);
  EXPECT_FALSE(DS::CheckAuthenticationId());
  DS::SaveData(K::UserData, "Id", std::string("user-0001"), true);
  EXPECT_TRUE(DS::CheckAuthenticationId());
  // Unstamped kinds never matter.
  DS::DeleteFile(K::UserSetting);
  DS::DeleteFile(K::StageData);
  EXPECT_TRUE(DS::CheckAuthenticationId());
}

TEST_F(SaveStampTest, FilesFromAnotherAccountOrMissingFilesFail) {
  CreateAccount("other-account");
  const DS::Bytes foreignWeapon = DS::LoadByteData(K::WeaponStatus);
  DS::DeleteAllFiles();
  CreateAccount("my-account");
  ASSERT_TRUE(DS::CheckAuthenticationId());

  DS::SaveByteData(foreignWeapon, K::WeaponStatus);
  EXPECT_FALSE(DS::CheckAuthenticationId());
  CreateAccount("my-account");
  ASSERT_TRUE(DS::CheckAuthenticationId());

  // The last stamped kind alone missing.
  DS::DeleteFile(K::Reincarnation);
  EXPECT_FALSE(DS::CheckAuthenticationId());
}

TEST_F(SaveStampTest, NoUserIdMeansNoStampsAndNoMatch) {
  DS::SaveAuthenticationId();
  EXPECT_TRUE(fs::is_empty(folder_));
  EXPECT_FALSE(DS::CheckAuthenticationId());
}

}  // namespace
}  // namespace storetest
