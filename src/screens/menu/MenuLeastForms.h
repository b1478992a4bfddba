#pragma once
// The friend invitation at its least: an empty dialog with its close button, set up once
// by the menu. The invitation's reward ladder is already whole, as the menu's badge
// counts its steps. The cross-app cooperation has its own header.
#include <array>

#include "platform/engine/GameObject.h"
#include "screens/menu/AppCooperationDialog.h"
#include "screens/shop/PlaceholderDialog.h"
#include "state/player/AddItemData.h"

namespace Orvane::MainGame::Menu {

class FriendInvitationDialog : public PlaceholderDialog {
 public:
  // Step n is reached once n friends have entered the player's id.
  static const std::array<AddItemData, 10>& RewardList() {
    static const std::array<AddItemData, 10> steps = {
        AddItemData(300021, 1), AddItemData(310001, 4), AddItemData(200019, 3),  AddItemData(400014, 3),
        AddItemData(300023, 10), AddItemData(300001, 450), AddItemData(310002, 4), AddItemData(300009, 3),
        AddItemData(300022, 1), AddItemData(300001, 10000)};
    return steps;
  }
  static FriendInvitationDialog* Create(platform::engine::GameObject* parent) {
    return Build<FriendInvitationDialog>(parent, "FriendInvitationDialog");
  }
  void Initialize(PlayerDataManager& playerDataManager, ItemStatusIconControllerManager* icons) {
    bound_.Bind(playerDataManager, icons);
  }

 private:
  PlayerIconsBinding bound_;
};

}  // namespace Orvane::MainGame::Menu
