#include "platform/engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/config/Settings.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"

namespace platform::engine {
namespace {

Engine* g_current = nullptr;

std::vector<std::function<void()>>& BeforeFirstSceneHooks() {
  static std::vector<std::function<void()>> hooks;
  return hooks;
}

// Pre-order walk that tolerates callbacks adding children on the way.
template <typename F>
void PreOrder(GameObject* go, F&& f) {
  f(go);
  for (size_t i = 0; i < go->ChildCount(); ++i) PreOrder(go->GetChild(i), f);
}

}  // namespace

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
  if (g_current) throw std::logic_error("an engine already exists");
  clock_ = options.clock ? options.clock : std::make_shared<RealClock>();
  time_.fixedStepNanos = options.fixedStepNanos > 0 ? options.fixedStepNanos : 20'000'000;
  time_.maxFixedSteps = std::max(1, options.maxFixedStepsPerFrame);
  time_.targetFrameRate = options.targetFrameRate;
  time_.startNanos = time_.lastClockNanos = clock_->NowNanos();
  keepScene_.reset(new Scene("DontDestroyOnLoad"));
  scenes_.emplace_back(new Scene(""));
  activeScene_ = scenes_.back().get();
  g_current = this;
}

Engine::~Engine() {
  Shutdown();
  // Services go before the objects' memory so that none outlives what it watches.
  for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it) {
    for (auto& [k, v] : services_)
      if (v.get() == *it) {
        services_.erase(k);
        break;
      }
  }
  services_.clear();
  scenes_.clear();
  keepScene_.reset();
  g_current = nullptr;
}

Engine* Engine::Current() { return g_current; }

Engine& Engine::Require() {
  if (!g_current) throw std::logic_error("no engine is running");
  return *g_current;
}

void Engine::AddBeforeFirstSceneLoadHook(std::function<void()> hook) {
  BeforeFirstSceneHooks().push_back(std::move(hook));
}

