/*
 * Scales the camera's viewport point by a screen size cached in file-level state that calls for
 * every camera share.
 */
#include "core/CameraExtension.h"

#include <optional>

#include "platform/engine/Application.h"

namespace Orvane::CameraExtension {

namespace {
std::optional<float> screenWidth;
std::optional<float> screenHeight;
}  // namespace

platform::engine::Vector2 WorldToScreenPosition(const platform::ui::Camera& camera, platform::engine::Vector2 position) {
  if (!screenWidth) screenWidth = static_cast<float>(platform::engine::Screen::Width());
  if (!screenHeight) screenHeight = static_cast<float>(platform::engine::Screen::Height());
  const auto viewport = camera.WorldToViewportPoint({position.x, position.y, 0});
  // Viewport (0.5, 0.25) on a 1920 by 1080 screen gives (960, 270).
  return {viewport.x * *screenWidth, viewport.y * *screenHeight};
}

}  // namespace Orvane::CameraExtension
