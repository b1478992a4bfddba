/*
 * Turns typed save and load calls for login, level-up, gacha, rewards, shop, tutorial and
 * invitation state into keyed reads and writes on two save kinds, UserStatus and UserStatus2. A
 * call passes an enumerator to Put or Get; its enum type picks the save kind and KeyName gives the
 * key text. The namespaces hold no state of their own, so a load asks the store again each time
 * and passes the default to use when nothing is stored. Most functions are one-line pairs; the
 * login count, the weekly reset and the two reward seeds add logic of their own.
 */
#include "store/groups/StatusGroups.h"

#include "store/DataStore.h"
#include "store/groups/GroupCommon.h"
#include "store/records/DeviceClock.h"

namespace Orvane::Data::DataStore {

// The returned texts are the keys under which values are saved, so they are part of the save
// format, spellings such as "Receave" included. An enumerator may be renamed freely, but a changed
// text makes existing saves read as if the value had never been stored.
std::string KeyName(UserStatusSaveDataType type) {
  using T = UserStatusSaveDataType;
  // There is no default case, so a compiler with switch warnings on can report an enumerator added
  // without a key.
  switch (type) {
    case T::LoginCount: return "LoginCount";
    case T::LoginBonusCount: return "LoginBonusCount";
    case T::IsPossibleReceaveLoginBonus: return "IsPossibleReceaveLoginBonus";
    case T::IsCompleteLoginBonus: return "IsCompleteLoginBonus";
    case T::NormalFirstLogin: return "NormalFirstLogin";
    case T::ReincarnationFirstLogin: return "ReincarnationFirstLogin";
    case T::ResetWeekly: return "ResetWeekly";
    case T::LevelUpStatusList: return "LevelUpStatusList";
    case T::BrillianceAttackLevel: return "BrillianceAttackLevel";
    case T::OpenBrillianceAttackFlag: return "OpenBrillianceAttackFlag";
    case T::HeroMaxLevel: return "HeroMaxLevel";
    case T::GachaSaveData: return "GachaSaveData";
    case T::OfflineRewardTime: return "OfflineRewardTime";
    case T::AdOfflineRewardTime: return "AdOfflineRewardTime";
    case T::CanningList: return "CanningList";
    case T::CollectionLevelList: return "CollectionLevelList";
    case T::SpeedUp: return "SpeedUp";
    case T::SpeedUpEndTime: return "SpeedUpEndTime";
    case T::ShopData: return "ShopData";
    case T::Tutorial: return "Tutorial";
    case T::NotResetTutorial: return "NotResetTutorial";
    case T::AlwaysResetTutorial: return "AlwaysResetTutorial";
    case T::TutorialList: return "TutorialList";
    case T::TutorialFlag: return "TutorialFlag";
  }
  // Reached only by a value with no case above, such as an integer cast to the enum. The number is
  // passed along so that the fallback can tell such values apart.
  return detail::FallbackKey(detail::kUnsetFileNameMessage, static_cast<int32_t>(type));
}

// The same contract as the overload above, for the keys of the second save kind. The two enums are
// separate types, so equal numeric values in them never pick each other's key.
std::string KeyName(UserStatus2SaveDataType type) {
  using T = UserStatus2SaveDataType;
  switch (type) {
    case T::OfflineRewardSeed: return "OfflineRewardSeed";
    case T::AdOfflineRewardSeed: return "AdOfflineRewardSeed";
    case T::AdCount: return "AdCount";
    case T::FreeGemReceaveList: return "FreeGemReceaveList";
    case T::GemProvidedDaily: return "GemProvidedDaily";
    case T::AccountLinkRewardStatus: return "AccountLinkRewardStatus";
    case T::FriendInvitationIdInputFlag: return "FriendInvitationIdInputFlag";
    case T::FriendInvitationRewardCount: return "FriendInvitationRewardCount";
    case T::ReviewKindList: return "ReviewKindList";
    case T::IsReview: return "IsReview";
    case T::CanReceaveBoiledMackerel: return "CanReceaveBoiledMackerel";
    case T::CanGachaReconstruction: return "CanGachaReconstruction";
    case T::AlreadyNoticeInfoIdList: return "AlreadyNoticeInfoIdList";
    case T::XFollowReward: return "XFollowReward";
    case T::SnsGameShareStatus: return "SnsGameShareStatus";
    case T::LoginTime: return "LoginTime";
    // The one key here that differs from its enumerator. Keep the "2." prefix: without it a stored
    // speed is no longer found and LoadLevelUpSpeed falls back to 1.
    case T::LevelUpSpeed: return "2.LevelUpSpeed";
    case T::DayUniquePurchase: return "DayUniquePurchase";
  }
  return detail::FallbackKey(detail::kUnsetFileNameMessage, static_cast<int32_t>(type));
}

namespace detail {
namespace {
using S1 = UserStatusSaveDataType;
using S2 = UserStatus2SaveDataType;
}  // namespace

// The S1 and S2 overloads differ only in the enum type, so callers cannot name the wrong save kind
// for a key. T comes from the argument, which makes the parameter type of each Save function the
// type that is stored.
template <typename T>
static void Put(S1 type, const T& value) {
  SaveData(SaveFileKind::UserStatus, KeyName(type), value);
}
// T is deduced from the default unless the caller names it. Get(key, false) reads a bool, but a
// 64-bit time needs Get<int64_t>(key, 0), since a bare 0 would deduce int. Keep T in line with the
// type that the matching Put writes.
template <typename T>
static T Get(S1 type, T defaultValue) {
  // The default is taken by value and moved on, so a list or record default is not copied a second
  // time.
  return LoadData<T>(SaveFileKind::UserStatus, KeyName(type), std::move(defaultValue));
}
template <typename T>
static void Put(S2 type, const T& value) {
  SaveData(SaveFileKind::UserStatus2, KeyName(type), value);
}
template <typename T>
static T Get(S2 type, T defaultValue) {
  return LoadData<T>(SaveFileKind::UserStatus2, KeyName(type), std::move(defaultValue));
}
}  // namespace detail

}  // namespace Orvane::Data::DataStore

