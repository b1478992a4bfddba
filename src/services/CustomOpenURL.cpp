/*
 * Both entry points end in the platform's browser-tab call, with the address passed on unchanged.
 */
#include "services/CustomOpenURL.h"

#include "platform/os/BrowserTab.h"

namespace Orvane::Utility {

void CustomOpenURL::OpenURL(const std::string& url) { CustomTabs::OpenURL(url); }

void CustomTabs::OpenURL(const std::string& url) { platform::os::OpenBrowserTab(url); }

}  // namespace Orvane::Utility
