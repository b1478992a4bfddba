#pragma once
// One weapon or armour: its attack or hit-point value with the bonus the skills add,
// the difference to the equipped one of its kind, its copies gauge and, opened from its
// tab, the level-up and equip buttons whose actions the tab owns.
#include <cstdint>
#include <functional>
#include <string>

#include "core/GameTypes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/ui/Graphics.h"
#include "shell/TaskDialog.h"
#include "shell/TextEx.h"

namespace Orvane {
class ArmorStatusData;
class GaugeAnimation;
class GradationController;
class ItemIcon;
class IWeaponArmorStatus;
class LevelUpEffect;
class LevelUpItemStatusData;
class NoticeIcon;
class SelectStatusButton;
class WeaponStatusData;
}  // namespace Orvane

namespace Orvane::MainGame::UI {

class WeaponArmorStatusDialog : public TaskDialog {
 public:
  using Action = std::function<void()>;
  // The body's height in tab mode, above the tab's list.
  static constexpr float EquipDialogParentPositionY = 260.0f;
  static constexpr platform::engine::Vector2 DetailCloseButtonPosition{33, -38};
  static constexpr platform::engine::Vector2 TabCloseButtonPosition{33, 5};
  static constexpr const char* StatusUpSprite = "Icon/StatusUp";
  static constexpr const char* StatusDownSprite = "Icon/StatusDown";
  static constexpr const char* AttackSprite = "Icon/Attack";
  static constexpr const char* HitPointSprite = "Icon/HitPoint";
  static constexpr const char* WeaponTypeSprite = "Icon/WeaponType";
  static constexpr const char* ArmorTypeSprite = "Icon/ArmorType";

  static WeaponArmorStatusDialog* Create(platform::engine::GameObject* parent);

  // Detail mode, from any item icon: no action buttons, a tap beside it closes it.
  void OpenDialog(LevelUpItemStatusData* statusData);
  // Tab mode, from the weapon or armour tab: the buttons shown, no tap-outside cover;
  // onCloseAction runs once when this opening closes.
  void OpenEquipDialog(LevelUpItemStatusData* statusData, Action onCloseAction);
  using TaskDialog::OpenDialog;
  // What the level-up and equip buttons do; the tab sets them once.
  void SetCallback(Action onLevelUp, Action onEquip);
  // The item of this kind that would be strongest, as the tab works it out.
  void SetMaxStatusItemData(int32_t maxPowerItemId);
  void SetEquipParameter(WeaponStatusData* equipWeaponStatus);
  void SetEquipParameter(ArmorStatusData* equipArmorStatus);

  // Redraws the status, only while shown.
  void StatusUpdate();
  // After a level-up the tab made: redraw, the level-up glow and the gauge flash.
  void LevelUp();
  void CloseDialog() override;
  // Forgets the item without closing (the tab calls it when it closes).
  void DataReset();

  LevelUpItemStatusData* StatusData() const { return statusData_; }
  IWeaponArmorStatus* WeaponArmorStatus() const { return weaponArmorStatus_; }
  // The equipped one of the shown item's kind.
  IWeaponArmorStatus* EequipStatus() const;
  bool IsEquipped() const;
  int32_t MaxPowerItemId() const { return maxPowerItemId_; }
  bool IsTabMode() const { return isTabMode_; }

  SelectStatusButton* EquipButton() const { return equipButton_.Get(); }
  SelectStatusButton* LevelUpButton() const { return levelUpButton_.Get(); }
  TextEx* NameText() const { return nameText_.Get(); }
  TextEx* RarityText() const { return rarityText_.Get(); }
  TextEx* LevelText() const { return levelText_.Get(); }
  TextEx* QuantityText() const { return quantityText_.Get(); }
  TextEx* StatusNameText() const { return statusNameText_.Get(); }
  TextEx* StatusText() const { return statusText_.Get(); }
  TextEx* ChangeParameter() const { return changeParameter_.Get(); }
  TextEx* EquipText() const { return equipText_.Get(); }
  platform::engine::GameObject* ParameterContent() const { return parameterContent_.Get(); }
  platform::engine::GameObject* ButtonParent() const { return buttonParent_.Get(); }
  platform::engine::GameObject* BlackCoverImage() const { return blackCoverImage_.Get(); }
  platform::engine::GameObject* CloseScreen() const { return closeScreen_.Get(); }
  platform::ui::Image* StatusChangeIcon() const { return statusChangeIcon_.Get(); }
  platform::ui::Image* StatusIconImage() const { return statusIconImage_.Get(); }
  platform::ui::Image* TypeIconImage() const { return typeIconImage_.Get(); }
  platform::ui::Image* GaugeImage() const { return gaugeImage_.Get(); }
  GradationController* GaugeGradation() const { return gaugeGradation_.Get(); }
  GaugeAnimation* GetGaugeAnimation() const { return gaugeAnimation_.Get(); }
  LevelUpEffect* GetLevelUpEffect() const { return levelUpEffect_.Get(); }
  NoticeIcon* MaxPowerNoticeIcon() const { return maxPowerNoticeIcon_.Get(); }
  ItemIcon* GetItemIcon() const { return itemIcon_.Get(); }

 protected:
  void OnCloseAction() override;

 private:
  void Open(LevelUpItemStatusData* statusData, bool isTabMode);
  void SetData();
  void SetStatus();

  LevelUpItemStatusData* statusData_ = nullptr;
  IWeaponArmorStatus* weaponArmorStatus_ = nullptr;
  WeaponStatusData* equipWeaponStatus_ = nullptr;
  ArmorStatusData* equipArmorStatus_ = nullptr;
  ItemKind itemKind_ = ItemKind::None;
  int32_t maxPowerItemId_ = 0;
  bool isTabMode_ = false;
  Action onCloseAction_;
  Action onLevelUp_;
  Action onEquip_;

  platform::engine::Handle<TextEx> nameText_, rarityText_, levelText_, quantityText_, statusNameText_, statusText_,
      changeParameter_, equipText_;
  platform::engine::Handle<platform::engine::GameObject> parameterContent_, buttonParent_, blackCoverImage_,
      closeScreen_;
  platform::engine::Handle<platform::ui::Image> statusChangeIcon_, statusIconImage_, typeIconImage_, gaugeImage_;
  platform::engine::Handle<GradationController> gaugeGradation_;
  platform::engine::Handle<GaugeAnimation> gaugeAnimation_;
  platform::engine::Handle<LevelUpEffect> levelUpEffect_;
  platform::engine::Handle<NoticeIcon> maxPowerNoticeIcon_;
  platform::engine::Handle<ItemIcon> itemIcon_;
  platform::engine::Handle<SelectStatusButton> levelUpButton_, equipButton_;
};

}  // namespace Orvane::MainGame::UI
