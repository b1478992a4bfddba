/*
 * Gives a battle object its attacker's values and a side to hit, passes hit queries with the
 * current hit area to that side's manager, and moves the area along with the object.
 */
#include "battle/specialmoves/AttackObjectBase.h"

#include "battle/core/SoldierParameterBase.h"

namespace Orvane::MainGame {

void AttackObjectBase::SetOpponentUnitManager(const SoldierParameterBase& soldierParameter,
                                              ISoldierUnitManager* opponentUnitManager) {
  attackParameter_.Initialize(soldierParameter);
  // Set after the soldier's values, so the type this object reports is the one that stands.
  attackParameter_.SetAttackType(AttackType());
  opponentUnitManager_ = opponentUnitManager;
}

SoldierUnitBase* AttackObjectBase::GetHitUnit() const {
  if (opponentUnitManager_ == nullptr || collision_ == nullptr) return nullptr;
  return opponentUnitManager_->GetHitUnit(*collision_);
}

std::span<SoldierUnitBase* const> AttackObjectBase::GetHitUnits() const {
  // Without a side or a hit area, the result is an empty span.
  if (opponentUnitManager_ == nullptr || collision_ == nullptr) return {};
  return opponentUnitManager_->GetHitUnits(*collision_);
}

void AttackObjectBase::SetPosition(Vector3 position) {
  PlaceAndSort(position);
  SetColliderPosition(position);
}

void AttackObjectBase::SetColliderPosition(Vector3 position) {
  if (collision_ != nullptr) collision_->SetPosition(position);
}

}  // namespace Orvane::MainGame
