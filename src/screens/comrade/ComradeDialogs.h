/*
 * Declares the widgets through which a comrade's knowledge is shown and put into slots. The dialog
 * owns the flow, while the buttons and slot views only display the comrade's state and pass clicks
 * on. They all refer to the same ComradeStatusData by pointer, so a click changes the live data
 * and the widgets are then redrawn from it. Each widget is made by its static Create, which builds
 * the parts, and shows data only after SetData or OpenDialog. Parts are held as handles and tested
 * before use.
 */
#pragma once
// The comrade tab's knowledge selection with its entry buttons and two slot views, the
// frame its dialogs share, and the comrade's small knowledge icon.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/async/Sequence.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Graphics.h"
#include "screens/comrade/ComradeIconButton.h"
#include "shell/CommonButton.h"
#include "shell/Dialogs.h"
#include "shell/TextEx.h"
#include "shell/kit/DialogFrame.h"

namespace Orvane {

class ComradeStatusController;
class ComradeStatusData;
class CostumeStatusController;
class KnowledgeStatusData;

// Knowledge kinds' placeholder colours, by KnowledgeType value - 1 (innocence first).
platform::engine::Color KnowledgeColor(int32_t knowledgeType);

// What the dialogs share: the dialog frame with a title and a close button.
class ComradeDialogBase : public BaseDialog {
 public:
  bool IsShown() const { return IsOpen(); }
  // Null until the first opening; afterwards it keeps pointing to the last comrade, also while the
  // dialog is closed.
  ComradeStatusData* StatusData() const { return statusData_; }
  TextEx* TitleText() const { return titleText_.Get(); }

 protected:
  // Creates the frame, adds the dialog component to its root and leaves it inactive until it is
  // shown. T has to derive from ComradeDialogBase, or the conversion to the base pointer below
  // does not compile.
  template <typename T>
  static T* Build(platform::engine::GameObject* parent, const std::string& name, platform::engine::Vector2 size) {
    Kit::DialogFrame frame = Kit::DialogFrame::Build(parent, name, size, " ");
    T* dialog = frame.root.Object().template AddComponent<T>();
    frame.Bind(*dialog);
    ComradeDialogBase* base = dialog;
    base->titleText_ = frame.titleText;
    // A frame without a body leaves body_ empty, so callers of Body() have to test for null.
    if (frame.body) {
      // The preferred height is the dialog's less 200: a dialog 1500 high asks for a body of 1300.
      frame.body.Prefer(-1, size.y - 200, 1, 1);
      base->body_ = &frame.body.Object();
    }
    frame.root.Active(false);
    return dialog;
  }
  void Show(ComradeStatusData& data, const std::string& title);
  platform::engine::GameObject* Body() const { return body_.Get(); }

  // Not owned. The comrade must outlive the dialog's use of it, which includes the sorting or
  // restoring done after closing.
  ComradeStatusData* statusData_ = nullptr;

 private:
  platform::engine::Handle<TextEx> titleText_;
  platform::engine::Handle<platform::engine::GameObject> body_;
};

// One knowledge entry of one comrade: a button in the dialog, a display elsewhere.
class KnowledgeSelectButton : public CommonButton {
 public:
  static KnowledgeSelectButton* Create(const std::string& name, platform::engine::GameObject* parent);
  // Virtual because Reflesh redraws through it and derived entries add marks of their own. An
  // override should call this version first, as it fills the protected fields.
  virtual void SetData(ComradeStatusData& comrade, int32_t index, bool isForceOpne);
  // Needs an earlier SetData; before that there is no entry and the button ends up disabled.
  void ButtonUpdate();
  void Reflesh();
  const KnowledgeStatusData* StatusData() const { return statusData_; }
  int32_t Index() const { return index_; }
  bool IsOpenEntry() const { return isOpen_; }
  bool IsEquipFrame() const;
  bool IsSetNowText() const;
  bool IsLockOverlay() const;

 protected:
  void BuildParts();
  ComradeStatusData* comradeStatusData_ = nullptr;
  // Points into the comrade's knowledge list and is null when index_ lies outside it.
  const KnowledgeStatusData* statusData_ = nullptr;
  // Position in the comrade's knowledge list, and the value stored in the slots. It is -1 until
  // SetData.
  int32_t index_ = -1;
  // Taken when SetData runs, so a later evolution shows only after Reflesh or another SetData.
  bool isOpen_ = false;

 private:
  platform::engine::Handle<platform::ui::Image> typeImage_;
  platform::engine::Handle<TextEx> descriptionText_;
  platform::engine::Handle<platform::engine::GameObject> equipFrame_;
  platform::engine::Handle<TextEx> setNowText_;
  // Parent of the two labels below, evolutionText_ and unlockTermText_, which therefore show only
  // on a locked entry.
  platform::engine::Handle<platform::engine::GameObject> blackOverlay_;
  platform::engine::Handle<TextEx> evolutionText_;
  platform::engine::Handle<TextEx> unlockTermText_;
};

// The entry with a mark for an unlocked entry that is not in effect.
class EquipKnowledgeButton : public KnowledgeSelectButton {
 public:
  static EquipKnowledgeButton* Create(const std::string& name, platform::engine::GameObject* parent);
  // The mark needs an existing entry that is open but not in effect; a locked one shows the
  // overlay instead.
  void SetData(ComradeStatusData& comrade, int32_t index, bool isForceOpne) override;
  platform::engine::GameObject* NoEquipOverlapImage() const { return noEquipOverlapImage_.Get(); }

