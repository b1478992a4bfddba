/*
 * Hands input events and posted work over to the engine's frame. Producers append under a lock and
 * publish the new size in an atomic; the consumer reads that size first and, when it is not zero,
 * takes the whole queue by swap and handles it outside the lock. ApplyInput turns events into
 * pointer flags that last one frame, so EndInputFrame has to clear them before the next batch is
 * applied.
 */
#include "platform/engine/World.h"

#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace platform::engine {
namespace {
// Created on first use, so it is ready even for code that runs from a static initializer.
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

// Destroys the old world, so a reference taken earlier from Default() must not be used afterwards.
void World::ResetDefault() { DefaultSlot() = std::make_unique<World>(); }

void World::PushInput(const InputEvent& event) {
  std::lock_guard lock(inputMutex_);
  queued_.push_back(event);
  queuedCount_.store(queued_.size(), std::memory_order_release);
}

size_t World::QueuedInputCount() const {
  std::lock_guard lock(inputMutex_);
  return queued_.size();
}

std::vector<InputEvent> World::ApplyInput() {
  std::vector<InputEvent> batch;
  // An event pushed after this read is applied on the next frame, as one pushed just
  // after the lock would be.
  if (queuedCount_.load(std::memory_order_acquire) == 0) {
    frameEvents_.clear();
    return batch;
  }
  {
    std::lock_guard lock(inputMutex_);
    batch.swap(queued_);
    queuedCount_.store(0, std::memory_order_relaxed);
  }
  bool back = false;
  for (const InputEvent& e : batch) {
    switch (e.type) {
      case InputEvent::Type::PointerDown:
        // Only a change of held sets a flag: a press and release in one batch end with down and up
        // true and held false, while a repeated press adds nothing.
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
        back = true;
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
  // Raised after the loop so handlers see the whole batch applied; two back presses in one batch
  // emit once.
  if (back) backKeyPressed_.Emit();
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
  postedCount_.store(posted_.size(), std::memory_order_release);
}

size_t World::Drain() {
  // Work posted after this read runs on the next drain, as work posted just after the
  // lock would.
  if (postedCount_.load(std::memory_order_acquire) == 0) return 0;
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(postMutex_);
    batch.swap(posted_);
    postedCount_.store(0, std::memory_order_relaxed);
  }
  // The lock is released by now, so work may call Post; what it adds waits for the next drain.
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
