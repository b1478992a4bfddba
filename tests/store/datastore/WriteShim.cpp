#include "WriteShim.h"

#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <string>

namespace storetest::shim {
namespace {

struct State {
  std::atomic<bool> armed{false};
  std::string folder;
  int writeFailAt = INT_MAX;
  int renameFailAt = INT_MAX;
  int writeError = 0;
  int renameError = 0;
  int writes = 0;
  int renames = 0;
};

State& S() {
  static State state;
  return state;
}

bool Inside(const char* path) {
  const std::string& folder = S().folder;
  return path != nullptr && std::string(path).compare(0, folder.size(), folder) == 0;
}

bool FdInside(int fd) {
  char link[64];
  std::snprintf(link, sizeof(link), "/proc/self/fd/%d", fd);
  char target[PATH_MAX];
  const ssize_t n = ::readlink(link, target, sizeof(target) - 1);
  if (n <= 0) return false;
  target[n] = '\0';
  return Inside(target);
}

void Arm(const std::filesystem::path& folder, int writeAt, int writeError, int renameAt, int renameError) {
  State& s = S();
  s.armed = false;
  s.folder = std::filesystem::absolute(folder).string();
  s.writeFailAt = writeAt;
  s.writeError = writeError;
  s.renameFailAt = renameAt;
  s.renameError = renameError;
  s.writes = 0;
  s.renames = 0;
  s.armed = true;
}

}  // namespace

void FailWritesFrom(const std::filesystem::path& folder, int n, int error) { Arm(folder, n, error, INT_MAX, 0); }
void FailRenamesFrom(const std::filesystem::path& folder, int n, int error) { Arm(folder, INT_MAX, 0, n, error); }
void Count(const std::filesystem::path& folder) { Arm(folder, INT_MAX, 0, INT_MAX, 0); }
void Disarm() { S().armed = false; }
int Writes() { return S().writes; }
int Renames() { return S().renames; }

}  // namespace storetest::shim


extern "C" ssize_t write(int fd, const void* data, size_t size) {
  using Fn = ssize_t (*)(int, const void*, size_t);
  static const Fn real = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, "write"));
  auto& s = storetest::shim::S();
  if (s.armed && fd > 2 && storetest::shim::FdInside(fd) && ++s.writes >= s.writeFailAt) {
    errno = s.writeError;
    return -1;
  }
  return real(fd, data, size);
}

extern "C" int rename(const char* from, const char* to) noexcept {
  using Fn = int (*)(const char*, const char*);
  static const Fn real = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, "rename"));
  auto& s = storetest::shim::S();
  if (s.armed && (storetest::shim::Inside(from) || storetest::shim::Inside(to)) && ++s.renames >= s.renameFailAt) {
    errno = s.renameError;
    return -1;
  }
  return real(from, to);
}
