#include "platform/engine/Clock.h"

#include <chrono>
#include <cmath>

namespace platform::engine {

int64_t SecondsToNanos(double seconds) {
  // Held at about a century either way: a longer span would leave 64 bits of nanoseconds
  // (or overflow a deadline of now plus it) and come back negative.
  constexpr double kLimit = 100.0 * 365 * 86400 * 1e9;
  const double n = seconds * 1e9;
  if (std::isnan(n)) return 0;
  if (n >= kLimit) return static_cast<int64_t>(kLimit);
  if (n <= -kLimit) return -static_cast<int64_t>(kLimit);
  return static_cast<int64_t>(std::llround(n));
}
double NanosToSeconds(int64_t nanos) { return static_cast<double>(nanos) / 1e9; }

int64_t RealClock::NowNanos() const {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace platform::engine
