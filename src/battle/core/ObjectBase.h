#pragma once
// Things on the field: a field position and a velocity moved under optional gravity,
// the pooled battle object that the tick updates and that ends itself, and the two
// interfaces a pooled type may answer.
#include <compare>
#include <functional>
#include <string_view>

#include "battle/core/FieldManager.h"
#include "battle/core/Sorting.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Signal.h"

namespace Orvane::MainGame {

class IPoolObject {
 public:
  virtual ~IPoolObject() = default;
  // Drops the per-use state, so nothing of one use leaks into the next.
  virtual void ClearContent() = 0;
};

class IUniquePoolObject : public IPoolObject {
 public:
  // Called instead of activating or deactivating the scene object.
  virtual void SetActive(bool isActive) = 0;
};

class ObjectBase : public platform::engine::Behaviour {
 public:
  // Not virtual: read many times a tick, and no object keeps its position elsewhere.
  Vector3 Position() const { return position_; }
  // Stores the field position and places the drawn object there, at its own depth.
  virtual void SetPosition(Vector3 position);
  void SetPosition(float x, float y, float z) { SetPosition(Vector3{x, y, z}); }
  void SetPositionX(float x) { SetPosition(Vector3{x, Position().y, Position().z}); }
  void SetPositionY(float y) { SetPosition(Vector3{Position().x, y, Position().z}); }
  void SetPositionXZ(float x, float z) { SetPosition(Vector3{x, Position().y, z}); }
  void AddPositionX(float x) { SetPosition(Position() + Vector3{MoveDirection() * x, 0, 0}); }
  void AddPositionXY(float x, float y) { SetPosition(Position() + Vector3{MoveDirection() * x, y, 0}); }
  void AddPositionXZ(float x, float z) { SetPosition(Position() + Vector3{MoveDirection() * x, 0, z}); }

  Vector3 Velocity() const { return velocity_; }
  void SetVelocity(Vector3 velocity) { velocity_ = velocity; }
  void SetVelocity(float x, float y, float z) { velocity_ = {x, y, z}; }
  void SetVelocityX(float x) { velocity_.x = x; }
  void SetVelocityY(float y) { velocity_.y = y; }
  void SetVelocityXZ(float x, float z) {
    velocity_.x = x;
    velocity_.z = z;
  }

  // 1: positive x speeds move right.
  virtual float MoveDirection() const { return 1.0f; }
  virtual float Gravity() const { return -9.81f; }
  bool IsGravity() const { return isGravity_; }
  void SetIsGravity(bool isGravity) { isGravity_ = isGravity; }

  // One step of motion; no ground test here.
  void Movement(float deltaTime);

 protected:
  // SetPosition's own work, inline where an override adds to it: the place writes are
  // among the battle's most frequent calls.
  void PlaceAt(Vector3 position) {
    position_ = position;
    // The drawn object keeps its own depth.
    const Vector3 screen = FieldManager::FieldToScreenPosition(position, 0);
    GetGameObject().GetTransform().SetPositionXY(screen.x, screen.y);
  }

  Vector3 position_{};
  Vector3 velocity_{};
  bool isGravity_ = false;
};

// A battle object's pool key: its class (the type's name, which lives as long as the
// program) and a number.
struct BattleObjectKey {
  std::string_view className;
  int number = 0;
  friend auto operator<=>(const BattleObjectKey&, const BattleObjectKey&) = default;
};

class BattleObjectBase : public ObjectBase, public IPoolObject {
 public:
  platform::engine::Signal<BattleObjectBase&> OnDestroyCallback;

  using ObjectBase::SetPosition;
  // Every move re-sorts the object by its depth.
  void SetPosition(Vector3 position) override;

  // Once on the template of a key.
  virtual void OriginalInitialize() {}
  // Once on each new instance.
  virtual void Initialize() {}
  // Once per battle tick while active: one tick of motion.
  virtual void ObjectUpdate();
  virtual void SetSortingOrder(int /*order*/) {}
  void ClearContent() override {
    OnDestroyCallback.Clear();
    returnAction_ = nullptr;
  }
  // Ends the object: deactivated, then its listeners hear of it, then it goes back to
  // the pool that handed it out. Returned after the listeners, so that every listener
  // runs and none sees the object handed out again.
  void Destroy();
  // The pool's return of this use, run once by Destroy.
  void SetReturnAction(std::function<void(BattleObjectBase&)> action) { returnAction_ = std::move(action); }
  // The key of the sub-pool this instance belongs to, set when it is made.
  const BattleObjectKey& PoolKey() const { return poolKey_; }
  void SetPoolKey(BattleObjectKey key) { poolKey_ = key; }

 protected:
  // BattleObjectBase::SetPosition's work, inline for the overrides.
  void PlaceAndSort(Vector3 position) {
    PlaceAt(position);
    SetSortingOrder(Sorting::Order(position.z));
  }

 private:
  BattleObjectKey poolKey_;
  std::function<void(BattleObjectBase&)> returnAction_;
};

}  // namespace Orvane::MainGame
