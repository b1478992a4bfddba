#pragma once
// Frame time of the current engine. Everything is kept in whole nanoseconds; the float
// getters are for game code. Inside a fixed step DeltaTime() is the fixed delta.
// The getters read the running engine's time state in place: the battle asks for the
// delta many times a frame.
#include <atomic>
#include <cstdint>

namespace platform::engine {

class Engine;

// The running engine's clock readings and settings (Engine::Times()).
struct TimeState {
  int64_t frameCount = 0;
  int64_t startNanos = 0;
  int64_t lastClockNanos = 0;
  int64_t deltaNanos = 0;
  int64_t unscaledDeltaNanos = 0;
  int64_t fixedStepNanos = 20'000'000;
  int64_t gameTimeNanos = 0;
  int64_t unscaledTimeNanos = 0;
  int64_t fixedTimeNanos = 0;
  int64_t accumulatorNanos = 0;
  float timeScale = 1.0f;
  int targetFrameRate = 60;
  int maxFixedSteps = 8;
  bool inFixedStep = false;
};

class Time {
 public:
  // Scaled seconds of the current frame (fixed delta inside a fixed step).
  static float DeltaTime() { return Seconds(DeltaNanos()); }
  static float UnscaledDeltaTime() { return Seconds(UnscaledDeltaNanos()); }
  static float FixedDeltaTime() { return Seconds(FixedDeltaNanos()); }
  static void SetFixedDeltaTime(float seconds);
  // Scale of game time; 0 pauses scaled time, fixed steps and scaled timers.
  static float TimeScale() {
    const TimeState* t = State();
    return t ? t->timeScale : 1.0f;
  }
  static void SetTimeScale(float scale);
  // Scaled seconds since start-up, at the start of this frame (or of this fixed step).
  static double GameTime() { return ToSeconds(GameTimeNanos()); }
  static double UnscaledTime() { return ToSeconds(UnscaledTimeNanos()); }
  // Read from the clock now, not at the start of the frame.
  static double RealtimeSinceStartup() { return ToSeconds(RealtimeNanos()); }
  static int64_t FrameCount() {
    const TimeState* t = State();
    return t ? t->frameCount : 0;
  }
  static int TargetFrameRate() {
    const TimeState* t = State();
    return t ? t->targetFrameRate : 60;
  }
  static void SetTargetFrameRate(int fps);
  static bool InFixedStep() {
    const TimeState* t = State();
    return t && t->inFixedStep;
  }

  // Exact counterparts in nanoseconds.
  static int64_t DeltaNanos() {
    const TimeState* t = State();
    if (!t) return 0;
    return t->inFixedStep ? t->fixedStepNanos : t->deltaNanos;
  }
  static int64_t UnscaledDeltaNanos() {
    const TimeState* t = State();
    return t ? t->unscaledDeltaNanos : 0;
  }
  static int64_t FixedDeltaNanos() {
    const TimeState* t = State();
    return t ? t->fixedStepNanos : 20'000'000;
  }
  static int64_t GameTimeNanos() {
    const TimeState* t = State();
    if (!t) return 0;
    return t->inFixedStep ? t->fixedTimeNanos : t->gameTimeNanos;
  }
  static int64_t UnscaledTimeNanos() {
    const TimeState* t = State();
    return t ? t->unscaledTimeNanos : 0;
  }
  static int64_t RealtimeNanos();

 private:
  friend class Engine;
  // The running engine's state, set and cleared with Engine::Current().
  static inline std::atomic<const TimeState*> state_{nullptr};
  static const TimeState* State() { return state_.load(std::memory_order_acquire); }
  static double ToSeconds(int64_t nanos) { return static_cast<double>(nanos) / 1e9; }
  static float Seconds(int64_t nanos) { return static_cast<float>(ToSeconds(nanos)); }
};

}  // namespace platform::engine
