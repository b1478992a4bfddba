#pragma once
// The start-up checks a game scene runs after its state is built, in their order:
// the login bonus, the reincarnation gift, the daily gems, then the forced notices
// once they are unlocked. Every dialog is closed as soon as it has opened, and every
// notice page as soon as it is shown.
#include <string>
#include <vector>

namespace Orvane {
class StateSession;
}

namespace statetool {

// What each check did, one line each.
std::vector<std::string> RunStartChecks(Orvane::StateSession& session);

}  // namespace statetool
