#include "platform/engine/Engine.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>

#include "platform/config/Settings.h"
#include "platform/engine/Application.h"
#include "platform/engine/HierarchyHook.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"

namespace platform::engine {
namespace {

std::vector<detail::ServiceDeclaration>& Declarations() {
  static std::vector<detail::ServiceDeclaration> list;
  return list;
}

// Index of each frame hook's list: the bit position of its FrameHook flag.
constexpr size_t kFixedUpdatePass = 0, kUpdatePass = 1, kLateUpdatePass = 2, kEndOfFramePass = 3;
static_assert(kEndOfFrameHook == 1u << kEndOfFramePass && kLateUpdateHook == 1u << kLateUpdatePass &&
              kUpdateHook == 1u << kUpdatePass && kFixedUpdateHook == 1u << kFixedUpdatePass);

// A phase's list: the bit position of its ServicePhase flag.
constexpr size_t kFixedStepEndPhase = 0, kFrameUpdatePhase = 1, kEndOfFramePhase = 2, kFrameStartPhase = 3;
static_assert(kFixedStepEnd == 1u << kFixedStepEndPhase && kFrameUpdate == 1u << kFrameUpdatePhase &&
              kEndOfFrame == 1u << kEndOfFramePhase && kFrameStart == 1u << kFrameStartPhase);
size_t PhaseIndex(ServicePhase phase) { return static_cast<size_t>(std::countr_zero(static_cast<unsigned>(phase))); }

// The virtual call of a phase's hook, for a service declared without its own: every
// entry of a phase's list then has a hook to call.
constexpr detail::ServiceHook kVirtualHooks[4] = {
    [](EngineService& s) { s.OnFixedStepEnd(); },
    [](EngineService& s) { s.OnFrameUpdate(); },
    [](EngineService& s) { s.OnEndOfFrame(); },
    [](EngineService& s) { s.OnFrameStart(); },
};

// The first entry of a hook's list at or after slot, and after it.
template <typename List>
auto LowerBound(List& list, size_t slot) {
  return std::lower_bound(list.begin(), list.end(), slot, [](const auto& l, size_t s) { return l.slot < s; });
}
template <typename List>
auto UpperBound(List& list, size_t slot) {
  return std::upper_bound(list.begin(), list.end(), slot, [](size_t s, const auto& l) { return s < l.slot; });
}

// Pre-order walk that tolerates callbacks adding children on the way; PreOrderChildren
// walks only below the object, for a walk that goes on after its own visit.
template <typename F>
void PreOrderChildren(GameObject* go, F& f);
template <typename F>
void PreOrder(GameObject* go, F&& f) {
  f(go);
  if (go->ChildCount() != 0) PreOrderChildren(go, f);
}
template <typename F>
void PreOrderChildren(GameObject* go, F& f) {
  for (size_t i = 0; i < go->ChildCount(); ++i) PreOrder(go->GetChild(i), f);
}

}  // namespace

std::atomic<Engine*> Engine::current_{nullptr};

size_t detail::DeclareService(ServiceDeclaration declaration) {
  auto& list = Declarations();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].name == declaration.name) {
      list[i] = std::move(declaration);
      return i;
    }
  list.push_back(std::move(declaration));
  return list.size() - 1;
}

const std::vector<detail::ServiceDeclaration>& detail::DeclaredServices() { return Declarations(); }

void Engine::ThrowUndeclaredService(const char* type) {
  throw std::logic_error(std::string("no engine service of type ") + type + " is declared");
}

std::vector<std::string> Engine::ServiceOrder(ServicePhase phase) const {
  std::vector<std::string> out;
  const auto& decls = Declarations();
  for (const ServiceCall& call : phaseOrder_[PhaseIndex(phase)])
    for (size_t i = 0; i < services_.size(); ++i)
      if (services_[i].get() == call.service) out.push_back(decls[i].name);
  return out;
}

int Engine::PhaseSlot(const EngineService& service, size_t phase) const {
  const std::vector<ServiceCall>& calls = phaseOrder_[phase];
  for (size_t i = 0; i < calls.size(); ++i)
    if (calls[i].service == &service) return static_cast<int>(i);
  return -1;
}

void Engine::SetServiceAwake(const EngineService& service, ServicePhase phase, bool awake) {
  const size_t p = PhaseIndex(phase);
  const int i = PhaseSlot(service, p);
  if (i < 0) return;
  if (awake)
    phaseAwake_[p] |= uint64_t{1} << i;
  else
    phaseAwake_[p] &= ~(uint64_t{1} << i);
}

void EngineService::SetAwake(ServicePhase phase, bool awake) {
  if (owner_ == nullptr || Resting(phase) != awake) return;
  resting_ = awake ? resting_ & ~phase : resting_ | phase;
  owner_->SetServiceAwake(*this, phase, awake);
}

bool Engine::IsServiceAwake(const EngineService& service, ServicePhase phase) const {
  const size_t p = PhaseIndex(phase);
  const int i = PhaseSlot(service, p);
  return i >= 0 && (phaseAwake_[p] >> i & 1) != 0;
}

