#pragma once
// The retained UI tree on engine objects: rect transforms (anchors, pivot, size delta,
// anchored position, world corners), canvases (overlay or camera, scale, sorting
// override), canvas groups, graphics with their mesh and mesh effects, images, and the
// 2-D sprite renderers and camera of the world. Everything is plain state; the tree
// pass (Tree.h) lays it out and a backend only reads the draw list made from it.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/ui/DrawList.h"

namespace platform::ui {

using engine::Color;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;

class Canvas;

// Tells the tree pass that this component's branch needs laying out again at the
// frame's end (its setters call it; a pass in progress ignores it).
void MarkLayoutDirty(const engine::Component& changed);
// Counts a new component of a kind the tree pass lays out (rect transforms, canvases,
// graphics, layout groups), so the pass finds the objects new to it.
void NoteUiComponentMade();
// Moves on when an object may have a different nearest canvas: a canvas (or any UI
// component) made, an object moved to a new parent, anything destroyed.
uint64_t CanvasShape();

// Size and placement of a UI element inside its parent's rectangle. The pivot's place is
// the game object's transform; the anchored position is that place measured from the
// anchors' reference point, and it is kept when the parent's rectangle changes.
class RectTransform : public engine::Component {
 public:
  RectTransform() { NoteUiComponentMade(); }
  enum class Axis { Horizontal, Vertical };
  enum class Edge { Left, Right, Top, Bottom };

  Vector2 AnchorMin() const { return anchorMin_; }
  Vector2 AnchorMax() const { return anchorMax_; }
  Vector2 Pivot() const { return pivot_; }
  Vector2 SizeDelta() const { return sizeDelta_; }
  Vector2 AnchoredPosition() const;
  void SetAnchorMin(Vector2 v);
  void SetAnchorMax(Vector2 v);
  void SetPivot(Vector2 v);
  void SetSizeDelta(Vector2 v) {
    if (v == sizeDelta_) return;
    sizeDelta_ = v;
    MarkLayoutDirty(*this);
  }
  void SetAnchoredPosition(Vector2 position);

  // The rectangle in local space: the pivot at the origin.
  Rect GetRect() const;
  Vector2 Size() const;
  // Bottom-left, top-left, top-right, bottom-right in world space.
  std::array<Vector3, 4> GetWorldCorners() const;
  Vector3 LossyScale() const;
  // The rect transform of the parent object, or nullptr.
  RectTransform* ParentRect() const;

  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors this side to one edge of the parent, inset from it, with the given size.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
  // Moves the transform to where the anchored position puts it now (after the parent's
  // rectangle changed); the tree pass does this for every element each frame.
  void ApplyAnchoredPosition();

 private:
  Vector2 ReferencePoint() const;
  void Rebase(Vector2 anchoredPosition);

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100, 100};
  bool hasReference_ = false;
  Vector2 reference_{};
};

class Camera;

// The root of a UI tree, or a nested canvas that may sort on its own. A root canvas with
// a rect transform covers the screen: overlay canvases in screen pixels divided by their
// scale factor, camera canvases in front of their camera, filling its view.
class Canvas : public engine::Behaviour {
 public:
  Canvas() { NoteUiComponentMade(); }
  enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

  float ReferencePixelsPerUnit() const { return referencePixelsPerUnit_; }
  void SetReferencePixelsPerUnit(float value) { referencePixelsPerUnit_ = value; }
  RenderMode GetRenderMode() const { return renderMode_; }
  void SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
    MarkLayoutDirty(*this);
  }
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  // A nested canvas with its own sorting order draws (and takes taps) by that order
  // among all canvases, above what its order lifts it over.
  bool OverrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool value) { overrideSorting_ = value; }
  float ScaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float value) {
    scaleFactor_ = value > 0 ? value : 1.0f;
    MarkLayoutDirty(*this);
  }
  Camera* WorldCamera() const { return worldCamera_; }
  void SetWorldCamera(Camera* camera) {
    worldCamera_ = camera;
    MarkLayoutDirty(*this);
  }
  float PlaneDistance() const { return planeDistance_; }
  void SetPlaneDistance(float d) {
    planeDistance_ = d;
    MarkLayoutDirty(*this);
  }

  bool IsRootCanvas() const;
  Canvas* RootCanvas();
  // The camera a root canvas's tree is seen through (screen-space camera), else nullptr.
  Camera* ScreenCamera() const { return ActiveCamera(); }
  // Screen pixels (origin bottom-left) of a world point of this canvas's tree, and back.
  Vector2 WorldToScreenPoint(Vector3 world);
  Vector3 ScreenToWorldPoint(Vector2 screen);
  // Sizes and places a root canvas's rect transform for the current screen.
  void FitToScreen();
  // The same for a canvas known to be a root, with its rect transform.
  void FitRoot(RectTransform& rt);

  // The nearest canvas on the object or above it, or nullptr.
  static Canvas* Of(const engine::GameObject& object);
  // Lays out every canvas now (the tree pass), as a frame would before drawing.
  static void ForceUpdateCanvases();

 private:
  Camera* ActiveCamera() const;
  float referencePixelsPerUnit_ = 100.0f;
  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
  float scaleFactor_ = 1.0f;
  Camera* worldCamera_ = nullptr;
  float planeDistance_ = 100.0f;
};

