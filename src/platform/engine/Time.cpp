#include "platform/engine/Time.h"

#include <cmath>

#include "platform/engine/Engine.h"

namespace platform::engine {

int64_t Time::RealtimeNanos() {
  Engine* e = Engine::Current();
  return e ? e->Clock().NowNanos() - e->Times().startNanos : 0;
}

void Time::SetFixedDeltaTime(float seconds) {
  Engine* e = Engine::Current();
  // A float carries about seven digits: whole microseconds keep 0.02f at exactly 20 ms.
  int64_t n = SecondsToNanos(std::round(static_cast<double>(seconds) * 1e6) / 1e6);
  if (e && n > 0) e->Times().fixedStepNanos = n;
}
void Time::SetTimeScale(float scale) {
  if (Engine* e = Engine::Current()) e->Times().timeScale = scale < 0 ? 0 : scale;
}
void Time::SetTargetFrameRate(int fps) {
  if (Engine* e = Engine::Current()) e->Times().targetFrameRate = fps;
}

}  // namespace platform::engine