namespace Orvane::Data::DataStore::Login {
using detail::Get;
using detail::Put;
using S1 = UserStatusSaveDataType;

// Any change of the count, up or down, also raises the first-login flag. With 3 stored, saving 4
// sets the flag and stores 4; saving 4 again returns early and leaves a flag cleared in between as
// it is. An absent count loads as 0, so saving 0 on a new store writes nothing.
void SaveLoginCount(int32_t count) {
  if (LoadLoginCount() == count) return;
  // Must stay behind the comparison with the old count; once the new count is stored the two are
  // equal and the change can no longer be seen.
  SaveNormalFirstLogin(true);
  Put(S1::LoginCount, count);
}
int32_t LoadLoginCount() { return Get<int32_t>(S1::LoginCount, 0); }
void SaveLoginBonusCount(int32_t count) { Put(S1::LoginBonusCount, count); }
int32_t LoadLoginBonusCount() { return Get<int32_t>(S1::LoginBonusCount, 0); }
void SavePossibleReceaveLoginBonusFlag(bool isPossible) { Put(S1::IsPossibleReceaveLoginBonus, isPossible); }
bool LoadPossibleReceaveLoginBonusFlag() { return Get(S1::IsPossibleReceaveLoginBonus, false); }
void SaveCompleteLoginBonusFlag(bool isComplete) { Put(S1::IsCompleteLoginBonus, isComplete); }
bool LoadCompleteLoginBonusFlag() { return Get(S1::IsCompleteLoginBonus, false); }
void SaveNormalFirstLogin(bool isFirstLogin) { Put(S1::NormalFirstLogin, isFirstLogin); }
bool LoadNormalFirstLogin() { return Get(S1::NormalFirstLogin, false); }
void SaveReincarnationFirstLogin(bool isFirstLogin) { Put(S1::ReincarnationFirstLogin, isFirstLogin); }
bool LoadReincarnationFirstLogin() { return Get(S1::ReincarnationFirstLogin, false); }
// Can only raise the flag. Passing false does nothing, and a flag that is already set is not
// written again; clearing goes through DisableResetWeekly or SaveResetWeekly(false).
void EnableResetWeekly(bool isReset) {
  if (isReset && !LoadResetWeekly()) SaveResetWeekly(true);
}
void DisableResetWeekly() { SaveResetWeekly(false); }
void SaveResetWeekly(bool isReset) { Put(S1::ResetWeekly, isReset); }
bool LoadResetWeekly() { return Get(S1::ResetWeekly, false); }

}  // namespace Orvane::Data::DataStore::Login

