#pragma once
// What the draw list cannot know itself: components of modules above this one (rigs)
// that draw their own commands, in the world beside the sprite renderers or inside the
// UI tree, and the order of the world's sorting layers.
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/DrawList.h"

namespace platform::ui {

class Camera;

// The world's sorting layers, back to front. A layer not listed draws with "Default".
const std::vector<std::string>& SortingLayers();
void SetSortingLayers(std::vector<std::string> backToFront);
int SortingLayerIndex(std::string_view name);

// The main camera's mapping of world points to screen pixels while a list is built.
struct WorldView {
  const Camera* camera = nullptr;
  float screenWidth = 0;
  float screenHeight = 0;
  float unit = 1;  // screen pixels per world unit
  engine::Vector2 ToScreen(engine::Vector3 world) const;
};

// A world object that draws itself, sorted with the sprite renderers by layer, then
// order, then the order the scene holds them in.
class WorldRenderer : public engine::Behaviour {
 public:
  virtual bool RendererEnabled() const { return Enabled(); }
  virtual const std::string& RendererLayer() const = 0;
  virtual int RendererOrder() const = 0;
  virtual void DrawInWorld(const WorldView& view, DrawList& list) = 0;
};

// A UI graphic that makes its own commands in its place in the tree; `screen` is its
// rectangle on the screen, `alpha` its canvas groups' alpha.
class DrawsItself {
 public:
  virtual ~DrawsItself() = default;
  virtual void DrawInTree(engine::Rect screen, float alpha, DrawList& list) = 0;
};

}  // namespace platform::ui
