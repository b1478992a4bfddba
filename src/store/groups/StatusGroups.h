#pragma once
// The player-status files UserStatus and UserStatus2 and the groups that write them
// (Login, LevelUpStatus, Gacha, Other, Collection, Shop, Tutorial, FriendInvitation).
// All writes are marked.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "store/records/CharacterRecords.h"
#include "store/records/ProgressRecords.h"
#include "store/records/SaveEnums.h"

namespace Orvane::Data::DataStore {

enum class UserStatusSaveDataType : int32_t {
  LoginCount = 0,
  LoginBonusCount = 1,
  IsPossibleReceaveLoginBonus = 2,
  IsCompleteLoginBonus = 3,
  NormalFirstLogin = 4,
  ReincarnationFirstLogin = 5,
  ResetWeekly = 6,
  LevelUpStatusList = 7,
  BrillianceAttackLevel = 8,
  OpenBrillianceAttackFlag = 9,
  HeroMaxLevel = 10,
  GachaSaveData = 11,
  OfflineRewardTime = 12,
  AdOfflineRewardTime = 13,
  CanningList = 14,
  CollectionLevelList = 15,
  SpeedUp = 16,
  SpeedUpEndTime = 17,
  ShopData = 18,
  Tutorial = 19,
  NotResetTutorial = 20,
  AlwaysResetTutorial = 21,
  TutorialList = 22,
  TutorialFlag = 23,
};

enum class UserStatus2SaveDataType : int32_t {
  OfflineRewardSeed = 0,
  AdOfflineRewardSeed = 1,
  AdCount = 2,
  FreeGemReceaveList = 3,
  GemProvidedDaily = 4,
  AccountLinkRewardStatus = 5,
  FriendInvitationIdInputFlag = 6,
  FriendInvitationRewardCount = 7,
  ReviewKindList = 8,
  IsReview = 9,
  CanReceaveBoiledMackerel = 10,
  CanGachaReconstruction = 11,
  AlreadyNoticeInfoIdList = 12,
  XFollowReward = 13,
  SnsGameShareStatus = 14,
  LoginTime = 15,
  LevelUpSpeed = 16,  // stored under "2.LevelUpSpeed"
  DayUniquePurchase = 17,
};

std::string KeyName(UserStatusSaveDataType type);
std::string KeyName(UserStatus2SaveDataType type);

}  // namespace Orvane::Data::DataStore

namespace Orvane::Data::DataStore::Login {

// A count other than the stored one is the first login of a new day: marks the daily
// processing pending ("NormalFirstLogin") and stores the count. The same count writes
// nothing.
void SaveLoginCount(int32_t count);
int32_t LoadLoginCount();
void SaveLoginBonusCount(int32_t count);
int32_t LoadLoginBonusCount();
void SavePossibleReceaveLoginBonusFlag(bool isPossible);
bool LoadPossibleReceaveLoginBonusFlag();
void SaveCompleteLoginBonusFlag(bool isComplete);
bool LoadCompleteLoginBonusFlag();
void SaveNormalFirstLogin(bool isFirstLogin);
bool LoadNormalFirstLogin();
void SaveReincarnationFirstLogin(bool isFirstLogin);
bool LoadReincarnationFirstLogin();
// Sets the weekly-reset flag when isReset is true and it is not set yet; never clears it.
void EnableResetWeekly(bool isReset);
// Clears the weekly-reset flag once the reset has been processed.
void DisableResetWeekly();
void SaveResetWeekly(bool isReset);
bool LoadResetWeekly();

}  // namespace Orvane::Data::DataStore::Login

namespace Orvane::Data::DataStore::LevelUpStatus {

void SaveLevelUpStatusData(const std::vector<LevelUpStatusSaveData>& list);
std::vector<LevelUpStatusSaveData> LoadLevelUpStatusData();
void SaveBrillianceAttackLevel(int32_t level);
int32_t LoadBrillianceAttackLevel();
void SaveOpenBrillianceAttackFlag(bool isOpen);
bool LoadOpenBrillianceAttackFlag();
void SaveHeroMaxLevel(int32_t level);
int32_t LoadHeroMaxLevel();
void SaveLevelUpSpeed(int32_t speed);
int32_t LoadLevelUpSpeed();

}  // namespace Orvane::Data::DataStore::LevelUpStatus

