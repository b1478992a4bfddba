#pragma once
// The battle's enemies: watchers hear of every unit added, and of every unit removed
// (once for each defeated enemy).
#include "battle/core/SoldierUnitBase.h"
#include "state/player/Callbacks.h"

namespace Orvane::MainGame {

class EnemyUnitManager {
 public:
  Callbacks<SoldierUnitBase&> OnAddUnit;
  Callbacks<SoldierUnitBase&> OnRemoveUnit;

  void AddUnit(SoldierUnitBase& unit) { OnAddUnit.Invoke(unit); }
  void RemoveUnit(SoldierUnitBase& unit) { OnRemoveUnit.Invoke(unit); }
};

}  // namespace Orvane::MainGame
