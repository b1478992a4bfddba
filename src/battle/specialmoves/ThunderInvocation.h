#pragma once
// Thunder: bolts called down on enemies in reach 0.05 battle seconds apart, preferring
// enemies not yet struck in this run; transformed, sword flashes hit everything in
// their area. An electrified target takes the R4 factor.
#include <vector>

#include "battle/core/BattleRigAnimation.h"
#include "battle/specialmoves/AttackObjectBase.h"
#include "battle/specialmoves/SpecialMoveInvocationBase.h"

namespace Orvane::MainGame {

class ThunderObject : public AttackObjectBase {
 public:
  void Attack(SoldierUnitBase* targetUnit, Vector3 position, bool isElectric, float electricDamageRate);
  MainGame::AttackType AttackType() const override { return MainGame::AttackType::SpecialMove; }
  void OriginalInitialize() override { RigAnimation(); }
  void Initialize() override;
  void ObjectUpdate() override;
  void SetSortingOrder(int order) override;
  void ClearContent() override;
  void CopyFrom(const ThunderObject&) {}
  BattleRigAnimation& RigAnimation();
  SoldierUnitBase* TargetUnit() const { return targetUnit_; }
  // Units hit by the last strike.
  int HitCount() const { return hitCount_; }

 protected:
  virtual const char* RigName() const { return "Thunder"; }
  virtual void OnAttackEvent();
  // One hit with a copy of the attack: Electric added with R1, the factor on a unit
  // electrified right now.
  void Strike(SoldierUnitBase& unit);
  bool IsElectric() const { return isElectric_; }

 private:
  BattleRigAnimation* rigAnimation_ = nullptr;
  SoldierUnitBase* targetUnit_ = nullptr;
  int32_t targetNumber_ = 0;
  bool isElectric_ = false;
  float electricDamageRate_ = 1;
  int hitCount_ = 0;
};

class SwordflashObject final : public ThunderObject {
 public:
  void Initialize() override;
  void CopyFrom(const SwordflashObject&) {}

 protected:
  const char* RigName() const override { return "Swordflash"; }
  void OnAttackEvent() override;

 private:
  AttackScreenCollision hitArea_;
  std::vector<SoldierUnitBase*> units_;  // the strike's, reused
};

class ThunderInvocation final : public SpecialMoveInvocationBase {
 public:
  using SpecialMoveInvocationBase::SpecialMoveInvocationBase;
  int BoltCount() const;
  // The rate each bolt is taken with (tornado and transform included).
  float BoltDamageRate() const;
  float ElectricDamageRate() const { return IsReinforce4() ? Reinforce4Value() : 1.0f; }
  const std::vector<int32_t>& TargetUnitNumberList() const { return targetUnitNumberList_; }

 protected:
  void Action() override;

 private:
  platform::async::Sequence AttackSequence(int count);
  bool IsTornadoEquipped() const;
  int firstCount_ = 0;
  std::vector<int32_t> targetUnitNumberList_;
};

class SummonGenie final : public AttackObjectBase {
 public:
  static constexpr float ColliderSize = 50.0f;
  using UpdateCallback = std::function<void(float)>;
  using HitCallback = std::function<void(const std::vector<SoldierUnitBase*>&)>;

  void Attack(Vector3 position, float risingDamageRate, UpdateCallback updateCallback, HitCallback onHitAttack);
  // Told once when the genie goes back to its pool, however it goes.
  void SetReturnCallback(std::function<void()> onReturn) { onReturn_ = std::move(onReturn); }
  // The callbacks run only while `guard` lives (the move may go first).
  void SetOwnerGuard(std::weak_ptr<bool> guard) {
    ownerGuard_ = std::move(guard);
    hasGuard_ = true;
  }
  MainGame::AttackType AttackType() const override { return MainGame::AttackType::SpecialMove; }
  void OriginalInitialize() override { RigAnimation(); }
  void Initialize() override;
  void ObjectUpdate() override;
  void ClearContent() override;
  void CopyFrom(const SummonGenie&) {}
  BattleRigAnimation& RigAnimation();
  platform::engine::GameObject& BodyShadow();

 private:
  void Strike();
  BattleRigAnimation* rigAnimation_ = nullptr;
  platform::engine::GameObject* bodyShadow_ = nullptr;
  platform::rig::Bone* bodyBone_ = nullptr;
  AttackScreenCollision hitArea_;
  float risingDamageRate_ = 0;
  UpdateCallback updateCallback_;
  HitCallback onHitAttack_;
  std::function<void()> onReturn_;
  bool OwnerGone() const { return hasGuard_ && ownerGuard_.expired(); }
  std::weak_ptr<bool> ownerGuard_;
  bool hasGuard_ = false;
  std::vector<SoldierUnitBase*> units_;  // the strike's, reused
};

class SummonGenieInvocation final : public SpecialMoveInvocationBase {
 public:
  using SpecialMoveInvocationBase::SpecialMoveInvocationBase;
  ~SummonGenieInvocation() override;
  void Reset() override;
  float RecoveryCoolTimeAmount() const { return recoveryCoolTimeAmount_; }

 protected:
  void Action() override;

 private:
  platform::async::Sequence AttackSequence(int count);
  void OnHitUnit(const std::vector<SoldierUnitBase*>& units);
  float recoveryCoolTimeAmount_ = 0;
  // Genies can outlive the move's controller.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Orvane::MainGame
