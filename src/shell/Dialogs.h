#pragma once
// The dialog base and the shell's dialogs. A dialog opens and closes through its
// animator ("isOpen"; states "Base Layer.Stay" and "Base Layer.None"), plays its sounds,
// holds the input cover and the back key while it animates (both keyed by the dialog,
// so a second sequence releases them once), registers a back-key entry keyed by its
// content object and runs the open and close actions its owner set.
#include <functional>
#include <string>
#include <vector>

#include "core/GameTypes.h"
#include "core/SoundDefine.h"
#include "platform/async/Sequence.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Widgets.h"
#include "shell/CommonButton.h"
#include "shell/TextEx.h"

namespace Orvane {

class BaseDialog : public platform::engine::Behaviour {
 public:
  using Action = std::function<void()>;
  static constexpr const char* IsOpenAnimationName = "isOpen";
  static constexpr const char* IsCloseAnimationName = "None";
  static constexpr const char* NoneAnimationState = "Base Layer.None";
  static constexpr const char* StayAnimationState = "Base Layer.Stay";

  // The dialog animator controller (data/ui/animators/Dialog.json), read once.
  static std::shared_ptr<const platform::ui::AnimatorController> DialogController();

  virtual void OnClickCloseButton() { CloseDialog(); }
  virtual void OpenDialog();
  virtual void CloseDialog();
  virtual void SetOpenAction(Action action) { openCallback_ = std::move(action); }
  virtual void OnOpenAction() {
    if (openCallback_) openCallback_();
  }
  virtual void SetCloseAction(Action action) { closeCallback_ = std::move(action); }
  virtual void OnCloseAction() {
    if (closeCallback_) closeCallback_();
  }
  void SetActiveCloseButton(bool isActive);
  void SetOpenDialogSe(SeDefine se) { dialogOpenSe_ = se; }

  bool IsSound() const { return isSound_; }
  void SetIsSound(bool v) { isSound_ = v; }
  bool IsCover() const { return isCover_; }
  void SetIsCover(bool v) { isCover_ = v; }
  bool IsBakckey() const { return isBakckey_; }
  void SetIsBakckey(bool v) { isBakckey_ = v; }
  // Opened (or opening) and not closed since.
  bool IsOpen() const { return isOpen_; }
  bool IsAnimating() const { return sequence_.IsRunning(); }

  // Parts, set by whoever builds the dialog; Wire() connects the close buttons.
  void SetParts(platform::ui::Animator* animator, platform::ui::Button* closeScreenButton, CommonButton* closeButton,
                platform::engine::GameObject* obj);
  platform::ui::Animator* DialogAnimator() const { return dialogAnimator_.Get(); }
  platform::ui::Button* CloseScreenButton() const { return closeScreenButton_.Get(); }
  CommonButton* CloseButton() const { return closeButton_.Get(); }
  // The content object, the key of the back-key entry (the dialog's own object when
  // none was set).
  platform::engine::GameObject* Obj() const;

 protected:
  void Awake() override { Wire(); }
  void OnDisable() override;
  void OnDestroy() override;
  // The creation hook: the screen-wide close button and the close button call
  // OnClickCloseButton.
  virtual void Wire();
  virtual platform::async::Sequence OnOpenSequence();
  virtual platform::async::Sequence OnCloseSequence();
  bool InState(const char* state) const;
  void ReplaceCloseScreenListener(std::function<void()> listener);
  void HoldCover();
  void ReleaseCover();
  void HoldBackKey();
  void ReleaseBackKey();

  SeDefine dialogOpenSe_ = SeDefine::CommonDialogOpen;
  platform::engine::Handle<platform::ui::Animator> dialogAnimator_;
  platform::engine::Handle<platform::ui::Button> closeScreenButton_;
  platform::engine::Handle<CommonButton> closeButton_;
  platform::engine::Handle<platform::engine::GameObject> obj_;
  platform::async::SequenceHandle sequence_;
  Action openCallback_;
  Action closeCallback_;
  bool isSound_ = true;
  bool isCover_ = true;
  bool isBakckey_ = true;
  bool isOpen_ = false;
  bool closeScreenActive_ = true;
  uint64_t closeScreenListener_ = 0;
  bool holdsCover_ = false;
  bool holdsBackKey_ = false;
};

// The standard message dialog: title, body, up to two buttons, a full-screen tap
// button and a back-key binding. DialogManager builds it.
class StandardCommonDialog : public BaseDialog {
 public:
  // The dialog's objects under the parent: a dim screen-wide close button, the window
  // with title, bodies, button row, close button and full-screen button.
  static StandardCommonDialog* Create(platform::engine::GameObject* parent);

  void OnClickCloseButton() override;
  void OpenDialog() override;
  void OnCloseAction() override;

