#pragma once
// The dungeon result and level-jump dialogs in their first form: one dialog showing its
// name and a line of what it was opened with, closing on its button; the caller's
// callback runs once it has closed, so the dungeon flows already wait on it.
#include <functional>
#include <string>
#include <vector>

#include "core/NumeralEx.h"
#include "platform/engine/GameObject.h"
#include "state/player/AddItemData.h"
#include "screens/shop/PlaceholderDialog.h"

namespace Orvane {

class DungeonData;
// A dungeon's level-select panel, of the dungeon channel.
class DungeonLevelSelectPanel;
class ItemStatusData;

class DungeonDialog : public PlaceholderDialog {
 public:
  static DungeonDialog* Create(platform::engine::GameObject* parent) { return Build<DungeonDialog>(parent, "DungeonDialog"); }
  void Initialize(PlayerDataManager& playerDataManager, ItemStatusIconControllerManager* itemStatusIconControllerManager) {
    bound_.Bind(playerDataManager, itemStatusIconControllerManager);
  }

  // A dungeon cleared on a level, with its item and count; the count was granted to the
  // saved amount only, and flies to the shown one when the dialog closes.
  void OpenNormalDialog(DungeonData& dungeonStatusData, int32_t selectLevel, ItemStatusData& itemStatusData,
                        const Utility::NumeralEx& itemCount, Action endCallback);
  // The challenge dungeon's result with its total damage.
  void OpenChallengeDialog(const Utility::IReadOnlyNumeralEx& totalDamage, const std::vector<AddedItemData>& addItemDatasList,
                           Action endCallback);
  void OpenPreviousLifeDialog(const std::vector<AddedItemData>& addItemDatasList, Action endCallback);
  // The level jump from a start level.
  void OpenDungeonJump(int32_t startLevel, DungeonLevelSelectPanel* dungeonLevelSelectPanel, Action onCallback);
  using PlaceholderDialog::OpenDialog;

 private:
  PlayerIconsBinding bound_;
};

}  // namespace Orvane
