#pragma once
// The daily, repeat and beginner quests.
#include <cstdint>
#include <utility>
#include <vector>

#include "state/player/Callbacks.h"
#include "state/player/IQuestData.h"
#include "state/player/StateOrderLog.h"

namespace Orvane {
namespace MainGame {
class EnemyUnitManager;
}  // namespace MainGame
class ArmorStatusController;
class CanningController;
class ComradeStatusController;
class DungeonDataController;
class GachaDataController;
class HeroStatusController;
class HiddenTreasureStatusController;
class KizunaBoostController;
class SpecialMoveStatusController;
class StageDataController;
class TacticsStatusController;
class UserStatusManager;
class WeaponStatusController;

class QuestDataController {
 public:
  QuestDataController() { StateOrderLog::Record(StateOrderLog::Step::Create, "QuestDataController"); }
  void Initialize(UserStatusManager& /*userStatusManager*/, HeroStatusController& /*heroStatusController*/,
                  ComradeStatusController& /*comradeStatusController*/,
                  WeaponStatusController& /*weaponStatusController*/,
                  ArmorStatusController& /*armorStatusController*/,
                  SpecialMoveStatusController& /*specialMoveStatusController*/,
                  TacticsStatusController& /*tacticsStatusController*/,
                  HiddenTreasureStatusController& /*hiddenTreasureStatusController*/,
                  KizunaBoostController& /*kizunaBoostController*/,
                  StageDataController& /*stageDataController*/,
                  DungeonDataController& /*dungeonDataController*/,
                  GachaDataController& /*gachaDataController*/, CanningController& /*canningController*/,
                  MainGame::EnemyUnitManager* /*enemyUnitManager*/) {
    StateOrderLog::Record(StateOrderLog::Step::Initialize, "QuestDataController");
  }
  void SaveQuestData() { StateOrderLog::Record(StateOrderLog::Step::Save, "QuestDataController"); }

  // Today's daily quests; their owner gives them.
  const std::vector<IQuestData*>& DailyQuestDataList() const { return dailyQuestDataList_; }
  void SetDailyQuestDataList(std::vector<IQuestData*> list) { dailyQuestDataList_ = std::move(list); }
  // The daily quests already claimed; none yet.
  int32_t DailyReceiveCount() const { return 0; }
  // Raised when a daily quest became claimable or was claimed.
  Callbacks<> OnDailyChangePossibleGetReward;

 private:
  std::vector<IQuestData*> dailyQuestDataList_;
};

}  // namespace Orvane
