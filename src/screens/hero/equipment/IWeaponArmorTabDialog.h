#pragma once
// The weapon and armour status dialog as the weapon and armour tab drives it: opened on
// a tapped item with its level-up and equip buttons, told when its item levelled, which
// item is the strongest, and to let go of its item when the tab closes.
#include <functional>

namespace Orvane {
class IWeaponArmorStatus;
class IWeaponArmorStatusController;
class LevelUpItemStatusData;
}  // namespace Orvane

namespace Orvane::MainGame::UIHeroStatus {

class IWeaponArmorTabDialog {
 public:
  virtual ~IWeaponArmorTabDialog() = default;

  // The tab's two actions: the dialog item's level-up and its equip.
  virtual void SetCallback(std::function<void()> onLevelUp, std::function<void()> onEquip) = 0;
  // Opens on the item with the level-up and equip buttons; onClose runs when it has closed.
  virtual void OpenEquipDialog(LevelUpItemStatusData& item, IWeaponArmorStatusController& controller,
                               std::function<void()> onClose) = 0;
  virtual void CloseDialog() = 0;
  virtual bool IsOpen() const = 0;
  // The item shown (none when closed or reset).
  virtual LevelUpItemStatusData* StatusData() const = 0;
  // Its item levelled: the dialog plays its own feedback and redraws.
  virtual void LevelUp() = 0;
  virtual void StatusUpdate() = 0;
  virtual void SetMaxStatusItemData(int id) = 0;
  // Hidden at once, without its item.
  virtual void DataReset() = 0;
};

}  // namespace Orvane::MainGame::UIHeroStatus