EngineOptions EngineOptions::FromSettings() {
  auto& s = config::Settings::Instance();
  EngineOptions o;
  double step = s.GetDouble("app.fixed_step_seconds", 0.02);
  if (step > 0) o.fixedStepNanos = SecondsToNanos(step);
  int64_t maxSteps = s.GetInt("app.max_fixed_steps_per_frame", 8);
  if (maxSteps > 0) o.maxFixedStepsPerFrame = static_cast<int>(maxSteps);
  int64_t fps = s.GetInt("app.target_frame_rate", 60);
  if (fps > 0) o.targetFrameRate = static_cast<int>(fps);
  return o;
}

Engine::Engine(EngineOptions options) {
  if (Current()) throw std::logic_error("an engine already exists");
  // A clean world; only what the process was configured with before any engine ran
  // (the data folder, a language override) carries over from the default world.
  world_ = std::make_unique<World>();
  world_->App().dataPath = World::Default().App().dataPath;
  world_->App().languageOverride = World::Default().App().languageOverride;
  clock_ = options.clock ? options.clock : std::make_shared<RealClock>();
  time_.fixedStepNanos = options.fixedStepNanos > 0 ? options.fixedStepNanos : 20'000'000;
  time_.maxFixedSteps = std::max(1, options.maxFixedStepsPerFrame);
  time_.targetFrameRate = options.targetFrameRate;
  headless_ = options.headless;
  time_.startNanos = time_.lastClockNanos = clock_->NowNanos();
  keepScene_.reset(new Scene("DontDestroyOnLoad"));
  scenes_.emplace_back(new Scene(""));
  activeScene_ = scenes_.back().get();
  current_.store(this, std::memory_order_release);
  Time::state_.store(&time_, std::memory_order_release);

  // Every declared service, made in order and run per phase by (order, name).
  const auto& decls = Declarations();
  std::vector<size_t> byOrder(decls.size());
  for (size_t i = 0; i < byOrder.size(); ++i) byOrder[i] = i;
  std::sort(byOrder.begin(), byOrder.end(), [&](size_t a, size_t b) {
    return decls[a].order != decls[b].order ? decls[a].order < decls[b].order : decls[a].name < decls[b].name;
  });
  services_.resize(decls.size());
  for (size_t i : byOrder) {
    services_[i] = decls[i].make();
    services_[i]->owner_ = this;
    creationOrder_.push_back(i);
    for (ServicePhase phase : {kFixedStepEnd, kFrameUpdate, kEndOfFrame, kFrameStart})
      if (decls[i].phases & phase) {
        const size_t p = PhaseIndex(phase);
        phaseOrder_[p].push_back({services_[i].get(), decls[i].hooks[p] ? decls[i].hooks[p] : kVirtualHooks[p]});
      }
  }
  for (size_t p = 0; p < 4; ++p) {
    if (phaseOrder_[p].size() > 64) throw std::length_error("more than 64 engine services in one phase");
    phaseAwake_[p] = phaseOrder_[p].size() == 64 ? ~uint64_t{0} : (uint64_t{1} << phaseOrder_[p].size()) - 1;
  }
}

Engine::~Engine() {
  Shutdown();
  // Services go before the objects' memory so that none outlives what it watches;
  // the last made goes first.
  for (auto it = creationOrder_.rbegin(); it != creationOrder_.rend(); ++it) services_[*it].reset();
  for (auto& p : phaseOrder_) p.clear();
  for (auto& awake : phaseAwake_) awake = 0;
  heldScenes_.clear();
  scenes_.clear();
  keepScene_.reset();
  Time::state_.store(nullptr, std::memory_order_release);
  current_.store(nullptr, std::memory_order_release);
  world_.reset();
}

void Engine::ThrowNoEngine() { throw std::logic_error("no engine is running"); }

void Engine::AddBeforeFirstSceneLoadHook(std::function<void()> hook) {
  World::Current().BeforeFirstSceneHooks().push_back(std::move(hook));
}

void Engine::Boot(const std::string& firstScene) {
  auto hooks = world_->BeforeFirstSceneHooks();  // a hook may add more
  for (auto& hook : hooks) {
    try {
      hook();
    } catch (const std::exception& ex) {
      Log::Exception(std::string("before-first-scene hook: ") + ex.what());
    }
  }
  auto op = std::make_shared<AsyncOperation>();
  LoadSceneNow(firstScene, op.get());
}

// ---- lifecycle ----

template <typename F>
void Engine::Guard(Component* c, const char* what, F&& call) {
  try {
    call();
  } catch (const std::exception& ex) {
    Log::Exception(std::string(what) + " of '" + (c && c->gameObject_ ? c->Name() : std::string("?")) +
                   "': " + ex.what());
  } catch (...) {
    Log::Exception(std::string(what) + " of '" + (c && c->gameObject_ ? c->Name() : std::string("?")) +
                   "': unknown exception");
  }
}

void Engine::Register(Component* c) {
  c->slot_ = registry_.size();
  registry_.push_back({c, false, static_cast<uint8_t>(c->hooks_ & (c->frameHooks_ | kEveryApplicationHook)), 0});
  ++liveComponents_;
  ++attachedComponents_;
  AddToTypeList(c);
}

