#pragma once
// UFO: flying saucers that each lock onto one enemy in reach (nearest first, no repeat
// until every one had its turn) and strike it once at their light-up.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "battle/core/BattleRigAnimation.h"
#include "battle/specialmoves/AttackObjectBase.h"
#include "battle/specialmoves/SpecialMoveInvocationBase.h"
#include "core/MathEx.h"

namespace Orvane {
class SoundData;
}

namespace Orvane::MainGame {

struct SpecialMoveSources;

class UFOObject : public AttackObjectBase {
 public:
  using UpdateCallback = std::function<void(float)>;

  void Attack(SoldierUnitBase* targetUnit, Vector2 position, bool isSpeedUp, UpdateCallback updateCallback);
  MainGame::AttackType AttackType() const override { return MainGame::AttackType::SpecialMove; }
  void OriginalInitialize() override { RigAnimation(); }
  void ObjectUpdate() override;
  void SetSortingOrder(int order) override;
  void ClearContent() override;
  void CopyFrom(const UFOObject&) {}
  BattleRigAnimation& RigAnimation();
  SoldierUnitBase* TargetUnit() const { return targetUnit_; }
  int Strikes() const { return strikes_; }

 private:
  void Strike();
  void StartEnd();
  void Report();

  BattleRigAnimation* rigAnimation_ = nullptr;
  SoldierUnitBase* targetUnit_ = nullptr;
  UpdateCallback updateCallback_;
  std::shared_ptr<SoundData> appearance_;
  std::string startName_;
  bool startDone_ = false;
  int strikes_ = 0;
};

class UFOInvocation final : public SpecialMoveInvocationBase {
 public:
  static constexpr float SpeedUpDamageRate = 2.7f;
  using SpecialMoveInvocationBase::SpecialMoveInvocationBase;
  ~UFOInvocation() override { *alive_ = false; }

  // Saucers of one use (R1 adds two while the supernova is equipped).
  int UFOCount() const;
  // Numbers of the enemies targeted so far in this use, in order (an emptied list
  // starts over).
  const std::vector<int32_t>& TargetHistory() const { return history_; }

 protected:
  void Action() override;

 private:
  platform::async::Sequence AttackSequence(int count);
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::vector<int32_t> history_;
  std::vector<SoldierUnitBase*> ordered_;
};

}  // namespace Orvane::MainGame
