#pragma once
// Frame time of the current engine. Everything is kept in whole nanoseconds; the float
// getters are for game code. Inside a fixed step DeltaTime() is the fixed delta.
#include <cstdint>

namespace platform::engine {

class Time {
 public:
  // Scaled seconds of the current frame (fixed delta inside a fixed step).
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static float FixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  // Scale of game time; 0 pauses scaled time, fixed steps and scaled timers.
  static float TimeScale();
  static void SetTimeScale(float scale);
  // Scaled seconds since start-up, at the start of this frame (or of this fixed step).
  static double GameTime();
  static double UnscaledTime();
  // Read from the clock now, not at the start of the frame.
  static double RealtimeSinceStartup();
  static int64_t FrameCount();
  static int TargetFrameRate();
  static void SetTargetFrameRate(int fps);
  static bool InFixedStep();

  // Exact counterparts in nanoseconds.
  static int64_t DeltaNanos();
  static int64_t UnscaledDeltaNanos();
  static int64_t FixedDeltaNanos();
  static int64_t GameTimeNanos();
  static int64_t UnscaledTimeNanos();
  static int64_t RealtimeNanos();
};

}  // namespace platform::engine
