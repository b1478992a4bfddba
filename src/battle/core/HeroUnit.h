#pragma once
// The hero's battle unit: what the state reads of it so far is its condition attack
// factor, whose change makes the battle push the attack rate again.
#include "battle/core/SoldierUnitBase.h"
#include "state/player/Callbacks.h"

namespace Orvane::MainGame {

class HeroUnit : public SoldierUnitBase {
 public:
  HeroParameter& SoldierParameter() override { return heroParameter_; }
  const HeroParameter& SoldierParameter() const override { return heroParameter_; }
  int32_t Number() const override { return 0; }

  float UnitConditionAttackRate() const { return unitConditionAttackRate_; }
  void SetUnitConditionAttackRate(float rate) {
    if (rate == unitConditionAttackRate_) return;
    unitConditionAttackRate_ = rate;
    OnChangeUnitConditionAttackRate.Invoke(rate);
  }
  Callbacks<float> OnChangeUnitConditionAttackRate;

 private:
  HeroParameter heroParameter_;
  float unitConditionAttackRate_ = 1.0f;
};

}  // namespace Orvane::MainGame
