#pragma once
// Registers the game for its URL scheme on the desktop: a desktop entry in the user's
// applications folder whose command hands the link to the game (--open-url), made the
// scheme's handler with xdg-mime.
#include <filesystem>
#include <string>

namespace platform::os {

// The entry's file: $XDG_DATA_HOME (else ~/.local/share)/applications/orvane-url.desktop.
std::filesystem::path UrlSchemeEntryFile();
// Writes the entry for the executable and runs xdg-mime; false with the reason.
bool RegisterUrlScheme(const std::filesystem::path& executable, const std::string& scheme, std::string* error);

}  // namespace platform::os
