#pragma once
// The engine stand-in: owns the world, the scenes and their objects, the time, the
// services and the frame loop. One engine exists at a time (Engine::Current()); tests
// make one per test, each on a clean World.
//
// One Frame(), in this order:
//   1. read the clock; scaled and unscaled delta; the services' FrameStart phase; the
//      world's input queue (pointer, back key, quit, focus, pause); main-thread
//      dispatcher work
//   2. pending scene loads and unloads; held loads whose activation was allowed
//   3. Start of components created since the last frame
//   4. n fixed steps from an accumulator of scaled time (remainder carried, at most
//      maxFixedStepsPerFrame; a larger backlog is dropped): FixedUpdate, then the
//      services' FixedStepEnd phase (waits for "end of fixed step")
//   5. Update
//   6. the services' FrameUpdate phase (asset loads, frame sequences, timers, polled waits)
//   7. LateUpdate
//   8. OnEndOfFrame, then the services' EndOfFrame phase (waits for "end of frame")
//   9. deferred destroys; the input's "this frame" flags clear
// Each component pass (3, 4, 5, 7, 8) walks a list of only the components it concerns,
// in creation order: those waiting for Start, or those whose type overrides the hook.
// Drawing is not part of the frame: the caller hands the frame's draw list to its
// backend after Frame() returns.
//
// Services take part in phases 1, 4, 6 and 8. Each is declared once per process with its
// phases and an order (DeclareService, from the module that defines it); every engine
// creates all declared services when it is built, and runs them in each phase by
// ascending order, so the order never depends on which service was asked for first.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Signal.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace platform::engine {

// How an engine keeps time: its clock, the fixed step and its clamp, the frame rate.
struct EngineOptions {
  std::shared_ptr<IClock> clock;  // null: RealClock
  int64_t fixedStepNanos = 20'000'000;
  int maxFixedStepsPerFrame = 8;
  int targetFrameRate = 60;
  // No frame is ever drawn or seen (the headless simulation): components may leave out
  // work whose only effect is what a drawn frame shows. Never set for a window.
  bool headless = false;

  // Fixed step, clamp and frame rate from the settings ("app.fixed_step_seconds",
  // "app.max_fixed_steps_per_frame", "app.target_frame_rate").
  static EngineOptions FromSettings();
};

// Something that lives as long as the engine and takes part in the frame (the async
// library's runtime and the asset pump are two).
class Engine;

// The frame phases a service takes part in (a bit set).
enum ServicePhase : unsigned {
  kFixedStepEnd = 1u << 0,
  kFrameUpdate = 1u << 1,
  kEndOfFrame = 1u << 2,
  kFrameStart = 1u << 3,
};

class EngineService {
 public:
  virtual ~EngineService() = default;
  // Once the frame's times are known, before anything else of the frame runs.
  virtual void OnFrameStart() {}
  virtual void OnFixedStepEnd() {}
  virtual void OnFrameUpdate() {}  // after Update, before LateUpdate
  virtual void OnEndOfFrame() {}
  // Before the engine destroys its objects.
  virtual void OnShutdown() {}

 protected:
  // A service whose hook of a phase has nothing to do may leave the phase, and must
  // come back as soon as work arrives (see Engine::SetServiceAwake). Either costs a
  // test when it changes nothing; a service no engine made stays in its phases.
  void Rest(ServicePhase phase) { SetAwake(phase, false); }
  void Wake(ServicePhase phase) { SetAwake(phase, true); }
  bool Resting(ServicePhase phase) const { return (resting_ & phase) != 0; }
  // The engine that made this service, or nullptr.
  Engine* Owner() const { return owner_; }

 private:
  friend class Engine;
  void SetAwake(ServicePhase phase, bool awake);
  Engine* owner_ = nullptr;
  unsigned resting_ = 0;  // the phases left
};

