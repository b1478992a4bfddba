#pragma once
// The cross-app cooperation: the player's links with sister apps, the missions of the
// linked apps, the missions this game has reported, and the menu's notice flag. Only
// the reported missions and the flag are saved; the lists live with the game scene.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/CooperationDefine.h"
#include "net/records/CooperationRecords.h"
#include "platform/engine/Signal.h"
#include "state/player/AddItemData.h"
#include "state/player/StateOrderLog.h"
#include "store/master/QuestMasterData.h"
#include "store/records/SaveEnums.h"

namespace Orvane {
class PlayerDataManager;

using CooperationDefine::CooperationMissionKind;

class CooperationDataController {
 public:
  using AppList = std::vector<Data::Network::CooperationAppData>;
  using MissionList = std::vector<Data::Network::CooperationAppMissionData>;
  using MissionDataList = std::vector<Data::Network::CooperationMissionData>;
  using RewardTable =
      std::map<CooperationDefine::CooperationAppTitle, std::map<int32_t, Data::CooperationMissionMasterData>>;
  using ErrorHandler = std::function<void(int32_t)>;

  CooperationDataController();
  ~CooperationDataController();
  CooperationDataController(const CooperationDataController&) = delete;
  CooperationDataController& operator=(const CooperationDataController&) = delete;

  void Initialize();
  // Linked once every controller is initialised; then the pending missions are reported.
  void SetPlayerDataManager(PlayerDataManager& playerDataManager);

  // Refreshes the links in the background (on focus, and when the dialog opens).
  void UpdateAppList();
  void UpdateAppList(const AppList& list, bool isBackground);
  void UpdateAppList(const MissionList& list);

  void AppApply(int32_t appId, const std::string& id, std::function<void()> complete, ErrorHandler onError);
  void AppReject(int32_t appId, const std::string& id, std::function<void()> complete, ErrorHandler onError);
  void AppRelease(int32_t appId, const std::string& id, std::function<void()> complete, ErrorHandler onError);
  void AppAccept(int32_t appId, const std::string& id, std::function<void()> complete, ErrorHandler onError);

  // Claims missions of one sister app; callback gets the claimed ones of those asked
  // for. The controller grants nothing (see GrantCooperationReward).
  void ReceaveReward(int32_t appId, const MissionDataList& missionDataList,
                     std::function<void(const MissionDataList&)> callback);

  void MissionClear(const std::vector<CooperationMissionType>& missionTypeList);
  void MissionClear(CooperationMissionType missionType);
  static bool IsMissionClear(CooperationMissionType missionType);
  // The deadline a reported mission of that kind carries: the clock's next month, week
  // or day boundary, 0 for the other kinds.
  static int64_t MissionDeadline(CooperationMissionKind kind);

  bool IsNoticeIcon() const { return isNoticeIcon_; }
  void SetNoticeIcon(bool isNotice);

  void SaveCooperationData();
  void Dirty() { isDirty_ = true; }

  const AppList& CooperationAppDataList() const { return cooperationAppDataList_; }
  const MissionList& AchievementList() const { return achievementList_; }
  const RewardTable& RewardList() const { return rewardList_; }
  const std::vector<CooperationMissionType>& ClearMissionTypeList() const { return clearMissionTypeList_; }
  // The master row of a mission of a title; none when this game has no such row.
  const Data::CooperationMissionMasterData* RewardOf(CooperationDefine::CooperationAppTitle title, int32_t id) const;

  platform::engine::Signal<> OnUpdateAppList;
  platform::engine::Signal<> OnUpdateAchievementList;
  platform::engine::Signal<> OnNoticeIcon;

 private:
  using LinkCall = void (*)(int32_t, const std::string&, std::function<void(const AppList&)>,
                            std::function<void(int32_t)>);
  void Link(LinkCall call, int32_t appId, const std::string& id, std::function<void()> complete,
            ErrorHandler onError);
  void SetQuestProgress();
  // Guards the server replies that arrive after the game scene is gone.
  std::function<bool()> Alive() const;

  bool isDirty_ = false;
  bool isInitialize_ = false;
  bool isQuestProgress_ = false;
  bool hasAchievementList_ = false;
  PlayerDataManager* playerDataManager_ = nullptr;
  AppList cooperationAppDataList_;
  MissionList achievementList_;
  std::vector<CooperationMissionType> clearMissionTypeList_;
  bool isNoticeIcon_ = true;
  RewardTable rewardList_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// What the mission dialog grants for claimed missions of one app: per mission the
// master row's item and count, summed per item, as one free grant.
std::vector<AddItemData> CooperationRewardItems(const CooperationDataController& controller, int32_t appId,
                                                const CooperationDataController::MissionDataList& claimed);
std::vector<AddedItemData> GrantCooperationReward(PlayerDataManager& playerDataManager, int32_t appId,
                                                  const CooperationDataController::MissionDataList& claimed);

}  // namespace Orvane
