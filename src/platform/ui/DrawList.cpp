#include "platform/ui/DrawList.h"

#include <algorithm>
#include <fstream>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Backend.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Renderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/Tree.h"

namespace platform::ui {

void DrawList::AddRect(engine::Rect rect, engine::Color color, std::string path) {
  DrawCommand c;
  c.kind = DrawCommand::Kind::Rect;
  c.rect = rect;
  c.color = color;
  c.path = std::move(path);
  commands_.push_back(std::move(c));
}

void DrawList::AddSprite(engine::Rect rect, std::string sprite, engine::Color color, std::string path) {
  DrawCommand c;
  c.kind = DrawCommand::Kind::Sprite;
  c.rect = rect;
  c.sprite = std::move(sprite);
  c.color = color;
  c.path = std::move(path);
  commands_.push_back(std::move(c));
}

void DrawList::AddText(engine::Rect rect, std::string text, float fontSize, engine::Color color, std::string path) {
  DrawCommand c;
  c.kind = DrawCommand::Kind::Text;
  c.rect = rect;
  c.text = std::move(text);
  c.fontSize = fontSize;
  c.color = color;
  c.path = std::move(path);
  commands_.push_back(std::move(c));
}

void DrawList::PushClip(engine::Rect rect, std::string path) {
  DrawCommand c;
  c.kind = DrawCommand::Kind::PushClip;
  c.rect = rect;
  c.path = std::move(path);
  commands_.push_back(std::move(c));
}

void DrawList::PopClip() {
  DrawCommand c;
  c.kind = DrawCommand::Kind::PopClip;
  commands_.push_back(std::move(c));
}

void DrawList::AddMesh(engine::Rect bounds, std::vector<MeshVertex> triangles, std::string sprite, std::string path) {
  DrawCommand c;
  c.kind = DrawCommand::Kind::Mesh;
  c.rect = bounds;
  c.vertices = std::move(triangles);
  c.sprite = std::move(sprite);
  c.path = std::move(path);
  commands_.push_back(std::move(c));
}

const DrawCommand* DrawList::Find(std::string_view path) const {
  for (const auto& c : commands_)
    if (c.path == path) return &c;
  return nullptr;
}

namespace {

// A label's runs, placed on the screen through its box.
void DrawLabel(const DrawnGraphic& d, Text& text, DrawList& list) {
  const Rect box = text.GetRectTransform().GetRect();
  const float sx = box.width > 0 ? d.screen.width / box.width : 1.0f;
  const float sy = box.height > 0 ? d.screen.height / box.height : sx;
  const float top = d.screen.y + d.screen.height;
  DrawCommand c;
  c.kind = DrawCommand::Kind::Text;
  c.rect = d.screen;
  c.text = text.GetText();
  c.fontSize = text.FontSize() * sy;
  c.color = text.GetColor();
  c.color.a *= d.alpha;
  c.path = PathOf(text.GetGameObject());
  Fonts& fonts = Fonts::Instance();
  if (const FontAsset* font = fonts.FindAsset(text.Font())) {
    c.fontFile = font->file.string();
    c.fontFace = font->face;
  }
  c.material = text.SharedMaterial();
  if (const TextMaterial* m = fonts.FindMaterial(text.SharedMaterial())) {
    c.outlineColor = m->outlineColor;
    c.outlineWidth = m->outlineWidth * text.FontSize() * sy;
  }
  const FaceMetrics metrics = fonts.Metrics(text.Font());
  for (const TextLine& line : text.LayoutInBox().lines) {
    for (const TextRun& r : line.runs) {
      DrawTextRun run;
      run.text = r.text;
      run.sprite = r.sprite;
      run.size = r.size * sy;
      run.color = r.color;
      run.color.a *= d.alpha;
      run.bold = r.bold;
      run.underline = r.underline;
      const float ascent = r.size * metrics.ascender, descent = -r.size * metrics.descender;
      const float runTop = r.sprite.empty() ? r.baseline - ascent : r.baseline - r.size * 0.8f;
      const float runHeight = r.sprite.empty() ? ascent + descent : r.size;
      run.rect = {d.screen.x + r.x * sx, top - (runTop + runHeight) * sy, r.width * sx, runHeight * sy};
      run.baseline = (runTop + runHeight - r.baseline) * sy;
      c.runs.push_back(std::move(run));
    }
  }
  list.Add(std::move(c));
}

void DrawGraphic(const DrawnGraphic& d, DrawList& list) {
  Graphic& g = *d.graphic;
  const size_t first = list.Size();
  if (auto* own = dynamic_cast<DrawsItself*>(&g)) {
    own->DrawInTree(d.screen, d.alpha, list);
    return;
  }
  if (auto* text = dynamic_cast<Text*>(&g)) {
    DrawLabel(d, *text, list);
  } else {
    DrawCommand c;
    c.color = g.GetColor();
    c.color.a *= d.alpha;
    c.rect = d.screen;
    c.path = PathOf(g.GetGameObject());
    c.material = g.Material();
    if (const auto* image = dynamic_cast<const Image*>(&g)) {
      c.sprite = image->Sprite();
      image->FilledPart(d.screen, c.rect, c.uv);
      if (image->GetType() == Image::Type::Filled) c.fill = std::clamp(image->FillAmount(), 0.0f, 1.0f);
    } else if (const auto* raw = dynamic_cast<const RawImage*>(&g)) {
      c.sprite = raw->Texture();
      c.uv = raw->UvRect();
    }
    c.kind = c.sprite.empty() ? DrawCommand::Kind::Rect : DrawCommand::Kind::Sprite;
    if (g.HasMeshEffect()) {
      c.kind = DrawCommand::Kind::Mesh;
      Canvas* canvas = g.GetCanvas();
      const auto& t = g.GetTransform();
      for (const UIVertex& v : g.Mesh()) {
        const Vector3 w = t.TransformPoint(v.position);
        engine::Color vc = v.color.ToColor();
        vc.a *= d.alpha;
        c.vertices.push_back({canvas ? canvas->WorldToScreenPoint(w) : Vector2{w.x, w.y}, vc, v.uv0});
      }
    }
    c.holed = d.holed;
    c.hole = d.hole;
    list.Add(std::move(c));
  }
  // The shadow is the same command, moved and recoloured, drawn first.
  auto* shadow = g.GetGameObject().GetComponent<Shadow>();
  if (!shadow || !shadow->Enabled() || list.Size() != first + 1) return;
  DrawCommand copy = list.Commands()[first];
  const Rect local = g.GetRectTransform().GetRect();
  const float sx = local.width > 0 ? d.screen.width / local.width : 1.0f;
  const float sy = local.height > 0 ? d.screen.height / local.height : sx;
  const Vector2 by{shadow->EffectDistance().x * sx, shadow->EffectDistance().y * sy};
  Color tint = shadow->EffectColor();
  tint.a *= d.alpha;
  copy.rect.x += by.x, copy.rect.y += by.y;
  copy.hole.x += by.x, copy.hole.y += by.y;
  copy.color = tint;
  for (auto& v : copy.vertices) v.position = v.position + by, v.color = tint;
  for (auto& r : copy.runs) r.rect.x += by.x, r.rect.y += by.y, r.color = tint;
  copy.outlineWidth = 0;
  copy.path += "#shadow";
  list.InsertAt(first, std::move(copy));
}

// A world sprite or a world object that draws itself (a rig), with its sort key.
struct WorldItem {
  SpriteRenderer* sprite = nullptr;
  WorldRenderer* renderer = nullptr;
  int layer = 0;
  int order = 0;
};

// Top-level canvases (a canvas inside another draws with it) and world sprites and renderers.
void Collect(engine::GameObject& go, bool underCanvas, std::vector<std::pair<Canvas*, size_t>>& canvases,
             std::vector<WorldItem>& world) {
  if (!go.ActiveInHierarchy()) return;
  Canvas* canvas = go.GetComponent<Canvas>();
  if (canvas && canvas->Enabled() && !underCanvas) canvases.emplace_back(canvas, canvases.size());
  underCanvas = underCanvas || (canvas && canvas->Enabled());
  if (!underCanvas) {
    if (auto* s = go.GetComponent<SpriteRenderer>(); s && s->Enabled())
      world.push_back({s, nullptr, SortingLayerIndex(s->SortingLayerName()), s->SortingOrder()});
    if (auto* r = go.GetComponent<WorldRenderer>(); r && r->RendererEnabled())
      world.push_back({nullptr, r, SortingLayerIndex(r->RendererLayer()), r->RendererOrder()});
  }
  for (size_t i = 0; i < go.ChildCount(); ++i) Collect(*go.GetChild(i), underCanvas, canvases, world);
}

}  // namespace

DrawList BuildDrawList() {
  DrawList list;
  list.SetLogicalSize(engine::Screen::Width(), engine::Screen::Height());
  engine::Engine* e = engine::Engine::Current();
  if (!e) return list;
  std::vector<std::pair<Canvas*, size_t>> canvases;
  std::vector<WorldItem> world;
  for (engine::GameObject* root : e->RootObjects()) Collect(*root, false, canvases, world);

  // The world first, under the UI.
  if (Camera* cam = Camera::Main()) {
    std::stable_sort(world.begin(), world.end(), [](const WorldItem& a, const WorldItem& b) {
      return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
    });
    const float sw = static_cast<float>(list.LogicalWidth()), sh = static_cast<float>(list.LogicalHeight());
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
      const engine::Rect rect{v.x * sw - w / 2, v.y * sh - h / 2, w, h};
      if (s->Sprite().empty())
        list.AddRect(rect, s->GetColor(), PathOf(s->GetGameObject()));
      else
        list.AddSprite(rect, s->Sprite(), s->GetColor(), PathOf(s->GetGameObject()));
    }
  }
  UpdateTree();
  // Masked runs of graphics go between a push and a pop of their clip; graphics the
  // clip hides whole are left out.
  bool clipping = false;
  Rect clip{};
  for (const DrawnGraphic& d : CollectDrawnGraphics()) {
    if (d.clipped) {
      const Rect seen = Intersect(d.screen, d.clip);
      if (seen.width <= 0 || seen.height <= 0) continue;
    }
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
  if (clipping) list.PopClip();
  return list;
}

bool HeadlessBackend::Screenshot(const std::filesystem::path& file, std::string* error) {
  if (error) *error = "the headless backend has no pixels to write to " + file.string();
  return false;
}

}  // namespace platform::ui
