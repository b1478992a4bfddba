/*
 * Numbers the shop's product groups from 1 to 43 without a gap; each value is written out, so the
 * order of the lines carries no meaning.
 */
#pragma once
#include <cstdint>

namespace Orvane {

// The shop's product groups; a group number is its value.
enum class ShopItemType : int32_t {
  // None is -1 here, not 0: a value-initialised ShopItemType is 0, which equals no name in this
  // list.
  None = -1,
  ShopGem600 = 1,
  ShopGem2880 = 2,
  ShopGem6720 = 3,
  ShopGem15360 = 4,
  ShopGem25200 = 5,
  ShopGem48000 = 6,
  PremiumPass = 7,
  GourmetClub = 8,
  BeginnerPack = 9,
  AdSkip24 = 10,
  SeasoningPack = 11,
  CharacterPack1 = 12,
  CharacterPack2 = 13,
  SpecialDungeonPack = 14,
  GachaBoostPack1 = 15,
  GachaBoostPack2 = 16,
  HiddenTreasurePack = 17,
  TrainingPack1 = 18,
  TrainingPack2 = 19,
  RankingBattlePack = 20,
  AdventurePack1 = 21,
  AdventurePack2 = 22,
  KitchenReinforcePack = 23,
  GoldPack = 24,
  SpicePack = 25,
  RecipePack = 26,
  UltimatePack = 27,
  LegendPack = 28,
  SpecialMovePack = 29,
  DungeonPack = 30,
  UniqueDungeonPack = 31,
  PremiumDungeonPack = 32,
  LabItemPack = 33,
  LuxuryKitchenItemPack = 34,
  DungeonJumpPack = 35,
  GachaLevelBoostPack = 36,
  // A value of its own: a comparison with GourmetClub (8) does not match it.
  GourmetClub_Discount = 37,
  KeepAdGachaLotCountPack = 38,
  LevelupSpeedPack1 = 39,
  LevelupSpeedPack2 = 40,
  LevelupSpeedPack3 = 41,
  LevelupSpeedPack4 = 42,
  TrainingSkipPack = 43,
};

}  // namespace Orvane
