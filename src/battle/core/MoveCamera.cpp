#include "battle/core/MoveCamera.h"

#include "core/CameraExtension.h"
#include "platform/ui/Graphics.h"

namespace Orvane::MainGame {

void MoveCamera::Shake(float shakeTime, float shakeValue) {
  if (!isShakeScreen_.Value()) return;
  if (shakeTime_ > 0 && shakeValue_ > shakeValue) return;
  shakeTime_ = shakeTime;
  shakeValue_ = shakeValue;
  ++shakeRequests_;
}

void MoveCamera::ShakeUpdate(float deltaTime) {
  if (shakeTime_ <= 0) return;
  shakeTime_ -= deltaTime;
  if (shakeTime_ <= 0) {
    shakeTime_ = 0;
    shakeValue_ = 0;
  }
}

Vector2 MoveCamera::WorldToScreenPosition(Vector3 world) const {
  auto* camera = GetGameObject().GetComponent<platform::ui::Camera>();
  if (camera == nullptr) return {world.x, world.y};
  return CameraExtension::WorldToScreenPosition(*camera, {world.x, world.y});
}

}  // namespace Orvane::MainGame
