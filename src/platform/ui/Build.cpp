/*
 * Builds scene objects through chained calls: a Node holds one raw object pointer, and its methods
 * find or add a component on that object, set it, and return the node for the next call. Where
 * they use GetOrAddComponent, repeating a call changes the component already there instead of
 * adding a second one. The chained calls dereference the pointer unchecked, so a Node from Find or
 * Instantiate, which may be empty, must be tested first. The rig maker and the controller cache
 * are shared by the whole process, while templates belong to the engine they were registered with.
 */
#include "platform/ui/Build.h"

#include <map>
#include <mutex>

#include "platform/config/Settings.h"
#include "platform/engine/Log.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"

namespace platform::ui {

Node::Node(engine::GameObject& object) : object_(&object) { object.GetOrAddComponent<RectTransform>(); }

Node Node::Under(engine::GameObject* parent, std::string name) {
  return Node(*engine::GameObject::Create(std::move(name), parent));
}

Node Node::Screen(std::string name, int sortingOrder) {
  Node n = Under(nullptr, std::move(name));
  n.object_->AddComponent<Canvas>()->SetSortingOrder(sortingOrder);
  return n;
}

RectTransform& Node::Rect() const { return *object_->GetOrAddComponent<RectTransform>(); }

// Wrapping the found object gives it a rect transform when it has none, so even this lookup can
// change the object.
Node Node::Find(const std::string& path) const {
  engine::GameObject* found = object_ ? object_->FindChild(path) : nullptr;
  return found ? Node(*found) : Node();
}

// With both anchors on one point the size delta is the size itself. Box({200, 50}, {-10, -10}, {1,
// 1}) puts the top right corner of a 200 by 50 rect 10 units left of and below the parent's top
// right corner.
Node& Node::Box(Vector2 size, Vector2 at, Vector2 anchor) {
  RectTransform& rt = Rect();
  rt.SetAnchorMin(anchor);
  rt.SetAnchorMax(anchor);
  rt.SetPivot(anchor);
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition(at);
  return *this;
}

Node& Node::Fill(RectOffset inset) {
  RectTransform& rt = Rect();
  rt.SetAnchorMin({0, 0});
  rt.SetAnchorMax({1, 1});
  rt.SetPivot({0.5f, 0.5f});
  // Stretched anchors make the size delta a difference from the parent's size. Left 10, right 30,
  // top 0, bottom 20 give a delta of {-40, -20} and a position of {-10, 10}; in a 100 by 100
  // parent that spans 10 to 70 across and 20 to 100 up.
  rt.SetSizeDelta({-(inset.left + inset.right), -(inset.top + inset.bottom)});
  rt.SetAnchoredPosition({(inset.left - inset.right) / 2, (inset.bottom - inset.top) / 2});
  return *this;
}

Node& Node::Anchors(Vector2 min, Vector2 max) {
  Rect().SetAnchorMin(min);
  Rect().SetAnchorMax(max);
  return *this;
}

Node& Node::Pivot(Vector2 pivot) {
  Rect().SetPivot(pivot);
  return *this;
}

Node& Node::Size(Vector2 sizeDelta) {
  Rect().SetSizeDelta(sizeDelta);
  return *this;
}

Node& Node::At(Vector2 anchoredPosition) {
  Rect().SetAnchoredPosition(anchoredPosition);
  return *this;
}

Node& Node::Scale(float scale) {
  object_->GetTransform().SetLocalScale({scale, scale, 1});
  return *this;
}

Node& Node::Active(bool active) {
  object_->SetActive(active);
  return *this;
}

Node& Node::Prefer(float width, float height, float flexibleWidth, float flexibleHeight) {
  auto* e = object_->GetOrAddComponent<LayoutElement>();
  e->SetPreferredWidth(width);
  e->SetPreferredHeight(height);
  e->SetFlexibleWidth(flexibleWidth);
  e->SetFlexibleHeight(flexibleHeight);
  return *this;
}

Node& Node::IgnoreLayout() {
  object_->GetOrAddComponent<LayoutElement>()->SetIgnoreLayout(true);
  return *this;
}

Node& Node::AddImage(std::string sprite, Color color) {
  auto* image = object_->GetOrAddComponent<Image>();
  image->SetSprite(std::move(sprite));
  image->SetColor(color);
  return *this;
}

Node& Node::AddFilledImage(std::string sprite, Image::FillMethod method, int origin, float amount, Color color) {
  // AddImage makes sure the component exists, so the pointer fetched next is used without a null
  // check.
  AddImage(std::move(sprite), color);
  auto* image = object_->GetComponent<Image>();
  image->SetType(Image::Type::Filled);
  image->SetFillMethod(method);
  image->SetFillOrigin(origin);
  image->SetFillAmount(amount);
  return *this;
}

Node& Node::AddRawImage(std::string texture, engine::Rect uv, Color color) {
  auto* raw = object_->GetOrAddComponent<RawImage>();
  raw->SetTexture(std::move(texture));
  raw->SetUvRect(uv);
  raw->SetColor(color);
  return *this;
}

Node& Node::AddText(std::string text, float fontSize, Color color, TextAnchor alignment) {
  auto* label = object_->GetOrAddComponent<Text>();
  label->SetText(std::move(text));
  label->SetFontSize(fontSize);
  label->SetColor(color);
  label->SetAlignment(alignment);
  return *this;
}

Node& Node::AddButton(std::function<void()> onClick) {
  // Add the visible graphic before the button: an existing one is kept, while a button added first
  // brings its own transparent Image, which a later AddImage would then reuse and recolour.
  if (!object_->GetComponent<Graphic>()) object_->AddComponent<Image>()->SetColor({1, 1, 1, 0});
  auto* button = object_->GetOrAddComponent<Button>();
  // An empty function is not connected, since calling one throws; the click can still be wired
  // later through With or Into.
  if (onClick) button->OnClick().Connect(std::move(onClick));
  return *this;
}

Node& Node::Column(float spacing, RectOffset padding) {
  auto* g = object_->GetOrAddComponent<VerticalLayoutGroup>();
  g->SetSpacing(spacing);
  g->SetPadding(padding);
  // Turned off only along the column, so children are not stretched to share spare height; the
  // width setting stays as the group has it.
  g->SetChildForceExpandHeight(false);
  return *this;
}

Node& Node::Row(float spacing, RectOffset padding) {
  auto* g = object_->GetOrAddComponent<HorizontalLayoutGroup>();
  g->SetSpacing(spacing);
  g->SetPadding(padding);
  g->SetChildForceExpandWidth(false);
  return *this;
}

Node& Node::Grid(Vector2 cellSize, Vector2 spacing, int columns) {
  auto* g = object_->GetOrAddComponent<GridLayoutGroup>();
  g->SetCellSize(cellSize);
  g->SetSpacing(spacing);
  // With columns at 0 the constraint is not touched, so a second call with 0 does not undo an
  // earlier fixed count.
  if (columns > 0) {
    g->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    g->SetConstraintCount(columns);
  }
  return *this;
}

Node& Node::AddCanvasGroup(float alpha, bool blocksRaycasts) {
  auto* g = object_->GetOrAddComponent<CanvasGroup>();
  g->SetAlpha(alpha);
  g->SetBlocksRaycasts(blocksRaycasts);
  return *this;
}

Node& Node::SortAbove(int sortingOrder) {
  auto* c = object_->GetOrAddComponent<Canvas>();
  c->SetOverrideSorting(true);
  c->SetSortingOrder(sortingOrder);
  return *this;
}

Node& Node::AddMask() {
  object_->GetOrAddComponent<RectMask2D>();
  return *this;
}

Node& Node::AddHole(RectTransform* target, float padding) {
  auto* hole = object_->GetOrAddComponent<HoleMask>();
  hole->SetTarget(target);
  hole->SetPadding(padding);
  return *this;
}

Node& Node::AddScrollView(RectTransform* content, bool horizontal, bool vertical) {
  // The viewport takes the drags that begin on its empty parts too.
  if (!object_->GetComponent<Graphic>()) object_->AddComponent<Image>()->SetColor({1, 1, 1, 0});
  AddMask();
  auto* s = object_->GetOrAddComponent<ScrollRect>();
  // The content is only handed over here, not reparented; the caller builds it below this node.
  s->SetContent(content);
  s->SetHorizontal(horizontal);
  s->SetVertical(vertical);
  return *this;
}

Node& Node::AddInputField(int characterLimit) {
  if (!object_->GetComponent<Graphic>()) object_->AddComponent<Image>()->SetColor({1, 1, 1, 0});
  object_->GetOrAddComponent<InputField>()->SetCharacterLimit(characterLimit);
  return *this;
}

Node& Node::AddShadow(Vector2 distance, Color color) {
  auto* s = object_->GetOrAddComponent<Shadow>();
  s->SetEffectDistance(distance);
  s->SetEffectColor(color);
  return *this;
}

Node& Node::AddAnimator(const std::string& controllerName, bool unscaledTime) {
  auto* a = object_->GetOrAddComponent<Animator>();
  // When the controller does not load, the animator keeps the one it had, and Controller has
  // already logged why.
  if (auto controller = Controller(controllerName)) a->SetController(std::move(controller));
  if (unscaledTime) a->SetUpdateMode(Animator::UpdateMode::UnscaledTime);
  return *this;
}

namespace {

// A function-local static is built on first use, so a maker can be set even while other files'
// statics are being initialised. It has no lock, so set it before rigs are built on other threads.
Node::RigMaker& RigMakerSlot() {
  static Node::RigMaker maker;
  return maker;
}

}  // namespace

void Node::SetRigMaker(RigMaker maker) { RigMakerSlot() = std::move(maker); }

Node& Node::AddRig(const std::string& assetKey, const std::string& animation, bool loop) {
  if (!RigMakerSlot()) {
    engine::Log::Error("no rig maker to build the rig '" + assetKey + "' with");
    return *this;
  }
  RigMakerSlot()(*object_, assetKey, animation, loop);
  return *this;
}

std::shared_ptr<const AnimatorController> Node::Controller(const std::string& name) {
  // Controllers are read-only once loaded, so every engine may share them.
  static std::mutex mutex;
  static std::map<std::string, std::shared_ptr<const AnimatorController>> cache;
  // Held through the file load too, so two threads asking for one name load it once; the second
  // then finds it in the cache.
  std::lock_guard lock(mutex);
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  std::string error;
  std::shared_ptr<const AnimatorController> c =
      AnimatorController::LoadFile(config::PackagedDataDir() / "ui" / "animators" / (name + ".json"), &error);
  // A failure is not cached, so the next request for the name reads the file and logs again.
  if (!c) {
    engine::Log::Error("animator controller '" + name + "' does not load: " + error);
    return nullptr;
  }
  cache.emplace(name, c);
  return c;
}

void Node::RegisterTemplate(const std::string& name, TemplateBuilder builder) {
  // The lambda owns the builder for as long as the engine keeps the template. Making the Node
  // first gives the object its rect transform before the builder runs.
  engine::Engine::Require().RegisterTemplate(name, [b = std::move(builder)](engine::GameObject& go) {
    Node n(go);
    b(n);
  });
}

Node Node::Instantiate(const std::string& name, engine::GameObject* parent) {
  engine::GameObject* go = engine::Engine::Require().Instantiate(name, parent);
  return go ? Node(*go) : Node();
}

}  // namespace platform::ui