  void SetTitle(const std::string& text);
  void SetContent(const std::string& text, bool isTextEx = true);
  void SetContent(bool isTextEx);
  CommonButton* AddButton(const std::string& buttonText, Action buttonCallback, bool isClose) {
    return AddButton(buttonText, true, std::move(buttonCallback), isClose);
  }
  CommonButton* AddButton(const std::string& buttonText, bool isYes, Action buttonCallback, bool isClose);
  CommonButton* GetButton(int index) const;
  int ButtonCount() const { return static_cast<int>(commonButtons_.size()); }
  void SetFullScreenButton(Action buttonCallback);
  void SetActiveFullScreenButton(bool isActive);
  void SetActiveTitle(bool isActive);
  void SetStandardCloseAction(Action action) { standardCloseCallback_ = std::move(action); }
  void SetAndroidBackKey(Action backKeyCallback);

  static constexpr const char* YesButtonSprite = "UI/CommonButtonYes";
  static constexpr const char* NoButtonSprite = "UI/CommonButtonNo";

  TextEx* TitleText() const { return titleText_.Get(); }
  TextEx* ContentText() const { return textExContentText_.Get(); }
  platform::ui::Text* LegacyContentText() const { return legacyContentText_.Get(); }
  platform::ui::VerticalLayoutGroup* Layout() const { return verticalLayoutGroup_.Get(); }
  platform::engine::GameObject* ButtonRoot() const { return buttonRoot_.Get(); }
  platform::ui::Button* FullScreenButton() const { return fullScreenButton_.Get(); }
  platform::engine::GameObject* Title() const { return title_.Get(); }

 private:
  platform::engine::Handle<TextEx> titleText_;
  platform::engine::Handle<TextEx> textExContentText_;
  platform::engine::Handle<platform::ui::Text> legacyContentText_;
  platform::engine::Handle<platform::ui::VerticalLayoutGroup> verticalLayoutGroup_;
  platform::engine::Handle<platform::engine::GameObject> buttonRoot_;
  platform::engine::Handle<platform::ui::Button> fullScreenButton_;
  platform::engine::Handle<platform::engine::GameObject> title_;
  bool isAddNoButton_ = false;
  Action standardCloseCallback_;
  Action addCloseAction_;
  std::vector<platform::engine::Handle<CommonButton>> commonButtons_;
  uint64_t fullScreenListener_ = 0;
};

// A dialog placed in a scene with one button its owner wires.
class CommonDialog : public BaseDialog {
 public:
  CommonButton* Button() const { return button_.Get(); }
  void SetButton(CommonButton* button) { button_ = button; }

 private:
  platform::engine::Handle<CommonButton> button_;
};

// Shown when a save file cannot be opened. The back key does not close it and
// nothing leads away from it; its support button opens the support page.
class SaveDataBreakDialog : public BaseDialog {
 public:
  static SaveDataBreakDialog* Create(platform::engine::GameObject* parent);
  void OpenDialog() override;
  // The message with the app version and the player's formatted user id (the clock's,
  // else the backed-up one, else none).
  const std::string& Message() const { return message_; }
  static std::string MessageText();
  CommonButton* SupportButton() const { return supportButton_.Get(); }

 protected:
  // Filled again when the dialog starts, not only while the save store that opened it
  // is still busy with the broken file.
  void Start() override;

 private:
  void ShowMessage();
  std::string message_;
  platform::engine::Handle<TextEx> text_;
  platform::engine::Handle<CommonButton> supportButton_;
};

// The language picker: five language buttons and a decision button. It neither saves
// nor applies the choice and does not close on the decision; its owner does.
class ChangeLanguageDialog : public BaseDialog {
 public:
  static ChangeLanguageDialog* Create(platform::engine::GameObject* parent);
  static constexpr const char* SelectFrameSprite = "UI/SelectFrame";
  static constexpr const char* NoneSelectFrameSprite = "UI/NoneSelectFrame";

  void Initialize();
  void OpenDialog(LocalizeType localizeType, std::function<void(LocalizeType)> onDecision);
  using BaseDialog::OpenDialog;
  void SetSelectLocalize(LocalizeType localizeType);
  LocalizeType SelectLocalize() const { return selectLocalize_; }
  CommonScrollButton* LanguageButton(LocalizeType type) const;
  CommonScrollButton* DecisionButton() const { return decisionButton_.Get(); }

 private:
  std::array<platform::engine::Handle<CommonScrollButton>, 5> languageButtons_;
  platform::engine::Handle<CommonScrollButton> decisionButton_;
  LocalizeType selectLocalize_ = LocalizeType::None;
  std::function<void(LocalizeType)> onDecision_;
};

}  // namespace Orvane
