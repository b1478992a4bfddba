#pragma once
// The main mission chain: so far the number of the current mission, loaded from and
// saved to the save store.
#include <cstdint>

#include "state/player/Callbacks.h"
#include "state/player/StateOrderLog.h"

namespace Orvane {
namespace MainGame {
class EnemyUnitManager;
}  // namespace MainGame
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
  MissionDataController();
  void Initialize(UserStatusManager& userStatusManager, HeroStatusController& heroStatusController,
                  ComradeStatusController& comradeStatusController, WeaponStatusController& weaponStatusController,
                  ArmorStatusController& armorStatusController,
                  SpecialMoveStatusController& specialMoveStatusController,
                  TacticsStatusController& tacticsStatusController,
                  HiddenTreasureStatusController& hiddenTreasureStatusController,
                  KizunaBoostController& kizunaBoostController, StageDataController& stageDataController,
                  DungeonDataController& dungeonDataController, QuestDataController& questDataController,
                  GachaDataController& gachaDataController, CanningController& canningController,
                  BastetBenefitsController& bastetBenefitsController, MainGame::EnemyUnitManager* enemyUnitManager);
  // Writes only when the mission number changed.
  void SaveMissionData();

  // The number of the current main mission, from 1.
  int32_t MissionNumber() const { return missionNumber_; }
  // Raised when a mission is cleared.
  Callbacks<> OnClearMission;
  void SetMissionNumber(int32_t value);

 private:
  int32_t missionNumber_ = 1;
  bool isDirty_ = false;
};

}  // namespace Orvane
