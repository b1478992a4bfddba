/*
 * Gives the account values and the player's settings typed load and save calls over three save
 * files. Each call turns a SaveType into a key text through its namespace's KeyName and passes it
 * to the store with the file's kind, so no value is cached here. Account saves go to disk at once,
 * while setting saves only mark their file and wait for a Sync. During program start the last
 * block also hands some of these functions to UserCommonHooks, which lets code outside the store
 * reach them.
 */
#include "store/groups/AccountGroups.h"

#include "core/UserCommonHooks.h"
#include "store/DataStore.h"
#include "store/groups/GroupCommon.h"
#include "store/groups/ItemGroups.h"

namespace Orvane::Data::DataStore::User {
namespace {
constexpr SaveFileKind kKind = SaveFileKind::UserData;

// An absent key comes back as nullopt, so callers can tell "never stored" from an empty text.
std::optional<std::string> LoadText(SaveType type) {
  return LoadData<std::optional<std::string>>(kKind, KeyName(type), std::nullopt);
}
// The final true writes the whole UserData file before returning, so an account value does not
// wait for a later Sync(). An empty optional is stored as null under its key; the key is not
// removed.
template <typename T>
void SaveNow(SaveType type, const T& value) {
  SaveData(kKind, KeyName(type), value, true);
}
}  // namespace

// These texts are the keys inside players' stored files. Changing one leaves the old value under
// the old key, and the load then gives its default. "Id" is also spelled out in the ownership
// stamp code, which reads the user id by it.
std::string KeyName(SaveType saveType) {
  switch (saveType) {
    case SaveType::Id: return "Id";
    case SaveType::PassWord: return "PassWord";
    case SaveType::TransferId: return "TransferId";
    case SaveType::AccountLock: return "AccountLock";
    case SaveType::CreateComplete: return "CreateComplete";
    case SaveType::UserDataDeleteFlag: return "UserDataDeleteFlag";
  }
  return detail::FallbackKey(detail::kUnsetKeyMessage, static_cast<int32_t>(saveType));
}

void SaveUserId(const std::optional<std::string>& id) { SaveNow(SaveType::Id, id); }
std::optional<std::string> LoadUserId() { return LoadText(SaveType::Id); }
void SavePassWord(const std::optional<std::string>& passWord) { SaveNow(SaveType::PassWord, passWord); }
std::optional<std::string> LoadPassWord() { return LoadText(SaveType::PassWord); }
void SaveTransferId(const std::optional<std::string>& transferId) { SaveNow(SaveType::TransferId, transferId); }
std::optional<std::string> LoadTransferId() { return LoadText(SaveType::TransferId); }
// Takes the key itself out of the file, unlike SaveTransferId with nullopt, which leaves a null
// under it. LoadTransferId gives nullopt afterwards.
void DeleteTransferId() {
  DeleteData(kKind, KeyName(SaveType::TransferId), true);
}
void SaveAccountLock(bool isLock) { SaveNow(SaveType::AccountLock, isLock); }
bool LoadAccountLock() { return LoadData(kKind, KeyName(SaveType::AccountLock), false); }
void SaveCreateComplete(bool isComplete) { SaveNow(SaveType::CreateComplete, isComplete); }
bool LoadCreateComplete() { return LoadData(kKind, KeyName(SaveType::CreateComplete), false); }
void SaveUserDataDeleteFlag(bool isDelete) { SaveNow(SaveType::UserDataDeleteFlag, isDelete); }
bool LoadUserDataDeleteFlag() { return LoadData(kKind, KeyName(SaveType::UserDataDeleteFlag), false); }

}  // namespace Orvane::Data::DataStore::User

