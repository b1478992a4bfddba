#pragma once
// The user status: the player's name and favourite character, option switches and
// sound volumes, the battle speed-up, login and login-bonus flags, badges, review
// prompts, invitations, share and follow rewards, the account-link reward, server
// notices and the special statuses. Each setting and flag is written to the save store
// the moment it changes, so the save pass writes nothing here.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "state/player/SpeedUpStatus.h"
#include "core/IntegerEx.h"
#include "net/records/AppRecords.h"
#include "platform/async/Disposable.h"
#include "platform/async/Task.h"
#include "platform/engine/Signal.h"
#include "state/player/AddItemData.h"
#include "state/player/Callbacks.h"
#include "state/player/SpecialStatusData.h"
#include "store/records/ProgressRecords.h"
#include "store/records/SaveEnums.h"

namespace Orvane {

class ComradeStatusController;
class ItemStatusData;
class PlayerDataManager;
class TaskDialogManager;
class CostumeStatusController;
class RankingBattleDataController;

// The battle reads the speed-up through the interface it owns.
class UserStatusManager : public MainGame::ISpeedUpStatus {
 public:
  static constexpr int32_t SnsGameShareReward = 50;
  // Seconds of speed-up one start of the speed-up button grants.
  static constexpr int32_t SpeedUpTime = 60 * 20;
  static constexpr int32_t GemProvidedDailyCount = 1000;
  static constexpr float BattleSeVolumeReduceRate = 0.3f;
  static constexpr int32_t XFollowReward = 50;

  UserStatusManager();
  ~UserStatusManager() override;
  UserStatusManager(const UserStatusManager&) = delete;
  UserStatusManager& operator=(const UserStatusManager&) = delete;

  void Initialize(ComradeStatusController& comradeStatusController, CostumeStatusController& costumeStatusController,
                  RankingBattleDataController& rankingBattleDataController);
  // Every value was saved when it was set.
  void SaveUserData();

  // Settings and flags.
  const std::string& UserName() const { return userName_; }
  int32_t FavoriteCharacterId() const { return favoriteCharacterId_; }
  bool IsSpeedUp() const override { return isSpeedUp_; }
  int64_t SpeedUpEndTime() const { return speedUpEndTime_; }
  float SkillGameSpeedUp() const override { return skillGameSpeedUp_; }
  bool IsShakeScreen() const { return isShakeScreen_; }
  bool IsHighSpeedLevelUp() const { return isHighSpeedLevelUp_; }
  bool IsAutoEnergyConservation() const { return isAutoEnergyConservation_; }
  bool IsNormalFirstLogin() const { return isNormalFirstLogin_; }
  bool IsReincarnationFirstLogin() const { return isReincarnationFirstLogin_; }
  bool IsWeeklyReset() const { return isWeeklyReset_; }
  int32_t LoginCount() const { return loginCount_; }
  int32_t LoginBonusCount() const { return loginBonusCount_; }
  bool IsPossibleReceaveLoginBonus() const { return isPossibleReceaveLoginBonus_; }
  bool IsCompleteLoginBonus() const { return isCompleteLoginBonus_; }
  bool CanReceaveBoiledMackerel() const { return canReceaveBoiledMackerel_; }
  int32_t SelectBgm() const { return selectBgm_; }
  bool IsGemProvidedDaily() const { return isGemProvidedDaily_; }
  Orvane::AccountLinkRewardStatus AccountLinkRewardStatus() const { return accountLinkRewardStatus_; }
  bool IsFriendInvitationIdInput() const { return isFriendInvitationIdInput_; }
  int32_t FriendInvitationCount() const { return friendInvitationCount_; }
  int32_t FriendInvitationRewardCount() const { return friendInvitationRewardCount_; }
  bool IsPossibleXFollowReward() const { return isPossibleXFollowReward_; }
  const std::vector<int64_t>& AlreadyNoticeInfoIdList() const { return alreadyNoticeInfoIdList_; }
  const std::vector<Data::Network::NoticeData>& NoticeDataList() const { return noticeDataList_; }
  Orvane::SnsGameShareStatus SnsGameShareStatus() const { return snsGameShareStatus_; }
  float BgmVolume() const { return bgmVolume_; }
  float BattleSeVolume() const { return battleSeVolume_; }
  float UISeVolume() const { return uiSeVolume_; }
  // While the ad-skip right is held, or until the speed-up's end time.
  bool IsPossibleSpeedUp() const;
  bool IsSpeedUpPowerUp() const override;
  const std::vector<NormalSpecialStatusData*>& SpecialStatusDataList() const { return normalSpecialStatusDataList_; }

