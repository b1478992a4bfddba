#pragma once
// The system opener: hands a web address to the desktop's browser (xdg-open from
// xdg-utils). Only http and https addresses are opened; anything else is refused and
// logged, so an address from data or a server never starts another program. Tests put
// a recording opener in its place.
#include <functional>
#include <string>

namespace platform::os {

// Whether the address is one the opener hands on: http:// or https:// with a host and
// no control characters or blanks.
bool IsOpenableUrl(const std::string& url);

// Opens the address; false when it is refused or the opener could not be started.
bool OpenUrl(const std::string& url);

// Replaces the opener that receives accepted addresses (nullptr: xdg-open again). The
// process-state reset restores xdg-open.
using Opener = std::function<bool(const std::string& url)>;
void SetOpener(Opener opener);

}  // namespace platform::os
