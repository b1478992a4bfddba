#pragma once
// The well-known inventory item ids.
#include <cstdint>

namespace Orvane {

enum class ItemType : int32_t {
  None = 300000,
  Gem = 300001,
  Gold = 300002,
  Matatabi = 300003,
  HiddenTreasureFragment = 300004,
  GoldDungeonTicket = 300005,
  MatatabiDungeonTicket = 300006,
  TreasureDungeonTicket = 300007,
  BossRushDungeonTicket = 300008,
  ChallengeDungeonTicket = 300009,
  RankingBattleTicket = 300010,
  Protein = 300013,
  CleanShell = 300014,
  ShiningOre = 300015,
  BurningMagma = 300016,
  GiantTreeBranch = 300017,
  MermaidTear = 300018,
  MoonSand = 300019,
  LotItem1 = 300020,
  LotItem2 = 300021,
  LotItem3 = 300022,
  BoiledMackerel = 300023,
  GuardianOrb = 300024,
  MuscleDoping = 300025,
  // Packs: granting one grants its contents.
  LargeGold = 310001,
  LargeMatatabi = 310002,
  DungeonTicket5 = 310003,
  LabItem3 = 310004,
  RareLabItem3 = 310005,
  SuperLargeGold = 310006,
  SuperLargeMatatabi = 310007,
};

}  // namespace Orvane
