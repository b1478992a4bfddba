#pragma once
// Hot wind: a burning wind around the hero that strikes every enemy in reach five
// times a battle second for a while, with the shared hot-wind screen effect shown and,
// with R4, the hero's fire reinforcement held while it blows.
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/core/AttackParameter.h"
#include "battle/specialmoves/SpecialMoveInvocationBase.h"

namespace Orvane {
class SoundData;
}

namespace Orvane::MainGame {

class SpecialMoveEffect;

class HotWindInvocation final : public SpecialMoveInvocationBase {
 public:
  static constexpr float AttackInterval = 0.2f;
  // Held until ended: the wind ends it itself.
  static constexpr float ReinforceTime = 2147483648.0f;

  using SpecialMoveInvocationBase::SpecialMoveInvocationBase;
  ~HotWindInvocation() override;

  float AttackRange() const override;
  void Reset() override;

  const MainGame::AttackParameter& WindAttack() const { return attackParameter_; }
  // The wind sound now playing (start, then loop), or none.
  const std::shared_ptr<SoundData>& CurrentSound() const { return soundData_; }
  // Volleys of the current or last use.
  int VolleyCount() const { return volleys_; }

 protected:
  void Action() override;

 private:
  platform::async::Sequence AttackSequence(float timer);
  SpecialMoveEffect* Effect() const;
  // Sound stopped, effect released, reinforcement ended.
  void Undo();
  void StopSound();

  MainGame::AttackParameter attackParameter_{MainGame::AttackType::SpecialMove};
  std::shared_ptr<SoundData> soundData_;
  uint64_t startCompleteId_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  int volleys_ = 0;
  std::vector<SoldierUnitBase*> targets_;
};

}  // namespace Orvane::MainGame
