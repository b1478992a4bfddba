/*
 * Formats the player's dungeon and expedition state as plain text, one header line followed by one
 * indented line per dungeon kind or area. Both functions read from the controllers the player data
 * manager hands out and call only getters on them, building a single string. Each line ends with a
 * newline, so the two sections can be joined without a separator.
 */
#include "state/progression/DungeonReportLines.h"

#include <fmt/format.h>

#include "state/player/ItemStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/PlayerDataManager.h"
#include "state/progression/AdventureData.h"
#include "state/progression/AdventureDataController.h"
#include "state/progression/DungeonDataController.h"

namespace Orvane {

namespace {

// A kind without a case of its own prints as "none", so a new enumerator still gives a readable
// line until its name is added here.
const char* KindName(DungeonType type) {
  switch (type) {
    case DungeonType::GoldDungeon: return "gold";
    case DungeonType::MatatabiDungeon: return "matatabi";
    case DungeonType::TreasureDungeon: return "treasure";
    case DungeonType::BossRushDungeon: return "boss-rush";
    case DungeonType::ChallengeDungeon: return "challenge";
    case DungeonType::PreviousLifeDungeon: return "previous-life";
    default: return "none";
  }
}

}  // namespace

std::string DungeonReportLines(PlayerDataManager& p) {
  DungeonDataController& dungeons = p.GetDungeonDataController();
  std::string out = fmt::format("dungeons: {} kinds, notice {}\n", dungeons.DungeonStatusDataList().size(),
                                dungeons.IsDungeonNotice() ? "on" : "off");
  for (const auto& d : dungeons.DungeonStatusDataList()) {
    // The ticket count lives with the items, not with the dungeon, so it is looked up by the item
    // id the dungeon consumes. A null result prints as "-", which keeps it apart from a real
    // quantity of 0.
    const ItemStatusData* ticket = p.GetItemStatusController().GetItemStatusData(d->ConsumItemId());
    // The refill is an absolute time, not a remaining one: a use at 1000 with an interval of 600
    // prints 1600.
    const std::string refill =
        d->IsAdCountTime() ? std::to_string(d->AdUseTime() + d->AdInterval()) : std::string("none");
    out += fmt::format("  {} {}: selected {}, cleared {}, skip {}, tickets {}, entries {}/{}, refill {}\n",
                       KindName(d->GetDungeonType()), d->IsOpen() ? "open" : "locked", d->SelectLevel(),
                       d->ClearMaxLevel(), d->IsDungeonSkip() ? "on" : "off",
                       ticket != nullptr ? Utility::NumeralEx(ticket->RealQuantity()).ToNormalString() : std::string("-"),
                       d->RemainingAdCount(), d->MaxAdCount(), refill);
  }
  out += fmt::format("  challenge record: damage {} at level {}\n",
                     Utility::NumeralEx(dungeons.ChallengeDungeonHighestDamage()).ToNormalString(),
                     dungeons.ChallengeDungeonHighestLevel());
  return out;
}

std::string AdventureReportLines(PlayerDataManager& p) {
  const AdventureDataController& adventures = p.GetAdventureDataController();
  std::string out = fmt::format("expedition: level {}{}, total {}\n", adventures.AdventureLevel(),
                                adventures.IsMaxLevel() ? " (top)" : "", adventures.TotalItemCount());
  for (const auto& a : adventures.AdventureDataList()) {
    std::string members;
    // The separator goes in front of every id but the first, so ids 3 and 7 give [3 7] and an
    // empty party gives [].
    for (int32_t id : a->AdventureComradeList()) members += (members.empty() ? "" : " ") + std::to_string(id);
    out += fmt::format("  area {} {}: members [{}], {}{}, gathered {} of {}, repetitions {}{}\n", a->Id(),
                       a->IsOpen() ? "open" : "closed", members, a->IsAdventure() ? "running" : "idle",
                       a->IsEfficient() ? " (boosted)" : "", a->GetItemCount().ToNormalString(),
                       a->MaxItemCount().ToNormalString(), a->AutoAdventureCount(),
                       a->IsAutoAdventure() ? " (automatic)" : "");
  }
  return out;
}

}  // namespace Orvane
