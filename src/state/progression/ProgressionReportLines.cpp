/*
 * Turns the summon and reincarnation state into text, only reading from the two controllers. Each
 * reported pool becomes one line, which starts with the fields common to all pools and ends with
 * what its concrete type adds. All lines end in a newline, so the results can be joined as they
 * are.
 */
#include "state/progression/ProgressionReportLines.h"

#include <fmt/format.h>

#include "state/progression/GachaDataController.h"
#include "state/progression/ReincarnationController.h"

namespace Orvane {

namespace {
// Without a default case, a compiler that checks enum switches can point out a type added later;
// None and unlisted values give "none".
const char* NameOf(GachaType type) {
  switch (type) {
    case GachaType::WeaponArmor: return "weapon-armor";
    case GachaType::SpecialMove: return "special-move";
    case GachaType::Tactics: return "tactics";
    case GachaType::Guardian: return "guardian";
    case GachaType::None: break;
  }
  return "none";
}
}  // namespace

std::string GachaReportLines(const GachaDataController& gacha, bool drawnOnly) {
  std::string out;
  for (const auto& pool : gacha.GachaDataList()) {
    // An undrawn pool stays in only as a guardian pool with tickets left; the cast gives null for
    // other kinds, which are skipped.
    if (drawnOnly && pool->TotalCount() == 0) {
      const auto* guardian = dynamic_cast<const GuardianGachaData*>(pool.get());
      if (guardian == nullptr || !guardian->IsRemaining()) continue;
    }
    out += fmt::format("summon {}: level {}{}, count {} (+{}), seed {}", NameOf(pool->GetGachaType()), pool->Level(),
                       pool->IsLevelMax() ? " (top)" : "", pool->TotalCount(), pool->SaveData()->AddCount(),
                       pool->Seed());
    // Each branch ends the line itself, so a new branch must add its own newline.
    if (const auto* normal = dynamic_cast<const NormalGachaData*>(pool.get()))
      out += fmt::format(", ads left {} of {} items, lost {}\n", normal->AdRemainingCount(), normal->AdGachaCount(),
                         normal->NormalGachaSaveData().LostGachaCount());
    else if (const auto* guardian = dynamic_cast<const GuardianGachaData*>(pool.get()))
      out += fmt::format(", tickets {}, ads left {} of {} items\n", guardian->RemainingCount(),
                         guardian->AdRemainingCount(), guardian->AdGachaCount());
    else
      out += "\n";
  }
  // The measure is counted when the controller starts, so a saved folder's report leaves it out.
  if (!drawnOnly)
    out += fmt::format("summon reconstruction: {}, measured {}\n", gacha.CanReconstruction() ? "waiting" : "none",
                       gacha.ReconstructionMeasureCount());
  return out;
}

// The furthest state is tested first, since an earlier one may still hold: a cleared dungeon must
// not be shown as released.
std::string ReincarnationReportLines(const ReincarnationController& reincarnation) {
  const char* dungeon = "unavailable";
  if (reincarnation.IsClearPreviousLifeDungeon())
    dungeon = "cleared";
  else if (reincarnation.IsReleaseMemoryOfPreviousLifeDungeon())
    dungeon = "released";
  else if (reincarnation.IsPossibleMemoryOfPreviousLifeDungeon())
    dungeon = "waiting for its hero level";
  return fmt::format(
      "reincarnations: {}{}\nprevious-life dungeon: {} (hero level {}, stage {}), tickets and boxes up to stage {}\n",
      reincarnation.ReincarnationCount(), reincarnation.IsStartReincarnation() ? ", one started" : "", dungeon,
      reincarnation.PreviousLifeReleaseDungeonHeroLevel(), reincarnation.PreviousLifeDungeonStageId(),
      reincarnation.SacredTreasureAndGuardianGachaMaxStageId());
}

}  // namespace Orvane
