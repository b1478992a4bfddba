#pragma once
// One hit on one target: the attacker's values, and once the target has received it,
// the damage with whether it was avoided, critical or super-critical. A stack value
// made per hit; it refers to the attacker's parameter, which must not change meanwhile.
#include <span>

#include "battle/core/AttackParameter.h"
#include "core/NumeralEx.h"

namespace Orvane::MainGame {

class BuffManager;
class SoldierParameterBase;

class AttackRelay {
 public:
  explicit AttackRelay(const IAttackParameter& attackParameter) : attackParameter_(&attackParameter) {}

  // The damage against the target with its status effects; every chance is drawn on
  // the app-wide generator.
  Utility::NumeralEx GetDamage(const SoldierParameterBase& soldierParameter, const BuffManager& buffManager);

  const Utility::NumeralEx& Damage() const { return damage_; }
  const IAttackParameter& AttackParameter() const { return *attackParameter_; }
  MainGame::AttackType GetAttackType() const { return attackParameter_->GetAttackType(); }
  std::span<const BuffType> BuffTypeList() const { return attackParameter_->BuffTypeList(); }
  bool IsAvoidance() const { return isAvoidance_; }
  bool IsCritical() const { return isCritical_; }
  bool IsSuperCritical() const { return isSuperCritical_; }

 private:
  Utility::NumeralEx damage_;
  const IAttackParameter* attackParameter_;
  bool isAvoidance_ = false;
  bool isCritical_ = false;
  bool isSuperCritical_ = false;
};

}  // namespace Orvane::MainGame