void Engine::SetRunning(size_t slot, bool running) {
  RegistryEntry& entry = registry_[slot];
  entry.running = running;
  const unsigned want = running ? entry.hooks & unsigned{kEveryFrameHook} : 0u;
  // Only the lists the component joins or leaves change.
  unsigned change = want ^ entry.listed;
  entry.listed = static_cast<uint8_t>(want);
  while (change != 0) {
    const auto h = static_cast<size_t>(std::countr_zero(change));
    change &= change - 1;
    std::vector<Listed>& list = hookSlots_[h];
    ++listEdits_[h];
    if ((want >> h & 1) != 0) {
      // New components join at the end; a pooled one switched on again, in its place.
      if (list.empty() || list.back().slot < slot)
        list.push_back({slot, entry.component});
      else
        list.insert(LowerBound(list, slot), {slot, entry.component});
    } else {
      auto it = !list.empty() && list.back().slot == slot ? list.end() - 1 : LowerBound(list, slot);
      if (it != list.end() && it->slot == slot) list.erase(it);
    }
  }
}

void Engine::RefreshFrameHooks(Component* c) {
  if (c->slot_ >= registry_.size() || registry_[c->slot_].component != c) return;
  RegistryEntry& entry = registry_[c->slot_];
  const auto hooks = static_cast<uint8_t>(c->hooks_ & (c->frameHooks_ | kEveryApplicationHook));
  if (entry.hooks == hooks) return;
  entry.hooks = hooks;
  SetRunning(c->slot_, entry.running);
}

void Engine::RefreshRunning(Component* c) {
  if (c->slot_ >= registry_.size() || registry_[c->slot_].component != c) return;
  const bool running = c->started_ && !c->destroyRequested_ && c->gameObject_->activeInHierarchy_ && c->Enabled();
  if (registry_[c->slot_].running != running) {
    if (!running && c->stopNotice_) Guard(c, "OnStopRunning", [c] { c->OnStopRunning(); });
    // Read again: the notice may have changed the component's passes (SetFrameHooks).
    SetRunning(c->slot_, running);
  }
  if (!c->started_) QueueStart(c);
}

void Engine::QueueStart(Component* c) {
  if (c->started_ || c->startQueued_ || !c->awoken_ || c->destroyRequested_ || !c->gameObject_->activeInHierarchy_ ||
      !c->Enabled())
    return;
  c->startQueued_ = true;
  startQueue_.emplace_back(c);
}

void Engine::AddToTypeList(Component* c) {
  std::type_index type(typeid(*c));
  auto it = typeListByType_.find(type);
  TypeList* list;
  if (it == typeListByType_.end()) {
    typeLists_.push_back(std::make_unique<TypeList>(TypeList{type, {}, 0, static_cast<size_t>(-1)}));
    list = typeLists_.back().get();
    typeListByType_.emplace(type, list);
  } else {
    list = it->second;
  }
  c->typeList_ = list;
  c->typeSlot_ = list->members.size();
  list->members.push_back(c);
}

void Engine::RemoveFromTypeList(Component* c) {
  auto* list = static_cast<TypeList*>(c->typeList_);
  if (!list || c->typeSlot_ >= list->members.size() || list->members[c->typeSlot_] != c) return;
  list->members[c->typeSlot_] = nullptr;
  ++list->released;
  list->firstReleased = std::min(list->firstReleased, c->typeSlot_);
  c->typeList_ = nullptr;
}

const std::vector<Engine::TypeList*>& Engine::ListsOf(std::type_index asked, bool (*test)(Component*)) const {
  TypeQuery& q = typeQueries_[asked];
  if (q.seenTypes != typeLists_.size() || !q.unknown.empty()) {
    for (size_t i = q.seenTypes; i < typeLists_.size(); ++i) q.unknown.push_back(typeLists_[i].get());
    q.seenTypes = typeLists_.size();
    // A list's members all have its concrete type, so one live member decides it.
    for (auto it = q.unknown.begin(); it != q.unknown.end();) {
      Component* sample = nullptr;
      for (Component* c : (*it)->members)
        if (c && c->IsAlive()) {
          sample = c;
          break;
        }
      if (!sample) {
        ++it;
        continue;
      }
      if (test(sample)) q.lists.push_back(*it);
      it = q.unknown.erase(it);
    }
  }
  return q.lists;
}

void Engine::OnAttached(Component* c) {
  if (buildDepth_ > 0) {
    deferredAwake_.emplace_back(c);
    return;
  }
  if (!c->gameObject_->ActiveInHierarchy()) return;  // Awake waits for the first activation
  if (InHeldScene(c->gameObject_)) return;           // or for its scene's activation
  c->awoken_ = true;
  Guard(c, "Awake", [c] { c->Awake(); });
  if (c->IsAlive()) QueueStart(c);
  if (c->IsAlive() && c->Enabled() && !c->enableCalled_ && c->gameObject_->ActiveInHierarchy()) CallEnable(c);
}

