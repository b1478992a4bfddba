#include "core/MathEx.h"

#include <cmath>

namespace Orvane::Utility::MathEx {

namespace {
constexpr float kDeg2Rad = 0.017453292f;
constexpr float kRad2Deg = 57.29578f;
}  // namespace

Vector2 GetVector(float angle) {
  const float a = angle * kDeg2Rad;
  return {std::cos(a), std::sin(a)};
}

float GetAngle(Vector2 vector) { return std::atan2(vector.y, vector.x) * kRad2Deg; }

float GetVectorDot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

float GetVectorCross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

int Digit(int num) {
  if (num == 0) return 1;
  // A negative number counts the digits of its magnitude rather than failing on log10.
  const float magnitude = std::fabs(static_cast<float>(num));
  return static_cast<int>(std::floor(std::log10(magnitude))) + 1;
}

}  // namespace Orvane::Utility::MathEx
