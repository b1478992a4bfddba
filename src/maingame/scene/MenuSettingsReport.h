#pragma once
// The lines of the state report that the settings screen and the reincarnation dialog
// leave behind beyond the user status: the language, the notification switch and
// whether a reincarnation waits for the next title visit.
#include <string>

namespace Orvane {
class PlayerDataManager;
}

namespace Orvane::MainGame {

std::string MenuSettingsReport(PlayerDataManager& playerDataManager);

}  // namespace Orvane::MainGame