void Engine::EndBuild() {
  if (--buildDepth_ > 0) return;
  std::vector<Handle<Component>> pending;
  pending.swap(deferredAwake_);
  for (auto& h : pending) {
    Component* c = h.Get();
    if (!c || c->IsDestroyRequested() || !c->gameObject_->ActiveInHierarchy()) continue;
    if (InHeldScene(c->gameObject_)) continue;  // woken when its scene activates
    if (!c->awoken_) {
      c->awoken_ = true;
      Guard(c, "Awake", [c] { c->Awake(); });
      if (c->IsAlive()) QueueStart(c);
    }
    if (c->IsAlive() && c->Enabled() && !c->enableCalled_ && c->gameObject_->ActiveInHierarchy()) CallEnable(c);
  }
}

void Engine::CallEnable(Component* c) {
  c->enableCalled_ = true;
  Guard(c, "OnEnable", [c] { c->OnEnable(); });
}

void Engine::CallDisable(Component* c, DisableReason reason) {
  c->enableCalled_ = false;
  Guard(c, "OnDisable", [c] { c->OnDisable(); });
  c->disabled_.Emit(reason);
}

void Engine::RefreshHierarchy(GameObject* go, bool parentActive) {
  go->activeInHierarchy_ = parentActive && go->activeSelf_;
  for (auto& c : go->components_) RefreshRunning(c.get());
  for (auto& child : go->children_.Ordered()) RefreshHierarchy(child.get(), go->activeInHierarchy_);
}

void Engine::Activate(GameObject* go) {
  if (!go->activeInHierarchy_ || !go->IsAlive() || InHeldScene(go)) return;
  for (size_t i = 0; i < go->components_.size(); ++i) {
    Component* c = go->components_[i].get();
    if (!c->IsAlive() || c->IsDestroyRequested()) continue;
    if (!c->awoken_) {
      c->awoken_ = true;
      Guard(c, "Awake", [c] { c->Awake(); });
      if (c->IsAlive()) QueueStart(c);
    }
    if (c->IsAlive() && c->Enabled() && !c->enableCalled_ && go->activeInHierarchy_) CallEnable(c);
  }
  for (size_t i = 0; i < go->children_.size(); ++i) Activate(go->children_.At(i));
}

void Engine::Deactivate(GameObject* go) {
  for (size_t i = 0; i < go->components_.size(); ++i) {
    Component* c = go->components_[i].get();
    if (c->IsAlive() && c->enableCalled_) CallDisable(c, DisableReason::Hierarchy);
  }
  for (size_t i = 0; i < go->children_.size(); ++i) Deactivate(go->children_.At(i));
}

void Engine::RequestDestroy(Object* object) {
  if (object->destroyRequested_) return;
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    PreOrder(go, [this](GameObject* g) {
      g->destroyRequested_ = true;
      for (auto& c : g->components_) {
        c->destroyRequested_ = true;
        RefreshRunning(c.get());
      }
    });
  } else {
    object->destroyRequested_ = true;
    if (auto* c = dynamic_cast<Component*>(object)) RefreshRunning(c);
  }
  destroyQueue_.emplace_back(object);
}

void Engine::DestroyNow(Object* object) {
  if (auto* go = dynamic_cast<GameObject*>(object))
    DestroyGameObjectNow(go);
  else if (auto* c = dynamic_cast<Component*>(object))
    DestroyComponentNow(c);
}

void Engine::TearDown(GameObject* go) {
  NotifyHierarchyChanged();
  auto mark = [this](GameObject* g) {
    g->destroyRequested_ = true;
    for (auto& c : g->components_) {
      c->destroyRequested_ = true;
      // After shutdown no pass runs again: the lists are left to the final
      // compaction, which clears them all at once.
      if (!shutDown_) RefreshRunning(c.get());
    }
  };
  auto disable = [this](GameObject* g) {
    for (size_t i = 0; i < g->components_.size(); ++i) {
      Component* c = g->components_[i].get();
      if (c->IsAlive() && c->enableCalled_) CallDisable(c, DisableReason::Destroy);
    }
  };
  auto destroy = [this](GameObject* g) {
    for (size_t i = 0; i < g->components_.size(); ++i) {
      Component* c = g->components_[i].get();
      if (!c->IsAlive()) continue;
      if (c->awoken_) Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
      c->destroyed_.Emit();
      c->life_->alive = false;
    }
    g->destroyed_.Emit();
    g->life_->alive = false;
  };
  auto release = [this](GameObject* g) {
    for (auto& c : g->components_) ReleaseComponent(c.get());
  };
  // A leaf (most of what a scene tears down) takes the four steps in one visit; should
  // a callback give it children, the walks go on from that step as they would have.
  if (go->children_.empty()) {
    mark(go);
    disable(go);
    if (!go->children_.empty()) {
      PreOrderChildren(go, disable);
      PreOrder(go, destroy);
      PreOrder(go, release);
      return;
    }
    destroy(go);
    if (!go->children_.empty()) PreOrderChildren(go, destroy);
    PreOrder(go, release);
    return;
  }
  PreOrder(go, mark);
  PreOrder(go, disable);
  PreOrder(go, destroy);
  PreOrder(go, release);
}

