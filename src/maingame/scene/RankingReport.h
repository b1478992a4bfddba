#pragma once
// The ranking league's lines of the state report.
#include <string>

namespace Orvane {
class PlayerDataManager;

std::string RankingReport(PlayerDataManager& playerDataManager);

}  // namespace Orvane
