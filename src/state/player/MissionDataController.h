#pragma once
// The main mission: one goal at a time from an authored chain, then an endless loop
// whose targets grow on every repetition. The progress value follows the game event
// that belongs to the mission's type.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "core/SecureValue.h"
#include "state/BattleEvents.h"
#include "state/player/Callbacks.h"
#include "core/types/MissionType.h"
#include "state/player/StateOrderLog.h"
#include "store/master/QuestMasterData.h"

namespace Orvane {
class ArmorStatusController;
class BastetBenefitsController;
class CanningController;
class ComradeStatusController;
class DungeonDataController;
class GachaDataController;
class HeroStatusController;
class HiddenTreasureStatusController;
class KizunaBoostController;
class QuestDataController;
class SpecialMoveStatusController;
class StageDataController;
class TacticsStatusController;
class UserStatusManager;
class WeaponStatusController;

class MissionDataController {
 public:
  // Comrades a ComradeLevel mission needs at its target level.
  static constexpr int32_t ComradeCount = 10;

  MissionDataController();
  MissionDataController(const MissionDataController&) = delete;
  MissionDataController& operator=(const MissionDataController&) = delete;

  void Initialize(UserStatusManager& userStatusManager, HeroStatusController& heroStatusController,
                  ComradeStatusController& comradeStatusController, WeaponStatusController& weaponStatusController,
                  ArmorStatusController& armorStatusController,
                  SpecialMoveStatusController& specialMoveStatusController,
                  TacticsStatusController& tacticsStatusController,
                  HiddenTreasureStatusController& hiddenTreasureStatusController,
                  KizunaBoostController& kizunaBoostController, StageDataController& stageDataController,
                  DungeonDataController& dungeonDataController, QuestDataController& questDataController,
                  GachaDataController& gachaDataController, CanningController& canningController,
                  BastetBenefitsController& bastetBenefitsController, IEnemyBattleEvents* enemyEvents);
  // Brings the saved number and value up to date on every save.
  void SaveMissionData();

  int32_t MissionNumber() const { return missionNumber_.Value(); }
  void SetMissionNumber(int32_t value) { missionNumber_.SetValue(value); }
  int32_t MissionValue() const { return missionValue_.Value(); }
  void SetMissionValue(int32_t value) { missionValue_.SetValue(value); }
  const Data::MissionMasterData& NowMissionData() const { return nowMissionData_; }
  void SetNowMissionData(const Data::MissionMasterData& data) { nowMissionData_ = data; }
  Orvane::MissionType MissionType() const { return nowMissionData_.MissionType(); }
  float RequestMissionValue() const { return nowMissionData_.MissionValue(); }
  int32_t ItemId() const { return nowMissionData_.ItemId(); }
  int32_t ItemCount() const { return nowMissionData_.ItemCount(); }
  bool IsComplete() const;
  // False when the saved number names no mission of the master data.
  bool HasMission() const { return hasMission_; }

  const std::vector<Data::MissionMasterData>& MissionMasterDataList() const { return missionMasterDataList_; }
  const std::vector<Data::MissionMasterData>& LoopMasterDataList() const { return loopMasterDataList_; }

  // Picks the mission of the current number and refreshes its value.
  void GetMissionData();
  // Advances when complete; the caller has granted the reward already.
  void NextMission();
  // The current type's progress: `value` is what a counting type adds, ignored by others.
  void ValueUpdate(int32_t value);
  // The same, only while the current type is one of `missionTypes`.
  void ValueUpdate(int32_t value, std::initializer_list<Orvane::MissionType> missionTypes);
  void ValueUpdate(std::initializer_list<Orvane::MissionType> missionTypes) { ValueUpdate(0, missionTypes); }

  // After the player advanced to the next mission.
  Callbacks<> OnClearMission;
  // After every progress update.
  Callbacks<> OnValueChenge;

 private:
  void Bind();
  int32_t LevelValue(Orvane::MissionType type) const;

  UserStatusManager* userStatusManager_ = nullptr;
  HeroStatusController* heroStatusController_ = nullptr;
  ComradeStatusController* comradeStatusController_ = nullptr;
  WeaponStatusController* weaponStatusController_ = nullptr;
  ArmorStatusController* armorStatusController_ = nullptr;
  SpecialMoveStatusController* specialMoveStatusController_ = nullptr;
  TacticsStatusController* tacticsStatusController_ = nullptr;
  HiddenTreasureStatusController* hiddenTreasureStatusController_ = nullptr;
  KizunaBoostController* kizunaBoostController_ = nullptr;
  StageDataController* stageDataController_ = nullptr;
  DungeonDataController* dungeonDataController_ = nullptr;
  QuestDataController* questDataController_ = nullptr;
  GachaDataController* gachaDataController_ = nullptr;
  CanningController* canningController_ = nullptr;
  BastetBenefitsController* bastetBenefitsController_ = nullptr;
  IEnemyBattleEvents* enemyEvents_ = nullptr;
  // The enemy side can outlive this controller (a state restarted under one battle): its
  // handler checks this first.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

  Utility::SecureValues::SecureInt missionNumber_{1};
  Utility::SecureValues::SecureInt missionValue_{0};
  std::vector<Data::MissionMasterData> missionMasterDataList_;
  std::vector<Data::MissionMasterData> loopMasterDataList_;
  Data::MissionMasterData nowMissionData_;
  bool hasMission_ = false;
  bool missingLogged_ = false;
};

}  // namespace Orvane