namespace Orvane::Data::DataStore::LevelUpStatus {
using detail::Get;
using detail::Put;
using S1 = UserStatusSaveDataType;
using S2 = UserStatus2SaveDataType;

void SaveLevelUpStatusData(const std::vector<LevelUpStatusSaveData>& list) { Put(S1::LevelUpStatusList, list); }
std::vector<LevelUpStatusSaveData> LoadLevelUpStatusData() {
  return Get(S1::LevelUpStatusList, std::vector<LevelUpStatusSaveData>{});
}
void SaveBrillianceAttackLevel(int32_t level) { Put(S1::BrillianceAttackLevel, level); }
int32_t LoadBrillianceAttackLevel() { return Get<int32_t>(S1::BrillianceAttackLevel, 0); }
void SaveOpenBrillianceAttackFlag(bool isOpen) { Put(S1::OpenBrillianceAttackFlag, isOpen); }
bool LoadOpenBrillianceAttackFlag() { return Get(S1::OpenBrillianceAttackFlag, false); }
void SaveHeroMaxLevel(int32_t level) { Put(S1::HeroMaxLevel, level); }
int32_t LoadHeroMaxLevel() { return Get<int32_t>(S1::HeroMaxLevel, 0); }
void SaveLevelUpSpeed(int32_t speed) { Put(S2::LevelUpSpeed, speed); }
// Defaults to 1, not 0 as the other numbers in this namespace do, so a player with nothing stored
// starts at speed 1.
int32_t LoadLevelUpSpeed() { return Get<int32_t>(S2::LevelUpSpeed, 1); }

}  // namespace Orvane::Data::DataStore::LevelUpStatus

namespace Orvane::Data::DataStore::Gacha {
using detail::Get;
using detail::Put;
using S1 = UserStatusSaveDataType;
using S2 = UserStatus2SaveDataType;

void SaveGachaDataList(const GachaSaveDataList& list) { Put(S1::GachaSaveData, list); }
GachaSaveDataList LoadGachaDataList() { return Get(S1::GachaSaveData, GachaSaveDataList{}); }
// Kept in UserStatus2 while the gacha list is in UserStatus, so changing both touches two save
// kinds.
void SaveGachaReconstructionFlag(bool isReconstruction) { Put(S2::CanGachaReconstruction, isReconstruction); }
bool LoadGachaReconstructionFlag() { return Get(S2::CanGachaReconstruction, false); }

}  // namespace Orvane::Data::DataStore::Gacha

