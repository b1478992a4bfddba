#pragma once
// Eased values over time: a tween moves a float from one value to another in the given
// seconds, on the scaled or the unscaled clock, handing each step's value to its apply
// action and calling its completion action once at the end. A tween belongs to a
// component and stops (without completing) when that component is disabled or gone.
// Tweens live in a pool the engine keeps, so a running tween allocates nothing per
// frame; starting one reuses a finished slot.
#include <cstddef>
#include <cstdint>
#include <functional>

#include "platform/engine/Component.h"

namespace platform::ui {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InSine, OutSine, InOutSine };

// The eased fraction of t (clamped to 0..1).
float Evaluate(Ease ease, float t);

struct TweenId {
  uint32_t slot = 0;
  uint32_t generation = 0;  // 0 names no tween
  explicit operator bool() const { return generation != 0; }
};

struct TweenParams {
  float from = 0;
  float to = 1;
  float seconds = 1;
  Ease ease = Ease::Linear;
  bool unscaled = false;  // runs at time scale 0 (pauses, dialogs)
};

class Tween {
 public:
  // Starts a tween owned by `owner`; apply gets the start value at once.
  static TweenId Run(engine::Behaviour& owner, TweenParams params, std::function<void(float)> apply,
                     std::function<void()> onComplete = {});
  // Stops it where it is, without completing; false when it already ended.
  static bool Stop(TweenId id);
  // Stops every tween of the owner.
  static void StopAll(const engine::Behaviour& owner);
  static bool IsRunning(TweenId id);
  static size_t RunningCount();
  // Steps every tween by the frame's time now (the engine does this each frame).
  static void StepAll();
};

}  // namespace platform::ui
