#pragma once
// What the battle reads of the player's speed-up: whether it is on, whether the
// speed-up boon is active, the skill bonus, and the change event. The player's status
// manager answers these; SpeedUpStatus is a plain holder of the same values for a
// battle run without it.
#include "platform/engine/Signal.h"

namespace Orvane::MainGame {

class ISpeedUpStatus {
 public:
  virtual ~ISpeedUpStatus() = default;
  virtual bool IsSpeedUp() const = 0;
  // The speed-up boon (special status SpeedUpPowerUp) is active.
  virtual bool IsSpeedUpPowerUp() const = 0;
  virtual float SkillGameSpeedUp() const = 0;
  virtual platform::engine::Signal<>& OnChangeSpeedUp() = 0;
};

class SpeedUpStatus : public ISpeedUpStatus {
 public:
  bool isSpeedUp = false;
  bool isSpeedUpPowerUp = false;
  float skillGameSpeedUp = 0;
  platform::engine::Signal<> onChangeSpeedUp;

  bool IsSpeedUp() const override { return isSpeedUp; }
  bool IsSpeedUpPowerUp() const override { return isSpeedUpPowerUp; }
  float SkillGameSpeedUp() const override { return skillGameSpeedUp; }
  platform::engine::Signal<>& OnChangeSpeedUp() override { return onChangeSpeedUp; }
  // Sets the values and raises the change event.
  void Set(bool speedUp, bool powerUp, float skill) {
    isSpeedUp = speedUp;
    isSpeedUpPowerUp = powerUp;
    skillGameSpeedUp = skill;
    onChangeSpeedUp.Emit();
  }
};

}  // namespace Orvane::MainGame
