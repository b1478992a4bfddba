#pragma once
// The menu in its first form: it shows its name and closes on its button. It keeps the
// stage type the battle runs, for the power saving it will own.
#include "platform/engine/GameObject.h"
#include "state/progression/StageType.h"
#include "screens/shop/PlaceholderDialog.h"

namespace Orvane {


class MenuDialog : public PlaceholderDialog {
 public:
  static MenuDialog* Create(platform::engine::GameObject* parent) { return Build<MenuDialog>(parent, "MenuDialog"); }
  void Initialize(PlayerDataManager& playerDataManager, ItemStatusIconControllerManager* itemStatusIconControllerManager) {
    bound_.Bind(playerDataManager, itemStatusIconControllerManager);
  }
  // The stage type of the battle that now runs.
  void SetStageType(StageType stageType) { stageType_ = stageType; }
  StageType GetStageType() const { return stageType_; }

 private:
  PlayerIconsBinding bound_;
  StageType stageType_ = StageType::Normal;
};

}  // namespace Orvane
