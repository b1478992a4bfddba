#include "platform/ui/Tree.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <unordered_map>

#include "platform/engine/Engine.h"
#include "platform/engine/HierarchyHook.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"

namespace platform::ui {

namespace {

// What the end-of-frame pass has to do: the branches setters marked since the last
// pass, or everything after the hierarchy changed shape (or components came, or another
// engine runs). Marks made while a pass lays out are its own doing and are dropped.
struct DirtyState {
  const engine::Engine* engine = nullptr;
  bool all = true;
  bool inPass = false;
  uint64_t attached = 0;
  std::vector<const engine::GameObject*> marked;  // kept, never dereferenced after `all`
  std::vector<engine::GameObject*> roots;         // the branches one pass lays out
  std::vector<Canvas*> canvases;                  // root canvases, found on a full pass
  std::vector<Vector2> canvasSizes;
  size_t laidOut = 0;
};

DirtyState& Dirty() {
  static DirtyState state;
  return state;
}

void HierarchyChanged() { Dirty().all = true; }
[[maybe_unused]] const bool kHooked = (engine::SetHierarchyChangedHook(&HierarchyChanged), true);

struct PassScope {
  bool was;
  PassScope() : was(Dirty().inPass) { Dirty().inPass = true; }
  ~PassScope() { Dirty().inPass = was; }
  PassScope(const PassScope&) = delete;
  PassScope& operator=(const PassScope&) = delete;
};

// After the frame's scripts, so what a frame leaves is laid out when it ends (and a
// backend draws it as laid out).
struct LayoutPass : engine::EngineService {
  void OnEndOfFrame() override { UpdateDirtyBranches(); }
};
[[maybe_unused]] const bool kDeclared = engine::DeclareService<LayoutPass>("ui.layout", 900, engine::kEndOfFrame);

// The objects the layout pass has work on: those holding a canvas, rect transform,
// layout group or graphic (which takes a rect transform on demand), with their
// ancestors, so that every other branch (a battle's units and shots, say) is skipped
// whole. An open-addressed set of addresses whose room is kept from frame to frame.
struct LayoutBranches {
  std::vector<const engine::GameObject*> slots;
  size_t count = 0;
  uint64_t attached = 0;  // the engine's attach count the set was made at

  static size_t HashOf(const engine::GameObject* go) {
    return static_cast<size_t>((reinterpret_cast<uintptr_t>(go) >> 4) * 0x9E3779B97F4A7C15ull);
  }
  // False when it was there already.
  bool Insert(const engine::GameObject* go) {
    if ((count + 1) * 2 > slots.size()) Grow();
    const size_t mask = slots.size() - 1;
    for (size_t i = HashOf(go) & mask;; i = (i + 1) & mask) {
      if (slots[i] == go) return false;
      if (slots[i] == nullptr) {
        slots[i] = go;
        ++count;
        return true;
      }
    }
  }
  bool Has(const engine::GameObject& go) const {
    if (slots.empty()) return false;
    const size_t mask = slots.size() - 1;
    for (size_t i = HashOf(&go) & mask;; i = (i + 1) & mask) {
      if (slots[i] == &go) return true;
      if (slots[i] == nullptr) return false;
    }
  }
  void Grow() {
    std::vector<const engine::GameObject*> old;
    old.swap(slots);
    slots.assign(std::max<size_t>(64, old.size() * 2), nullptr);
    count = 0;
    for (const engine::GameObject* go : old)
      if (go != nullptr) Insert(go);
  }
  // An object and its ancestors up to the first already marked.
  void Mark(const engine::GameObject* go) {
    for (; go != nullptr && Insert(go); go = go->Parent()) {
    }
  }
  void Build(const engine::Engine& e) {
    std::fill(slots.begin(), slots.end(), nullptr);
    count = 0;
    attached = e.AttachedComponentCount();
    e.ForEachObjectOfType<RectTransform>([this](RectTransform* c) { Mark(&c->GetGameObject()); });
    e.ForEachObjectOfType<Canvas>([this](Canvas* c) { Mark(&c->GetGameObject()); });
    e.ForEachObjectOfType<LayoutGroup>([this](LayoutGroup* c) { Mark(&c->GetGameObject()); });
    e.ForEachObjectOfType<Graphic>([this](Graphic* c) { Mark(&c->GetGameObject()); });
  }
};

LayoutBranches& Branches() {
  static LayoutBranches branches;
  return branches;
}

void Update(engine::GameObject& go) {
  if (!go.ActiveInHierarchy()) return;
  ++Dirty().laidOut;
  Canvas* canvas = go.GetComponent<Canvas>();
  RectTransform* rt = go.GetComponent<RectTransform>();
  if (canvas && canvas->Enabled() && canvas->IsRootCanvas())
    canvas->FitToScreen();
  else if (rt)
    rt->ApplyAnchoredPosition();
  // A group places its children before they lay out their own.
  if (auto* group = go.GetComponent<LayoutGroup>(); group && group->Enabled()) group->SetLayout();
  LayoutBranches& branches = Branches();
  engine::Engine* e = engine::Engine::Current();
  for (size_t i = 0; i < go.ChildCount(); ++i) {
    // Work above may have added UI components: the list is made again before use.
    if (e != nullptr && e->AttachedComponentCount() != branches.attached) branches.Build(*e);
    if (branches.Has(*go.GetChild(i))) Update(*go.GetChild(i));
  }
}

void UpdateRoot(engine::GameObject& root) {
  LayoutBranches& branches = Branches();
  engine::Engine* e = engine::Engine::Current();
  if (e == nullptr) return;
  if (e->AttachedComponentCount() != branches.attached) branches.Build(*e);
  if (branches.Has(root)) Update(root);
}

struct Batch {
  int order = 0;
  std::vector<DrawnGraphic> nodes;
};

struct Walker {
  std::vector<Batch> batches;

