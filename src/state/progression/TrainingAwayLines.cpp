/*
 * Prints a line per running training, or one line saying there is none, and then the lab level,
 * which appears in both cases.
 */
#include "state/progression/TrainingAwayLines.h"

#include <fmt/format.h>

#include "state/progression/ResearchDataController.h"
#include "state/progression/TrainingDataController.h"

namespace Orvane {

std::string TrainingAwayLines(const TrainingDataController& training, const ResearchDataController& lab) {
  std::string out;
  if (training.TrainingTimeDataList().empty()) out += "trainings: none running\n";
  // Shortenings move the record's own clock, not its end, so a record can read "ended" before the
  // printed time.
  for (const auto& record : training.TrainingTimeDataList())
    out += fmt::format("training {}: ends {}, {}, gem cost {}\n", record->Id(), record->EndTime(),
                       record->IsEndTraining() ? "ended" : "running", record->UseGemCount());
  out += fmt::format("lab level: {}\n", lab.ResearchLevel());
  return out;
}

}  // namespace Orvane
