/*
 * Kinds of dungeon as fixed int32_t values, one to six, with zero for none.
 */
#pragma once
#include <cstdint>

namespace Orvane {

enum class DungeonType : int32_t {
  None = 0,
  GoldDungeon = 1,
  MatatabiDungeon = 2,
  TreasureDungeon = 3,
  BossRushDungeon = 4,
  ChallengeDungeon = 5,
  PreviousLifeDungeon = 6,
};

}  // namespace Orvane
