#pragma once
// The number that pops up at a unit for every hit it takes: "Miss" in grey for an
// avoided hit, else the damage in the short number form, red for a super-critical and
// yellow for a critical hit. It rises with a cubic ease-out over half a second of
// speed-up time, waits 0.6 s of battle time and goes back to the pool.
//
// A number is a plain draw item of its manager, not a scene object: its text, colour,
// size and place are values the manager steps in one pass, so a hit costs no label
// parse, layout or hierarchy change, and a warm pool allocates nothing.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "battle/core/AttackRelay.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace Orvane::MainGame {

using platform::engine::Vector2;
using platform::engine::Vector3;

class ISoldierUnitManager;

class DamageUI {
 public:
  static constexpr float TextScale = 0.18f;
  static constexpr float WaitSeconds = 0.6f;
  static constexpr platform::engine::Color MissColor{0.5f, 0.5f, 0.5f, 1};
  // Room for the longest short form ("-999.99ZZ" and the like) with a margin.
  static constexpr size_t MaxTextLength = 31;

  void SetDamage(const AttackRelay& attackRelay, Vector2 position);
  // One frame: `speedUpDelta` is the battle's speed-up time step, `battleNow` whether
  // a battle runs (the wait stands still otherwise). False once its time is over.
  bool Step(float speedUpDelta, bool battleNow);
  // Shown at its size, or shrunk to nothing in the pool.
  void SetShown(bool shown);

  // The damage is put in words when the text is first read: most numbers are never
  // looked at (a headless run draws none).
  std::string_view Text() const {
    if (textPending_) WriteDamage();
    return {text_.data(), length_};
  }
  platform::engine::Color Color() const { return color_; }
  float FontSize() const { return fontSize_; }
  // Placed on the rise when read: most numbers are never looked at.
  Vector3 Position() const {
    if (positionPending_) Rise();
    return position_;
  }
  // Rising or waiting; false once handed back.
  bool IsRunning() const { return phase_ != Phase::Idle; }
  Vector3 StartPosition() const { return start_; }
  Vector3 TargetPosition() const { return target_; }

 private:
  enum class Phase : uint8_t { Idle, Rise, Wait };
  void WriteDamage() const;
  void Rise() const;
  Phase phase_ = Phase::Idle;
  mutable bool textPending_ = false;
  mutable bool positionPending_ = false;  // position_ lags the rise's timer_
  mutable uint8_t length_ = 0;
  mutable std::array<char, MaxTextLength + 1> text_{};
  Utility::NumeralEx damage_;  // the hit's, until the text is written
  platform::engine::Color color_{1, 1, 1, 1};
  float fontSize_ = 0;
  mutable Vector3 position_{};
  Vector3 start_{}, target_{};
  float timer_ = 0;
  float wait_ = 0;
};

// The pool of numbers, fed by every unit either side adds; it steps the shown ones
// once a frame.
class DamageUIManager : public platform::engine::Behaviour {
 public:
  void Initialize(std::span<ISoldierUnitManager* const> soldierUnitManagerList);
  // A number from the pool, drawn over every one shown before it.
  DamageUI* GetObject();
  void ReturnObject(DamageUI* number);
  // Every number back.
  void Reflesh();

  // The numbers shown, in the order they were taken (the draw order).
  const std::vector<DamageUI*>& UsingObjects() const { return inUse_; }
  const std::vector<DamageUI*>& PoolObjects() const { return idle_; }
  // Numbers made so far, and the room for them: the pool grows only past its busiest
  // moment, and then by as many again as it holds, so a battle settles on a size soon.
  size_t CloneCount() const { return made_; }
  size_t Capacity() const { return capacity_; }

 protected:
  void Update() override;

 private:
  static constexpr size_t FirstChunk = 64;
  DamageUI* Make();

  std::vector<std::unique_ptr<DamageUI[]>> chunks_;  // stable addresses
  DamageUI* next_ = nullptr;  // the next unused one of the last chunk
  DamageUI* end_ = nullptr;
  size_t made_ = 0, capacity_ = 0;
  std::vector<DamageUI*> idle_;  // the last returned is reused first
  std::vector<DamageUI*> inUse_;
};

}  // namespace Orvane::MainGame
