#pragma once
// The owner of the item status dialogs: a tap on any item icon opens the dialog of the
// item's kind, taken from a pool so one can open over another; each instance compares
// against what is equipped now, and the dialog queue hears of an opening each time one
// opens and of the closing only when the last one has closed. The weapon and armour tab
// takes its dialog here too, in tab mode.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "shell/TaskDialog.h"
#include "ui/icons/IItemStatusDialogs.h"

namespace Orvane {

class BaseDialog;
class LevelUpItemStatusData;
class PlayerDataManager;
class SacredTreasureStatusDialog;
class TacticsStatusData;

namespace MainGame::UI {
class GuardianStatusDialog;
class ItemStatusDialog;
class SkillSpecialMoveStatusDialog;
class SpecialMoveStatusDialog;
class TacticsStatusDialog;
class WeaponArmorStatusDialog;
}  // namespace MainGame::UI

class ItemStatusDialogManager : public platform::engine::Behaviour, public ITaskDialog, public IItemStatusDialogs {
 public:
  using Action = std::function<void()>;
  // What the weapon and armour tab hands its dialog.
  struct WeaponArmorTabActions {
    Action onLevelUp;
    Action onEquip;
    // Runs once when this opening closes.
    Action onClose;
    // The strongest item of the kind, as the tab works it out (0: none).
    int32_t maxPowerItemId = 0;
  };

  // Stores the game state and wires the templates (built when the component wakes).
  void Initialize(PlayerDataManager& playerDataManager);

  void OpenDialog(const IItemStatusData& item) override;
  bool IsButtonEnable(int32_t id) const override;
  // Whether any instance is open (active).
  bool IsOpenDialog() const;

  // Tab mode for the weapon and armour tab: refills the dialog the tab has open, or
  // opens one from the pool, with the level-up and equip buttons calling the tab. The
  // dialog stays the tab's until it closes: the tab calls LevelUp() after a level-up,
  // StatusUpdate() after other changes and DataReset() when it closes. Asked again for
  // the item it shows, it closes the dialog and returns nullptr.
  MainGame::UI::WeaponArmorStatusDialog* OpenWeaponArmorDialog(LevelUpItemStatusData& item,
                                                               WeaponArmorTabActions actions);
  // The tab's dialog while it is open, else nullptr.
  MainGame::UI::WeaponArmorStatusDialog* WeaponArmorTabDialog() const;

  void SetTaskDialogOpenAction(std::function<void()> onOpen) override { onTaskOpen_ = std::move(onOpen); }
  void SetTaskDialogCloseAction(std::function<void()> onClose) override { onTaskClose_ = std::move(onClose); }

  // An instance of the dialog type that is not in use, brought to the top; a new copy
  // of the template when every instance is in use (a closing one still is).
  template <typename T>
  T* GetDialog();

  // Every instance wired so far: the templates first, then the copies in order made.
  const std::vector<platform::engine::Handle<BaseDialog>>& DialogList() const { return dialogList_; }
  MainGame::UI::WeaponArmorStatusDialog* WeaponArmorTemplate() const { return weaponArmorStatusDialog_.Get(); }
  MainGame::UI::ItemStatusDialog* ItemTemplate() const { return itemStatusDialog_.Get(); }
  MainGame::UI::TacticsStatusDialog* TacticsTemplate() const { return tacticsStatusDialog_.Get(); }
  MainGame::UI::SpecialMoveStatusDialog* SpecialMoveTemplate() const { return specialMoveStatusDialog_.Get(); }
  MainGame::UI::SkillSpecialMoveStatusDialog* SkillSpecialMoveTemplate() const {
    return skillSpecialMoveStatusDialog_.Get();
  }
  MainGame::UI::GuardianStatusDialog* GuardianTemplate() const { return guardianStatusDialog_.Get(); }
  SacredTreasureStatusDialog* SacredTreasureTemplate() const { return sacredTreasureStatusDialog_.Get(); }

 protected:
  void Awake() override;

 private:
  void BuildTemplates();
  void DialogInitialize(BaseDialog& dialog);
  BaseDialog* MakeCopy(BaseDialog& dialogTemplate);

  PlayerDataManager* playerDataManager_ = nullptr;
  platform::engine::Handle<MainGame::UI::WeaponArmorStatusDialog> weaponArmorStatusDialog_;
  platform::engine::Handle<MainGame::UI::ItemStatusDialog> itemStatusDialog_;
  platform::engine::Handle<MainGame::UI::TacticsStatusDialog> tacticsStatusDialog_;
  platform::engine::Handle<MainGame::UI::SpecialMoveStatusDialog> specialMoveStatusDialog_;
  platform::engine::Handle<MainGame::UI::SkillSpecialMoveStatusDialog> skillSpecialMoveStatusDialog_;
  platform::engine::Handle<MainGame::UI::GuardianStatusDialog> guardianStatusDialog_;
  platform::engine::Handle<SacredTreasureStatusDialog> sacredTreasureStatusDialog_;
  platform::engine::Handle<MainGame::UI::WeaponArmorStatusDialog> tabDialog_;
  std::vector<platform::engine::Handle<BaseDialog>> dialogList_;
  std::function<void()> onTaskOpen_;
  std::function<void()> onTaskClose_;
};

}  // namespace Orvane
