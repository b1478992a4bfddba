#pragma once
// Receiving mailbox messages as the mailbox screens do.
#include <memory>
#include <vector>

#include "state/player/AddItemData.h"

namespace Orvane {

class MessageData;
class PlayerDataManager;

struct MessageReceipt {
  // What was granted, merged by id in order of first appearance: what the received
  // messages showed.
  std::vector<AddItemData> items;
  // The messages left in the mailbox: a pack of theirs cannot be granted now.
  std::vector<std::shared_ptr<MessageData>> kept;
};

// Grants what the messages carry and removes them from the mailbox: each pack through
// the shop's unpaid purchase (its contents with the row's gems, the purchase recorded),
// the further copies of a pack of many through the item-grant router, and the other
// items as free items to the saved amounts. A message with a pack the shop cannot
// grant now is left whole, so nothing it carries is lost. One message or many, the
// mailbox tells of one change, and a receipt with packs saves once, with a forced upload.
MessageReceipt ReceiveMessages(PlayerDataManager& player, const std::vector<std::shared_ptr<MessageData>>& messages);

}  // namespace Orvane
