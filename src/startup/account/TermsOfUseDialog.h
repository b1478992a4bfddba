#pragma once
// The terms of use: links to the terms of service, the privacy policy and (where asked
// for, in Japanese) the notice on commercial transactions, and the player's agreement.
// Only the OK button agrees; every other way of closing reports false.
#include <functional>

#include "platform/engine/GameObject.h"
#include "shell/CommonButton.h"
#include "shell/Dialogs.h"

namespace Orvane::Utility {

class TermsOfUseDialog : public BaseDialog {
 public:
  // The dialog's objects under the parent, closed.
  static TermsOfUseDialog* Create(platform::engine::GameObject* parent);

  TermsOfUseDialog();

  // Binds the buttons and the close action; the commercial-transactions button shows
  // only with isSCTL and Japanese as the language now.
  void Initialize(bool isSCTL);
  // Clears the agreement and opens; onCloseAction hears it once the dialog has closed.
  void OpenDialog(std::function<void(bool)> onCloseAction);
  using BaseDialog::OpenDialog;

  bool IsOk() const { return isOk_; }
  CommonButton* TermsOfUseButton() const { return termsOfUseButton_.Get(); }
  CommonButton* PrivacyPolicyButton() const { return privacyPolicyButton_.Get(); }
  CommonButton* SctlButton() const { return sctlButton_.Get(); }
  CommonButton* OkButton() const { return okButton_.Get(); }

 private:
  // Forgets the queued pages and shows this one full-window.
  static void OpenPage(const std::string& url);

  platform::engine::Handle<CommonButton> termsOfUseButton_;
  platform::engine::Handle<CommonButton> privacyPolicyButton_;
  platform::engine::Handle<CommonButton> sctlButton_;
  platform::engine::Handle<CommonButton> okButton_;
  bool isOk_ = false;
  std::function<void(bool)> onCloseAction_;
};

}  // namespace Orvane::Utility

namespace Orvane {
using Utility::TermsOfUseDialog;
}  // namespace Orvane
