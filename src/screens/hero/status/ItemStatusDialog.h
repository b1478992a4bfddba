#pragma once
// The plain detail dialog of an item without a dialog of its own: name, rarity,
// description and icon. The hour packs add what one hour of them is worth now; the
// comrade-unlocking statuses show a black icon until held.
#include <string>

#include "platform/engine/GameObject.h"
#include "shell/TaskDialog.h"
#include "shell/TextEx.h"

namespace Orvane {
class IItemStatusData;
class ItemIcon;
}  // namespace Orvane

namespace Orvane::MainGame::UI {

class ItemStatusDialog : public TaskDialog {
 public:
  // The packs that grant gold or matatabi worth hours of income.
  static constexpr int32_t HourPackIds[] = {310001, 310002, 310006, 310007};

  static ItemStatusDialog* Create(platform::engine::GameObject* parent);

  void OpenDialog(const IItemStatusData& itemStatusData);
  using TaskDialog::OpenDialog;
  void CloseDialog() override;

  // The description as shown: the hour packs' line added.
  static std::string DescriptionText(const IItemStatusData& itemStatusData);
  // Whether the rarity line shows for this item.
  static bool ShowsRarity(const IItemStatusData& itemStatusData);

  const IItemStatusData* StatusData() const { return statusData_; }
  TextEx* NameText() const { return nameText_.Get(); }
  TextEx* RarityText() const { return rarityText_.Get(); }
  TextEx* DescriptionTextLabel() const { return descriptionText_.Get(); }
  ItemIcon* GetItemIcon() const { return itemIcon_.Get(); }

 private:
  const IItemStatusData* statusData_ = nullptr;
  platform::engine::Handle<TextEx> nameText_;
  platform::engine::Handle<TextEx> rarityText_;
  platform::engine::Handle<TextEx> descriptionText_;
  platform::engine::Handle<ItemIcon> itemIcon_;
};

}  // namespace Orvane::MainGame::UI
