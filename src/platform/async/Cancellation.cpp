/*
 * Carries a cancellation from a source to the callbacks registered on its tokens, all sharing one
 * CancelState. Registering stores a callback under an id; cancelling marks the state and runs the
 * stored list. Linked and per-component sources build on this, cancelled by a callback on another
 * token or by a component's Destroyed signal.
 */
#include "platform/async/Cancellation.h"

#include <map>

#include "platform/async/Runtime.h"
#include "platform/engine/Component.h"
#include "platform/engine/Log.h"

namespace platform::async {

void detail::CancelState::Cancel() {
  if (canceled) return;
  // Set before the callbacks run, so one that cancels the same source again returns at the check
  // above.
  canceled = true;
  // Callbacks registered while this runs run at once (see Register).
  auto list = std::move(callbacks);
  callbacks.clear();
  for (auto& [id, cb] : list) {
    try {
      cb();
    } catch (const std::exception& ex) {
      engine::Log::Exception(std::string("cancellation callback: ") + ex.what());
    }
  }
}

void CancellationRegistration::Release() {
  if (auto s = state_.lock())
    std::erase_if(s->callbacks, [this](auto& p) { return p.first == id_; });
  state_.reset();
  id_ = 0;
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
  if (!state_ || !callback) return {};
  if (state_->canceled) {
    callback();
    return {};
  }
  // Ids start at 1 (lastId 0 becomes 1), because id 0 marks a registration with nothing to remove.
  uint64_t id = ++state_->lastId;
  state_->callbacks.emplace_back(id, std::move(callback));
  return CancellationRegistration(state_, id);
}

CancellationTokenSource CancellationTokenSource::CreateLinked(const CancellationToken& a, const CancellationToken& b) {
  CancellationTokenSource linked;
  // Weak, so callbacks left on a and b do not keep the linked state alive. If a is already
  // cancelled, Register runs cancel at once.
  std::weak_ptr<detail::CancelState> weak = linked.state_;
  auto cancel = [weak] {
    if (auto s = weak.lock()) s->Cancel();
  };
  a.Register(cancel);
  b.Register(cancel);
  return linked;
}

namespace {
// One token source per component, created on first request.
struct DestroyTokens : Runtime::Extension {
  struct Entry {
    CancellationTokenSource source;
    engine::Handle<engine::Component> component;
    uint64_t connection;
  };
  std::map<engine::Component*, Entry> entries;
  void OnShutdown() override {
    // Components are destroyed after this; their Destroyed signals still cancel.
  }
};
}  // namespace

CancellationToken GetCancellationTokenOnDestroy(engine::Component& component) {
  if (!component.IsAlive()) {
    CancellationTokenSource gone;
    gone.Cancel();
    return gone.Token();
  }
  auto& ext = Runtime::Get().Ext<DestroyTokens>();
  auto it = ext.entries.find(&component);
  // A later component can reuse an address, so an entry counts only if its handle still resolves
  // to this one.
  if (it != ext.entries.end() && it->second.component.Get() == &component) return it->second.source.Token();
  if (it != ext.entries.end()) ext.entries.erase(it);
  DestroyTokens::Entry entry{CancellationTokenSource(), engine::Handle<engine::Component>(&component), 0};
  engine::Component* key = &component;
  // Shares its state with the entry's source, so the handler can still cancel after erasing the
  // entry.
  CancellationTokenSource source = entry.source;
  entry.connection = component.Destroyed().Connect([key, source]() mutable {
    if (Runtime* rt = Runtime::TryGet()) rt->Ext<DestroyTokens>().entries.erase(key);
    source.Cancel();
  });
  CancellationToken token = entry.source.Token();
  ext.entries.emplace(key, std::move(entry));
  return token;
}

}  // namespace platform::async
