/*
 * Shows a list of items as count icons in a scroll. SetData hands the base two callbacks:
 * InitializeInfo wires the taps of cells, and ChangeInfo fills a cell for a list index.
 */
#include "ui/icons/ItemCountIconScroll.h"

#include "shell/CommonButton.h"
#include "state/player/IItemStatusData.h"
#include "state/player/PlayerDataManager.h"
#include "ui/icons/IItemStatusDialogs.h"

namespace Orvane {

void ItemCountIconScroll::SetData(std::vector<AddItemData> list) {
  // Stored before Base::Initialize, since ChangeInfo looks entries up in this member.
  addItemDataList_ = std::move(list);
  Base::Initialize(
      static_cast<int>(addItemDataList_.size()), [this](ItemCountIcon* cell, int index) { ChangeInfo(cell, index); },
      [this](const std::vector<ItemCountIcon*>& cells) { InitializeInfo(cells); });
}

void ItemCountIconScroll::InitializeInfo(const std::vector<ItemCountIcon*>& cells) {
  for (ItemCountIcon* cell : cells) {
    CommonScrollButton* button = cell->GetCommonScrollButton();
    if (button == nullptr) continue;
    button->SetScroll(scroll.Get());
    // The tap reads the cell's data at that moment, so a refilled cell opens the item it shows
    // now, and a destroyed cell does nothing.
    platform::engine::Handle<ItemCountIcon> held = cell;
    button->SetClick([this, held] {
      ItemCountIcon* icon = held.Get();
      if (icon != nullptr && icon->StatusData() != nullptr && itemStatusDialogManager != nullptr)
        itemStatusDialogManager->OpenDialog(*icon->StatusData());
    });
  }
}

void ItemCountIconScroll::ChangeInfo(ItemCountIcon* cell, int index) {
  if (index < 0 || index >= static_cast<int>(addItemDataList_.size())) return;
  const AddItemData& entry = addItemDataList_[static_cast<size_t>(index)];
  const IItemStatusData* data = playerDataManager_ ? playerDataManager_->GetItemStatusData(entry.Id()) : nullptr;
  // Stands in when an entry has no count, as SetData needs a reference.
  static const Utility::IntegerEx kNone;
  const Utility::IReadOnlyNumeralEx* count = entry.Count();
  cell->SetData(data, count ? *count : static_cast<const Utility::IReadOnlyNumeralEx&>(kNone));
  if (CommonScrollButton* button = cell->GetCommonScrollButton())
    button->SetIsEnable(itemStatusDialogManager != nullptr && itemStatusDialogManager->IsButtonEnable(entry.Id()));
}

}  // namespace Orvane