namespace Orvane::Data::DataStore::UserIdBackUp {

std::string KeyName(SaveType saveType) {
  switch (saveType) {
    case SaveType::Id: return "Id";
  }
  return detail::FallbackKey(detail::kUnsetKeyMessage, static_cast<int32_t>(saveType));
}

// Writes the second copy of the user id in its own file. User::SaveUserId does not call this, so a
// caller that wants both copies has to make both calls.
void SaveUserId(const std::optional<std::string>& id) {
  SaveData(SaveFileKind::UserIdBackUp, KeyName(SaveType::Id), id, true);
}
// If this file cannot be opened the result is nullopt, the same as for an id never stored, and the
// store opens no break dialog for this kind.
std::optional<std::string> LoadUserId() {
  return LoadData<std::optional<std::string>>(SaveFileKind::UserIdBackUp, KeyName(SaveType::Id), std::nullopt);
}

}  // namespace Orvane::Data::DataStore::UserIdBackUp

namespace Orvane::Data::DataStore::UserSetting {
namespace {
constexpr SaveFileKind kKind = SaveFileKind::UserSetting;
}

// Two key texts differ from their enumerator: eUISeVolume is stored as "OtherSE" and
// NoticeIconSaveData as "NoticeSaveData". They must not be aligned with the names, or values
// already stored would no longer be found.
std::string KeyName(SaveType saveType) {
  switch (saveType) {
    case SaveType::UserName: return "UserName";
    case SaveType::FavoriteNya: return "FavoriteNya";
    case SaveType::Localize: return "Localize";
    case SaveType::BGM: return "BGM";
    case SaveType::BattleSE: return "BattleSE";
    case SaveType::eUISeVolume: return "OtherSE";
    case SaveType::SelectBGM: return "SelectBGM";
    case SaveType::ActiveNotice: return "ActiveNotice";
    case SaveType::ShakeScreen: return "ShakeScreen";
    case SaveType::AutoEnergyConservation: return "AutoEnergyConservation";
    case SaveType::HighSpeedLevelUp: return "HighSpeedLevelUp";
    case SaveType::NoticeIconSaveData: return "NoticeSaveData";
  }
  return detail::FallbackKey(detail::kUnsetKeyMessage, static_cast<int32_t>(saveType));
}

// Like the other setting saves, this changes the file in memory and marks it. The change is lost
// if the app stops before Sync() here or the store-wide Sync() runs.
void SaveUserName(const std::string& userName) { SaveData(kKind, KeyName(SaveType::UserName), userName); }
std::string LoadUserName() {
  // The explicit type makes the value load as std::string whatever type kDefaultUserName has.
  return LoadData<std::string>(kKind, KeyName(SaveType::UserName), kDefaultUserName);
}
void SaveFavoriteCharacter(int32_t id) { SaveData(kKind, KeyName(SaveType::FavoriteNya), id); }
int32_t LoadFavoriteCharacter() { return LoadData<int32_t>(kKind, KeyName(SaveType::FavoriteNya), 0); }
void SaveLocalizeType(LocalizeType localizeType) { SaveData(kKind, KeyName(SaveType::Localize), localizeType); }
LocalizeType LoadLocalizeType() {
  // The value type is deduced from the default, so the default must have the enum's type. A player
  // who never chose a language gets Japanese.
  return LoadData(kKind, KeyName(SaveType::Localize), LocalizeType::Japanese);
}
void SaveBgmVolume(float volume) { SaveData(kKind, KeyName(SaveType::BGM), volume); }
// The f suffix matters: the default's type decides what the store loads, and 0.7 would ask for a
// double. The music starts at 0.7, both sound effect volumes at 1.0.
float LoadBgmVolume() { return LoadData(kKind, KeyName(SaveType::BGM), 0.7f); }
void SaveBattleSeVolume(float volume) { SaveData(kKind, KeyName(SaveType::BattleSE), volume); }
float LoadBattleSeVolume() { return LoadData(kKind, KeyName(SaveType::BattleSE), 1.0f); }
void SaveUISeVolume(float volume) { SaveData(kKind, KeyName(SaveType::eUISeVolume), volume); }
float LoadUISeVolume() { return LoadData(kKind, KeyName(SaveType::eUISeVolume), 1.0f); }
void SaveSelectBgm(int32_t index) { SaveData(kKind, KeyName(SaveType::SelectBGM), index); }
int32_t LoadSelectBgm() { return LoadData<int32_t>(kKind, KeyName(SaveType::SelectBGM), 0); }
void SaveActiveNotice(bool isActive) { SaveData(kKind, KeyName(SaveType::ActiveNotice), isActive); }
// The on/off settings in this group default to true, so a player who never touched one, or whose
// settings file failed to open, has it switched on.
bool LoadActiveNotice() { return LoadData(kKind, KeyName(SaveType::ActiveNotice), true); }
void SaveShakeScreenFlag(bool isShake) { SaveData(kKind, KeyName(SaveType::ShakeScreen), isShake); }
bool LoadShakeScreenFlag() { return LoadData(kKind, KeyName(SaveType::ShakeScreen), true); }
void SaveAutoEnergyConservationFlag(bool isActive) {
  SaveData(kKind, KeyName(SaveType::AutoEnergyConservation), isActive);
}
bool LoadAutoEnergyConservationFlag() { return LoadData(kKind, KeyName(SaveType::AutoEnergyConservation), true); }
void SaveHighSpeedLevelUpFlag(bool isActive) { SaveData(kKind, KeyName(SaveType::HighSpeedLevelUp), isActive); }
bool LoadHighSpeedLevelUpFlag() { return LoadData(kKind, KeyName(SaveType::HighSpeedLevelUp), true); }
// Stores the list as a whole under one key, replacing the earlier one. To add an entry, load the
// list, extend it and save it again.
void SaveNoticeIconDataList(const std::vector<NoticeIconSaveData>& list) {
  SaveData(kKind, KeyName(SaveType::NoticeIconSaveData), list);
}
std::vector<NoticeIconSaveData> LoadNoticeIconDataList() {
  return LoadData(kKind, KeyName(SaveType::NoticeIconSaveData), std::vector<NoticeIconSaveData>{});
}

// Writes the settings file alone. Its mark stays set, so the next store-wide Sync() writes it once
// more.
void Sync() { DataStore::Sync(kKind); }

}  // namespace Orvane::Data::DataStore::UserSetting

