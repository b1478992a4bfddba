#pragma once
// The requests the server saw, in arrival order, for tests to assert on: entered when
// it arrives, completed when it is answered, dropped, or left by the client. A ring: the
// oldest go once it holds its capacity. Bodies and credential headers ("ApiKey", "Auth",
// "Authorization") are kept only when a test asks (KeepContents); otherwise a body is
// left empty and a credential header is not kept.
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

  // Entries kept at most (at least 1).
  void SetCapacity(size_t capacity);
  void KeepContents(bool keep);
  bool KeepsContents() const;

  uint64_t Begin(LoggedRequest entry);
  void Finish(uint64_t seq, int status, bool dropped, bool aborted);

 private:
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  Entries entries_;
  uint64_t nextSeq_ = 1;
  size_t capacity_ = 2000;
  bool keepContents_ = false;
};

}  // namespace gameserver
