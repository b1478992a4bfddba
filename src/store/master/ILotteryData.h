#pragma once
// A row of one relative weight per rarity, with its total and the cumulative table
// the weighted draws pick a rarity from.
#include <map>
#include <vector>

#include "store/master/MasterTypes.h"

namespace Orvane::Data {

class ILotteryData {
 public:
  virtual ~ILotteryData() = default;
  virtual float CommonRate() const = 0;
  virtual float UncommonRate() const = 0;
  virtual float RareRate() const = 0;
  virtual float EpicRate() const = 0;
  virtual float LegendRate() const = 0;
  virtual float UltimateRate() const = 0;
  virtual float GodRate() const = 0;

  // The seven weights added from Common up, in float.
  float TotalRate() const;
  // One rarity's weight; None and values outside Common..God give TotalRate().
  float GetRate(RarityType rarityType) const;
  // Each included rarity maps to its weight plus the weights of every included
  // rarity above it, added from God down; None holds the grand total. Excluding
  // every rarity gives an empty table.
  std::map<RarityType, float> GetRateList(const std::vector<RarityType>& exclusionRarityList = {}) const;
};

}  // namespace Orvane::Data
