/*
 * Turns the state of the can boosts and the expedition destinations into plain text, one line per
 * entry, each ended by a newline. Both functions read their controllers through const references,
 * build a fresh string and keep nothing between calls. For a destination that is away, the text
 * also tells what a return at this moment would bring, worked out by the adventure controller from
 * the gathered items and the members found.
 */
#include "state/progression/TimedContentAwayLines.h"

#include <fmt/format.h>

#include <vector>

#include "state/characters/ComradeStatusController.h"
#include "state/progression/AdventureDataController.h"
#include "state/progression/CanningController.h"

namespace Orvane {

namespace {

// A value outside the three enumerators falls through the switch and prints as "?", so the line
// still appears.
const char* CanningName(CanningType type) {
  switch (type) {
    case CanningType::AttackUp: return "AttackUp";
    case CanningType::AllSpecialMoveCoolTimeDown: return "AllSpecialMoveCoolTimeDown";
    case CanningType::GoldMatatabiUp: return "GoldMatatabiUp";
  }
  return "?";
}

}  // namespace

std::string CanningAwayLines(const CanningController& canningController) {
  std::string out;
  for (const auto& [type, can] : canningController.CanningDataList()) {
    const std::string state =
        can->IsValidity() ? fmt::format("running until {}", can->EndTime()) : std::string("idle");
    out += fmt::format("can {}: {} (level {}, uses {}, free uses {})\n", CanningName(type), state, can->Level(),
                       can->Count(), can->FreeCount());
  }
  return out;
}

std::string AdventureAwayLines(const AdventureDataController& adventureDataController,
                                 const ComradeStatusController& comradeStatusController) {
  std::string out = fmt::format("expedition level {}, items brought home {}\n", adventureDataController.AdventureLevel(),
                                adventureDataController.TotalItemCount());
  for (const auto& destination : adventureDataController.AdventureDataList()) {
    // Closed is tested before away, so a closed destination gets this short line whatever else it
    // holds.
    if (!destination->IsOpen()) {
      out += fmt::format("expedition {}: closed\n", destination->Id());
      continue;
    }
    if (!destination->IsAdventure()) {
      out += fmt::format("expedition {}: at home\n", destination->Id());
      continue;
    }
    // What a return now would bring: the current load and every banked one.
    const Utility::NumeralEx gathered =
        destination->GetItemCount() + destination->MaxItemCount() * destination->AutoAdventureCount();
    std::vector<const ComradeStatusData*> members;
    std::string names;
    for (int32_t id : destination->AdventureComradeList()) {
      // NoneComrade marks a slot without a member; it goes neither into the count nor into the
      // printed ids.
      if (id == AdventureData::NoneComrade) continue;
      // An id the comrade controller does not know is left out of the calculation but still
      // printed below.
      if (const ComradeStatusData* comrade = comradeStatusController.GetComrade(id)) members.push_back(comrade);
      names += fmt::format("{}{}", names.empty() ? "" : " ", id);
    }
    // With 3 of 10 items loaded and 2 loads banked, `gathered` is 3 + 10 * 2 = 23.
    const Utility::NumeralEx brought = adventureDataController.GetCalculationCount(*destination, members, gathered);
    out += fmt::format(
        "expedition {}: away, items {} of {}, loads banked {}{}, {}, would bring {} with members [{}]\n",
        destination->Id(), static_cast<int64_t>(destination->GetItemCount()),
        static_cast<int64_t>(destination->MaxItemCount()), destination->AutoAdventureCount(),
        destination->IsAutoAdventure() ? " (automatic)" : "",
        destination->IsPossibleGetReward()
            ? std::string("can come home")
            : fmt::format("can come home in {} s", destination->PossibleGetRewardRemainingTime()),
        static_cast<int64_t>(brought), names);
  }
  return out;
}

}  // namespace Orvane
