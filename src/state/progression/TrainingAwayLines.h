#pragma once
// The lines the away report gives the trainings and the lab: every running training
// with its end, whether it has ended and what finishing it for gems costs now, then
// the lab's level.
#include <string>

namespace Orvane {
class ResearchDataController;
class TrainingDataController;

std::string TrainingAwayLines(const TrainingDataController& training, const ResearchDataController& lab);

}  // namespace Orvane
