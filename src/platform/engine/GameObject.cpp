#include "platform/engine/GameObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/Engine.h"
#include "platform/engine/HierarchyHook.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"

namespace platform::engine {

namespace {
HierarchyChangedHook gHierarchyChanged = nullptr;
}  // namespace

void SetHierarchyChangedHook(HierarchyChangedHook hook) { gHierarchyChanged = hook; }
void NotifyHierarchyChanged(const GameObject* changed) {
  if (gHierarchyChanged != nullptr) gHierarchyChanged(changed);
}

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

Vector2 Rotate(float x, float y, float degrees) {
  if (degrees == 0) return {x, y};
  float r = degrees * kDegToRad;
  float c = std::cos(r), s = std::sin(r);
  return {x * c - y * s, x * s + y * c};
}

// First path segment and the rest of an "A/B/C" path.
std::pair<std::string_view, std::string_view> SplitPath(std::string_view path) {
  size_t slash = path.find('/');
  if (slash == std::string_view::npos) return {path, {}};
  return {path.substr(0, slash), path.substr(slash + 1)};
}


}  // namespace

// ---- Transform ----

Transform* Transform::Parent() const {
  GameObject* p = owner_->Parent();
  return p ? &p->GetTransform() : nullptr;
}

Vector3 Transform::LossyScale() const {
  Vector3 s = localScale_;
  for (Transform* p = Parent(); p; p = p->Parent()) {
    Vector3 ps = p->localScale_;
    s = {s.x * ps.x, s.y * ps.y, s.z * ps.z};
  }
  return s;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  Vector3 v = local;
  // A plain level's step is v * 1, no turn, v + (+0): the sum alone gives the same floats.
  for (const Transform* t = this; t; t = t->Parent()) v = t->plain_ ? v + t->localPosition_ : t->ToParent(v);
  return v;
}

Vector3 Transform::ToParent(Vector3 local) const {
  Vector3 scaled{local.x * localScale_.x, local.y * localScale_.y, local.z * localScale_.z};
  Vector2 r = Rotate(scaled.x, scaled.y, localEuler_.z);
  return {r.x + localPosition_.x, r.y + localPosition_.y, scaled.z + localPosition_.z};
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  // Root first. Chains are short: a few levels live on the stack, and the rest of a
  // deeper one is worked out by the same call on the level past them.
  constexpr int kLevels = 16;
  const Transform* chain[kLevels];
  int n = 0;
  const Transform* t = this;
  for (; t && n < kLevels; t = t->Parent()) chain[n++] = t;
  Vector3 v = t ? t->InverseTransformPoint(world) : world;
  while (n > 0) {
    const Transform* level = chain[--n];
    if (!level->plain_) v = level->FromParent(v);
  }
  return v;
}

Vector3 Transform::FromParent(Vector3 inParent) const {
  Vector3 d = inParent - localPosition_;
  Vector2 r = Rotate(d.x, d.y, -localEuler_.z);
  // Most levels have a scale of 1; v / 1 is v exactly, and a division is slow.
  auto div = [](float v, float s) { return s == 1 ? v : s == 0 ? 0.0f : v / s; };
  return {div(r.x, localScale_.x), div(r.y, localScale_.y), div(d.z, localScale_.z)};
}

bool Transform::PlainAbove() const {
  // Up the objects themselves: each level is one load fewer than through Parent().
  const GameObject* level = owner_->Parent();
  while (level && level->GetTransform().plain_) level = level->Parent();
  return level == nullptr;
}

Vector3 Transform::Position() const {
  const Transform* p = Parent();
  if (!p) return localPosition_;
  // Over a chain of plain levels every step adds +0: once gives the same floats.
  return PlainAbove() ? localPosition_ + Vector3{} : p->TransformPoint(localPosition_);
}

void Transform::SetPosition(Vector3 world) {
  // Plain levels leave a point as it is, so under a chain of them the world point is the
  // local one; the battle's objects all sit under such chains.
  SetLocalPosition(PlainAbove() ? world : Parent()->InverseTransformPoint(world));
}

namespace {

// Out of line, so that the common write under plain levels needs no stack frame.
[[gnu::noinline]] void SetPositionKeepingDepth(Transform& t, float x, float y) {
  t.SetPosition({x, y, t.Position().z});
}

}  // namespace

void Transform::SetPositionXY(float x, float y) {
  if (!PlainAbove()) return SetPositionKeepingDepth(*this, x, y);
  // Under plain levels Position().z is the local z plus +0, and the world point is the local one.
  SetLocalPosition({x, y, owner_->Parent() ? localPosition_.z + 0.0f : localPosition_.z});
}