namespace detail {
// One service's hook of one phase, called on the service's own type: the frame's loop
// over the services reads no virtual table.
using ServiceHook = void (*)(EngineService&);
// The hooks of T, one per phase by the phase's bit position. A hook T hides from this
// code (a private override) goes through the virtual call instead.
template <typename T>
struct ServiceHooksOf {
  static void FixedStepEnd(EngineService& s) {
    if constexpr (requires(T& t) { t.T::OnFixedStepEnd(); }) static_cast<T&>(s).T::OnFixedStepEnd();
    else s.OnFixedStepEnd();
  }
  static void FrameUpdate(EngineService& s) {
    if constexpr (requires(T& t) { t.T::OnFrameUpdate(); }) static_cast<T&>(s).T::OnFrameUpdate();
    else s.OnFrameUpdate();
  }
  static void EndOfFrame(EngineService& s) {
    if constexpr (requires(T& t) { t.T::OnEndOfFrame(); }) static_cast<T&>(s).T::OnEndOfFrame();
    else s.OnEndOfFrame();
  }
  static void FrameStart(EngineService& s) {
    if constexpr (requires(T& t) { t.T::OnFrameStart(); }) static_cast<T&>(s).T::OnFrameStart();
    else s.OnFrameStart();
  }
};
struct ServiceDeclaration {
  std::string name;
  int order = 0;
  unsigned phases = 0;
  std::function<std::unique_ptr<EngineService>()> make;
  // By the phase's bit position (kFixedStepEnd first); null: the virtual call.
  ServiceHook hooks[4] = {};
};
// Returns the service's index among all declared services.
size_t DeclareService(ServiceDeclaration declaration);
const std::vector<ServiceDeclaration>& DeclaredServices();
template <typename T>
struct ServiceIndex {
  static inline size_t value = static_cast<size_t>(-1);
};
}  // namespace detail

// Declares service T for every engine built from now on: its phases, and its order
// among the services of each phase (lower first; equal orders go by name). Returns
// true, so a module declares from a namespace-scope initializer:
//   const bool kDeclared = engine::DeclareService<Runtime>("async.runtime", 200, kFrameUpdate | ...);
template <typename T>
bool DeclareService(std::string name, int order, unsigned phases) {
  using Hooks = detail::ServiceHooksOf<T>;
  detail::ServiceIndex<T>::value = detail::DeclareService(
      {std::move(name), order, phases, [] { return std::make_unique<T>(); },
       {&Hooks::FixedStepEnd, &Hooks::FrameUpdate, &Hooks::EndOfFrame, &Hooks::FrameStart}});
  return true;
}

