/*
 * Writes a desktop entry, then runs xdg-mime and waits for it to make that entry the scheme's
 * default handler. The first step that fails ends the registration with a reason, if the caller
 * passed a string for it. An entry already written stays on disk when xdg-mime fails.
 */
#include "platform/os/UrlScheme.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <vector>

extern char** environ;

namespace platform::os {

namespace {
// A quoted argument of a desktop entry's Exec line.
std::string ExecQuote(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') out += '\\';
    // A single percent sign would start a field code such as %u, so it is doubled: 50%off becomes
    // 50%%off.
    if (c == '%') out += '%';
    out += c;
  }
  return out + "\"";
}
}  // namespace

std::filesystem::path UrlSchemeEntryFile() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  // A variable set to an empty text counts as unset. With neither usable the path stays empty,
  // which RegisterUrlScheme reports as an error.
  const std::filesystem::path base = dataHome && *dataHome ? std::filesystem::path(dataHome)
                                     : home && *home       ? std::filesystem::path(home) / ".local" / "share"
                                                           : std::filesystem::path();
  return base.empty() ? base : base / "applications" / "orvane-url.desktop";
}

bool RegisterUrlScheme(const std::filesystem::path& executable, const std::string& scheme, std::string* error) {
  const std::filesystem::path file = UrlSchemeEntryFile();
  if (file.empty()) {
    if (error) *error = "neither XDG_DATA_HOME nor HOME is set";
    return false;
  }
  std::error_code ec;
  // The error code is not read: if the folder is missing, the stream below cannot open and the
  // test after it reports that.
  std::filesystem::create_directories(file.parent_path(), ec);
  {
    std::ofstream out(file, std::ios::trunc);
    out << "[Desktop Entry]\nType=Application\nName=Orvane\nNoDisplay=true\n"
        << "Exec=" << ExecQuote(executable.string()) << " --open-url %u\n"
        << "MimeType=x-scheme-handler/" << scheme << ";\n";
    if (!out) {
      if (error) *error = "cannot write " + file.string();
      return false;
    }
  }
  const std::string mime = "x-scheme-handler/" + scheme;
  const std::string entry = file.filename().string();
  // The array points into entry and mime, so both must outlive the spawn; the null ends the list.
  std::vector<char*> argv = {const_cast<char*>("xdg-mime"), const_cast<char*>("default"), const_cast<char*>(entry.c_str()),
                             const_cast<char*>(mime.c_str()), nullptr};
  pid_t pid = 0;
  if (::posix_spawnp(&pid, "xdg-mime", nullptr, nullptr, argv.data(), environ) != 0) {
    if (error) *error = "wrote " + file.string() + ", but xdg-mime (xdg-utils) could not be started";
    return false;
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  // The exit code means something only after a normal exit, so a child ended by a signal is caught
  // first.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    if (error) *error = "wrote " + file.string() + ", but xdg-mime failed";
    return false;
  }
  return true;
}

}  // namespace platform::os