Vector3 Transform::EulerAngles() const {
  float z = localEuler_.z;
  for (Transform* p = Parent(); p; p = p->Parent()) z += p->localEuler_.z;
  return {localEuler_.x, localEuler_.y, z};
}

void Transform::SetEulerAngles(Vector3 world) {
  float parentZ = 0;
  for (Transform* p = Parent(); p; p = p->Parent()) parentZ += p->localEuler_.z;
  SetLocalEulerAngles({world.x, world.y, world.z - parentZ});
}

// ---- SiblingOrder ----

void SiblingOrder::Sort() const {
  std::sort(list_.begin(), list_.end(), [](const auto& a, const auto& b) { return a->siblingKey_ < b->siblingKey_; });
  unsorted_ = false;
}

void SiblingOrder::Append(std::unique_ptr<GameObject> object) {
  object->siblingKey_ = ++last_;
  if (list_.empty()) first_ = last_;
  list_.push_back(std::move(object));
}

std::unique_ptr<GameObject> SiblingOrder::Take(const GameObject* object) {
  // From the back: shutdown and unload take the last object each time, so emptying a
  // list stays linear in its objects.
  auto it = std::find_if(list_.rbegin(), list_.rend(), [&](auto& p) { return p.get() == object; });
  if (it == list_.rend()) return nullptr;
  std::unique_ptr<GameObject> owned = std::move(*it);
  list_.erase(std::next(it).base());
  return owned;
}

size_t SiblingOrder::IndexOf(const GameObject* object) const {
  const List& list = Ordered();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == object) return i;
  return 0;
}

void SiblingOrder::MoveToFirst(GameObject* object) {
  if (object->siblingKey_ == first_) return;
  object->siblingKey_ = --first_;
  unsorted_ = true;
}

void SiblingOrder::MoveToLast(GameObject* object) {
  if (object->siblingKey_ == last_) return;
  object->siblingKey_ = ++last_;
  unsorted_ = true;
}

void SiblingOrder::MoveTo(GameObject* object, size_t index) {
  if (list_.empty()) return;
  if (index >= list_.size()) index = list_.size() - 1;
  if (index == 0) return MoveToFirst(object);
  if (index == list_.size() - 1) return MoveToLast(object);
  const size_t from = IndexOf(object);  // sorts
  if (from == index) return;
  auto at = [&](size_t i) { return list_.begin() + static_cast<std::ptrdiff_t>(i); };
  if (from < index)
    std::rotate(at(from), at(from + 1), at(index + 1));
  else
    std::rotate(at(index), at(from), at(from + 1));
  // Keys anew from 0, so the ends keep their constant-time moves.
  for (size_t i = 0; i < list_.size(); ++i) list_[i]->siblingKey_ = static_cast<int64_t>(i);
  first_ = 0;
  last_ = static_cast<int64_t>(list_.size()) - 1;
}

// ---- GameObject ----

GameObject::GameObject(std::string name) : Object(std::move(name)), transform_(this) {}

GameObject::~GameObject() {
  // Children first, then components, while this object is still whole.
  children_.Clear();
  lookups_.clear();
  components_.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  Engine& e = Engine::Require();
  std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
  GameObject* go = owned.get();
  if (parent) {
    go->parent_ = parent;
    go->scene_ = parent->scene_;
    go->activeInHierarchy_ = parent->activeInHierarchy_;
    parent->children_.Append(std::move(owned));
  } else {
    Scene* scene = e.TargetScene();
    go->scene_ = scene;
    scene->roots_.Append(std::move(owned));
  }
  return go;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
  Engine* e = Engine::Current();
  if (!e) return nullptr;
  // Plain names, not a structured binding: Clang 14 lets no lambda capture one.
  const auto split = SplitPath(nameOrPath);
  const std::string_view first = split.first;
  const std::string_view rest = split.second;
  auto search = [&](Scene* s) -> GameObject* {
    if (!s) return nullptr;
    for (auto& root : s->roots_.Ordered()) {
      if (!root->IsAlive() || !root->activeInHierarchy_) continue;
      if (rest.empty()) {
        if (root->Name() == nameOrPath) return root.get();
        // A bare name matches at any depth.
        std::vector<GameObject*> stack{root.get()};
        while (!stack.empty()) {
          GameObject* g = stack.back();
          stack.pop_back();
          if (g->activeInHierarchy_ && g->Name() == nameOrPath) return g;
          const auto& children = g->children_.Ordered();
          for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(it->get());
        }
      } else if (root->Name() == first) {
        GameObject* g = root->FindChild(rest);
        if (g && g->activeInHierarchy_) return g;
      }
    }
    return nullptr;
  };
  for (auto& s : e->scenes_)
    if (GameObject* g = search(s.get())) return g;
  return search(e->keepScene_.get());
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
  for (const GameObject* p = this; p; p = p->parent_)
    if (p == ancestor) return true;
  return false;
}

