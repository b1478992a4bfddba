/*
 * Keeps the back-to-front layer names in one list shared by the whole process, and maps world
 * points to screen pixels, through the camera when one is set and by plain scaling otherwise.
 */
#include "platform/ui/Renderer.h"

#include "platform/ui/Graphics.h"

namespace platform::ui {

namespace {

// The layers the game's world uses, back to front.
std::vector<std::string>& Layers() {
  static std::vector<std::string> layers{"Default", "Shadow", "Unit", "Effect", "UI"};
  return layers;
}

}  // namespace

const std::vector<std::string>& SortingLayers() { return Layers(); }

void SetSortingLayers(std::vector<std::string> backToFront) { Layers() = std::move(backToFront); }

int SortingLayerIndex(std::string_view name) {
  const auto& layers = Layers();
  int fallback = 0;
  for (size_t i = 0; i < layers.size(); ++i) {
    if (layers[i] == name) return static_cast<int>(i);
    // An unlisted name gets the index of "Default", or 0 when a replaced list has no such entry.
    if (layers[i] == "Default") fallback = static_cast<int>(i);
  }
  return fallback;
}

engine::Vector2 WorldView::ToScreen(engine::Vector3 world) const {
  if (!camera) return {world.x * unit, world.y * unit};
  const engine::Vector3 v = camera->WorldToViewportPoint(world);
  return {v.x * screenWidth, v.y * screenHeight};
}

}  // namespace platform::ui
