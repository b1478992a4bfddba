#pragma once
// The menu in its first form: a window of entries that closes on its button. It owns
// the power saving (the controller stands beside the menu, as it counts while the menu
// is closed) and the account's entries: the device change with the account link, the
// name, the deletion of the player's data and the terms of use. Their dialogs stand
// beside the menu too, so they stay up when the menu closes behind them.
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "screens/menu/EnergyConservationController.h"
#include "screens/shop/PlaceholderDialog.h"
#include "shell/CommonButton.h"
#include "state/player/PlayerDataManager.h"
#include "state/progression/StageType.h"

namespace Orvane {

class ItemRewardDialog;
class TextEx;
namespace Utility {
class NickNameDialog;
class TermsOfUseDialog;
class UserDataDeleteDialog;
namespace DataTransfer {
class DataTransferController;
}
}  // namespace Utility

class MenuDialog : public PlaceholderDialog {
 public:
  // Names of the entries' objects in the menu's window, and of the holder of the
  // dialogs they open beside the menu.
  static constexpr const char* kEntries = "Entries";
  static constexpr const char* kDialogs = "MenuDialogs";

  static MenuDialog* Create(platform::engine::GameObject* parent);
  // Once the game state is loaded: binds every entry and sets up the dialogs they open.
  // The power saving's start makes the scene's one local save.
  void Initialize(PlayerDataManager& playerDataManager, ItemStatusIconControllerManager* itemStatusIconControllerManager);
  // The stage type of the battle that now runs.
  void SetStageType(StageType stageType);
  StageType GetStageType() const { return stageType_; }

  // What the device change calls after each account link made from the menu: acts only
  // on its first call after each Initialize.
  void OnAccountLink();

  MainGame::EnergyConservationController* EnergyConservation() const { return energyConservation_.Get(); }
  PlaceholderButton* EnergyConservationButton() const { return energyConservationButton_.Get(); }
  PlaceholderButton* ChangeDeviceButton() const { return changeDeviceButton_.Get(); }
  PlaceholderButton* NickNameButton() const { return nickNameButton_.Get(); }
  PlaceholderButton* UserDataDeleteButton() const { return userDataDeleteButton_.Get(); }
  PlaceholderButton* TermsOfUseButton() const { return termsOfUseButton_.Get(); }
  TextEx* NickNameText() const { return nickNameText_.Get(); }
  Utility::DataTransfer::DataTransferController* GetDataTransferController() const { return dataTransferController_.Get(); }
  Utility::NickNameDialog* GetNickNameDialog() const { return nickNameDialog_.Get(); }
  Utility::UserDataDeleteDialog* GetUserDataDeleteDialog() const { return userDataDeleteDialog_.Get(); }
  Utility::TermsOfUseDialog* GetTermsOfUseDialog() const { return termsOfUseDialog_.Get(); }
  ItemRewardDialog* GetItemRewardDialog() const { return itemRewardDialog_.Get(); }

 private:
  void BindEntries();
  void OpenNickNameDialog();

  PlayerIconsBinding bound_;
  StageType stageType_ = StageType::Normal;
  // Set by the first link after Initialize.
  bool isAccountLinked_ = false;
  platform::engine::Handle<MainGame::EnergyConservationController> energyConservation_;
  platform::engine::Handle<PlaceholderButton> energyConservationButton_;
  platform::engine::Handle<PlaceholderButton> changeDeviceButton_;
  platform::engine::Handle<PlaceholderButton> nickNameButton_;
  platform::engine::Handle<TextEx> nickNameText_;
  platform::engine::Handle<PlaceholderButton> userDataDeleteButton_;
  platform::engine::Handle<PlaceholderButton> termsOfUseButton_;
  platform::engine::Handle<Utility::DataTransfer::DataTransferController> dataTransferController_;
  platform::engine::Handle<Utility::NickNameDialog> nickNameDialog_;
  platform::engine::Handle<Utility::UserDataDeleteDialog> userDataDeleteDialog_;
  platform::engine::Handle<Utility::TermsOfUseDialog> termsOfUseDialog_;
  platform::engine::Handle<ItemRewardDialog> itemRewardDialog_;
};

}  // namespace Orvane
