#pragma once
// What the title scene writes into the save store for the next game scene: the
// reincarnation reset's marks and seeds, and the server's mails added to the mailbox.
#include <cstdint>
#include <vector>

#include "net/records/UserRecords.h"

namespace Orvane::Startup {

// The reincarnation reset's writes for the next start: its first-login mark and the
// gift, the main and replayed tutorial sets cleared (the kept set, the completed list
// and the tutorial switch stay), and a new sacred-box seed from the device clock's
// minute, second and millisecond.
void WriteReincarnationReset(int32_t minute, int32_t second, int32_t millisecond);
// The same, read from the device clock now.
void WriteReincarnationReset();
// The seed the reset writes at that moment of the device clock.
int32_t SacredBoxSeed(int32_t minute, int32_t second, int32_t millisecond);

// One saved mail per server mail, appended to the saved mailbox in order, then the
// mailbox file written; nothing for none.
void AppendServerMessages(const std::vector<Data::Network::MessageData>& messages);

}  // namespace Orvane::Startup
