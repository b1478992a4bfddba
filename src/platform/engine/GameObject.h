#pragma once
// Game objects: a named node of a scene with children in sibling order, an active
// flag, a transform and components. Objects are owned by their parent (or scene);
// game code holds raw pointers within a frame and Handle<> across frames.
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace platform::engine {

class Scene;
class GameObject;

// The children of an object (or the roots of a scene) in sibling order. Moving one to
// either end is constant time: it takes a key below the first or above the last, and
// the list is sorted by key the next time its order is read. Pools move an object to
// an end at every get and return, many times a frame, while the order is read at most
// once a frame.
class SiblingOrder {
 public:
  using List = std::vector<std::unique_ptr<GameObject>>;

  size_t size() const { return list_.size(); }
  bool empty() const { return list_.empty(); }
  // The objects in sibling order.
  const List& Ordered() const {
    if (unsorted_) Sort();
    return list_;
  }
  GameObject* At(size_t index) const { return index < list_.size() ? Ordered()[index].get() : nullptr; }
  GameObject* Last() const { return list_.empty() ? nullptr : Ordered().back().get(); }

  void Append(std::unique_ptr<GameObject> object);
  // The object taken out of the list (nullptr when it is not in it); the others keep their order.
  std::unique_ptr<GameObject> Take(const GameObject* object);
  size_t IndexOf(const GameObject* object) const;
  void MoveToFirst(GameObject* object);
  void MoveToLast(GameObject* object);
  void MoveTo(GameObject* object, size_t index);  // clamped to the last place
  void Clear() { list_.clear(); }

 private:
  void Sort() const;
  mutable List list_;
  mutable bool unsorted_ = false;
  int64_t first_ = 0;  // the lowest key handed out
  int64_t last_ = -1;  // the highest
};

// Placement of a game object: local position, scale and rotation (only z turns the
// plane); world values compose the parents'.
class Transform {
 public:
  explicit Transform(GameObject* owner) : owner_(owner) {}

  GameObject& GetGameObject() const { return *owner_; }
  Transform* Parent() const;

  Vector3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 v) {
    localPosition_ = v;
    NotePlain();
  }
  Vector3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vector3 v) {
    localScale_ = v;
    NotePlain();
  }
  // Degrees; only z affects the world transform.
  Vector3 LocalEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vector3 v) {
    localEuler_ = v;
    NotePlain();
  }

  // A watched transform moves a process-wide count at every write of its local values
  // (the same values again included), so a reader that keeps what a few transforms held
  // knows they were not written while the count stays, without touching them. Watching
  // is for good: a transform that is no longer of interest only costs a reader a look.
  void Watch() const { watched_ = true; }
  bool Watched() const { return watched_; }
  static uint64_t WatchedWrites() { return watchedWrites_; }

  Vector3 Position() const;
  void SetPosition(Vector3 world);
  // SetPosition({x, y, Position().z}) in one walk up the parents.
  void SetPositionXY(float x, float y);
  Vector3 EulerAngles() const;
  void SetEulerAngles(Vector3 world);
  // Product of the scales up the hierarchy.
  Vector3 LossyScale() const;

  // Local point of this transform to world space, and back.
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;

 private:
  // One level: a point of this transform's space in its parent's, and back.
  Vector3 ToParent(Vector3 local) const;
  Vector3 FromParent(Vector3 inParent) const;
  // Whether this level leaves a point as it is: at +0 (x - +0 is x, also for -0),
  // scale 1 (x / 1 is x) and no turn. Most of the battle's parents are such levels.
  static bool PlusZero(float x) { return x == 0 && !std::signbit(x); }
  // Whether every level above is such a level (true at a root).
  bool PlainAbove() const;
  // Every write of the local values comes through here.
  void NotePlain() {
    plain_ = PlusZero(localPosition_.x) && PlusZero(localPosition_.y) && PlusZero(localPosition_.z) &&
             localScale_ == Vector3::One() && localEuler_.z == 0;
    if (watched_) ++watchedWrites_;
  }

  // Only ever compared for equality, so it needs no reset between engines.
  static inline uint64_t watchedWrites_ = 0;

  GameObject* owner_;
  Vector3 localPosition_{};
  Vector3 localScale_ = Vector3::One();
  Vector3 localEuler_{};
  bool plain_ = true;
  mutable bool watched_ = false;
};