SiblingOrder& GameObject::SiblingList() const {
  return parent_ ? parent_->children_ : scene_->roots_;
}

bool GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (parent == parent_) {
    SetAsLastSibling();
    return true;
  }
  if (parent && parent->IsChildOf(this)) {
    Log::Error("SetParent refused: '" + parent->Name() + "' is '" + Name() + "' or one of its children");
    return false;
  }
  Engine& e = Engine::Require();
  Vector3 world = transform_.Position();
  Vector3 worldEuler = transform_.EulerAngles();
  std::unique_ptr<GameObject> owned = SiblingList().Take(this);

  Scene* newScene = parent ? parent->scene_ : (scene_ ? scene_ : e.TargetScene());
  parent_ = parent;
  std::vector<GameObject*> stack{this};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    g->scene_ = newScene;
    for (auto& c : g->children_.Ordered()) stack.push_back(c.get());
  }
  if (parent)
    parent->children_.Append(std::move(owned));
  else
    newScene->roots_.Append(std::move(owned));
  if (worldPositionStays) {
    transform_.SetPosition(world);
    transform_.SetEulerAngles(worldEuler);
  }

  bool was = activeInHierarchy_;
  bool parentActive = parent ? parent->activeInHierarchy_ : true;
  e.RefreshHierarchy(this, parentActive);
  if (activeInHierarchy_ && !was) e.Activate(this);
  if (!activeInHierarchy_ && was) e.Deactivate(this);
  NotifyHierarchyChanged();
  return true;
}

GameObject* GameObject::FindChild(std::string_view nameOrPath) const {
  auto [first, rest] = SplitPath(nameOrPath);
  for (auto& c : children_.Ordered()) {
    if (!c->IsAlive() || c->Name() != first) continue;
    if (rest.empty()) return c.get();
    if (GameObject* g = c->FindChild(rest)) return g;
  }
  return nullptr;
}

size_t GameObject::SiblingIndex() const { return SiblingList().IndexOf(this); }
void GameObject::SetSiblingIndex(size_t index) {
  SiblingList().MoveTo(this, index);
  NotifyHierarchyChanged(this);
}
void GameObject::SetAsFirstSibling() {
  SiblingList().MoveToFirst(this);
  NotifyHierarchyChanged(this);
}
void GameObject::SetAsLastSibling() {
  SiblingList().MoveToLast(this);
  NotifyHierarchyChanged(this);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  NotifyHierarchyChanged(this);
  bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
  bool now = parentActive && active;
  if (now == activeInHierarchy_) return;
  Engine& e = Engine::Require();
  e.RefreshHierarchy(this, parentActive);
  if (now)
    e.Activate(this);
  else
    e.Deactivate(this);
}

void GameObject::DontDestroyOnLoad() {
  GameObject* root = this;
  while (root->parent_) root = root->parent_;
  Engine& e = Engine::Require();
  Scene* keep = e.keepScene_.get();
  if (root->scene_ == keep) return;
  std::unique_ptr<GameObject> owned = root->scene_->roots_.Take(root);
  std::vector<GameObject*> stack{root};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    g->scene_ = keep;
    for (auto& c : g->children_.Ordered()) stack.push_back(c.get());
  }
  keep->roots_.Append(std::move(owned));
}

bool GameObject::SurvivesSceneLoad() const {
  Engine* e = Engine::Current();
  return e && scene_ == e->keepScene_.get();
}

void GameObject::AttachComponent(std::unique_ptr<Component> component, unsigned hooks) {
  Engine& e = Engine::Require();
  Component* c = component.get();
  c->gameObject_ = this;
  c->hooks_ = static_cast<uint8_t>(hooks & (unsigned{kEveryFrameHook} | unsigned{kEveryApplicationHook}));
  components_.push_back(std::move(component));
  ForgetLookups();
  e.Register(c);
  e.OnAttached(c);
}

}  // namespace platform::engine
