/*
 * Holds handles to the parts that Create builds and a borrowed pointer to the treasure on show.
 * SetCallback wires the page and level-up buttons, one of the open methods shows a treasure, and
 * StatusUpdate or LevelUp redraws it after its numbers change. Opening again replaces both the
 * treasure and the close action.
 */
#pragma once
// The detail dialog of one sacred treasure: picture, level, spare copies and skill text;
// from its tab also a level-up button (by release and by hold) and page buttons. A tap
// on a sacred treasure's icon elsewhere opens it from the item status dialogs' pool.
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Widgets.h"
#include "shell/CommonButton.h"
#include "shell/TaskDialog.h"
#include "shell/TextEx.h"
#include "ui/icons/SelectStatusButton.h"

namespace Orvane {

class SacredTreasureStatusData;

class SacredTreasureStatusDialog : public TaskDialog {
 public:
  static constexpr const char* SpotlightStart = "Start";
  static constexpr const char* SpotlightEnd = "End";

  static SacredTreasureStatusDialog* Create(const std::string& name, platform::engine::GameObject* parent);

  // By C++ name lookup this overload would hide the base class's OpenDialog; the using-declaration
  // below keeps that one callable.
  void OpenDialog(SacredTreasureStatusData* statusData, std::function<void()> onCloseAction);
  using TaskDialog::OpenDialog;
  // The level-up button is shown here in each case; the two flags control just the page buttons.
  void OpenSelectDialog(SacredTreasureStatusData* statusData, bool isLeftButton, bool isRightButton,
                        std::function<void()> onCloseAction);
  // The callbacks stay in the buttons from one opening to the next, since closing doesn't clear
  // them.
  void SetCallback(std::function<void()> onLevelUp, std::function<void()> onGotoLeft, std::function<void()> onGotoRight);
  void StatusUpdate() { SetStatus(); }
  // Redraws only, exactly as StatusUpdate does; the level itself must already have been raised by
  // the caller.
  void LevelUp() { SetStatus(); }
  void CloseDialog() override;

  SacredTreasureStatusData* StatusData() const { return statusData_; }
  bool IsOpen() const { return GetGameObject().ActiveSelf(); }
  const std::string& SpotlightAnimation() const { return spotlight_; }
  platform::ui::Animator* SpotlightAnimator() const { return spotlightAnimator_.Get(); }
  TextEx* LevelText() const { return levelText_.Get(); }
  TextEx* QuantityText() const { return quantityText_.Get(); }
  platform::ui::Image* GaugeImage() const { return gaugeImage_.Get(); }
  platform::engine::GameObject* GaugeObject() const { return gaugeObject_; }
  platform::ui::Image* ItemImage() const { return itemIcon_.Get(); }
  SelectStatusButton* LevelUpButton() const { return levelUpButton_.Get(); }
  CommonButton* LeftButton() const { return leftButton_.Get(); }
  CommonButton* RightButton() const { return rightButton_.Get(); }
  platform::ui::Button* CloseButton() const { return closeButton_.Get(); }

 private:
  void Fill(SacredTreasureStatusData* statusData, std::function<void()> onCloseAction);
  void SetStatus();

  platform::engine::Handle<TextEx> nameText_;
  platform::engine::Handle<platform::ui::Image> itemIcon_;
  platform::engine::Handle<TextEx> levelText_;
  platform::engine::GameObject* gaugeObject_ = nullptr;
  platform::engine::Handle<platform::ui::Image> gaugeImage_;
  platform::engine::Handle<TextEx> quantityText_;
  platform::engine::Handle<TextEx> skillText_;
  platform::engine::Handle<CommonButton> leftButton_;
  platform::engine::Handle<CommonButton> rightButton_;
  platform::engine::Handle<SelectStatusButton> levelUpButton_;
  platform::engine::Handle<platform::ui::Button> closeButton_;
  // Not owned. Null before the first opening and again after CloseDialog, which SetStatus checks
  // for.
  SacredTreasureStatusData* statusData_ = nullptr;
  std::function<void()> onCloseAction_;
  // The spotlight state last asked for, kept even when there is no animator to play it.
  std::string spotlight_;
  platform::engine::Handle<platform::ui::Animator> spotlightAnimator_;
};

}  // namespace Orvane
