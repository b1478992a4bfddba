#pragma once
// The login-bonus calendar: every day of the bonus with its items, the days already
// received marked, and a button that closes it.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "shell/TaskDialog.h"
#include "shell/TextEx.h"

namespace Orvane {

class CommonButton;
class UserStatusManager;

class LoginBonusDialog : public TaskDialog {
 public:
  using Action = std::function<void()>;
  // The user status gives the days received; it must outlive the dialog.
  static LoginBonusDialog* Create(platform::engine::GameObject* parent, const UserStatusManager* userStatusManager);

  void OpenDialog(bool isAnimation, Action onCloseAction);
  using TaskDialog::OpenDialog;

  // The calendar's lines: "day N: items", received days ending in " (received)".
  std::vector<std::string> CalendarLines() const;
  bool IsAnimation() const { return isAnimation_; }
  TextEx* TitleText() const { return title_.Get(); }
  TextEx* BodyText() const { return body_.Get(); }
  CommonButton* Button() const { return button_.Get(); }

 protected:
  // The opener's action runs once, on this close only.
  void OnCloseAction() override;

 private:
  Action onCloseAction_;
  const UserStatusManager* userStatusManager_ = nullptr;
  bool isAnimation_ = false;
  platform::engine::Handle<TextEx> title_;
  platform::engine::Handle<TextEx> body_;
  platform::engine::Handle<CommonButton> button_;
};

}  // namespace Orvane
