/*
 * Implements disposables as stored actions that run at most once, and sets that dispose their
 * items together. AddTo ties an item to an owner: the Destroyed signal disposes it, and the
 * returned handle disconnects from that signal and disposes it earlier. Adding to a set leaves the
 * disposal to the set's Remove, Clear or Dispose.
 */
#include "platform/async/Disposable.h"

#include <algorithm>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace platform::async {
namespace {

class ActionDisposable : public IDisposable {
 public:
  explicit ActionDisposable(std::function<void()> action) : action_(std::move(action)) {}
  void Dispose() override {
    if (!action_) return;
    // Taken out before the call, so an action that disposes its own handle finds nothing left to
    // run.
    auto a = std::move(action_);
    action_ = nullptr;
    a();
  }

 private:
  std::function<void()> action_;
};

// Bound to a signal of a scene object: disposing disconnects it.
template <typename Owner>
DisposablePtr Bind(DisposablePtr item, Owner& owner) {
  if (!item) return Disposable::Empty();
  if (!owner.IsAlive() || owner.IsDestroyRequested()) {
    item->Dispose();
    return item;
  }
  engine::Handle<Owner> handle(&owner);
  // The object keeps the subscription until it dies, even when the caller drops the handle.
  uint64_t id = owner.Destroyed().Connect([item] { item->Dispose(); });
  return Disposable::Create([item, handle, id] {
    if (Owner* o = handle.Get()) o->Destroyed().Disconnect(id);
    item->Dispose();
  });
}

}  // namespace

DisposablePtr Disposable::Create(std::function<void()> onDispose) {
  return std::make_shared<ActionDisposable>(std::move(onDispose));
}

DisposablePtr Disposable::Empty() { return std::make_shared<ActionDisposable>(nullptr); }

void CompositeDisposable::Add(DisposablePtr item) {
  if (!item) return;
  if (disposed_) {
    item->Dispose();
    return;
  }
  items_.push_back(std::move(item));
}

bool CompositeDisposable::Remove(const DisposablePtr& item) {
  auto it = std::find(items_.begin(), items_.end(), item);
  if (it == items_.end()) return false;
  // Keeps the item alive past the erase; it is disposed only after leaving the set, so its
  // disposal may change the set.
  DisposablePtr d = std::move(*it);
  items_.erase(it);
  d->Dispose();
  return true;
}

bool CompositeDisposable::Contains(const DisposablePtr& item) const {
  return std::find(items_.begin(), items_.end(), item) != items_.end();
}

void CompositeDisposable::Clear() {
  // An item's disposal may add to or remove from the set, so the loop runs over a moved-out list.
  auto items = std::move(items_);
  items_.clear();
  for (auto& d : items) d->Dispose();
}

void CompositeDisposable::Dispose() {
  if (disposed_) return;
  // Set before Clear, so an item added during a disposal is disposed at once instead of kept.
  disposed_ = true;
  Clear();
}

DisposablePtr AddTo(DisposablePtr item, engine::GameObject& owner) { return Bind(std::move(item), owner); }
DisposablePtr AddTo(DisposablePtr item, engine::Component& owner) { return Bind(std::move(item), owner); }
DisposablePtr AddTo(DisposablePtr item, CompositeDisposable& set) {
  set.Add(item);
  return item;
}

}  // namespace platform::async
