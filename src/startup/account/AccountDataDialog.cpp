/*
 * Shows another account's name, id and last login, and reports the user's decision through one
 * callback. Create builds the frame, labels and buttons and leaves the object inactive; OpenDialog
 * fills the labels, installs the handlers and opens it. The buttons do not call the callback
 * themselves: they set choice_ and close, and the close action passes the value on.
 */
#include "startup/account/AccountDataDialog.h"

#include "core/UserCommonManager.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Widgets.h"
#include "shell/AppRootAccess.h"
#include "shell/CommonButton.h"
#include "shell/TextEx.h"
#include "shell/kit/DialogFrame.h"
#include "terms/ScriptLocalization.h"

namespace Orvane::Utility::DataTransfer {

using platform::engine::GameObject;

namespace {

TextEx* MakeLabel(GameObject* parent, const char* name, float size, float y) {
  auto* label = GameObject::Create(name, parent)->AddComponent<TextEx>();
  label->LabelRect().SetSizeDelta({760, size * 1.6f});
  label->LabelRect().SetAnchoredPosition({0, y});
  label->GetTextLabelEx().SetRaycastTarget(false);
  label->GetTextLabelEx().SetAlignment(platform::ui::TextAnchor::MiddleCenter);
  label->SetFontSize(size);
  label->SetColor({0.15f, 0.12f, 0.1f, 1});
  return label;
}

// Callers place the two buttons at x -190 and 190; at 320 wide that leaves a gap of 60 between
// them.
CommonButton* MakeButton(GameObject* parent, const char* name, const std::string& label, float x) {
  auto* button = CommonButton::Create(name, parent);
  auto& rect = *button->GetGameObject().GetComponent<platform::ui::RectTransform>();
  rect.SetSizeDelta({320, 110});
  rect.SetAnchoredPosition({x, -190});
  button->SetText(label);
  return button;
}

}  // namespace

AccountDataDialog::AccountDataDialog() {
  dialogOpenSe_ = SeDefine::CommonDialogOpen;
  isSound_ = true;
  isCover_ = true;
  isBakckey_ = true;
}

AccountDataDialog* AccountDataDialog::Create(GameObject* parent) {
  const Kit::DialogFrame frame = Kit::DialogFrame::Build(parent, "AccountDataDialog", {860, 600}, {},
                                                         Kit::DialogOptions::FreeLayout());
  GameObject* go = &frame.root.Object();
  GameObject* window = &frame.window.Object();
  auto* dialog = go->AddComponent<AccountDataDialog>();
  dialog->nameText_ = MakeLabel(window, "nameText", 52, 170);
  dialog->idText_ = MakeLabel(window, "idText", 44, 70);
  dialog->lastLoginText_ = MakeLabel(window, "lastLoginText", 44, -30);
  dialog->cancelButton_ = MakeButton(window, "cancelButton", ScriptLocalization::Common::No(), -190);
  dialog->okButton_ = MakeButton(window, "okButton", ScriptLocalization::Common::OK(), 190);
  frame.Bind(*dialog);
  go->SetActive(false);
  return dialog;
}

// The tests run from the largest unit down and are strict, so a time equal to Clock::Hour still
// reads in minutes. Integer division drops the remainder: a day and a half reads as 1 day.
std::string AccountDataDialog::LastLoginText(int64_t elapsed) {
  using Clock = UserCommonManager;
  if (elapsed > Clock::Day) return std::to_string(elapsed / Clock::Day) + ScriptLocalization::Common::DayBefore();
  if (elapsed > Clock::Hour) return std::to_string(elapsed / Clock::Hour) + ScriptLocalization::Common::HourBefore();
  if (elapsed > Clock::Minute)
    return std::to_string(elapsed / Clock::Minute) + ScriptLocalization::Common::MinuteBefore();
  return std::to_string(elapsed) + ScriptLocalization::Common::SecondBefore();
}

void AccountDataDialog::OpenDialog(const Data::Network::CognitoUserData& data, std::function<void(bool)> onCloseDialog) {
  if (TextEx* t = nameText_.Get()) t->SetText(data.NickName());
  if (TextEx* t = idText_.Get()) t->SetText(UserCommonManager::GetFormattedId(data.Id()));
  int64_t now = 0;
  if (UserCommonManager* user = AppRootUserCommon()) now = user->NowTimeValue();
  if (TextEx* t = lastLoginText_.Get()) t->SetText(LastLoginText(now - data.LastLoginTime()));
  // Every close answers once; only the OK button answers yes.
  choice_ = false;
  // The callback is copied into the action because the dialog closes after this function has
  // returned. choice_ is read at close time, so it holds what the last button set.
  SetCloseAction([this, onCloseDialog] {
    if (onCloseDialog) onCloseDialog(choice_);
  });
  if (CommonButton* b = cancelButton_.Get())
    b->SetClick([this] {
      choice_ = false;
      CloseDialog();
    });
  if (CommonButton* b = okButton_.Get())
    b->SetClick([this] {
      choice_ = true;
      CloseDialog();
    });
  BaseDialog::OpenDialog();
}

}  // namespace Orvane::Utility::DataTransfer