  void Walk(engine::GameObject& go, size_t batch, CanvasGroup::Effect effect, Canvas* canvas, bool clipped = false,
            Rect clip = {}) {
    if (!go.ActiveInHierarchy()) return;
    for (CanvasGroup* g : go.GetComponents<CanvasGroup>()) {
      if (!g->Enabled()) continue;
      if (g->IgnoreParentGroups()) effect = {};
      effect.alpha *= g->Alpha();
      effect.interactable = effect.interactable && g->Interactable();
      effect.blocksRaycasts = effect.blocksRaycasts && g->BlocksRaycasts();
    }
    if (Canvas* own = go.GetComponent<Canvas>(); own && own->Enabled()) {
      if (own->OverrideSorting() && canvas != nullptr) {
        batches.push_back({own->SortingOrder(), {}});
        batch = batches.size() - 1;
      }
      if (!canvas) canvas = own;
    }
    if (auto* graphic = go.GetComponent<Graphic>(); graphic && graphic->Enabled()) {
      DrawnGraphic d;
      d.graphic = graphic;
      d.screen = RectTransformUtility::ScreenRect(graphic->GetRectTransform());
      d.alpha = effect.alpha;
      d.blocksRaycasts = effect.blocksRaycasts;
      d.interactable = effect.interactable;
      d.sortingOrder = batches[batch].order;
      d.clipped = clipped;
      d.clip = clip;
      if (auto* hole = go.GetComponent<HoleMask>(); hole && hole->Enabled()) d.holed = hole->HoleRect(d.hole);
      batches[batch].nodes.push_back(d);
    }
    // A mask clips what lies below it, not itself.
    if (auto* mask = go.GetComponent<RectMask2D>(); mask && mask->Enabled()) {
      if (auto* rt = go.GetComponent<RectTransform>()) {
        const Rect own = RectTransformUtility::ScreenRect(*rt);
        clip = clipped ? Intersect(clip, own) : own;
        clipped = true;
      }
    }
    for (size_t i = 0; i < go.ChildCount(); ++i) Walk(*go.GetChild(i), batch, effect, canvas, clipped, clip);
  }
};

// Root canvases: the first enabled canvas on each branch from a root.
void FindRoots(engine::GameObject& go, std::vector<Canvas*>& out) {
  if (!go.ActiveInHierarchy()) return;
  if (Canvas* c = go.GetComponent<Canvas>(); c && c->Enabled()) {
    out.push_back(c);
    return;
  }
  for (size_t i = 0; i < go.ChildCount(); ++i) FindRoots(*go.GetChild(i), out);
}

std::vector<Canvas*> RootCanvases() {
  std::vector<Canvas*> roots;
  if (engine::Engine* e = engine::Engine::Current())
    for (engine::GameObject* root : e->RootObjects()) FindRoots(*root, roots);
  return roots;
}

}  // namespace

void MarkLayoutDirty(const engine::Component& changed) {
  DirtyState& d = Dirty();
  if (d.inPass || d.all) return;
  const engine::GameObject* go = &changed.GetGameObject();
  // Each frame's marks are few; a long run of them without a pass (a test building a
  // scene, say) is laid out whole instead.
  if (d.marked.size() >= 4096) {
    d.all = true;
    return;
  }
  if (d.marked.empty() || d.marked.back() != go) d.marked.push_back(go);
}

size_t LastLayoutCount() { return Dirty().laidOut; }

void UpdateTree() {
  DirtyState& d = Dirty();
  d.laidOut = 0;
  engine::Engine* e = engine::Engine::Current();
  if (e == nullptr) return;
  PassScope scope;
  // Made anew each pass: objects may have moved between branches since the last.
  Branches().Build(*e);
  for (engine::GameObject* root : e->RootObjects()) UpdateRoot(*root);
  d.engine = e;
  d.all = false;
  d.attached = e->AttachedComponentCount();
  d.marked.clear();
  d.canvases = RootCanvases();
  d.canvasSizes.clear();
  for (Canvas* c : d.canvases) {
    const RectTransform* rt = c->GetGameObject().GetComponent<RectTransform>();
    d.canvasSizes.push_back(rt ? rt->Size() : Vector2{});
  }
}

void UpdateDirtyBranches() {
  DirtyState& d = Dirty();
  engine::Engine* e = engine::Engine::Current();
  if (e == nullptr) return;
  if (d.all || d.engine != e || d.attached != e->AttachedComponentCount()) {
    UpdateTree();
    return;
  }
  d.laidOut = 0;
  PassScope scope;
  // Root canvases follow the screen and their cameras: each is fitted again, and laid
  // out whole when that changed its size.
  for (size_t i = 0; i < d.canvases.size(); ++i) {
    Canvas* c = d.canvases[i];
    RectTransform* rt = c->GetGameObject().GetComponent<RectTransform>();
    if (rt == nullptr || !c->Enabled() || !c->GetGameObject().ActiveInHierarchy()) continue;
    c->FitToScreen();
    if (rt->Size() != d.canvasSizes[i]) {
      d.canvasSizes[i] = rt->Size();
      d.marked.push_back(&c->GetGameObject());
    }
  }
  if (d.marked.empty()) return;
  // A marked element's branch starts where no layout group above places it: a group
  // sizes and places its children by theirs.
  d.roots.clear();
  for (const engine::GameObject* m : d.marked) {
    auto* go = const_cast<engine::GameObject*>(m);
    while (go->Parent() != nullptr && go->Parent()->GetComponent<LayoutGroup>() != nullptr) go = go->Parent();
    d.roots.push_back(go);
  }
  d.marked.clear();
  std::sort(d.roots.begin(), d.roots.end());
  d.roots.erase(std::unique(d.roots.begin(), d.roots.end()), d.roots.end());
  auto marked = [&d](const engine::GameObject* go) { return std::binary_search(d.roots.begin(), d.roots.end(), go); };
  for (engine::GameObject* root : d.roots) {
    // One under another marked branch is laid out with it.
    bool covered = false;
    for (const engine::GameObject* p = root->Parent(); p != nullptr && !covered; p = p->Parent()) covered = marked(p);
    if (!covered) Update(*root);
  }
}

void UpdateBranch(engine::GameObject& root) {
  PassScope scope;
  if (engine::Engine* e = engine::Engine::Current()) Branches().Build(*e);
  UpdateRoot(root);
}

std::vector<DrawnGraphic> CollectDrawnGraphics() {
  Walker w;
  for (Canvas* c : RootCanvases()) {
    w.batches.push_back({c->SortingOrder(), {}});
    w.Walk(c->GetGameObject(), w.batches.size() - 1, CanvasGroup::Of(c->GetGameObject()), nullptr);
  }
  std::stable_sort(w.batches.begin(), w.batches.end(), [](const Batch& a, const Batch& b) { return a.order < b.order; });
  std::vector<DrawnGraphic> out;
  size_t n = 0;
  for (auto& b : w.batches) n += b.nodes.size();
  out.reserve(n);
  for (auto& b : w.batches) out.insert(out.end(), b.nodes.begin(), b.nodes.end());
  return out;
}

RaycastHit Raycast(Vector2 screen, const std::vector<DrawnGraphic>& drawn) {
  for (size_t i = drawn.size(); i-- > 0;) {
    const DrawnGraphic& d = drawn[i];
    if (!d.graphic->RaycastTarget() || !d.blocksRaycasts) continue;
    if (d.screen.width <= 0 || d.screen.height <= 0) continue;
    if (d.clipped && !d.clip.Contains(screen)) continue;
    if (d.holed && d.hole.Contains(screen)) continue;
    if (d.screen.Contains(screen)) return {d.graphic, static_cast<int>(i)};
  }
  return {};
}

Rect Intersect(Rect a, Rect b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
  return {x0, y0, x1 - x0, y1 - y0};
}

RaycastHit Raycast(Vector2 screen) { return Raycast(screen, CollectDrawnGraphics()); }

std::string PathOf(const engine::GameObject& go) {
  std::string path = go.Name();
  for (const engine::GameObject* p = go.Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
  return path;
}

namespace {
void Dump(engine::GameObject& go, const std::unordered_map<const engine::GameObject*, size_t>& order, std::string& out) {
  auto* rt = go.GetComponent<RectTransform>();
  if (rt || go.GetComponent<Canvas>()) {
    char line[512];
    Rect r = rt ? RectTransformUtility::ScreenRect(*rt) : Rect{};
    const auto* g = go.GetComponent<Graphic>();
    const auto it = order.find(&go);
    const std::string drawn = it == order.end() ? "-" : std::to_string(it->second);
    std::snprintf(line, sizeof line, "%s rect=(%.1f,%.1f,%.1f,%.1f) active=%d raycast=%d order=%s\n", PathOf(go).c_str(),
                  static_cast<double>(r.x), static_cast<double>(r.y), static_cast<double>(r.width),
                  static_cast<double>(r.height), go.ActiveInHierarchy() ? 1 : 0,
                  g && g->Enabled() && g->RaycastTarget() ? 1 : 0, drawn.c_str());
    out += line;
    out.pop_back();
    // What a reader of the dump checks a screen by: its texts, pictures, fills and states.
    if (const auto* text = go.GetComponent<Text>()) out += " text=\"" + text->GetText() + "\"";
    if (const auto* image = go.GetComponent<Image>()) {
      if (!image->Sprite().empty()) out += " sprite=" + image->Sprite();
      if (image->GetType() == Image::Type::Filled) {
        std::snprintf(line, sizeof line, " fill=%.3f", static_cast<double>(image->FillAmount()));
        out += line;
      }
    }
    if (const auto* raw = go.GetComponent<RawImage>(); raw && !raw->Texture().empty()) out += " texture=" + raw->Texture();
    if (const auto* animator = go.GetComponent<Animator>()) {
      const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
      std::snprintf(line, sizeof line, " animator=%s@%.2f", info.name.empty() ? "-" : info.name.c_str(),
                    static_cast<double>(info.normalizedTime));
      out += line;
    }
    out += '\n';
  }
  for (size_t i = 0; i < go.ChildCount(); ++i) Dump(*go.GetChild(i), order, out);
}
}  // namespace

std::string DumpTree() {
  std::string out;
  engine::Engine* e = engine::Engine::Current();
  if (!e) return out;
  UpdateTree();
  std::unordered_map<const engine::GameObject*, size_t> order;
  const auto drawn = CollectDrawnGraphics();
  for (size_t i = 0; i < drawn.size(); ++i) order.emplace(&drawn[i].graphic->GetGameObject(), i);
  for (engine::GameObject* root : e->RootObjects()) Dump(*root, order, out);
  return out;
}

}  // namespace platform::ui