  void SetUserName(const std::string& userName);
  void SetFavoriteCharacterId(int32_t favorite);
  // Tells the servers the favourite character (its evolution count, then the ranking
  // record); the caller stores the id after success.
  void UpdateFavoriteCharacter(int32_t id, std::function<void()> onSuccess, std::function<void(int32_t)> onError,
                               bool isBackground);
  void SetSpeedUp(bool isSpeedUp);
  // Runs the speed-up until endTime; with the ad-skip right held nothing changes.
  void SetSpeedUpTime(int64_t endTime);
  void SetSkillGameSpeedUp(float speed);
  void SetShakeScreenFlag(bool value);
  void SetHighSpeedLevelUpFlag(bool value);
  void SetAutoEnergyConservationFlag(bool value);
  // Music held to 0 .. 1; the two effect volumes are kept as given.
  void SetSoundVolume(float bgmVolume, float battleSeVolume, float uiSeVolume);
  void UpdateSoundVolume();
  void SetBattleSeReduce(bool value);
  void SetSelectBgm(int32_t index);
  void PossibleReceaveLoginBonus();
  void AddLoginBonusCount();
  void CompleteLoginBonus();
  void NormalFirstLoginProcessingComplete();
  void WeeklyResetProcessingComplete();
  void SetGemProvidedDailyFlag(bool value);
  // Only ever raises the status.
  void SaveAccountLinkRewardStatus(Orvane::AccountLinkRewardStatus status);
  void SetFriendInvitationCount(int32_t count);
  void SetFriendInvitationRewardCount(int32_t count);
  void FriendInvitationIdInput();
  void SetPossibleXFollowRewardFlag(bool flag);
  void SetSnsGameShareStatus(Orvane::SnsGameShareStatus status);
  bool IsShowNotice(NoticeIconSetting setting) const;
  // Badges only move forward: Hide, Display, Delete.
  void SetNoticeStatus(NoticeIconSetting setting, NoticeIconStatus status);
  bool IsReview() const { return isReview_; }
  bool IsReview(ReviewKind kind) const;
  void EndReview(ReviewKind kind);
  void CompleteReview();
  void SetAlreadyNoticeInfoIdList(const std::vector<int64_t>& list);

  // The start-up checks: each grants what is owed with its flag saved, shows its
  // dialog through the installed RewardPresenter and ends when the dialog has closed.
  // True when a bonus dialog was shown or the calendar was found complete.
  platform::async::Task<bool> CheckLoginBonus(PlayerDataManager& playerDataManager,
                                              TaskDialogManager& taskDialogManager);
  // Without a presenter the login bonus stays due (false) and the other two show the
  // amount at once.
  platform::async::Task<void> CheckGemProvidedDaily(ItemStatusData& gemStatusData);
  platform::async::Task<void> CheckReceaveBoiledMackerel(int32_t reincarnationCount,
                                                         ItemStatusData& boiledMackerelStatusData);
  // The server notices as web pages: with isForce only the forced ones not yet seen,
  // and then every notice's id is remembered; without it all of them.
  platform::async::Task<void> OpenNoticeDataAsync(bool isForce);
  // Gift amount after a reincarnation.
  static int32_t BoiledMackerelAmount(int32_t reincarnationCount);

  // The reaction to a special status turning on or off.
  void OnChangeActive(SpecialStatusData& specialStatusData);

