/*
 * Stands in front of the C library's write, rename, fsync, link, unlink and remove, so that tests
 * can make file operations in one folder fail or kill the process between two of them. Each
 * wrapper looks up the real function once through dlsym and forwards to it, consulting a single
 * shared State. Arm resets that state and names the folder; while disarmed, the wrappers just pass
 * calls on.
 */
#include "WriteShim.h"

#include <dlfcn.h>
#include <signal.h>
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
  // INT_MAX stands for "never fail", as the counter does not get that far.
  int writeFailAt = INT_MAX;
  int renameFailAt = INT_MAX;
  int writeError = 0;
  int renameError = 0;
  int writes = 0;
  int renames = 0;
  bool countSteps = false;
  int killAt = 0;
  int steps = 0;
};

// Built on first use, since a wrapped call may come before this file's own globals would be
// initialised.
State& S() {
  static State state;
  return state;
}

// A comparison of text: a relative path does not match the absolute folder.
bool Inside(const char* path) {
  const std::string& folder = S().folder;
  return path != nullptr && std::string(path).compare(0, folder.size(), folder) == 0;
}

// The kernel's link gives the resolved path of the open file, so the folder must be armed without
// symbolic links in it for writes to match. readlink adds no terminator, hence the byte kept free.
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
  // Lowered first and raised last, so that no wrapper acts on half-set fields.
  s.armed = false;
  s.folder = std::filesystem::absolute(folder).string();
  s.writeFailAt = writeAt;
  s.writeError = writeError;
  s.renameFailAt = renameAt;
  s.renameError = renameError;
  s.writes = 0;
  s.renames = 0;
  s.countSteps = false;
  s.killAt = 0;
  s.steps = 0;
  s.armed = true;
}

// One ordered step in the folder that took effect: counted, and the process dies right
// after the chosen one.
void Step() {
  State& s = S();
  ++s.steps;
  // SIGKILL cannot be caught, so no destructor or exit handler tidies up. With killAt 2, a rename
  // and then an fsync end the process before fsync returns to its caller; 0 just counts.
  if (s.killAt > 0 && s.steps >= s.killAt) ::kill(::getpid(), SIGKILL);
}

}  // namespace

// n counts from 1 and the failure lasts: with n = 3 two writes pass, and the third and all later
// ones fail until the shim is disarmed or armed anew.
void FailWritesFrom(const std::filesystem::path& folder, int n, int error) { Arm(folder, n, error, INT_MAX, 0); }
void FailRenamesFrom(const std::filesystem::path& folder, int n, int error) { Arm(folder, INT_MAX, 0, n, error); }
void Count(const std::filesystem::path& folder) { Arm(folder, INT_MAX, 0, INT_MAX, 0); }
void CountSteps(const std::filesystem::path& folder, int killAt) {
  Arm(folder, INT_MAX, 0, INT_MAX, 0);
  // Set after Arm, which clears both fields.
  S().countSteps = true;
  S().killAt = killAt;
}
// The counters keep their values until the next Arm.
void Disarm() { S().armed = false; }
int Steps() { return S().steps; }
int Writes() { return S().writes; }
int Renames() { return S().renames; }

}  // namespace storetest::shim


extern "C" ssize_t write(int fd, const void* data, size_t size) {
  using Fn = ssize_t (*)(int, const void*, size_t);
  static const Fn real = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, "write"));
  auto& s = storetest::shim::S();
  // The increment comes last in the chain, so just writes to files in the folder are counted;
  // standard streams are left out. A refused write stores no bytes at all.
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
  const bool inside = s.armed && (storetest::shim::Inside(from) || storetest::shim::Inside(to));
  // Failed attempts count here as well, whereas a step needs a rename that succeeded.
  if (inside && ++s.renames >= s.renameFailAt) {
    errno = s.renameError;
    return -1;
  }
  const int rc = real(from, to);
  if (inside && s.countSteps && rc == 0) storetest::shim::Step();
  return rc;
}

extern "C" int fsync(int fd) {
  using Fn = int (*)(int);
  static const Fn real = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, "fsync"));
  auto& s = storetest::shim::S();
  // The real call runs first, so a kill finds its effect already in place.
  const int rc = real(fd);
  if (s.armed && s.countSteps && rc == 0 && storetest::shim::FdInside(fd)) storetest::shim::Step();
  return rc;
}

extern "C" int link(const char* from, const char* to) noexcept {
  using Fn = int (*)(const char*, const char*);
  static const Fn real = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, "link"));
  auto& s = storetest::shim::S();
  const int rc = real(from, to);
  if (s.armed && s.countSteps && rc == 0 && (storetest::shim::Inside(from) || storetest::shim::Inside(to))) {
    storetest::shim::Step();
  }
  return rc;
}

extern "C" int unlink(const char* path) noexcept {
  using Fn = int (*)(const char*);
  static const Fn real = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, "unlink"));
  auto& s = storetest::shim::S();
  const int rc = real(path);
  if (s.armed && s.countSteps && rc == 0 && storetest::shim::Inside(path)) storetest::shim::Step();
  return rc;
}

extern "C" int remove(const char* path) noexcept {
  using Fn = int (*)(const char*);
  static const Fn real = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, "remove"));
  auto& s = storetest::shim::S();
  const int rc = real(path);
  if (s.armed && s.countSteps && rc == 0 && storetest::shim::Inside(path)) storetest::shim::Step();
  return rc;
}
