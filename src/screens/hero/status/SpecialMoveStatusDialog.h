#pragma once
// One special move the player can own: description, cool time, categories, copies gauge
// and, opened from its tab, the level-up and set/remove buttons the tab owns. The lab's
// research dialog takes over its status part through SetStatus. The category badges are
// copied from the first one as a move needs them and are never taken away.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "shell/TaskDialog.h"
#include "shell/TextEx.h"

namespace Orvane {
class CommonButton;
class GaugeAnimation;
class GradationController;
class ISpecialMoveStatusData;
class ItemIcon;
class LevelUpEffect;
class SelectStatusButton;
class SpecialMoveCategoryIcon;
class SpecialMoveStatusData;
}  // namespace Orvane

namespace Orvane::MainGame::UI {

// Shows the move's categories on the badges, copying badge 0 when more are needed.
void SetCategoryBadges(std::vector<platform::engine::Handle<SpecialMoveCategoryIcon>>& badges,
                       const ISpecialMoveStatusData& move);
// The cool time as the dialogs write it: seconds, shortest form, then "Common/Second".
std::string CoolTimeText(float seconds);

class SpecialMoveStatusDialog : public TaskDialog {
 public:
  using Action = std::function<void()>;
  static constexpr float EquipDialogParentPositionY = 307.0f;
  // The equip button's looks.
  static constexpr int EquipSetLook = 0;
  static constexpr int EquipRemoveLook = 1;
  static constexpr int EquipNotOwnedLook = 2;

  static SpecialMoveStatusDialog* Create(platform::engine::GameObject* parent);

  // Detail mode: no buttons, a tap outside closes.
  void OpenDialog(SpecialMoveStatusData* statusData, Action onCloseAction);
  // Tab mode: the buttons shown, the body raised.
  void OpenEquipDialog(SpecialMoveStatusData* statusData, Action onCloseAction);
  using TaskDialog::OpenDialog;
  void SetCallback(Action onLevelUp, Action onEquip);
  void SetEquip(std::vector<SpecialMoveStatusData*> specialMoveStatusDatas);

  void StatusUpdate();
  void LevelUp();
  void CloseDialog() override;
  void DataReset();
  // What runs when this opening closes, in place of the one given to the opening.
  void ReplaceCloseAction(Action onCloseAction) { onCloseAction_ = std::move(onCloseAction); }

  SpecialMoveStatusData* StatusData() const { return statusData_; }
  bool IsEquipped() const;
  bool IsTabMode() const { return isTabMode_; }
  SelectStatusButton* EquipButton() const { return equipButton_.Get(); }
  SelectStatusButton* LevelUpButton() const { return levelUpButton_.Get(); }
  TextEx* NameText() const { return nameText_.Get(); }
  TextEx* DescriptionText() const { return discriptionText_.Get(); }
  TextEx* StatusText() const { return statusText_.Get(); }
  TextEx* LevelText() const { return levelText_.Get(); }
  TextEx* EquipText() const { return equipText_.Get(); }
  platform::engine::GameObject* ButtonParent() const { return buttonParent_.Get(); }
  platform::engine::GameObject* Body() const { return body_.Get(); }
  const std::vector<platform::engine::Handle<SpecialMoveCategoryIcon>>& CategoryIconList() const {
    return specialMoveCategoryIconList_;
  }
  // How often the opening animation started (a refill of an open dialog does not).
  int OpenCount() const { return openCount_; }

 protected:
  void OnCloseAction() override;
  // The status part; the research dialog puts its own in its place.
  virtual void SetStatus();
  void SetData();

  SpecialMoveStatusData* statusData_ = nullptr;
  std::vector<SpecialMoveStatusData*> specialMoveStatusDatas_;
  Action onCloseAction_, onLevelUp_, onEquip_;
  bool isTabMode_ = false;
  int openCount_ = 0;

  platform::engine::Handle<TextEx> nameText_, discriptionText_, rarityText_, levelText_, quantityText_, equipText_,
      statusText_;
  platform::engine::Handle<platform::engine::GameObject> blackCoverImage_, buttonParent_, body_;
  platform::engine::Handle<ItemIcon> itemIcon_;
  platform::engine::Handle<LevelUpEffect> levelUpEffect_;
  platform::engine::Handle<GaugeAnimation> gaugeAnimation_;
  platform::engine::Handle<platform::ui::Image> gaugeImage_;
  platform::engine::Handle<GradationController> gaugeGradation_;
  platform::engine::Handle<SelectStatusButton> levelUpButton_, equipButton_;
  std::vector<platform::engine::Handle<SpecialMoveCategoryIcon>> specialMoveCategoryIconList_;

 private:
  void Open(SpecialMoveStatusData* statusData, bool isTabMode, Action onCloseAction);
};

}  // namespace Orvane::MainGame::UI