namespace Orvane::Data::DataStore::Other {
using detail::Get;
using detail::Put;
using S1 = UserStatusSaveDataType;
using S2 = UserStatus2SaveDataType;

void SaveOfflineRewardTime(int64_t time) { Put(S1::OfflineRewardTime, time); }
int64_t LoadOfflineRewardTime() { return Get<int64_t>(S1::OfflineRewardTime, 0); }
void SaveAdOfflineRewardTime(int64_t time) { Put(S1::AdOfflineRewardTime, time); }
int64_t LoadAdOfflineRewardTime() { return Get<int64_t>(S1::AdOfflineRewardTime, 0); }
// The whole list sits under one key. To change one entry, load the list, edit the returned copy
// and save all of it.
void SaveCanningDataList(const std::vector<CanningSaveData>& list) { Put(S1::CanningList, list); }
std::vector<CanningSaveData> LoadCanningDataList() { return Get(S1::CanningList, std::vector<CanningSaveData>{}); }
void SaveSpeedUpFlag(bool isSpeedUp) { Put(S1::SpeedUp, isSpeedUp); }
bool LoadSpeedUpFlag() { return Get(S1::SpeedUp, false); }
void SaveSpeedUpEndTime(int64_t time) { Put(S1::SpeedUpEndTime, time); }
int64_t LoadSpeedUpEndTime() { return Get<int64_t>(S1::SpeedUpEndTime, 0); }

void SaveOfflineRewardSeed(int32_t seed) { Put(S2::OfflineRewardSeed, seed); }
int32_t LoadOfflineRewardSeed() {
  // The optional tells an absent seed from a stored 0: the test is for presence, so 0 is returned
  // as a real seed. T is named because std::nullopt alone would not deduce an optional of int32_t.
  if (auto stored = Get<std::optional<int32_t>>(S2::OfflineRewardSeed, std::nullopt)) return *stored;
  // The clock seed is returned but not stored. Until SaveOfflineRewardSeed is called, a later load
  // may give another value, so a caller that needs the same seed again must save it.
  return DeviceClock::TimeSeed();
}
void SaveAdOfflineRewardSeed(int32_t seed) { Put(S2::AdOfflineRewardSeed, seed); }
// Works like LoadOfflineRewardSeed, with its own key and its own clock formula; here too the
// fallback seed is not stored.
int32_t LoadAdOfflineRewardSeed() {
  if (auto stored = Get<std::optional<int32_t>>(S2::AdOfflineRewardSeed, std::nullopt)) return *stored;
  const int32_t minute = DeviceClock::Minute();
  const int32_t second = DeviceClock::Second();
  const int32_t millisecond = DeviceClock::Millisecond();
  // Minute 12, second 34, millisecond 567 give 11851848 + 33558 + 567 = 11885973. The largest
  // result, at 59, 59 and 999, is 58330818, well inside int32_t. The hour plays no part, so the
  // same minute, second and millisecond of another hour give the same seed.
  return minute * 987654 + second * 987 + millisecond;
}
void SaveAdCount(int32_t count) { Put(S2::AdCount, count); }
int32_t LoadAdCount() { return Get<int32_t>(S2::AdCount, 0); }
void SaveGemProvidedDailyFlag(bool isProvided) { Put(S2::GemProvidedDaily, isProvided); }
bool LoadGemProvidedDailyFlag() { return Get(S2::GemProvidedDaily, false); }
void SaveAccountLinkRewardStatus(AccountLinkRewardStatus status) { Put(S2::AccountLinkRewardStatus, status); }
AccountLinkRewardStatus LoadAccountLinkRewardStatus() {
  // The enum default also fixes T, so no type needs naming.
  return Get(S2::AccountLinkRewardStatus, AccountLinkRewardStatus::None);
}
void SaveReviewList(const std::vector<ReviewKind>& list) { Put(S2::ReviewKindList, list); }
std::vector<ReviewKind> LoadReviewList() { return Get(S2::ReviewKindList, std::vector<ReviewKind>{}); }
void SaveReviewFlag(bool isReview) { Put(S2::IsReview, isReview); }
bool LoadReviewFlag() { return Get(S2::IsReview, false); }
void SaveReceaveBoiledMackerelFlag(bool canReceave) { Put(S2::CanReceaveBoiledMackerel, canReceave); }
bool LoadReceaveBoiledMackerelFlag() { return Get(S2::CanReceaveBoiledMackerel, false); }
void SaveAlreadyNoticeInfoIdList(const std::vector<int64_t>& list) { Put(S2::AlreadyNoticeInfoIdList, list); }
std::vector<int64_t> LoadAlreadyNoticeInfoIdList() {
  return Get(S2::AlreadyNoticeInfoIdList, std::vector<int64_t>{});
}
void SaveXFollowRewardFlag(bool canReceave) { Put(S2::XFollowReward, canReceave); }
// Defaults to true, unlike the other flags in this namespace: the reward counts as receivable
// until false is saved.
bool LoadXFollowRewardFlag() { return Get(S2::XFollowReward, true); }
void SaveSnsGameShareStatus(SnsGameShareStatus status) { Put(S2::SnsGameShareStatus, status); }
// With nothing stored the status is Notice, so a new player starts in that state and not in a
// neutral one.
SnsGameShareStatus LoadSnsGameShareStatus() { return Get(S2::SnsGameShareStatus, SnsGameShareStatus::Notice); }
void SaveLoginTime(int64_t time) { Put(S2::LoginTime, time); }
int64_t LoadLoginTime() { return Get<int64_t>(S2::LoginTime, 0); }
void SaveDayUniquePurchaseFlag(bool isPurchased) { Put(S2::DayUniquePurchase, isPurchased); }
bool LoadDayUniquePurchaseFlag() { return Get(S2::DayUniquePurchase, false); }

}  // namespace Orvane::Data::DataStore::Other

