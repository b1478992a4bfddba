#pragma once
// Shared by the store's own sources; not for the topic groups.
#include <string>

#include "store/DataStore.h"

namespace Orvane::Data::DataStore {

// The store's lines in the app's log. Never given a secret.
void Log(const std::string& message);
void LogWarning(const std::string& message);
void LogError(const std::string& message);
std::string StampWord();
const Hooks& CurrentHooks();
// Finishes a restore of a cloud copy that was committed but not completed, or drops
// one that was staged but never committed. Part of the start-up repair.
void CompletePendingRestore();

}  // namespace Orvane::Data::DataStore
