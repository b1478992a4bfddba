#pragma once
// The dungeons: so far their highest cleared levels, loaded from and saved to the save
// store. Every dungeon kind has its entry; a kind never saved starts at level 0.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/NumeralEx.h"
#include "state/player/Callbacks.h"
#include "state/progression/DungeonType.h"
#include "store/records/ProgressRecords.h"

namespace Orvane {

class PlayerDataManager;
class ReincarnationController;
class StageDataController;
class UserStatusManager;

class DungeonData {
 public:
  explicit DungeonData(Data::DungeonSaveData saveData) : saveData_(std::move(saveData)) {}

  Orvane::DungeonType GetDungeonType() const { return saveData_.Type(); }
  int32_t ClearMaxLevel() const { return saveData_.ClearMaxLevel(); }
  // After each clear, with the number of clears (1 for a level jump).
  Callbacks<int32_t> OnDungeonClear;

  const Data::DungeonSaveData& SaveData() const { return saveData_; }
  // A clear of `level`: the highest cleared level rises to it when it is higher.
  void Clear(int32_t level);
  void ResetRemainingAdCount();

 private:
  Data::DungeonSaveData saveData_;
};

class DungeonDataController {
 public:
  DungeonDataController();
  void Initialize(ReincarnationController& reincarnationController, StageDataController& stageDataController,
                  UserStatusManager& userStatusManager);
  // Writes only when a dungeon changed.
  void SaveDungeonData();

  // The first dungeon of that kind, or none.
  DungeonData* GetStatusData(Orvane::DungeonType dungeonType);
  const std::vector<std::unique_ptr<DungeonData>>& DungeonDataList() const { return dungeonDataList_; }

  void ReleaseCheck(PlayerDataManager& /*playerDataManager*/) {}
  void SetDungeonRewardRate(const std::map<Orvane::DungeonType, float>& rates);
  float DungeonRewardRate(Orvane::DungeonType dungeonType) const;
  Callbacks<> OnChangeReward;
  void AddDungeonBattleTime(float seconds) { dungeonBattleTime_ = seconds; }
  float ExtraDungeonBattleTime() const { return dungeonBattleTime_; }
  // Every dungeon's ad count for the day starts again.
  void ResetRemainingAdCount();
  bool DungeonNotice() const { return dungeonNotice_; }
  void SetDungeonNotice(bool isNotice);
  const Utility::IReadOnlyNumeralEx& ChallengeDungeonHighestDamage() const { return challengeDungeonHighestDamage_; }
  void SetChallengeDungeonHighestDamage(const Utility::NumeralEx& damage);
  Callbacks<> OnUpdateChallengeDungeonHighestDamage;

 private:
  std::vector<std::unique_ptr<DungeonData>> dungeonDataList_;
  std::map<Orvane::DungeonType, float> rewardRates_;
  float dungeonBattleTime_ = 0;
  bool dungeonNotice_ = false;
  Utility::NumeralExBox challengeDungeonHighestDamage_;
  bool isDirty_ = false;
};

}  // namespace Orvane
