#pragma once
// Every request the server saw, in arrival order, for tests to assert on: entered when
// it arrives, completed when it is answered, dropped, or left by the client.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gameserver {

struct LoggedRequest {
  uint64_t seq = 0;
  std::string method;
  std::string path;   // from the server root
  std::string query;  // raw, without "?"
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  int remotePort = 0;  // the client's port: one per connection
  bool finished = false;
  int status = 0;        // the status answered; 0 while open, dropped or aborted
  bool dropped = false;  // closed by a fault without a reply
  bool aborted = false;  // the client left before the reply

  std::optional<std::string> Header(std::string_view name) const;
};

class RequestLog {
 public:
  using Entries = std::vector<LoggedRequest>;

  Entries All() const;
  Entries ForPath(std::string_view path) const;
  size_t Size() const;
  void Clear();
  // Waits until `until` holds for the entries or `timeout` passes; whether it held.
  bool WaitUntil(const std::function<bool(const Entries&)>& until, std::chrono::milliseconds timeout) const;

  uint64_t Begin(LoggedRequest entry);
  void Finish(uint64_t seq, int status, bool dropped, bool aborted);

 private:
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  Entries entries_;
  uint64_t nextSeq_ = 1;
};

}  // namespace gameserver
