#pragma once
// Rats like tigers: rats run in from behind the hero 0.1 battle seconds apart; a normal
// rat bites the first enemy in its way and stops, the sergeant (R3) runs through and
// hits each unit once. The run sound lasts until the last rat of the use fades or is gone.
#include <functional>
#include <memory>
#include <vector>

#include "battle/core/BattleRigAnimation.h"
#include "battle/specialmoves/AttackObjectBase.h"
#include "battle/specialmoves/SpecialMoveInvocationBase.h"
#include "platform/async/Sequence.h"
#include "shell/SoundData.h"

namespace Orvane::MainGame {

class RatObject : public AttackObjectBase {
 public:
  static constexpr Vector2 NormalRatLocalPosition{-0.0091f, 0.0716f};
  static constexpr Vector2 NormalRatShadowSize{0.28f, 0.28f};
  static constexpr Vector2 SergeantRatLocalPosition{-0.0091f, 0.2f};
  static constexpr Vector2 SergeantRatShadowSize{0.8f, 0.8f};
  static constexpr float JumpDistance = 10.0f;
  static constexpr float Speed = 40.0f;

  void Attack(Vector3 startPosition, float attackRange, bool isPossibleJump, bool isSergeant,
              float hitCatPunchAttackRate, std::function<void()> startFadeOut);
  // A cat punch reaching this rat; multiplies its damage once per run.
  void HitCatPunch();
  MainGame::AttackType AttackType() const override { return MainGame::AttackType::SpecialMove; }
  float Gravity() const override { return gravity_; }
  void OriginalInitialize() override;
  void Initialize() override;
  void ObjectUpdate() override;
  void SetSortingOrder(int order) override;
  void ClearContent() override;
  void CopyFrom(const RatObject&) {}
  // Runs once when the object goes back to its pool, however it got there.
  void SetReturnCallback(std::function<void()> callback) { returnCallback_ = std::move(callback); }
  // The callbacks of this run go quiet once the owner is gone (its flag expired); the
  // owner's captures stay small enough for std::function to hold without the heap.
  void SetOwner(std::weak_ptr<bool> ownerAlive) {
    owner_ = std::move(ownerAlive);
    hasOwner_ = true;
  }
  BattleRigAnimation& RigAnimation();

  bool IsSergeant() const { return isSergeant_; }
  bool IsBiting() const { return isBiting_; }
  bool IsFadeOut() const { return isFadeOut_; }
  bool IsJumping() const { return IsGravity(); }
  float Alpha() const { return alpha_; }
  float StartPositionX() const { return startPositionX_; }
  const std::vector<int32_t>& HitSoldierNumberList() const { return hitSoldierNumberList_; }

 private:
  platform::async::Sequence FadeSequence(bool isFadeIn, std::function<void()> callback);
  void StartFade(bool isFadeIn, std::function<void()> callback);
  void HitRule();
  void Jump();
  void SetAlpha(float alpha);
  bool OwnerGone() const { return hasOwner_ && owner_.expired(); }

  BattleRigAnimation* rigAnimation_ = nullptr;
  std::weak_ptr<bool> owner_;
  bool hasOwner_ = false;
  std::function<void()> returnCallback_;
  platform::engine::GameObject* shadow_ = nullptr;
  bool isSergeant_ = false;
  bool isHitCatPunch_ = false;
  bool isPossibleJump_ = false;
  bool isFadeOut_ = false;
  bool isBiting_ = false;
  float attackRange_ = 0;
  float startPositionX_ = 0;
  float hitCatPunchAttackRate_ = 1;
  float gravity_ = 0;
  float alpha_ = 1;
  std::vector<int32_t> hitSoldierNumberList_;
  AttackFieldCollision normalRatCollision_;
  AttackFieldCollision sergeantRatCollision_;
  platform::async::SequenceHandle fadeSequence_;
  bool hasFade_ = false;
  std::function<void()> startFadeOut_;
};

class RatsLikeTigersInvocation final : public SpecialMoveInvocationBase {
 public:
  using SpecialMoveInvocationBase::SpecialMoveInvocationBase;
  static constexpr float AttackPositionOffsetX = -60.0f;
  static float ZRandomRangeMin();
  static float ZRandomRangeMax();

  void Reset() override;
  // The run sound of the latest use (none before the first).
  const std::shared_ptr<SoundData>& RunSound() const { return soundData_; }
  // Rats of the latest use not yet fading or gone.
  size_t RunningRatCount() const { return latest_ < runs_.size() ? runs_[latest_].rats.size() : 0; }

 protected:
  void Action() override;

 private:
  // One use's rats and its run sound; a run that sends no more rats and has neither is
  // free for the next use, so a battle that keeps using the move keeps the same lists.
  struct Run {
    std::vector<RatObject*> rats;
    std::shared_ptr<SoundData> sound;
    bool sending = false;
    bool Free() const { return !sending && rats.empty() && !sound; }
  };
  platform::async::Sequence AttackSequence(int count);
  void RatGone(RatObject* rat);
  std::shared_ptr<SoundData> soundData_;
  std::vector<Run> runs_;
  size_t latest_ = static_cast<size_t>(-1);
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Orvane::MainGame
