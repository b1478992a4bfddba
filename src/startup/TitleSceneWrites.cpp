/*
 * Loads the saved mailbox, appends the server's mails and writes the whole list back before
 * syncing the store; an empty batch returns before any store access.
 */
#include "startup/TitleSceneWrites.h"

#include "store/DataStore.h"
#include "store/groups/ProgressGroups.h"
#include "store/records/MessageRecords.h"

namespace Orvane::Startup {

namespace Store = Data::DataStore;

void AppendServerMessages(const std::vector<Data::Network::MessageData>& messages) {
  if (messages.empty()) return;
  std::vector<Data::MessageSaveData> list = Store::Message::LoadMessageList();
  for (const Data::Network::MessageData& message : messages) list.emplace_back(message);
  Store::Message::SaveMessageList(list);
  Store::Sync();
}

}  // namespace Orvane::Startup