 private:
  platform::engine::Handle<platform::engine::GameObject> noEquipOverlapImage_;
};

// Call Initialize for the callback, then OpenDialog with a comrade for each showing. There are
// three ways out: OnOk and CloseDialog keep the slots and call back, OnClickCloseButton restores
// them and does not.
class KnowledgeSelectDialog : public ComradeDialogBase {
 public:
  // The animator controller for the slot views. Its state names must match AnimationSet and
  // AnimationRemove, since states are played and recognised by name.
  static constexpr const char* SlotController = "KnowledgeSlot";
  // Sets the number of views only. How many entries a comrade may slot is decided by
  // ComradeStatusData, and indices past this count would not be drawn.
  static constexpr int SlotCount = 2;

  // One slot view: its entry's picture, drawn in with "Set" and out with "Remove".
  struct EquipKnowledgeData {
    static constexpr const char* AnimationSet = "Set";
    static constexpr const char* AnimationRemove = "Remove";
    platform::engine::Handle<platform::engine::GameObject> root;
    platform::engine::Handle<platform::ui::Image> backImage;
    platform::engine::Handle<platform::engine::GameObject> plusImage;
    platform::engine::Handle<platform::engine::GameObject> lockImage;
    platform::engine::Handle<platform::ui::Image> iconImage;
    platform::engine::Handle<platform::ui::Image> animationIconImage;
    platform::engine::Handle<platform::ui::Animator> iconAnimator;
    // The entry that the view stands for, or NoneSelect when empty. It changes when an animation
    // starts, not when it ends.
    int32_t Index = -1;
    void SetActive(bool active) const;
  };

  static KnowledgeSelectDialog* Create(platform::engine::GameObject* parent);
  // The callback may be empty; it is tested before each call.
  void Initialize(std::function<void()> onOkButton) { onOkButton_ = std::move(onOkButton); }
  using BaseDialog::OpenDialog;
  void OpenDialog(ComradeStatusData& comrade);
  void OnClickButton(KnowledgeSelectButton& button);
  void SetEquipIcon(bool isAnimation);
  void SetSprite(EquipKnowledgeData& slot, int32_t index, bool isAnimation);
  void OnOk();
  // The close button and the background: the slots as they were at opening.
  void OnClickCloseButton() override;
  // The back key and the tab's closing: the changes stay, sorted, and the tab refreshed.
  void CloseDialog() override;

  // The buttons of the current opening in entry order, both kinds together, so position i belongs
  // to entry i.
  const std::vector<KnowledgeSelectButton*>& SelectButtonList() const { return totalSelectButtonList_; }
  CommonButton* OkButton() const { return okButton_.Get(); }
  // The position is not checked; it must lie from 0 to SlotCount - 1.
  const EquipKnowledgeData& Slot(int k) const { return equipKnowledgeDataList_[static_cast<size_t>(k)]; }
  EquipKnowledgeData& Slot(int k) { return equipKnowledgeDataList_[static_cast<size_t>(k)]; }
  const std::vector<int32_t>& LastIndexList() const { return lastIndexList_; }
  // An empty function brings back the normal sound output.
  void SetSePlayer(std::function<void(SeDefine)> play) { playSe_ = std::move(play); }

 private:
  void BuildParts();
  void SetSlotData(EquipKnowledgeData& slot, int32_t index, const std::string& sprite, bool hasSprite,
                   bool isAnimation);
  platform::async::Sequence AfterSlotAnimation(size_t slot, int32_t index, bool isSet);
  void FollowUps();
  void PlaySe(SeDefine se);

  std::function<void()> onOkButton_;
  // The slots as they were when the dialog opened, for OnClickCloseButton.
  std::vector<int32_t> lastIndexList_;
  std::array<EquipKnowledgeData, SlotCount> equipKnowledgeDataList_;
  // These two pools keep all buttons ever made, including hidden ones, while
  // totalSelectButtonList_ names just those in use.
  std::vector<platform::engine::Handle<KnowledgeSelectButton>> innocenceSelectButtonList_;
  std::vector<platform::engine::Handle<KnowledgeSelectButton>> selectButtonList_;
  std::vector<KnowledgeSelectButton*> totalSelectButtonList_;
  platform::engine::Handle<platform::engine::GameObject> innocenceButtonParent_;
  platform::engine::Handle<platform::engine::GameObject> otherButtonParent_;
  platform::engine::Handle<platform::engine::GameObject> innocenceIconParent_;
  std::vector<platform::engine::Handle<platform::engine::GameObject>> innocenceIconList_;
  platform::engine::Handle<CommonButton> okButton_;
  std::function<void(SeDefine)> playSe_;
};

// A comrade's small icon with the kinds of its slotted knowledge.
class ComradeKnowledgeIcon : public platform::engine::Behaviour {
 public:
  static ComradeKnowledgeIcon* Create(const std::string& name, platform::engine::GameObject* parent);
  void Initialize(CostumeStatusController& costumeStatusController);
  void SetData(ComradeStatusData& comrade);
  ComradeStatusData* StatusData() const;
  platform::engine::GameObject* KnowledgeGroup() const { return knowledgeGroup_.Get(); }
  platform::ui::Image* KnowledgeImage(int k) const { return knowledgeImages_[static_cast<size_t>(k)].Get(); }

 private:
  platform::engine::Handle<ComradeIcon> comradeIcon_;
  platform::engine::Handle<platform::engine::GameObject> knowledgeGroup_;
  // Two pictures, matched by position to the comrade's selected entries.
  std::array<platform::engine::Handle<platform::ui::Image>, 2> knowledgeImages_;
};

}  // namespace Orvane
