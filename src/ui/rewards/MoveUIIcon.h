#pragma once
// A flying reward icon: springs out of where the reward appeared, scatters briefly and
// flies to its target, then runs its callbacks and goes back to its pool. A flight is
// the icon's own state, stepped once per frame by the app-wide flight runner (not by
// the screen holding the icon, so it goes on while that screen is hidden).
#include <cstdint>
#include <functional>

#include "core/SoundDefine.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/Graphics.h"

namespace Orvane {

using platform::engine::Vector2;

class MoveUIIcon : public platform::engine::Behaviour {
 public:
  ~MoveUIIcon() override;

  virtual void Initialize(float size);
  void SetSprite(const std::string& sprite);
  void SetMoveEndCallback(std::function<void()> callback) { moveEndCallback_ = std::move(callback); }
  void Movement(Vector2 startPosition, Vector2 targetPosition, float moveTime, float rangeTime, float futilityRange,
                float futilityRandomRange, float delay, float waitTime, SeDefine se, std::function<void()> endCallback);
  // Lands at once (unseen): the callbacks still run, so every share is handed over.
  void EnforceEnd();

  bool IsMovement() const { return isMovement_; }
  Vector2 Position() const;
  bool IsShown() const;
  platform::ui::Image* GetImage() const { return image_; }
  void SetImage(platform::ui::Image* image) { image_ = image; }

  // One frame of the flight (`headless`: the engine draws nothing, see Place).
  void FlightStep(float deltaTime, bool headless);

 protected:
  enum class Phase { None, Delay, Placed, Fly };
  // The flight's travel along the line for the time so far; false once it has arrived
  // (checked before each step).
  virtual bool KeepFlying() const { return timer_ - waitTime_ < moveTime_; }
  virtual float TravelRate(float m) { return m * m < 1 ? m * m : 1; }
  // A new flight's own values.
  virtual void StartFlight() {}
  void OnDestroy() override;

  float timer_ = 0;
  float moveTime_ = 1;
  float waitTime_ = 0;
  bool firstPass_ = true;
  // TravelRate only places the icon: headless it need not be called.
  bool rateOnlyPlaces_ = true;

 private:
  void Place(Vector2 position);
  void Land();

  platform::ui::Image* image_ = nullptr;
  bool isMovement_ = false;
  Phase phase_ = Phase::None;
  std::function<void()> moveEndCallback_;
  std::function<void()> endCallback_;
  Vector2 start_{}, target_{}, angle_{};
  float range_ = 0, rangeTime_ = 0.75f, delay_ = 0, delayElapsed_ = 0;
  SeDefine se_ = SeDefine::None;
  // Where the icon stands in the list of flights, -1 when it is not there.
  int64_t flightSlot_ = -1;
  friend class MoveUIIconFlights;
};

// A sacred box's icon: it first backs away from its target, then speeds in.
class SacredBoxIcon : public MoveUIIcon {
 public:
  SacredBoxIcon() { rateOnlyPlaces_ = false; }  // its rate decides when it lands
  float RandomTargetValue() const { return randomTargetValue_; }

 protected:
  bool KeepFlying() const override { return firstPass_ || rate_ < 1; }
  float TravelRate(float m) override;
  void StartFlight() override;

 private:
  float randomTargetValue_ = 0.3f;
  float rate_ = 0;
};

// The icons in flight, stepped after each frame's updates.
class MoveUIIconFlights {
 public:
  static void Add(MoveUIIcon* icon);
  static void Remove(MoveUIIcon* icon);
  static size_t Count();
  static int64_t& Slot(MoveUIIcon& icon) { return icon.flightSlot_; }
};

}  // namespace Orvane
