/*
 * Keeps a component's on/off state and pass choice; setters store the flag first, then have the
 * running Engine re-read it to update its pass lists.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HierarchyHook.h"

namespace platform::engine {

const char* DisableReasonName(DisableReason reason) {
  switch (reason) {
    case DisableReason::Behaviour: return "Behaviour";
    case DisableReason::Hierarchy: return "Hierarchy";
    case DisableReason::Destroy: return "Destroy";
  }
  return "?";
}

Component::~Component() = default;

Transform& Component::GetTransform() const { return gameObject_->GetTransform(); }

const std::string& Component::Name() const { return gameObject_->Name(); }
void Component::SetName(std::string name) { gameObject_->SetName(std::move(name)); }

bool Component::IsActiveAndEnabled() const {
  return IsAlive() && gameObject_ && gameObject_->ActiveInHierarchy() && Enabled();
}

void Component::SetFrameHooks(unsigned hooks) {
  // Application event bits are dropped: 0x13 becomes 0x3.
  const auto wanted = static_cast<uint8_t>(hooks & kEveryFrameHook);
  if (frameHooks_ == wanted) return;
  frameHooks_ = wanted;
  // Without an engine or object the value is just stored; Engine::Register reads it on attaching.
  if (Engine* e = Engine::Current(); e && gameObject_) e->RefreshFrameHooks(this);
}

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  NotifyHierarchyChanged(gameObject_);
  Engine* e = Engine::Current();
  // Runs even on an inactive object; it may call OnStopRunning, so the state is tested afterwards.
  if (e && IsAlive() && gameObject_) e->RefreshRunning(this);
  // Before Awake no callback is due: the engine calls OnEnable after Awake if still enabled.
  if (!IsAlive() || !gameObject_ || !gameObject_->ActiveInHierarchy() || !HasAwoken()) return;
  if (!e) return;
  if (enabled && !enableCalled_) e->CallEnable(this);
  if (!enabled && enableCalled_) e->CallDisable(this, DisableReason::Behaviour);
}

}  // namespace platform::engine
