#pragma once
// The debug save server's client: numbered save slots and the game server's backups.
// It reads the raw reply body itself; every failure ends in a dialog of its own and then
// a null (or false) result. A reply that is not a JSON object, or lacks "data", is not
// delivered at all.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "net/records/DebugRecords.h"

namespace Orvane::Network {

class DebugRestClient {
 public:
  // The slot's cloud copy; null after a failure or when its "md5" does not match it.
  static void DownloadData(int32_t id, std::function<void(const std::optional<std::string>&)> onComplete);
  static void UploadData(int32_t id, const std::string& title, std::function<void(bool)> completed);
  // An upload of the empty copy with an empty title.
  static void DeleteData(int32_t id, std::function<void(bool)> completed);
  static void UpdateDataList(int32_t index,
                             std::function<void(const std::optional<std::vector<Data::Network::DebugSaveData>>&)> onComplete);
  static void SearchBackUpData(const std::string& id, bool isDevelop,
                               std::function<void(const std::optional<std::vector<Data::Network::DebugBackUpData>>&)> onComplete);
  static void DownloadBackUpData(const std::string& id, const std::string& key, bool isDevelop,
                                 std::function<void(const std::optional<Data::Network::DebugBackUpData>&)> completed);
  static std::string GetEnvironmentName(bool isDevelop) { return isDevelop ? "dev" : "prod"; }
};

}  // namespace Orvane::Network
