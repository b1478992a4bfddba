#pragma once
// The weapon and armour tab's status dialog taken from the HUD's item status dialogs in
// tab mode: the tab opens it here and every other call goes to the dialog the manager
// handed out for that opening.
#include <functional>

#include "platform/engine/Object.h"
#include "screens/hero/equipment/IWeaponArmorTabDialog.h"

namespace Orvane {
class ItemStatusDialogManager;
namespace MainGame::UI {
class WeaponArmorStatusDialog;
}
}  // namespace Orvane

namespace Orvane::MainGame::UIHeroStatus {

class ItemStatusTabDialog : public IWeaponArmorTabDialog {
 public:
  explicit ItemStatusTabDialog(ItemStatusDialogManager& manager) : manager_(&manager) {}

  void SetCallback(std::function<void()> onLevelUp, std::function<void()> onEquip) override;
  void OpenEquipDialog(LevelUpItemStatusData& item, IWeaponArmorStatusController& controller,
                       std::function<void()> onClose) override;
  void CloseDialog() override;
  bool IsOpen() const override { return Dialog() != nullptr; }
  LevelUpItemStatusData* StatusData() const override;
  void LevelUp() override;
  void StatusUpdate() override;
  void SetMaxStatusItemData(int id) override;
  // The dialog lives with the HUD, not with the tab, so letting go of the item closes it.
  void DataReset() override { CloseDialog(); }

  // The tab's dialog while it is open, else nullptr.
  MainGame::UI::WeaponArmorStatusDialog* Dialog() const;

 private:
  platform::engine::Handle<ItemStatusDialogManager> manager_;
  std::function<void()> onLevelUp_;
  std::function<void()> onEquip_;
  int maxPowerItemId_ = 0;
};

}  // namespace Orvane::MainGame::UIHeroStatus
