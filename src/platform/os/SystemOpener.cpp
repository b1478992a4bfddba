#include "platform/os/SystemOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"

extern char** environ;

namespace platform::os {

namespace {

Opener& Current() {
  static Opener opener;
  return opener;
}
const bool kResetRegistered = engine::ProcessState::Register("os.opener", [] { Current() = nullptr; });

// xdg-open in a child of its own, not waited for: the browser may run long. The
// address is one argument, never parsed by a shell.
bool XdgOpen(const std::string& url) {
  // Earlier openers that have ended are reaped here, so none stays a zombie.
  static std::vector<pid_t> children;
  std::erase_if(children, [](pid_t child) { return ::waitpid(child, nullptr, WNOHANG) != 0; });
  pid_t pid = 0;
  const char* argv[] = {"xdg-open", url.c_str(), nullptr};
  const int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ);
  if (rc != 0) {
    engine::Log::Error("the browser could not be started (xdg-open missing?)");
    return false;
  }
  children.push_back(pid);
  return true;
}

}  // namespace

bool IsOpenableUrl(const std::string& url) {
  size_t rest = 0;
  if (url.rfind("https://", 0) == 0)
    rest = 8;
  else if (url.rfind("http://", 0) == 0)
    rest = 7;
  else
    return false;
  if (url.size() <= rest || url[rest] == '/') return false;
  for (char c : url)
    if (std::iscntrl(static_cast<unsigned char>(c)) || c == ' ') return false;
  return true;
}

bool OpenUrl(const std::string& url) {
  (void)kResetRegistered;
  if (!IsOpenableUrl(url)) {
    engine::Log::Warning("refused to open an address that is not http or https");
    return false;
  }
  if (Current()) return Current()(url);
  return XdgOpen(url);
}

void SetOpener(Opener opener) { Current() = std::move(opener); }

}  // namespace platform::os
