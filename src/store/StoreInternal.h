#pragma once
// Shared by the store's own sources; not for the topic groups.
#include <map>
#include <optional>
#include <string>

#include "store/DataStore.h"

namespace Orvane::Data::DataStore {

// The store's lines in the app's log. Never given a secret.
void Log(const std::string& message);
void LogWarning(const std::string& message);
void LogError(const std::string& message);
std::string StampWord();
std::string SaveDataPassword();
const Hooks& CurrentHooks();
// The check of a cloud copy before anything changes: its stored files by kind, or none
// (with the reason) when the copy is not Base64 of a readable archive, names an unknown
// entry, inflates beyond the limits or holds an entry that is no save file of the
// password (decrypted and parsed, no value interpreted).
std::optional<std::map<SaveFileKind, Bytes>> ReadCopy(const std::string& saveData, const std::string& password,
                                                      std::string* refused);
// Settles a restore of a cloud copy left by an earlier run: finishes one that was
// committed when all its staged files are still sound, puts the earlier files back when
// it cannot be finished, drops one that was staged but never committed; with none left,
// removes the files the last restore kept aside. Part of the start-up repair.
void CompletePendingRestore();

}  // namespace Orvane::Data::DataStore
