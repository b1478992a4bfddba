/*
 * Turns an enum number that has no key text into a key, logging it first; 7 gives "7".
 */
#include "store/groups/GroupCommon.h"

#include "platform/engine/Log.h"

namespace Orvane::Data::DataStore::detail {

std::string FallbackKey(const char* message, int32_t value) {
  std::string key = std::to_string(value);
  platform::engine::Log::Error(std::string(message) + " " + key);
  return key;
}

}  // namespace Orvane::Data::DataStore::detail
