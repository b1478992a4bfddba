/*
 * Drops the height y: position and distance from the origin use x and z alone.
 */
#include "core/Vector3Extension.h"

#include <cmath>

namespace Orvane::Vector3Extension {

platform::engine::Vector2 ParallelPosition(platform::engine::Vector3 v) { return {v.x, v.z}; }

float ParallelDistance(platform::engine::Vector3 v) { return std::sqrt(v.x * v.x + v.z * v.z); }

}  // namespace Orvane::Vector3Extension
