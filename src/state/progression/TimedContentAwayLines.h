#pragma once
// The lines the away report gives the timed contents: each can boost and each
// expedition destination, one line each.
#include <string>

namespace Orvane {
class AdventureDataController;
class CanningController;
class ComradeStatusController;

// "can AttackUp: running until <time> (level 3, free uses 0)" or "... idle (...)".
std::string CanningAwayLines(const CanningController& canningController);
// Per destination: closed, at home, or away with the items of the current load, the
// banked loads, whether it can come home and what its members would bring.
std::string AdventureAwayLines(const AdventureDataController& adventureDataController,
                                 const ComradeStatusController& comradeStatusController);

}  // namespace Orvane
