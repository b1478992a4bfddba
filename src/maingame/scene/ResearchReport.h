#pragma once
// The lab's lines of the state report.
#include <string>

namespace Orvane {
class PlayerDataManager;

std::string ResearchReport(PlayerDataManager& playerDataManager);

}  // namespace Orvane
