#include "startup/TitleSceneWrites.h"

#include <chrono>
#include <ctime>

#include "store/DataStore.h"
#include "store/groups/ItemGroups.h"
#include "store/groups/ProgressGroups.h"
#include "store/groups/StatusGroups.h"
#include "store/records/MessageRecords.h"

namespace Orvane::Startup {

namespace Store = Data::DataStore;

int32_t SacredBoxSeed(int32_t minute, int32_t second, int32_t millisecond) {
  return minute * 100000 + second * 1000 + millisecond;
}

void WriteReincarnationReset(int32_t minute, int32_t second, int32_t millisecond) {
  Store::Login::SaveReincarnationFirstLogin(true);
  Store::Other::SaveReceaveBoiledMackerelFlag(true);
  Store::Tutorial::SaveTutorial(0);
  Store::Tutorial::SaveAlwaysResetTutorial(0);
  Store::SacredTreasure::SaveBoxDropSeed(SacredBoxSeed(minute, second, millisecond));
}

void WriteReincarnationReset() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto millisecond =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  WriteReincarnationReset(local.tm_min, local.tm_sec, static_cast<int32_t>(millisecond));
}

void AppendServerMessages(const std::vector<Data::Network::MessageData>& messages) {
  if (messages.empty()) return;
  std::vector<Data::MessageSaveData> list = Store::Message::LoadMessageList();
  for (const Data::Network::MessageData& message : messages) list.emplace_back(message);
  Store::Message::SaveMessageList(list);
  Store::Sync();
}

}  // namespace Orvane::Startup