void Engine::DestroyGameObjectNow(GameObject* go) {
  if (go->IsAlive()) TearDown(go);
  std::unique_ptr<GameObject> owned = go->SiblingList().Take(go);
}

void Engine::DestroyComponentNow(Component* c) {
  if (!c->IsAlive()) return;
  NotifyHierarchyChanged();
  c->destroyRequested_ = true;
  RefreshRunning(c);
  if (c->enableCalled_) CallDisable(c, DisableReason::Destroy);
  if (c->awoken_) Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
  c->destroyed_.Emit();
  c->life_->alive = false;
  ReleaseComponent(c);
  c->gameObject_->ForgetLookups();
  auto& list = c->gameObject_->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
  if (it != list.end()) {
    std::unique_ptr<Component> owned = std::move(*it);
    list.erase(it);
  }
}

void Engine::ReleaseComponent(Component* c) {
  if (c->slot_ < registry_.size() && registry_[c->slot_].component == c) {
    // A component is listed only while it runs. After shutdown no pass runs, and the
    // final compaction clears every list at once.
    if (registry_[c->slot_].running && !shutDown_) SetRunning(c->slot_, false);
    registry_[c->slot_] = {nullptr, false, 0, 0};
    registryDirty_ = true;
    firstReleased_ = std::min(firstReleased_, c->slot_);
    RemoveFromTypeList(c);
    --liveComponents_;
  }
}

void Engine::CompactRegistry() {
  if (!registryDirty_ || iterating_ > 0) return;
  if (liveComponents_ == 0) {  // a shutdown or the last object gone: nothing to renumber
    registry_.clear();
    for (size_t h = 0; h < kFrameHookCount; ++h) {
      hookSlots_[h].clear();
      ++listEdits_[h];
    }
    for (auto& list : typeLists_) {
      list->members.clear();
      list->released = 0;
      list->firstReleased = static_cast<size_t>(-1);
    }
    firstReleased_ = static_cast<size_t>(-1);
    registryDirty_ = false;
    return;
  }
  // Nothing before the first released slot moves; from there the kept entries close
  // up and join the lists again at their new slots.
  const size_t first = std::min(firstReleased_, registry_.size());
  firstReleased_ = static_cast<size_t>(-1);
  size_t kept = first;
  for (size_t i = first; i < registry_.size(); ++i) {
    if (!registry_[i].component) continue;
    registry_[i].component->slot_ = kept;
    registry_[kept++] = registry_[i];
  }
  registry_.resize(kept);
  for (size_t h = 0; h < kFrameHookCount; ++h) {
    hookSlots_[h].erase(LowerBound(hookSlots_[h], first), hookSlots_[h].end());
    ++listEdits_[h];
  }
  for (size_t i = first; i < kept; ++i) {
    registry_[i].listed = 0;
    if (registry_[i].running) SetRunning(i, true);
  }
  for (auto& list : typeLists_) {
    if (list->released == 0) continue;
    auto& members = list->members;
    size_t at = std::min(list->firstReleased, members.size());
    for (size_t i = at; i < members.size(); ++i) {
      if (!members[i]) continue;
      members[i]->typeSlot_ = at;
      members[at++] = members[i];
    }
    members.resize(at);
    list->released = 0;
    list->firstReleased = static_cast<size_t>(-1);
  }
  registryDirty_ = false;
}

void Engine::FlushDestroys() {
  while (!destroyQueue_.empty()) {
    std::vector<Handle<Object>> batch;
    batch.swap(destroyQueue_);
    for (auto& h : batch)
      if (Object* o = h.Get()) DestroyNow(o);
  }
}

void Engine::RunStarts() {
  if (startQueue_.empty()) return;
  ++iterating_;
  // In the order the components were made, as a scan of them all would start them.
  std::sort(startQueue_.begin(), startQueue_.end(), [](const Handle<Component>& a, const Handle<Component>& b) {
    const Component* x = a.Get();
    const Component* y = b.Get();
    return (x ? x->slot_ : SIZE_MAX) < (y ? y->slot_ : SIZE_MAX);
  });
  // Components made by a Start join the end of the queue and may start in this pass.
  for (size_t i = 0; i < startQueue_.size(); ++i) {
    Component* c = startQueue_[i].Get();
    if (!c) continue;
    c->startQueued_ = false;
    if (c->started_ || !c->awoken_ || c->destroyRequested_ || !c->IsActiveAndEnabled()) continue;
    c->started_ = true;
    RefreshRunning(c);
    Guard(c, "Start", [c] { c->Start(); });
  }
  startQueue_.clear();
  --iterating_;
}

namespace {

// Logs the exception being handled. Out of line, so a pass's call keeps only what the
// log needs, not the registers that building its message takes.
[[gnu::noinline, gnu::cold]] void LogPassException(Component* c, const char* what) {
  try {
    throw;
  } catch (const std::exception& ex) {
    Log::Exception(std::string(what) + " of '" + c->Name() + "': " + ex.what());
  } catch (...) {
    Log::Exception(std::string(what) + " of '" + c->Name() + "': unknown exception");
  }
}

template <typename F>
void CallLogged(Component* c, const char* what, F& call) {
  try {
    call(c);
  } catch (...) {
    LogPassException(c, what);
  }
}

}  // namespace

