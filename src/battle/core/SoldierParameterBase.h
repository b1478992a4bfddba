#pragma once
// A unit's statistics. The kinds read the finished values of the hero, comrade and
// guardian records when asked, so a level-up mid-battle applies at once; the one value
// a parameter owns is its hit points, kept as a share of the maximum.
#include <cstdint>

#include "battle/core/AttackParameter.h"
#include "core/NumeralEx.h"
#include "core/types/GuardianAttackType.h"
#include "state/progression/StageType.h"
#include "store/master/StageMasterData.h"

namespace Orvane {
class ComradeStatusData;
class GuardianStatusController;
class GuardianStatusData;
class HeroLevelUpStatusData;
class HeroNormalStatusData;
class HeroStatusController;
}  // namespace Orvane

namespace Orvane::MainGame {

// The hero records a battle reads: the stats bought with gold and the fixed ones. A
// record that is missing (the hero state not loaded) reads as 0.
struct HeroStatusRecords {
  const HeroLevelUpStatusData* hitPoint = nullptr;
  const HeroLevelUpStatusData* hitPointRecovery = nullptr;
  const HeroLevelUpStatusData* attack = nullptr;
  const HeroLevelUpStatusData* attackSpeed = nullptr;
  const HeroLevelUpStatusData* criticalRate = nullptr;
  const HeroLevelUpStatusData* criticalAttack = nullptr;
  const HeroLevelUpStatusData* superCriticalRate = nullptr;
  const HeroLevelUpStatusData* superCriticalAttack = nullptr;
  const HeroNormalStatusData* moveSpeed = nullptr;
  const HeroNormalStatusData* attackRange = nullptr;
  const HeroNormalStatusData* normalAttack = nullptr;
  const HeroNormalStatusData* bossDamage = nullptr;
  const HeroNormalStatusData* defence = nullptr;

  static HeroStatusRecords Of(const HeroStatusController& heroStatusController);
};

class EnemyParameter;

class SoldierParameterBase : public IAttackParameter {
 public:
  MainGame::AttackType GetAttackType() const override { return MainGame::AttackType::Normal; }

  virtual Utility::NumeralEx MaxHitPoint() const = 0;
  virtual Utility::NumeralEx HitPointRecovery() const = 0;
  // Attacks per second.
  virtual float AttackSpeed() const = 0;
  // Field units.
  virtual float AttackRange() const = 0;
  // The chance a hit misses.
  virtual float Avoidance() const = 0;
  // The share of damage taken away.
  virtual float DefenceRate() const = 0;
  virtual bool IsFly() const { return false; }
  virtual void Initialize() { hitPointRate_ = 1; }
  // The enemy kind, which alone can be a boss.
  virtual const EnemyParameter* AsEnemyParameter() const { return nullptr; }

  float HitPointRate() const { return hitPointRate_; }
  Utility::NumeralEx NowHitPoint() const { return MaxHitPoint() * hitPointRate_; }
  // The rate becomes value / maximum, never below 0.
  void SetNowHitPoint(const Utility::NumeralEx& value);
  bool IsAlive() const { return hitPointRate_ > 0; }
  bool IsMaxHitPoint() const { return hitPointRate_ >= 1; }
  // False for the kinds whose HitPointRecovery is always 0: a wounded one asks it nothing
  // on every tick.
  bool MayRecover() const { return mayRecover_; }

  // A real hit always leaves the unit below full, however large its maximum.
  void Damage(const Utility::NumeralEx& damage);
  // Nothing at full; never above full.
  void Recovery(const Utility::NumeralEx& recovery);

 protected:
  float hitPointRate_ = 1;
  bool mayRecover_ = true;
};

class HeroParameter final : public SoldierParameterBase {
 public:
  void Initialize(HeroStatusController& heroStatusController);
  void Initialize(const HeroStatusRecords& records);
  using SoldierParameterBase::Initialize;

  Utility::NumeralEx MaxHitPoint() const override;
  Utility::NumeralEx HitPointRecovery() const override;
  Utility::NumeralEx Attack() const override;
  float AttackSpeed() const override;
  float AttackRange() const override;
  float CriticalRate() const override;
  Utility::NumeralEx CriticalAttack() const override;
  float SuperCriticalRate() const override;
  Utility::NumeralEx SuperCriticalAttack() const override;
  Utility::NumeralEx BossDamageRate() const override;
  float Avoidance() const override { return avoidance_; }
  float DefenceRate() const override;
  float MoveSpeed() const;
  Utility::NumeralEx NormalAttackDamageRate() const;

  void SetHitPointRate(float rate) { hitPointRate_ = rate; }
  void SetAvoidance(float avoidance) { avoidance_ = avoidance; }

 private:
  HeroStatusRecords hero_;
  float avoidance_ = 0;
};

// The hero's critical and boss values, which comrades and the guardian strike with.
class HeroCriticalStatus {
 public:
  void Initialize(HeroStatusController& heroStatusController);
  void Initialize(const HeroStatusRecords& records) { hero_ = records; }
  float CriticalRate() const;
  Utility::NumeralEx CriticalAttack() const;
  float SuperCriticalRate() const;
  Utility::NumeralEx SuperCriticalAttack() const;
  Utility::NumeralEx BossDamageRate() const;

