#pragma once
// The state report's cross-app and invitation lines: the player's links with their
// states, the missions of each listed app (cleared or received), this game's reported
// missions, and the invitation's server count, granted steps and friend id entry. The
// state tool prints the cooperation lines after each of its cooperation steps.
#include <string>

namespace Orvane {
class CooperationDataController;
class PlayerDataManager;

std::string CooperationReportLines(const CooperationDataController& cooperationDataController);
std::string InvitationReportLine(PlayerDataManager& playerDataManager);

}  // namespace Orvane
