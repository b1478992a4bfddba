#pragma once
// What the dungeon state follows of an enemy its waves summon: the hits it takes and,
// in the challenge dungeon, the levels it climbs. The state owns this hook; the battle's
// enemy unit implements it.
#include <cstdint>
#include <functional>

#include "core/NumeralEx.h"

namespace Orvane {

class ISummonedEnemy {
 public:
  using DamageListener = std::function<void(const Utility::NumeralEx& damage)>;
  using LevelListener = std::function<void(int32_t level)>;
  virtual ~ISummonedEnemy() = default;

  // The share of its hit points left, 0 to 1.
  virtual float SummonedHitPointRate() const = 0;
  // Runs on every hit it takes from now on, with the hit's damage, after the enemy's
  // own handlers added before.
  virtual void AddReceaveDamageListener(DamageListener listener) = 0;
  // Runs with the new level each time a challenge enemy climbs one; false, and nothing
  // is added, for an enemy that climbs none.
  virtual bool AddChallengeLevelListener(LevelListener listener) = 0;
};

}  // namespace Orvane
