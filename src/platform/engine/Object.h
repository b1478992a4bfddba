#pragma once
// Base of everything that lives in a scene (game objects and components), and the
// weak Handle used to ask whether such a thing still exists.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>

#include "platform/engine/BlockPool.h"

namespace platform::engine {

// Shared by an object and every Handle to it; cleared when the object is destroyed.
struct ObjectLife {
  bool alive = true;
};

class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // Objects and components come from the engine's block pool: a scene's teardown hands
  // its memory back to the pool, not block by block to the C library.
  static void* operator new(std::size_t bytes) { return PoolAllocate(bytes); }
  static void operator delete(void* block) noexcept { PoolFree(block); }
  static void* operator new(std::size_t bytes, std::align_val_t align) { return ::operator new(bytes, align); }
  static void operator delete(void* block, std::align_val_t align) noexcept { ::operator delete(block, align); }

  virtual const std::string& Name() const { return name_; }
  virtual void SetName(std::string name) { name_ = std::move(name); }
  uint64_t InstanceId() const { return instanceId_; }
  // False once the object has been destroyed (its callbacks have run).
  bool IsAlive() const { return life_->alive; }
  // Destroy() was called and the object goes away at the end of the frame.
  bool IsDestroyRequested() const { return destroyRequested_; }
  const std::shared_ptr<ObjectLife>& Life() const { return life_; }

 protected:
  explicit Object(std::string name = {});

 private:
  friend class Engine;
  std::string name_;
  uint64_t instanceId_;
  std::shared_ptr<ObjectLife> life_;
  bool destroyRequested_ = false;
};

// Destroys a game object (with its children and components) or one component at
// the end of the current frame. Safe to call during any callback, and more than once.
void Destroy(Object* object);
// Destroys at once; for scene set-up and tear-down, not from the object's own callbacks.
void DestroyImmediate(Object* object);

// A weak reference to a scene object: tests false, and Get() gives nullptr, once the
// object has been destroyed, so a stale handle can never reach freed memory.
template <typename T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : ptr_(object), life_(object ? object->Life() : nullptr) {}

  T* Get() const { return life_ && life_->alive ? ptr_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  void Reset() {
    ptr_ = nullptr;
    life_.reset();
  }
  // Two handles are equal when they name the same live object, or are both gone.
  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Handle& a, std::nullptr_t) { return a.Get() == nullptr; }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<ObjectLife> life_;
};

}  // namespace platform::engine