class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* Current() { return current_.load(std::memory_order_acquire); }
  // The current engine; throws std::logic_error when there is none. Inline: the
  // lifecycle and every wait ask for it.
  static Engine& Require() {
    Engine* e = Current();
    if (e == nullptr) ThrowNoEngine();
    return *e;
  }

  void Frame();
  void RunFrames(int64_t count);
  // Pause (unless paused already), then OnApplicationQuit for every component, then
  // everything is destroyed. Idempotent.
  void Shutdown();
  bool IsShutDown() const { return shutDown_; }

  IClock& Clock() const { return *clock_; }
  bool IsHeadless() const { return headless_; }
  World& GetWorld() const { return *world_; }

  // Templates that Instantiate builds by name.
  using TemplateBuilder = std::function<void(GameObject&)>;
  void RegisterTemplate(const std::string& name, TemplateBuilder builder);
  bool HasTemplate(const std::string& name) const;
  // A new object named after the template, built by it, under parent (nullptr: root
  // of the active scene); nullptr and an error log for an unknown name.
  GameObject* Instantiate(const std::string& name, GameObject* parent = nullptr);

  // Runs before the first scene is loaded by Boot (the app root is created there).
  // The hook belongs to the current world (the running engine's).
  static void AddBeforeFirstSceneLoadHook(std::function<void()> hook);
  // Runs the before-first-scene hooks, then loads the scene at once (not deferred).
  void Boot(const std::string& firstScene);

  // Application events from the backend.
  void SetApplicationFocus(bool hasFocus);
  void SetApplicationPause(bool paused);
  bool HasFocus() const { return focused_; }
  bool IsPaused() const { return paused_; }

  // The engine's instance of a declared service; std::logic_error for one that was
  // never declared. A lookup never creates a service.
  template <typename T>
  T& GetService() const {
    size_t i = detail::ServiceIndex<T>::value;
    if (i >= services_.size() || !services_[i]) ThrowUndeclaredService(typeid(T).name());
    return static_cast<T&>(*services_[i]);
  }
  template <typename T>
  T* TryGetService() const {
    size_t i = detail::ServiceIndex<T>::value;
    return i < services_.size() ? static_cast<T*>(services_[i].get()) : nullptr;
  }
  // Service names in the order a phase runs them.
  std::vector<std::string> ServiceOrder(ServicePhase phase) const;
  // A service whose hook of `phase` has nothing to do may leave the phase; it must come
  // back as soon as work arrives. It keeps its place: brought back during a run of the
  // phase by a service before it, it is called later in that same run; otherwise from
  // the phase's next run. A service the phase does not run is ignored.
  void SetServiceAwake(const EngineService& service, ServicePhase phase, bool awake);
  bool IsServiceAwake(const EngineService& service, ServicePhase phase) const;

  // The first live component of type T (or derived from it) in creation order;
  // inactive objects only when includeInactive. Costs the number of matching
  // components looked at, not the number of all components.
  template <typename T>
  T* FindFirstObjectOfType(bool includeInactive = false) const {
    const std::vector<TypeList*>& lists = ListsOf(typeid(T), [](Component* c) { return dynamic_cast<T*>(c) != nullptr; });
    Component* best = nullptr;
    for (TypeList* list : lists) {
      for (Component* c : list->members) {
        if (!c || !c->IsAlive()) continue;
        if (best && c->InstanceId() > best->InstanceId()) break;
        if (!includeInactive && !c->gameObject_->ActiveInHierarchy()) continue;
        best = c;
        break;
      }
    }
    return static_cast<T*>(best);
  }
  // Calls f with every live component of type T (or derived from it), active or not.
  // Costs the number of matching components. f must not add or remove components.
  template <typename T, typename F>
  void ForEachObjectOfType(F&& f) const {
    const std::vector<TypeList*>& lists = ListsOf(typeid(T), [](Component* c) { return dynamic_cast<T*>(c) != nullptr; });
    for (TypeList* list : lists)
      for (Component* c : list->members)
        if (c && c->IsAlive()) f(static_cast<T*>(c));
  }
  size_t ComponentCount() const { return liveComponents_; }
  // Components attached since start-up; moves on with every new one.
  uint64_t AttachedComponentCount() const { return attachedComponents_; }
  // The root objects of every loaded scene in load order, then those kept across loads.
  std::vector<GameObject*> RootObjects() const;
  // The same into `out` (emptied first), reusing its room: for walks every frame.
  void RootObjects(std::vector<GameObject*>& out) const;
  // Fixed steps dropped by the clamp since start-up.
  int64_t DroppedFixedSteps() const { return droppedFixedSteps_; }
  // How many passes of `hook` (one of the FrameHook bits) have come to c's place in the
  // creation order so far, whether they called c or not: inside a pass, that pass counts
  // only once it has reached c. A component that leaves a pass whose calls would only
  // move its time on reads from this how many calls it missed.
  uint64_t PassesReached(const Component& c, FrameHook hook) const;
  // The passes of `hook` begun so far.
  uint64_t PassesBegun(FrameHook hook) const;

  // Time state, read through Time.
  using TimeState = engine::TimeState;
  TimeState& Times() { return time_; }
  const TimeState& Times() const { return time_; }

 private:
  friend class GameObject;
  friend class Component;
  friend class Behaviour;
  friend class Scenes;
  friend class AsyncOperation;
  friend void Destroy(Object*);
  friend void DestroyImmediate(Object*);

  struct SceneRequest {
    bool load;
    std::string name;
    std::shared_ptr<AsyncOperation> op;
  };

  // Lifecycle plumbing.
  void Register(Component* c);
  // Recomputes the component's running bit (started, not being destroyed, enabled and
  // active in the hierarchy) after one of its inputs changed.
  void RefreshRunning(Component* c);
  void OnAttached(Component* c);
  void Activate(GameObject* root);    // after activeInHierarchy turned true
  void Deactivate(GameObject* root);  // after it turned false
  void RefreshHierarchy(GameObject* go, bool parentActive);
  void CallEnable(Component* c);
  void CallDisable(Component* c, DisableReason reason);
  void RequestDestroy(Object* object);
  void DestroyNow(Object* object);
  void DestroyGameObjectNow(GameObject* go);
  void DestroyComponentNow(Component* c);
  void TearDown(GameObject* go);
  void ReleaseComponent(Component* c);
  void CompactRegistry();
  void FlushDestroys();
  void RunStarts();
  void ProcessSceneRequests();
  void LoadSceneNow(const std::string& name, AsyncOperation* op);
  // Builds the scene of a held load beside the loaded ones, without waking it.
  void BuildHeldScene(const std::string& name, std::shared_ptr<AsyncOperation> op);
  // Replaces every loaded scene by the held one and wakes its objects.
  void ActivateHeldScene(size_t index);
  void DiscardHeldScenes();
  void UnloadAllScenes();
  void UnloadSceneNow(const std::string& name, AsyncOperation* op);
  Scene* FindScene(const std::string& name) const;
  Scene* TargetScene();
  static bool InHeldScene(const GameObject* go) { return go->scene_ && go->scene_->held_; }
  // Runs a component's callback; an exception is logged and goes no further.
  template <typename F>
  void Guard(Component* c, const char* what, F&& call);
  void BeginBuild() { ++buildDepth_; }
  void EndBuild();
  // Calls the running components whose type has the hook.
  template <typename F>
  void ForEachRunning(unsigned hook, const char* what, F&& call);
  // Calls the active and enabled components whose type has the hook.
  template <typename F>
  void ForEachActive(unsigned hook, const char* what, F&& call);
  template <typename F>
  void RunHook(size_t hook, const char* what, F&& call);
  // Calls the services of one phase (by its bit position) in their order.
  void RunServices(size_t phase);
  [[noreturn]] static void ThrowUndeclaredService(const char* type);
  [[noreturn]] static void ThrowNoEngine();
  void ApplyInput();

  // Components of one concrete type, in creation order (nullptr where released).
  struct TypeList {
    std::type_index type;
    std::vector<Component*> members;
    size_t released = 0;
    size_t firstReleased = static_cast<size_t>(-1);
  };
  // The lists whose type passes the test (a cast to the asked-for type), cached per
  // asked-for type and refreshed when a new concrete type appears.
  struct TypeQuery {
    size_t seenTypes = 0;
    std::vector<TypeList*> lists;
    std::vector<TypeList*> unknown;  // no live member to test yet
  };
  const std::vector<TypeList*>& ListsOf(std::type_index asked, bool (*test)(Component*)) const;
  void AddToTypeList(Component* c);
  void RemoveFromTypeList(Component* c);

  static std::atomic<Engine*> current_;
  std::unique_ptr<World> world_;
  std::shared_ptr<IClock> clock_;
  TimeState time_;
  std::vector<std::unique_ptr<Scene>> scenes_;  // loaded, in load order
  std::unique_ptr<Scene> keepScene_;            // objects that survive scene loads
  Scene* activeScene_ = nullptr;
  std::map<std::string, Scenes::Builder> builders_;
  std::vector<SceneRequest> sceneRequests_;
  // Scenes built by loads whose activation is held, with their operations.
  struct HeldScene {
    std::unique_ptr<Scene> scene;
    std::shared_ptr<AsyncOperation> op;
  };
  std::vector<HeldScene> heldScenes_;
  std::vector<std::function<void()>> assetHooks_;
  Signal<Scene&> sceneLoaded_;
  Signal<const std::string&> sceneUnloaded_;
  std::map<std::string, TemplateBuilder> templates_;

  struct RegistryEntry {
    Component* component;  // nullptr once released
    bool running;          // called in the frame's passes (see RefreshRunning)
    uint8_t hooks;         // the component's FrameHook and ApplicationHook bits (0 once released)
    uint8_t listed;        // the frame hooks whose lists hold this slot
  };
  static constexpr size_t kFrameHookCount = 4;
  std::vector<RegistryEntry> registry_;  // creation order
  // Per frame hook, the slots of the running components whose type overrides it, in
  // slot order: a pass calls only these, so the many components that wait in hidden
  // screens and pools cost it nothing, and an idle pass a look at an empty list.
  struct Listed {
    size_t slot;
    Component* component;  // registry_[slot].component, read without the registry
  };
  std::vector<Listed> hookSlots_[kFrameHookCount];
  // Per frame hook, the edits of its list so far: a pass that sees none after a call
  // goes on to the next entry without looking the list up again.
  uint64_t listEdits_[kFrameHookCount] = {};
  void SetRunning(size_t slot, bool running);
  // The registry's hooks of a component after its SetFrameHooks.
  void RefreshFrameHooks(Component* c);
  // Components that may start on the next frame: queued when one wakes, is activated or
  // enabled, so a frame never scans the many that wait unstarted in hidden dialogs.
  std::vector<Handle<Component>> startQueue_;
  void QueueStart(Component* c);
  size_t liveComponents_ = 0;
  uint64_t attachedComponents_ = 0;
  int iterating_ = 0;
  bool registryDirty_ = false;
  size_t firstReleased_ = static_cast<size_t>(-1);  // lowest slot released since the last compaction
  std::vector<Handle<Object>> destroyQueue_;
  int64_t droppedFixedSteps_ = 0;
  double scaleRemainder_ = 0;
  int buildDepth_ = 0;
  std::vector<Handle<Component>> deferredAwake_;

  std::vector<std::unique_ptr<EngineService>> services_;  // by declared index
  struct ServiceCall {
    EngineService* service;
    detail::ServiceHook hook;
  };
  std::vector<ServiceCall> phaseOrder_[4];
  // Per phase, one bit per entry of phaseOrder_: the services it calls.
  uint64_t phaseAwake_[4] = {};
  int PhaseSlot(const EngineService& service, size_t phase) const;
  // Per frame hook: the passes begun, and the slot the running one is calling
  // (kNoSlot between passes).
  static constexpr size_t kNoSlot = static_cast<size_t>(-1);
  uint64_t passRuns_[kFrameHookCount] = {};
  size_t passSlot_[kFrameHookCount] = {kNoSlot, kNoSlot, kNoSlot, kNoSlot};
  std::vector<size_t> creationOrder_;  // declared indexes, in the order they were made
  mutable std::vector<std::unique_ptr<TypeList>> typeLists_;
  mutable std::unordered_map<std::type_index, TypeList*> typeListByType_;
  mutable std::unordered_map<std::type_index, TypeQuery> typeQueries_;
  bool headless_ = false;
  bool focused_ = true;
  bool paused_ = false;
  bool shutDown_ = false;
  bool inFrame_ = false;
};

// Free forms of the engine's lookups, on the current engine.
template <typename T>
T* FindFirstObjectOfType(bool includeInactive = false) {
  Engine* e = Engine::Current();
  return e ? e->template FindFirstObjectOfType<T>(includeInactive) : nullptr;
}
GameObject* Instantiate(const std::string& templateName, GameObject* parent = nullptr);
// True when the current engine runs headless (EngineOptions::headless).
inline bool IsHeadless() {
  Engine* e = Engine::Current();
  return e != nullptr && e->IsHeadless();
}

}  // namespace platform::engine