// The registry holds each component's hooks, so these walks touch no component that
// would ignore the call.
template <typename F>
void Engine::ForEachRunning(unsigned hook, const char* what, F&& call) {
  ++iterating_;
  for (size_t i = 0, n = registry_.size(); i < n; ++i)
    if ((registry_[i].hooks & hook) != 0 && registry_[i].running) CallLogged(registry_[i].component, what, call);
  --iterating_;
}

template <typename F>
void Engine::ForEachActive(unsigned hook, const char* what, F&& call) {
  ++iterating_;
  for (size_t i = 0, n = registry_.size(); i < n; ++i)
    if ((registry_[i].hooks & hook) != 0)
      if (Component* c = registry_[i].component; c->IsActiveAndEnabled()) CallLogged(c, what, call);
  --iterating_;
}

// The pass of one frame hook. Components added on the way are not in it (they have not
// started); the registry is compacted only between passes, so slots stay valid.
template <typename F>
void Engine::RunHook(size_t hook, const char* what, F&& call) {
  // Components registered during the pass (slots from n on) wait for the next one; the
  // list is read again after each call, since a call may start or stop a later one.
  const size_t n = registry_.size();
  if (n == 0) return;
  ++iterating_;
  ++passRuns_[hook];
  const std::vector<Listed>& list = hookSlots_[hook];
  for (size_t i = 0; i < list.size();) {
    const Listed entry = list[i];
    if (entry.slot >= n) break;
    passSlot_[hook] = entry.slot;
    const uint64_t edits = listEdits_[hook];
    CallLogged(entry.component, what, call);
    // The list holds each slot once, in order: unedited, the next slot is at i + 1; a
    // call that edited it has the first slot after this one looked up.
    if (listEdits_[hook] == edits) [[likely]] {
      ++i;
      continue;
    }
    i = static_cast<size_t>(UpperBound(list, entry.slot) - list.begin());
  }
  passSlot_[hook] = kNoSlot;
  --iterating_;
}

uint64_t Engine::PassesBegun(FrameHook hook) const {
  return passRuns_[static_cast<size_t>(std::countr_zero(static_cast<unsigned>(hook)))];
}

uint64_t Engine::PassesReached(const Component& c, FrameHook hook) const {
  const auto pass = static_cast<size_t>(std::countr_zero(static_cast<unsigned>(hook)));
  // Inside a pass a slot after the one being called is still to come.
  const bool ahead = passSlot_[pass] != kNoSlot && c.slot_ > passSlot_[pass];
  return passRuns_[pass] - (ahead ? 1 : 0);
}

// Inline: the frame is its only caller, and the four calls a frame cost more than the loops.
inline void Engine::RunServices(size_t phase) {
  const std::vector<ServiceCall>& calls = phaseOrder_[phase];
  for (size_t i = 0, n = calls.size(); i < n; ++i) {
    // Read at each entry: a call may have brought back a later service, or sent one away.
    if ((phaseAwake_[phase] >> i & 1) == 0) continue;
    calls[i].hook(*calls[i].service);
  }
}

void Engine::ApplyInput() {
  for (const InputEvent& e : world_->ApplyInput()) {
    if (e.type == InputEvent::Type::Focus) SetApplicationFocus(e.value);
    if (e.type == InputEvent::Type::Pause) SetApplicationPause(e.value);
  }
}

// ---- frame ----

void Engine::Frame() {
  if (shutDown_) return;
  if (inFrame_) {
    Log::Error("Engine::Frame called from inside a frame; ignored");
    return;
  }
  inFrame_ = true;
  struct Leave {
    bool& flag;
    ~Leave() { flag = false; }
  } leave{inFrame_};
  int64_t now = clock_->NowNanos();
  int64_t raw = std::max<int64_t>(0, now - time_.lastClockNanos);
  time_.lastClockNanos = now;
  ++time_.frameCount;

  int64_t scaled = raw;
  if (time_.timeScale <= 0) {
    scaled = 0;
  } else if (time_.timeScale != 1.0f) {
    double exact = static_cast<double>(raw) * time_.timeScale + scaleRemainder_;
    scaled = static_cast<int64_t>(std::floor(exact));
    scaleRemainder_ = exact - static_cast<double>(scaled);
  }
  time_.unscaledDeltaNanos = raw;
  time_.deltaNanos = scaled;
  time_.unscaledTimeNanos += raw;
  time_.gameTimeNanos += scaled;

  RunServices(kFrameStartPhase);
  // Most frames have no input, posted work, scene request or start: a look each.
  if (world_->InputPending()) ApplyInput();
  if (world_->WorkPosted()) world_->Drain();
  if (!heldScenes_.empty() || !sceneRequests_.empty()) ProcessSceneRequests();
  if (!startQueue_.empty()) RunStarts();

  // Fixed steps from the accumulator; a backlog beyond the clamp is dropped so a slow
  // frame cannot make the next one slower still.
  time_.accumulatorNanos += scaled;
  int64_t steps = time_.accumulatorNanos / time_.fixedStepNanos;
  if (steps > time_.maxFixedSteps) {
    droppedFixedSteps_ += steps - time_.maxFixedSteps;
    steps = time_.maxFixedSteps;
    time_.accumulatorNanos %= time_.fixedStepNanos;
  } else {
    time_.accumulatorNanos -= steps * time_.fixedStepNanos;
  }
  for (int64_t i = 0; i < steps; ++i) {
    time_.inFixedStep = true;
    time_.fixedTimeNanos += time_.fixedStepNanos;
    RunHook(kFixedUpdatePass, "FixedUpdate", [](Component* c) { c->FixedUpdate(); });
    RunServices(kFixedStepEndPhase);
    time_.inFixedStep = false;
  }

  RunHook(kUpdatePass, "Update", [](Component* c) { c->Update(); });
  RunServices(kFrameUpdatePhase);
  RunHook(kLateUpdatePass, "LateUpdate", [](Component* c) { c->LateUpdate(); });
  RunHook(kEndOfFramePass, "OnEndOfFrame", [](Component* c) { c->OnEndOfFrame(); });
  RunServices(kEndOfFramePhase);

  if (!destroyQueue_.empty()) FlushDestroys();
  if (registryDirty_) CompactRegistry();
  world_->EndInputFrame();
}

