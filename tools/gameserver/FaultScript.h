#pragma once
// The per-path fault script: what the server does instead of answering a path, for the
// next N requests or always. Rules are tried in the order they were added; the first
// live rule that matches a request applies and counts one use.
//
// File form, a JSON list (or {"faults": [...]}) of objects:
//   {"path": "/prod/test/echo", "method": "GET", "status": 500, "body": "<html></html>",
//    "content_type": "text/html", "location": "https://localhost:1/x", "delay_ms": 2000,
//    "redirects": 6, "drop": true, "count": 1}
// Only "path" is required; "count" -1 (the default) applies always.
#include <chrono>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gameserver {

struct Fault {
  std::string method;  // "GET", "POST"; empty: any
  std::string path;    // from the server root, without the query ("/prod/users/login")
  std::optional<int> status;       // answered with this status (200 when only a body is set)
  std::optional<std::string> body;  // answered with these bytes as they stand
  std::string contentType = "application/json";
  std::string location;  // sent as the answer's "Location" header; empty: none
  std::chrono::milliseconds delay{0};  // waited before anything else
  int redirects = 0;  // a chain of this many 307 hops before the rest of the fault
  bool drop = false;  // the connection is closed without a reply
  int count = -1;     // requests it applies to; -1: always

  // Whether it changes the answer itself (else the path's handler answers).
  bool Answers() const { return status.has_value() || body.has_value(); }
};

class FaultScript {
 public:
  void Add(Fault fault);
  void Clear();
  size_t Size() const;

  // Replaces the rules by a file's or a text's; false with the reason when malformed
  // (the rules stay as they were).
  bool LoadFile(const std::filesystem::path& path, std::string* error);
  bool LoadText(std::string_view text, std::string* error);

  // The rule for a request, counting one use; nothing when none applies.
  std::optional<Fault> Take(std::string_view method, std::string_view path);

 private:
  mutable std::mutex mutex_;
  std::vector<Fault> rules_;
};

}  // namespace gameserver
