/*
 * Names the kinds of unlock condition, each with an explicit number, so moving a line does not
 * change a value. Related kinds are not always neighbours.
 */
#pragma once
#include <cstdint>

namespace Orvane {

// What a content-unlock condition asks of the player; a condition is a kind and a
// float threshold (see PlayerDataManager::IsRelease).
enum class ReleaseRequestType : int32_t {
  None = 0,
  AttackLevel = 1,
  HitPointLevel = 2,
  HitPointRecoveryLevel = 3,
  AttackSpeedLevel = 4,
  CriticalRateLevel = 5,
  CriticalAttackRateLevel = 6,
  SuperCriticalRateLevel = 7,
  SuperCriticalAttackRateLevel = 8,
  HeroLevel = 9,
  StageProgress = 10,
  GoldDungeonClear = 11,
  MatatabiDungeonClear = 12,
  TreasureDungeonClear = 13,
  BossRushDungeonClear = 14,
  AssultLevel = 15,
  HeartLevel = 16,
  SmashLevel = 17,
  StrategyLevel = 18,
  // The releases of comrades 11 and 12 come before that of comrade 10, which is 23, so no offset
  // from the comrade number works here.
  Comrade11Release = 19,
  Comrade12Release = 20,
  MissionProgress = 21,
  ComradeCount = 22,
  Comrade10Release = 23,
  ChallengeDungeonDamage = 24,
  // Comrade levels run in order: the value is 24 plus the comrade number, so comrade 12 is 36.
  Comrade1Level = 25,
  Comrade2Level = 26,
  Comrade3Level = 27,
  Comrade4Level = 28,
  Comrade5Level = 29,
  Comrade6Level = 30,
  Comrade7Level = 31,
  Comrade8Level = 32,
  Comrade9Level = 33,
  Comrade10Level = 34,
  Comrade11Level = 35,
  Comrade12Level = 36,
  GuardianCount = 37,
  ReincarnationCount = 38,
  OpenLag = 39,
  OpenTraining = 40,
  GetSacredTreasure = 41,
  OpenRankingBattle = 42,
  OpenCostume = 43,
};

}  // namespace Orvane
