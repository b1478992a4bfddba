#pragma once
// The save files' key ahead of the first file the game opens or writes.

namespace Orvane::Data::DataStore {

// Starts deriving the key of the build settings' save password on a worker thread, for
// the start-up to call once the settings are read; the first save file then finds it
// ready. Does nothing when no password is configured.
void PrepareSaveKey();

}  // namespace Orvane::Data::DataStore
