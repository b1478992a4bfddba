/*
 * Keeps the battle view at a set offset from the hero and jolts it on request. Until Initialize
 * stores the unit manager, following does nothing. ObjectUpdate does the following and writes the
 * field position; Update does the shaking and writes only the drawn transform, so the next
 * SetPosition places the object from the unshaken field position. Shake and Update share the timer
 * fields and the hook that switches Update on and off.
 */
#include "battle/core/MoveCamera.h"

#include <algorithm>
#include <cmath>

#include "battle/core/AllyUnitManager.h"
#include "state/characters/ComradeStatusController.h"
#include "state/characters/ComradeStatusData.h"
#include "battle/core/BattleUtility.h"
#include "core/CameraExtension.h"
#include "core/MathEx.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/random/Random.h"
#include "platform/ui/Graphics.h"

namespace Orvane::MainGame {

float MoveCamera::ViewSizeFor(float screenWidth, float screenHeight) {
  // Width 6 on 1080 x 1920 gives 1.778 * 3 * 1 = 5.33. A taller 1080 x 2400 gives 2.222 * 3 =
  // 6.67, and a square screen gives 1 * 3 * 1.778 = 5.33, since the max cancels the shape there.
  const float shape = screenHeight / screenWidth;
  return shape * FieldManager::ScreenFieldSize.x * 0.5f * std::max((BaseHeight / BaseWidth) / shape, 1.0f);
}

platform::ui::Camera* MoveCamera::Selfcamera() const {
  return GetGameObject().GetComponent<platform::ui::Camera>();
}

void MoveCamera::Initialize(Reference<bool> isShakeScreen, AllyUnitManager* allyUnitManager) {
  isShakeScreen_ = std::move(isShakeScreen);
  allyUnitManager_ = allyUnitManager;
  SetPosition(FieldManager::ScreenToFieldPosition(Vector2{0, 0}, 0));
  const float width = static_cast<float>(platform::engine::Screen::Width());
  const float height = static_cast<float>(platform::engine::Screen::Height());
  // ViewSizeFor divides by the width and by the shape, so a screen that reports no size falls back
  // to the reference one.
  viewSize_ = width > 0 && height > 0 ? ViewSizeFor(width, height) : ViewSizeFor(BaseWidth, BaseHeight);
  if (platform::ui::Camera* camera = Selfcamera()) camera->SetOrthographicSize(viewSize_);
  SetOffset(allyUnitManager);
}

void MoveCamera::Initialize(Reference<bool> isShakeScreen, Orvane::ComradeStatusController& comradeStatusController,
                            AllyUnitManager* allyUnitManager) {
  Initialize(std::move(isShakeScreen), allyUnitManager);
  for (ComradeStatusData& comrade : comradeStatusController.ComradeStatusDataList())
    comrade.OnOpenCallback.Add([this, allyUnitManager] { SetOffset(allyUnitManager); });
}

void MoveCamera::SetOffset(AllyUnitManager* allyUnitManager) {
  const float d = allyUnitManager != nullptr ? allyUnitManager->FarthestFollowerDistance() : 0.0f;
  // A follower 12 behind still counts as 20, one 26 behind counts as 26; the farther it trails,
  // the smaller the offset.
  cameraOffset_ = FieldManager::GameFieldSize.x * 0.5f - std::max(d, 20.0f);
}

void MoveCamera::SettingCameraPosition() {
  HeroUnit* hero = allyUnitManager_ != nullptr ? allyUnitManager_->GetHeroUnit() : nullptr;
  if (hero == nullptr) return;
  SetPositionX(hero->Position().x + cameraOffset_);
}

void MoveCamera::ObjectUpdate() {
  if (isStop_) return;
  HeroUnit* hero = allyUnitManager_ != nullptr ? allyUnitManager_->GetHeroUnit() : nullptr;
  if (hero == nullptr) return;
  const float heroX = hero->Position().x;
  if (cameraOffset_ == heroX - Position().x) return;
  const float diff = heroX + cameraOffset_ - Position().x;
  // Squared easing: 5 units off gives 0.2 and then 4% of the hero's speed, 12.5 gives 25%, and 25
  // or more gives all of it. Squaring loses the sign, so the step below puts it back from diff.
  const float e = std::fabs(diff) / FollowDistance;
  const float k = std::min(e * e, 1.0f);
  BattleUtility* utility = BattleUtility::Current();
  const float dt = utility != nullptr ? utility->Time().DeltaTime() : platform::engine::Time::DeltaTime();
  SetPositionX(Position().x + (diff >= 0 ? k : -k) * hero->SoldierParameter().MoveSpeed() * dt);
}

void MoveCamera::Shake(float shakeTime, float shakeValue) {
  if (!isShakeScreen_.Value()) return;
  if (shakeTime_ > 0 && shakeValue_ > shakeValue) return;
  shakeTime_ = shakeTime;
  shakeValue_ = shakeValue;
  shaking_ = true;
  // Makes Update note the new length again, which the fade divides by. The hook must be set here
  // because Update drops it when idle.
  shakeStarted_ = false;
  SetFrameHooks(FrameHooks() | platform::engine::kUpdateHook);
  ++shakeRequests_;
}

void MoveCamera::Update() {
  // Only a shake moves the camera here: without one it leaves the update pass until
  // the next Shake.
  if (!shaking_) {
    SetFrameHooks(FrameHooks() & ~platform::engine::kUpdateHook);
    return;
  }
  if (!shakeStarted_) {
    // The first frame notes the length; the shake moves from the next.
    shakeStarted_ = true;
    shakeInitialTime_ = shakeTime_;
    return;
  }
  // With time stopped the delta would be zero, yet the view would go on jumping at an unchanged
  // strength, so the shake holds still instead.
  if (platform::engine::Time::TimeScale() == 0.0f) return;
  shakeTime_ -= platform::engine::Time::DeltaTime();
  if (shakeTime_ > 0 && shakeInitialTime_ > 0) {
    const Vector2 dir = Utility::MathEx::GetVector(static_cast<float>(platform::random::App().Range(0, 360)));
    auto& t = GetGameObject().GetTransform();
    Vector3 p = t.Position();
    // Fades linearly: strength 2 over 1 second, with 0.25 seconds left, moves the view by 0.5. The
    // check on the initial time keeps this division from zero.
    const float amount = shakeValue_ * shakeTime_ / shakeInitialTime_;
    p.x += dir.x * amount;
    p.y += dir.y * amount;
    t.SetPosition(p);
  }
  if (shakeTime_ <= 0) shaking_ = false;
}

Vector2 MoveCamera::WorldToScreenPosition(Vector3 world) const {
  platform::ui::Camera* camera = Selfcamera();
  if (camera == nullptr) return {world.x, world.y};
  return CameraExtension::WorldToScreenPosition(*camera, {world.x, world.y});
}

}  // namespace Orvane::MainGame
