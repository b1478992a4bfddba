#pragma once
// Shared by the store's own sources; not for the topic groups.
#include <string>

#include "store/DataStore.h"

namespace Orvane::Data::DataStore {

// Development log of the store. Never given a secret.
void Log(const std::string& message);
std::string StampWord();
const Hooks& CurrentHooks();

}  // namespace Orvane::Data::DataStore
