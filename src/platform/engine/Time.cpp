#include "platform/engine/Time.h"

#include <cmath>

#include "platform/engine/Engine.h"

namespace platform::engine {
namespace {
const Engine::TimeState* State() {
  Engine* e = Engine::Current();
  return e ? &e->Times() : nullptr;
}
// NanosToSeconds, here where the compiler sees it: the battle reads the delta many
// times a frame.
double ToSeconds(int64_t nanos) { return static_cast<double>(nanos) / 1e9; }
float Seconds(int64_t nanos) { return static_cast<float>(ToSeconds(nanos)); }
}  // namespace

int64_t Time::DeltaNanos() {
  auto* t = State();
  if (!t) return 0;
  return t->inFixedStep ? t->fixedStepNanos : t->deltaNanos;
}
int64_t Time::UnscaledDeltaNanos() {
  auto* t = State();
  return t ? t->unscaledDeltaNanos : 0;
}
int64_t Time::FixedDeltaNanos() {
  auto* t = State();
  return t ? t->fixedStepNanos : 20'000'000;
}
int64_t Time::GameTimeNanos() {
  auto* t = State();
  if (!t) return 0;
  return t->inFixedStep ? t->fixedTimeNanos : t->gameTimeNanos;
}
int64_t Time::UnscaledTimeNanos() {
  auto* t = State();
  return t ? t->unscaledTimeNanos : 0;
}
int64_t Time::RealtimeNanos() {
  Engine* e = Engine::Current();
  return e ? e->Clock().NowNanos() - e->Times().startNanos : 0;
}

float Time::DeltaTime() { return Seconds(DeltaNanos()); }
float Time::UnscaledDeltaTime() { return Seconds(UnscaledDeltaNanos()); }
float Time::FixedDeltaTime() { return Seconds(FixedDeltaNanos()); }
void Time::SetFixedDeltaTime(float seconds) {
  Engine* e = Engine::Current();
  // A float carries about seven digits: whole microseconds keep 0.02f at exactly 20 ms.
  int64_t n = SecondsToNanos(std::round(static_cast<double>(seconds) * 1e6) / 1e6);
  if (e && n > 0) e->Times().fixedStepNanos = n;
}
float Time::TimeScale() {
  auto* t = State();
  return t ? t->timeScale : 1.0f;
}
void Time::SetTimeScale(float scale) {
  if (Engine* e = Engine::Current()) e->Times().timeScale = scale < 0 ? 0 : scale;
}
double Time::GameTime() { return ToSeconds(GameTimeNanos()); }
double Time::UnscaledTime() { return ToSeconds(UnscaledTimeNanos()); }
double Time::RealtimeSinceStartup() { return ToSeconds(RealtimeNanos()); }
int64_t Time::FrameCount() {
  auto* t = State();
  return t ? t->frameCount : 0;
}
int Time::TargetFrameRate() {
  auto* t = State();
  return t ? t->targetFrameRate : 60;
}
void Time::SetTargetFrameRate(int fps) {
  if (Engine* e = Engine::Current()) e->Times().targetFrameRate = fps;
}
bool Time::InFixedStep() {
  auto* t = State();
  return t && t->inFixedStep;
}

}  // namespace platform::engine
