#pragma once
// Positions on the ground plane (x, z).
#include "platform/engine/Math.h"

namespace Orvane::Vector3Extension {

platform::engine::Vector2 ParallelPosition(platform::engine::Vector3 v);
float ParallelDistance(platform::engine::Vector3 v);

}  // namespace Orvane::Vector3Extension
