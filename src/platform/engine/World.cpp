#include "platform/engine/World.h"

#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace platform::engine {
namespace {
std::unique_ptr<World>& DefaultSlot() {
  static std::unique_ptr<World> world = std::make_unique<World>();
  return world;
}
}  // namespace

World& World::Default() { return *DefaultSlot(); }

World& World::Current() {
  if (Engine* e = Engine::Current()) return e->GetWorld();
  return Default();
}

void World::ResetDefault() { DefaultSlot() = std::make_unique<World>(); }

void World::PushInput(const InputEvent& event) {
  std::lock_guard lock(inputMutex_);
  queued_.push_back(event);
}

size_t World::QueuedInputCount() const {
  std::lock_guard lock(inputMutex_);
  return queued_.size();
}

std::vector<InputEvent> World::ApplyInput() {
  std::vector<InputEvent> batch;
  {
    std::lock_guard lock(inputMutex_);
    batch.swap(queued_);
  }
  for (const InputEvent& e : batch) {
    switch (e.type) {
      case InputEvent::Type::PointerDown:
        if (!pointer_.held) pointer_.down = true;
        pointer_.held = true;
        pointer_.position = e.position;
        break;
      case InputEvent::Type::PointerUp:
        if (pointer_.held) pointer_.up = true;
        pointer_.held = false;
        pointer_.position = e.position;
        break;
      case InputEvent::Type::PointerMove:
        pointer_.position = e.position;
        break;
      case InputEvent::Type::BackKey:
        pointer_.back = true;
        break;
      case InputEvent::Type::Quit:
        app_.quit = true;
        break;
      case InputEvent::Type::Focus:
      case InputEvent::Type::Pause:
        break;  // the engine tells its components
    }
  }
  frameEvents_ = batch;
  return batch;
}

void World::EndInputFrame() {
  pointer_.down = pointer_.up = pointer_.back = false;
  frameEvents_.clear();
}

void World::Post(std::function<void()> work) {
  if (!work) return;
  std::lock_guard lock(postMutex_);
  posted_.push_back(std::move(work));
}

size_t World::Drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(postMutex_);
    batch.swap(posted_);
  }
  for (auto& w : batch) {
    try {
      w();
    } catch (const std::exception& ex) {
      Log::Exception(std::string("dispatched work: ") + ex.what());
    }
  }
  return batch.size();
}

}  // namespace platform::engine
