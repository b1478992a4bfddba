/*
 * Gives names to the numbers that master rows store for skill conditions, enemy attacks, shop
 * entries and costume missions. Each value is written out and the underlying type fixed at 32
 * bits, because the numbers are data: renumbering an enumerator, or inserting one and shifting the
 * rest, would change what existing rows mean. New ones take unused numbers.
 */
#pragma once
// The shared enumerations the master rows store.
#include <cstdint>

#include "core/GameTypes.h"

namespace Orvane {

// When a skill counts; evaluated by the skill system, carried here as data.
enum class SkillRequestType : int32_t {
  None = 0,
  HeroLevel = 1,
  KnowledgeTotalCount = 2,
  KnowledgeEachCountUpward = 3,
  KnowledgePerCount = 4,
  ComradeLevel = 5,
  ComradeEquip = 6,
  SpecialMoveCategoryTotalCount = 7,
  SpecialMoveCategoryEachCountUpward = 8,
  SpecialMoveCategoryPerCount = 9,
  HeroStatusLevel = 10,
  ComradeLevelCount = 11,
  SpecialMoveLevelCount = 12,
  KnowledgeEachCountMatch = 13,
  WeaponLevelCount = 14,
  EmptySpecialMoveCount = 15,
  KnowledgeAnyCount = 16,
  GuardianEquip = 17,
  GuardianNotEquip = 18,
  GuardianSortie = 19,
  // Stands apart from the run 0 to 19, so the values are not contiguous and do not suit a plain
  // array index.
  MultiRequest = 100,
};

enum class EnemyAttackType : int32_t {
  None = 0,
  Slash = 1,
  NormalShoot = 2,
  SpiderWebShoot = 3,
  MucusShoot = 4,
  DragonflyShoot = 5,
  NeedleShoot = 6,
  ButterflyShoot = 7,
  FliesShoot = 8,
  PoisonBallShoot = 9,
  SporeShoot = 10,
  FluffyShoot = 11,
  HeroSlash = 12,
};

// There is no None here: a zero value means Jump.
enum class EnemyDeadlyMotionType : int32_t {
  Jump = 0,
  NoneMove = 1,
};

enum class ShopItemStatus : int32_t {
  None = 0,
  Daily = 1,
  Weekly = 2,
  Weekly2 = 3,
};

// Zero is a real category, Gem, so it cannot be read as unset.
enum class ShopItemCategory : int32_t {
  Gem = 0,
  SpecialPack = 1,
  DailyGreatValue = 2,
  LimitTimePack = 3,
  DungeonPack = 4,
  LabPack = 5,
  TrainingPack = 6,
};

enum class ShopItemFrame : int32_t {
  Normal = 0,
  NoneTitleAndAnimation = 1,
  Vertical1 = 2,
  ItemEnumeration1 = 3,
  ItemEnumeration2 = 4,
  ItemEnumerationNoneDescription = 5,
  PremiumPass = 6,
  BrambletClub = 7,
  HorizontalLine = 8,
  Vertical2 = 9,
  NormalMask = 10,
};

enum class CostumeMissionType : int32_t {
  None = 0,
  DailyQuest = 1,
  HitAttack = 2,
  WeaponArmorGacha = 3,
  SpecialMoveGacha = 4,
  GoldDungeon = 5,
  MatatabiDungeon = 6,
  BossRushDungeon = 7,
  EnemyClash = 8,
  EnemyClashBySpecialMove = 9,
};

}  // namespace Orvane
