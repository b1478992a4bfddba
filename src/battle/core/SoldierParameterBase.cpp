/*
 * Computes the statistics that battle code asks of heroes, allies and enemies. Damage and Recovery
 * turn the stored hit point share into an amount, change it, and pass it to SetNowHitPoint, which
 * divides it back into a share. Hero and ally kinds keep pointers to status data and read through
 * them on each call, whereas an enemy works out its maximum and attack in SetStatus. A parameter
 * needs its full Initialize, which stores those sources and refills the hit points, before its
 * values are read.
 */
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

// Since only the share is stored, 30 of 120 becomes 0.25, and if the maximum then grows to 200 the
// unit has 50. A negative value, left by a hit larger than the remaining hit points, ends at 0,
// which IsAlive reads as dead.
void SoldierParameterBase::SetNowHitPoint(const NumeralEx& value) {
  NumeralEx rate = value;
  rate.Division(MaxHitPoint());
  hitPointRate_ = std::max(0.0f, static_cast<float>(rate));
}

void SoldierParameterBase::Damage(const NumeralEx& damage) {
  SetNowHitPoint(NowHitPoint() - damage);
  // One point off a maximum of 1e12 rounds back to a share of 1 in a float, and IsMaxHitPoint
  // would still hold. Zero damage must not trigger this, or a full unit would lose its full state.
  if (damage > 0.0 && hitPointRate_ >= 1) hitPointRate_ = kJustBelowFull;
}

// A share of 0 is not turned away: any effective recovery makes IsAlive true again, so callers
// decide whether a dead unit may be healed.
void SoldierParameterBase::Recovery(const NumeralEx& recovery) {
  if (hitPointRate_ >= 1) return;
  SetNowHitPoint(NowHitPoint() + recovery);
  hitPointRate_ = std::min(hitPointRate_, 1.0f);
}

// ---- hero ----

namespace {
template <typename R>
NumeralEx ValueOf(const R* record) {
  return record ? record->Value() : NumeralEx(0.0);
}
template <typename R>
float FloatOf(const R* record) {
  return record ? record->FloatValue() : 0.0f;
}
}  // namespace

// Gathers pointers, not values, so the records must outlive every parameter that holds a copy of
// this struct.
HeroStatusRecords HeroStatusRecords::Of(const HeroStatusController& h) {
  using T = HeroStatusType;
  HeroStatusRecords r;
  r.hitPoint = h.GetLevelUpData(T::HitPoint);
  r.hitPointRecovery = h.GetLevelUpData(T::HitPointRecovery);
  r.attack = h.GetLevelUpData(T::Attack);
  r.attackSpeed = h.GetLevelUpData(T::AttackSpeed);
  r.criticalRate = h.GetLevelUpData(T::CriticalRate);
  r.criticalAttack = h.GetLevelUpData(T::CriticalAttack);
  r.superCriticalRate = h.GetLevelUpData(T::SuperCriticalRate);
  r.superCriticalAttack = h.GetLevelUpData(T::SuperCriticalAttack);
  r.moveSpeed = h.GetNormalData(T::MoveSpeed);
  r.attackRange = h.GetNormalData(T::AttackRange);
  r.normalAttack = h.GetNormalData(T::NormalAttack);
  r.bossDamage = h.GetNormalData(T::BossDamage);
  r.defence = h.GetNormalData(T::Defence);
  return r;
}

void HeroParameter::Initialize(HeroStatusController& h) { Initialize(HeroStatusRecords::Of(h)); }

void HeroParameter::Initialize(const HeroStatusRecords& records) {
  hero_ = records;
  SoldierParameterBase::Initialize();
}