void Engine::RunFrames(int64_t count) {
  for (int64_t i = 0; i < count && !shutDown_; ++i) Frame();
}

void Engine::Shutdown() {
  if (shutDown_) return;
  // A phone pauses an app the player leaves before it ends it; what is written on
  // pause must be written when the window closes too.
  SetApplicationPause(true);
  shutDown_ = true;
  ForEachRunning(kApplicationQuitHook, "OnApplicationQuit", [](Component* c) { c->OnApplicationQuit(); });
  for (size_t i : creationOrder_) services_[i]->OnShutdown();
  for (auto& s : scenes_)
    while (!s->roots_.empty()) DestroyGameObjectNow(s->roots_.Last());
  // A held scene never started: its objects go without reporting its load as failed.
  for (auto& h : heldScenes_)
    while (!h.scene->roots_.empty()) DestroyGameObjectNow(h.scene->roots_.Last());
  while (!keepScene_->roots_.empty()) DestroyGameObjectNow(keepScene_->roots_.Last());
  destroyQueue_.clear();
  CompactRegistry();
}

void Engine::SetApplicationFocus(bool hasFocus) {
  if (focused_ == hasFocus) return;
  focused_ = hasFocus;
  ForEachActive(kApplicationFocusHook, "OnApplicationFocus", [hasFocus](Component* c) { c->OnApplicationFocus(hasFocus); });
}

void Engine::SetApplicationPause(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  ForEachActive(kApplicationPauseHook, "OnApplicationPause", [paused](Component* c) { c->OnApplicationPause(paused); });
}

// ---- templates ----

void Engine::RegisterTemplate(const std::string& name, TemplateBuilder builder) {
  templates_[name] = std::move(builder);
}

bool Engine::HasTemplate(const std::string& name) const { return templates_.count(name) > 0; }

GameObject* Engine::Instantiate(const std::string& name, GameObject* parent) {
  auto it = templates_.find(name);
  if (it == templates_.end()) {
    Log::Error("Instantiate: no template named '" + name + "'");
    return nullptr;
  }
  TemplateBuilder builder = it->second;  // the builder may register templates itself
  BeginBuild();
  GameObject* go = GameObject::Create(name, parent);
  try {
    builder(*go);
  } catch (const std::exception& ex) {
    Log::Exception("template '" + name + "': " + ex.what());
  }
  EndBuild();
  return go;
}

GameObject* Instantiate(const std::string& templateName, GameObject* parent) {
  return Engine::Require().Instantiate(templateName, parent);
}

// ---- scenes ----

std::vector<GameObject*> Engine::RootObjects() const {
  std::vector<GameObject*> out;
  RootObjects(out);
  return out;
}

void Engine::RootObjects(std::vector<GameObject*>& out) const {
  out.clear();
  for (auto& s : scenes_)
    for (auto& r : s->roots_.Ordered())
      if (r->IsAlive()) out.push_back(r.get());
  for (auto& r : keepScene_->roots_.Ordered())
    if (r->IsAlive()) out.push_back(r.get());
}

Scene* Engine::FindScene(const std::string& name) const {
  for (auto& s : scenes_)
    if (s->name_ == name) return s.get();
  return nullptr;
}

Scene* Engine::TargetScene() {
  if (!activeScene_) {
    scenes_.emplace_back(new Scene(""));
    activeScene_ = scenes_.back().get();
  }
  return activeScene_;
}

void Engine::ProcessSceneRequests() {
  // Held loads let go since the last frame activate first, in the order they were made.
  for (size_t i = 0; i < heldScenes_.size(); ++i)
    if (heldScenes_[i].op->AllowSceneActivation()) {
      ActivateHeldScene(i);
      break;  // single mode: the others went with it
    }
  if (sceneRequests_.empty()) return;
  std::vector<SceneRequest> batch;
  batch.swap(sceneRequests_);
  for (auto& r : batch) {
    if (r.load && !r.op->AllowSceneActivation())
      BuildHeldScene(r.name, r.op);
    else if (r.load)
      LoadSceneNow(r.name, r.op.get());
    else
      UnloadSceneNow(r.name, r.op.get());
  }
}