void Engine::Boot(const std::string& firstScene) {
  for (auto& hook : BeforeFirstSceneHooks()) {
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

void Engine::Guard(Component* c, const char* what, const std::function<void()>& call) {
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
  registry_.push_back(c);
  ++liveComponents_;
  ++unstarted_;
}

void Engine::OnAttached(Component* c) {
  if (buildDepth_ > 0) {
    deferredAwake_.emplace_back(c);
    return;
  }
  if (!c->gameObject_->ActiveInHierarchy()) return;  // Awake waits for the first activation
  c->awoken_ = true;
  Guard(c, "Awake", [c] { c->Awake(); });
  if (c->IsAlive() && c->Enabled() && !c->enableCalled_ && c->gameObject_->ActiveInHierarchy()) CallEnable(c);
}

void Engine::EndBuild() {
  if (--buildDepth_ > 0) return;
  std::vector<Handle<Component>> pending;
  pending.swap(deferredAwake_);
  for (auto& h : pending) {
    Component* c = h.Get();
    if (!c || c->IsDestroyRequested() || !c->gameObject_->ActiveInHierarchy()) continue;
    if (!c->awoken_) {
      c->awoken_ = true;
      Guard(c, "Awake", [c] { c->Awake(); });
    }
    if (c->IsAlive() && c->Enabled() && !c->enableCalled_ && c->gameObject_->ActiveInHierarchy()) CallEnable(c);
  }
}

void Engine::CallEnable(Component* c) {
  c->enableCalled_ = true;
  Guard(c, "OnEnable", [c] { c->OnEnable(); });
}

void Engine::CallDisable(Component* c) {
  c->enableCalled_ = false;
  Guard(c, "OnDisable", [c] { c->OnDisable(); });
  c->disabled_.Emit();
}

void Engine::RefreshHierarchy(GameObject* go, bool parentActive) {
  go->activeInHierarchy_ = parentActive && go->activeSelf_;
  for (auto& child : go->children_) RefreshHierarchy(child.get(), go->activeInHierarchy_);
}

void Engine::Activate(GameObject* go) {
  if (!go->activeInHierarchy_ || !go->IsAlive()) return;
  for (size_t i = 0; i < go->components_.size(); ++i) {
    Component* c = go->components_[i].get();
    if (!c->IsAlive() || c->IsDestroyRequested()) continue;
    if (!c->awoken_) {
      c->awoken_ = true;
      Guard(c, "Awake", [c] { c->Awake(); });
    }
    if (c->IsAlive() && c->Enabled() && !c->enableCalled_ && go->activeInHierarchy_) CallEnable(c);
  }
  for (size_t i = 0; i < go->children_.size(); ++i) Activate(go->children_[i].get());
}

void Engine::Deactivate(GameObject* go) {
  for (size_t i = 0; i < go->components_.size(); ++i) {
    Component* c = go->components_[i].get();
    if (c->IsAlive() && c->enableCalled_) CallDisable(c);
  }
  for (size_t i = 0; i < go->children_.size(); ++i) Deactivate(go->children_[i].get());
}

void Engine::RequestDestroy(Object* object) {
  if (object->destroyRequested_) return;
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    PreOrder(go, [](GameObject* g) {
      g->destroyRequested_ = true;
      for (auto& c : g->components_) c->destroyRequested_ = true;
    });
  } else {
    object->destroyRequested_ = true;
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
  PreOrder(go, [](GameObject* g) {
    g->destroyRequested_ = true;
    for (auto& c : g->components_) c->destroyRequested_ = true;
  });
  PreOrder(go, [this](GameObject* g) {
    for (size_t i = 0; i < g->components_.size(); ++i) {
      Component* c = g->components_[i].get();
      if (c->IsAlive() && c->enableCalled_) CallDisable(c);
    }
  });
  PreOrder(go, [this](GameObject* g) {
    for (size_t i = 0; i < g->components_.size(); ++i) {
      Component* c = g->components_[i].get();
      if (!c->IsAlive()) continue;
      if (c->awoken_) Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
      c->destroyed_.Emit();
      c->life_->alive = false;
    }
    g->destroyed_.Emit();
    g->life_->alive = false;
  });
  PreOrder(go, [this](GameObject* g) {
    for (auto& c : g->components_) ReleaseComponent(c.get());
  });
}

void Engine::DestroyGameObjectNow(GameObject* go) {
  if (go->IsAlive()) TearDown(go);
  auto& list = go->SiblingList();
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == go; });
  if (it != list.end()) {
    std::unique_ptr<GameObject> owned = std::move(*it);
    list.erase(it);
  }
}

void Engine::DestroyComponentNow(Component* c) {
  if (!c->IsAlive()) return;
  c->destroyRequested_ = true;
  if (c->enableCalled_) CallDisable(c);
  if (c->awoken_) Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
  c->destroyed_.Emit();
  c->life_->alive = false;
  ReleaseComponent(c);
  auto& list = c->gameObject_->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
  if (it != list.end()) {
    std::unique_ptr<Component> owned = std::move(*it);
    list.erase(it);
  }
}

void Engine::ReleaseComponent(Component* c) {
  if (c->slot_ < registry_.size() && registry_[c->slot_] == c) {
    registry_[c->slot_] = nullptr;
    registryDirty_ = true;
    --liveComponents_;
    if (!c->started_) --unstarted_;
  }
}

void Engine::CompactRegistry() {
  if (!registryDirty_ || iterating_ > 0) return;
  std::erase(registry_, nullptr);
  for (size_t i = 0; i < registry_.size(); ++i) registry_[i]->slot_ = i;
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
  if (unstarted_ == 0) return;
  ++iterating_;
  for (size_t i = 0; i < registry_.size(); ++i) {
    Component* c = registry_[i];
    if (!c || c->started_ || !c->awoken_ || c->destroyRequested_ || !c->IsActiveAndEnabled()) continue;
    c->started_ = true;
    --unstarted_;
    Guard(c, "Start", [c] { c->Start(); });
  }
  --iterating_;
}

template <typename F>
void Engine::ForEachRunning(const char* what, F&& call) {
  ++iterating_;
  size_t n = registry_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = registry_[i];
    if (!c || !c->started_ || c->destroyRequested_ || !c->gameObject_->activeInHierarchy_ || !c->Enabled())
      continue;
    try {
      call(c);
    } catch (const std::exception& ex) {
      Log::Exception(std::string(what) + " of '" + c->Name() + "': " + ex.what());
    } catch (...) {
      Log::Exception(std::string(what) + " of '" + c->Name() + "': unknown exception");
    }
  }
  --iterating_;
}

