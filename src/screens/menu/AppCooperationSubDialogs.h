#pragma once
// The small dialogs of the link flows: the partner user's id, the confirmation of the
// user found, the cancelling of the player's own application, and the answer to a
// partner's application or the release of a link. Each keeps its answer and hands it to
// its close action once it has closed, by one of its buttons or by the back key (which
// leaves the default answer).
#include <functional>
#include <string>

#include "core/CooperationDefine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "shell/Dialogs.h"

namespace Orvane {
class CommonButton;
class IdInputFieldGroup;
class SelectStatusButton;
class TextEx;
}  // namespace Orvane

namespace Orvane::MainGame::Menu {

using CooperationDefine::CooperationAppTitle;

// Three fields of three digits under the parent, in a row.
IdInputFieldGroup* BuildIdInputFieldGroup(platform::engine::GameObject* parent);
// The title's name in the current language ("Cooperation/AppName_101").
std::string CooperationAppName(CooperationAppTitle title);
// The title's subtitle of the partner list ("Cooperation/AppSubTitle_101").
std::string CooperationAppSubTitle(CooperationAppTitle title);

class AppCooperationIdInputDialog : public BaseDialog {
 public:
  static AppCooperationIdInputDialog* Create(platform::engine::GameObject* parent);
  void Initialize();
  void OpenDialog(CooperationAppTitle appTitle, std::function<void(bool)> closeAction);
  using BaseDialog::OpenDialog;
  // The nine digits typed, without separators.
  std::string InputId() const;
  void OnCloseAction() override;

  TextEx* DetailText() const { return detailText_.Get(); }
  TextEx* FernpawText() const { return fernpawText_.Get(); }
  IdInputFieldGroup* IdGroup() const { return idInputFieldGroup_.Get(); }
  SelectStatusButton* StartButton() const { return startButton_.Get(); }
  CommonButton* CancelButton() const { return cancelButton_.Get(); }

 private:
  platform::engine::Handle<TextEx> detailText_, fernpawText_;
  platform::engine::Handle<IdInputFieldGroup> idInputFieldGroup_;
  platform::engine::Handle<SelectStatusButton> startButton_;
  platform::engine::Handle<CommonButton> cancelButton_;
  bool isStart_ = false;
  std::function<void(bool)> closeAction_;
};

class SelectAppCooperationCheckDialog : public BaseDialog {
 public:
  static SelectAppCooperationCheckDialog* Create(platform::engine::GameObject* parent);
  void Initialize();
  void OpenDialog(const std::string& name, const std::string& id, std::function<void(bool)> closeAction);
  using BaseDialog::OpenDialog;
  void OnCloseAction() override;

  TextEx* NameText() const { return nameText_.Get(); }
  TextEx* IdText() const { return idText_.Get(); }
  CommonButton* OkButton() const { return okButton_.Get(); }

 private:
  platform::engine::Handle<TextEx> nameText_, idText_;
  platform::engine::Handle<CommonButton> okButton_;
  bool isStart_ = false;
  std::function<void(bool)> closeAction_;
};

class CancelAppCooperationDialog : public BaseDialog {
 public:
  static CancelAppCooperationDialog* Create(platform::engine::GameObject* parent);
  void Initialize();
  void OpenDialog(std::function<void(bool)> closeAction);
  using BaseDialog::OpenDialog;
  void OnCloseAction() override;

  CommonButton* OkButton() const { return okButton_.Get(); }

 private:
  platform::engine::Handle<CommonButton> okButton_;
  bool isStart_ = false;
  std::function<void(bool)> closeAction_;
};

class SelectAppNameCooperationDialog : public BaseDialog {
 public:
  enum class Status { None = 0, Ok = 1, No = 2 };

  static SelectAppNameCooperationDialog* Create(platform::engine::GameObject* parent, const std::string& name);
  // `format` takes the partner title's name.
  void Initialize(const std::string& format);
  void OpenDialog(CooperationAppTitle appTitle, const std::string& name, const std::string& id,
                  std::function<void(Status)> closeAction);
  using BaseDialog::OpenDialog;
  void OnCloseAction() override;

  TextEx* DetailText() const { return detailText_.Get(); }
  platform::engine::GameObject* PanelObject() const { return panelObject_.Get(); }
  TextEx* NameText() const { return nameText_.Get(); }
  TextEx* IdText() const { return idText_.Get(); }
  CommonButton* OkButton() const { return okButton_.Get(); }
  CommonButton* CancelButton() const { return cancelButton_.Get(); }

 private:
  platform::engine::Handle<TextEx> detailText_, nameText_, idText_;
  platform::engine::Handle<platform::engine::GameObject> panelObject_;
  platform::engine::Handle<CommonButton> okButton_, cancelButton_;
  std::string format_;
  Status status_ = Status::None;
  std::function<void(Status)> closeAction_;
};

}  // namespace Orvane::MainGame::Menu
