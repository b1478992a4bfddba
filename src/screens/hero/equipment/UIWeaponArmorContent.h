#pragma once
// The content of the weapon tab and of the armour tab, one item kind at a time: the hero
// carrying his battle weapon, the hero level, the equipped item with its level and value,
// the item-point level's name and bonus, the grid that opens the status dialog on a tap,
// and the two badges of what can be done on the weapon and on the armour side.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "screens/hero/equipment/IWeaponArmorTabDialog.h"
#include "screens/hero/equipment/UILevelUpItemContent.h"

namespace Orvane {
class ArmorStatusController;
class CharacterRigGraphic;
class ComradeStatusController;
class CommonButton;
class CostumeStatusController;
class HeroStatusController;
class ItemIcon;
class IWeaponArmorStatus;
class IWeaponArmorStatusController;
class ItemStatusDialogManager;
class NoticeIcon;
class ProfileDialog;
class TextEx;
class WeaponStatusController;
}  // namespace Orvane

namespace Orvane::MainGame::UIHeroStatus {

class UIWeaponArmorContent : public UILevelUpItemContent {
 public:
  static constexpr int32_t WeaponKind = 100000;
  static constexpr int32_t ArmorKind = 200000;
  static constexpr float CenterTime = 0.5f;
  static constexpr int HeroLevelTextSize = 17;
  static constexpr int LevelTextSize = 16;
  static const char* const WeaponSlotName;

  struct Parts {
    TextEx* heroLevelText = nullptr;
    platform::engine::Handle<CharacterRigGraphic> heroAnimation;
    ItemIcon* equipItemIcon = nullptr;
    TextEx* equipItemNameText = nullptr;
    TextEx* levelText = nullptr;
    TextEx* statusText = nullptr;
    platform::engine::GameObject* equipPossibleLevelUpIconObject = nullptr;
    TextEx* itemPointStatusText = nullptr;
    TextEx* itemPointLevelNameText = nullptr;
    std::vector<platform::ui::Image*> typeIconList;
    std::vector<platform::ui::Image*> statusIconList;
    platform::ui::Button* closeButton = nullptr;
    // Outside the content (on the tab buttons), so held by handle.
    platform::engine::Handle<NoticeIcon> weaponNoticeIcon;
    platform::engine::Handle<NoticeIcon> armorNoticeIcon;
    IWeaponArmorTabDialog* weaponArmorStatusDialog = nullptr;
    CommonButton* profileButton = nullptr;
    // The hero's profile, over the whole content.
    platform::engine::Handle<ProfileDialog> profileDialog;
  };
  // The sprites of the kind and value icons.
  struct Sprites {
    std::string weaponIcon = "Icon/Weapon";
    std::string armorIcon = "Icon/Armor";
    std::string attackIcon = "Icon/Attack";
    std::string hitPointIcon = "Icon/HitPoint";
  };

  // The content with its layout, grid, buttons, gauge, hero view and status panel.
  // The two badges go on the given objects (the tab buttons).
  static UIWeaponArmorContent* Create(platform::engine::GameObject* parent, platform::engine::GameObject* weaponBadgeParent,
                                      platform::engine::GameObject* armorBadgeParent);
  void SetParts(const Parts& parts) { parts_ = parts; }
  const Parts& GetParts() const { return parts_; }
  // The status dialog comes from the HUD's item status dialogs, in tab mode.
  void SetItemStatusDialogs(ItemStatusDialogManager* manager);

  void Initialize(HeroStatusController& heroStatusController, WeaponStatusController& weaponStatusController,
                  ArmorStatusController& armorStatusController, CostumeStatusController& costumeStatusController,
                  ComradeStatusController* comradeStatusController = nullptr);

  Orvane::LevelUpItemStatusController* GetLevelUpItemStatusController() const override;
  IWeaponArmorStatusController* GetWeaponArmorStatusController() const;
  IWeaponArmorTabDialog* GetWeaponArmorStatusDialog() const { return parts_.weaponArmorStatusDialog; }
  int32_t ItemKind() const { return itemKind_; }
  void SetItemKind(int32_t itemKind) { itemKind_ = itemKind; }
  platform::engine::Vector2 LastPosition() const {
    return itemKind_ == WeaponKind ? lastWeaponPosition_ : lastArmorPosition_;
  }
  const IWeaponArmorStatus* EquipItemData() const { return equipItemData_; }

  void Open(int value = -1) override;
  void OpenWeapon(int value = -1);
  void OpenArmor(int value = -1);
  void Close() override;
  void UpdateLastPosition();
  void OnClickAllLevelUpButton() override;
  void SetGauge(bool isAnimation) override;

  // The dialog's two actions.
  void WeaponArmorLevelUp();
  void Equip();
  void StatusCloseDialog();
  void SetEquipStatus(IWeaponArmorStatus* equipItemData);
  void StatusUpdate();
  void SetMaxPowerItemData(bool moveCenter);
  void WeaponNoticeIconUpdate();
  void ArmorNoticeIconUpdate();
  void SetWeapon();
  // How often the list was asked to centre an item, for the tests of the one-time move.
  int CenterRequests() const { return centerRequests_; }

 protected:
  void OnDestroy() override;

 private:
  void ClickItem(ReinforceLevelUpItemIcon* icon);
  void CenterOn(int32_t id);
  void Release();
  void WireDialog();

  Parts parts_;
  std::unique_ptr<IWeaponArmorTabDialog> tabDialog_;
  Sprites sprites_;
  HeroStatusController* heroStatusController_ = nullptr;
  WeaponStatusController* weaponStatusController_ = nullptr;
  ArmorStatusController* armorStatusController_ = nullptr;
  int32_t itemKind_ = 0;
  IWeaponArmorStatus* equipItemData_ = nullptr;
  platform::engine::Vector2 lastWeaponPosition_{0, 0};
  platform::engine::Vector2 lastArmorPosition_{0, 0};
  std::string weaponAttachment_;
  int centerRequests_ = 0;
  // Each takes back one subscription to the controllers' events.
  std::vector<std::function<void()>> releases_;
};

}  // namespace Orvane::MainGame::UIHeroStatus
