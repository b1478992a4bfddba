/*
 * Builds the app's dialogs in code and runs them through one shared open and close cycle.
 * OpenDialog switches the object on, sets the animator's flag and starts a coroutine that waits
 * for the stay state; CloseDialog clears the flag and starts one that waits for the none state,
 * switches the objects off and ends in OnCloseAction. While either animation runs, the back key
 * and the touch cover are held through app-wide managers, and each dialog remembers its own holds
 * so that it can give them back. Each static Create returns its dialog switched off with its parts
 * already bound, so the caller only has to fill it and open it.
 */
#include "shell/Dialogs.h"

#include "core/Define.h"
#include "core/UrlDefine.h"
#include "core/UserCommonManager.h"
#include "platform/async/Waits.h"
#include "platform/config/Settings.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/l10n/Format.h"
#include "platform/os/SystemOpener.h"
#include "shell/AppRootAccess.h"
#include "shell/BackKeyManager.h"
#include "shell/FontManager.h"
#include "shell/OverlayManager.h"
#include "shell/kit/DialogFrame.h"
#include "shell/kit/Presets.h"
#include "store/groups/AccountGroups.h"
#include "terms/ScriptLocalization.h"

namespace Orvane {

using platform::async::Sequence;
using platform::engine::GameObject;

namespace {

// One animator controller shared by the dialogs that ask for it. The registered reset empties it,
// and the next DialogController call then loads the file again.
std::shared_ptr<const platform::ui::AnimatorController> dialogController;
const bool kResetRegistered =
    platform::engine::ProcessState::Register("shell.dialog_controller", [] { dialogController.reset(); });

}  // namespace

// ---- BaseDialog ----

std::shared_ptr<const platform::ui::AnimatorController> BaseDialog::DialogController() {
  (void)kResetRegistered;
  // A failed load is logged and leaves the cache empty, so the caller gets null and the next call
  // tries the file again.
  if (!dialogController) {
    std::string error;
    dialogController = platform::ui::AnimatorController::LoadFile(
        platform::config::PackagedDataDir() / "ui" / "animators" / "Dialog.json", &error);
    if (!dialogController) platform::engine::Log::Error("the dialog animator does not load: " + error);
  }
  return dialogController;
}

// Wiring comes last because it reads the buttons stored just above it.
void BaseDialog::SetParts(platform::ui::Animator* animator, platform::ui::Button* closeScreenButton,
                          CommonButton* closeButton, GameObject* obj) {
  dialogAnimator_ = animator;
  closeScreenButton_ = closeScreenButton;
  closeButton_ = closeButton;
  obj_ = obj;
  Wire();
}

// Falls back to the dialog's own object when no separate one was given or it is gone. Back-key
// entries are added and removed under this object, so both calls must see the same one.
GameObject* BaseDialog::Obj() const {
  if (GameObject* o = obj_.Get()) return o;
  return &GetGameObject();
}

// The old listener goes first, so one tap never runs two actions. closeScreenActive_ is read at
// the moment of the tap, which lets SetActiveCloseButton switch the screen on and off without
// connecting again.
void BaseDialog::ReplaceCloseScreenListener(std::function<void()> listener) {
  platform::ui::Button* b = closeScreenButton_.Get();
  if (b == nullptr) return;
  b->OnClick().Disconnect(closeScreenListener_);
  closeScreenListener_ = b->OnClick().Connect([this, listener = std::move(listener)] {
    if (closeScreenActive_ && listener) listener();
  });
}

void BaseDialog::Wire() {
  ReplaceCloseScreenListener([this] { OnClickCloseButton(); });
  if (CommonButton* close = closeButton_.Get()) close->SetClick([this] { OnClickCloseButton(); });
}

void BaseDialog::SetActiveCloseButton(bool isActive) {
  if (CommonButton* close = closeButton_.Get()) close->GetGameObject().SetActive(isActive);
  closeScreenActive_ = isActive;
}

bool BaseDialog::InState(const char* state) const {
  const platform::ui::Animator* a = dialogAnimator_.Get();
  // Without an animator a dialog is at once where it is going.
  return a == nullptr || a->GetCurrentAnimatorStateInfo(0).IsName(state);
}

// The flag is set even when there is no overlay manager. It records that this dialog is between
// hold and release, which is what OnDisable checks if the coroutine never reaches its own release.
void BaseDialog::HoldCover() {
  if (OverlayManager* overlay = CurrentOverlayManager()) overlay->SetEnableCover(this);
  holdsCover_ = true;
}
void BaseDialog::ReleaseCover() {
  if (OverlayManager* overlay = CurrentOverlayManager()) overlay->ResetEnableCover(this);
  holdsCover_ = false;
}
void BaseDialog::HoldBackKey() {
  if (BackKeyManager* backkey = CurrentBackKeyManager()) backkey->SetDisabled(this);
  holdsBackKey_ = true;
}
void BaseDialog::ReleaseBackKey() {
  if (BackKeyManager* backkey = CurrentBackKeyManager()) backkey->ResetDisabled(this);
  holdsBackKey_ = false;
}

// The objects are switched on first because the coroutine is started only on an active, enabled
// component. The back key is then held until the opening sequence has finished, so the new entry
// cannot close a dialog that is still appearing.
void BaseDialog::OpenDialog() {
  GetGameObject().SetActive(true);
  Obj()->SetActive(true);
  isOpen_ = true;
  if (platform::ui::Animator* a = dialogAnimator_.Get()) a->SetBool(IsOpenAnimationName, true);
  if (isBakckey_) {
    if (BackKeyManager* backkey = CurrentBackKeyManager()) backkey->AddBackKeyCallback(Obj(), [this] { CloseDialog(); });
    HoldBackKey();
  }
  // A closing sequence still under way has to stop here: it would otherwise go on waiting for the
  // none state and could switch the reopened dialog off.
  if (sequence_.IsRunning()) platform::async::StopCoroutine(sequence_);
  if (IsActiveAndEnabled()) sequence_ = platform::async::StartCoroutine(*this, OnOpenSequence());
}

// Checks the animator once a frame until it reaches the stay state. The holds are released before
// OnOpenAction, so code run from there finds the dialog ready for input.
Sequence BaseDialog::OnOpenSequence() {
  if (isSound_) PlayUISound(dialogOpenSe_);
  if (isCover_) HoldCover();
  while (!InState(StayAnimationState)) co_await platform::async::NextFrame();
  if (isCover_) ReleaseCover();
  if (isBakckey_) ReleaseBackKey();
  OnOpenAction();
}

void BaseDialog::CloseDialog() {
  // A dialog that is already off has nothing to animate, so OnCloseAction runs at once within this
  // call. Calling this again on a closed dialog therefore runs OnCloseAction again.
  if (!GetGameObject().ActiveSelf()) {
    isOpen_ = false;
    OnCloseAction();
    return;
  }
  isOpen_ = false;
  if (platform::ui::Animator* a = dialogAnimator_.Get()) a->SetBool(IsOpenAnimationName, false);
  // The dialog's back-key entry stays listed until the animation ends; the hold keeps a second
  // press from reaching it meanwhile.
  if (isBakckey_) HoldBackKey();
  if (sequence_.IsRunning()) platform::async::StopCoroutine(sequence_);
  if (IsActiveAndEnabled()) sequence_ = platform::async::StartCoroutine(*this, OnCloseSequence());
}

Sequence BaseDialog::OnCloseSequence() {
  if (isSound_) PlayUISound(SeDefine::CommonDialogClose);
  if (isCover_) HoldCover();
  while (!InState(NoneAnimationState)) co_await platform::async::NextFrame();
  if (isCover_) ReleaseCover();
  if (isBakckey_) {
    // The entry is removed before the hold is released, so the key does not come back to life
    // while it still points at this dialog.
    if (BackKeyManager* backkey = CurrentBackKeyManager()) backkey->RemoveBackKeyCallback(Obj());
    ReleaseBackKey();
  }
  Obj()->SetActive(false);
  GetGameObject().SetActive(false);
  // Last on purpose: the action finds both objects switched off and the holds already released.
  OnCloseAction();
}

void BaseDialog::OnDisable() {
  // A dialog switched off or destroyed mid-animation leaves neither hold behind.
  if (holdsCover_) ReleaseCover();
  if (holdsBackKey_) ReleaseBackKey();
}

void BaseDialog::OnDestroy() {
  // The connected listener can capture this dialog, and the button is a separate object that may
  // still exist, so the link is cut here.
  if (platform::ui::Button* b = closeScreenButton_.Get()) b->OnClick().Disconnect(closeScreenListener_);
}

// ---- StandardCommonDialog ----

StandardCommonDialog* StandardCommonDialog::Create(GameObject* parent) {
  Kit::DialogFrame::Options options;
  // Title, contents and the button row stand in the window's own column.
  options.body = {};
  Kit::DialogFrame frame = Kit::DialogFrame::Build(parent, "StandardCommonDialog", {900, 620}, {}, options);
  Kit::Node window = frame.window;
  auto* layout = window.Object().GetComponent<platform::ui::VerticalLayoutGroup>();
  // The contents keep their boxes and fit their text into them.
  layout->SetPadding({40, 40, 70, 40});
  // The column places its children but leaves their sizes alone, so the sizes given below hold.
  layout->SetChildControlWidth(false);
  layout->SetChildControlHeight(false);
  // 820 is the window's width of 900 less the 40 of padding on either side; the contents and the
  // button row use the same width.
  frame.title.Size({820, 70});
  TextEx* content = nullptr;
  Kit::Label(window.Child("Content"), {}).Size({820, 280}).Into(content);
  platform::ui::Text* legacy = nullptr;
  window.Child("LegacyContent").Size({820, 280}).Active(false).With<platform::ui::Text>(
      [](platform::ui::Text& t) { t.SetRaycastTarget(false); }).Into(legacy);
  Kit::Node buttons = window.Child("ButtonRoot").Size({820, 110}).Row(40);
  buttons.With<platform::ui::HorizontalLayoutGroup>([](platform::ui::HorizontalLayoutGroup& row) {
    row.SetChildAlignment(platform::ui::TextAnchor::MiddleCenter);
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    row.SetChildForceExpandHeight(false);
  });
  // The row stays off until AddButton adds the first button.
  buttons.Active(false);
  frame.closeButton->SetSE(SeDefine::CommonButtonOk);

  auto* dialog = frame.root.Object().AddComponent<StandardCommonDialog>();
  frame.Bind(*dialog);
  // Over the close button: while it is on, a tap anywhere on the window is its.
  platform::ui::Button* full = nullptr;
  // The image has zero alpha: it is there to take taps, not to be seen. IgnoreLayout keeps it from
  // being placed as one more row of the column.
  window.Child("FullScreenButton").Fill().AddImage({}, {0, 0, 0, 0}).AddButton().IgnoreLayout().Active(false).Into(full);
  dialog->titleText_ = frame.titleText;
  dialog->title_ = &frame.title.Object();
  dialog->textExContentText_ = content;
  dialog->legacyContentText_ = legacy;
  dialog->verticalLayoutGroup_ = layout;
  dialog->buttonRoot_ = &buttons.Object();
  dialog->fullScreenButton_ = full;
  frame.root.Active(false);
  return dialog;
}

// The base call lists an entry that only closes the dialog, and it is taken out again here.
// SetAndroidBackKey must therefore be called after this method: an entry it had added earlier
// would be removed too, since both use Obj().
void StandardCommonDialog::OpenDialog() {
  BaseDialog::OpenDialog();
  // The entry comes from SetAndroidBackKey instead.
  if (BackKeyManager* backkey = CurrentBackKeyManager()) backkey->RemoveBackKeyCallback(Obj());
}

// Gives the back key, a tap outside the window and the close button the same action, replacing the
// earlier ones. From then on neither of the two buttons goes through OnClickCloseButton, so the
// action itself has to close the dialog.
void StandardCommonDialog::SetAndroidBackKey(Action backKeyCallback) {
  if (BackKeyManager* backkey = CurrentBackKeyManager()) {
    backkey->RemoveBackKeyCallback(Obj());
    backkey->AddBackKeyCallback(Obj(), backKeyCallback);
  }
  ReplaceCloseScreenListener([backKeyCallback] {
    if (backKeyCallback) backKeyCallback();
  });
  if (CommonButton* close = CloseButton()) close->SetClick(backKeyCallback);
}

CommonButton* StandardCommonDialog::AddButton(const std::string& buttonText, bool isYes, Action buttonCallback,
                                              bool isClose) {
  GameObject* root = buttonRoot_.Get();
  if (root == nullptr) return nullptr;
  auto* button = CommonButton::Create("Button" + std::to_string(commonButtons_.size()), root);
  Kit::ApplyLook(*button, isYes ? Kit::ButtonStyle::Yes : Kit::ButtonStyle::No);
  button->SetText(buttonText);
  // The callback runs before the closing starts. With isClose false the dialog stays open after
  // the press.
  Action click = [this, buttonCallback = std::move(buttonCallback), isClose] {
    if (buttonCallback) buttonCallback();
    if (isClose) CloseDialog();
  };
  button->SetClick(click);
  // Picks the action that OnClickCloseButton runs: the first no button's, or the last yes button's
  // if there is no no button. With yes added first and no second, yes is stored, then replaced by
  // no; with no first, the flag is set and the later yes is ignored.
  if (!isAddNoButton_) {
    addCloseAction_ = click;
    isAddNoButton_ = !isYes;
  }
  root->SetActive(true);
  if (auto* layout = verticalLayoutGroup_.Get()) {
    platform::ui::RectOffset p = layout->Padding();
    p.bottom = 35;
    layout->SetPadding(p);
  }
  commonButtons_.emplace_back(button);
  return button;
}

// Indexes follow the order of the AddButton calls. An index out of range gives null, as does a
// button that no longer exists.
CommonButton* StandardCommonDialog::GetButton(int index) const {
  if (index < 0 || index >= static_cast<int>(commonButtons_.size())) return nullptr;
  return commonButtons_[static_cast<size_t>(index)].Get();
}

// The dialog closes here even if the stored button was added with isClose false.
void StandardCommonDialog::OnClickCloseButton() {
  if (addCloseAction_) addCloseAction_();
  CloseDialog();
}

void StandardCommonDialog::OnCloseAction() {
  BaseDialog::OnCloseAction();
  if (standardCloseCallback_) standardCloseCallback_();
}

void StandardCommonDialog::SetTitle(const std::string& text) {
  if (TextEx* t = titleText_.Get()) t->SetRichText(text);
}

void StandardCommonDialog::SetContent(bool isTextEx) {
  if (TextEx* t = textExContentText_.Get()) t->GetGameObject().SetActive(isTextEx);
  if (platform::ui::Text* t = legacyContentText_.Get()) t->GetGameObject().SetActive(!isTextEx);
}

// Both texts are filled whichever one is shown, so a later switch through the other overload shows
// the same words.
void StandardCommonDialog::SetContent(const std::string& text, bool isTextEx) {
  SetContent(isTextEx);
  if (TextEx* t = textExContentText_.Get()) t->SetRichText(text);
  if (platform::ui::Text* t = legacyContentText_.Get()) t->SetText(text);
}

// Replaces the previous action but does not switch the button on; SetActiveFullScreenButton does
// that.
void StandardCommonDialog::SetFullScreenButton(Action buttonCallback) {
  platform::ui::Button* b = fullScreenButton_.Get();
  if (b == nullptr) return;
  b->OnClick().Disconnect(fullScreenListener_);
  fullScreenListener_ = b->OnClick().Connect([buttonCallback = std::move(buttonCallback)] {
    if (buttonCallback) buttonCallback();
  });
}

void StandardCommonDialog::SetActiveFullScreenButton(bool isActive) {
  if (platform::ui::Button* b = fullScreenButton_.Get()) b->GetGameObject().SetActive(isActive);
}

void StandardCommonDialog::SetActiveTitle(bool isActive) {
  if (GameObject* t = title_.Get()) t->SetActive(isActive);
  if (auto* layout = verticalLayoutGroup_.Get()) {
    platform::ui::RectOffset p = layout->Padding();
    // Without its title row the window needs less room at the top: 55 instead of the 70 set in
    // Create. The other three sides keep their values.
    p.top = isActive ? 70 : 55;
    layout->SetPadding(p);
  }
}

// ---- SaveDataBreakDialog ----

SaveDataBreakDialog* SaveDataBreakDialog::Create(GameObject* parent) {
  Kit::DialogFrame::Options options;
  // Nothing leads away from it: the dim only keeps taps from the screen below.
  options.closeScreen = "Dim";
  options.closeScreenCloses = false;
  options.title = false;
  options.closeButton = false;
  options.body = "Text";
  Kit::DialogFrame frame = Kit::DialogFrame::Build(parent, "SaveDataBreakDialog", {900, 560}, {}, options);
  auto* dialog = frame.root.Object().AddComponent<SaveDataBreakDialog>();
  Kit::Label(frame.body, {}).Into(dialog->text_);
  // Pressing it opens the page and leaves the dialog standing.
  Kit::Button(frame.window, "SupportButton", ScriptLocalization::Common::OK(), [] {
    // The support page in the device's language: the settings may be what is broken.
    platform::os::OpenUrl(UrlDefine::SupportOnDataBreak());
  }).Into(dialog->supportButton_);
  frame.Bind(*dialog);
  frame.root.Active(false);
  return dialog;
}

// The id comes from the loaded user, or from the backup copy if that is missing or empty. With
// neither, the id in the message is left blank, so the message can still be shown when no user
// data could be read.
std::string SaveDataBreakDialog::MessageText() {
  std::string id;
  if (auto* userCommon = AppRootUserCommon()) id = userCommon->UserId();
  if (id.empty()) id = Data::DataStore::UserIdBackUp::LoadUserId().value_or("");
  const std::string shown = id.empty() ? std::string() : Utility::UserCommonManager::GetFormattedId(id);
  const std::string pattern = ScriptLocalization::ErrorMessageList::SaveDataBreakErrorList_1();
  try {
    // The version --version prints: the settings' app.version.
    return platform::l10n::Format(pattern, platform::engine::Application::Version(), shown);
  } catch (const platform::l10n::FormatError&) {
    // A pattern that cannot be formatted is shown as it stands, since some message is better here
    // than an exception.
    return pattern;
  }
}

// The text is built anew on each call, so opening the dialog again picks up an id that has become
// known since.
void SaveDataBreakDialog::ShowMessage() {
  message_ = MessageText();
  if (TextEx* t = text_.Get()) t->SetText(message_);
}

void SaveDataBreakDialog::Start() { ShowMessage(); }

void SaveDataBreakDialog::OpenDialog() {
  BaseDialog::OpenDialog();
  ShowMessage();
  // The back key does not close it: it acts on the entry below, or the quit prompt.
  if (BackKeyManager* backkey = CurrentBackKeyManager()) backkey->RemoveBackKeyCallback(Obj());
}

// ---- ChangeLanguageDialog ----

ChangeLanguageDialog* ChangeLanguageDialog::Create(GameObject* parent) {
  Kit::DialogFrame::Options options;
  options.title = false;
  options.closeButton = false;
  options.body = {};
  Kit::DialogFrame frame = Kit::DialogFrame::Build(parent, "ChangeLanguageDialog", {800, 1000}, {}, options);
  frame.window.With<platform::ui::VerticalLayoutGroup>([](platform::ui::VerticalLayoutGroup& g) {
    g.SetSpacing(30);
    g.SetChildAlignment(platform::ui::TextAnchor::MiddleCenter);
  });
  auto* dialog = frame.root.Object().AddComponent<ChangeLanguageDialog>();
  // The order is tied to LocalizeType: index i stands for the value i + 1, so Korean at index 2 is
  // value 3. Both arrays and every loop over the five buttons rely on this.
  const char* names[5] = {"Japanese", "English", "Korean", "TraditionalChinese", "SimplifiedChinese"};
  const char* shown[5] = {"日本語", "English", "한국어", "繁體中文", "简体中文"};
  for (int i = 0; i < 5; ++i) {
    auto* b = CommonButton::Create<CommonScrollButton>(names[i], &frame.window.Object());
    Kit::ApplyLook(*b, Kit::ButtonStyle::Default);
    b->SetText(shown[i]);
    // Each language's own name in its own font, whatever the language now: another
    // language's font lacks its characters.
    if (TextEx* label = b->ButtonText())
      label->GetGameObject().AddComponent<Kit::LabelStyle>()->SetLanguage(
          FontManager::Localize(static_cast<LocalizeType>(i + 1)));
    dialog->languageButtons_[static_cast<size_t>(i)] = b;
  }
  auto* decision = CommonButton::Create<CommonScrollButton>("Decision", &frame.window.Object());
  Kit::ApplyLook(*decision, Kit::ButtonStyle::Default);
  decision->SetText(ScriptLocalization::Common::OK());
  dialog->decisionButton_ = decision;
  frame.Bind(*dialog);
  // Has to follow the creation of the buttons, because it attaches clicks to the handles stored
  // above.
  dialog->Initialize();
  frame.root.Active(false);
  return dialog;
}

void ChangeLanguageDialog::Initialize() {
  for (int i = 0; i < 5; ++i)
    if (CommonScrollButton* b = languageButtons_[static_cast<size_t>(i)].Get())
      b->SetClick([this, i] { SetSelectLocalize(static_cast<LocalizeType>(i + 1)); });
  if (CommonScrollButton* d = decisionButton_.Get())
    d->SetClick([this] {
      // Reports the choice and does nothing more; closing the dialog is left to the callback.
      if (onDecision_) onDecision_(selectLocalize_);
    });
}

// The selection is marked before the dialog is switched on, so it appears with the right button
// already framed. Each call replaces the callback of the one before.
void ChangeLanguageDialog::OpenDialog(LocalizeType localizeType, std::function<void(LocalizeType)> onDecision) {
  onDecision_ = std::move(onDecision);
  SetSelectLocalize(localizeType);
  BaseDialog::OpenDialog();
}

// Tapping a language only moves the mark; nothing is reported until the decision button is
// pressed. For value 2 the button at index 1 is disabled and framed as chosen, while the other
// four are enabled. A value outside 1 to 5 is still stored but marks no button.
void ChangeLanguageDialog::SetSelectLocalize(LocalizeType localizeType) {
  selectLocalize_ = localizeType;
  for (int i = 0; i < 5; ++i) {
    CommonScrollButton* b = languageButtons_[static_cast<size_t>(i)].Get();
    if (b == nullptr) continue;
    const bool chosen = static_cast<int>(localizeType) == i + 1;
    b->SetIsEnable(!chosen);
    b->SetSprite(chosen ? SelectFrameSprite : NoneSelectFrameSprite);
  }
}

CommonScrollButton* ChangeLanguageDialog::LanguageButton(LocalizeType type) const {
  // Undoes the i + 1 mapping; a type outside 1 to 5 gives null.
  const int i = static_cast<int>(type) - 1;
  return i >= 0 && i < 5 ? languageButtons_[static_cast<size_t>(i)].Get() : nullptr;
}

}  // namespace Orvane