// Alpha, interactability and tap blocking for a branch of the tree.
class CanvasGroup : public engine::Behaviour {
 public:
  float Alpha() const { return alpha_; }
  void SetAlpha(float a) { alpha_ = a; }
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool v) { interactable_ = v; }
  // False lets taps through everything below it.
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool v) { blocksRaycasts_ = v; }
  bool IgnoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool v) { ignoreParentGroups_ = v; }

  // What the enabled groups on the object and above it allow together.
  struct Effect {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  static Effect Of(const engine::GameObject& object);

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

// 8 bits a channel, as meshes carry their colours.
struct Color32 {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  friend bool operator==(Color32, Color32) = default;
  static Color32 From(Color c);
  Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

struct UIVertex {
  Vector3 position{};  // the graphic's local space
  Color32 color{};
  Vector2 uv0{};
};

// A graphic's mesh while it is built: vertices and triangles.
class VertexHelper {
 public:
  void Clear() {
    vertices_.clear();
    indices_.clear();
  }
  int CurrentVertCount() const { return static_cast<int>(vertices_.size()); }
  int CurrentIndexCount() const { return static_cast<int>(indices_.size()); }
  void AddVert(const UIVertex& v) { vertices_.push_back(v); }
  void AddTriangle(int a, int b, int c) { indices_.insert(indices_.end(), {a, b, c}); }
  // Every triangle's three vertices in order (the triangle list), and back.
  void GetUIVertexStream(std::vector<UIVertex>& out) const;
  void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);
  // The triangle list, three vertices a triangle.
  std::vector<UIVertex> TriangleList() const;

 private:
  std::vector<UIVertex> vertices_;
  std::vector<int> indices_;
};

class Graphic;

// A component beside a graphic that changes its mesh whenever it is rebuilt.
class BaseMeshEffect : public engine::Behaviour {
 public:
  virtual void ModifyMesh(VertexHelper& vh) = 0;
  Graphic* GetGraphic() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// Anything drawn in the UI tree: a tint, a material and whether it takes taps.
class Graphic : public engine::Behaviour {
 public:
  Graphic() { NoteUiComponentMade(); }
  Color GetColor() const { return color_; }
  void SetColor(Color color) {
    color_ = color;
    SetVerticesDirty();
  }
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool value) { raycastTarget_ = value; }
  // A material by name ("" the default; "Grey" and the like are swapped in by screens).
  const std::string& Material() const { return material_; }
  // Taken as a view: buttons set their look again on every change of what they show, and
  // the same name again copies nothing.
  void SetMaterial(std::string_view name) {
    if (name == material_) return;
    material_.assign(name);
    materialId_ = Intern(material_);
  }
  StringId MaterialId() const { return materialId_; }
  // The element's rect transform, added on first use.
  RectTransform& GetRectTransform();
  // Canvas::Of this object, kept until the tree's shape changes.
  Canvas* GetCanvas() const;

  // The mesh is rebuilt before it is next drawn (mesh effects call this on a change).
  void SetVerticesDirty() { dirty_ = true; }
  // The mesh after its effects, in local space, rebuilt when dirty or resized.
  const std::vector<UIVertex>& Mesh();
  // Whether an enabled mesh effect shapes this graphic.
  bool HasMeshEffect() const;

 protected:
  // A quad over the rectangle in the graphic's colour.
  virtual void OnPopulateMesh(VertexHelper& vh);

 private:
  Color color_{};
  bool raycastTarget_ = true;
  std::string material_;
  StringId materialId_ = 0;
  bool dirty_ = true;
  Rect meshRect_{};
  std::vector<UIVertex> mesh_;
  mutable Canvas* canvas_ = nullptr;
  mutable uint64_t canvasShape_ = 0;
};

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical };
  // Horizontal: 0 fills from the left, 1 from the right; vertical: 0 from the bottom,
  // 1 from the top.
  enum FillOrigin { kFillLeftOrBottom = 0, kFillRightOrTop = 1 };

  // The sprite's asset key; empty draws a plain rectangle of the tint.
  const std::string& Sprite() const { return sprite_; }
  void SetSprite(std::string_view key) {
    if (key == sprite_) return;  // its id is that key's already, and nothing is copied
    sprite_.assign(key);
    spriteId_ = Intern(sprite_);
  }
  // A key its caller interned once: no look-up, and no allocation once the name fits.
  void SetSprite(const std::string& key, StringId id) {
    sprite_.assign(key);
    spriteId_ = id;
  }
  StringId SpriteId() const { return spriteId_; }

  Type GetType() const { return type_; }
  void SetType(Type type) { type_ = type; }
  FillMethod GetFillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { fillMethod_ = method; }
  int GetFillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin) { fillOrigin_ = origin; }
  // Kept as set; clamped to 0..1 when drawn.
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) { fillAmount_ = amount; }
  // Scales a sliced sprite's borders (placeholder sprites have none).
  float PixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
  void SetPixelsPerUnitMultiplier(float m) { pixelsPerUnitMultiplier_ = m > 0 ? m : 1.0f; }

  // The part of a rectangle the fill covers, and the matching part of the sprite
  // (0..1 texture coordinates). The whole of both unless the image is filled.
  void FilledPart(Rect whole, Rect& part, Rect& uv) const;

  // Sizes the rectangle to the sprite's pixel size; a sprite the lookup does not know
  // keeps the size (logged once per key).
  void SetNativeSize();
  // How sprite keys become pixel sizes (the composition root sets it from the assets).
  using SpriteSizeLookup = bool (*)(const std::string& key, Vector2& size);
  static void SetSpriteSizeLookup(SpriteSizeLookup lookup);

 private:
  std::string sprite_;
  StringId spriteId_ = 0;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  int fillOrigin_ = kFillLeftOrBottom;
  float fillAmount_ = 1;
  float pixelsPerUnitMultiplier_ = 1;
};

