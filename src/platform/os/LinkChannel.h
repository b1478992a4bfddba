#pragma once
// One running game per data folder takes the links of later launches: a second
// "orvane --open-url URL" hands its link over through a local socket that only this user
// can open (in a 0700 folder of the user's runtime directory, the peer's user checked)
// and exits; the running game delivers it as a deep link on the main thread.
#include <filesystem>
#include <optional>
#include <string>

namespace platform::os {

class LinkChannel {
 public:
  explicit LinkChannel(const std::filesystem::path& dataFolder);
  ~LinkChannel();
  LinkChannel(const LinkChannel&) = delete;
  LinkChannel& operator=(const LinkChannel&) = delete;

  // True when a running game took the link.
  bool HandOver(const std::string& url);
  // Starts taking links; false when another game of the folder already does, or the
  // socket cannot be made (the reason in *error).
  bool Listen(std::string* error);
  // The links that arrived since the last call, delivered as deep links.
  void Poll();

  const std::filesystem::path& SocketPath() const { return path_; }

 private:
  std::filesystem::path path_;
  int listener_ = -1;
};

}  // namespace platform::os
