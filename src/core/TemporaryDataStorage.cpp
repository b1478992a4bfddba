/*
 * Keeps scene hand-over values in a map keyed by the key's name; adding replaces, and lookups
 * report absence without creating an entry.
 */
#include "core/TemporaryDataStorage.h"

namespace Orvane::Utility {

void TemporaryDataStorage::Add(TempKey keyName, std::any value) {
  data_.insert_or_assign(std::string(TempKeyName(keyName)), std::move(value));
}

bool TemporaryDataStorage::Remove(TempKey keyName) {
  auto it = data_.find(TempKeyName(keyName));
  if (it == data_.end()) return false;
  data_.erase(it);
  return true;
}

// True for a stored "no value" as well, since only the key counts.
bool TemporaryDataStorage::Exists(TempKey keyName) const { return Find(keyName) != nullptr; }

void TemporaryDataStorage::Clear() { data_.clear(); }

// The pointer refers into the map and ends with its entry, on Remove or Clear.
const std::any* TemporaryDataStorage::Find(TempKey keyName) const {
  auto it = data_.find(TempKeyName(keyName));
  return it == data_.end() ? nullptr : &it->second;
}

}  // namespace Orvane::Utility
