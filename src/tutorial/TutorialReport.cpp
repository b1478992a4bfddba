/*
 * Builds the one-line tutorial summary by walking the manager's entry list and asking the player's
 * data about each entry, then adds two badge states from the user status manager.
 */
#include "tutorial/TutorialReport.h"

#include <fmt/format.h>

#include "state/player/PlayerDataManager.h"
#include "state/player/TutorialDataController.h"
#include "state/player/UserStatusManager.h"
#include "tutorial/TutorialManager.h"

namespace Orvane {

std::string TutorialReportLines(PlayerDataManager& player) {
  const TutorialDataController& tutorial = player.GetTutorialDataController();
  std::string scripts;
  for (const TutorialManager::Entry& e : TutorialManager::Entries()) {
    if (!e.plays) continue;
    // Completion is tested first, so a tutorial that passes both checks reads as complete.
    const char* state = tutorial.IsTutorialComplete(e.type)          ? "complete"
                        : tutorial.IsAlreadyTutorialComplete(e.type) ? "open (done in an earlier life)"
                                                                     : "open";
    // The separator is empty before the first entry: two entries read "3 open, 5 complete".
    scripts += fmt::format("{}{} {}", scripts.empty() ? "" : ", ", static_cast<int32_t>(e.type), state);
  }
  const UserStatusManager& status = player.GetUserStatusManager();
  return fmt::format("tutorials: {}; badges: name {}, character {}\n", scripts,
                     status.IsShowNotice(NoticeIconSetting::NickName) ? "shown" : "hidden",
                     status.IsShowNotice(NoticeIconSetting::Character) ? "shown" : "hidden");
}

}  // namespace Orvane
