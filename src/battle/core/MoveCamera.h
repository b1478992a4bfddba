#pragma once
// The battle camera: a field position that follows the hero with an eased speed, the
// view size from the screen's shape, and shakes on request (the stronger running shake
// wins, an equal or stronger one restarts it; the player's setting may turn them off).
// The shake is this camera's own state, stepped once per frame.
#include "battle/core/ObjectBase.h"
#include "core/Reference.h"
#include "platform/engine/Signal.h"

namespace platform::ui {
class Camera;
}

namespace Orvane {
class ComradeStatusController;
}

namespace Orvane::MainGame {

class AllyUnitManager;

class MoveCamera : public ObjectBase {
 public:
  // The reference screen: portrait 1080 x 1920.
  static constexpr float BaseHeight = 1920.0f;
  static constexpr float BaseWidth = 1080.0f;
  // At this distance or more from its place the camera moves at the hero's full speed.
  static constexpr float FollowDistance = 25.0f;

  void Initialize(Reference<bool> isShakeScreen, AllyUnitManager* allyUnitManager);
  // The same, and the offset is found again whenever a comrade opens.
  void Initialize(Reference<bool> isShakeScreen, Orvane::ComradeStatusController& comradeStatusController,
                  AllyUnitManager* allyUnitManager);
  // The hero stands max(d, 20) units right of the view's left edge, d the farthest
  // comrade behind it.
  void SetOffset(AllyUnitManager* allyUnitManager);
  // Jumps to the hero's place, without easing.
  void SettingCameraPosition();
  // Step 5 of the battle tick.
  void ObjectUpdate();
  void Shake(float shakeTime, float shakeValue);
  void SetCameraStop(bool isStop) { isStop_ = isStop; }
  bool IsStop() const { return isStop_; }

  platform::ui::Camera* Selfcamera() const;
  float CameraOffset() const { return cameraOffset_; }
  float ViewSize() const { return viewSize_; }
  float ShakeTime() const { return shakeTime_; }
  float ShakeValue() const { return shakeValue_; }
  bool IsShaking() const { return shaking_; }
  int ShakeRequests() const { return shakeRequests_; }
  // The orthographic half-height for a screen: as tall as the reference or taller, the
  // view is the field's 6 scene units wide; wider, it keeps the reference height.
  static float ViewSizeFor(float screenWidth, float screenHeight);
  // The reference-screen position of a scene point; the point itself without a camera.
  Vector2 WorldToScreenPosition(Vector3 world) const;

  platform::engine::Signal<float> OnChangeCameraScaleCallback;

 protected:
  void Update() override;

 private:
  Reference<bool> isShakeScreen_{[] { return true; }};
  AllyUnitManager* allyUnitManager_ = nullptr;
  float cameraOffset_ = 30;
  float viewSize_ = 0;
  bool isStop_ = false;
  float shakeTime_ = 0;
  float shakeValue_ = 0;
  float shakeInitialTime_ = 0;
  bool shaking_ = false;
  bool shakeStarted_ = false;
  int shakeRequests_ = 0;
};

}  // namespace Orvane::MainGame