namespace Orvane::Data::DataStore::Collection {
using detail::Get;
using detail::Put;
using S1 = UserStatusSaveDataType;

void SaveCollectionDataList(const std::vector<CollectionSaveData>& list) { Put(S1::CollectionLevelList, list); }
std::vector<CollectionSaveData> LoadCollectionDataList() {
  return Get(S1::CollectionLevelList, std::vector<CollectionSaveData>{});
}

}  // namespace Orvane::Data::DataStore::Collection

namespace Orvane::Data::DataStore::Shop {
using detail::Get;
using detail::Put;
using S1 = UserStatusSaveDataType;
using S2 = UserStatus2SaveDataType;

void SaveShopSaveDataList(const std::vector<ShopSaveData>& list) { Put(S1::ShopData, list); }
std::vector<ShopSaveData> LoadShopSaveDataList() { return Get(S1::ShopData, std::vector<ShopSaveData>{}); }
// Stored as one bool per position, so the order of the entries carries the meaning and must be the
// same on save and load.
void SaveFreeGemReceaveList(const std::vector<bool>& list) { Put(S2::FreeGemReceaveList, list); }
// A stored none reads as an empty list too, so callers never index into nothing.
std::vector<bool> LoadFreeGemReceaveList() { return Get(S2::FreeGemReceaveList, std::vector<bool>{}); }

}  // namespace Orvane::Data::DataStore::Shop

namespace Orvane::Data::DataStore::Tutorial {
using detail::Get;
using detail::Put;
using S1 = UserStatusSaveDataType;

// The three progress values have separate keys and no code here links them; saving or clearing one
// leaves the other two alone.
void SaveTutorial(int64_t progress) { Put(S1::Tutorial, progress); }
int64_t LoadTutorial() { return Get<int64_t>(S1::Tutorial, 0); }
void SaveNotResetTutorial(int64_t progress) { Put(S1::NotResetTutorial, progress); }
int64_t LoadNotResetTutorial() { return Get<int64_t>(S1::NotResetTutorial, 0); }
void SaveAlwaysResetTutorial(int64_t progress) { Put(S1::AlwaysResetTutorial, progress); }
int64_t LoadAlwaysResetTutorial() { return Get<int64_t>(S1::AlwaysResetTutorial, 0); }
void SaveTutorialList(const std::vector<TutorialType>& list) { Put(S1::TutorialList, list); }
std::vector<TutorialType> LoadTutorialList() { return Get(S1::TutorialList, std::vector<TutorialType>{}); }
void SaveTutorialFlag(bool isPlay) { Put(S1::TutorialFlag, isPlay); }
// True when absent, so a new player has the flag on until SaveTutorialFlag(false) is called.
bool LoadTutorialFlag() { return Get(S1::TutorialFlag, true); }

}  // namespace Orvane::Data::DataStore::Tutorial

namespace Orvane::Data::DataStore::FriendInvitation {
using detail::Get;
using detail::Put;
using S2 = UserStatus2SaveDataType;

// Both invitation values are in UserStatus2 and are written independently; saving the flag does
// not change the reward count.
void SaveFriendInvitationIdInputFlag(bool isInput) { Put(S2::FriendInvitationIdInputFlag, isInput); }
bool LoadFriendInvitationIdInputFlag() { return Get(S2::FriendInvitationIdInputFlag, false); }
void SaveFriendInvitationRewardCount(int32_t count) { Put(S2::FriendInvitationRewardCount, count); }
int32_t LoadFriendInvitationRewardCount() { return Get<int32_t>(S2::FriendInvitationRewardCount, 0); }

}  // namespace Orvane::Data::DataStore::FriendInvitation
