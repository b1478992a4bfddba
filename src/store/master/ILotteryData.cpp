/*
 * Turns seven per-rarity weights, supplied by the derived row, into a total, a single lookup and a
 * cumulative table. The table is built through the lookup, and nothing is cached, so each call
 * reads the weights again.
 */
#include "store/master/ILotteryData.h"

#include <algorithm>

namespace Orvane::Data {

float ILotteryData::TotalRate() const {
  float total = CommonRate();
  total += UncommonRate();
  total += RareRate();
  total += EpicRate();
  total += LegendRate();
  total += UltimateRate();
  total += GodRate();
  return total;
}

float ILotteryData::GetRate(RarityType rarityType) const {
  switch (rarityType) {
    case RarityType::Common: return CommonRate();
    case RarityType::Uncommon: return UncommonRate();
    case RarityType::Rare: return RareRate();
    case RarityType::Epic: return EpicRate();
    case RarityType::Legend: return LegendRate();
    case RarityType::Ultimate: return UltimateRate();
    case RarityType::God: return GodRate();
    default: return TotalRate();
  }
}

std::map<RarityType, float> ILotteryData::GetRateList(const std::vector<RarityType>& exclusionRarityList) const {
  std::map<RarityType, float> table;
  bool any = false;
  float running = 0.0f;
  // Weights of God 1, Ultimate 2 and Legend 3 give running sums of 1, 3 and 6. An excluded rarity
  // gets no entry and adds nothing.
  for (int r = static_cast<int>(RarityType::God); r >= static_cast<int>(RarityType::Common); --r) {
    const auto rarity = static_cast<RarityType>(r);
    if (std::find(exclusionRarityList.begin(), exclusionRarityList.end(), rarity) != exclusionRarityList.end()) {
      continue;
    }
    running = any ? running + GetRate(rarity) : GetRate(rarity);
    any = true;
    table[rarity] = running;
  }
  // Equals the last sum exactly, whereas TotalRate() adds in the opposite order and may round
  // differently.
  if (any) table[RarityType::None] = running;
  return table;
}

}  // namespace Orvane::Data