void Engine::UnloadAllScenes() {
  std::vector<std::unique_ptr<Scene>> old;
  old.swap(scenes_);
  activeScene_ = nullptr;
  for (auto& s : old) {
    while (!s->roots_.empty()) DestroyGameObjectNow(s->roots_.Last());
    s->loaded_ = false;
    if (!s->name_.empty()) sceneUnloaded_.Emit(s->name_);
  }
}

void Engine::DiscardHeldScenes() {
  std::vector<HeldScene> held;
  held.swap(heldScenes_);
  for (auto& h : held) {
    while (!h.scene->roots_.empty()) DestroyGameObjectNow(h.scene->roots_.Last());
    h.scene->loaded_ = false;
  }
  for (auto& h : held) h.op->Complete(true, "the held scene '" + h.scene->name_ + "' was replaced by a later load");
}

void Engine::LoadSceneNow(const std::string& name, AsyncOperation* op) {
  auto it = builders_.find(name);
  if (it == builders_.end()) {
    Log::Error("LoadSceneAsync: no scene named '" + name + "' is registered");
    op->Complete(true, "no scene named '" + name + "'");
    return;
  }
  Scenes::Builder builder = it->second;
  DiscardHeldScenes();
  UnloadAllScenes();
  scenes_.emplace_back(new Scene(name));
  Scene* scene = scenes_.back().get();
  activeScene_ = scene;
  BeginBuild();
  try {
    builder(*scene);
  } catch (const std::exception& ex) {
    Log::Exception("scene '" + name + "': " + ex.what());
  }
  EndBuild();
  op->Built(scene);
  sceneLoaded_.Emit(*scene);
  op->Complete(false, {});
}

void Engine::BuildHeldScene(const std::string& name, std::shared_ptr<AsyncOperation> op) {
  auto it = builders_.find(name);
  if (it == builders_.end()) {
    Log::Error("LoadSceneAsync: no scene named '" + name + "' is registered");
    op->Complete(true, "no scene named '" + name + "'");
    return;
  }
  Scenes::Builder builder = it->second;
  // Single mode: an earlier held scene would be replaced by this one on activation anyway.
  DiscardHeldScenes();
  std::unique_ptr<Scene> owned(new Scene(name));
  owned->held_ = true;
  Scene* scene = owned.get();
  heldScenes_.push_back({std::move(owned), op});
  // What the builder creates goes into the held scene; the loaded ones stay active.
  Scene* previous = activeScene_;
  activeScene_ = scene;
  BeginBuild();
  try {
    builder(*scene);
  } catch (const std::exception& ex) {
    Log::Exception("scene '" + name + "': " + ex.what());
  }
  EndBuild();
  activeScene_ = previous;
  op->Built(scene);
}

void Engine::ActivateHeldScene(size_t index) {
  HeldScene held = std::move(heldScenes_[index]);
  heldScenes_.erase(heldScenes_.begin() + static_cast<std::ptrdiff_t>(index));
  DiscardHeldScenes();
  UnloadAllScenes();
  Scene* scene = held.scene.get();
  scene->held_ = false;
  scenes_.push_back(std::move(held.scene));
  activeScene_ = scene;
  std::vector<GameObject*> roots;
  for (auto& r : scene->roots_.Ordered()) roots.push_back(r.get());
  for (GameObject* root : roots)
    if (root->IsAlive() && !root->IsDestroyRequested()) Activate(root);
  sceneLoaded_.Emit(*scene);
  held.op->Complete(false, {});
}

void Engine::UnloadSceneNow(const std::string& name, AsyncOperation* op) {
  for (size_t i = 0; i < heldScenes_.size(); ++i) {
    if (heldScenes_[i].scene->name_ != name) continue;
    HeldScene held = std::move(heldScenes_[i]);
    heldScenes_.erase(heldScenes_.begin() + static_cast<std::ptrdiff_t>(i));
    while (!held.scene->roots_.empty()) DestroyGameObjectNow(held.scene->roots_.Last());
    held.scene->loaded_ = false;
    held.op->Complete(true, "the held scene '" + name + "' was unloaded");
    op->Complete(false, {});
    return;
  }
  Scene* s = FindScene(name);
  if (!s || name.empty()) {
    op->Complete(true, "scene '" + name + "' is not loaded");
    return;
  }
  if (scenes_.size() == 1) {
    Log::Error("UnloadSceneAsync: '" + name + "' is the only loaded scene");
    op->Complete(true, "the last loaded scene cannot be unloaded");
    return;
  }
  while (!s->roots_.empty()) DestroyGameObjectNow(s->roots_.Last());
  s->loaded_ = false;
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& p) { return p.get() == s; });
  std::unique_ptr<Scene> owned = std::move(*it);
  scenes_.erase(it);
  if (activeScene_ == s) activeScene_ = scenes_.front().get();
  sceneUnloaded_.Emit(name);
  op->Complete(false, {});
}

}  // namespace platform::engine
