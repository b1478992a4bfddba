#pragma once
// What the request layer asks of the app's dialogs: the one loading cover, the
// network dialog without buttons, the two-button retry dialog and the way back to
// Splash. By default they are the app root's (its DialogManager and scene manager);
// tests set their own (SetNetworkDialogs).
#include <functional>
#include <memory>
#include <string>

namespace Orvane::Network {

class INetworkDialogs {
 public:
  virtual ~INetworkDialogs() = default;

  // The loading cover (the plain pair does nothing while its manual mode is on).
  virtual void ShowLoadingDialog() = 0;
  virtual void HideLoadingDialog() = 0;
  // Hides the cover and ends its manual mode.
  virtual void HideLoadingDialogManual() = 0;
  virtual bool IsActiveLoadingDialog() = 0;
  // Manual mode, for flows of several requests under one cover: on, the requests
  // neither show nor hide the cover themselves. The manual show turns it on.
  virtual void SetIsLoadingManual(bool value) { (void)value; }
  virtual bool IsLoadingManual() { return false; }
  virtual void ShowLoadingDialogManual() { ShowLoadingDialog(); }

  // A dialog without buttons in the error style, closed by a tap; onClosed runs once
  // when it closes.
  virtual void OpenDialog0(const std::string& title, const std::string& body, std::function<void()> onClosed) = 0;
  // A two-button dialog in the error style, not flipped; both buttons close it, the
  // back key acts as the first. onClosed gets 0 for the first button, 1 for the second.
  virtual void OpenDialog2(const std::string& title, const std::string& body, const std::string& firstLabel,
                           const std::string& secondLabel, std::function<void(int button)> onClosed) = 0;
  // The 0.2 s fade, then the Splash scene.
  virtual void FadeAndLoadSplash() = 0;
};

// The dialogs in use; the app root's when none was set.
INetworkDialogs& NetworkDialogs();
// Replaces them (nullptr: the app root's again). The process-state reset restores
// the app root's.
void SetNetworkDialogs(std::shared_ptr<INetworkDialogs> dialogs);

}  // namespace Orvane::Network
