#pragma once
// Where the engine reads time from: the real monotonic clock in the game, a manual
// clock in tests and simulations. Time is whole nanoseconds so long runs never drift.
#include <cstdint>

namespace platform::engine {

constexpr int64_t kNanosPerSecond = 1'000'000'000;

// Seconds (float) to nanoseconds, rounded to the nearest nanosecond; spans beyond about a
// century are held there, NaN gives 0.
int64_t SecondsToNanos(double seconds);
double NanosToSeconds(int64_t nanos);

class IClock {
 public:
  virtual ~IClock() = default;
  // Monotonic time in nanoseconds from an arbitrary origin.
  virtual int64_t NowNanos() const = 0;
};

// std::chrono::steady_clock.
class RealClock : public IClock {
 public:
  int64_t NowNanos() const override;
};

// Moves only when told to; a test advances 30 minutes in one call.
class ManualClock : public IClock {
 public:
  int64_t NowNanos() const override { return now_; }
  void AdvanceNanos(int64_t nanos) { now_ += nanos; }
  void AdvanceSeconds(double seconds) { now_ += SecondsToNanos(seconds); }
  void SetNanos(int64_t nanos) { now_ = nanos; }

 private:
  int64_t now_ = 0;
};

}  // namespace platform::engine
