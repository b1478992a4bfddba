#pragma once
// Koban: gold coins thrown at the leading enemy, lobbed (or straight with R1); the
// transformed large coin flies through and hits each unit once.
#include <vector>

#include "battle/core/BattleRigAnimation.h"
#include "battle/specialmoves/AttackObjectBase.h"
#include "battle/specialmoves/SpecialMoveInvocationBase.h"

namespace Orvane::MainGame {

class KobanObject : public AttackObjectBase {
 public:
  static constexpr float Speed = 30.0f;
  static constexpr float LinearSpeed = 100.0f;
  static constexpr float CollisionSize = 2.5f;
  static constexpr float CoinGravity = 10 * -9.81f;

  void Attack(Vector3 start, Vector3 target, bool isSpeedUp, float scale, bool isOoban);
  MainGame::AttackType AttackType() const override { return MainGame::AttackType::SpecialMove; }
  float Gravity() const override { return CoinGravity; }
  void OriginalInitialize() override { RigAnimation(); }
  void Initialize() override;
  void ObjectUpdate() override;
  void ClearContent() override;
  void CopyFrom(const KobanObject&) {}
  BattleRigAnimation& RigAnimation();
  bool IsDestroy() const { return isDestroy_; }
  bool IsOoban() const { return isOoban_; }
  float DestroyPosition() const { return destroyPosition_; }
  const std::vector<int32_t>& HitSoldierNumberList() const { return hitSoldierNumberList_; }

 private:
  void Finish();
  BattleRigAnimation* rigAnimation_ = nullptr;
  AttackFieldCollision hitArea_;
  bool isOoban_ = false;
  float destroyPosition_ = 0;
  bool isDestroy_ = false;
  std::vector<int32_t> hitSoldierNumberList_;
};

class KobanInvocation final : public SpecialMoveInvocationBase {
 public:
  using SpecialMoveInvocationBase::SpecialMoveInvocationBase;
  static constexpr int ExtraCoinCap = 26;
  // Coins of one firing (R3 adds one per three orders of the gold held, capped).
  int CoinCount() const;
  float AttackRange() const override;

 protected:
  void Action() override;

 private:
  platform::async::Sequence AttackSequence(int count);
  int firstCount_ = 0;
};

}  // namespace Orvane::MainGame
