#pragma once
// Links of the app's own URL scheme that the system hands to the game: the one that
// started it (orvane --open-url) and those that arrive while it runs. Delivered on the
// main thread through one event.
#include <string>

#include "platform/engine/Signal.h"

namespace platform::os {

// The link the app was started with; empty when none.
const std::string& LaunchDeepLink();
void SetLaunchDeepLink(std::string url);

// Raised once for every link delivered while the game runs.
engine::Signal<const std::string&>& DeepLinkActivated();
// Main thread only.
void DeliverDeepLink(const std::string& url);

}  // namespace platform::os