void Engine::ForEachService(void (EngineService::*hook)()) {
  for (size_t i = 0; i < serviceOrder_.size(); ++i) (serviceOrder_[i]->*hook)();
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

  MainThreadDispatcher::Drain();
  ProcessSceneRequests();
  RunStarts();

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
    ForEachRunning("FixedUpdate", [](Component* c) { c->FixedUpdate(); });
    ForEachService(&EngineService::OnFixedStepEnd);
    time_.inFixedStep = false;
  }

  ForEachRunning("Update", [](Component* c) { c->Update(); });
  ForEachService(&EngineService::OnFrameUpdate);
  ForEachRunning("LateUpdate", [](Component* c) { c->LateUpdate(); });
  ForEachRunning("OnEndOfFrame", [](Component* c) { c->OnEndOfFrame(); });
  ForEachService(&EngineService::OnEndOfFrame);

  FlushDestroys();
  CompactRegistry();
  Input::EndFrame();
  if (draw_) draw_();
}

void Engine::RunFrames(int64_t count) {
  for (int64_t i = 0; i < count && !shutDown_; ++i) Frame();
}

void Engine::Shutdown() {
  if (shutDown_) return;
  shutDown_ = true;
  ForEachRunning("OnApplicationQuit", [](Component* c) { c->OnApplicationQuit(); });
  ForEachService(&EngineService::OnShutdown);
  for (auto& s : scenes_)
    while (!s->roots_.empty()) DestroyGameObjectNow(s->roots_.back().get());
  while (!keepScene_->roots_.empty()) DestroyGameObjectNow(keepScene_->roots_.back().get());
  destroyQueue_.clear();
  CompactRegistry();
}

void Engine::SetApplicationFocus(bool hasFocus) {
  if (focused_ == hasFocus) return;
  focused_ = hasFocus;
  ++iterating_;
  for (size_t i = 0, n = registry_.size(); i < n; ++i)
    if (Component* c = registry_[i]; c && c->IsActiveAndEnabled())
      Guard(c, "OnApplicationFocus", [c, hasFocus] { c->OnApplicationFocus(hasFocus); });
  --iterating_;
}

void Engine::SetApplicationPause(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  ++iterating_;
  for (size_t i = 0, n = registry_.size(); i < n; ++i)
    if (Component* c = registry_[i]; c && c->IsActiveAndEnabled())
      Guard(c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
  --iterating_;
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
  if (sceneRequests_.empty()) return;
  std::vector<SceneRequest> batch;
  batch.swap(sceneRequests_);
  for (auto& r : batch) {
    if (r.load)
      LoadSceneNow(r.name, r.op.get());
    else
      UnloadSceneNow(r.name, r.op.get());
  }
}

void Engine::LoadSceneNow(const std::string& name, AsyncOperation* op) {
  auto it = builders_.find(name);
  if (it == builders_.end()) {
    Log::Error("LoadSceneAsync: no scene named '" + name + "' is registered");
    op->Complete(true, "no scene named '" + name + "'");
    return;
  }
  Scenes::Builder builder = it->second;
  std::vector<std::unique_ptr<Scene>> old;
  old.swap(scenes_);
  activeScene_ = nullptr;
  for (auto& s : old) {
    while (!s->roots_.empty()) DestroyGameObjectNow(s->roots_.back().get());
    s->loaded_ = false;
    if (!s->name_.empty()) sceneUnloaded_.Emit(s->name_);
  }
  old.clear();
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
  sceneLoaded_.Emit(*scene);
  op->Complete(false, {});
}

void Engine::UnloadSceneNow(const std::string& name, AsyncOperation* op) {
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
  while (!s->roots_.empty()) DestroyGameObjectNow(s->roots_.back().get());
  s->loaded_ = false;
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& p) { return p.get() == s; });
  std::unique_ptr<Scene> owned = std::move(*it);
  scenes_.erase(it);
  if (activeScene_ == s) activeScene_ = scenes_.front().get();
  sceneUnloaded_.Emit(name);
  op->Complete(false, {});
}

}  // namespace platform::engine
