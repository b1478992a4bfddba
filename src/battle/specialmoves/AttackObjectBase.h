#pragma once
// A pooled battle object that hits units: a snapshot of its attacker's values taken
// when it is handed out, a hit area, and the side it hits.
#include <span>

#include "battle/core/AttackParameter.h"
#include "battle/core/ISoldierUnitManager.h"
#include "battle/core/ObjectBase.h"
#include "battle/core/UnitCollision.h"

namespace Orvane::MainGame {

class SoldierParameterBase;

class AttackObjectBase : public BattleObjectBase {
 public:
  // The attacker's current values into the snapshot, and the side to hit.
  void SetOpponentUnitManager(const SoldierParameterBase& soldierParameter, ISoldierUnitManager* opponentUnitManager);
  void DamageRate(const Utility::NumeralEx& damageRate) { attackParameter_.SetAttackRate(damageRate); }

  SoldierUnitBase* GetHitUnit() const;
  std::span<SoldierUnitBase* const> GetHitUnits() const;

  using BattleObjectBase::SetPosition;
  void SetPosition(Vector3 position) override;
  virtual MainGame::AttackType AttackType() const = 0;
  // Moves the hit area along; nothing without one.
  virtual void SetColliderPosition(Vector3 position);
  void Initialize() override { attackParameter_.SetAttackType(AttackType()); }

  AttackCollision* Collision() const { return collision_; }
  void SetCollision(AttackCollision* collision) { collision_ = collision; }
  AttackScreenCollision* ScreenCollision() const { return dynamic_cast<AttackScreenCollision*>(collision_); }
  AttackFieldCollision* FieldCollision() const { return dynamic_cast<AttackFieldCollision*>(collision_); }
  MainGame::AttackParameter& AttackParameter() { return attackParameter_; }
  const MainGame::AttackParameter& AttackParameter() const { return attackParameter_; }
  ISoldierUnitManager* OpponentUnitManager() const { return opponentUnitManager_; }

 private:
  ISoldierUnitManager* opponentUnitManager_ = nullptr;
  // Owned by the derived object, which keeps its area in place.
  AttackCollision* collision_ = nullptr;
  MainGame::AttackParameter attackParameter_{MainGame::AttackType::Normal};
};

}  // namespace Orvane::MainGame
