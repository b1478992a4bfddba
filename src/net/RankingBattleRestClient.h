#pragma once
// The ranking battle area's client: the league, the class rankings, the player's own
// record, the entry of a result and the maintenance switch, and the refresh of the own
// record as one awaitable flow under a manual loading cover.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "core/NumeralEx.h"
#include "net/records/RankingRecords.h"
#include "platform/async/Task.h"

namespace Orvane::Network {

class RankingBattleRestClient {
 public:
  // "rc" as a number or a text; God when it does not read.
  static void GetRankingDefaultClass(std::function<void(RankingClass)> completed,
                                     std::function<void(int32_t)> onError);
  static void GetRankingLeagueData(RankingClass rankingClass, bool isBackground,
                                   std::function<void(const Data::Network::RankingLeagueData&)> completed,
                                   std::function<void(int32_t)> onError);
  static void GetRankingData(RankingClass rankingClass, bool isPrev,
                             std::function<void(const Data::Network::RankingData&)> completed,
                             std::function<void(int32_t)> onError);
  // "time" is the game clock at the call.
  static void EntryRankingBattle(const std::string& name, int32_t level, const std::string& combat,
                                 const Utility::NumeralEx& score, RankingClass rankingClass,
                                 std::function<void()> onComplete, std::function<void(int32_t)> onError);
  static void GetRankingBattleOwnData(std::function<void(const Data::Network::RankingOwnUserData&)> completed,
                                      std::function<void(int32_t)> onError);
  static void UpdateRankingBattleOwnData(RankingClass rankingClass, const Utility::NumeralEx& score,
                                         bool isRefreshToken, std::function<void()> completed,
                                         std::function<void(int32_t)> onError);
  static void GetRankingBattleMaintenance(
      std::function<void(const Data::Network::RankingBattleMaintenanceData&)> completed,
      std::function<void(int32_t)> onError);

  // The own record, then the league of the class; when the league token is the
  // record's and the player holds a place, the record is updated with the score (its
  // own class, "rf" false). (success, error code); the cover is shown only in the
  // foreground and manual mode is off at the end.
  static platform::async::Task<std::pair<bool, int32_t>> UpdateRankingBattleUserData(RankingClass rankingClass,
                                                                                      Utility::NumeralEx score,
                                                                                      bool isBackground);
};

}  // namespace Orvane::Network
