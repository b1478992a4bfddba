#pragma once
// What a free or an ad claim of the offline reward pays, computed once for the dialog
// that grants it and for the simulation that reports it: gold and matatabi from the
// current stage's offline income, and items drawn from the claim's stored seed.
#include <cstdint>
#include <string>
#include <vector>

#include "core/NumeralEx.h"
#include "state/player/AddItemData.h"

namespace Orvane {
class PlayerDataManager;

struct OfflineRewardValue {
  bool isAd = false;
  bool isPossible = false;
  int32_t rewardMinute = 0;  // the minutes the claim is worth
  Utility::NumeralEx gold;
  Utility::NumeralEx matatabi;
  int32_t itemCount = 0;     // the number of item draws
  std::vector<AddItemData> items;
  int32_t seed = 0;          // the stored seed the draw starts from
  int32_t nextSeed = 0;      // the seed the claim stores
};

// The claim's payment now (also when it is not possible yet); the app-wide generator
// is left as it was.
OfflineRewardValue GetOfflineRewardValue(PlayerDataManager& playerDataManager, bool isAd);

// Grants a possible claim's gold, matatabi and items and records the claim with its
// next seed. False, granting nothing, when the claim is not possible.
bool ReceiveOfflineReward(PlayerDataManager& playerDataManager, bool isAd, OfflineRewardValue* paid = nullptr);

// Grants a prepared claim to the saved amounts only (gold, matatabi, items, as free
// grants) and records the claim with the value's next seed; whoever showed the value
// raises the shown amounts. False, granting nothing, when that claim is not possible now.
bool GrantOfflineRewardValue(PlayerDataManager& playerDataManager, const OfflineRewardValue& value);

// The lines of the time away: each claim possible now with what it pays and the seed
// it would store, then the ad-view level with its two factors.
std::vector<std::string> OfflineRewardReportLines(PlayerDataManager& playerDataManager);

}  // namespace Orvane
