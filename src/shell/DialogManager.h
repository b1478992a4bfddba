#pragma once
// App-wide dialogs: the list of open dialogs (so a scene change can destroy them all),
// the loading cover and the save-data-break dialog. Standard and error dialogs grow here.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace Orvane {

// Base of every dialog: opened once, closed once; the close actions run in the order
// they were set (the caller's before the manager's own).
class BaseDialog : public platform::engine::Behaviour {
 public:
  virtual void OpenDialog();
  virtual void CloseDialog();
  void SetCloseAction(std::function<void()> action) { closeActions_.push_back(std::move(action)); }
  bool IsOpen() const { return isOpen_; }

 private:
  std::vector<std::function<void()>> closeActions_;
  bool isOpen_ = false;
  bool isClosed_ = false;
};

// Shown when a save file cannot be opened. The back key does not close it and
// nothing leads away from it.
class SaveDataBreakDialog : public BaseDialog {
 public:
  void OpenDialog() override;
  // The message with the app version and the player's formatted user id (the clock's,
  // else the backed-up one, else none). Filled when the dialog starts, not while the
  // save store that opened it is still busy with the broken file.
  const std::string& Message() const { return message_; }
  static std::string MessageText();

 protected:
  void Start() override { message_ = MessageText(); }

 private:
  std::string message_;
};

class DialogManager : public platform::engine::Behaviour {
 public:
  // Loading cover: the plain pair does nothing while manual mode is on.
  void ShowLoadingDialog();
  void HideLoadingDialog();
  void ShowLoadingDialogManual();
  void HideLoadingDialogManual();
  bool IsActiveLoadingDialog() const;
  bool IsLoadingManual() const { return isLoadingManual_; }
  void SetIsLoadingManual(bool value) { isLoadingManual_ = value; }

  void AddDialogList(BaseDialog* dialog);
  void RemoveDialogList(BaseDialog* dialog);
  // Removes every listed dialog's back-key handler and destroys its object, then
  // empties the list.
  void RemoveAllDialog();
  // The listed dialogs that still exist, in the order they were added.
  std::vector<BaseDialog*> DialogList() const;

  // Ends manual mode, hides the cover, opens the dialog under the error root and lists
  // it; it leaves the list and is destroyed when it closes.
  SaveDataBreakDialog* OpenSaveDataBreakDialog();

  platform::engine::GameObject* DialogRoot() { return dialogRoot_; }
  platform::engine::GameObject* ErrorDialogRoot() { return errorDialogRoot_; }
  platform::engine::GameObject* LoadingDialogObject() { return loadingDialog_; }

 protected:
  void Awake() override;

 private:
  platform::engine::GameObject* ChildOrNew(const char* name);
  void EnsureParts();

  platform::engine::GameObject* dialogRoot_ = nullptr;
  platform::engine::GameObject* errorDialogRoot_ = nullptr;
  platform::engine::GameObject* loadingDialog_ = nullptr;
  std::vector<platform::engine::Handle<BaseDialog>> dialogList_;
  bool isLoadingManual_ = false;
};

}  // namespace Orvane
