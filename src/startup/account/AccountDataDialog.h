#pragma once
// Another game account shown before it replaces this one or takes its provider account:
// its name, its user id in display form and how long ago it last logged in. The answer
// arrives after the dialog has closed; any close but the OK button (the back key
// included) is a cancel.
#include <cstdint>
#include <functional>
#include <string>

#include "net/records/OAuth2Records.h"
#include "platform/engine/GameObject.h"
#include "shell/Dialogs.h"

namespace Orvane {
class CommonButton;
class TextEx;
}  // namespace Orvane

namespace Orvane::Utility::DataTransfer {

class AccountDataDialog : public BaseDialog {
 public:
  static AccountDataDialog* Create(platform::engine::GameObject* parent);
  AccountDataDialog();

  void OpenDialog(const Data::Network::CognitoUserData& data, std::function<void(bool)> onCloseDialog);
  using BaseDialog::OpenDialog;

  // The elapsed seconds in their largest unit, truncated, followed by its term.
  static std::string LastLoginText(int64_t elapsedSeconds);

  TextEx* NameText() const { return nameText_.Get(); }
  TextEx* IdText() const { return idText_.Get(); }
  TextEx* LastLoginTextLabel() const { return lastLoginText_.Get(); }
  CommonButton* CancelButton() const { return cancelButton_.Get(); }
  CommonButton* OkButton() const { return okButton_.Get(); }

 private:
  platform::engine::Handle<TextEx> nameText_;
  platform::engine::Handle<TextEx> idText_;
  platform::engine::Handle<TextEx> lastLoginText_;
  platform::engine::Handle<CommonButton> cancelButton_;
  platform::engine::Handle<CommonButton> okButton_;
  bool choice_ = false;
};

}  // namespace Orvane::Utility::DataTransfer

namespace Orvane {
using Utility::DataTransfer::AccountDataDialog;
}  // namespace Orvane
