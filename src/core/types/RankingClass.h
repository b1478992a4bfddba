#pragma once
#include <cstdint>

namespace Orvane {

// The 24 classes of the ranking league: 1 to 12 the normal league, 13 to 24 the
// competition league.
enum class RankingClass : int32_t {
  None = 0,
  Beginner = 1,
  Bronze = 2,
  Silver = 3,
  Gold3 = 4,
  Gold2 = 5,
  Gold1 = 6,
  Platinum3 = 7,
  Platinum2 = 8,
  Platinum1 = 9,
  Diamond = 10,
  Rainbow = 11,
  God = 12,
  CompetG = 13,
  CompetF = 14,
  CompetE = 15,
  CompetD = 16,
  CompetC = 17,
  CompetB = 18,
  CompetA = 19,
  CompetS = 20,
  CompetPlatinum = 21,
  CompetDiamond = 22,
  CompetRainbow = 23,
  CompetGod = 24,
};

}  // namespace Orvane
