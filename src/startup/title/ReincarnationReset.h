#pragma once
// The reincarnation a player started in the game, applied to the save files at the next
// title visit: what survives is kept, the rest starts over, part of the old life becomes
// the previous-life record, and every changed file is written in one commit together
// with the cleared reset flag.
#include <cstdint>

#include "core/GameTypes.h"

namespace Orvane::Utility {
class MasterDataManager;
}

namespace Orvane::Startup {

// What an old weapon, armour, special-move or tactics row is worth to the next life.
int32_t PreviousLifeValue(RarityType rarity, int32_t quantity);

// The sacred-box seed of that moment of the device clock.
int32_t SacredBoxSeed(int32_t minute, int32_t second, int32_t millisecond);

struct ReincarnationResetResult {
  bool applied = false;       // false: no reset was pending, nothing changed
  int32_t reincarnationCount = 0;
};

// Applies a pending reset: every write, then one commit of all changed files (the flag
// is cleared in it, so a kill leaves either the old files with the flag or the new ones
// without). `now` is the game clock; the box seed is read from the device clock. Throws
// when the commit fails, with the files as they were.
ReincarnationResetResult ApplyReincarnationReset(const Utility::MasterDataManager& master, int64_t now);

}  // namespace Orvane::Startup
