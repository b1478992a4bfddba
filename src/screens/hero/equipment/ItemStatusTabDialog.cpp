/*
 * Passes the tab's calls on to whichever weapon and armour dialog the manager currently hands out.
 * Opening goes through the manager with the stored callbacks and the strongest item's id. The
 * other calls ask for the dialog afresh through Dialog(), so with no dialog open they do nothing,
 * or return null for the item.
 */
#include "screens/hero/equipment/ItemStatusTabDialog.h"

#include "screens/hero/ItemStatusDialogManager.h"
#include "screens/hero/status/WeaponArmorStatusDialog.h"

namespace Orvane::MainGame::UIHeroStatus {

using MainGame::UI::WeaponArmorStatusDialog;

// The result is not cached, because the dialog can go away between two calls. Null covers both a
// manager that is gone and a tab dialog that is not open.
WeaponArmorStatusDialog* ItemStatusTabDialog::Dialog() const {
  ItemStatusDialogManager* manager = manager_.Get();
  return manager != nullptr ? manager->WeaponArmorTabDialog() : nullptr;
}

// Only stores the two actions. They are copied into the dialog at the next OpenEquipDialog, so a
// dialog that is already open keeps the ones it was given.
void ItemStatusTabDialog::SetCallback(std::function<void()> onLevelUp, std::function<void()> onEquip) {
  onLevelUp_ = std::move(onLevelUp);
  onEquip_ = std::move(onEquip);
}

void ItemStatusTabDialog::OpenEquipDialog(LevelUpItemStatusData& item, IWeaponArmorStatusController& /*controller*/,
                                          std::function<void()> onClose) {
  // The dialog compares against the equipped items itself.
  if (ItemStatusDialogManager* manager = manager_.Get())
    manager->OpenWeaponArmorDialog(item, {onLevelUp_, onEquip_, std::move(onClose), maxPowerItemId_});
}

void ItemStatusTabDialog::CloseDialog() {
  if (WeaponArmorStatusDialog* dialog = Dialog()) dialog->CloseDialog();
}

LevelUpItemStatusData* ItemStatusTabDialog::StatusData() const {
  WeaponArmorStatusDialog* dialog = Dialog();
  return dialog != nullptr ? dialog->StatusData() : nullptr;
}

void ItemStatusTabDialog::LevelUp() {
  if (WeaponArmorStatusDialog* dialog = Dialog()) dialog->LevelUp();
}

void ItemStatusTabDialog::StatusUpdate() {
  if (WeaponArmorStatusDialog* dialog = Dialog()) dialog->StatusUpdate();
}

void ItemStatusTabDialog::SetMaxStatusItemData(int id) {
  // Stored even when no dialog is open, so the next opening starts with the right id. An open
  // dialog is told as well and redrawn at once.
  maxPowerItemId_ = id;
  if (WeaponArmorStatusDialog* dialog = Dialog()) {
    dialog->SetMaxStatusItemData(id);
    dialog->StatusUpdate();
  }
}

}  // namespace Orvane::MainGame::UIHeroStatus
