#pragma once
// The hero on the field: runs forward until an enemy is in its attack range, then
// slashes it (or every enemy in range with the all-enemies skill) in a loop paced by
// its attack speed. The leader its followers keep their place by, the only target of
// enemies, with guarded hits, withstanding a fatal blow and revives once per run. Its
// condition attack factor, whose change makes the battle push the attack rate again,
// is the product of the attack-up rates of the blows it withstood.
#include <memory>
#include <vector>

#include "battle/core/AttackParameter.h"
#include "battle/core/ISoldierUnitManager.h"
#include "battle/core/SoldierUnitBase.h"
#include "core/Reference.h"
#include "platform/async/Sequence.h"
#include "platform/rig/Skeleton.h"
#include "state/player/Callbacks.h"

namespace platform::assets {
class Material;
class SpriteAsset;
}  // namespace platform::assets

namespace Orvane {
class HeroStatusController;
class WeaponStatusController;
}

namespace Orvane::MainGame {

class HeroUnit : public SoldierUnitBase, public ILeaderUnit {
 public:
  static constexpr const char* WeaponSlotName = "Weapon";

  HeroUnit();
  ~HeroUnit() override;

  void Initialize(ISoldierUnitManager* opponentUnitManager, HeroStatusController& heroStatusController);
  // The same over the hero's stat records.
  void Initialize(ISoldierUnitManager* opponentUnitManager, const HeroStatusRecords& records);
  using SoldierUnitBase::Initialize;
  // Once per scene, after Initialize: the level-up sparkle becomes the hero's child and
  // plays on every stat level-up; the weapon picture follows the weapon controller.
  // Any of them may be missing.
  void SetLooks(BattleRigAnimation* reinforceEffect, Callbacks<int32_t>* onLevelUp,
                WeaponStatusController* weaponStatusController);
  // A stat was levelled up: one sparkle for level-ups less than 0.1 s apart.
  void SetReinforceEffect();
  // Shows the sprite in the slot, drawn with the hero's weapon material.
  void SetWeapon(platform::rig::Slot* slot, std::shared_ptr<platform::assets::SpriteAsset> sprite);
  BattleRigAnimation* ReinforceEffect() const { return reinforceEffect_; }
  const std::shared_ptr<platform::assets::Material>& WeaponMaterial() const { return weaponMaterial_; }
  void Reflesh();
  // Ended from outside (the battle time ran out).
  void Defeat();
  // A new costume's rig, keeping the running animation and its time.
  void UpdateRigData(std::shared_ptr<platform::rig::RigDataAsset> data);

  void SetAllEnemyAttack(bool isAllEnemyAttack) { isAllEnemyAttack_ = isAllEnemyAttack; }
  void SetOneTimeAvoidanceCount(int count) { oneTimeAvoidanceCount_ = count; }
  void SetReviveHitPointRateList(std::vector<float> list) { reviveHitPointRateList_ = std::move(list); }
  void SetWithstandAndAttackUpList(std::vector<float> list) { withstandAndAttackUpList_ = std::move(list); }
  void SetHeroInvincible(Reference<bool> isHeroInvincible) { isHeroInvincible_ = std::move(isHeroInvincible); }

  // Final: IsAlive reads the parameter without the virtual call.
  HeroParameter& SoldierParameter() final { return heroParameter_; }
  const HeroParameter& SoldierParameter() const final { return heroParameter_; }
  int32_t Number() const override { return 0; }
  bool IsAlive() const override { return heroParameter_.IsAlive() && !isDefeat_; }
  void SetKnockBack(float) override {}
  void ObjectUpdate() override;
  void Attack() override;
  void ReceaveAttack(AttackRelay& attackRelay) override;
  void UnitDead() override;
  void StartAttack() override;

  // ILeaderUnit.
  Vector3 Position() const override { return SoldierUnitBase::Position(); }
  float MoveDirection() const override { return 1.0f; }
  bool IsStageMovement() const override { return State() == UnitState::Movement; }
  SoldierUnitBase* TargetUnit() const override { return targetUnit_; }

  ISoldierUnitManager* OpponentUnitManager() const { return opponentUnitManager_; }
  int OneTimeAvoidanceUseCount() const { return oneTimeAvoidanceUseCount_; }
  int ReviveCount() const { return reviveCount_; }
  int WithstandCount() const { return withstandCount_; }

  float UnitConditionAttackRate() const { return unitConditionAttackRate_; }
  // Raises OnChangeUnitConditionAttackRate only when the factor changes.
  void SetUnitConditionAttackRate(float rate) {
    if (rate == unitConditionAttackRate_) return;
    unitConditionAttackRate_ = rate;
    OnChangeUnitConditionAttackRate.Invoke(rate);
  }
  void UpdateUnitConditionAttackRate();
  Callbacks<float> OnChangeUnitConditionAttackRate;

 private:
  void AfterInitialize();
  void OnAnimationComplete();
  void PlaceEffect(int effectType);
  platform::async::Sequence ReinforceEffectSequence();
  // Plays the animation once on the sparkle and waits for its end.
  platform::async::Sequence PlayReinforceOnce(const char* animationName);
  void OnDestroy() override;

  HeroParameter heroParameter_;
  MainGame::AttackParameter attackParameter_{MainGame::AttackType::Normal};
  Reference<bool> isHeroInvincible_{[] { return false; }};
  ISoldierUnitManager* opponentUnitManager_ = nullptr;
  SoldierUnitBase* targetUnit_ = nullptr;
  int oneTimeAvoidanceCount_ = 0;
  int oneTimeAvoidanceUseCount_ = 0;
  bool isAllEnemyAttack_ = false;
  bool isDefeat_ = false;
  int reviveCount_ = 0;
  std::vector<float> reviveHitPointRateList_;
  int withstandCount_ = 0;
  std::vector<float> withstandAndAttackUpList_;
  float unitConditionAttackRate_ = 1.0f;
  BattleRigAnimation* reinforceEffect_ = nullptr;
  double reinforceTime_ = 0;
  uint64_t reinforceRun_ = 0;  // the newest sparkle sequence
  std::shared_ptr<platform::assets::Material> weaponMaterial_;
  Callbacks<int32_t>* levelUpSource_ = nullptr;
  int64_t levelUpId_ = 0;
  WeaponStatusController* weaponSource_ = nullptr;
  int64_t weaponId_ = 0;
  // Lets handlers left on a longer-lived controller see that the hero is gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// A picture hung in a rig slot: the sprite's texture drawn with a material.
class SpriteAttachment : public platform::rig::Attachment {
 public:
  SpriteAttachment(std::shared_ptr<platform::assets::SpriteAsset> sprite,
                   std::shared_ptr<platform::assets::Material> material);
  const std::shared_ptr<platform::assets::SpriteAsset>& Sprite() const { return sprite_; }
  const std::shared_ptr<platform::assets::Material>& GetMaterial() const { return material_; }

 private:
  std::shared_ptr<platform::assets::SpriteAsset> sprite_;
  std::shared_ptr<platform::assets::Material> material_;
};

}  // namespace Orvane::MainGame
