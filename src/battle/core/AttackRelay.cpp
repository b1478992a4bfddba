#include "battle/core/AttackRelay.h"

#include "battle/core/BuffManager.h"
#include "battle/core/SoldierParameterBase.h"
#include "core/RandomEx.h"

namespace Orvane::MainGame {

using Utility::NumeralEx;

void AttackParameter::Initialize(const SoldierParameterBase& soldierParameter) {
  attackRate_ = NumeralEx(1);
  baseAttack_ = soldierParameter.Attack();
  attack_ = baseAttack_;
  criticalRate_ = soldierParameter.CriticalRate();
  criticalAttackRate_ = soldierParameter.CriticalAttack();
  superCriticalRate_ = soldierParameter.SuperCriticalRate();
  superCriticalAttackRate_ = soldierParameter.SuperCriticalAttack();
  bossDamageRate_ = soldierParameter.BossDamageRate();
  buffTypeList_.clear();
}

NumeralEx AttackRelay::GetDamage(const SoldierParameterBase& soldierParameter, const BuffManager& buffManager) {
  isAvoidance_ = false;
  isCritical_ = false;
  isSuperCritical_ = false;
  if (Utility::RandomEx::Lottery(soldierParameter.Avoidance())) {
    damage_ = NumeralEx(0);
    isAvoidance_ = true;
    return damage_;
  }
  NumeralEx damage = attackParameter_->Attack();
  if (Utility::RandomEx::Lottery(attackParameter_->CriticalRate())) {
    damage = damage * attackParameter_->CriticalAttack();
    isCritical_ = true;
    if (Utility::RandomEx::Lottery(attackParameter_->SuperCriticalRate())) {
      damage = damage * attackParameter_->SuperCriticalAttack();
      isSuperCritical_ = true;
    }
  }
  damage = damage * buffManager.GetSuffDamageRate();
  if (const EnemyParameter* enemy = soldierParameter.AsEnemyParameter(); enemy != nullptr && enemy->IsBoss()) {
    damage = damage * attackParameter_->BossDamageRate();
  }
  damage = damage * (1.0f - soldierParameter.DefenceRate());
  damage.Flooring();
  if (damage <= 0.0) damage = NumeralEx(1);
  damage_ = damage;
  return damage_;
}

}  // namespace Orvane::MainGame