NumeralEx HeroParameter::MaxHitPoint() const { return ValueOf(hero_.hitPoint); }
NumeralEx HeroParameter::HitPointRecovery() const { return ValueOf(hero_.hitPointRecovery); }
NumeralEx HeroParameter::Attack() const { return ValueOf(hero_.attack); }
float HeroParameter::AttackSpeed() const { return FloatOf(hero_.attackSpeed); }
float HeroParameter::AttackRange() const { return FloatOf(hero_.attackRange); }
// The record holds a percentage: 25 becomes a chance of 0.25. The critical attack values are
// passed on undivided.
float HeroParameter::CriticalRate() const { return FloatOf(hero_.criticalRate) / 100.0f; }
NumeralEx HeroParameter::CriticalAttack() const { return ValueOf(hero_.criticalAttack); }
float HeroParameter::SuperCriticalRate() const { return FloatOf(hero_.superCriticalRate) / 100.0f; }
NumeralEx HeroParameter::SuperCriticalAttack() const { return ValueOf(hero_.superCriticalAttack); }
NumeralEx HeroParameter::BossDamageRate() const { return ValueOf(hero_.bossDamage); }
// The record holds the share of damage that gets through, so 0.8 gives a defence rate of 0.2. A
// missing record reads as 0 and gives 1.
float HeroParameter::DefenceRate() const { return 1.0f - FloatOf(hero_.defence); }
float HeroParameter::MoveSpeed() const { return FloatOf(hero_.moveSpeed); }
NumeralEx HeroParameter::NormalAttackDamageRate() const { return ValueOf(hero_.normalAttack); }

void HeroCriticalStatus::Initialize(HeroStatusController& h) { hero_ = HeroStatusRecords::Of(h); }

float HeroCriticalStatus::CriticalRate() const { return FloatOf(hero_.criticalRate) / 100.0f; }
NumeralEx HeroCriticalStatus::CriticalAttack() const { return ValueOf(hero_.criticalAttack); }
float HeroCriticalStatus::SuperCriticalRate() const { return FloatOf(hero_.superCriticalRate) / 100.0f; }
NumeralEx HeroCriticalStatus::SuperCriticalAttack() const { return ValueOf(hero_.superCriticalAttack); }
NumeralEx HeroCriticalStatus::BossDamageRate() const { return ValueOf(hero_.bossDamage); }

// ---- comrades and the guardian ----

void ComradeParameter::Initialize(const ComradeStatusData& comradeStatusData, const HeroStatusRecords& hero) {
  // Only the address is kept, so the comrade's data must outlive this parameter; Attack and
  // AttackSpeed read through it each time.
  comrade_ = &comradeStatusData;
  hero_.Initialize(hero);
  SoldierParameterBase::Initialize();
}
NumeralEx ComradeParameter::Attack() const { return comrade_->Attack(); }
float ComradeParameter::AttackSpeed() const { return comrade_->AttackSpeed(); }

void GuardianParameter::Initialize(const GuardianStatusData& guardianStatusData,
                                   const GuardianStatusController& guardianStatusController,
                                   const HeroStatusRecords& hero) {
  guardian_ = &guardianStatusData;
  controller_ = &guardianStatusController;
  hero_.Initialize(hero);
  SoldierParameterBase::Initialize();
}
// Attack and speed come from the controller, not from the single guardian's data, which supplies
// just the attack type.
NumeralEx GuardianParameter::Attack() const { return controller_->GuardianAttack(); }
float GuardianParameter::AttackSpeed() const { return controller_->GuardianAttackSpeed(); }
Orvane::GuardianAttackType GuardianParameter::GuardianAttackType() const { return guardian_->GuardianAttackType(); }

// ---- enemies ----

void EnemyParameter::Initialize(const NumeralEx& hitPointRate, const NumeralEx& attackRate, Orvane::EnemyGrade grade,
                                Orvane::EnemyType type) {
  SetStatus(hitPointRate, attackRate);
  grade_ = grade;
  type_ = type;
  // Clears a rate left by an earlier SetDefenceRate, so a new rate has to be set after Initialize.
  defenceRate_ = 0;
  SoldierParameterBase::Initialize();
}

// The hit point share is left alone, so calling this on a wounded enemy keeps its share of the new
// maximum. Rounding up turns 15 * 1.5 = 22.5 into 23 and keeps a small positive product from
// becoming 0.
void EnemyParameter::SetStatus(const NumeralEx& hitPointRate, const NumeralEx& attackRate) {
  maxHitPoint_ = NumeralEx::Ceil(NumeralEx(enemyMasterData_.MaxHitPoint()) * hitPointRate);
  attack_ = NumeralEx::Ceil(NumeralEx(enemyMasterData_.Attack()) * attackRate);
}

bool EnemyParameter::IsSlashAttackType() const {
  const auto type = enemyMasterData_.EnemyAttackType();
  return type == Orvane::EnemyAttackType::Slash || type == Orvane::EnemyAttackType::HeroSlash;
}

}  // namespace Orvane::MainGame
