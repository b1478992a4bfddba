#pragma once
// Browser tabs for sign-in pages. With the setting os.browser "system" (the default) the
// address goes to the desktop's browser; with "follow" the page is fetched through the
// engine's HTTP client and its redirects followed, and a redirect to the game's own
// scheme is handed over as a deep link, as a browser would. Only http and https
// addresses are opened or followed.
#include <string>

namespace platform::os {

// The scheme whose links come back to the game.
inline constexpr const char* kAppScheme = "mellowfinch";

// False when the address is refused or the opener could not start.
bool OpenBrowserTab(const std::string& url);

}  // namespace platform::os
