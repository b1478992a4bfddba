#include "state/player/MessageReceive.h"

#include <algorithm>

#include "state/player/EnumerableExtension.h"
#include "platform/engine/Log.h"
#include "state/player/MessageDataManager.h"
#include "state/player/PaymentType.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/ShopDataController.h"

namespace Orvane {

MessageReceipt ReceiveMessages(PlayerDataManager& player, const std::vector<std::shared_ptr<MessageData>>& messages) {
  MessageReceipt receipt;
  ShopDataController& shop = player.GetShopDataController();
  std::vector<std::shared_ptr<MessageData>> received;
  for (const auto& message : messages) {
    const std::vector<int32_t> packs = message->GetPackIdList();
    if (!std::all_of(packs.begin(), packs.end(), [&shop](int32_t id) { return shop.CanGrant(id); })) {
      platform::engine::Log::Error("mail " + message->MessageSaveData().Id() +
                                   ": a pack of it cannot be granted now; the mail stays");
      receipt.kept.push_back(message);
      continue;
    }
    received.push_back(message);
  }
  // Out of the mailbox before anything is granted: the packs' save below must carry the
  // removal, or the next start would find the mail again.
  MessageDataManager& box = player.GetMessageDataManager();
  if (received.size() == 1)
    box.ReceaveMessageData(received.front());
  else if (!received.empty())
    box.ReceaveMessageData(received);
  // The loose items go first too, so the packs' save carries them as well.
  std::vector<AddItemData> routed;
  for (const auto& message : received) {
    for (const std::vector<AddItemData>& copies : message->GetPackCopyList())
      for (const AddItemData& a : copies) routed.push_back(a);
    for (AddItemData& a : message->GetItemOnlyList()) routed.push_back(std::move(a));
  }
  player.AddItemReal(routed, PaymentType::Free);
  // Every pack granted first and saved once after: the one save writes the removal and
  // all the grants together, so a stop leaves either the mail or everything it carried.
  bool granted = false;
  for (const auto& message : received)
    for (int32_t pack : message->GetPackIdList())
      if (auto list = shop.GrantUnsaved(player, pack, false)) {
        granted = true;
        for (AddItemData& a : *list) receipt.items.push_back(std::move(a));
      }
  if (granted) player.SaveData(PlayerDataManager::SaveDataUpload::Force);
  for (AddItemData& a : routed) receipt.items.push_back(std::move(a));
  receipt.items = EnumerableExtension::Organize(receipt.items);
  return receipt;
}

}  // namespace Orvane
