#pragma once
// A unit that does not walk on its own: it keeps a fixed offset from its leader, runs
// while the leader runs and fires whenever the leader stands. It is never knocked back
// and does not die from hits; its leader ends it with ForceDead.
#include "battle/core/ISoldierUnitManager.h"
#include "battle/core/SoldierUnitBase.h"

namespace Orvane::MainGame {

class DependUnit : public SoldierUnitBase {
 public:
  virtual ILeaderUnit* LeaderUnit() const = 0;
  virtual void AttackTargetUnit() = 0;

  // Stores the offset and places the unit at once.
  void PositionOffset(Vector3 offset) {
    positionOffset_ = offset;
    SetPositionAdjust();
  }
  Vector3 GetPositionOffset() const { return positionOffset_; }
  void ForceDead() {
    SoldierParameter().SetNowHitPoint(Utility::NumeralEx(0));
    SoldierUnitBase::UnitDead();
  }

  float MoveDirection() const override {
    const ILeaderUnit* leader = LeaderUnit();
    return leader != nullptr ? leader->MoveDirection() : 1.0f;
  }
  void ObjectUpdate() override {
    if (!IsAlive()) return;
    if (ILeaderUnit* leader = LeaderUnit(); leader != nullptr && leader->IsStageMovement()) {
      StartAnimation(UnitState::Movement, true, false);
    } else if (State() != UnitState::Attack) {
      StartAttack();
    }
    SetPositionAdjust();
    SoldierUnitBase::ObjectUpdate();
  }
  void Attack() override { AttackTargetUnit(); }
  void SetKnockBack(float) override {}
  void UnitDead() override {}

  // Mirrored by the leader's direction; followers have no velocity of their own.
  void SetPositionAdjust() {
    const ILeaderUnit* leader = LeaderUnit();
    if (leader == nullptr) return;
    const Vector3 p = leader->Position();
    SetPosition(Vector3{p.x + positionOffset_.x * leader->MoveDirection(), p.y + positionOffset_.y,
                        p.z + positionOffset_.z});
  }

 protected:
  // Aims the next shot at the leader's target, or keeps the last aim.
  void RefreshTargetPosition() {
    const ILeaderUnit* leader = LeaderUnit();
    if (leader != nullptr && leader->TargetUnit() != nullptr) targetPosition_ = leader->TargetUnit()->Center();
  }

  Vector3 positionOffset_{};
  Vector3 targetPosition_{};
};

}  // namespace Orvane::MainGame
