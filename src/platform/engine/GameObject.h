#pragma once
// Game objects: a named node of a scene with children in sibling order, an active
// flag, a transform and components. Objects are owned by their parent (or scene);
// game code holds raw pointers within a frame and Handle<> across frames.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace platform::engine {

class Scene;

// Placement of a game object: local position, scale and rotation (only z turns the
// plane); world values compose the parents'.
class Transform {
 public:
  explicit Transform(GameObject* owner) : owner_(owner) {}

  GameObject& GetGameObject() const { return *owner_; }
  Transform* Parent() const;

  Vector3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 v) { localPosition_ = v; }
  Vector3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vector3 v) { localScale_ = v; }
  // Degrees; only z affects the world transform.
  Vector3 LocalEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vector3 v) { localEuler_ = v; }

  Vector3 Position() const;
  void SetPosition(Vector3 world);
  Vector3 EulerAngles() const;
  void SetEulerAngles(Vector3 world);
  // Product of the scales up the hierarchy.
  Vector3 LossyScale() const;

  // Local point of this transform to world space, and back.
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;

 private:
  GameObject* owner_;
  Vector3 localPosition_{};
  Vector3 localScale_ = Vector3::One();
  Vector3 localEuler_{};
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
  GameObject* GetChild(size_t index) const;
  // Direct or nested child by name or "A/B" path, inactive ones included.
  GameObject* FindChild(std::string_view nameOrPath) const;
  size_t SiblingIndex() const;
  void SetSiblingIndex(size_t index);  // clamped to the last place
  void SetAsFirstSibling() { SetSiblingIndex(0); }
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
    AttachComponent(std::move(owned), Component::FrameHooksOf<T>());
    return raw;
  }
  template <typename T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (c->IsAlive() && !c->IsDestroyRequested())
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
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
    for (auto& child : children_)
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  size_t ComponentCount() const { return components_.size(); }

  // Emitted when the object is destroyed, after its components' OnDestroy.
  Signal<>& Destroyed() { return destroyed_; }

 private:
  friend class Engine;
  friend class Scene;
  explicit GameObject(std::string name);
  void AttachComponent(std::unique_ptr<Component> component, unsigned frameHooks);
  std::vector<std::unique_ptr<GameObject>>& SiblingList() const;

  Transform transform_;
  Scene* scene_ = nullptr;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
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
