/*
 * Binds the shell dialogs' two hooks to the services behind them.
 */
#include "services/ShellServiceHooks.h"

#include "services/RequestStoreReview.h"
#include "services/WebViewManager.h"
#include "shell/DialogManager.h"
#include "shell/ReviewDialog.h"

namespace Orvane {

void InstallShellServiceHooks() {
  DialogManager::SetAttachWebPages([](platform::engine::GameObject& host) {
    auto* manager = host.GetOrAddComponent<Utility::WebViewManager>();
    // One component fills both fields; asking the same host again reuses it.
    return AttachedWebPages{manager, manager};
  });
  ReviewDialog::SetRequestStoreReview([] { RequestStoreReview::Request(); });
}

}  // namespace Orvane
