#include "store/groups/GroupCommon.h"

#include <cstdio>

namespace Orvane::Data::DataStore::detail {

std::string FallbackKey(const char* message, int32_t value) {
  std::string key = std::to_string(value);
  std::fprintf(stderr, "[DataStore] %s %s\n", message, key.c_str());
  return key;
}

}  // namespace Orvane::Data::DataStore::detail
