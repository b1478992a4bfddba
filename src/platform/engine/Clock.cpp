#include "platform/engine/Clock.h"

#include <chrono>
#include <cmath>

namespace platform::engine {

int64_t SecondsToNanos(double seconds) { return static_cast<int64_t>(std::llround(seconds * 1e9)); }
double NanosToSeconds(int64_t nanos) { return static_cast<double>(nanos) / 1e9; }

int64_t RealClock::NowNanos() const {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace platform::engine
