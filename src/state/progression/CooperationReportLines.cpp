/*
 * Turns the cooperation lists held in memory and the friend invitation's counters into text that
 * ends in a newline. The cooperation part shows what the controller last applied and sends no
 * request.
 */
#include "state/progression/CooperationReportLines.h"

#include <fmt/format.h>

#include "state/player/PlayerDataManager.h"
#include "state/player/UserStatusManager.h"
#include "state/progression/CooperationDataController.h"

namespace Orvane {

namespace {

const char* StatusName(CooperationStatusType status) {
  switch (status) {
    case CooperationStatusType::None:
      return "none";
    case CooperationStatusType::Applying:
      return "applying";
    case CooperationStatusType::Linked:
      return "linked";
    case CooperationStatusType::Awaiting:
      return "awaiting";
  }
  // Reached for a status value that has no case above, since the switch has no default.
  return "?";
}

}  // namespace

std::string CooperationReportLines(const CooperationDataController& coop) {
  std::string out = "links:";
  for (const auto& app : coop.CooperationAppDataList())
    out += fmt::format(" {}:{}:{}", app.AppId(), app.UserId(), StatusName(app.Status()));
  out += "\n";
  for (const auto& entry : coop.AchievementList()) {
    out += fmt::format("missions of app {}:", entry.AppId());
    // Received is tested before cleared, so a mission that is both shows as received. Missions 11
    // received, 12 cleared and 13 open print as " 11(received) 12(cleared) 13".
    for (const auto& m : entry.MissionList())
      out += fmt::format(" {}{}", m.Id(), m.IsReceive() ? "(received)" : m.IsClear() ? "(cleared)" : "");
    out += "\n";
  }
  out += "reported:";
  for (const auto type : coop.ClearMissionTypeList()) out += fmt::format(" {}", static_cast<int>(type));
  out += "\n";
  return out;
}

// Reads the user status manager alone, so it works without any cooperation lists.
std::string InvitationReportLine(PlayerDataManager& playerDataManager) {
  const UserStatusManager& status = playerDataManager.GetUserStatusManager();
  return fmt::format("friend invitation: count {}, steps granted {}, friend id entered {}\n",
                     status.FriendInvitationCount(), status.FriendInvitationRewardCount(),
                     status.IsFriendInvitationIdInput() ? "yes" : "no");
}

}  // namespace Orvane
