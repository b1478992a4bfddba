#pragma once
// The battle speed-up switch on the ad button: a video buys twenty minutes of speed-up,
// inside which presses toggle it freely; the ad-skip right toggles it with no video and
// no end. Shows the time left while on, else the on or off term.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/async/Reactive.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Graphics.h"

namespace Orvane {
class AdButton;
class SpecialStatusData;
class TextEx;
class UserStatusManager;
}  // namespace Orvane

namespace Orvane::MainGame {

class GameSpeedUpAnimation;

class SpeedUpButton : public platform::engine::Behaviour {
 public:
  // The button, its texts and icons under `parent`, with the flash beside it.
  static SpeedUpButton* Create(platform::engine::GameObject* parent);

  struct References {
    AdButton* button = nullptr;
    platform::ui::Image* buttonImage = nullptr;
    TextEx* onOffText = nullptr;
    TextEx* remainingTimeText = nullptr;
    std::vector<platform::ui::Image*> speedUpIconList;
    std::string speedUpButtonFrame = "UI/SpeedUpButton_On";
    std::string notSpeedUpButtonFrame = "UI/SpeedUpButton_Off";
    std::string defaultSpeedUpIcon = "UI/SpeedUpIcon";
    std::string specialStatusSpeedUpIcon = "UI/SpeedUpIcon_PowerUp";
    GameSpeedUpAnimation* gameSpeedUpAnimation = nullptr;
  };
  void SetReferences(References refs) { refs_ = std::move(refs); }
  const References& Refs() const { return refs_; }

  void Initialize(UserStatusManager& userStatusManager);
  // The same with the power-up status given (tests; the manager's own by default).
  void Initialize(UserStatusManager& userStatusManager, SpecialStatusData* speedUpPowerUp);
  // Refreshes the look from the user status; every switch of speed-up calls it.
  void SetSpeedUp();

 protected:
  void OnDestroy() override;

 private:
  void OnPress();
  void Unsubscribe();
  void StopTime();

  References refs_;
  UserStatusManager* userStatusManager_ = nullptr;
  SpecialStatusData* speedUpStatus_ = nullptr;
  uint64_t speedUpSubscription_ = 0;
  int64_t powerUpSubscription_ = 0;
  platform::async::DisposablePtr disposable_;
};

}  // namespace Orvane::MainGame
