#pragma once
// What the title scene writes into the save store for the next game scene: the server's
// mails added to the mailbox.
#include <cstdint>
#include <vector>

#include "net/records/UserRecords.h"

namespace Orvane::Startup {

// One saved mail per server mail, appended to the saved mailbox in order, then the
// mailbox file written; nothing for none.
void AppendServerMessages(const std::vector<Data::Network::MessageData>& messages);

}  // namespace Orvane::Startup
