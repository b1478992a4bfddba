#include "net/NetworkDialogs.h"

#include "core/SceneManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "shell/Director.h"

namespace Orvane::Network {
namespace {

DialogManager* Dialogs() {
  if (Director::IsNull()) return nullptr;
  return Director::I()->Dialog();
}

// Until the game's dialogs exist: the app root's loading cover, and each dialog logged
// and closed at once (the retry dialog as its second button: give up).
class StandInDialogs final : public INetworkDialogs {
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
  void OpenDialog0(const std::string& title, const std::string& body, std::function<void()> onClosed) override {
    platform::engine::Log::Error(title + ": " + body);
    if (onClosed) onClosed();
  }
  void OpenDialog2(const std::string& title, const std::string& body, const std::string&, const std::string&,
                   std::function<void(int)> onClosed) override {
    platform::engine::Log::Error(title + ": " + body);
    if (onClosed) onClosed(1);
  }
  void FadeAndLoadSplash() override {
    if (Director::IsNull()) return;
    if (auto* scenes = Director::I()->Scene()) scenes->LoadScene(SceneName::Splash);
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
  static StandInDialogs standIn;
  if (auto& d = Slot()) return *d;
  return standIn;
}

void SetNetworkDialogs(std::shared_ptr<INetworkDialogs> dialogs) { Slot() = std::move(dialogs); }

}  // namespace Orvane::Network
