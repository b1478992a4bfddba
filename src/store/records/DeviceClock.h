#pragma once
// The device's own clock (not the game clock), read by the seed defaults of the save
// records and topic groups and by the mails made on the device. Tests replace it.
#include <cstdint>
#include <functional>

namespace Orvane::Data::DeviceClock {

struct Reading {
  int32_t minute = 0;       // local time, 0..59
  int32_t second = 0;       // local time, 0..59
  int32_t millisecond = 0;  // 0..999
  int64_t unixMilliseconds = 0;
};

using Source = std::function<Reading()>;

// One reading of the clock; callers that need several components read it once per
// component, as the seed rules ask.
Reading Now();
int32_t Minute();
int32_t Second();
int32_t Millisecond();
// Whole seconds since 1970-01-01 00:00 UTC, the fraction dropped.
int64_t UnixSeconds();

// Replaces the clock; an empty source restores the system clock.
void SetSource(Source source);

// minute x 100000 + second x 1000 + millisecond, each from its own reading: the seed
// of a feature that has none stored yet.
int32_t TimeSeed();

}  // namespace Orvane::Data::DeviceClock
