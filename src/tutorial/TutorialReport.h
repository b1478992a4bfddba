#pragma once
// The tutorial's lines of the state report: each tutorial that takes the screen with
// whether it is done (and ever was), and the badges the ranking tutorial raises.
#include <string>

namespace Orvane {

class PlayerDataManager;

std::string TutorialReportLines(PlayerDataManager& player);

}  // namespace Orvane