namespace Orvane::Data::DataStore {
namespace {

// The clock reads and writes the user's settings through its hooks, filled as soon as
// the store is part of the program.
[[maybe_unused]] const bool kClockHooksFilled = [] {
  // Runs while the program's static objects are initialised, so it should only store function
  // addresses. Loading a value here would open a save file before the app root could set the
  // store's hooks or folder.
  Utility::UserCommonHooks& hooks = Utility::UserCommonHooks::Current();
  hooks.loadLocalizeType = &UserSetting::LoadLocalizeType;
  hooks.saveLocalizeType = &UserSetting::SaveLocalizeType;
  hooks.loadActiveNotice = &UserSetting::LoadActiveNotice;
  hooks.saveActiveNotice = &UserSetting::SaveActiveNotice;
  hooks.loadBgmVolume = &UserSetting::LoadBgmVolume;
  hooks.loadBattleSeVolume = &UserSetting::LoadBattleSeVolume;
  hooks.loadUISeVolume = &UserSetting::LoadUISeVolume;
  // Needed beside the save hooks, because those only mark the settings file and leave the writing
  // to this call.
  hooks.syncSettings = &UserSetting::Sync;
  hooks.loadUserId = &User::LoadUserId;
  hooks.loadPassWord = &User::LoadPassWord;
  // now has to be in the same unit as LimitTime(). The end is exclusive: with a limit of 1000 the
  // status is active at 999 and inactive at 1000. An unlimited row ignores its limit.
  hooks.isSpecialStatusActive = [](int32_t id, int64_t now) {
    // The first row of the status decides.
    for (const auto& row : SpecialStatus::LoadSpecialStatusData())
      if (row.Id() == id) return row.IsUnlimited() || row.LimitTime() > now;
    // An id without a row counts as inactive.
    return false;
  };
  return true;
}();

}  // namespace
}  // namespace Orvane::Data::DataStore
