#pragma once
// The flash played when a video has just bought speed-up time; its icons show whether
// the speed-up power-up is active.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Graphics.h"

namespace Orvane {
class SpecialStatusData;
}

namespace Orvane::MainGame {

class GameSpeedUpAnimation : public platform::engine::Behaviour {
 public:
  static constexpr const char* SpeedUpAnimation = "SpeedUpAnimation";

  // The flash, its icons and its animator under `parent`, hidden.
  static GameSpeedUpAnimation* Create(platform::engine::GameObject* parent);

  struct References {
    platform::ui::Animator* animator = nullptr;
    std::vector<platform::ui::Image*> speedUpIconList;
    std::string defaultSpeedUpIcon = "UI/SpeedUpIcon";
    std::string specialStatusSpeedUpIcon = "UI/SpeedUpIcon_PowerUp";
  };
  void SetReferences(References refs) { refs_ = std::move(refs); }
  const References& Refs() const { return refs_; }

  void Initialize(SpecialStatusData* speedUpPowerUpData);
  void StartAnimation();
  // Icons by the power-up's state.
  void SetIcons();

 protected:
  void OnDestroy() override;

 private:
  References refs_;
  SpecialStatusData* status_ = nullptr;
  int64_t subscription_ = 0;
};

}  // namespace Orvane::MainGame
