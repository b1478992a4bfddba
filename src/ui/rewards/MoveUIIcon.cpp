#include "ui/rewards/MoveUIIcon.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/HoledList.h"
#include "core/MathEx.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/random/Random.h"
#include "shell/AppRootAccess.h"
#include "shell/SoundManager.h"

namespace Orvane {

namespace {

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

class FlightService final : public platform::engine::EngineService {
 public:
  // In launch order; a landed icon leaves a hole until the end of the frame's step, so
  // an icon leaves in constant time and the order of the others stays.
  HoledList<MoveUIIcon, &MoveUIIconFlights::Slot> icons;
  // Out of the frame's pass while nothing flies (most frames): a launch brings it back,
  // in time for this frame's pass when made before it, as an awake one would step it.
  void Push(MoveUIIcon& icon) {
    icons.Add(icon);
    Wake(platform::engine::kFrameUpdate);
  }
  void OnFrameUpdate() override {
    const float dt = platform::engine::Time::DeltaTime();
    const bool headless = platform::engine::IsHeadless();
    // One launched by a landing waits for the next frame.
    const size_t n = icons.Size();
    for (size_t i = 0; i < n; ++i)
      if (MoveUIIcon* icon = icons[i]) icon->FlightStep(dt, headless);
    icons.Compact();
    if (icons.Empty()) Rest(platform::engine::kFrameUpdate);
  }
  void OnShutdown() override { icons.Clear(); }
};

[[maybe_unused]] const bool kDeclared =
    platform::engine::DeclareService<FlightService>("ui.iconflights", 400, platform::engine::kFrameUpdate);

FlightService* Flights() {
  auto* engine = platform::engine::Engine::Current();
  return engine != nullptr ? engine->TryGetService<FlightService>() : nullptr;
}

}  // namespace

void MoveUIIconFlights::Add(MoveUIIcon* icon) {
  FlightService* f = Flights();
  if (f == nullptr || Slot(*icon) >= 0) return;
  f->Push(*icon);
}
void MoveUIIconFlights::Remove(MoveUIIcon* icon) {
  if (FlightService* f = Flights()) f->icons.Remove(*icon);
}
size_t MoveUIIconFlights::Count() {
  FlightService* f = Flights();
  return f != nullptr ? f->icons.Count() : 0;
}

MoveUIIcon::~MoveUIIcon() = default;

void MoveUIIcon::OnDestroy() {
  // The flight stops without its callbacks.
  if (isMovement_) MoveUIIconFlights::Remove(this);
  isMovement_ = false;
}

void MoveUIIcon::Initialize(float size) {
  if (image_ == nullptr) image_ = GetGameObject().GetOrAddComponent<platform::ui::Image>();
  image_->SetRaycastTarget(false);
  if (auto* rect = GetGameObject().GetComponent<platform::ui::RectTransform>()) rect->SetSizeDelta(Vector2{size, size});
}

void MoveUIIcon::SetSprite(const std::string& sprite) {
  if (image_ == nullptr) image_ = GetGameObject().GetOrAddComponent<platform::ui::Image>();
  image_->SetSprite(sprite);
}

Vector2 MoveUIIcon::Position() const {
  const auto p = GetGameObject().GetTransform().Position();
  return {p.x, p.y};
}

bool MoveUIIcon::IsShown() const { return image_ != nullptr && image_->Enabled(); }

void MoveUIIcon::Place(Vector2 position) {
  // Headless no icon is seen: its path is only drawn (a flight lands by its time, not by
  // the way it went) and nothing reads an icon's place back.
  if (platform::engine::IsHeadless()) return;
  GetGameObject().GetTransform().SetPosition(platform::engine::Vector3{position.x, position.y, 0});
}

void MoveUIIcon::Movement(Vector2 startPosition, Vector2 targetPosition, float moveTime, float rangeTime,
                          float futilityRange, float futilityRandomRange, float delay, float waitTime, SeDefine se,
                          std::function<void()> endCallback) {
  endCallback_ = std::move(endCallback);
  auto& random = platform::random::App();
  range_ = random.Range(futilityRange - futilityRandomRange, futilityRange + futilityRandomRange);
  angle_ = Utility::MathEx::GetVector(static_cast<float>(random.Range(0, 360)));
  start_ = startPosition;
  target_ = targetPosition;
  moveTime_ = moveTime;
  rangeTime_ = rangeTime;
  delay_ = delay;
  delayElapsed_ = 0;
  waitTime_ = waitTime;
  se_ = se;
  isMovement_ = true;
  MoveUIIconFlights::Add(this);
  if (delay > 0) {
    if (image_ != nullptr) image_->SetEnabled(false);
    phase_ = Phase::Delay;
    return;
  }
  phase_ = Phase::Placed;
  if (image_ != nullptr) image_->SetEnabled(true);
  const float length = angle_.Magnitude();
  if (length > 0) angle_ = angle_ * (1.0f / length);
  Place(start_);
}

void MoveUIIcon::FlightStep(float deltaTime, bool headless) {
  switch (phase_) {
    case Phase::None:
      return;
    case Phase::Delay:
      delayElapsed_ += deltaTime;
      if (delayElapsed_ < delay_) return;
      if (image_ != nullptr) image_->SetEnabled(true);
      {
        const float length = angle_.Magnitude();
        if (length > 0) angle_ = angle_ * (1.0f / length);
      }
      Place(start_);
      phase_ = Phase::Placed;
      return;
    case Phase::Placed:
      timer_ = 0;
      firstPass_ = true;
      StartFlight();
      phase_ = Phase::Fly;
      [[fallthrough]];
    case Phase::Fly: {
      if (!KeepFlying()) {
        Land();
        return;
      }
      timer_ += deltaTime;
      // Headless only the time and a rate that decides the landing (a sacred box flies
      // until it reaches 1) are kept; the place would not be written (see Place).
      if (headless && rateOnlyPlaces_) {
        firstPass_ = false;
        return;
      }
      const float m = (timer_ - waitTime_) / moveTime_;
      const float rate = TravelRate(m);
      firstPass_ = false;
      if (headless) return;
      const float s = Clamp01(timer_ / rangeTime_);
      const float k = Clamp01(1 - (s - 1) * (s - 1));
      Vector2 base = start_;
      if (timer_ > waitTime_) base = start_ + (target_ - start_) * rate;
      const float f = Clamp01(m * m * m);
      Place(base + angle_ * (k * range_ * (1 - f)));
      return;
    }
  }
}

void MoveUIIcon::Land() {
  if (se_ != SeDefine::None)
    if (SoundManager* sound = AppRootSound()) sound->PlayUISe(se_, 0, false, 1);
  Place(target_);
  EnforceEnd();
}

void MoveUIIcon::EnforceEnd() {
  if (!isMovement_) return;
  GetGameObject().SetActive(false);
  phase_ = Phase::None;
  MoveUIIconFlights::Remove(this);
  isMovement_ = false;
  // Callbacks last: one may launch this icon again.
  std::function<void()> end = std::move(endCallback_);
  endCallback_ = nullptr;
  if (end) end();
  if (moveEndCallback_) moveEndCallback_();
}

void SacredBoxIcon::StartFlight() {
  randomTargetValue_ = platform::random::App().Range(0.2f, 0.4f);
  rate_ = 0;
}

float SacredBoxIcon::TravelRate(float m) {
  const float r = randomTargetValue_;
  rate_ = std::min((m - r) * (m - r) - r * r, 1.0f);
  return rate_;
}

}  // namespace Orvane