  // Special statuses.
  SpecialStatusData* GetData(int32_t id) const;
  SpecialStatusData* GetData(SpecialStatusType type) const { return GetData(static_cast<int32_t>(type)); }
  SpecialStatusData* GetSpecialStatusData(SpecialStatusType type) const { return GetData(type); }
  SpecialStatusType GetType(int32_t id) const;
  // Extends or activates the status; none for an id without one.
  std::optional<AddedItemData> AddItem(int32_t id, int64_t count);
  std::optional<AddedItemData> AddItem(int32_t id, const Utility::IntegerEx& count) {
    return AddItem(id, count.Value());
  }
  std::optional<AddedItemData> AddItem(const AddItemData& data);
  std::vector<std::optional<AddedItemData>> AddItem(const std::vector<AddItemData>& list);
  // Writes every normal status's save row.
  void SaveStatus();

  platform::engine::Signal<>& OnChangeSpeedUp() override { return onChangeSpeedUp_; }
  Callbacks<> OnChangeLoginBonusStatus;
  Callbacks<> OnChangeAutoEnergyConservation;
  Callbacks<> OnUpdateFriendInvitation;
  Callbacks<> OnChangeSnsGameShareStatus;
  Callbacks<NoticeIconSetting> OnChangeNoticeData;

  // The battle sound factor: 1, or 0.3 while reduced.
  float BattleSeVolumeRate() const { return battleSeVolumeRate_; }

 private:
  bool IsAdSkip() const;
  void StopSpeedUpWatch();
  void BuildSpecialStatuses();

  ComradeStatusController* comradeStatusController_ = nullptr;
  CostumeStatusController* costumeStatusController_ = nullptr;
  RankingBattleDataController* rankingBattleDataController_ = nullptr;

  std::string userName_;
  int32_t favoriteCharacterId_ = 0;
  bool isSpeedUp_ = false;
  int64_t speedUpEndTime_ = 0;
  float skillGameSpeedUp_ = 0;
  bool isShakeScreen_ = true;
  bool isHighSpeedLevelUp_ = true;
  bool isAutoEnergyConservation_ = true;
  bool isNormalFirstLogin_ = false;
  bool isReincarnationFirstLogin_ = false;
  bool isWeeklyReset_ = false;
  int32_t loginCount_ = 0;
  int32_t loginBonusCount_ = 0;
  bool isPossibleReceaveLoginBonus_ = false;
  bool isCompleteLoginBonus_ = false;
  bool canReceaveBoiledMackerel_ = false;
  int32_t selectBgm_ = 0;
  bool isGemProvidedDaily_ = false;
  Orvane::AccountLinkRewardStatus accountLinkRewardStatus_ = Orvane::AccountLinkRewardStatus::None;
  bool isFriendInvitationIdInput_ = false;
  int32_t friendInvitationCount_ = 0;
  int32_t friendInvitationRewardCount_ = 0;
  bool isPossibleXFollowReward_ = true;
  std::vector<int64_t> alreadyNoticeInfoIdList_;
  std::vector<Data::Network::NoticeData> noticeDataList_;
  Orvane::SnsGameShareStatus snsGameShareStatus_ = Orvane::SnsGameShareStatus::Notice;
  float bgmVolume_ = 0.7f;
  float battleSeVolume_ = 1.0f;
  float uiSeVolume_ = 1.0f;
  float battleSeVolumeRate_ = 1.0f;
  std::vector<Data::NoticeIconSaveData> noticeSaveDataList_;
  std::vector<ReviewKind> reviewKindList_;
  bool isReview_ = false;

  platform::async::DisposablePtr speedUpDisposable_;
  std::vector<std::unique_ptr<SpecialStatusData>> specialStatusDataList_;
  std::vector<NormalSpecialStatusData*> normalSpecialStatusDataList_;
  std::vector<std::shared_ptr<Data::SpecialStatusSaveData>> specialStatusSaveRows_;

  platform::engine::Signal<> onChangeSpeedUp_;
  // Lives as long as the user status: a check waiting on a dialog tests it.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace Orvane
