/*
 * Writes a summary line for the lab, then a line for each move that is owned or already has a
 * research level. It only reads, through the research controller of the player data it is given.
 */
#include "maingame/scene/ResearchReport.h"

#include <fmt/format.h>

#include "state/characters/SpecialMoveStatusController.h"
#include "state/player/PlayerDataManager.h"
#include "state/progression/ResearchDataController.h"

namespace Orvane {

// The lab level with its rates, then the research level and next chance of every move
// owned or researched.
std::string ResearchReport(PlayerDataManager& p) {
  const ResearchDataController& lab = p.GetResearchDataController();
  std::string out = fmt::format("research: {}, level {} points {}, attack x{} hit points x{}\n",
                                lab.IsOpenLab() ? "open" : "locked", lab.ResearchLevel(), lab.ResearchTotalPoint(),
                                static_cast<double>(lab.ResearchRateAttackRate()),
                                static_cast<double>(lab.ResearchRateHitPointRate()));
  for (const auto& r : lab.ResearchDataList()) {
    // A move that is not owned but has been researched stays in the list and gets the "(not
    // owned)" mark below.
    if (!r->Has() && r->Level() == 0) continue;
    const bool done = r->Level() >= ResearchData::ResearchMaxLevel;
    // The success rate is a fraction, so 0.25 prints as "chance 25%"; a move at the maximum level
    // prints "(done)" instead.
    out += fmt::format("  {} research {}/{}{}{}\n", r->SpecialMoveStatusData().Id(), r->Level(),
                       ResearchData::ResearchMaxLevel,
                       done ? std::string(" (done)") : fmt::format(", chance {:.4g}%", r->GetSuccessRate() * 100.0f),
                       r->Has() ? "" : " (not owned)");
  }
  return out;
}

}  // namespace Orvane
