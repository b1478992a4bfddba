#pragma once
// The cross-app cooperation.
#include "state/player/StateOrderLog.h"

namespace Orvane {
class PlayerDataManager;

class CooperationDataController {
 public:
  CooperationDataController() { StateOrderLog::Record(StateOrderLog::Step::Create, "CooperationDataController"); }
  void Initialize() {
    StateOrderLog::Record(StateOrderLog::Step::Initialize, "CooperationDataController");
  }
  void SaveCooperationData() { StateOrderLog::Record(StateOrderLog::Step::Save, "CooperationDataController"); }

  void SetPlayerDataManager(PlayerDataManager& playerDataManager) { playerDataManager_ = &playerDataManager; }

 private:
  [[maybe_unused]] PlayerDataManager* playerDataManager_ = nullptr;
};

}  // namespace Orvane
