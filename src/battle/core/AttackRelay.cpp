#include "battle/core/AttackRelay.h"

#include "battle/core/BuffManager.h"
#include "battle/core/SoldierParameterBase.h"
#include "core/RandomEx.h"

namespace Orvane::MainGame {

using Utility::NumeralEx;

namespace {

// A float factor as the number operations take it (the same split they would make),
// with the common rates of 1 and 2 split once: 1 sits on a power of ten, where the
// split takes its slow path.
NumeralEx Factor(float f) {
  static const NumeralEx one(1.0f);
  static const NumeralEx two(2.0f);
  if (f == 1.0f) return one;
  if (f == 2.0f) return two;
  return NumeralEx(f);
}

}  // namespace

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
  damage = damage * Factor(buffManager.GetSuffDamageRate());
  if (const EnemyParameter* enemy = soldierParameter.AsEnemyParameter(); enemy != nullptr && enemy->IsBoss()) {
    damage = damage * attackParameter_->BossDamageRate();
  }
  damage = damage * Factor(1.0f - soldierParameter.DefenceRate());
  damage.Flooring();
  if (damage <= 0.0) damage = NumeralEx(1);
  damage_ = damage;
  return damage_;
}

}  // namespace Orvane::MainGame
