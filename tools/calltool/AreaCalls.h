#pragma once
// The area commands of calltool: each logs in (at the game server, and for "coop" at
// the cooperation server too), runs the client operations it names in order and prints
// what each completion or error action received.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "net/records/UserRecords.h"

namespace calltool {

// Frames until done() holds; false when the tool's time limit passed first.
using Until = std::function<bool(const std::function<bool()>& done)>;

struct AreaCall {
  std::string area;               // "shop", "receipt", "invite", "ranking", "coop"
  std::vector<std::string> args;  // what follows it on the command line
  Orvane::Data::Network::LoginInfo account;
  std::string receiptKey;   // signs the receipt of "receipt"
  std::string transaction;  // its transaction id
  // "coop": the sister app whose account --user is; 0 for this game's own account.
  int32_t app = 0;
};

// "buy [TYPE|settle]": logged in, on the data folder already set.
int RunBuy(const AreaCall& call, const Until& until);

// The exit status: 0 when every operation completed (for "receipt": accepted, then
// answered 40025), 1 otherwise, 2 for arguments it does not know.
int RunAreaCall(const AreaCall& call, const Until& until);

}  // namespace calltool
