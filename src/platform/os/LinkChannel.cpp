/*
 * Passes a link from one process to another over a Unix stream socket whose name is derived from
 * the data folder. The constructor works out that name, and both sides must reach the same one to
 * meet. HandOver is the sending side: it connects, writes the whole link and closes, and the close
 * marks the link's end. Listen claims the name for the receiving side, and Poll then accepts
 * waiting senders, checks their user and delivers each complete link through DeliverDeepLink.
 * Without a successful Listen, Poll does nothing.
 */
#include "platform/os/LinkChannel.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "platform/engine/Log.h"
#include "platform/os/DeepLinks.h"

namespace platform::os {

namespace {

// Applies on both sides: HandOver refuses a longer link and Poll drops one. Exactly 8192 bytes
// still pass.
constexpr size_t kMostLinkBytes = 8192;
// What one Poll may spend reading its senders, all of them together.
constexpr std::chrono::milliseconds kReadDeadline{100};

// The user's own folder: $XDG_RUNTIME_DIR, else /tmp/orvane-<uid>, made 0700 and checked
// to be this user's real folder.
std::filesystem::path UserFolder() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::filesystem::path base = runtime && *runtime ? std::filesystem::path(runtime)
                                                   : std::filesystem::path("/tmp") / ("orvane-" + std::to_string(::getuid()));
  const std::filesystem::path folder = base / "orvane";
  ::mkdir(base.c_str(), 0700);
  ::mkdir(folder.c_str(), 0700);
  struct stat st {};
  // The mkdir results are ignored because the folders may already exist, so this check decides.
  // lstat does not follow a symbolic link, so a link in the folder's place is refused. Mode 0755
  // is refused too: 0755 & 077 leaves 055.
  if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid() || (st.st_mode & 077) != 0)
    return {};
  return folder;
}

bool Address(const std::filesystem::path& path, sockaddr_un& addr) {
  std::memset(&addr, 0, sizeof addr);
  addr.sun_family = AF_UNIX;
  // The strict limit keeps one byte of the zeroed sun_path as the terminator.
  if (path.empty() || path.native().size() >= sizeof addr.sun_path) return false;
  std::memcpy(addr.sun_path, path.c_str(), path.native().size());
  return true;
}

}  // namespace

LinkChannel::LinkChannel(const std::filesystem::path& dataFolder) {
  const std::filesystem::path folder = UserFolder();
  if (folder.empty()) return;
  std::error_code ec;
  // Different spellings of one folder must give the same key, or a second launch would miss the
  // running game.
  const std::filesystem::path canonical = std::filesystem::weakly_canonical(dataFolder, ec);
  const size_t key = std::hash<std::string>{}((ec ? dataFolder : canonical).string());
  path_ = folder / ("links-" + std::to_string(key) + ".sock");
}

LinkChannel::~LinkChannel() {
  // Only the object that listens removes the socket file; one used just for HandOver must leave
  // the running game's in place.
  if (listener_ >= 0) {
    ::close(listener_);
    ::unlink(path_.c_str());
  }
}

bool LinkChannel::HandOver(const std::string& url) {
  sockaddr_un addr{};
  if (!Address(path_, addr) || url.size() > kMostLinkBytes) return false;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  bool sent = false;
  if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
    size_t done = 0;
    while (done < url.size()) {
      // send may take only part of the link. MSG_NOSIGNAL turns a closed peer into an error
      // instead of a SIGPIPE.
      const ssize_t n = ::send(fd, url.data() + done, url.size() - done, MSG_NOSIGNAL);
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    sent = done == url.size();
  }
  ::close(fd);
  return sent;
}

bool LinkChannel::Listen(std::string* error) {
  sockaddr_un addr{};
  if (!Address(path_, addr)) {
    if (error) *error = "no private folder for the link socket";
    return false;
  }
  // A socket nobody answers is left from a game that ended: take its place.
  const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (probe >= 0) {
    // A live game sees this probe as a sender that closes without bytes, which Poll ignores as an
    // empty link.
    const bool live = ::connect(probe, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    ::close(probe);
    if (live) {
      if (error) *error = "another game of this data folder takes the links";
      return false;
    }
  }
  ::unlink(path_.c_str());
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::chmod(path_.c_str(), 0600) != 0 ||
      ::listen(fd, 4) != 0) {
    // Read before close, which may change errno.
    if (error) *error = std::strerror(errno);
    if (fd >= 0) ::close(fd);
    return false;
  }
  listener_ = fd;
  return true;
}

void LinkChannel::Poll() {
  if (listener_ < 0) return;
  // Runs on the main thread once a frame: every sender of this call shares one short
  // deadline, so a sender that trickles its bytes costs a frame at most, never a freeze.
  const auto deadline = std::chrono::steady_clock::now() + kReadDeadline;
  for (;;) {
    const int peer = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (peer < 0) return;
    ucred cred{};
    socklen_t len = sizeof cred;
    const bool sameUser =
        ::getsockopt(peer, SOL_SOCKET, SO_PEERCRED, &cred, &len) == 0 && cred.uid == ::getuid();
    std::string url;
    bool whole = false;
    if (sameUser) {
      // The sender writes the link and closes.
      char buffer[1024];
      for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd p{peer, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
        const ssize_t n = ::recv(peer, buffer, sizeof buffer, 0);
        // Zero bytes means the sender closed, the only sign that the link is complete.
        if (n == 0) whole = true;
        if (n <= 0) break;
        url.append(buffer, static_cast<size_t>(n));
        if (url.size() > kMostLinkBytes) break;
      }
    }
    ::close(peer);
    if (!sameUser) {
      engine::Log::Warning("a link from another user was refused");
    } else if (url.size() > kMostLinkBytes) {
      // Tested before whole, since an overlong link also leaves the loop with whole false.
      engine::Log::Warning("a link longer than " + std::to_string(kMostLinkBytes) + " bytes was dropped");
    } else if (!whole) {
      engine::Log::Warning("a link sender that did not finish in time was dropped");
    } else if (!url.empty()) {
      engine::Log::Info("a link from a second launch arrived");
      DeliverDeepLink(url);
    }
    // Senders still queued wait for the next call.
    if (std::chrono::steady_clock::now() >= deadline) return;
  }
}

}  // namespace platform::os
