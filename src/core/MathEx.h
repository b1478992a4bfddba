#pragma once
// 2-D vector arithmetic in degrees.
#include "platform/engine/Math.h"

namespace Orvane::Utility::MathEx {

using Vector2 = platform::engine::Vector2;

// (cos a, sin a) of an angle in degrees.
Vector2 GetVector(float angle);
// The direction of a vector in degrees, -180 to 180.
float GetAngle(Vector2 vector);
float GetVectorDot(Vector2 a, Vector2 b);
float GetVectorCross(Vector2 a, Vector2 b);
// Decimal digits of a non-negative number (1 for 0), counted in single precision.
int Digit(int num);

}  // namespace Orvane::Utility::MathEx
