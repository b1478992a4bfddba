#pragma once
// The equipment channel: five tabs (weapons, armour, special moves, tactics, hidden
// treasures) over four contents, the weapon and the armour tab sharing one. Each tab
// button stays locked until its content is released.
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "ui/channels/ChannelManagerBase.h"

namespace Orvane {
class ItemStatusDialogManager;
class NoticeDialog;
class PlayerDataManager;
}  // namespace Orvane

namespace Orvane::MainGame {
class BattleSpecialMoveManager;
}

namespace Orvane::MainGame::UIHeroStatus {

class UIWeaponArmorContent;
class UISpecialMoveContent;
class UITacticsContent;
class UIHiddenTreasureContent;

// The channel's tabs.
enum class DialogType : int32_t { Weapon = 0, Armor = 1, SpecialMove = 2, Tactics = 3, HiddenTreasure = 4 };

class UIHeroStatusManager : public ChannelManagerBase<DialogType> {
 public:
  using DialogType = UIHeroStatus::DialogType;

  // The channel with its title, close button, tab row and contents, hidden. Tapping a
  // locked tab tells its unlock condition through noticeDialog.
  static UIHeroStatusManager* Create(platform::engine::GameObject* parent, NoticeDialog* noticeDialog);
  ~UIHeroStatusManager() override;

  void Initialize(PlayerDataManager* playerDataManager, BattleSpecialMoveManager* battleSpecialMoveManager,
                  std::function<void()> onClickDungeonButton);
  // Where the weapon and armour tab takes its status dialog (the HUD's).
  void SetItemStatusDialogs(ItemStatusDialogManager* manager);

  ChannelType GetChannelType() const override { return ChannelType::HeroStatus; }
  void OpenContent(DialogType type, int value = -1) override;

  UIWeaponArmorContent* WeaponArmorContent() const { return weaponArmorContent_.Get(); }
  ChangeDialogButton* WeaponButton() const { return weaponButton_.Get(); }
  ChangeDialogButton* ArmorButton() const { return armorButton_.Get(); }
  UISpecialMoveContent* SpecialMoveContent() const { return specialMoveContent_.Get(); }
  ChangeDialogButton* SpecialMoveButton() const { return specialMoveButton_.Get(); }
  UITacticsContent* TacticsContent() const { return tacticsContent_.Get(); }
  ChangeDialogButton* TacticsButton() const { return tacticsButton_.Get(); }
  UIHiddenTreasureContent* HiddenTreasureContent() const { return hiddenTreasureContent_.Get(); }
  ChangeDialogButton* HiddenTreasureButton() const { return hiddenTreasureButton_.Get(); }
  PlayerDataManager* Player() const { return playerDataManager_; }

 protected:
  std::string GetTitleText(DialogType type) override;

 private:
  class KindTab;

  platform::engine::Handle<UIWeaponArmorContent> weaponArmorContent_;
  platform::engine::Handle<UISpecialMoveContent> specialMoveContent_;
  platform::engine::Handle<UITacticsContent> tacticsContent_;
  platform::engine::Handle<UIHiddenTreasureContent> hiddenTreasureContent_;
  platform::engine::Handle<ChangeDialogButton> weaponButton_, armorButton_, specialMoveButton_, tacticsButton_,
      hiddenTreasureButton_;
  // The weapon and the armour tab's faces of the shared content.
  std::unique_ptr<KindTab> weaponTab_, armorTab_;
  PlayerDataManager* playerDataManager_ = nullptr;
};

}  // namespace Orvane::MainGame::UIHeroStatus
