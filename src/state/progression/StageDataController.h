#pragma once
// The stage progression: the current stage and the highest cleared one, loaded from
// and saved to the save store. Stage scaling and offline income come with the stage
// tables; until then every stage answers scale 1 and no income.
#include <cstdint>

#include "core/NumeralEx.h"
#include "state/player/Callbacks.h"

namespace Orvane {

namespace Data {
class ILotteryData;
}
class ReincarnationController;
class SacredTreasureStatusController;

// The scaled values of a normal stage.
struct BattleStageStatusData {
  Utility::NumeralEx HitPointRate{1};
  Utility::NumeralEx AttackRate{1};
  Utility::NumeralEx BossHitPointRate{1};
  Utility::NumeralEx BossAttackRate{1};
  Utility::NumeralEx Gold;
  Utility::NumeralEx Matatabi;
};

class StageDataController {
 public:
  StageDataController();
  void Initialize(ReincarnationController& reincarnationController,
                  SacredTreasureStatusController& sacredTreasureStatusController);
  // Writes only when the stage or the highest stage changed.
  void SaveStageData();

  int32_t StageId() const { return stageId_; }
  int32_t MaxStageId() const { return maxStageId_; }
  // Moves to a stage; reaching a new highest makes the stage before it the highest
  // cleared one.
  void SetStageId(int32_t stageId);
  // The current stage is cleared: the next one becomes current.
  void StageClear();
  void SetMaxStageId(int32_t value);

  Callbacks<> OnStageClear;
  Callbacks<> OnChangeStage;
  Callbacks<> OnChangeMaxStage;

  void AddBossBattleTime(float seconds) { bossBattleTime_ = seconds; }
  float BossBattleTime() const { return bossBattleTime_; }

  BattleStageStatusData GetBattleStageStatusData(int32_t stageId) const;
  // Gold and matatabi per minute, the item count and the stage's lottery row.
  void GetOfflineRewardData(int32_t stageId, Utility::NumeralEx& goldValue, Utility::NumeralEx& matatabiValue,
                            float& itemCount, const Data::ILotteryData*& stageMasterData) const;

 private:
  int32_t cycle_ = 1;
  int32_t stageId_ = 1;
  int32_t maxStageId_ = 0;
  bool isLoop_ = false;
  float bossBattleTime_ = 0;
  bool isDirty_ = false;
};

}  // namespace Orvane
