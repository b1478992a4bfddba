#pragma once
// One side of the battle as the other side sees it, and the unit followers keep their
// place by. Distances are body edge gaps along x (never below 0).
#include <span>

#include "battle/core/FieldManager.h"
#include "state/player/Callbacks.h"

namespace Orvane::MainGame {

class AttackCollision;
class SoldierUnitBase;

class ISoldierUnitManager {
 public:
  virtual ~ISoldierUnitManager() = default;
  // A unit joined the side; a unit left its living units.
  virtual Callbacks<SoldierUnitBase&>& OnAddUnit() = 0;
  virtual Callbacks<SoldierUnitBase&>& OnRemoveUnit() = 0;
  // The side's current target list.
  virtual std::span<SoldierUnitBase* const> SoldierUnitList() const = 0;
  // The unit to attack from a position, or for an attacking unit; none when out of reach.
  virtual SoldierUnitBase* GetLeaderUnit(Vector3 position, float targetDistance) const = 0;
  virtual SoldierUnitBase* GetLeaderUnit(const SoldierUnitBase& soldierUnitBase, float targetDistance) const = 0;
  virtual std::span<SoldierUnitBase* const> GetRangeUnits(Vector3 position, float targetDistance) const = 0;
  virtual std::span<SoldierUnitBase* const> GetRangeUnits(const SoldierUnitBase& soldierUnitBase,
                                                          float targetDistance) const = 0;
  virtual bool IsExistUnit() const = 0;
  virtual std::span<SoldierUnitBase* const> GetStandStillUnitList() const = 0;
  // The one unit, or every unit, an attack shape hits.
  virtual SoldierUnitBase* GetHitUnit(const AttackCollision& attackCollision) const = 0;
  virtual std::span<SoldierUnitBase* const> GetHitUnits(const AttackCollision& attackCollision) const = 0;
};

class ILeaderUnit {
 public:
  virtual ~ILeaderUnit() = default;
  virtual Vector3 Position() const = 0;
  // +1 or -1.
  virtual float MoveDirection() const = 0;
  // Walking through the stage.
  virtual bool IsStageMovement() const = 0;
  // What the followers shoot at; none.
  virtual SoldierUnitBase* TargetUnit() const = 0;
};

}  // namespace Orvane::MainGame
