#pragma once
// The lines a simulation report gives the summon pools (level, counts, seed, tickets and
// ad summons) and the reincarnation state (count, previous-life dungeon, ticket limit).
#include <string>

namespace Orvane {
class GachaDataController;
class ReincarnationController;

// drawnOnly: only the pools drawn at least once or holding guardian tickets (a fresh
// pool's seed is drawn anew at every start), and no reconstruction line.
std::string GachaReportLines(const GachaDataController& gacha, bool drawnOnly = false);
std::string ReincarnationReportLines(const ReincarnationController& reincarnation);

}  // namespace Orvane
