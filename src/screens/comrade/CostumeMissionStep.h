#pragma once
// A costume mission handed over by hand, for debug runs: the game server's costume event
// reaches the game only through the process's temporary storage, which the next game
// scene's costume controller reads, so a save prepared in another process cannot carry
// one. The UI script step "set-mission TYPE TOKEN END REWARD" takes the same words as
// statetool's step of that name and stores the same record.
#include <string>
#include <vector>

#include "platform/ui/UiScript.h"

namespace Orvane::Utility {
class TemporaryDataStorage;
}

namespace Orvane::MainGame::UI {

// Empty when the mission was stored; else the usage, or why nothing could take it.
std::string HandCostumeMission(const std::vector<std::string>& words, Utility::TemporaryDataStorage* storage);

// The script step, storing into the app root's temporary storage.
platform::ui::UiScript::Extra CostumeMissionStep();

}  // namespace Orvane::MainGame::UI
