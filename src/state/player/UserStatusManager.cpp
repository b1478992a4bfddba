/*
 * Holds the player's settings, login and reward flags, speed-up state and special statuses in
 * memory over the stored data. Initialize loads them in a fixed order, and the setters of stored
 * values write to the store at once, then raise an event where others need to know. Special
 * statuses are built from master rows joined with saved rows; their signals lead back to
 * SaveStatus and OnChangeActive, which pass the effects on to the clock and the speed-up flag.
 * Whether speed-up is possible depends on both the ad-skip right kept by the clock and an end time
 * watched on it.
 */
#include "state/player/UserStatusManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/EnumExtension.h"
#include "core/TemporaryDataStorage.h"
#include "core/Timer.h"
#include "core/UserCommonManager.h"
#include "net/UserRestClient.h"
#include "platform/engine/Log.h"
#include "shell/SoundManager.h"
#include "state/characters/ComradeStatusController.h"
#include "state/characters/CostumeStatusController.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/StateOrderLog.h"
#include "state/player/StateServices.h"
#include "state/progression/RankingBattleDataController.h"
#include "store/groups/AccountGroups.h"
#include "store/groups/ItemGroups.h"
#include "store/groups/StatusGroups.h"
#include "store/master/MasterDataManager.h"

namespace Orvane {

namespace {

namespace Store = Data::DataStore;

// What the title scene handed on: the given storage, else the app root's.
Utility::TemporaryDataStorage* Storage() { return StateServices::Storage(); }

}  // namespace

UserStatusManager::UserStatusManager() { StateOrderLog::Record(StateOrderLog::Step::Create, "UserStatusManager"); }

// The watch's callback captures this object and its handle also sits in the shared timer set, so
// it has to be stopped before the object goes.
UserStatusManager::~UserStatusManager() { StopSpeedUpWatch(); }

// The order of the steps matters: volumes are loaded before they are applied, and special statuses
// are built before the ad-skip right is read from them. The three controllers are kept as plain
// pointers and are not owned.
void UserStatusManager::Initialize(ComradeStatusController& comradeStatusController,
                                   CostumeStatusController& costumeStatusController,
                                   RankingBattleDataController& rankingBattleDataController) {
  StateOrderLog::Record(StateOrderLog::Step::Initialize, "UserStatusManager");
  // 1.
  comradeStatusController_ = &comradeStatusController;
  costumeStatusController_ = &costumeStatusController;
  rankingBattleDataController_ = &rankingBattleDataController;
  // 2.
  userName_ = Store::UserSetting::LoadUserName();
  favoriteCharacterId_ = Store::UserSetting::LoadFavoriteCharacter();
  isSpeedUp_ = Store::Other::LoadSpeedUpFlag();
  isShakeScreen_ = Store::UserSetting::LoadShakeScreenFlag();
  isHighSpeedLevelUp_ = Store::UserSetting::LoadHighSpeedLevelUpFlag();
  isAutoEnergyConservation_ = Store::UserSetting::LoadAutoEnergyConservationFlag();
  isNormalFirstLogin_ = Store::Login::LoadNormalFirstLogin();
  isReincarnationFirstLogin_ = Store::Login::LoadReincarnationFirstLogin();
  canReceaveBoiledMackerel_ = Store::Other::LoadReceaveBoiledMackerelFlag();
  isWeeklyReset_ = Store::Login::LoadResetWeekly();
  loginCount_ = Store::Login::LoadLoginCount();
  isPossibleReceaveLoginBonus_ = Store::Login::LoadPossibleReceaveLoginBonusFlag();
  loginBonusCount_ = Store::Login::LoadLoginBonusCount();
  isCompleteLoginBonus_ = Store::Login::LoadCompleteLoginBonusFlag();
  // 3. A saved track index outside the list is held to it.
  selectBgm_ = std::clamp<int32_t>(Store::UserSetting::LoadSelectBgm(), 0,
                                   static_cast<int32_t>(SoundManager::BgnList.size()) - 1);
  // 4.
  isGemProvidedDaily_ = Store::Other::LoadGemProvidedDailyFlag();
  accountLinkRewardStatus_ = Store::Other::LoadAccountLinkRewardStatus();
  isFriendInvitationIdInput_ = Store::FriendInvitation::LoadFriendInvitationIdInputFlag();
  friendInvitationRewardCount_ = Store::FriendInvitation::LoadFriendInvitationRewardCount();
  noticeSaveDataList_ = Store::UserSetting::LoadNoticeIconDataList();
  reviewKindList_ = Store::Other::LoadReviewList();
  isReview_ = Store::Other::LoadReviewFlag();
  alreadyNoticeInfoIdList_ = Store::Other::LoadAlreadyNoticeInfoIdList();
  // 5.
  noticeDataList_.clear();
  if (Utility::TemporaryDataStorage* storage = Storage()) {
    try {
      // A value of another type throws before the assignment, so the list stays empty as cleared
      // above and loading goes on.
      noticeDataList_ =
          storage->Get<std::vector<Data::Network::NoticeData>>(TempKey::NoticeInfoList, std::vector<Data::Network::NoticeData>{});
    } catch (const std::bad_any_cast&) {
      platform::engine::Log::Error("the stored notices are of another type");
    }
  }
  // Lower pr comes first, and the stable sort keeps notices of equal pr in the order they arrived:
  // pr 2, 1, 2 becomes 1, then the first 2, then the second.
  std::stable_sort(noticeDataList_.begin(), noticeDataList_.end(),
                   [](const Data::Network::NoticeData& x, const Data::Network::NoticeData& y) { return x.pr < y.pr; });
  // 6.
  isPossibleXFollowReward_ = Store::Other::LoadXFollowRewardFlag();
  snsGameShareStatus_ = Store::Other::LoadSnsGameShareStatus();
  // 7.
  Store::Other::SaveLoginTime(StateServices::Now());
  // 8.
  SetSpeedUpTime(Store::Other::LoadSpeedUpEndTime());
  // 9.
  friendInvitationCount_ = 0;
  if (Utility::TemporaryDataStorage* storage = Storage()) {
    try {
      // Unlike the reward count, this count is not read from the store; it stays 0 when the
      // storage is absent or holds another type.
      friendInvitationCount_ = storage->Get<int32_t>(TempKey::FriendInvitationCount, 0);
    } catch (const std::bad_any_cast&) {
      platform::engine::Log::Error("the stored invitation count is of another type");
    }
  }
  OnUpdateFriendInvitation.Invoke();
  // 10.
  bgmVolume_ = Store::UserSetting::LoadBgmVolume();
  battleSeVolume_ = Store::UserSetting::LoadBattleSeVolume();
  uiSeVolume_ = Store::UserSetting::LoadUISeVolume();
  // Besides setting the full rate, this call hands all three volumes to the sound manager, so it
  // must follow their loading.
  SetBattleSeReduce(false);
  // 11.
  BuildSpecialStatuses();
  // 12. A favourite comrade that evolves or changes costume is told to the servers.
  comradeStatusController.OnComradeEvolution.Add([this](int32_t id) {
    // The id itself has not changed, but the servers also hold the evolution count, so the same
    // favourite is sent again. It goes in the background with no callbacks, so a failure is not
    // reported to the player from here.
    if (id == favoriteCharacterId_) UpdateFavoriteCharacter(id, nullptr, nullptr, true);
  });
  costumeStatusController.OnChangeEquip.Add([this](CostumeType costumeType) {
    // The event names a costume, so it is mapped to its comrade before the comparison with the
    // favourite's id.
    const int32_t comrade = static_cast<int32_t>(EnumExtension::GetComradeType(costumeType));
    if (comrade == favoriteCharacterId_) UpdateFavoriteCharacter(comrade, nullptr, nullptr, true);
  });
  // 13.
  if (Utility::UserCommonManager* clock = StateServices::UserCommon()) {
    // A missing status counts as no right, so the clock is set to false and does not keep an
    // earlier value.
    SpecialStatusData* adSkip = GetData(SpecialStatusType::AdSkip);
    clock->SetAdSkip(adSkip != nullptr && adSkip->IsActive());
  }
}

// Works in two passes over the master rows, because an infinity status holds a reference to a
// normal one, which must exist first whatever the order of the rows. Pointers got from GetData
// before this call are invalid after it.
void UserStatusManager::BuildSpecialStatuses() {
  specialStatusDataList_.clear();
  // This list only points into specialStatusDataList_, which owns the objects, so the two are
  // cleared together.
  normalSpecialStatusDataList_.clear();
  specialStatusSaveRows_.clear();
  const std::vector<Data::SpecialStatusSaveData> saved = Store::SpecialStatus::LoadSpecialStatusData();
  const Utility::MasterDataManager* master = PlayerDataManager::MasterData();
  if (master == nullptr) {
    platform::engine::Log::Error("special statuses: no master data");
    return;
  }
  for (const Data::SpecialStatusMasterData& row : master->SpecialStatusMasterDataList()) {
    if (row.IsInfinityItem()) continue;
    // A status never saved before starts from a default row that carries just its id. The row is
    // shared between the status and specialStatusSaveRows_.
    auto save = std::make_shared<Data::SpecialStatusSaveData>();
    save->SetId(row.Id());
    for (const auto& s : saved) {
      if (s.Id() == row.Id()) {
        *save = s;
        // The first saved row with the id wins; later duplicates are ignored.
        break;
      }
    }
    auto status = std::make_unique<NormalSpecialStatusData>(row, save);
    // Moving the unique_ptr into the list below does not move the object, so this pointer stays
    // valid for the handlers and the normal list.
    NormalSpecialStatusData* raw = status.get();
    raw->OnChangeStatus().Add([this] { SaveStatus(); });
    raw->OnChangeActive().Add([this, raw] { OnChangeActive(*raw); });
    normalSpecialStatusDataList_.push_back(raw);
    specialStatusSaveRows_.push_back(std::move(save));
    specialStatusDataList_.push_back(std::move(status));
  }
  for (const Data::SpecialStatusMasterData& row : master->SpecialStatusMasterDataList()) {
    if (!row.IsInfinityItem()) continue;
    // The subject is looked up among the normal statuses only, so an infinity status cannot be
    // based on another infinity status.
    NormalSpecialStatusData* subject = nullptr;
    for (NormalSpecialStatusData* normal : normalSpecialStatusDataList_)
      if (normal->Id() == row.SubjectId()) {
        subject = normal;
        break;
      }
    // A row naming no normal status is left out; the others still stand.
    if (subject == nullptr) {
      platform::engine::Log::Error(
          fmt::format("special status {}: its subject {} is no normal status", row.Id(), row.SubjectId()));
      continue;
    }
    // No handlers are attached and no save row is made for it: SaveStatus and OnChangeActive are
    // driven by the normal statuses alone.
    specialStatusDataList_.push_back(std::make_unique<InfinitySpecialStatusData>(row, *subject));
  }
}

// Only the step is recorded; the values themselves are stored when they change.
void UserStatusManager::SaveUserData() { StateOrderLog::Record(StateOrderLog::Step::Save, "UserStatusManager"); }

bool UserStatusManager::IsAdSkip() const {
  const Utility::UserCommonManager* clock = StateServices::UserCommon();
  return clock != nullptr && clock->IsAdSkip();
}

// The end is exclusive: with an end time of 1000, speed-up is possible at 999 and over at 1000.
// The ad-skip right makes it possible whatever the end time.
bool UserStatusManager::IsPossibleSpeedUp() const { return IsAdSkip() || StateServices::Now() < speedUpEndTime_; }

bool UserStatusManager::IsSpeedUpPowerUp() const {
  const SpecialStatusData* status = GetData(SpecialStatusType::SpeedUpPowerUp);
  return status != nullptr && status->IsActive();
}

void UserStatusManager::SetUserName(const std::string& userName) {
  userName_ = userName;
  Store::UserSetting::SaveUserName(userName);
}

// Changes the local choice only; the servers learn of it through UpdateFavoriteCharacter.
void UserStatusManager::SetFavoriteCharacterId(int32_t favorite) {
  favoriteCharacterId_ = favorite;
  Store::UserSetting::SaveFavoriteCharacter(favorite);
}

// Runs two requests in a row: the favourite with its evolution count, then a refresh of the
// ranking record once the first has succeeded. onSuccess therefore means that both went through,
// while onError can come from either. favoriteCharacterId_ is not touched.
void UserStatusManager::UpdateFavoriteCharacter(int32_t id, std::function<void()> onSuccess,
                                                std::function<void(int32_t)> onError, bool isBackground) {
  const int32_t evolution = comradeStatusController_ ? comradeStatusController_->GetComradeEvolutionCount(id) : 0;
  RankingBattleDataController* ranking = rankingBattleDataController_;
  Network::UserRestClient::UpdateFavoriteCharacter(
      id, evolution,
      [ranking, onSuccess, onError, isBackground] {
        // Class and score are read when the first answer arrives, not when the request is sent, so
        // the refresh carries the values of that moment. Without a ranking controller it sends
        // None and a default score.
        const RankingClass rankingClass = ranking ? ranking->NowRankingClass() : RankingClass::None;
        const Utility::NumeralEx score = ranking ? ranking->Score() : Utility::NumeralEx();
        StateServices::UpdateRankingUser(rankingClass, score, isBackground,
                                         [onSuccess, onError](bool success, int32_t errorCode) {
                                           if (success) {
                                             // Either callback may be empty, as in the calls from
                                             // Initialize, and invoking an empty std::function
                                             // would throw.
                                             if (onSuccess) onSuccess();
                                           } else if (onError) {
                                             onError(errorCode);
                                           }
                                         });
      },
      onError, isBackground);
}

// Emits even when the value is unchanged, and does not check IsPossibleSpeedUp; callers combine
// the two themselves.
void UserStatusManager::SetSpeedUp(bool isSpeedUp) {
  isSpeedUp_ = isSpeedUp;
  Store::Other::SaveSpeedUpFlag(isSpeedUp);
  onChangeSpeedUp_.Emit();
}

void UserStatusManager::StopSpeedUpWatch() {
  if (!speedUpDisposable_) return;
  // The handle is taken out of the field first, so the field is already empty while the watch is
  // being removed.
  platform::async::DisposablePtr watch = std::move(speedUpDisposable_);
  speedUpDisposable_ = nullptr;
  // If the shared set does not hold the watch, nothing there can end it, so it is disposed
  // directly.
  if (!Utility::Timer::SubscriptionSet().Remove(watch)) watch->Dispose();
}

// Sets an absolute end time, not a duration. At game time 1000, an end of 1600 is stored and
// watched, and the speed-up flag is left as it was; an end of 900 is stored as 0 and switches the
// flag off. Any earlier watch is stopped first, so two never run at once.
void UserStatusManager::SetSpeedUpTime(int64_t endTime) {
  StopSpeedUpWatch();
  // With the ad-skip right held speed-up has no end; the saved end time stays.
  if (IsAdSkip()) return;
  if (StateServices::Now() < endTime) {
    speedUpEndTime_ = endTime;
    if (Utility::UserCommonManager* clock = StateServices::UserCommon()) {
      // Skipping the current value keeps the callback from running inside Subscribe, before
      // speedUpDisposable_ has been assigned.
      speedUpDisposable_ = clock->NowTime().SkipLatestValueOnSubscribe().Subscribe([this](const int64_t&) {
        // Runs on every clock update and does nothing until the end time is reached; an ad-skip
        // right gained meanwhile also keeps speed-up going.
        if (IsPossibleSpeedUp()) return;
        // Zero is not in the future, so this takes the ending branch: the end time is cleared and
        // stored, the flag goes off and this watch is stopped.
        SetSpeedUpTime(0);
        SetSpeedUp(IsAdSkip() && isSpeedUp_);
      });
      Utility::Timer::SubscriptionSet().Add(speedUpDisposable_);
    }
  } else {
    speedUpEndTime_ = 0;
    isSpeedUp_ = false;
    Store::Other::SaveSpeedUpFlag(false);
    onChangeSpeedUp_.Emit();
  }
  // Reached from both branches, so a past end time is stored as 0 and not as it was given.
  Store::Other::SaveSpeedUpEndTime(speedUpEndTime_);
}

// Shares the speed-up signal, so its listeners must read both values. The equality test spares
// them a signal when nothing changed, and the value is not stored.
void UserStatusManager::SetSkillGameSpeedUp(float speed) {
  if (speed == skillGameSpeedUp_) return;
  skillGameSpeedUp_ = speed;
  onChangeSpeedUp_.Emit();
}

void UserStatusManager::SetShakeScreenFlag(bool value) {
  isShakeScreen_ = value;
  Store::UserSetting::SaveShakeScreenFlag(value);
}

void UserStatusManager::SetHighSpeedLevelUpFlag(bool value) {
  isHighSpeedLevelUp_ = value;
  Store::UserSetting::SaveHighSpeedLevelUpFlag(value);
}

// Storing and the event happen only on a real change, so a listener may set the same value again
// without causing a loop.
void UserStatusManager::SetAutoEnergyConservationFlag(bool value) {
  if (value == isAutoEnergyConservation_) return;
  isAutoEnergyConservation_ = value;
  Store::UserSetting::SaveAutoEnergyConservationFlag(value);
  OnChangeAutoEnergyConservation.Invoke();
}

void UserStatusManager::SetSoundVolume(float bgmVolume, float battleSeVolume, float uiSeVolume) {
  // A bgmVolume of 1.4 becomes 1.0 and -0.2 becomes 0; the store and the sound manager both get
  // the clamped value.
  bgmVolume_ = std::clamp(bgmVolume, 0.0f, 1.0f);
  battleSeVolume_ = battleSeVolume;
  uiSeVolume_ = uiSeVolume;
  Store::UserSetting::SaveBgmVolume(bgmVolume_);
  Store::UserSetting::SaveBattleSeVolume(battleSeVolume_);
  Store::UserSetting::SaveUISeVolume(uiSeVolume_);
  UpdateSoundVolume();
}

void UserStatusManager::UpdateSoundVolume() {
  SoundManager* sound = StateServices::Sound();
  // Without a sound manager the values remain in the fields and the store, ready for the next
  // call.
  if (sound == nullptr) return;
  sound->SetBgmVolume(bgmVolume_);
  // The rate is applied only on the way out, so battleSeVolume_ and the stored setting keep the
  // player's full value while effects are reduced.
  sound->SetBattleSeVolume(battleSeVolumeRate_ * battleSeVolume_);
  sound->SetUISeVolume(uiSeVolume_);
}

// A passing state that is not stored; Initialize starts again at the full rate.
void UserStatusManager::SetBattleSeReduce(bool value) {
  battleSeVolumeRate_ = value ? BattleSeVolumeReduceRate : 1.0f;
  UpdateSoundVolume();
}

// The index is stored as given; the limit to the track list is applied when Initialize loads it.
void UserStatusManager::SetSelectBgm(int32_t index) {
  selectBgm_ = index;
  Store::UserSetting::SaveSelectBgm(index);
}

// Once the bonus is complete no further one is offered. Otherwise this opens one claim, which
// AddLoginBonusCount uses up; calling it twice before the claim still gives just one.
void UserStatusManager::PossibleReceaveLoginBonus() {
  if (isCompleteLoginBonus_) return;
  isPossibleReceaveLoginBonus_ = true;
  Store::Login::SavePossibleReceaveLoginBonusFlag(true);
  OnChangeLoginBonusStatus.Invoke();
}

void UserStatusManager::AddLoginBonusCount() {
  // Guards against counting a claim twice: with a count of 4 the first call makes it 5 and closes
  // the claim, and a second call leaves it at 5.
  if (!isPossibleReceaveLoginBonus_) return;
  ++loginBonusCount_;
  isPossibleReceaveLoginBonus_ = false;
  Store::Login::SaveLoginBonusCount(loginBonusCount_);
  Store::Login::SavePossibleReceaveLoginBonusFlag(false);
  OnChangeLoginBonusStatus.Invoke();
}

// Also withdraws a claim still open, so AddLoginBonusCount does nothing after this.
void UserStatusManager::CompleteLoginBonus() {
  isCompleteLoginBonus_ = true;
  isPossibleReceaveLoginBonus_ = false;
  Store::Login::SaveCompleteLoginBonusFlag(true);
  Store::Login::SavePossibleReceaveLoginBonusFlag(false);
  OnChangeLoginBonusStatus.Invoke();
}

void UserStatusManager::NormalFirstLoginProcessingComplete() {
  // The values loaded stay for the rest of the scene.
  Store::Login::SaveNormalFirstLogin(false);
  Store::Login::SaveReincarnationFirstLogin(false);
}

// Clears the value in memory as well as the stored one, unlike the first-login flags above, so the
// reset reads as done at once.
void UserStatusManager::WeeklyResetProcessingComplete() {
  isWeeklyReset_ = false;
  Store::Login::SaveResetWeekly(false);
}

void UserStatusManager::SetGemProvidedDailyFlag(bool value) {
  if (value == isGemProvidedDaily_) return;
  isGemProvidedDaily_ = value;
  Store::Other::SaveGemProvidedDailyFlag(value);
}

void UserStatusManager::SaveAccountLinkRewardStatus(Orvane::AccountLinkRewardStatus status) {
  // The status only moves forward: a lower one is ignored, while an equal one is simply stored
  // again.
  if (status < accountLinkRewardStatus_) return;
  accountLinkRewardStatus_ = status;
  Store::Other::SaveAccountLinkRewardStatus(status);
}

// Held in memory only, while the reward count below is stored; both raise the same event.
void UserStatusManager::SetFriendInvitationCount(int32_t count) {
  friendInvitationCount_ = count;
  OnUpdateFriendInvitation.Invoke();
}

void UserStatusManager::SetFriendInvitationRewardCount(int32_t count) {
  friendInvitationRewardCount_ = count;
  Store::FriendInvitation::SaveFriendInvitationRewardCount(count);
  OnUpdateFriendInvitation.Invoke();
}

void UserStatusManager::FriendInvitationIdInput() {
  isFriendInvitationIdInput_ = true;
  Store::FriendInvitation::SaveFriendInvitationIdInputFlag(true);
  OnUpdateFriendInvitation.Invoke();
}

void UserStatusManager::SetPossibleXFollowRewardFlag(bool flag) {
  isPossibleXFollowReward_ = flag;
  Store::Other::SaveXFollowRewardFlag(flag);
}

void UserStatusManager::SetSnsGameShareStatus(Orvane::SnsGameShareStatus status) {
  snsGameShareStatus_ = status;
  Store::Other::SaveSnsGameShareStatus(status);
  OnChangeSnsGameShareStatus.Invoke();
}

// A setting without a saved row counts as not shown.
bool UserStatusManager::IsShowNotice(NoticeIconSetting setting) const {
  for (const auto& row : noticeSaveDataList_)
    if (row.NoticeSetting() == setting) return row.NoticeStatus() == NoticeIconStatus::Display;
  return false;
}

void UserStatusManager::SetNoticeStatus(NoticeIconSetting setting, NoticeIconStatus status) {
  Data::NoticeIconSaveData* found = nullptr;
  for (auto& row : noticeSaveDataList_)
    if (row.NoticeSetting() == setting) {
      found = &row;
      break;
    }
  if (found != nullptr) {
    // A known setting can only rise to a higher status. An equal or lower one returns before the
    // store and the event, so a notice past Display cannot be brought back through here.
    if (found->NoticeStatus() >= status) return;
    found->SetNoticeStatus(status);
  } else {
    // A setting seen for the first time takes the given status whatever it is.
    Data::NoticeIconSaveData row;
    row.SetNoticeSetting(setting);
    row.SetNoticeStatus(status);
    noticeSaveDataList_.push_back(row);
  }
  Store::UserSetting::SaveNoticeIconDataList(noticeSaveDataList_);
  OnChangeNoticeData.Invoke(setting);
}

bool UserStatusManager::IsReview(ReviewKind kind) const {
  // None counts as already reviewed, and once isReview_ is set every kind does.
  if (kind == ReviewKind::None || isReview_) return true;
  return std::find(reviewKindList_.begin(), reviewKindList_.end(), kind) != reviewKindList_.end();
}

void UserStatusManager::EndReview(ReviewKind kind) {
  // This check keeps None and duplicates out of the list, and stops it growing once the review as
  // a whole is complete.
  if (IsReview(kind)) return;
  reviewKindList_.push_back(kind);
  Store::Other::SaveReviewList(reviewKindList_);
}

void UserStatusManager::CompleteReview() {
  isReview_ = true;
  Store::Other::SaveReviewFlag(true);
}

void UserStatusManager::SetAlreadyNoticeInfoIdList(const std::vector<int64_t>& list) {
  alreadyNoticeInfoIdList_ = list;
  Store::Other::SaveAlreadyNoticeInfoIdList(list);
}

// Attached to each normal status in BuildSpecialStatuses. It carries a change of the active state
// over to values kept outside the status itself.
void UserStatusManager::OnChangeActive(SpecialStatusData& specialStatusData) {
  switch (specialStatusData.Type()) {
    case SpecialStatusType::GemProvidedDaily:
      // Only the end of the status matters here: it clears the daily gem flag if that was set, and
      // becoming active leaves the flag alone.
      if (!specialStatusData.IsActive() && isGemProvidedDaily_) {
        isGemProvidedDaily_ = false;
        Store::Other::SaveGemProvidedDailyFlag(false);
      }
      break;
    case SpecialStatusType::SpeedUpPowerUp:
      // No value is kept for this status; listeners ask IsSpeedUpPowerUp again.
      onChangeSpeedUp_.Emit();
      break;
    case SpecialStatusType::AdSkip:
      // The clock must be told first, because IsPossibleSpeedUp on the next line reads the right
      // back from it.
      if (Utility::UserCommonManager* clock = StateServices::UserCommon()) clock->SetAdSkip(specialStatusData.IsActive());
      // Speed-up can be kept or switched off here, never switched on. If the right ends at 2000
      // with an end time of 1500, the flag goes off; with an end time of 2600 it stays as it was.
      SetSpeedUp(IsPossibleSpeedUp() && isSpeedUp_);
      break;
    default:
      break;
  }
}

// Returns a pointer the manager still owns, or null for an unknown id, which callers must check.
SpecialStatusData* UserStatusManager::GetData(int32_t id) const {
  for (const auto& status : specialStatusDataList_)
    if (status->Id() == id) return status.get();
  return nullptr;
}

SpecialStatusType UserStatusManager::GetType(int32_t id) const {
  const SpecialStatusData* status = GetData(id);
  return status ? status->Type() : SpecialStatusType::None;
}

// An unknown id gives an empty result and changes nothing. There is no store call here: SaveStatus
// runs through the handler on OnChangeStatus.
std::optional<AddedItemData> UserStatusManager::AddItem(int32_t id, int64_t count) {
  SpecialStatusData* status = GetData(id);
  if (status == nullptr) return std::nullopt;
  // Made before AddCount, so the record is built from the status as it stood before the addition.
  AddedItemData added(*status, count, int64_t{0});
  status->AddCount(count);
  return added;
}

std::optional<AddedItemData> UserStatusManager::AddItem(const AddItemData& data) {
  // An entry without a count is taken as 0 and still goes through AddItem, so a known id yields a
  // record even then.
  const int64_t count = data.Count() ? Utility::IntegerEx(*data.Count()).Value() : 0;
  return AddItem(data.Id(), count);
}

// The result has one slot per entry in the same order, so a caller can match them by index: a
// known id followed by an unknown one gives a record and then an empty slot.
std::vector<std::optional<AddedItemData>> UserStatusManager::AddItem(const std::vector<AddItemData>& list) {
  std::vector<std::optional<AddedItemData>> result;
  result.reserve(list.size());
  for (const auto& data : list) result.push_back(AddItem(data));
  return result;
}

// Writes a row for every normal status, not just the changed one. Infinity statuses are not
// included, and neither are loaded rows whose id matches no normal master row.
void UserStatusManager::SaveStatus() {
  std::vector<Data::SpecialStatusSaveData> rows;
  rows.reserve(normalSpecialStatusDataList_.size());
  for (const NormalSpecialStatusData* status : normalSpecialStatusDataList_) rows.push_back(status->SpecialStatusSaveData());
  Store::SpecialStatus::SaveSpecialStatusData(rows);
}

}  // namespace Orvane
