#pragma once
// The account files: UserData and UserIdBackUp (every write goes to storage at once) and
// the player's settings in UserSetting (marked writes; Sync() writes the file now).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/GameTypes.h"
#include "store/records/ProgressRecords.h"

namespace Orvane::Data::DataStore::User {

enum class SaveType : int32_t {
  Id = 0,
  PassWord = 1,
  TransferId = 2,
  AccountLock = 3,
  CreateComplete = 4,
  UserDataDeleteFlag = 5,
};
std::string KeyName(SaveType saveType);

// Absent texts load as none, distinct from an empty text.
void SaveUserId(const std::optional<std::string>& id);
std::optional<std::string> LoadUserId();
void SavePassWord(const std::optional<std::string>& passWord);
std::optional<std::string> LoadPassWord();
void SaveTransferId(const std::optional<std::string>& transferId);
std::optional<std::string> LoadTransferId();
// Removes the transfer id (when present) and writes the file at once.
void DeleteTransferId();
void SaveAccountLock(bool isLock);
bool LoadAccountLock();
void SaveCreateComplete(bool isComplete);
bool LoadCreateComplete();
void SaveUserDataDeleteFlag(bool isDelete);
bool LoadUserDataDeleteFlag();

}  // namespace Orvane::Data::DataStore::User

namespace Orvane::Data::DataStore::UserIdBackUp {

enum class SaveType : int32_t { Id = 0 };
std::string KeyName(SaveType saveType);

void SaveUserId(const std::optional<std::string>& id);
std::optional<std::string> LoadUserId();

}  // namespace Orvane::Data::DataStore::UserIdBackUp

namespace Orvane::Data::DataStore::UserSetting {

enum class SaveType : int32_t {
  UserName = 0,
  FavoriteNya = 1,
  Localize = 2,
  BGM = 3,
  BattleSE = 4,
  eUISeVolume = 5,  // stored under "OtherSE"
  SelectBGM = 6,
  ActiveNotice = 7,
  ShakeScreen = 8,
  AutoEnergyConservation = 9,
  HighSpeedLevelUp = 10,
  NoticeIconSaveData = 11,  // stored under "NoticeSaveData"
};
std::string KeyName(SaveType saveType);

// The name a player has before choosing one.
inline constexpr const char* kDefaultUserName = "プレイヤー";

void SaveUserName(const std::string& userName);
std::string LoadUserName();
void SaveFavoriteCharacter(int32_t id);
int32_t LoadFavoriteCharacter();
void SaveLocalizeType(LocalizeType localizeType);
LocalizeType LoadLocalizeType();
void SaveBgmVolume(float volume);
float LoadBgmVolume();
void SaveBattleSeVolume(float volume);
float LoadBattleSeVolume();
void SaveUISeVolume(float volume);
float LoadUISeVolume();
void SaveSelectBgm(int32_t index);
int32_t LoadSelectBgm();
void SaveActiveNotice(bool isActive);
bool LoadActiveNotice();
void SaveShakeScreenFlag(bool isShake);
bool LoadShakeScreenFlag();
void SaveAutoEnergyConservationFlag(bool isActive);
bool LoadAutoEnergyConservationFlag();
void SaveHighSpeedLevelUpFlag(bool isActive);
bool LoadHighSpeedLevelUpFlag();
void SaveNoticeIconDataList(const std::vector<NoticeIconSaveData>& list);
std::vector<NoticeIconSaveData> LoadNoticeIconDataList();

// Writes the UserSetting file now; the kind stays marked.
void Sync();

}  // namespace Orvane::Data::DataStore::UserSetting
