/*
 * Declares a burst that flies by coroutine and strikes by animation, and the move that launches
 * it. The move hands each burst two callbacks, one for progress through Attack and one for its
 * return through SetReturnCallback. The latter is set before Attack, so that no return can be
 * missed. Attack also fixes whether the burst is a universe one, and the animation names and the
 * hang time follow from that.
 */
#pragma once
// Bramblet burst: one burst at a time rises from the hero to high above the leading
// enemy, hangs there, drops and explodes over a quarter of the screen's width.
#include <functional>
#include <memory>

#include "battle/core/BattleRigAnimation.h"
#include "battle/core/FieldManager.h"
#include "battle/specialmoves/AttackObjectBase.h"
#include "battle/specialmoves/SpecialMoveInvocationBase.h"
#include "platform/async/Sequence.h"

namespace Orvane::MainGame {

class BrambletBurstObject : public AttackObjectBase {
 public:
  static constexpr const char* DefaultAttackAnimationName = "Attack";
  static constexpr const char* UniverseAttackAnimationName = "Attack2";
  static constexpr const char* DefaultLoopAnimationName = "Roop";
  static constexpr const char* UniverseLoopAnimationName = "Roop2";
  // Width at a scale rate of 1; the invocation passes 2 for a universe burst.
  static constexpr float CollisionSize = FieldManager::ScreenFieldSize.x * 0.25f;
  static constexpr float RiseHeight = 50.0f;
  static constexpr float RiseTime = 1.0f;
  static constexpr float DropTime = 0.1f;

  void Attack(Vector3 startPosition, Vector3 targetPosition, bool isUniverse, float scaleRate,
              std::function<void(float)> rateCallback);
  MainGame::AttackType AttackType() const override { return MainGame::AttackType::SpecialMove; }
  void OriginalInitialize() override { RigAnimation(); }
  void Initialize() override;
  void ObjectUpdate() override;
  void SetSortingOrder(int order) override { RigAnimation().SetSortingOrder(order); }
  void ClearContent() override;
  void CopyFrom(const BrambletBurstObject&) {}
  // Runs once when the burst goes back to its pool, however it got there.
  void SetReturnCallback(std::function<void()> callback) { returnCallback_ = std::move(callback); }
  BattleRigAnimation& RigAnimation();
  const char* AttackAnimationName() const { return isUniverse_ ? UniverseAttackAnimationName : DefaultAttackAnimationName; }
  const char* LoopAnimationName() const { return isUniverse_ ? UniverseLoopAnimationName : DefaultLoopAnimationName; }
  // With the rise and the drop, an ordinary burst explodes about 3.1 after launch and a universe
  // one about 1.6.
  float HangTime() const { return isUniverse_ ? 0.5f : 2.0f; }
  const AttackScreenCollision& HitArea() const { return hitArea_; }
  int HitCount() const { return hitCount_; }
  bool IsExploding() const { return isExploding_; }

 private:
  platform::async::Sequence AttackSequence();
  void Strike();
  BattleRigAnimation* rigAnimation_ = nullptr;
  AttackScreenCollision hitArea_;
  // Set by Attack before it starts the loop animation, whose name depends on it.
  bool isUniverse_ = false;
  bool isExploding_ = false;
  Vector3 startPosition_{};
  Vector3 targetPosition_{};
  float defaultScale_ = 1;
  // The rig's collision rectangle before scaling; Attack multiplies it into hitArea_, so it can be
  // reused at another scale.
  Rect collisionRect_{};
  int hitCount_ = 0;
  std::function<void(float)> rateCallback_;
  std::function<void()> returnCallback_;
  platform::async::SequenceHandle flight_;
  // Tells whether flight_ stands for a coroutine still under way; the handle is stopped only while
  // this is true.
  bool hasFlight_ = false;
};

class BrambletBurstInvocation final : public SpecialMoveInvocationBase {
 public:
  using SpecialMoveInvocationBase::SpecialMoveInvocationBase;
  ~BrambletBurstInvocation() override;

 protected:
  void Action() override;

 private:
  platform::async::Sequence AttackSequence(int count);
  // Callbacks hold this weakly, so they can tell that the invocation is gone without keeping
  // anything of it alive.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Orvane::MainGame
