#pragma once
// The level-up status channel, as far as the game scene wires it: it keeps the state
// and the HUD's task-dialog queue it is given. The hero screens grow it.
#include "platform/engine/Component.h"

namespace Orvane {

class PlayerDataManager;
class TaskDialogManager;

class HeroStatusPanelManager : public platform::engine::Behaviour {
 public:
  void Initialize(PlayerDataManager* playerDataManager, TaskDialogManager* taskDialogManager) {
    playerDataManager_ = playerDataManager;
    taskDialogManager_ = taskDialogManager;
  }
  PlayerDataManager* Player() const { return playerDataManager_; }
  TaskDialogManager* GetTaskDialogManager() const { return taskDialogManager_; }

 private:
  PlayerDataManager* playerDataManager_ = nullptr;
  TaskDialogManager* taskDialogManager_ = nullptr;
};

}  // namespace Orvane
