#include "ui/lists/CommonInfinityScroll.h"

#include <climits>
#include <cstdint>

#include "shell/AppRootAccess.h"
#include "shell/SoundManager.h"

namespace Orvane::Utility::InfinityScroll {

namespace {

int ClampToInt(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX)); }

// The estimate of a line number from the offset; the callers correct it with the exact test.
int64_t LineEstimate(float along, float edge, float step) {
  const double q = (static_cast<double>(along) - edge) / step;
  if (!std::isfinite(q)) return 0;
  return static_cast<int64_t>(std::floor(std::clamp(q, -1e12, 1e12)));
}

}  // namespace

int Lines::AfterForward(int first) const {
  if (maxCount < 1 || poolSize < 1 || !(step > 0)) return first;
  const int lastStop = maxCount - poolSize;  // the first index at which the last cell shows the last item
  if (first == lastStop || !FirstLineGone(first / lanes)) return first;
  // The loop runs until the first line with the test false, or until it meets lastStop.
  const int64_t from = first / lanes + 1;
  int64_t line = std::max<int64_t>(from, LineEstimate(along, edge, step) + slack - 1);
  while (line > from && !FirstLineGone(static_cast<int>(line - 1))) --line;
  while (FirstLineGone(static_cast<int>(line))) ++line;
  int64_t end = line * lanes;
  if (lastStop > first) end = std::min<int64_t>(end, lastStop);
  return ClampToInt(end);
}

int Lines::AfterBackward(int first) const {
  if (first == 0 || !(step > 0) || !GapBefore(CeilLine(first))) return first;
  // The loop runs down to the last line start whose test is false, or to index 0.
  const int64_t ceil = CeilLine(first);
  int64_t line = std::min<int64_t>(ceil - 1, LineEstimate(along, edge, step) - slack);
  while (line >= 0 && GapBefore(static_cast<int>(line))) --line;
  while (line + 1 < ceil && !GapBefore(static_cast<int>(line + 1))) ++line;
  if (line < 0) return 0;
  return ClampToInt(line * lanes);
}

float EaseOut(float t) {
  const float u = t - 1;
  return u * u * u + 1;
}

void PlayScrollTick(const platform::ui::ScrollRect& scroll) {
  if (SoundManager* sound = AppRootSound()) sound->ScrollOnValueChanged(scroll);
}

}  // namespace Orvane::Utility::InfinityScroll