namespace Orvane::Data::DataStore::Gacha {

inline constexpr int32_t AdGachaMinCount = 10;
inline constexpr int32_t AdGachaMaxCount = 33;
inline constexpr int32_t AdGachaLotteryCount = 3;
inline constexpr int32_t GuardianAdGachaMinCount = 5;
inline constexpr int32_t GuardianAdGachaMaxCount = 10;

// Each row keeps its concrete type (NormalGachaSaveData or GuardianGachaSaveData).
void SaveGachaDataList(const GachaSaveDataList& list);
GachaSaveDataList LoadGachaDataList();
void SaveGachaReconstructionFlag(bool isReconstruction);
bool LoadGachaReconstructionFlag();

}  // namespace Orvane::Data::DataStore::Gacha

namespace Orvane::Data::DataStore::Other {

void SaveOfflineRewardTime(int64_t time);
int64_t LoadOfflineRewardTime();
void SaveAdOfflineRewardTime(int64_t time);
int64_t LoadAdOfflineRewardTime();
void SaveCanningDataList(const std::vector<CanningSaveData>& list);
std::vector<CanningSaveData> LoadCanningDataList();
void SaveSpeedUpFlag(bool isSpeedUp);
bool LoadSpeedUpFlag();
void SaveSpeedUpEndTime(int64_t time);
int64_t LoadSpeedUpEndTime();

// Absent: minute x 100000 + second x 1000 + millisecond of the device clock (not stored).
void SaveOfflineRewardSeed(int32_t seed);
int32_t LoadOfflineRewardSeed();
// Absent: minute x 987654 + second x 987 + millisecond of the device clock (not stored).
void SaveAdOfflineRewardSeed(int32_t seed);
int32_t LoadAdOfflineRewardSeed();
void SaveAdCount(int32_t count);
int32_t LoadAdCount();
void SaveGemProvidedDailyFlag(bool isProvided);
bool LoadGemProvidedDailyFlag();
void SaveAccountLinkRewardStatus(AccountLinkRewardStatus status);
AccountLinkRewardStatus LoadAccountLinkRewardStatus();
void SaveReviewList(const std::vector<ReviewKind>& list);
std::vector<ReviewKind> LoadReviewList();
void SaveReviewFlag(bool isReview);
bool LoadReviewFlag();
void SaveReceaveBoiledMackerelFlag(bool canReceave);
bool LoadReceaveBoiledMackerelFlag();
void SaveAlreadyNoticeInfoIdList(const std::vector<int64_t>& list);
std::vector<int64_t> LoadAlreadyNoticeInfoIdList();
void SaveXFollowRewardFlag(bool canReceave);
bool LoadXFollowRewardFlag();
void SaveSnsGameShareStatus(SnsGameShareStatus status);
SnsGameShareStatus LoadSnsGameShareStatus();
void SaveLoginTime(int64_t time);
int64_t LoadLoginTime();
void SaveDayUniquePurchaseFlag(bool isPurchased);
bool LoadDayUniquePurchaseFlag();

}  // namespace Orvane::Data::DataStore::Other

namespace Orvane::Data::DataStore::Collection {

void SaveCollectionDataList(const std::vector<CollectionSaveData>& list);
std::vector<CollectionSaveData> LoadCollectionDataList();

}  // namespace Orvane::Data::DataStore::Collection

namespace Orvane::Data::DataStore::Shop {

void SaveShopSaveDataList(const std::vector<ShopSaveData>& list);
std::vector<ShopSaveData> LoadShopSaveDataList();
// One flag per free-gem offer, indexed by the offer's kind.
void SaveFreeGemReceaveList(const std::vector<bool>& list);
std::vector<bool> LoadFreeGemReceaveList();

}  // namespace Orvane::Data::DataStore::Shop

namespace Orvane::Data::DataStore::Tutorial {

// Bit sets of completed tutorials: ids below 100, 100..199, and 200 and above.
void SaveTutorial(int64_t progress);
int64_t LoadTutorial();
void SaveNotResetTutorial(int64_t progress);
int64_t LoadNotResetTutorial();
void SaveAlwaysResetTutorial(int64_t progress);
int64_t LoadAlwaysResetTutorial();
void SaveTutorialList(const std::vector<TutorialType>& list);
std::vector<TutorialType> LoadTutorialList();
void SaveTutorialFlag(bool isPlay);
bool LoadTutorialFlag();

}  // namespace Orvane::Data::DataStore::Tutorial

namespace Orvane::Data::DataStore::FriendInvitation {

void SaveFriendInvitationIdInputFlag(bool isInput);
bool LoadFriendInvitationIdInputFlag();
void SaveFriendInvitationRewardCount(int32_t count);
int32_t LoadFriendInvitationRewardCount();

}  // namespace Orvane::Data::DataStore::FriendInvitation
