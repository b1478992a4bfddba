#pragma once
// A server notice as the title scene hands it on: its page path per language, when it
// shows and in which order.
#include <cstdint>
#include <string>

namespace Orvane::Network {

// A server text in the five languages.
struct LocalizeText {
  std::string jp;
  std::string en;
  std::string kr;
  std::string tw;
  std::string cn;
};

struct NoticeData {
  int64_t id = 0;
  int64_t bnf = 0;
  int64_t exp = 0;
  bool full = false;   // open in a full-size web view
  LocalizeText path;   // page path per language
  bool force = false;  // show at start-up
  int32_t pr = 0;      // display order
};

}  // namespace Orvane::Network