// A texture drawn through a rectangle of texture coordinates; coordinates past 0..1
// wrap, so moving the rectangle scrolls a repeating background.
class RawImage : public Graphic {
 public:
  const std::string& Texture() const { return texture_; }
  void SetTexture(std::string key) {
    texture_ = std::move(key);
    textureId_ = Intern(texture_);
  }
  StringId TextureId() const { return textureId_; }
  Rect UvRect() const { return uvRect_; }
  void SetUvRect(Rect r) { uvRect_ = r; }

 private:
  std::string texture_;
  StringId textureId_ = 0;
  Rect uvRect_{0, 0, 1, 1};
};

// An offset copy of the graphic in its own colour, drawn under it while enabled.
class Shadow : public engine::Behaviour {
 public:
  Color EffectColor() const { return color_; }
  void SetEffectColor(Color c) { color_ = c; }
  // In the graphic's units; x right, y up.
  Vector2 EffectDistance() const { return distance_; }
  void SetEffectDistance(Vector2 d) { distance_ = d; }

 private:
  Color color_{0, 0, 0, 0.5f};
  Vector2 distance_{1, -1};
};

// Clips the drawing and the taps of everything below it to its own rectangle (a scroll
// viewport's). Nested masks clip to their overlap.
class RectMask2D : public engine::Behaviour {};

// Cuts a hole the size of a target element out of the graphic beside it (a tutorial's
// dim overlay): the hole draws nothing and lets taps through to what lies under it.
class HoleMask : public engine::Behaviour {
 public:
  RectTransform* Target() const { return target_.Get(); }
  void SetTarget(RectTransform* target) { target_ = target; }
  // Grows the hole past the target on every side, in screen pixels.
  float Padding() const { return padding_; }
  void SetPadding(float p) { padding_ = p; }
  // The hole in screen pixels; false without a live, active target.
  bool HoleRect(Rect& out) const;

 private:
  engine::Handle<RectTransform> target_;
  float padding_ = 0;
};

// A sprite drawn in the world (battle objects), outside the UI tree.
class SpriteRenderer : public engine::Behaviour {
 public:
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  const std::string& Sprite() const { return sprite_; }
  void SetSprite(std::string key) {
    sprite_ = std::move(key);
    spriteId_ = Intern(sprite_);
  }
  StringId SpriteId() const { return spriteId_; }
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  // Layers draw back to front in the order Renderer.h gives them.
  const std::string& SortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }

 private:
  Color color_{};
  std::string sprite_;
  StringId spriteId_ = 0;
  int sortingOrder_ = 0;
  std::string sortingLayerName_ = "Default";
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
  // Screen pixels, origin bottom-left.
  Vector2 WorldToScreenPoint(Vector3 world) const;

  // The first camera of an active object, when it is enabled; else nullptr.
  static Camera* Main();

 private:
  float orthographicSize_ = 5.0f;
  float aspect_ = 0;  // 0: follow the screen
};

// Screen points against rect transforms, through their canvas.
struct RectTransformUtility {
  // The screen point in the rectangle's local space; false without a canvas.
  static bool ScreenPointToLocalPointInRectangle(RectTransform& rect, Vector2 screen, Vector2& local);
  // The same through a given camera; without one the screen point is the world point,
  // as on an overlay canvas.
  static bool ScreenPointToLocalPointInRectangle(RectTransform& rect, Vector2 screen, const Camera* camera,
                                                 Vector2& local);
  // The axis-aligned screen rectangle around the element's world corners.
  static Rect ScreenRect(RectTransform& rect);
  static bool RectangleContainsScreenPoint(RectTransform& rect, Vector2 screen);
};

}  // namespace platform::ui
