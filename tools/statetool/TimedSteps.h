#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Orvane {
class PlayerDataManager;
}

namespace statetool {

// The steps of the timed content (trainings, cans, expeditions, dungeon skips). None when
// the step is not one of them; else the text of a malformed step, empty when it ran or
// its refusal was printed.
std::optional<std::string> RunTimedStep(Orvane::PlayerDataManager& player, const std::vector<std::string>& words);

}  // namespace statetool
