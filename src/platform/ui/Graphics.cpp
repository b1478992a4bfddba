/*
 * Works out where UI elements sit, builds the meshes they draw and converts points between screen,
 * canvas and element space. Sizes are derived from the parents upward on each request, while
 * positions live in the engine transform, with a remembered reference point that lets an element
 * follow its parent. Setters that change the layout mark it dirty for the tree pass, which comes
 * back to re-apply positions and fit root canvases. Graphics cache their mesh and nearest canvas,
 * and native sprite sizes are cached per thread until a new lookup is set.
 */
#include "platform/ui/Graphics.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <set>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/ui/Tree.h"

namespace platform::ui {

// ---- RectTransform ----

RectTransform* RectTransform::ParentRect() const {
  // Looks at the direct parent only. An object without a rect transform in between cuts the chain,
  // and the child is then laid out as if its parent had no size.
  const engine::GameObject* parent = GetGameObject().Parent();
  return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

// The pivot is the local origin, so the corner is offset by the pivot's share of the size: 200 by
// 100 with pivot (0.5, 0) gives x -100, y 0.
Rect RectTransform::GetRect() const {
  const Vector2 size = Size();
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// The anchors take a share of the parent's size and the size delta is added. A parent 600 wide
// with anchors 0.25 and 0.75 and a delta of 20 gives 320. With both anchors equal the share is
// zero and the delta is the size itself, which several methods below rely on.
Vector2 RectTransform::Size() const {
  Vector2 parent{};
  if (const RectTransform* p = ParentRect()) parent = p->Size();
  return {parent.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x, parent.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

// Where the pivot sits, in the parent's local space, when the anchored position is zero.
Vector2 RectTransform::ReferencePoint() const {
  const RectTransform* p = ParentRect();
  // Without a parent rectangle the reference is the origin, so anchored and local position are the
  // same.
  if (!p) return {};
  const Rect r = p->GetRect();
  // The pivot picks a point between the two anchors: anchors 0.2 and 0.6 with pivot 0.5 give 0.4.
  // In a parent 500 wide with its pivot in the middle, that is -250 + 500 * 0.4 = -50.
  const float ax = anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x;
  const float ay = anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y;
  return {r.x + r.width * ax, r.y + r.height * ay};
}

// Not stored, but read back from the transform, so moving the transform directly changes it too.
// It is measured from the remembered reference even after the parent has been resized;
// ApplyAnchoredPosition depends on that.
Vector2 RectTransform::AnchoredPosition() const {
  const Vector3 p = GetTransform().LocalPosition();
  const Vector2 ref = hasReference_ ? reference_ : ReferencePoint();
  return {p.x - ref.x, p.y - ref.y};
}

// Takes a fresh reference from the current anchors, pivot and parent, then puts the transform at
// the given offset from it. The local z is left alone.
void RectTransform::Rebase(Vector2 anchoredPosition) {
  reference_ = ReferencePoint();
  hasReference_ = true;
  Vector3 p = GetTransform().LocalPosition();
  p.x = reference_.x + anchoredPosition.x;
  p.y = reference_.y + anchoredPosition.y;
  GetTransform().SetLocalPosition(p);
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  // Compared before Rebase, after which the two would agree. Rebase runs even for an equal
  // position, since the parent's rectangle may have changed, but the layout is marked only for a
  // real move or the first placement.
  const bool moved = !hasReference_ || position != AnchoredPosition();
  Rebase(position);
  if (moved) MarkLayoutDirty(*this);
}

// The argument is read against the old reference, then Rebase takes the new one. If a parent with
// a centred pivot grows from 400 to 600, a child anchored to its left edge at 50 has its reference
// go from -200 to -300 and its local x from -150 to -250. The layout is not marked dirty, as the
// tree pass itself calls this.
void RectTransform::ApplyAnchoredPosition() { Rebase(AnchoredPosition()); }

void RectTransform::SetAnchorMin(Vector2 v) {
  // Read before the anchor changes: until a reference is remembered, the position is worked out
  // from the live anchors. The number is kept and the transform moves instead.
  const Vector2 at = AnchoredPosition();
  anchorMin_ = v;
  Rebase(at);
  MarkLayoutDirty(*this);
}

void RectTransform::SetAnchorMax(Vector2 v) {
  const Vector2 at = AnchoredPosition();
  anchorMax_ = v;
  Rebase(at);
  MarkLayoutDirty(*this);
}

// Keeps the anchored position, so the rectangle shifts around the pivot: with equal anchors, a
// width of 100 going from pivot 0.5 to 0 changes from -50..50 to 0..100 around the same place.
void RectTransform::SetPivot(Vector2 v) {
  const Vector2 at = AnchoredPosition();
  pivot_ = v;
  Rebase(at);
  MarkLayoutDirty(*this);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  const Rect r = GetRect();
  const auto& t = GetTransform();
  return {t.TransformPoint({r.x, r.y, 0}), t.TransformPoint({r.x, r.y + r.height, 0}),
          t.TransformPoint({r.x + r.width, r.y + r.height, 0}), t.TransformPoint({r.x + r.width, r.y, 0})};
}

Vector3 RectTransform::LossyScale() const { return GetTransform().LossyScale(); }

// Solves Size() for the delta on one axis. In a parent 600 wide with anchors 0 and 1, asking for
// 500 stores -100. The result holds for the parent's present size; stretched anchors still follow
// later changes.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  Vector2 parent{};
  if (const RectTransform* p = ParentRect()) parent = p->Size();
  if (axis == Axis::Horizontal)
    sizeDelta_.x = size - parent.x * (anchorMax_.x - anchorMin_.x);
  else
    sizeDelta_.y = size - parent.y * (anchorMax_.y - anchorMin_.y);
  MarkLayoutDirty(*this);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  const bool horizontal = edge == Edge::Left || edge == Edge::Right;
  const bool far = edge == Edge::Right || edge == Edge::Top;
  // Read whole, so the axis that is not being set keeps its position.
  Vector2 at = AnchoredPosition();
  const float anchor = far ? 1.0f : 0.0f;
  if (horizontal) {
    anchorMin_.x = anchorMax_.x = anchor;
    sizeDelta_.x = size;
    // Turns the inset of an edge into the place of the pivot. With size 100, inset 10 and pivot
    // 0.5, the left edge gives 60 and the right edge gives -60.
    at.x = far ? -inset - size * (1 - pivot_.x) : inset + size * pivot_.x;
  } else {
    anchorMin_.y = anchorMax_.y = anchor;
    sizeDelta_.y = size;
    at.y = far ? -inset - size * (1 - pivot_.y) : inset + size * pivot_.y;
  }
  Rebase(at);
  MarkLayoutDirty(*this);
}

// ---- Canvas ----

Canvas* Canvas::Of(const engine::GameObject& object) {
  // Starts at the object itself and takes the nearest canvas even if it is disabled, while the two
  // root searches below skip disabled ancestors.
  for (const engine::GameObject* at = &object; at != nullptr; at = at->Parent())
    if (Canvas* canvas = at->GetComponent<Canvas>()) return canvas;
  return nullptr;
}

bool Canvas::IsRootCanvas() const {
  for (const engine::GameObject* at = GetGameObject().Parent(); at != nullptr; at = at->Parent())
    if (Canvas* c = at->GetComponent<Canvas>(); c && c->Enabled()) return false;
  return true;
}

Canvas* Canvas::RootCanvas() {
  // Climbs all the way up and keeps the last enabled canvas found, so the topmost wins. With none
  // above, the answer is this canvas.
  Canvas* root = this;
  for (const engine::GameObject* at = GetGameObject().Parent(); at != nullptr; at = at->Parent())
    if (Canvas* c = at->GetComponent<Canvas>(); c && c->Enabled()) root = c;
  return root;
}

// Null makes the conversions below treat world units as screen pixels, which also happens when the
// camera is missing or inactive. It reads this canvas's own settings, so they ask the root canvas
// for it.
Camera* Canvas::ActiveCamera() const {
  if (renderMode_ != RenderMode::ScreenSpaceCamera) return nullptr;
  return worldCamera_ && worldCamera_->IsActiveAndEnabled() ? worldCamera_ : nullptr;
}

Vector2 Canvas::WorldToScreenPoint(Vector3 world) {
  Canvas* root = RootCanvas();
  if (Camera* cam = root->ActiveCamera()) return cam->WorldToScreenPoint(world);
  return {world.x, world.y};
}

Vector3 Canvas::ScreenToWorldPoint(Vector2 screen) {
  Canvas* root = RootCanvas();
  if (Camera* cam = root->ActiveCamera()) {
    const float w = static_cast<float>(engine::Screen::Width()), h = static_cast<float>(engine::Screen::Height());
    // The depth is the root's plane distance, the same one FitRoot places the canvas at, so the
    // point lands on the canvas plane. A screen of zero size gives 0 instead of a division by
    // zero.
    return cam->ViewportToWorldPoint({w > 0 ? screen.x / w : 0, h > 0 ? screen.y / h : 0, root->planeDistance_});
  }
  return {screen.x, screen.y, 0};
}

void Canvas::FitToScreen() {
  RectTransform* rt = GetGameObject().GetComponent<RectTransform>();
  if (rt && IsRootCanvas()) FitRoot(*rt);
}

void Canvas::FitRoot(RectTransform& rect) {
  RectTransform* rt = &rect;
  const float w = static_cast<float>(engine::Screen::Width()), h = static_cast<float>(engine::Screen::Height());
  auto& t = GetTransform();
  float scale = scaleFactor_;
  Vector3 centre{w / 2, h / 2, 0};
  if (Camera* cam = ActiveCamera()) {
    // The canvas fills the camera's view at the plane distance.
    scale = h > 0 ? cam->OrthographicSize() * 2.0f / h : 1.0f;
    const Vector3 eye = cam->GetTransform().Position();
    centre = {eye.x, eye.y, eye.z + planeDistance_};
  }
  // A world-space canvas keeps the size and place it was given.
  if (renderMode_ == RenderMode::WorldSpace) return;
  // Fitted every pass: only what differs is set.
  if (rt->AnchorMin() != Vector2{0, 0}) rt->SetAnchorMin({0, 0});
  // With both anchors at the same point the size delta is the whole size, whatever the parent.
  if (rt->AnchorMax() != Vector2{0, 0}) rt->SetAnchorMax({0, 0});
  if (rt->Pivot() != Vector2{0.5f, 0.5f}) rt->SetPivot({0.5f, 0.5f});
  rt->SetSizeDelta({w / scale, h / scale});
  t.SetLocalScale({scale, scale, scale});
  // Placed last, because the anchor and pivot setters move the transform through Rebase and would
  // undo it.
  t.SetPosition(centre);
}

void Canvas::ForceUpdateCanvases() { UpdateTree(); }

// ---- CanvasGroup ----

CanvasGroup::Effect CanvasGroup::Of(const engine::GameObject& object) {
  // Starts from full alpha with everything allowed, which is also the answer when there are no
  // groups. Alphas multiply, so 0.5 under 0.4 gives 0.2, and one group that says no is enough to
  // switch a flag off.
  Effect e;
  for (const engine::GameObject* at = &object; at != nullptr; at = at->Parent()) {
    bool stop = false;
    for (CanvasGroup* g : at->GetComponents<CanvasGroup>()) {
      // A disabled group adds nothing, and its wish to ignore parents does not count either.
      if (!g->Enabled()) continue;
      e.alpha *= g->alpha_;
      e.interactable = e.interactable && g->interactable_;
      e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts_;
      stop = stop || g->ignoreParentGroups_;
    }
    // Checked after the inner loop, so every group on the same object still counts before the
    // climb ends.
    if (stop) break;
  }
  return e;
}

// ---- meshes ----

Color32 Color32::From(Color c) {
  // Clamped first so the value fits in a byte, then rounded to the nearest step: 0.5 becomes 127.5
  // and is stored as 128.
  auto ch = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

// Replaces what was in the list. Shared vertices are written out again for each use, so a quad of
// 4 vertices and 6 indices gives 6 entries.
void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& out) const {
  out.clear();
  out.reserve(indices_.size());
  for (int i : indices_)
    if (i >= 0 && i < static_cast<int>(vertices_.size())) out.push_back(vertices_[static_cast<size_t>(i)]);
}

// Appends to what is already there. An effect that took the stream out and changed it must call
// Clear() before putting it back, or the old shape stays as well. One or two vertices left over at
// the end are added but form no triangle.
void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
  const int base = CurrentVertCount();
  for (const UIVertex& v : stream) vertices_.push_back(v);
  for (int i = 0; i + 2 < static_cast<int>(stream.size()); i += 3) AddTriangle(base + i, base + i + 1, base + i + 2);
}

std::vector<UIVertex> VertexHelper::TriangleList() const {
  std::vector<UIVertex> out;
  GetUIVertexStream(out);
  return out;
}

Graphic* BaseMeshEffect::GetGraphic() const { return GetGameObject().GetComponent<Graphic>(); }
// Mesh() applies enabled effects only, so switching one on or off has to force a rebuild.
void BaseMeshEffect::OnEnable() {
  if (Graphic* g = GetGraphic()) g->SetVerticesDirty();
}
void BaseMeshEffect::OnDisable() {
  if (Graphic* g = GetGraphic()) g->SetVerticesDirty();
}

Canvas* Graphic::GetCanvas() const {
  // A canvas whose destroy is asked leaves GetComponent's answers at once, without a
  // notice: it is looked for again.
  const uint64_t shape = CanvasShape();
  // The shape is compared first: it moves on whenever something is destroyed, so the kept pointer
  // is followed only while its canvas still exists. A null answer is kept in the same way.
  if (canvasShape_ == shape && (canvas_ == nullptr || !canvas_->IsDestroyRequested())) return canvas_;
  canvas_ = Canvas::Of(GetGameObject());
  canvasShape_ = shape;
  return canvas_;
}

RectTransform& Graphic::GetRectTransform() { return *GetGameObject().GetOrAddComponent<RectTransform>(); }

// Corners run clockwise from the bottom left, and the two triangles share the diagonal from there
// to the top right. The tint is baked into the vertices, which is why SetColor marks them dirty.
void Graphic::OnPopulateMesh(VertexHelper& vh) {
  const Rect r = GetRectTransform().GetRect();
  const Color32 c = Color32::From(color_);
  vh.AddVert({{r.x, r.y, 0}, c, {0, 0}});
  vh.AddVert({{r.x, r.y + r.height, 0}, c, {0, 1}});
  vh.AddVert({{r.x + r.width, r.y + r.height, 0}, c, {1, 1}});
  vh.AddVert({{r.x + r.width, r.y, 0}, c, {1, 0}});
  vh.AddTriangle(0, 1, 2);
  vh.AddTriangle(2, 3, 0);
}

bool Graphic::HasMeshEffect() const {
  for (BaseMeshEffect* e : GetGameObject().GetComponents<BaseMeshEffect>())
    if (e->Enabled()) return true;
  return false;
}

const std::vector<UIVertex>& Graphic::Mesh() {
  const Rect r = GetRectTransform().GetRect();
  // Comparing the rectangle catches a new size or pivot without anyone marking the graphic dirty.
  if (!dirty_ && r == meshRect_) return mesh_;
  VertexHelper vh;
  OnPopulateMesh(vh);
  // Effects run in component order, each on the result of the one before. The returned list is the
  // graphic's own and changes at the next rebuild.
  for (BaseMeshEffect* e : GetGameObject().GetComponents<BaseMeshEffect>())
    if (e->Enabled()) e->ModifyMesh(vh);
  vh.GetUIVertexStream(mesh_);
  meshRect_ = r;
  dirty_ = false;
  return mesh_;
}

// ---- Image ----

namespace {
Image::SpriteSizeLookup spriteSizeLookup = nullptr;
// Bumped by each new lookup, so the answers kept below are asked again.
std::atomic<uint32_t> spriteSizeGeneration{1};

// Each key's answer by its interned id, on this thread: a badge climbing a chain resizes
// hundreds of images in one change, and none of them should look a text up twice.
struct NativeSizes {
  enum : uint8_t { kUnasked = 0, kKnown = 1, kUnknown = 2 };
  uint32_t generation = 0;
  // Both lists are indexed by sprite id and grow together; a size means something only where the
  // state is kKnown.
  std::vector<uint8_t> state;
  std::vector<Vector2> size;
};
thread_local NativeSizes nativeSizes;

void ToldUnknownSize(const std::string& sprite) {
  // Missing sprites are common while art is placeholder: say so once a key.
  static std::mutex mutex;
  // Shared by all threads, unlike the sizes, so a key is reported once even if several threads
  // ask. A new lookup does not clear it.
  static std::set<std::string> told;
  std::lock_guard lock(mutex);
  if (told.insert(sprite).second)
    engine::Log::Warning("native size of '" + sprite + "' is unknown; the image keeps its size");
}
}  // namespace

void Image::SetSpriteSizeLookup(SpriteSizeLookup lookup) {
  spriteSizeLookup = lookup;
  spriteSizeGeneration.fetch_add(1, std::memory_order_relaxed);
}

// Crops the sprite instead of squeezing it, by cutting the rectangle and the texture by the same
// share. A 400 wide bar starting at x -200, filled 0.25 from the right, gets x 100, width 100 and
// texture x 0.75.
void Image::FilledPart(Rect whole, Rect& part, Rect& uv) const {
  part = whole;
  uv = {0, 0, 1, 1};
  if (type_ != Type::Filled) return;
  const float amount = std::clamp(fillAmount_, 0.0f, 1.0f);
  const bool far = fillOrigin_ == kFillRightOrTop;
  if (fillMethod_ == FillMethod::Horizontal) {
    part.width = whole.width * amount;
    uv.width = amount;
    if (far) {
      part.x = whole.x + whole.width - part.width;
      uv.x = 1 - amount;
    }
  } else {
    part.height = whole.height * amount;
    uv.height = amount;
    if (far) {
      part.y = whole.y + whole.height - part.height;
      uv.y = 1 - amount;
    }
  }
}

void Image::SetNativeSize() {
  Vector2 size;
  bool known = false;
  // The cache needs an id and relies on it being the one for this key. Without an id the lookup is
  // asked afresh each time.
  if (spriteId_ != 0 && !sprite_.empty()) {
    NativeSizes& sizes = nativeSizes;
    const uint32_t generation = spriteSizeGeneration.load(std::memory_order_relaxed);
    if (sizes.generation != generation) {
      sizes.state.clear();
      sizes.size.clear();
      sizes.generation = generation;
    }
    if (spriteId_ >= sizes.state.size()) {
      sizes.state.resize(spriteId_ + 1, NativeSizes::kUnasked);
      sizes.size.resize(spriteId_ + 1);
    }
    // Taken after the resize above, which may move the list's memory and would leave an earlier
    // reference dangling.
    uint8_t& state = sizes.state[spriteId_];
    if (state == NativeSizes::kUnasked) {
      // A size of zero or less counts as unknown. A failure is remembered too and not asked again
      // until a new lookup is set.
      known = spriteSizeLookup && spriteSizeLookup(sprite_, size) && size.x > 0 && size.y > 0;
      state = known ? NativeSizes::kKnown : NativeSizes::kUnknown;
      if (known) sizes.size[spriteId_] = size;
      if (!known) ToldUnknownSize(sprite_);
    } else if (state == NativeSizes::kKnown) {
      known = true;
      size = sizes.size[spriteId_];
    }
    // kUnknown: told already.
  } else {
    known = !sprite_.empty() && spriteSizeLookup && spriteSizeLookup(sprite_, size) && size.x > 0 && size.y > 0;
    if (!known) ToldUnknownSize(sprite_);
  }
  if (!known) return;
  auto& rt = GetRectTransform();
  // Brings the anchors together so that the size delta becomes the exact pixel size instead of an
  // addition to the parent's share.
  rt.SetAnchorMax(rt.AnchorMin());
  rt.SetSizeDelta(size);
  SetVerticesDirty();
}

// ---- HoleMask ----

bool HoleMask::HoleRect(Rect& out) const {
  RectTransform* target = target_.Get();
  if (!target || !target->GetGameObject().ActiveInHierarchy()) return false;
  out = RectTransformUtility::ScreenRect(*target);
  // Padding is added after the conversion to screen space, so canvas scale does not change it. A
  // target 100 wide with padding 10 gives a hole 120 wide that starts 10 further left.
  out = {out.x - padding_, out.y - padding_, out.width + 2 * padding_, out.height + 2 * padding_};
  return true;
}

// ---- Camera ----

float Camera::Aspect() const {
  // A set aspect wins; otherwise it follows the screen at each call, with 1 when the height is
  // zero.
  if (aspect_ > 0) return aspect_;
  const int h = engine::Screen::Height();
  return h > 0 ? static_cast<float>(engine::Screen::Width()) / static_cast<float>(h) : 1.0f;
}

// Uses the camera's position but not its rotation. With an orthographic size of 5 and an aspect of
// 2 the view is 20 by 10, so a point 5 to the right of the camera gets x 0.75. The orthographic
// size must not be zero, as it is divided by.
Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Vector3 eye = GetTransform().Position();
  const float height = orthographicSize_ * 2.0f;
  const float width = height * Aspect();
  return {(world.x - eye.x) / width + 0.5f, (world.y - eye.y) / height + 0.5f, world.z - eye.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  const Vector3 eye = GetTransform().Position();
  const float height = orthographicSize_ * 2.0f;
  const float width = height * Aspect();
  return {(viewport.x - 0.5f) * width + eye.x, (viewport.y - 0.5f) * height + eye.y, viewport.z + eye.z};
}

Vector2 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector3 v = WorldToViewportPoint(world);
  return {v.x * static_cast<float>(engine::Screen::Width()), v.y * static_cast<float>(engine::Screen::Height())};
}

Camera* Camera::Main() {
  engine::Engine* e = engine::Engine::Current();
  if (e == nullptr) return nullptr;
  Camera* cam = e->FindFirstObjectOfType<Camera>(false);
  return cam != nullptr && cam->Enabled() ? cam : nullptr;
}

// ---- RectTransformUtility ----

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(RectTransform& rect, Vector2 screen, Vector2& local) {
  Canvas* canvas = Canvas::Of(rect.GetGameObject());
  if (!canvas) return false;
  Vector3 world = canvas->ScreenToWorldPoint(screen);
  // Moves the point to the element's own depth before it goes into local space, as the canvas
  // plane may lie at another z.
  world.z = rect.GetTransform().Position().z;
  const Vector3 l = rect.GetTransform().InverseTransformPoint(world);
  local = {l.x, l.y};
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(RectTransform& rect, Vector2 screen,
                                                              const Camera* camera, Vector2& local) {
  // Needs no canvas and so cannot fail. The depth of 0 given to the camera does not matter: an
  // orthographic view gives the same x and y at any depth, and z is replaced below.
  Vector3 world{screen.x, screen.y, 0};
  if (camera) {
    const float w = static_cast<float>(engine::Screen::Width()), h = static_cast<float>(engine::Screen::Height());
    world = camera->ViewportToWorldPoint({w > 0 ? screen.x / w : 0, h > 0 ? screen.y / h : 0, 0});
  }
  world.z = rect.GetTransform().Position().z;
  const Vector3 l = rect.GetTransform().InverseTransformPoint(world);
  local = {l.x, l.y};
  return true;
}

Rect RectTransformUtility::ScreenRect(RectTransform& rect) {
  Canvas* canvas = Canvas::Of(rect.GetGameObject());
  const auto corners = rect.GetWorldCorners();
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (size_t i = 0; i < corners.size(); ++i) {
    // Without a canvas, world x and y are taken as screen pixels.
    const Vector2 s = canvas ? canvas->WorldToScreenPoint(corners[i]) : Vector2{corners[i].x, corners[i].y};
    // Starts the bounds from the first corner; starting from zero would stretch the box to the
    // screen's origin.
    if (i == 0) {
      x0 = x1 = s.x;
      y0 = y1 = s.y;
    }
    x0 = std::min(x0, s.x), x1 = std::max(x1, s.x), y0 = std::min(y0, s.y), y1 = std::max(y1, s.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// Tests the upright box around the element, so a rotated one also accepts points just outside its
// corners: a 100 by 100 square turned by 45 degrees is tested as a box about 141 wide.
bool RectTransformUtility::RectangleContainsScreenPoint(RectTransform& rect, Vector2 screen) {
  return ScreenRect(rect).Contains(screen);
}

}  // namespace platform::ui
