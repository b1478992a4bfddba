/*
 * Turns the ranking state into four lines of text: classes and entries, today's battles, the
 * boost's end and the shop lineup. It only reads from the controller, and the enum values are
 * printed as plain integers.
 */
#include "maingame/scene/RankingReport.h"

#include <fmt/format.h>

#include "state/player/PlayerDataManager.h"
#include "state/progression/RankingBattleDataController.h"
#include "store/records/ProgressRecords.h"

namespace Orvane {

std::string RankingReport(PlayerDataManager& p) {
  const RankingBattleDataController& league = p.GetRankingBattleDataController();
  auto yesNo = [](bool v) { return v ? "yes" : "no"; };
  std::string out;
  out += fmt::format("ranking: class {}, highest class {}, entered this term {}, entered last term {}\n",
                     static_cast<int32_t>(league.NowRankingClass()), static_cast<int32_t>(league.HighestRankingClass()),
                     yesNo(league.IsEntry()), yesNo(league.IsLastEntry()));
  out += fmt::format("ranking battles today: ad battles left {}, gem battles {}, consecutive plays {}, challenge bonus {}\n",
                     league.AdBattleCount(), league.GemBattleCount(), league.ConsecutivePlayBonusCount(),
                     static_cast<int32_t>(league.ChallengeBonusStatus()));
  out += fmt::format("ranking boost ends: {}\n", league.DopingEffectEndTime());
  std::string lineup;
  // The separator is left out while lineup is still empty, so there is none in front. Entries 3
  // and 7 with the second bought give [3 7:bought], and no entries give [].
  for (const auto& entry : league.RankingBattleShopSaveDataList())
    lineup += fmt::format("{}{}{}", lineup.empty() ? "" : " ", entry.Id(), entry.IsSale() ? ":bought" : "");
  out += fmt::format("ranking shop lineup: [{}]\n", lineup);
  return out;
}

}  // namespace Orvane
