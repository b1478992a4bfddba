#pragma once
// A recycled grid of counted items (a reward list, an inventory): each cell shows one
// entry of the list, and a tap opens that item's status dialog when its kind has one.
#include <vector>

#include "state/player/AddItemData.h"
#include "ui/icons/ItemCountIcon.h"
#include "ui/lists/CommonInfinityScroll.h"

namespace Orvane {

class IItemStatusDialogs;
class PlayerDataManager;

class ItemCountIconScroll : public Utility::CommonInfinityScroll<ItemCountIcon> {
 public:
  using Base = Utility::CommonInfinityScroll<ItemCountIcon>;
  using Base::Initialize;

  // The item status dialogs (set with the scene) and the game state the items come from.
  IItemStatusDialogs* itemStatusDialogManager = nullptr;
  void Initialize(PlayerDataManager* playerDataManager) { playerDataManager_ = playerDataManager; }

  // Replaces the list and lays the grid out again for its size.
  void SetData(std::vector<AddItemData> list);
  const std::vector<AddItemData>& AddItemDataList() const { return addItemDataList_; }

 protected:
  void InitializeInfo(const std::vector<ItemCountIcon*>& cells);
  void ChangeInfo(ItemCountIcon* cell, int index);

 private:
  PlayerDataManager* playerDataManager_ = nullptr;
  std::vector<AddItemData> addItemDataList_;
};

}  // namespace Orvane
