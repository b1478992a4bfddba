#pragma once
// The lines a simulation report gives the summon pools (level, counts, seed, tickets and
// ad summons) and the reincarnation state (count, previous-life dungeon, ticket limit).
#include <string>

namespace Orvane {
class GachaDataController;
class ReincarnationController;

std::string GachaReportLines(const GachaDataController& gacha);
std::string ReincarnationReportLines(const ReincarnationController& reincarnation);

}  // namespace Orvane
