#pragma once
#include <cstdint>

namespace Orvane {

// The uses of a rewarded video; the value is reported to tracking with each earned view.
enum class AdVideo : int32_t {
  None = 0,
  WeaponArmorGacha = 1,
  SpecialMoveGacha = 2,
  TacticsGacha = 3,
  GuardianGacha = 4,
  GoldDungeon = 5,
  SpiceField = 6,
  BossRushDungeon = 7,
  HiddenTreasureDungeon = 8,
  ChallengeDungeon = 9,
  AttackSeasoning = 10,
  SpecialMoveSeasoning = 11,
  GoldMatatabiSeasoning = 12,
  SpeedUp = 13,
  DeliveryItem = 14,
  OfflineReward = 15,
  AdventurePerformance = 16,
  Message = 17,
  TrainingShorting = 18,
  DailyQuest = 19,
  PassQuest = 20,
  RankingBattle = 21,
  RankingBattleShop = 22,
};

}  // namespace Orvane
