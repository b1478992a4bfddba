#pragma once
// One tactic: its four chained skills (a skill is in effect only while every skill
// before it is), the locks of the skills its level has not opened, its copies gauge
// and, opened from its tab, the level-up, set/remove and page buttons the tab owns.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/Graphics.h"
#include "shell/TaskDialog.h"
#include "shell/TextEx.h"

namespace Orvane {
class CommonButton;
class GaugeAnimation;
class GradationController;
class ItemIcon;
class LevelUpEffect;
class SelectStatusButton;
class TacticsSkillPanel;
class TacticsStatusData;
}  // namespace Orvane

namespace Orvane::MainGame::UI {

class TacticsStatusDialog : public TaskDialog {
 public:
  using Action = std::function<void()>;
  static constexpr int SkillCount = 4;
  // The equip button's looks.
  static constexpr int EquipSetLook = 0;
  static constexpr int EquipRemoveLook = 1;
  static constexpr int EquipNotOwnedLook = 2;

  static TacticsStatusDialog* Create(platform::engine::GameObject* parent);

  // Detail mode: no action or page buttons.
  void OpenDialog(TacticsStatusData* statusData, Action onCloseAction);
  // Tab mode: the buttons shown, the page buttons as the tab says.
  void OpenEquipDialog(TacticsStatusData* statusData, bool isLeftButton, bool isRightButton, Action onCloseAction);
  using TaskDialog::OpenDialog;
  void SetCallback(Action onLevelUp, Action onEquip, Action onGotoLeft, Action onGotoRight);
  // The equipped tactics; redraws.
  void SetEquip(std::vector<TacticsStatusData*> tacticsStatusDatas);

  void StatusUpdate();
  void LevelUp();
  void CloseDialog() override;
  void DataReset();
  // What runs when this opening closes, in place of the one given to the opening.
  void ReplaceCloseAction(Action onCloseAction) { onCloseAction_ = std::move(onCloseAction); }

  // Whether skill n is in effect: its request and every earlier one hold.
  static bool InEffect(const TacticsStatusData& data, int number);

  TacticsStatusData* StatusData() const { return statusData_; }
  bool IsEquipped() const;
  SelectStatusButton* EquipButton() const { return equipButton_.Get(); }
  SelectStatusButton* LevelUpButton() const { return levelUpButton_.Get(); }
  CommonButton* LeftButton() const { return leftButton_.Get(); }
  CommonButton* RightButton() const { return rightButton_.Get(); }
  TextEx* NameText() const { return nameText_.Get(); }
  TextEx* LevelText() const { return levelText_.Get(); }
  TextEx* QuantityText() const { return quantityText_.Get(); }
  TextEx* EquipText() const { return equipText_.Get(); }
  platform::engine::GameObject* ButtonParent() const { return buttonParent_.Get(); }
  platform::engine::GameObject* BlackCoverImage() const { return blackCoverImage_.Get(); }
  platform::engine::GameObject* RequestActiveObject(int number) const;
  platform::engine::GameObject* RequestInactiveObject(int number) const;
  platform::ui::Image* RequestLockIcon(int number) const;
  TacticsSkillPanel* SkillPanel(int number) const;
  ItemIcon* GetItemIcon() const { return itemIcon_.Get(); }
  GaugeAnimation* GetGaugeAnimation() const { return gaugeAnimation_.Get(); }

 protected:
  void OnCloseAction() override;

 private:
  void Open(TacticsStatusData* statusData, bool isTabMode, bool isLeftButton, bool isRightButton,
            Action onCloseAction);
  void SetData();
  void SetStatus();

  TacticsStatusData* statusData_ = nullptr;
  std::vector<TacticsStatusData*> tacticsStatusDatas_;
  Action onCloseAction_, onLevelUp_, onEquip_, onGotoLeft_, onGotoRight_;

  platform::engine::Handle<TextEx> nameText_, rarityText_, levelText_, quantityText_, equipText_;
  platform::engine::Handle<platform::engine::GameObject> blackCoverImage_, buttonParent_;
  platform::engine::Handle<ItemIcon> itemIcon_;
  platform::engine::Handle<LevelUpEffect> levelUpEffect_;
  platform::engine::Handle<GaugeAnimation> gaugeAnimation_;
  platform::engine::Handle<platform::ui::Image> gaugeImage_;
  platform::engine::Handle<GradationController> gaugeGradation_;
  std::array<platform::engine::Handle<TacticsSkillPanel>, SkillCount> tacticsSkillPanelList_;
  platform::engine::Handle<CommonButton> leftButton_, rightButton_;
  platform::engine::Handle<SelectStatusButton> levelUpButton_, equipButton_;
  // Objects shown while skill n is in effect, and while it is not.
  std::array<std::vector<platform::engine::Handle<platform::engine::GameObject>>, SkillCount> requestActiveObject_,
      requestInactiveObject_;
  std::vector<platform::engine::Handle<platform::ui::Image>> requestLockIcon_;
};

}  // namespace Orvane::MainGame::UI
