/*
 * Shows links to the legal pages and collects the player's agreement. Create lays out the objects,
 * Initialize binds the actions, and OpenDialog starts one opening with a fresh callback and a
 * cleared isOk_. The page buttons only open a web view and leave the answer alone. OK sets the
 * flag and closes, and the close action reports it, so Initialize must run before the first
 * opening or no answer is sent.
 */
#include "startup/account/TermsOfUseDialog.h"

#include "core/UrlDefine.h"
#include "core/UserCommonManager.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Widgets.h"
#include "services/WebViewManager.h"
#include "shell/AppRootAccess.h"
#include "shell/CommonButton.h"
#include "shell/DialogManager.h"
#include "shell/kit/DialogFrame.h"
#include "terms/ScriptLocalization.h"

namespace Orvane::Utility {

using platform::engine::GameObject;

namespace {


CommonButton* MakeButton(GameObject* parent, const char* name, const std::string& label, float y) {
  auto* button = CommonButton::Create(name, parent);
  auto& rect = *button->GetGameObject().GetComponent<platform::ui::RectTransform>();
  rect.SetSizeDelta({640, 110});
  rect.SetAnchoredPosition({0, y});
  button->SetText(label);
  return button;
}

}  // namespace

TermsOfUseDialog::TermsOfUseDialog() {
  dialogOpenSe_ = SeDefine::CommonDialogOpen;
  isSound_ = true;
  isCover_ = true;
  isBakckey_ = true;
}

TermsOfUseDialog* TermsOfUseDialog::Create(GameObject* parent) {
  const Kit::DialogFrame frame = Kit::DialogFrame::Build(parent, "TermsOfUseDialog", {860, 900}, {},
                                                         Kit::DialogOptions::FreeLayout());
  GameObject* go = &frame.root.Object();
  GameObject* window = &frame.window.Object();

  auto* title = GameObject::Create("Title", window)->AddComponent<TextEx>();
  title->LabelRect().SetSizeDelta({760, 120});
  title->LabelRect().SetAnchoredPosition({0, 340});
  title->GetTextLabelEx().SetRaycastTarget(false);
  title->GetTextLabelEx().SetAlignment(platform::ui::TextAnchor::MiddleCenter);
  title->SetFontSize(56);
  title->SetColor({0.15f, 0.12f, 0.1f, 1});
  title->SetText("Terms of Use");

  auto* dialog = go->AddComponent<TermsOfUseDialog>();
  dialog->termsOfUseButton_ = MakeButton(window, "TermsOfUseButton", "Terms of Service", 180);
  dialog->privacyPolicyButton_ = MakeButton(window, "PrivacyPolicyButton", "Privacy Policy", 40);
  dialog->sctlButton_ = MakeButton(window, "SctlButton", "Specified Commercial Transactions", -100);
  dialog->okButton_ = MakeButton(window, "OkButton", ScriptLocalization::Common::OK(), -320);
  auto* close = CommonButton::Create("CloseButton", window);
  auto& closeRect = *close->GetGameObject().GetComponent<platform::ui::RectTransform>();
  closeRect.SetSizeDelta({100, 100});
  closeRect.SetAnchoredPosition({380, 420});
  close->SetText("×");
  dialog->SetParts(frame.animator, frame.closeScreenButton, close, window);
  go->SetActive(false);
  return dialog;
}

// The queued pages are cleared before the new one is opened, so the clearing cannot touch it.
// Without a dialog manager the press does nothing.
void TermsOfUseDialog::OpenPage(const std::string& url) {
  DialogManager* dialogs = AppRootDialog();
  if (!dialogs) return;
  if (WebViewManager* web = dialogs->GetWebViewManager()) web->ClearDataList();
  dialogs->OpenWebView(url, true);
}

// The language is read once, here, so after a language change this must run again to show or hide
// the commercial-transactions button.
void TermsOfUseDialog::Initialize(bool isSCTL) {
  if (CommonButton* b = termsOfUseButton_.Get()) b->SetClick([] { OpenPage(UrlDefine::TermsOfService()); });
  if (CommonButton* b = privacyPolicyButton_.Get()) b->SetClick([] { OpenPage(UrlDefine::PrivacyPolicy()); });
  if (CommonButton* b = sctlButton_.Get()) {
    b->SetClick([] { OpenPage(UrlDefine::SCTL()); });
    // None stays when there is no user manager, and hides the button just as Korean or English
    // would, even with isSCTL true.
    LocalizeType language = LocalizeType::None;
    if (UserCommonManager* user = AppRootUserCommon()) language = user->Localize();
    b->GetGameObject().SetActive(isSCTL && language == LocalizeType::Japanese);
  }
  if (CommonButton* b = okButton_.Get())
    b->SetClick([this] {
      // Must be set before CloseDialog, since the close action reads it.
      isOk_ = true;
      CloseDialog();
    });
  SetCloseAction([this] {
    // One answer per opening: whoever awaits it completes once.
    auto answer = std::move(onCloseAction_);
    // A moved-from std::function has an unspecified value, so it is cleared by hand. Doing so
    // before the call lets the callback reopen this dialog with a new callback that is not wiped
    // afterwards.
    onCloseAction_ = nullptr;
    if (answer) answer(isOk_);
  });
}

void TermsOfUseDialog::OpenDialog(std::function<void(bool)> onCloseAction) {
  onCloseAction_ = std::move(onCloseAction);
  // Without this, dismissing the dialog would report the agreement given in an earlier opening.
  isOk_ = false;
  BaseDialog::OpenDialog();
}

}  // namespace Orvane::Utility
