#pragma once
// Tornado: whirlwinds start 60 behind the leading enemy, 0.5 battle seconds apart, and
// sweep forward over most of the field's depth, hitting each enemy once; the rain
// effect shows while the move runs. Supernova: star blasts on the leading enemy, one
// after the other's strike, each growing (R1) with the enemies the previous one struck.
#include <functional>
#include <memory>
#include <vector>

#include "battle/core/BattleRigAnimation.h"
#include "battle/core/FieldManager.h"
#include "battle/specialmoves/AttackObjectBase.h"
#include "battle/specialmoves/SpecialMoveInvocationBase.h"
#include "platform/async/Sequence.h"

namespace Orvane::MainGame {

class SpecialMoveEffect;

class TornadoObject : public AttackObjectBase {
 public:
  static constexpr float CollisionSize = FieldManager::GameFieldSize.z * 3 / 5;
  static constexpr float Speed = 20.0f;
  static constexpr const char* AnimationStartName = "WindStart";
  static constexpr const char* AnimationLoopName = "WindRoop";
  static constexpr const char* AnimationEndName = "WindEnd";

  void Attack(Vector3 position, float attackRange, float speedRate, bool isKnockBack,
              std::function<void(float)> updateCallback);
  MainGame::AttackType AttackType() const override { return MainGame::AttackType::SpecialMove; }
  void OriginalInitialize() override { RigAnimation(); }
  void Initialize() override;
  void ObjectUpdate() override;
  void SetSortingOrder(int order) override { RigAnimation().SetSortingOrder(order); }
  void ClearContent() override;
  void CopyFrom(const TornadoObject&) {}
  // Runs once when the object goes back to its pool, however it got there.
  void SetReturnCallback(std::function<void()> callback) { returnCallback_ = std::move(callback); }
  // The callbacks of this run go quiet once the owner's flag is false or gone; the
  // owner's captures stay small enough for std::function to hold without the heap.
  void SetOwner(std::weak_ptr<bool> ownerAlive) {
    owner_ = std::move(ownerAlive);
    hasOwner_ = true;
  }
  BattleRigAnimation& RigAnimation();

  bool IsAttack() const { return isAttack_; }
  bool IsFadeOut() const { return isFadeOut_; }
  float ShadowAlpha() const { return shadowAlpha_; }
  float StartPositionX() const { return startPositionX_; }
  float TravelDistance() const { return attackRange_; }
  const std::vector<int32_t>& HitSoldierNumberList() const { return hitSoldierNumberList_; }

 private:
  platform::async::Sequence ShadowFadeSequence(bool isFadeIn);
  void StartShadowFade(bool isFadeIn);
  void HitRule();

  bool OwnerGone() const {
    if (!hasOwner_) return false;
    auto alive = owner_.lock();
    return !alive || !*alive;
  }

  BattleRigAnimation* rigAnimation_ = nullptr;
  std::function<void()> returnCallback_;
  std::weak_ptr<bool> owner_;
  bool hasOwner_ = false;
  AttackFieldCollision hitArea_;
  bool isAttack_ = false;
  bool isKnockBack_ = false;
  bool isFadeOut_ = false;
  float attackRange_ = 0;
  float startPositionX_ = 0;
  float shadowAlpha_ = 0;
  std::vector<int32_t> hitSoldierNumberList_;
  std::function<void(float)> updateCallback_;
  platform::async::SequenceHandle shadowFade_;
  bool hasShadowFade_ = false;
};

class TornadoInvocation final : public SpecialMoveInvocationBase {
 public:
  explicit TornadoInvocation(SpecialMoveActionControllerBase& controller);
  ~TornadoInvocation() override;
  static constexpr float AttackPositionOffsetX = -60.0f;

  float AttackRange() const override;
  void Reset() override;
  float SpeedRate() const { return IsReinforce1() ? 1.3f : 1.0f; }
  // The damage rate of a use: higher beside an equipped (or transformed) thunder.
  float TornadoDamageRate() const;
  SpecialMoveEffect* TornadoEffect() const;

 protected:
  void Action() override;

 private:
  platform::async::Sequence AttackSequence(int count);
  void EffectOff();
  bool effectOn_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class SupernovaObject : public AttackObjectBase {
 public:
  static constexpr const char* AnimationName = "animation";
  static constexpr float CollisionSize = FieldManager::ScreenFieldSize.x / 3;

  void Attack(Vector3 position, float sizeRate, float risingDamageRate, std::function<void(int)> hitCountCallback,
              std::function<void(float)> rateCallback);
  MainGame::AttackType AttackType() const override { return MainGame::AttackType::SpecialMove; }
  void OriginalInitialize() override { RigAnimation(); }
  void Initialize() override;
  void ObjectUpdate() override;
  void ClearContent() override;
  void CopyFrom(const SupernovaObject&) {}
  // Runs once when the object goes back to its pool, however it got there.
  void SetReturnCallback(std::function<void()> callback) { returnCallback_ = std::move(callback); }
  BattleRigAnimation& RigAnimation();
  const AttackScreenCollision& HitArea() const { return hitArea_; }

 private:
  void Strike();
  BattleRigAnimation* rigAnimation_ = nullptr;
  std::function<void()> returnCallback_;
  AttackScreenCollision hitArea_;
  float defaultScale_ = 1;
  float risingDamageRate_ = 0;
  std::function<void(int)> hitCountCallback_;
  std::function<void(float)> rateCallback_;
};

class SupernovaInvocation final : public SpecialMoveInvocationBase {
 public:
  using SpecialMoveInvocationBase::SpecialMoveInvocationBase;
  ~SupernovaInvocation() override;
  void Reset() override;
  float NextSizeRate() const { return nextSizeRate_; }

 protected:
  void Action() override;

 private:
  platform::async::Sequence AttackSequence(int count);
  float nextSizeRate_ = 1;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Orvane::MainGame
