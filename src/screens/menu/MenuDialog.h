#pragma once
// The menu in its first form: it shows its name and closes on its button. It owns the
// power saving: the controller stands beside the menu (it counts while the menu is
// closed), and the menu's power-saving button opens its overlay.
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "screens/menu/EnergyConservationController.h"
#include "screens/shop/PlaceholderDialog.h"
#include "shell/CommonButton.h"
#include "state/player/PlayerDataManager.h"
#include "state/progression/StageType.h"

namespace Orvane {

class MenuDialog : public PlaceholderDialog {
 public:
  static MenuDialog* Create(platform::engine::GameObject* parent) {
    auto* menu = Build<MenuDialog>(parent, "MenuDialog");
    menu->energyConservation_ = MainGame::EnergyConservationController::Create(parent);
    menu->energyConservationButton_ = PlaceholderButton::Build(&menu->GetGameObject(), "EnergyConservationButton");
    return menu;
  }
  // Once the game state is loaded: the power saving's start makes the scene's one local
  // save.
  void Initialize(PlayerDataManager& playerDataManager, ItemStatusIconControllerManager* itemStatusIconControllerManager) {
    bound_.Bind(playerDataManager, itemStatusIconControllerManager);
    MainGame::EnergyConservationController* saving = energyConservation_.Get();
    if (saving == nullptr) return;
    saving->Initialize(playerDataManager, playerDataManager.GetStageDataController());
    if (PlaceholderButton* button = energyConservationButton_.Get(); button != nullptr && button->Button() != nullptr)
      button->Button()->SetClick([handle = energyConservation_] {
        if (MainGame::EnergyConservationController* alive = handle.Get()) alive->Open();
      });
  }
  // The stage type of the battle that now runs.
  void SetStageType(StageType stageType) {
    stageType_ = stageType;
    if (MainGame::EnergyConservationController* saving = energyConservation_.Get()) saving->SetStageType(stageType);
  }
  StageType GetStageType() const { return stageType_; }
  MainGame::EnergyConservationController* EnergyConservation() const { return energyConservation_.Get(); }
  PlaceholderButton* EnergyConservationButton() const { return energyConservationButton_.Get(); }

 private:
  PlayerIconsBinding bound_;
  StageType stageType_ = StageType::Normal;
  platform::engine::Handle<MainGame::EnergyConservationController> energyConservation_;
  platform::engine::Handle<PlaceholderButton> energyConservationButton_;
};

}  // namespace Orvane
