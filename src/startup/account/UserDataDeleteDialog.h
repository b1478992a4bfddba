#pragma once
// Account deletion: three warnings whose OK buttons count down, the confirmation by the
// player's own user id, the request, and the polling of the server's deletion every
// second until it ends; its success wipes every file, cache and notification of the
// device. A deletion asked for and not finished survives restarts in a saved flag.
// The settings menu calls Initialize() once and OpenDialog() from its delete entry.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "net/records/AppRecords.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace Orvane {
class BaseDialog;
class CommonButton;
class IdInputField;
class IdInputFieldGroup;
class StandardCommonDialog;
}  // namespace Orvane

namespace Orvane::Utility {

class UserDataDeleteDialog : public platform::engine::Behaviour {
 public:
  // Seconds each warning's OK button waits.
  static constexpr int kWarningSeconds[3] = {3, 5, 5};
  // State requests that may fail in a row before the polling gives up for this visit.
  static constexpr int kMaxFailedPolls = 30;
  static constexpr const char* kGrayMaterial = "grayMaterial";

  // The component and its four dialogs under the parent, hidden.
  static UserDataDeleteDialog* Create(platform::engine::GameObject* parent);

  // Binds the confirmation; the saved "UserDataDeleteFlag": a deletion is pending.
  bool Initialize();
  // The warnings, or with a pending deletion the polling.
  void OpenDialog();
  // Hides the component; every running step of it ends.
  void CloseDialog();
  static void ButtonEnabled(CommonButton* button, bool isEnabled);

  bool IsPolling() const { return isPolling_; }
  StandardCommonDialog* Dialog(int number) const;  // 1 to 4
  CommonButton* OkButton(int number) const;        // 1 to 3
  CommonButton* StartDeleteButton() const { return startDeleteButton_.Get(); }
  IdInputFieldGroup* IdGroup() const { return idInputFieldGroup_.Get(); }

 private:
  void OpenWarning(int number);
  platform::async::Task<void> OpenDialogSequence(int number, uint64_t generation);
  void OpenDialog4();
  void StartDeletingUserDataProcess();
  void CheckUserSaveDataDeletingStatus();
  platform::async::Task<void> PollingSequence(uint64_t generation);
  void Complete(Data::Network::DeletingStatus status);
  void WipeDevice();
  static void GotoSplash();
  static std::string StatusText(Data::Network::DeletingStatus status);

  platform::engine::Handle<StandardCommonDialog> dialogs_[4];
  platform::engine::Handle<CommonButton> okButtons_[3];
  platform::engine::Handle<CommonButton> startDeleteButton_;
  platform::engine::Handle<IdInputFieldGroup> idInputFieldGroup_;
  platform::engine::Handle<StandardCommonDialog> statusDialog_;
  // Each hide starts a new generation; a step of an older one stops at its next wait.
  uint64_t generation_ = 0;
  bool isPolling_ = false;
  bool isInitialized_ = false;
};

}  // namespace Orvane::Utility
