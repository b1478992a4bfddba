// Ownership stamps: a value derived from the user id in each of the stamped files,
// under a key derived from the build's stamp word.
#include "store/Cryption.h"
#include "store/DataStore.h"
#include "store/StoreInternal.h"

namespace Orvane::Data::DataStore {
namespace {

// Reads the same file and key that User::SaveUserId writes, so the two key texts have to stay
// equal. nullopt tells a missing id from an empty one.
std::optional<std::string> StoredUserId() {
  return LoadData<std::optional<std::string>>(SaveFileKind::UserData, "Id", std::nullopt);
}

}  // namespace

void GetAuthentication(const std::string& userId, const std::string& keyName, SaveFileKind kind, std::string& id,
                       std::string& key) {
  // The kind's name makes the stamp differ from file to file: for UserData, id is the MD5 of
  // userId + "UserData". Both callers below pass values already hashed once.
  const std::string name(SaveFileKindName(kind));
  id = Cryption::GetMD5Hash(userId + name);
  key = Cryption::GetMD5Hash(keyName + name);
}

void SaveAuthenticationId() {
  const auto userId = StoredUserId();
  if (!userId) {
    LogError("ownership stamps not written: no user id is stored");
    return;
  }
  const std::string u = Cryption::GetMD5Hash(*userId);
  const std::string w = Cryption::GetMD5Hash(StampWord());
  for (SaveFileKind kind : AuthenticationIdFileList()) {
    std::string id;
    std::string key;
    GetAuthentication(u, w, kind, id, key);
    // Only changes the open file and marks it; the Sync() after the loop writes the stamps out.
    SaveData(kind, key, id, false);
  }
  Sync();
}

bool CheckAuthenticationId() {
  const auto userId = StoredUserId();
  if (!userId) return false;
  const std::string u = Cryption::GetMD5Hash(*userId);
  const std::string w = Cryption::GetMD5Hash(StampWord());
  for (SaveFileKind kind : AuthenticationIdFileList()) {
    std::string id;
    std::string key;
    GetAuthentication(u, w, kind, id, key);
    // A missing stamp, or a file that failed to open, loads the default, which is no hash, and so
    // fails like a wrong stamp.
    if (LoadData<std::string>(kind, key, std::string()) != id) return false;
  }
  return true;
}

}  // namespace Orvane::Data::DataStore