class GameObject : public Object {
 public:
  // A new active object at the root of the active scene (or under parent).
  static GameObject* Create(std::string name, GameObject* parent = nullptr);
  // The first active object of this name ("A/B" is a path from a root), or nullptr.
  static GameObject* Find(std::string_view nameOrPath);

  ~GameObject() override;

  Transform& GetTransform() { return transform_; }
  const Transform& GetTransform() const { return transform_; }
  Scene* GetScene() const { return scene_; }

  // Hierarchy and sibling order.
  GameObject* Parent() const { return parent_; }
  // Moves under a new parent (nullptr: scene root), appended last. worldPositionStays
  // keeps the world position. Refused (false, logged) when it would make a cycle.
  bool SetParent(GameObject* parent, bool worldPositionStays = true);
  size_t ChildCount() const { return children_.size(); }
  GameObject* GetChild(size_t index) const { return children_.At(index); }
  // Direct or nested child by name or "A/B" path, inactive ones included.
  GameObject* FindChild(std::string_view nameOrPath) const;
  size_t SiblingIndex() const;
  void SetSiblingIndex(size_t index);  // clamped to the last place
  void SetAsFirstSibling();
  void SetAsLastSibling();
  bool IsChildOf(const GameObject* ancestor) const;

  // Activation.
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // Not saved or shown in editors' listings; the game uses it for helper objects.
  bool Hidden() const { return hidden_; }
  void SetHidden(bool hidden) { hidden_ = hidden; }
  // Keeps this object's root across single-mode scene loads.
  void DontDestroyOnLoad();
  bool SurvivesSceneLoad() const;

  // Components.
  template <typename T, typename... Args>
  T* AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    AttachComponent(std::move(owned), Component::FrameHooksOf<T>() | Component::ApplicationHooksOf<T>());
    return raw;
  }
  template <typename T>
  T* GetComponent() const {
    // The UI and battle passes ask every object for the same few types each frame; a
    // dynamic_cast that misses compares type names, so answers are remembered per type.
    const std::type_info* type = &typeid(T);
    for (Lookup& l : lookups_) {
      if (l.type != type) continue;
      if (!l.from || (l.from->IsAlive() && !l.from->IsDestroyRequested())) return static_cast<T*>(l.found);
      l = Find<T>();
      return static_cast<T*>(l.found);
    }
    if (lookups_.size() >= kMaxLookups) lookups_.clear();
    lookups_.push_back(Find<T>());
    return static_cast<T*>(lookups_.back().found);
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (c->IsAlive() && !c->IsDestroyRequested())
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  template <typename T>
  T* GetOrAddComponent() {
    if (T* t = GetComponent<T>()) return t;
    return AddComponent<T>();
  }
  // Depth-first over this object and its descendants.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (includeInactive || activeInHierarchy_)
      if (T* t = GetComponent<T>()) return t;
    for (auto& child : children_.Ordered())
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  size_t ComponentCount() const { return components_.size(); }

  // Emitted when the object is destroyed, after its components' OnDestroy.
  Signal<>& Destroyed() { return destroyed_; }

 private:
  friend class Engine;
  friend class Scene;
  friend class SiblingOrder;
  explicit GameObject(std::string name);

  // One remembered GetComponent answer. A component found stays the answer while it
  // lives: components are only appended, so no earlier one can appear; an answer of
  // none holds until a component is added. Both lapse when a component is removed.
  struct Lookup {
    const std::type_info* type;
    Component* from;  // nullptr: none found
    void* found;      // `from` as the type asked for
  };
  static constexpr size_t kMaxLookups = 12;
  template <typename T>
  Lookup Find() const {
    for (auto& c : components_)
      if (c->IsAlive() && !c->IsDestroyRequested())
        if (auto* t = dynamic_cast<T*>(c.get())) return {&typeid(T), c.get(), static_cast<void*>(t)};
    return {&typeid(T), nullptr, nullptr};
  }
  void ForgetLookups() { lookups_.clear(); }

  void AttachComponent(std::unique_ptr<Component> component, unsigned hooks);
  SiblingOrder& SiblingList() const;

  Transform transform_;
  Scene* scene_ = nullptr;
  GameObject* parent_ = nullptr;
  SiblingOrder children_;
  int64_t siblingKey_ = 0;  // this object's place among its siblings
  std::vector<std::unique_ptr<Component>, PoolAllocator<std::unique_ptr<Component>>> components_;
  mutable std::vector<Lookup, PoolAllocator<Lookup>> lookups_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool hidden_ = false;
  Signal<> destroyed_;
};

template <typename T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}

}  // namespace platform::engine
