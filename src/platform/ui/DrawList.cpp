/*
 * Turns the live scene into a flat list of draw commands and keeps the storage behind them.
 * BuildDrawList clears the list, adds world sprites and renderers in sorted order, has changed UI
 * branches laid out, then walks the drawn graphics and puts masked ones between clip commands. A
 * command refers to its text, runs and vertices by index into arrays the list owns, so it can be
 * read only with that list and until Clear. Sprite keys, materials and names are interned to ids
 * that stay good for the life of the process.
 */
#include "platform/ui/DrawList.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <mutex>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Backend.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Renderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/Tree.h"

namespace platform::ui {

namespace {
// Keys by their stable text: a deque never moves what it holds.
struct Interner {
  // Slot 0 holds the empty string, so id 0 can stand for no key and the first real key gets id 1.
  std::deque<std::string> texts{std::string()};
  // The keys are views into `texts`, which is why entries there must never be moved, changed or
  // removed.
  std::unordered_map<std::string_view, StringId> ids;
};
Interner& TheInterner() {
  static Interner interner;
  return interner;
}
std::mutex& InternerMutex() {
  static std::mutex mutex;
  return mutex;
}
}  // namespace

StringId Intern(std::string_view text) {
  if (text.empty()) return 0;
  std::lock_guard lock(InternerMutex());
  Interner& in = TheInterner();
  if (auto it = in.ids.find(text); it != in.ids.end()) return it->second;
  in.texts.emplace_back(text);
  const auto id = static_cast<StringId>(in.texts.size() - 1);
  // The map key must view the stored copy, not the argument, whose memory belongs to the caller
  // and may be gone after the call.
  in.ids.emplace(in.texts.back(), id);
  return id;
}

// The view outlives the lock because stored texts are never removed. The lock is still needed for
// reading, as another thread may be growing the deque. An id out of range gives an empty view.
std::string_view Interned(StringId id) {
  if (id == 0) return {};
  std::lock_guard lock(InternerMutex());
  const Interner& in = TheInterner();
  return id < in.texts.size() ? std::string_view(in.texts[id]) : std::string_view();
}

namespace {
// The reference points into the vector, so the next command added may leave it dangling; finish
// one command before adding another.
DrawCommand& Push(std::vector<DrawCommand>& commands, DrawCommand::Kind kind, engine::Rect rect, std::string_view path) {
  DrawCommand& c = commands.emplace_back();
  c.kind = kind;
  c.rect = rect;
  c.name = Intern(path);
  return c;
}
}  // namespace

DrawCommand& DrawList::AddRect(engine::Rect rect, engine::Color color, std::string_view path) {
  DrawCommand& c = Push(commands_, DrawCommand::Kind::Rect, rect, path);
  c.color = color;
  // The caller may still give this command a node, so the paths collected so far can no longer be
  // relied on.
  pathsMade_ = false;
  return c;
}

DrawCommand& DrawList::AddSprite(engine::Rect rect, std::string_view sprite, engine::Color color, std::string_view path) {
  DrawCommand& c = Push(commands_, DrawCommand::Kind::Sprite, rect, path);
  c.sprite = Intern(sprite);
  c.color = color;
  pathsMade_ = false;
  return c;
}

DrawCommand& DrawList::AddText(engine::Rect rect, std::string_view text, float fontSize, engine::Color color,
                               std::string_view path) {
  DrawCommand& c = Push(commands_, DrawCommand::Kind::Text, rect, path);
  SetText(c, text);
  c.fontSize = fontSize;
  c.color = color;
  pathsMade_ = false;
  return c;
}

DrawCommand& DrawList::PushClip(engine::Rect rect, std::string_view path) {
  pathsMade_ = false;
  return Push(commands_, DrawCommand::Kind::PushClip, rect, path);
}

// A pop has no node and no name, so the collected paths stay valid.
void DrawList::PopClip() { Push(commands_, DrawCommand::Kind::PopClip, {}, {}); }

DrawCommand& DrawList::AddMesh(engine::Rect bounds, std::span<const MeshVertex> triangles, std::string_view sprite,
                               std::string_view path) {
  DrawCommand& c = Push(commands_, DrawCommand::Kind::Mesh, bounds, path);
  c.sprite = Intern(sprite);
  AddVertices(c, triangles);
  pathsMade_ = false;
  return c;
}

// Returns an offset, not a pointer, because `chars_` may move as it grows. With "Play" already
// stored, adding "OK" returns 4, and the caller records the size 2.
uint32_t DrawList::AddString(std::string_view text) {
  const auto begin = static_cast<uint32_t>(chars_.size());
  chars_.append(text);
  return begin;
}

void DrawList::SetText(DrawCommand& c, std::string_view text) {
  c.textBegin = AddString(text);
  c.textSize = static_cast<uint32_t>(text.size());
}

// The first run fixes where the command's runs start and later ones only raise the count, so a
// command's runs must be added without another command's in between.
void DrawList::AddRun(DrawCommand& c, const DrawTextRun& run) {
  if (c.runCount == 0) c.firstRun = static_cast<uint32_t>(runs_.size());
  runs_.push_back(run);
  ++c.runCount;
}

// Follows the same rule as AddRun: the vertices of one command must lie together.
void DrawList::AddVertices(DrawCommand& c, std::span<const MeshVertex> vertices) {
  if (c.vertexCount == 0) c.firstVertex = static_cast<uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  c.vertexCount += static_cast<uint32_t>(vertices.size());
}

// Clearing vectors keeps their capacity, so a list reused from frame to frame need not allocate
// its commands, runs and vertices afresh.
void DrawList::Clear() {
  commands_.clear();
  runs_.clear();
  vertices_.clear();
  chars_.clear();
  paths_.clear();
  pathsMade_ = false;
}

namespace {
// One buffer serves the whole walk: each object appends its name and cuts it off again at the end,
// so siblings start from the parent's path. Only ids already in `paths` are filled in.
void CollectPaths(const engine::GameObject& go, std::string& path, std::unordered_map<uint64_t, std::string>& paths) {
  const size_t before = path.size();
  if (!path.empty()) path += '/';
  path += go.Name();
  if (auto it = paths.find(go.InstanceId()); it != paths.end()) it->second = path;
  for (size_t i = 0; i < go.ChildCount(); ++i) CollectPaths(*go.GetChild(i), path, paths);
  path.resize(before);
}
}  // namespace

// Paths come from the scene as it is at this call, not as it was when the list was built. A node
// whose object is gone keeps an empty path, and one that no command has gives nullptr. The pointer
// holds until the paths are next made.
const std::string* DrawList::NodePath(uint64_t node) const {
  // Made again for a node it does not know (a command added since it was made).
  if (!pathsMade_ || !paths_.contains(node)) {
    paths_.clear();
    for (const DrawCommand& c : commands_)
      if (c.node != 0) paths_.emplace(c.node, std::string());
    if (engine::Engine* e = engine::Engine::Current()) {
      std::string path;
      for (engine::GameObject* root : e->RootObjects()) CollectPaths(*root, path, paths_);
    }
    pathsMade_ = true;
  }
  const auto it = paths_.find(node);
  return it == paths_.end() ? nullptr : &it->second;
}

std::string DrawList::Path(const DrawCommand& c) const {
  std::string path;
  if (c.node != 0) {
    if (const std::string* p = NodePath(c.node)) path = *p;
  } else {
    path = Interned(c.name);
  }
  // A shadow has the same node as its graphic, so the suffix is what lets Find tell them apart.
  if (c.shadow) path += "#shadow";
  return path;
}

// Returns the first match in draw order; the pointer is good until the list changes.
const DrawCommand* DrawList::Find(std::string_view path) const {
  for (const auto& c : commands_)
    if (Path(c) == path) return &c;
  return nullptr;
}

namespace {

// A label's runs, placed on the screen through its box.
void DrawLabel(const DrawnGraphic& d, Text& text, DrawList& list, DrawCommand& c) {
  const Rect box = text.GetRectTransform().GetRect();
  // Scale from the label's own units to the screen: a box 200 wide shown 100 wide gives 0.5, so a
  // 32 unit font in an evenly scaled box is drawn at 16. An empty box falls back to 1 to avoid
  // dividing by zero.
  const float sx = box.width > 0 ? d.screen.width / box.width : 1.0f;
  const float sy = box.height > 0 ? d.screen.height / box.height : sx;
  // Layout measures down from the label's top while screen y grows upwards, so runs are placed by
  // subtracting from this edge.
  const float top = d.screen.y + d.screen.height;
  c.kind = DrawCommand::Kind::Text;
  c.rect = d.screen;
  list.SetText(c, text.GetText());
  c.fontSize = text.FontSize() * sy;
  c.color = text.GetColor();
  c.color.a *= d.alpha;
  Fonts& fonts = Fonts::Instance();
  if (const FontAsset* font = fonts.FindAsset(text.Font())) {
    c.fontFile = Intern(font->file.native());
    c.fontFace = font->face;
  }
  c.material = Intern(text.SharedMaterial());
  if (const TextMaterial* m = fonts.FindMaterial(text.SharedMaterial())) {
    c.outlineColor = m->outlineColor;
    // The material's width is a fraction of the font size: 0.1 of a 32 unit font at scale 0.5
    // gives 1.6 pixels.
    c.outlineWidth = m->outlineWidth * text.FontSize() * sy;
  }
  const FaceMetrics metrics = fonts.Metrics(text.Font());
  for (const TextLine& line : text.DrawnLayout().lines) {
    for (const TextRun& r : line.runs) {
      DrawTextRun run;
      run.textBegin = list.AddString(r.text);
      run.textSize = static_cast<uint32_t>(r.text.size());
      run.sprite = Intern(r.sprite);
      run.size = r.size * sy;
      run.color = r.color;
      run.color.a *= d.alpha;
      run.bold = r.bold;
      run.underline = r.underline;
      // The descender is taken as negative, below the baseline, so the minus makes `descent` a
      // positive depth.
      const float ascent = r.size * metrics.ascender, descent = -r.size * metrics.descender;
      // An inline sprite stands with 80% of its height above the baseline: size 20 on baseline 30
      // spans 14 to 34.
      const float runTop = r.sprite.empty() ? r.baseline - ascent : r.baseline - r.size * 0.8f;
      const float runHeight = r.sprite.empty() ? ascent + descent : r.size;
      // The rect starts at the run's bottom edge. With top 500, runTop 10, runHeight 40 and scale
      // 0.5, y is 475 and the height 20.
      run.rect = {d.screen.x + r.x * sx, top - (runTop + runHeight) * sy, r.width * sx, runHeight * sy};
      // Kept as the height of the baseline above the rect's bottom edge.
      run.baseline = (runTop + runHeight - r.baseline) * sy;
      list.AddRun(c, run);
    }
  }
}

void DrawGraphic(const DrawnGraphic& d, DrawList& list) {
  Graphic& g = *d.graphic;
  // A graphic that draws itself adds its own commands, so the mesh, hole and shadow steps below do
  // not run for it.
  if (auto* own = dynamic_cast<DrawsItself*>(&g)) {
    own->DrawInTree(d.screen, d.alpha, list);
    return;
  }
  // Built outside the list so that the shadow can be added first, though its runs and vertices go
  // into the list's arrays straight away.
  DrawCommand c;
  c.node = g.GetGameObject().InstanceId();
  if (auto* text = dynamic_cast<Text*>(&g)) {
    DrawLabel(d, *text, list, c);
  } else {
    c.color = g.GetColor();
    c.color.a *= d.alpha;
    c.rect = d.screen;
    c.material = g.MaterialId();
    if (const auto* image = dynamic_cast<const Image*>(&g)) {
      c.sprite = image->SpriteId();
      image->FilledPart(d.screen, c.rect, c.uv);
      if (image->GetType() == Image::Type::Filled) c.fill = std::clamp(image->FillAmount(), 0.0f, 1.0f);
    } else if (const auto* raw = dynamic_cast<const RawImage*>(&g)) {
      c.sprite = raw->TextureId();
      c.uv = raw->UvRect();
    }
    c.kind = c.sprite == 0 ? DrawCommand::Kind::Rect : DrawCommand::Kind::Sprite;
    if (g.HasMeshEffect()) {
      // Set after the sprite test so that a mesh effect wins over both other kinds; the sprite id
      // stays on the command.
      c.kind = DrawCommand::Kind::Mesh;
      Canvas* canvas = g.GetCanvas();
      const auto& t = g.GetTransform();
      for (const UIVertex& v : g.Mesh()) {
        const Vector3 w = t.TransformPoint(v.position);
        engine::Color vc = v.color.ToColor();
        vc.a *= d.alpha;
        const MeshVertex m{canvas ? canvas->WorldToScreenPoint(w) : Vector2{w.x, w.y}, vc, v.uv0};
        list.AddVertices(c, {&m, 1});
      }
    }
    c.holed = d.holed;
    c.hole = d.hole;
  }
  // The shadow is the same command, moved and recoloured, drawn first.
  auto* shadow = g.GetGameObject().GetComponent<Shadow>();
  if (shadow && shadow->Enabled()) {
    DrawCommand copy = c;
    const Rect local = g.GetRectTransform().GetRect();
    const float sx = local.width > 0 ? d.screen.width / local.width : 1.0f;
    const float sy = local.height > 0 ? d.screen.height / local.height : sx;
    // The distance is in the graphic's own units: {2, -2} at scale 0.5 moves the shadow one pixel
    // right and one down.
    const Vector2 by{shadow->EffectDistance().x * sx, shadow->EffectDistance().y * sy};
    Color tint = shadow->EffectColor();
    tint.a *= d.alpha;
    copy.rect.x += by.x, copy.rect.y += by.y;
    copy.hole.x += by.x, copy.hole.y += by.y;
    copy.color = tint;
    // The copy still has the original's start indices. Zero counts make the next AddVertices and
    // AddRun take new ones, so the original's vertices and runs keep their place and colour.
    copy.vertexCount = copy.runCount = 0;
    for (uint32_t i = 0; i < c.vertexCount; ++i) {
      // Copied out by value because adding to the list may move the array being read.
      MeshVertex v = list.Vertices(c)[i];
      v.position = v.position + by, v.color = tint;
      list.AddVertices(copy, {&v, 1});
    }
    for (uint32_t i = 0; i < c.runCount; ++i) {
      DrawTextRun r = list.Runs(c)[i];
      r.rect.x += by.x, r.rect.y += by.y, r.color = tint;
      list.AddRun(copy, r);
    }
    copy.outlineWidth = 0;
    copy.shadow = true;
    list.Add(copy);
  }
  list.Add(c);
}

// A world sprite or a world object that draws itself (a rig), with its sort key; ties
// keep their hierarchy order (`seq`).
struct WorldItem {
  // Exactly one of `sprite` and `renderer` is set, and the draw loop chooses its path by that.
  SpriteRenderer* sprite = nullptr;
  WorldRenderer* renderer = nullptr;
  int layer = 0;
  int order = 0;
  size_t seq = 0;
};

// World sprites and renderers outside every canvas (a canvas's branch draws with the UI).
void CollectWorld(engine::GameObject& go, bool underCanvas, std::vector<WorldItem>& world) {
  // Stops the whole branch, since nothing below an inactive object is active in the hierarchy.
  if (!go.ActiveInHierarchy()) return;
  Canvas* canvas = go.GetComponent<Canvas>();
  // Passed by value, so the flag reaches everything below this canvas but not its siblings. A
  // disabled canvas does not set it.
  underCanvas = underCanvas || (canvas && canvas->Enabled());
  if (!underCanvas) {
    if (auto* s = go.GetComponent<SpriteRenderer>(); s && s->Enabled())
      world.push_back({s, nullptr, SortingLayerIndex(s->SortingLayerName()), s->SortingOrder(), world.size()});
    if (auto* r = go.GetComponent<WorldRenderer>(); r && r->RendererEnabled())
      world.push_back({nullptr, r, SortingLayerIndex(r->RendererLayer()), r->RendererOrder(), world.size()});
  }
  for (size_t i = 0; i < go.ChildCount(); ++i) CollectWorld(*go.GetChild(i), underCanvas, world);
}

}  // namespace

DrawList BuildDrawList() {
  DrawList list;
  BuildDrawList(list);
  return list;
}

// The scratch vectors are static and shared by all calls, so calls must not overlap, whether from
// two threads or from inside a renderer's DrawInWorld.
void BuildDrawList(DrawList& list) {
  list.Clear();
  list.SetLogicalSize(engine::Screen::Width(), engine::Screen::Height());
  engine::Engine* e = engine::Engine::Current();
  // Without an engine the list is left empty but with its logical size set.
  if (!e) return;
  static std::vector<WorldItem> world;  // room kept between frames
  world.clear();
  static std::vector<engine::GameObject*> roots;
  e->RootObjects(roots);
  for (engine::GameObject* root : roots) CollectWorld(*root, false, world);

  // The world first, under the UI, by layer, then order.
  if (Camera* cam = Camera::Main()) {
    // std::sort needs no room, and `seq` keeps ties in hierarchy order.
    std::sort(world.begin(), world.end(), [](const WorldItem& a, const WorldItem& b) {
      // Layer outranks order: an item on layer 0 with order 5 is drawn before, and so under, one
      // on layer 1 with order 0.
      if (a.layer != b.layer) return a.layer < b.layer;
      return a.order != b.order ? a.order < b.order : a.seq < b.seq;
    });
    const float sw = static_cast<float>(list.LogicalWidth()), sh = static_cast<float>(list.LogicalHeight());
    // The orthographic size is half the visible height: a 720 pixel high screen with size 5 gives
    // 72 pixels per unit.
    const float unit = sh / (cam->OrthographicSize() * 2.0f);  // screen pixels per world unit
    const WorldView view{cam, sw, sh, unit};
    for (const WorldItem& item : world) {
      if (item.renderer) {
        item.renderer->DrawInWorld(view, list);
        continue;
      }
      SpriteRenderer* s = item.sprite;
      const auto& t = s->GetGameObject().GetTransform();
      const engine::Vector3 v = cam->WorldToViewportPoint(t.Position());
      const engine::Vector3 scale = t.LossyScale();
      const float w = unit * scale.x, h = unit * scale.y;
      // Viewport coordinates run from 0 to 1 and mark the sprite's centre. At 72 pixels per unit a
      // scale of 2 is 144 wide, so a centre at 0.5 on a 1280 wide screen puts the left edge at
      // 568.
      const engine::Rect rect{v.x * sw - w / 2, v.y * sh - h / 2, w, h};
      DrawCommand& c = list.AddRect(rect, s->GetColor());
      c.node = s->GetGameObject().InstanceId();
      c.sprite = s->SpriteId();
      if (c.sprite != 0) c.kind = DrawCommand::Kind::Sprite;
    }
  }
  // Only what changed since the last pass is laid out; the walk is the frame's one.
  UpdateDirtyBranches();
  // Masked runs of graphics go between a push and a pop of their clip; graphics the
  // clip hides whole are left out.
  bool clipping = false;
  // The clip now pushed; it means something only while `clipping` is true.
  Rect clip{};
  for (const DrawnGraphic& d : WalkDrawnGraphics(true)) {
    if (d.clipped) {
      const Rect seen = Intersect(d.screen, d.clip);
      // Tested before the clip changes, so a hidden graphic neither opens nor closes one.
      if (seen.width <= 0 || seen.height <= 0) continue;
    }
    // At most one clip is open at a time. Graphics clipped by A, A, none, A give push, two
    // graphics, pop, one graphic, push, one graphic, pop.
    if (clipping && (!d.clipped || !(d.clip == clip))) {
      list.PopClip();
      clipping = false;
    }
    if (d.clipped && !clipping) {
      list.PushClip(d.clip);
      clipping = true;
      clip = d.clip;
    }
    DrawGraphic(d, list);
  }
  // Closes a clip still open after the last graphic, so that each push has its pop.
  if (clipping) list.PopClip();
}

bool HeadlessBackend::Screenshot(const std::filesystem::path& file, std::string* error) {
  if (error) *error = "the headless backend has no pixels to write to " + file.string();
  return false;
}

}  // namespace platform::ui
