#pragma once
// The retained UI tree's first pieces: rect transforms, canvases, graphics (images),
// 2-D sprite renderers and the camera. Everything is plain state on engine components;
// a backend only reads it.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace platform::ui {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

// Size and pivot of a UI element; its position is the game object's transform.
class RectTransform : public engine::Component {
 public:
  Vector2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 size) { sizeDelta_ = size; }
  Vector2 Pivot() const { return pivot_; }
  void SetPivot(Vector2 pivot) { pivot_ = pivot; }
  Vector2 AnchoredPosition() const;
  void SetAnchoredPosition(Vector2 position);

 private:
  Vector2 sizeDelta_{100, 100};
  Vector2 pivot_{0.5f, 0.5f};
};

// The root of a UI tree. Pixels per unit turn rig and sprite units into UI pixels.
class Canvas : public engine::Behaviour {
 public:
  enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

  float ReferencePixelsPerUnit() const { return referencePixelsPerUnit_; }
  void SetReferencePixelsPerUnit(float value) { referencePixelsPerUnit_ = value; }
  RenderMode GetRenderMode() const { return renderMode_; }
  void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // The nearest canvas on the object or above it, or nullptr.
  static Canvas* Of(const engine::GameObject& object);

 private:
  float referencePixelsPerUnit_ = 100.0f;
  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  int sortingOrder_ = 0;
};

// Anything drawn in the UI tree: a tint and whether it takes taps.
class Graphic : public engine::Behaviour {
 public:
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool value) { raycastTarget_ = value; }
  // The element's rect transform, added on first use.
  RectTransform& GetRectTransform();
  Canvas* GetCanvas() const { return Canvas::Of(GetGameObject()); }

 private:
  Color color_{};
  bool raycastTarget_ = true;
};

class Image : public Graphic {
 public:
  // The sprite's asset key; empty draws a plain rectangle of the tint.
  const std::string& Sprite() const { return sprite_; }
  void SetSprite(std::string key) { sprite_ = std::move(key); }

 private:
  std::string sprite_;
};

// A sprite drawn in the world (battle objects), outside the UI tree.
class SpriteRenderer : public engine::Behaviour {
 public:
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  const std::string& Sprite() const { return sprite_; }
  void SetSprite(std::string key) { sprite_ = std::move(key); }
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

 private:
  Color color_{};
  std::string sprite_;
  int sortingOrder_ = 0;
};

// An orthographic camera at its transform's position, looking along +z.
class Camera : public engine::Behaviour {
 public:
  // Half the view height in world units.
  float OrthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size) { orthographicSize_ = size; }
  // Width over height; the screen's until set.
  float Aspect() const;
  void SetAspect(float aspect) { aspect_ = aspect; }
  void ResetAspect() { aspect_ = 0; }

  // (0, 0) at the bottom-left of the view, (1, 1) at the top-right; z is the distance
  // in front of the camera.
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;

  // The first camera of an active object, when it is enabled; else nullptr.
  static Camera* Main();

 private:
  float orthographicSize_ = 5.0f;
  float aspect_ = 0;  // 0: follow the screen
};

}  // namespace platform::ui