 private:
  HeroStatusRecords hero_;
};

// Comrades and the guardian: one hit point, no recovery, the hero's critical values.
class AllyParameterBase : public SoldierParameterBase {
 public:
  AllyParameterBase() { mayRecover_ = false; }
  Utility::NumeralEx MaxHitPoint() const override { return 1; }
  Utility::NumeralEx HitPointRecovery() const override { return 0; }
  float AttackRange() const override { return 0; }
  float CriticalRate() const override { return hero_.CriticalRate(); }
  Utility::NumeralEx CriticalAttack() const override { return hero_.CriticalAttack(); }
  float SuperCriticalRate() const override { return hero_.SuperCriticalRate(); }
  Utility::NumeralEx SuperCriticalAttack() const override { return hero_.SuperCriticalAttack(); }
  Utility::NumeralEx BossDamageRate() const override { return hero_.BossDamageRate(); }
  float Avoidance() const override { return 0; }
  float DefenceRate() const override { return 0; }

 protected:
  HeroCriticalStatus hero_;
};

class ComradeParameter final : public AllyParameterBase {
 public:
  void Initialize(const ComradeStatusData& comradeStatusData, const HeroStatusRecords& hero);
  using SoldierParameterBase::Initialize;
  Utility::NumeralEx Attack() const override;
  float AttackSpeed() const override;
  const ComradeStatusData* GetComradeStatusData() const { return comrade_; }

 private:
  const ComradeStatusData* comrade_ = nullptr;
};

class GuardianParameter final : public AllyParameterBase {
 public:
  // The hero's records: HeroStatusRecords::Of(the hero status controller).
  void Initialize(const GuardianStatusData& guardianStatusData, const GuardianStatusController& guardianStatusController,
                  const HeroStatusRecords& hero);
  using SoldierParameterBase::Initialize;
  Utility::NumeralEx Attack() const override;
  float AttackSpeed() const override;
  Orvane::GuardianAttackType GuardianAttackType() const;

 private:
  const GuardianStatusData* guardian_ = nullptr;
  const GuardianStatusController* controller_ = nullptr;
};

class EnemyParameter final : public SoldierParameterBase {
 public:
  explicit EnemyParameter(const Data::EnemyStatusMasterData& enemyMasterData) : enemyMasterData_(enemyMasterData) {
    mayRecover_ = false;
  }

  // The stage's rates, the wave's grade and kind; full hit points, no defence.
  void Initialize(const Utility::NumeralEx& hitPointRate, const Utility::NumeralEx& attackRate,
                  Orvane::EnemyGrade grade, Orvane::EnemyType type);
  using SoldierParameterBase::Initialize;
  // The master hit points and attack times the rates, rounded up.
  void SetStatus(const Utility::NumeralEx& hitPointRate, const Utility::NumeralEx& attackRate);
  void SetDefenceRate(float defenceRate) { defenceRate_ = defenceRate; }
  void SetDropItem(const Utility::NumeralEx& dropGold, const Utility::NumeralEx& dropMatatabi) {
    dropGold_ = dropGold;
    dropMatatabi_ = dropMatatabi;
  }

  Utility::NumeralEx MaxHitPoint() const override { return maxHitPoint_; }
  Utility::NumeralEx HitPointRecovery() const override { return 0; }
  Utility::NumeralEx Attack() const override { return attack_; }
  // Enemies play their attack at its own pace.
  float AttackSpeed() const override { return -1; }
  float AttackRange() const override { return enemyMasterData_.AttackRange(); }
  float CriticalRate() const override { return 0; }
  Utility::NumeralEx CriticalAttack() const override { return 0; }
  float SuperCriticalRate() const override { return 0; }
  Utility::NumeralEx SuperCriticalAttack() const override { return 0; }
  Utility::NumeralEx BossDamageRate() const override { return 1; }
  float Avoidance() const override { return 0; }
  float DefenceRate() const override { return defenceRate_; }
  bool IsFly() const override { return enemyMasterData_.IsFly(); }
  const EnemyParameter* AsEnemyParameter() const override { return this; }

  const Data::EnemyStatusMasterData& EnemyMasterData() const { return enemyMasterData_; }
  int32_t Id() const { return enemyMasterData_.Id(); }
  float MoveSpeed() const { return enemyMasterData_.MoveSpeed(); }
  Orvane::EnemyAttackType EnemyAttackType() const { return enemyMasterData_.EnemyAttackType(); }
  Orvane::EnemyDeadlyMotionType EnemyDeadlyMotionType() const { return enemyMasterData_.EnemyDeadlyMotionType(); }
  Orvane::EnemyGrade Grade() const { return grade_; }
  Orvane::EnemyType Type() const { return type_; }
  bool IsBoss() const { return grade_ == Orvane::EnemyGrade::Boss; }
  bool IsSlashAttackType() const;
  const Utility::NumeralEx& DropGold() const { return dropGold_; }
  const Utility::NumeralEx& DropMatatabi() const { return dropMatatabi_; }

 private:
  const Data::EnemyStatusMasterData& enemyMasterData_;
  Utility::NumeralEx maxHitPoint_;
  Utility::NumeralEx attack_;
  float defenceRate_ = 0;
  Utility::NumeralEx dropGold_;
  Utility::NumeralEx dropMatatabi_;
  Orvane::EnemyGrade grade_ = Orvane::EnemyGrade::Normal;
  Orvane::EnemyType type_ = Orvane::EnemyType::Normal;
};

}  // namespace Orvane::MainGame
