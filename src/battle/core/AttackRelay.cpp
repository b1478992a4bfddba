#include "battle/core/AttackRelay.h"

#include "battle/core/BuffManager.h"
#include "battle/core/SoldierParameterBase.h"
#include "core/RandomEx.h"

namespace Orvane::MainGame {

using Utility::NumeralEx;

namespace {

// damage x f as the number operations give it. A factor of 1 leaves a number in normal
// form (nine digits) exactly as it is, so that product is skipped; 2, the other common
// rate, is split once (the split of 1 would take its slow path, 1 being a power of ten).
bool IsNormal(const NumeralEx& n) {
  const int64_t m = n.Value() < 0 ? -n.Value() : n.Value();
  return m >= 100000000 && m <= 999999999;
}

void MultiplyFactor(NumeralEx& damage, float f) {
  static const NumeralEx two(2.0f);
  if (f == 1.0f) {
    if (IsNormal(damage)) return;
    static const NumeralEx one(1.0f);
    damage.Multipl(one);
    return;
  }
  if (f == 2.0f) {
    damage.Multipl(two);
    return;
  }
  damage.Multipl(f);
}

// damage x f for a number f; the same shortcut when f is 1 in its normal form.
void MultiplyBy(NumeralEx& damage, const NumeralEx& f) {
  if (f.Value() == 100000000 && f.DigitIndex() == -NumeralEx::DigitIndexCount && IsNormal(damage)) return;
  damage.Multipl(f);
}

// A chance of 1 or more always wins and 0 or less never does, without a draw.
inline bool Lottery(float rate) {
  if (rate >= 1.0f) return true;
  if (rate <= 0.0f) return false;
  return Utility::RandomEx::Lottery(rate);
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
  if (Lottery(soldierParameter.Avoidance())) {
    damage_ = NumeralEx(0);
    isAvoidance_ = true;
    return damage_;
  }
  NumeralEx damage = attackParameter_->Attack();
  if (Lottery(attackParameter_->CriticalRate())) {
    MultiplyBy(damage, attackParameter_->CriticalAttack());
    isCritical_ = true;
    if (Lottery(attackParameter_->SuperCriticalRate())) {
      MultiplyBy(damage, attackParameter_->SuperCriticalAttack());
      isSuperCritical_ = true;
    }
  }
  MultiplyFactor(damage, buffManager.GetSuffDamageRate());
  if (const EnemyParameter* enemy = soldierParameter.AsEnemyParameter(); enemy != nullptr && enemy->IsBoss()) {
    MultiplyBy(damage, attackParameter_->BossDamageRate());
  }
  MultiplyFactor(damage, 1.0f - soldierParameter.DefenceRate());
  damage.Flooring();
  if (damage <= 0.0) damage = NumeralEx(1);
  damage_ = damage;
  return damage_;
}

}  // namespace Orvane::MainGame
