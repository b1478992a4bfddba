/*
 * Gives each object an id from the current world and a shared life flag, and passes destruction on
 * to the current engine; with no engine running, both destroy calls do nothing.
 */
#include "platform/engine/Object.h"

#include "platform/engine/Engine.h"
#include "platform/engine/World.h"

namespace platform::engine {
Object::Object(std::string name)
    : name_(std::move(name)), instanceId_(World::Current().NextInstanceId()), life_(std::allocate_shared<ObjectLife>(PoolAllocator<ObjectLife>{})) {}

// Handles share ownership of the flag, so they can still read it after the object is gone.
Object::~Object() { life_->alive = false; }

void Destroy(Object* object) {
  if (!object || !object->IsAlive()) return;
  if (Engine* e = Engine::Current()) e->RequestDestroy(object);
}

void DestroyImmediate(Object* object) {
  if (!object || !object->IsAlive()) return;
  if (Engine* e = Engine::Current()) e->DestroyNow(object);
}

}  // namespace platform::engine
