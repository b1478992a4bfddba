#include "battle/core/SoldierParameterBase.h"

#include <algorithm>

#include "state/characters/ComradeStatusData.h"
#include "state/characters/GuardianStatusController.h"
#include "state/characters/GuardianStatusData.h"
#include "state/characters/HeroStatusController.h"

namespace Orvane::MainGame {

using Utility::NumeralEx;

namespace {

// Two float steps below 1: a hit too small to show against a huge maximum still
// leaves the unit short of full.
constexpr float kJustBelowFull = 0.99999988f;

}  // namespace

void SoldierParameterBase::SetNowHitPoint(const NumeralEx& value) {
  NumeralEx rate = value;
  rate.Division(MaxHitPoint());
  hitPointRate_ = std::max(0.0f, static_cast<float>(rate));
}

void SoldierParameterBase::Damage(const NumeralEx& damage) {
  SetNowHitPoint(NowHitPoint() - damage);
  if (damage > 0.0 && hitPointRate_ >= 1) hitPointRate_ = kJustBelowFull;
}

void SoldierParameterBase::Recovery(const NumeralEx& recovery) {
  if (hitPointRate_ >= 1) return;
  SetNowHitPoint(NowHitPoint() + recovery);
  hitPointRate_ = std::min(hitPointRate_, 1.0f);
}

// ---- hero ----

void HeroParameter::Initialize(HeroStatusController& h) {
  using T = HeroStatusType;
  maxHitPointStatus_ = &h.GetLevelUpData(T::HitPoint);
  hitPointRecoveryStatus_ = &h.GetLevelUpData(T::HitPointRecovery);
  attackStatus_ = &h.GetLevelUpData(T::Attack);
  attackSpeedStatus_ = &h.GetLevelUpData(T::AttackSpeed);
  criticalRateStatus_ = &h.GetLevelUpData(T::CriticalRate);
  criticalAttackStatus_ = &h.GetLevelUpData(T::CriticalAttack);
  superCriticalRateStatus_ = &h.GetLevelUpData(T::SuperCriticalRate);
  superCriticalAttackStatus_ = &h.GetLevelUpData(T::SuperCriticalAttack);
  moveSpeedStatus_ = &h.GetNormalData(T::MoveSpeed);
  attackRangeStatus_ = &h.GetNormalData(T::AttackRange);
  normalDamageStatus_ = &h.GetNormalData(T::NormalAttack);
  bossDamageStatus_ = &h.GetNormalData(T::BossDamage);
  defenceStatus_ = &h.GetNormalData(T::Defence);
  SoldierParameterBase::Initialize();
}

NumeralEx HeroParameter::MaxHitPoint() const { return maxHitPointStatus_->Value(); }
NumeralEx HeroParameter::HitPointRecovery() const { return hitPointRecoveryStatus_->Value(); }
NumeralEx HeroParameter::Attack() const { return attackStatus_->Value(); }
float HeroParameter::AttackSpeed() const { return attackSpeedStatus_->FloatValue(); }
float HeroParameter::AttackRange() const { return attackRangeStatus_->FloatValue(); }
float HeroParameter::CriticalRate() const { return criticalRateStatus_->FloatValue() / 100.0f; }
NumeralEx HeroParameter::CriticalAttack() const { return criticalAttackStatus_->Value(); }
float HeroParameter::SuperCriticalRate() const { return superCriticalRateStatus_->FloatValue() / 100.0f; }
NumeralEx HeroParameter::SuperCriticalAttack() const { return superCriticalAttackStatus_->Value(); }
NumeralEx HeroParameter::BossDamageRate() const { return bossDamageStatus_->Value(); }
float HeroParameter::DefenceRate() const { return 1.0f - defenceStatus_->FloatValue(); }
float HeroParameter::MoveSpeed() const { return moveSpeedStatus_->FloatValue(); }
NumeralEx HeroParameter::NormalAttackDamageRate() const { return normalDamageStatus_->Value(); }

void HeroCriticalStatus::Initialize(HeroStatusController& h) {
  using T = HeroStatusType;
  criticalRateStatus_ = &h.GetLevelUpData(T::CriticalRate);
  criticalAttackRateStatus_ = &h.GetLevelUpData(T::CriticalAttack);
  superCriticalRateStatus_ = &h.GetLevelUpData(T::SuperCriticalRate);
  superCriticalAttackRateStatus_ = &h.GetLevelUpData(T::SuperCriticalAttack);
  bossDamageStatus_ = &h.GetNormalData(T::BossDamage);
}

float HeroCriticalStatus::CriticalRate() const { return criticalRateStatus_->FloatValue() / 100.0f; }
NumeralEx HeroCriticalStatus::CriticalAttack() const { return criticalAttackRateStatus_->Value(); }
float HeroCriticalStatus::SuperCriticalRate() const { return superCriticalRateStatus_->FloatValue() / 100.0f; }
NumeralEx HeroCriticalStatus::SuperCriticalAttack() const { return superCriticalAttackRateStatus_->Value(); }
NumeralEx HeroCriticalStatus::BossDamageRate() const { return bossDamageStatus_->Value(); }

// ---- comrades and the guardian ----

void ComradeParameter::Initialize(const ComradeStatusData& comradeStatusData, HeroStatusController& heroStatusController) {
  comrade_ = &comradeStatusData;
  hero_.Initialize(heroStatusController);
  SoldierParameterBase::Initialize();
}
NumeralEx ComradeParameter::Attack() const { return comrade_->Attack(); }
float ComradeParameter::AttackSpeed() const { return comrade_->AttackSpeed(); }

void GuardianParameter::Initialize(const GuardianStatusData& guardianStatusData,
                                   const GuardianStatusController& guardianStatusController,
                                   HeroStatusController& heroStatusController) {
  guardian_ = &guardianStatusData;
  controller_ = &guardianStatusController;
  hero_.Initialize(heroStatusController);
  SoldierParameterBase::Initialize();
}
NumeralEx GuardianParameter::Attack() const { return controller_->GuardianAttack(); }
float GuardianParameter::AttackSpeed() const { return controller_->GuardianAttackSpeed(); }
Orvane::GuardianAttackType GuardianParameter::GuardianAttackType() const { return guardian_->GuardianAttackType(); }

// ---- enemies ----

void EnemyParameter::Initialize(const NumeralEx& hitPointRate, const NumeralEx& attackRate, Orvane::EnemyGrade grade,
                                Orvane::EnemyType type) {
  SetStatus(hitPointRate, attackRate);
  grade_ = grade;
  type_ = type;
  defenceRate_ = 0;
  SoldierParameterBase::Initialize();
}

void EnemyParameter::SetStatus(const NumeralEx& hitPointRate, const NumeralEx& attackRate) {
  maxHitPoint_ = NumeralEx::Ceil(NumeralEx(enemyMasterData_.MaxHitPoint()) * hitPointRate);
  attack_ = NumeralEx::Ceil(NumeralEx(enemyMasterData_.Attack()) * attackRate);
}

bool EnemyParameter::IsSlashAttackType() const {
  const auto type = enemyMasterData_.EnemyAttackType();
  return type == Orvane::EnemyAttackType::Slash || type == Orvane::EnemyAttackType::HeroSlash;
}

}  // namespace Orvane::MainGame
