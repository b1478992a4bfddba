/*
 * Answers clock queries from a replaceable source, falling back to the system clock while none is
 * set. Each getter goes through Now(), so a source set with SetSource changes minute, second,
 * millisecond, Unix time and seed alike.
 */
#include "store/records/DeviceClock.h"

#include <chrono>
#include <ctime>

#include "platform/engine/ProcessState.h"

namespace Orvane::Data::DeviceClock {
namespace {

Reading SystemReading() {
  const auto now = std::chrono::system_clock::now();
  const int64_t ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
  // Rounds down before 1970 too: -1 ms gives second -1, which pairs with millisecond 999 below.
  const std::time_t seconds = static_cast<std::time_t>(ms >= 0 ? ms / 1000 : (ms - 999) / 1000);
  std::tm local{};
  localtime_r(&seconds, &local);
  Reading r;
  r.minute = local.tm_min;
  r.second = local.tm_sec > 59 ? 59 : local.tm_sec;  // a leap second reads as :59
  r.millisecond = static_cast<int32_t>(((ms % 1000) + 1000) % 1000);
  r.unixMilliseconds = ms;
  return r;
}

Source& CurrentSource() {
  static Source source;
  return source;
}

[[maybe_unused]] const bool kResetRegistered =
    platform::engine::ProcessState::Register("store.device_clock", [] { CurrentSource() = nullptr; });

}  // namespace

Reading Now() {
  const Source& s = CurrentSource();
  return s ? s() : SystemReading();
}

int32_t Minute() { return Now().minute; }
int32_t Second() { return Now().second; }
int32_t Millisecond() { return Now().millisecond; }

int64_t UnixSeconds() {
  const int64_t ms = Now().unixMilliseconds;
  // Integer division drops the fraction toward zero, so -1500 ms gives -1 here, while
  // SystemReading rounds down to -2 for localtime_r.
  return ms >= 0 ? ms / 1000 : -((-ms) / 1000);
}

void SetSource(Source source) { CurrentSource() = std::move(source); }

// Seconds and milliseconds together stay below 100000, so the parts never overlap: 12 min, 34 s,
// 56 ms gives 1234056.
int32_t TimeSeed() {
  const int32_t m = Minute();
  const int32_t s = Second();
  const int32_t ms = Millisecond();
  return m * 100000 + s * 1000 + ms;
}

}  // namespace Orvane::Data::DeviceClock
