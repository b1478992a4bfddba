#include "platform/ui/Tree.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <unordered_map>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/HierarchyHook.h"
#include "platform/engine/Time.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"

namespace platform::ui {

namespace {

// What the end-of-frame pass has to do: the branches setters marked since the last
// pass, or everything after the hierarchy changed shape (or components came, or another
// engine runs). Marks made while a pass lays out are its own doing and are dropped.
// What a root canvas's last fit left, and what it read: while all of it holds, another
// fit would write the same values again. The canvas's own transform and its parents'
// are watched: while no watched transform was written since the last pass, they hold
// unread; after such a write they are read and compared bit for bit. Its rect
// transform's setters mark it, and the pass's own layout work drops every record.
struct CanvasFit {
  bool kept = false;
  bool running = false;  // active and enabled: an idle canvas is not fitted
  const engine::GameObject* object = nullptr;
  Vector3 position{}, scale{};
  int width = 0, height = 0;
  size_t chainBegin = 0, chainEnd = 0;  // its parents' transforms in DirtyState::chain
};
struct ChainLink {
  const engine::Transform* transform = nullptr;
  Vector3 position{}, scale{}, euler{};
};

struct DirtyState {
  const engine::Engine* engine = nullptr;
  bool all = true;
  bool inPass = false;
  bool canvasesStale = false;  // a branch with UI changed its activity: root canvases may have
  uint64_t attached = 0;
  std::vector<const engine::GameObject*> marked;  // kept, never dereferenced after `all`
  std::vector<engine::GameObject*> roots;         // the branches one pass lays out
  std::vector<Canvas*> canvases;                  // root canvases, found on a full pass
  std::vector<Vector2> canvasSizes;
  std::vector<CanvasFit> fits;  // beside `canvases`
  std::vector<ChainLink> chain;
  // The kept fits' canvases and their parents, sorted: a mark or a laid-out branch
  // elsewhere (below a canvas, or beside it) reaches no fit's input.
  std::vector<const engine::GameObject*> fitObjects;
  bool fitObjectsSorted = true;
  uint64_t watchedWrites = 0;
  // Every fit was kept by the last pass that looked, on a screen of this size: while no
  // watched transform is written, they all still hold and none needs a look.
  bool allKept = false;
  int keptWidth = 0, keptHeight = 0;  // the watched transforms' count when the last fits were checked
  std::vector<Canvas*> found;
  size_t laidOut = 0;
  // Moves on whenever what the tree shows may have changed: a setter's mark, a change
  // of the hierarchy's shape, a pass that laid something out. The kept walk is stale
  // once it has moved.
  uint64_t epoch = 0;
};

// Parents that keep moving without a mark make the fits' chain grow.
constexpr size_t kChainLimit = 1024;

// At namespace scope, so that the pass and every setter's mark reach it without a
// guard; its constructor is constant, so it is ready before any other initialisation.
DirtyState dirtyState;
DirtyState& Dirty() { return dirtyState; }

void DropFits(DirtyState& d) {
  d.fits.assign(d.canvases.size(), CanvasFit{});
  d.chain.clear();
  d.fitObjects.clear();
  d.fitObjectsSorted = true;
  d.allKept = false;
}

// Whether any of the objects is a kept fit's canvas or one of its parents.
template <typename Objects>
bool ReachesFits(DirtyState& d, const Objects& objects) {
  if (!d.fitObjectsSorted) {
    std::sort(d.fitObjects.begin(), d.fitObjects.end());
    d.fitObjects.erase(std::unique(d.fitObjects.begin(), d.fitObjects.end()), d.fitObjects.end());
    d.fitObjectsSorted = true;
  }
  for (const engine::GameObject* go : objects)
    if (std::binary_search(d.fitObjects.begin(), d.fitObjects.end(), go)) return true;
  return false;
}

bool SameBits(Vector3 a, Vector3 b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Whether a fit now would write what the last one left: the screen, the canvas's own
// transform and every parent's are as they were.
bool FitHolds(const CanvasFit& f, const std::vector<ChainLink>& chain, int width, int height, bool unwritten) {
  if (!f.kept) return false;
  if (!f.running) return true;
  if (f.width != width || f.height != height) return false;
  if (unwritten) return true;  // every transform it read is watched, and none was written
  const engine::Transform& t = f.object->GetTransform();
  if (!SameBits(t.LocalPosition(), f.position) || !SameBits(t.LocalScale(), f.scale)) return false;
  for (size_t i = f.chainBegin; i < f.chainEnd; ++i) {
    const ChainLink& l = chain[i];
    if (!SameBits(l.transform->LocalPosition(), l.position) || !SameBits(l.transform->LocalScale(), l.scale) ||
        !SameBits(l.transform->LocalEulerAngles(), l.euler))
      return false;
  }
  return true;
}

// Kept after a fit. A canvas seen through a camera is fitted every pass: the camera
// moves without a notice.
void KeepFit(DirtyState& d, size_t i, const Canvas* c, bool running, int width, int height) {
  CanvasFit& f = d.fits[i];
  f = CanvasFit{};
  f.object = &c->GetGameObject();
  f.running = running;
  f.kept = true;
  // An idle canvas's too: a mark on it or a parent may be what starts it.
  for (const engine::GameObject* go = f.object; go != nullptr; go = go->Parent()) d.fitObjects.push_back(go);
  d.fitObjectsSorted = false;
  if (!running) return;
  if (c->GetRenderMode() == Canvas::RenderMode::ScreenSpaceCamera && c->WorldCamera() != nullptr) {
    f.kept = false;
    return;
  }
  const engine::Transform& t = f.object->GetTransform();
  t.Watch();
  f.position = t.LocalPosition();
  f.scale = t.LocalScale();
  f.width = width;
  f.height = height;
  f.chainBegin = d.chain.size();
  for (const engine::Transform* p = t.Parent(); p != nullptr; p = p->Parent()) {
    p->Watch();
    d.chain.push_back({p, p->LocalPosition(), p->LocalScale(), p->LocalEulerAngles()});
  }
  f.chainEnd = d.chain.size();
}

uint64_t& UiComponentsMade() {
  static uint64_t made = 0;
  return made;
}

uint64_t& ShapeChanges() {
  static uint64_t changes = 1;  // a graphic's first look-up is never taken as kept
  return changes;
}

// Changes wider than one object's activity or place: a new parent, anything destroyed.
// Only these take an object out of the layout branches or give it new ancestors.
uint64_t& WideChanges() {
  static uint64_t changes = 0;
  return changes;
}

struct LayoutBranches;
LayoutBranches& Branches();
bool IsBranch(const engine::GameObject& go);

// One object changed its activity, enabled behaviours or sibling place: its branch is
// laid out again when it holds UI, and nothing when it does not (a battle's units).
// Anything wider (nullptr) lays out the whole tree.
constexpr size_t kMarkedLimit = 4096;
void HierarchyChanged(const engine::GameObject* changed) {
  DirtyState& d = Dirty();
  ++d.epoch;
  if (changed == nullptr) {
    ++ShapeChanges();
    ++WideChanges();
  }
  if (d.all) return;
  if (changed == nullptr || d.engine != engine::Engine::Current()) {
    d.all = true;
    return;
  }
  if (!IsBranch(*changed)) return;
  // Root canvases are kept active or not; one switched on or off may change which are.
  if (changed->GetComponent<Canvas>() != nullptr) d.canvasesStale = true;
  if (d.marked.size() >= kMarkedLimit) {
    d.all = true;
    return;
  }
  // The whole room at once: a list that grows to a new peak allocates inside a frame.
  if (d.marked.capacity() < kMarkedLimit) d.marked.reserve(kMarkedLimit);
  d.marked.push_back(changed);
}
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
  uint64_t attached = 0;  // the UI components made when the set was made
  // What the set was made for: while no wide change came since, every member still
  // holds UI or is an ancestor of one, and new members come only with new components.
  const engine::Engine* engine = nullptr;
  uint64_t wide = 0;
  std::vector<const engine::GameObject*> previous;  // the set before the last rebuild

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
  static bool In(const std::vector<const engine::GameObject*>& table, const engine::GameObject* go) {
    if (table.empty()) return false;
    const size_t mask = table.size() - 1;
    for (size_t i = HashOf(go) & mask;; i = (i + 1) & mask) {
      if (table[i] == go) return true;
      if (table[i] == nullptr) return false;
    }
  }
  bool Has(const engine::GameObject& go) const { return In(slots, &go); }
  void Grow() {
    std::vector<const engine::GameObject*> old;
    old.swap(slots);
    slots.assign(std::max<size_t>(64, old.size() * 2), nullptr);
    count = 0;
    for (const engine::GameObject* go : old)
      if (go != nullptr) Insert(go);
  }
  // An object and its ancestors up to the first already marked; those new to the set
  // go into `fresh` when given.
  void Mark(const engine::GameObject* go, std::vector<const engine::GameObject*>* fresh) {
    for (; go != nullptr && Insert(go); go = go->Parent())
      if (fresh != nullptr) fresh->push_back(go);
  }
  void MarkAll(const engine::Engine& e, std::vector<const engine::GameObject*>* fresh) {
    attached = UiComponentsMade();
    engine = &e;
    wide = WideChanges();
    e.ForEachObjectOfType<RectTransform>([this, fresh](RectTransform* c) { Mark(&c->GetGameObject(), fresh); });
    e.ForEachObjectOfType<Canvas>([this, fresh](Canvas* c) { Mark(&c->GetGameObject(), fresh); });
    e.ForEachObjectOfType<LayoutGroup>([this, fresh](LayoutGroup* c) { Mark(&c->GetGameObject(), fresh); });
    e.ForEachObjectOfType<Graphic>([this, fresh](Graphic* c) { Mark(&c->GetGameObject(), fresh); });
  }
  void Build(const engine::Engine& e) {
    std::fill(slots.begin(), slots.end(), nullptr);
    count = 0;
    MarkAll(e, nullptr);
  }
  // Made again after UI components came; the members that were not in it before go
  // into `fresh`. Without a wide change since it was made, the set only grows: the new
  // members are marked into it as it is.
  void Rebuild(const engine::Engine& e, std::vector<const engine::GameObject*>& fresh) {
    if (engine == &e && wide == WideChanges()) {
      MarkAll(e, &fresh);
      return;
    }
    previous = slots;
    Build(e);
    for (const engine::GameObject* go : slots)
      if (go != nullptr && !In(previous, go)) fresh.push_back(go);
  }
  bool Stale() const { return attached != UiComponentsMade(); }
};

LayoutBranches layoutBranches;
LayoutBranches& Branches() { return layoutBranches; }

bool IsBranch(const engine::GameObject& go) { return Branches().Has(go); }

void Update(engine::GameObject& go) {
  if (!go.ActiveInHierarchy()) return;
  ++Dirty().laidOut;
  Canvas* canvas = go.GetComponent<Canvas>();
  RectTransform* rt = go.GetComponent<RectTransform>();
  if (canvas && canvas->Enabled() && canvas->IsRootCanvas())
    canvas->FitToScreen();
  else if (rt)
    rt->ApplyAnchoredPosition();
  // Sized to its content before its children are placed inside it.
  if (auto* fitter = go.GetComponent<ContentSizeFitter>(); fitter && fitter->Enabled()) fitter->Fit();
  // A group places its children before they lay out their own.
  if (auto* group = go.GetComponent<LayoutGroup>(); group && group->Enabled()) group->SetLayout();
  LayoutBranches& branches = Branches();
  engine::Engine* e = engine::Engine::Current();
  for (size_t i = 0; i < go.ChildCount(); ++i) {
    // Work above may have added UI components: the list is made again before use.
    // Members new to it are laid out by the next pass.
    if (e != nullptr && branches.Stale()) branches.Rebuild(*e, Dirty().marked);
    if (branches.Has(*go.GetChild(i))) Update(*go.GetChild(i));
  }
}

void UpdateRoot(engine::GameObject& root) {
  LayoutBranches& branches = Branches();
  engine::Engine* e = engine::Engine::Current();
  if (e == nullptr) return;
  if (branches.Stale()) branches.Build(*e);
  if (branches.Has(root)) Update(root);
}

struct Batch {
  int order = 0;
  std::vector<DrawnGraphic> nodes;
};

// The screen rectangle around an element's corners, through the camera its root canvas
// draws with (none: the world is the screen), as RectTransformUtility::ScreenRect has it.
Rect ScreenRectThrough(const RectTransform& rt, const Camera* camera) {
  const auto corners = rt.GetWorldCorners();
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vector2 s = camera ? camera->WorldToScreenPoint(corners[i]) : Vector2{corners[i].x, corners[i].y};
    if (i == 0) {
      x0 = x1 = s.x;
      y0 = y1 = s.y;
    }
    x0 = std::min(x0, s.x), x1 = std::max(x1, s.x), y0 = std::min(y0, s.y), y1 = std::max(y1, s.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// The walk's buffers and its result, kept from frame to frame so a steady walk
// allocates nothing.
struct DrawnCache {
  const engine::Engine* engine = nullptr;
  uint64_t attached = 0;
  uint64_t epoch = 0;
  int64_t frame = -1;
  bool valid = false;
  bool presented = false;  // made by the draw list: what the frame showed
  std::vector<Batch> batches;
  size_t used = 0;
  std::vector<size_t> order;
  std::vector<Canvas*> roots;
  std::vector<DrawnGraphic> list;

  size_t NewBatch(int sortingOrder) {
    if (used == batches.size()) batches.emplace_back();
    batches[used].order = sortingOrder;
    batches[used].nodes.clear();
    return used++;
  }

  void Walk(engine::GameObject& go, size_t batch, CanvasGroup::Effect effect, const Camera* camera, bool nested,
            bool clipped, Rect clip) {
    if (!go.ActiveInHierarchy()) return;
    if (go.GetComponent<CanvasGroup>() != nullptr)
      for (CanvasGroup* g : go.GetComponents<CanvasGroup>()) {
        if (!g->Enabled()) continue;
        if (g->IgnoreParentGroups()) effect = {};
        effect.alpha *= g->Alpha();
        effect.interactable = effect.interactable && g->Interactable();
        effect.blocksRaycasts = effect.blocksRaycasts && g->BlocksRaycasts();
      }
    if (Canvas* own = go.GetComponent<Canvas>(); own && own->Enabled()) {
      if (own->OverrideSorting() && nested) batch = NewBatch(own->SortingOrder());
      nested = true;
    }
    if (auto* graphic = go.GetComponent<Graphic>(); graphic && graphic->Enabled()) {
      DrawnGraphic d;
      d.graphic = graphic;
      d.screen = ScreenRectThrough(graphic->GetRectTransform(), camera);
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
        const Rect own = ScreenRectThrough(*rt, camera);
        clip = clipped ? Intersect(clip, own) : own;
        clipped = true;
      }
    }
    for (size_t i = 0; i < go.ChildCount(); ++i) Walk(*go.GetChild(i), batch, effect, camera, nested, clipped, clip);
  }
};

DrawnCache& Drawn() {
  static DrawnCache cache;
  return cache;
}

// Root canvases: the first enabled canvas on each branch from a root.
void FindRoots(engine::GameObject& go, std::vector<Canvas*>& out) {
  if (!go.ActiveInHierarchy()) return;
  if (Canvas* c = go.GetComponent<Canvas>(); c && c->Enabled()) {
    out.push_back(c);
    return;
  }
  for (size_t i = 0; i < go.ChildCount(); ++i) FindRoots(*go.GetChild(i), out);
}

void RootCanvases(std::vector<Canvas*>& roots) {
  roots.clear();
  if (engine::Engine* e = engine::Engine::Current()) {
    static std::vector<engine::GameObject*> objects;  // room kept between passes
    e->RootObjects(objects);
    for (engine::GameObject* root : objects) FindRoots(*root, roots);
  }
}

// The walk into the kept list: canvases by sorting order (stable), each depth first.
void WalkInto(DrawnCache& c) {
  engine::Engine* e = engine::Engine::Current();
  c.used = 0;
  RootCanvases(c.roots);
  for (Canvas* root : c.roots) {
    const size_t batch = c.NewBatch(root->SortingOrder());
    c.Walk(root->GetGameObject(), batch, CanvasGroup::Of(root->GetGameObject()), root->ScreenCamera(), false, false, {});
  }
  // Few batches: an insertion sort keeps equal orders in walk order and needs no room.
  c.order.clear();
  for (size_t i = 0; i < c.used; ++i) {
    c.order.push_back(i);
    for (size_t j = c.order.size() - 1; j > 0 && c.batches[c.order[j - 1]].order > c.batches[c.order[j]].order; --j)
      std::swap(c.order[j - 1], c.order[j]);
  }
  c.list.clear();
  for (size_t i : c.order) c.list.insert(c.list.end(), c.batches[i].nodes.begin(), c.batches[i].nodes.end());
  c.engine = e;
  c.attached = e ? e->AttachedComponentCount() : 0;
  c.epoch = Dirty().epoch;
  c.frame = engine::Time::FrameCount();
  c.valid = true;
  c.presented = false;
}

// The root canvases again, active or not, without walking the scene: a canvas new
// among them is laid out whole (its size is unknown), the others keep theirs.
void RefreshRootCanvases(const engine::Engine& e, DirtyState& d) {
  d.canvasesStale = false;
  std::vector<Canvas*>& now = d.found;
  now.clear();
  e.ForEachObjectOfType<Canvas>([&now](Canvas* c) {
    if (c->Enabled() && c->IsRootCanvas()) now.push_back(c);
  });
  const size_t before = d.canvases.size();
  for (Canvas* c : now) {
    if (std::find(d.canvases.begin(), d.canvases.begin() + static_cast<std::ptrdiff_t>(before), c) !=
        d.canvases.begin() + static_cast<std::ptrdiff_t>(before))
      continue;
    d.canvases.push_back(c);
    d.canvasSizes.push_back({-1, -1});
  }
  // Those no longer root canvases leave (kept in order; few).
  size_t kept = 0;
  for (size_t i = 0; i < d.canvases.size(); ++i) {
    if (std::find(now.begin(), now.end(), d.canvases[i]) == now.end()) continue;
    d.canvases[kept] = d.canvases[i];
    d.canvasSizes[kept] = d.canvasSizes[i];
    ++kept;
  }
  d.canvases.resize(kept);
  d.canvasSizes.resize(kept);
  DropFits(d);
}

}  // namespace

void NoteUiComponentMade() {
  ++UiComponentsMade();
  ++ShapeChanges();
}

uint64_t CanvasShape() { return ShapeChanges(); }

void MarkLayoutDirty(const engine::Component& changed) {
  DirtyState& d = Dirty();
  if (d.inPass) return;
  ++d.epoch;
  if (d.all) return;
  const engine::GameObject* go = &changed.GetGameObject();
  // Each frame's marks are few; a long run of them without a pass (a test building a
  // scene, say) is laid out whole instead.
  if (d.marked.size() >= kMarkedLimit) {
    d.all = true;
    return;
  }
  if (d.marked.capacity() < kMarkedLimit) d.marked.reserve(kMarkedLimit);
  if (d.marked.empty() || d.marked.back() != go) d.marked.push_back(go);
}

size_t LastLayoutCount() { return Dirty().laidOut; }

void UpdateTree() {
  DirtyState& d = Dirty();
  d.laidOut = 0;
  engine::Engine* e = engine::Engine::Current();
  if (e == nullptr) return;
  PassScope scope;
  ++d.epoch;
  // Made anew each pass: objects may have moved between branches since the last.
  Branches().Build(*e);
  for (engine::GameObject* root : e->RootObjects()) UpdateRoot(*root);
  d.engine = e;
  d.all = false;
  d.attached = UiComponentsMade();
  d.canvasesStale = false;
  d.marked.clear();
  d.canvases.clear();
  d.canvasSizes.clear();
  RefreshRootCanvases(*e, d);
  for (size_t i = 0; i < d.canvases.size(); ++i) {
    const RectTransform* rt = d.canvases[i]->GetGameObject().GetComponent<RectTransform>();
    d.canvasSizes[i] = rt ? rt->Size() : Vector2{};
  }
  DropFits(d);
}

namespace {
// The pass's work past the usual frame, out of line so that frame costs only the
// checks before it.
[[gnu::noinline]] void LayOutMarked(DirtyState& d, engine::Engine& e) {
  d.laidOut = 0;
  PassScope scope;
  // New UI components: the objects new to the branches are laid out, not the whole.
  if (Branches().Stale()) {
    Branches().Rebuild(e, d.marked);
    d.canvasesStale = true;
  }
  d.attached = UiComponentsMade();
  if (d.marked.size() > 4096) {
    UpdateTree();
    return;
  }
  if (d.canvasesStale) RefreshRootCanvases(e, d);
  // A mark on a canvas or a parent of one may be a rect transform's setter, a canvas's
  // setting or an activity: the fits are made again. Marks elsewhere leave them (a
  // canvas's list or the branches changing refresh the canvases, which drops them).
  if ((!d.marked.empty() && ReachesFits(d, d.marked)) || d.chain.size() > kChainLimit) DropFits(d);
  // Root canvases follow the screen and their cameras: each is fitted again, and laid
  // out whole when that changed its size.
  const int width = engine::Screen::Width(), height = engine::Screen::Height();
  const bool unwritten = engine::Transform::WatchedWrites() == d.watchedWrites;
  const bool allHold = unwritten && d.allKept && width == d.keptWidth && height == d.keptHeight;
  for (size_t i = 0; i < d.canvases.size() && !allHold; ++i) {
    if (FitHolds(d.fits[i], d.chain, width, height, unwritten)) continue;
    Canvas* c = d.canvases[i];
    RectTransform* rt = nullptr;
    if (c->GetGameObject().ActiveInHierarchy() && c->Enabled()) rt = c->GetGameObject().GetComponent<RectTransform>();
    if (rt != nullptr) {
      c->FitRoot(*rt);  // a root canvas: the list is made again when that may change
      if (rt->Size() != d.canvasSizes[i]) {
        d.canvasSizes[i] = rt->Size();
        d.marked.push_back(&c->GetGameObject());
      }
    }
    KeepFit(d, i, c, rt != nullptr, width, height);
  }
  if (!allHold) {
    d.allKept = std::all_of(d.fits.begin(), d.fits.end(), [](const CanvasFit& f) { return f.kept; });
    d.keptWidth = width;
    d.keptHeight = height;
  }
  // After the fits' own writes: a write from here on, the layout's included, is seen.
  d.watchedWrites = engine::Transform::WatchedWrites();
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
  if (d.laidOut > 0) {
    ++d.epoch;
    // A branch lays out its root and what lies below it: one that holds no canvas kept
    // moves or resizes none, nor their parents.
    if (ReachesFits(d, d.roots)) DropFits(d);
  }
}
}  // namespace

void UpdateDirtyBranches() {
  DirtyState& d = Dirty();
  engine::Engine* e = engine::Engine::Current();
  if (e == nullptr) return;
  if (d.all || d.engine != e) {
    UpdateTree();
    return;
  }
  // The usual frame: nothing marked, no UI made, no watched transform written and the
  // screen as it was, so every fit holds and nothing is laid out (what LayOutMarked
  // comes to then).
  if (d.marked.empty() && !d.canvasesStale && d.allKept && !Branches().Stale() &&
      engine::Transform::WatchedWrites() == d.watchedWrites && d.chain.size() <= kChainLimit &&
      engine::Screen::Width() == d.keptWidth && engine::Screen::Height() == d.keptHeight) {
    d.laidOut = 0;
    d.attached = UiComponentsMade();
    return;
  }
  LayOutMarked(d, *e);
}

void UpdateBranch(engine::GameObject& root) {
  PassScope scope;
  DropFits(Dirty());
  if (engine::Engine* e = engine::Engine::Current()) Branches().Build(*e);
  UpdateRoot(root);
}

std::vector<DrawnGraphic> CollectDrawnGraphics() { return WalkDrawnGraphics(); }

const std::vector<DrawnGraphic>& WalkDrawnGraphics(bool shown) {
  WalkInto(Drawn());
  Drawn().presented = shown;
  return Drawn().list;
}

const std::vector<DrawnGraphic>& DrawnGraphics() {
  DrawnCache& c = Drawn();
  const engine::Engine* e = engine::Engine::Current();
  const int64_t now = engine::Time::FrameCount();
  const bool fresh = c.valid && e != nullptr && c.engine == e && c.attached == e->AttachedComponentCount() &&
                     c.epoch == Dirty().epoch && (c.frame == now || (c.presented && c.frame + 1 == now));
  if (!fresh) WalkInto(c);
  return c.list;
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

RaycastHit Raycast(Vector2 screen) { return Raycast(screen, DrawnGraphics()); }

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
  const auto& drawn = WalkDrawnGraphics();
  for (size_t i = 0; i < drawn.size(); ++i) order.emplace(&drawn[i].graphic->GetGameObject(), i);
  for (engine::GameObject* root : e->RootObjects()) Dump(*root, order, out);
  return out;
}

}  // namespace platform::ui
