#pragma once
// Lion: the roar of a giant lion shown on the shared lion screen effect; every "Attack"
// event of a roar strikes everyone in reach. A second lion waits for the first to let
// the effect go.
#include <memory>
#include <vector>

#include "battle/core/AttackParameter.h"
#include "battle/specialmoves/SpecialMoveInvocationBase.h"

namespace Orvane::MainGame {

class SpecialMoveEffect;

class LionInvocation final : public SpecialMoveInvocationBase {
 public:
  static constexpr const char* StartAnimationName = "Start";
  static constexpr const char* LoopAnimationName = "Roop";
  static constexpr const char* EndAnimationName = "End";
  static constexpr float KnockBack = 20.0f;

  using SpecialMoveInvocationBase::SpecialMoveInvocationBase;
  ~LionInvocation() override;

  void Reset() override;
  SpecialMoveEffect* LionEffect() const;
  const MainGame::AttackParameter& RoarAttack() const { return attackParameter_; }
  int RoarsDone() const { return roarsDone_; }
  int Strikes() const { return strikes_; }

 protected:
  void Action() override;

 private:
  platform::async::Sequence AttackSequence(int count);
  void Strike();
  // Time into the running roar, and its three durations summed.
  float RoarElapsed(float& total) const;

  MainGame::AttackParameter attackParameter_{MainGame::AttackType::SpecialMove};
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  bool roarEnded_ = false;
  int roarsDone_ = 0;
  int strikes_ = 0;
  std::vector<SoldierUnitBase*> targets_;
};

}  // namespace Orvane::MainGame
