#pragma once
// World positions to screen pixels. The screen size is read once, at the first use,
// and kept for the life of the app.
#include "platform/engine/Math.h"
#include "platform/ui/Graphics.h"

namespace Orvane::CameraExtension {

// The camera's viewport point of (x, y, 0), times the screen width and height.
platform::engine::Vector2 WorldToScreenPosition(const platform::ui::Camera& camera, platform::engine::Vector2 position);

}  // namespace Orvane::CameraExtension
