#pragma once
// The battle camera as the units and shots use it so far: shake requests (the stronger
// running shake wins, an equal or stronger one replaces it; the player's setting may
// turn them off) and the screen position of a scene point. The follow, the view size
// and the shake's motion come with the field.
#include "battle/core/ObjectBase.h"
#include "core/Reference.h"

namespace Orvane::MainGame {

class MoveCamera : public ObjectBase {
 public:
  void Initialize(Reference<bool> isShakeScreen) { isShakeScreen_ = std::move(isShakeScreen); }
  void Shake(float shakeTime, float shakeValue);
  // Counts a running shake down by battle time.
  void ShakeUpdate(float deltaTime);
  float ShakeTime() const { return shakeTime_; }
  float ShakeValue() const { return shakeValue_; }
  int ShakeRequests() const { return shakeRequests_; }
  // The reference-screen position of a scene point; the point itself without a camera.
  Vector2 WorldToScreenPosition(Vector3 world) const;

 private:
  Reference<bool> isShakeScreen_{[] { return true; }};
  float shakeTime_ = 0;
  float shakeValue_ = 0;
  int shakeRequests_ = 0;
};

}  // namespace Orvane::MainGame
