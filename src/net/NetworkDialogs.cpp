#include "net/NetworkDialogs.h"

#include <utility>
#include <vector>

#include "core/SceneManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "shell/DialogManager.h"
#include "shell/AppRootAccess.h"
#include "shell/FadeManager.h"

namespace Orvane::Network {
namespace {

DialogManager* Dialogs() {
  return AppRootDialog();
}

// The app root's dialogs: its loading cover and its standard dialogs in the error
// style. Without an app root (tools, tests of the layer alone) each dialog is logged
// and taken as closed at once, the retry dialog as its second button: give up.
class AppDialogs final : public INetworkDialogs {
 public:
  void ShowLoadingDialog() override {
    if (auto* d = Dialogs()) d->ShowLoadingDialog();
  }
  void HideLoadingDialog() override {
    if (auto* d = Dialogs()) d->HideLoadingDialog();
  }
  void HideLoadingDialogManual() override {
    if (auto* d = Dialogs()) d->HideLoadingDialogManual();
  }
  bool IsActiveLoadingDialog() override {
    auto* d = Dialogs();
    return d != nullptr && d->IsActiveLoadingDialog();
  }
  void SetIsLoadingManual(bool value) override {
    if (auto* d = Dialogs()) d->SetIsLoadingManual(value);
  }
  bool IsLoadingManual() override {
    auto* d = Dialogs();
    return d != nullptr && d->IsLoadingManual();
  }
  void ShowLoadingDialogManual() override {
    if (auto* d = Dialogs()) d->ShowLoadingDialogManual();
  }
  void OpenDialog0(const std::string& title, const std::string& body, std::function<void()> onClosed) override {
    if (auto* d = Dialogs()) {
      // Requests that fail alike while the dialog of the first is open share it: one
      // failure, one dialog; each one's close action runs when it closes.
      if (open0_.dialog && open0_.text == title + "\n" + body) {
        if (onClosed) open0_.waiting->push_back(std::move(onClosed));
        return;
      }
      auto waiting = std::make_shared<std::vector<std::function<void()>>>();
      if (onClosed) waiting->push_back(std::move(onClosed));
      StandardCommonDialog* dialog = d->OpenDialog0(
          title, body,
          [waiting] {
            for (auto& closed : std::exchange(*waiting, {})) closed();
          },
          /*isClose=*/true, /*isError=*/true);
      open0_ = {title + "\n" + body, platform::engine::Handle<platform::engine::GameObject>(&dialog->GetGameObject()),
                waiting};
      return;
    }
    platform::engine::Log::Error(title + ": " + body);
    if (onClosed) onClosed();
  }
  void OpenDialog2(const std::string& title, const std::string& body, const std::string& firstLabel,
                   const std::string& secondLabel, std::function<void(int)> onClosed) override {
    if (auto* d = Dialogs()) {
      // Not flipped: the first button reports false, the second true; the back key
      // presses the first.
      d->OpenDialog2(
          title, body, firstLabel, secondLabel, true, true,
          [onClosed = std::move(onClosed)](bool second) {
            if (onClosed) onClosed(second ? 1 : 0);
          },
          /*isFlip=*/false, /*isError=*/true);
      return;
    }
    platform::engine::Log::Error(title + ": " + body);
    if (onClosed) onClosed(1);
  }

 private:
  struct Shared {
    std::string text;
    platform::engine::Handle<platform::engine::GameObject> dialog;
    std::shared_ptr<std::vector<std::function<void()>>> waiting;
  };
  Shared open0_;

 public:
  void FadeAndLoadSplash() override {
    if (!HasAppRoot()) return;
    auto toSplash = [] {
      if (auto* scenes = AppRootScene()) scenes->LoadScene(SceneName::Splash);
    };
    if (FadeManager* fade = AppRootFade())
      fade->FadeIn(toSplash, FadeManager::FadeTime);
    else
      toSplash();
  }
};

std::shared_ptr<INetworkDialogs>& Slot() {
  static std::shared_ptr<INetworkDialogs> dialogs;
  return dialogs;
}

[[maybe_unused]] const bool kResetRegistered =
    platform::engine::ProcessState::Register("net.dialogs", [] { Slot() = nullptr; });

}  // namespace

INetworkDialogs& NetworkDialogs() {
  static AppDialogs appDialogs;
  if (auto& d = Slot()) return *d;
  return appDialogs;
}

void SetNetworkDialogs(std::shared_ptr<INetworkDialogs> dialogs) { Slot() = std::move(dialogs); }

}  // namespace Orvane::Network
