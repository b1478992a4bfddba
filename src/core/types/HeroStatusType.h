#pragma once
#include <cstdint>

namespace Orvane {

// The hero's stats: 1 to 9 are levelled with gold, 100 and up are fixed.
enum class HeroStatusType : int32_t {
  None = 0,
  Attack = 1,
  HitPoint = 2,
  HitPointRecovery = 3,
  AttackSpeed = 4,
  CriticalRate = 5,
  CriticalAttack = 6,
  SuperCriticalRate = 7,
  SuperCriticalAttack = 8,
  GuardianAttack = 9,
  NormalAttack = 100,
  MoveSpeed = 101,
  AttackRange = 102,
  BossDamage = 103,
  SpecialMoveDamage = 104,
  SpecialMoveCoolTime = 105,
  DropGold = 106,
  DropMatatabi = 107,
  Defence = 108,
  EnemyMoveSpeed = 109,
};

}  // namespace Orvane
