#pragma once
// The weapon and armour tab's own status panel in its first form: the tapped item's
// name, level, value and its difference to the equipped one, the strongest mark, and the
// level-up and equip buttons. The item status dialogs' weapon dialog takes its place
// through IWeaponArmorTabDialog.
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "screens/hero/equipment/IWeaponArmorTabDialog.h"

namespace Orvane {
class CommonButton;
class SelectStatusButton;
class TextEx;
}  // namespace Orvane

namespace Orvane::MainGame::UIHeroStatus {

class WeaponArmorTabDialog : public platform::engine::Behaviour, public IWeaponArmorTabDialog {
 public:
  static WeaponArmorTabDialog* Create(const std::string& name, platform::engine::GameObject* parent);

  void SetCallback(std::function<void()> onLevelUp, std::function<void()> onEquip) override;
  void OpenEquipDialog(LevelUpItemStatusData& item, IWeaponArmorStatusController& controller,
                       std::function<void()> onClose) override;
  void CloseDialog() override;
  bool IsOpen() const override;
  LevelUpItemStatusData* StatusData() const override { return item_; }
  void LevelUp() override;
  void StatusUpdate() override;
  void SetMaxStatusItemData(int id) override;
  void DataReset() override;

  SelectStatusButton* LevelUpButton() const { return levelUpButton_.Get(); }
  SelectStatusButton* EquipButton() const { return equipButton_.Get(); }
  int LevelUpCount() const { return levelUpCount_; }
  TextEx* DifferenceText() const { return differenceText_.Get(); }
  platform::engine::GameObject* MaxStatusMark() const { return maxStatusMark_.Get(); }

 private:
  platform::engine::Handle<TextEx> nameText_, levelText_, valueText_, differenceText_;
  platform::engine::Handle<platform::engine::GameObject> maxStatusMark_;
  platform::engine::Handle<SelectStatusButton> levelUpButton_, equipButton_;
  std::function<void()> onLevelUp_, onEquip_, onClose_;
  LevelUpItemStatusData* item_ = nullptr;
  IWeaponArmorStatusController* controller_ = nullptr;
  int maxStatusItemId_ = 0;
  int levelUpCount_ = 0;
};

}  // namespace Orvane::MainGame::UIHeroStatus
