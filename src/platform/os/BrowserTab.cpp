#include "platform/os/BrowserTab.h"

#include <memory>

#include "platform/config/Settings.h"
#include "platform/engine/Log.h"
#include "platform/http/HttpService.h"
#include "platform/os/DeepLinks.h"
#include "platform/os/SystemOpener.h"

namespace platform::os {

namespace {

constexpr int kMostRedirects = 10;

bool IsAppLink(const std::string& url) {
  const std::string prefix = std::string(kAppScheme) + ":";
  return url.size() > prefix.size() && url.compare(0, prefix.size(), prefix) == 0;
}

// One hop; the next is sent from the reply's callback, on the main thread.
void Follow(std::string url, int hops) {
  http::Request request;
  request.url = std::move(url);
  request.redirectLimit = 0;
  http::HttpService::Get().Send(std::move(request), [hops](const http::Reply& reply) {
    // Redirects are taken here, one hop at a time (the client reports the hop it did
    // not follow as its own error).
    const auto location = reply.Header("Location");
    const bool redirect = reply.status >= 300 && reply.status < 400 && location;
    if (!redirect && !reply.transportError.empty()) {
      engine::Log::Warning("browser tab: the page did not load: " + reply.transportError);
      return;
    }
    if (!redirect) {
      engine::Log::Info("browser tab: page loaded, status " + std::to_string(reply.status));
      return;
    }
    if (IsAppLink(*location)) {
      // The address carries a sign-in code: it is handed on, never logged.
      engine::Log::Info("browser tab: back to the game");
      DeliverDeepLink(*location);
    } else if (!IsOpenableUrl(*location)) {
      engine::Log::Warning("browser tab: a redirect to an address that is not http or https was not followed");
    } else if (hops >= kMostRedirects) {
      engine::Log::Warning("browser tab: too many redirects");
    } else {
      Follow(*location, hops + 1);
    }
  });
}

}  // namespace

bool OpenBrowserTab(const std::string& url) {
  const std::string mode = config::Settings::Instance().GetString("os.browser", "system");
  if (mode != "follow") return OpenUrl(url);
  if (!IsOpenableUrl(url)) {
    engine::Log::Warning("browser tab: only http and https addresses are opened");
    return false;
  }
  Follow(url, 0);
  return true;
}

}  // namespace platform::os
