#pragma once
// The state report's dungeon and expedition sections: per dungeon kind whether it is
// open, the selected and highest cleared level, the skip flag, tickets, rewarded-video
// entries and their refill time, and the challenge record; the expedition's level and
// total and per area whether it is open, its members, its run and what it gathered.
#include <string>

namespace Orvane {
class PlayerDataManager;

std::string DungeonReportLines(PlayerDataManager& playerDataManager);
std::string AdventureReportLines(PlayerDataManager& playerDataManager);

}  // namespace Orvane
