#pragma once
// What an attacker strikes with: the attack, the critical chances and multipliers, the
// boss rate and the status effects a hit inflicts. A unit's parameters answer it
// directly; AttackParameter is a snapshot that can be scaled and carry effects.
#include <cstdint>
#include <span>
#include <vector>

#include "battle/core/BuffType.h"
#include "core/NumeralEx.h"

namespace Orvane::MainGame {

class SoldierParameterBase;

// Unit blows, damage over time, special-move objects.
enum class AttackType : int32_t { Normal = 0, Buff = 1, SpecialMove = 2 };

class IAttackParameter {
 public:
  virtual ~IAttackParameter() = default;
  virtual MainGame::AttackType GetAttackType() const = 0;
  virtual Utility::NumeralEx Attack() const = 0;
  // Chances from 0 to 1.
  virtual float CriticalRate() const = 0;
  virtual Utility::NumeralEx CriticalAttack() const = 0;
  virtual float SuperCriticalRate() const = 0;
  virtual Utility::NumeralEx SuperCriticalAttack() const = 0;
  virtual Utility::NumeralEx BossDamageRate() const = 0;
  // The effects each hit inflicts; none by default.
  virtual std::span<const BuffType> BuffTypeList() const { return {}; }
};

class AttackParameter final : public IAttackParameter {
 public:
  // Rate 1, no effects, every other value 0.
  explicit AttackParameter(MainGame::AttackType attackType = MainGame::AttackType::Normal) : attackType_(attackType) {}
  // A plain attack of `value`: no critical hits, boss rate 1, no effects.
  AttackParameter(Utility::NumeralEx value, MainGame::AttackType attackType)
      : baseAttack_(value),
        attack_(value),
        criticalAttackRate_(1),
        superCriticalAttackRate_(1),
        bossDamageRate_(1),
        attackType_(attackType) {}
  AttackParameter(const AttackParameter&) = default;
  AttackParameter& operator=(const AttackParameter&) = default;

  // A snapshot of a unit's attack values; the attack type stays, the effects go.
  void Initialize(const SoldierParameterBase& soldierParameter);
  void SetAttackRate(const Utility::NumeralEx& rate) {
    attackRate_ = rate;
    attack_ = baseAttack_ * attackRate_;
  }
  // Rates multiply.
  void AddAttackRate(const Utility::NumeralEx& rate) {
    attackRate_ = attackRate_ * rate;
    attack_ = baseAttack_ * attackRate_;
  }
  void AddBuff(BuffType buffType) { buffTypeList_.push_back(buffType); }
  void SetAttackType(MainGame::AttackType attackType) { attackType_ = attackType; }
  void SetCriticalRate(float rate) { criticalRate_ = rate; }
  void SetSuperCriticalRate(float rate) { superCriticalRate_ = rate; }

  MainGame::AttackType GetAttackType() const override { return attackType_; }
  Utility::NumeralEx Attack() const override { return attack_; }
  float CriticalRate() const override { return criticalRate_; }
  Utility::NumeralEx CriticalAttack() const override { return criticalAttackRate_; }
  float SuperCriticalRate() const override { return superCriticalRate_; }
  Utility::NumeralEx SuperCriticalAttack() const override { return superCriticalAttackRate_; }
  Utility::NumeralEx BossDamageRate() const override { return bossDamageRate_; }
  std::span<const BuffType> BuffTypeList() const override { return buffTypeList_; }
  const Utility::NumeralEx& AttackRate() const { return attackRate_; }

 private:
  Utility::NumeralEx baseAttack_;
  Utility::NumeralEx attackRate_{1};
  Utility::NumeralEx attack_;
  Utility::NumeralEx criticalAttackRate_;
  Utility::NumeralEx superCriticalAttackRate_;
  Utility::NumeralEx bossDamageRate_;
  std::vector<BuffType> buffTypeList_;
  MainGame::AttackType attackType_;
  float criticalRate_ = 0;
  float superCriticalRate_ = 0;
};

}  // namespace Orvane::MainGame
