#pragma once
// The engine stand-in: owns the scenes and their objects, the time, and the frame loop.
// One engine exists at a time (Engine::Current()); tests make one per test.
//
// One Frame(), in this order:
//   1. read the clock; scaled and unscaled delta; main-thread dispatcher work
//   2. pending scene loads and unloads
//   3. Start of components created since the last frame
//   4. n fixed steps from an accumulator of scaled time (remainder carried, at most
//      maxFixedStepsPerFrame; a larger backlog is dropped): FixedUpdate, then the
//      waits for "end of fixed step"
//   5. Update
//   6. frame sequences, timers and polled waits (engine services)
//   7. LateUpdate
//   8. OnEndOfFrame and the waits for "end of frame"
//   9. deferred destroys
//  10. the draw hook
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Signal.h"

namespace platform::engine {

// How an engine keeps time: its clock, the fixed step and its clamp, the frame rate.
struct EngineOptions {
  std::shared_ptr<IClock> clock;  // null: RealClock
  int64_t fixedStepNanos = 20'000'000;
  int maxFixedStepsPerFrame = 8;
  int targetFrameRate = 60;

  // Fixed step, clamp and frame rate from the settings ("app.fixed_step_seconds",
  // "app.max_fixed_steps_per_frame", "app.target_frame_rate").
  static EngineOptions FromSettings();
};

// Something that lives as long as the engine and takes part in the frame (the async
// library's runtime is one). Created on first use by Engine::GetService<T>().
class EngineService {
 public:
  virtual ~EngineService() = default;
  virtual void OnFixedStepEnd() {}
  virtual void OnFrameUpdate() {}  // after Update, before LateUpdate
  virtual void OnEndOfFrame() {}
  // Before the engine destroys its objects.
  virtual void OnShutdown() {}
};

class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* Current();
  // The current engine; throws std::logic_error when there is none.
  static Engine& Require();

  void Frame();
  void RunFrames(int64_t count);
  // OnApplicationQuit for every component, then everything is destroyed. Idempotent.
  void Shutdown();
  bool IsShutDown() const { return shutDown_; }

  IClock& Clock() const { return *clock_; }

  // Templates that Instantiate builds by name.
  using TemplateBuilder = std::function<void(GameObject&)>;
  void RegisterTemplate(const std::string& name, TemplateBuilder builder);
  bool HasTemplate(const std::string& name) const;
  // A new object named after the template, built by it, under parent (nullptr: root
  // of the active scene); nullptr and an error log for an unknown name.
  GameObject* Instantiate(const std::string& name, GameObject* parent = nullptr);

  // Runs before the first scene is loaded by Boot (the app root is created there).
  static void AddBeforeFirstSceneLoadHook(std::function<void()> hook);
  // Runs the before-first-scene hooks, then loads the scene at once (not deferred).
  void Boot(const std::string& firstScene);

  // Application events from the backend.
  void SetApplicationFocus(bool hasFocus);
  void SetApplicationPause(bool paused);
  bool HasFocus() const { return focused_; }
  bool IsPaused() const { return paused_; }

  void SetDrawHook(std::function<void()> draw) { draw_ = std::move(draw); }

  template <typename T>
  T& GetService() {
    auto it = services_.find(std::type_index(typeid(T)));
    if (it == services_.end()) {
      auto created = std::make_unique<T>();
      T* raw = created.get();
      services_.emplace(std::type_index(typeid(T)), std::move(created));
      serviceOrder_.push_back(raw);
      return *raw;
    }
    return static_cast<T&>(*it->second);
  }

  // The first live component of type T in creation order; inactive objects only
  // when includeInactive.
  template <typename T>
  T* FindFirstObjectOfType(bool includeInactive = false) const {
    for (Component* c : registry_) {
      if (!c || !c->IsAlive()) continue;
      if (!includeInactive && !c->gameObject_->ActiveInHierarchy()) continue;
      if (auto* t = dynamic_cast<T*>(c)) return t;
    }
    return nullptr;
  }
  size_t ComponentCount() const { return liveComponents_; }
  // Fixed steps dropped by the clamp since start-up.
  int64_t DroppedFixedSteps() const { return droppedFixedSteps_; }

  // Time state, read through Time.
  struct TimeState {
    int64_t frameCount = 0;
    int64_t startNanos = 0;
    int64_t lastClockNanos = 0;
    int64_t deltaNanos = 0;
    int64_t unscaledDeltaNanos = 0;
    int64_t fixedStepNanos = 20'000'000;
    int64_t gameTimeNanos = 0;
    int64_t unscaledTimeNanos = 0;
    int64_t fixedTimeNanos = 0;
    int64_t accumulatorNanos = 0;
    float timeScale = 1.0f;
    int targetFrameRate = 60;
    int maxFixedSteps = 8;
    bool inFixedStep = false;
  };
  TimeState& Times() { return time_; }
  const TimeState& Times() const { return time_; }

 private:
  friend class GameObject;
  friend class Component;
  friend class Behaviour;
  friend class Scenes;
  friend void Destroy(Object*);
  friend void DestroyImmediate(Object*);

  struct SceneRequest {
    bool load;
    std::string name;
    std::shared_ptr<AsyncOperation> op;
  };

  // Lifecycle plumbing.
  void Register(Component* c);
  void OnAttached(Component* c);
  void Activate(GameObject* root);    // after activeInHierarchy turned true
  void Deactivate(GameObject* root);  // after it turned false
  void RefreshHierarchy(GameObject* go, bool parentActive);
  void CallEnable(Component* c);
  void CallDisable(Component* c);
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
  void UnloadSceneNow(const std::string& name, AsyncOperation* op);
  Scene* FindScene(const std::string& name) const;
  Scene* TargetScene();
  void Guard(Component* c, const char* what, const std::function<void()>& call);
  void BeginBuild() { ++buildDepth_; }
  void EndBuild();
  template <typename F>
  void ForEachRunning(const char* what, F&& call);
  void ForEachService(void (EngineService::*hook)());

  std::shared_ptr<IClock> clock_;
  TimeState time_;
  std::vector<std::unique_ptr<Scene>> scenes_;  // loaded, in load order
  std::unique_ptr<Scene> keepScene_;            // objects that survive scene loads
  Scene* activeScene_ = nullptr;
  std::map<std::string, Scenes::Builder> builders_;
  std::vector<SceneRequest> sceneRequests_;
  std::vector<std::function<void()>> assetHooks_;
  Signal<Scene&> sceneLoaded_;
  Signal<const std::string&> sceneUnloaded_;
  std::map<std::string, TemplateBuilder> templates_;

  std::vector<Component*> registry_;  // creation order; nullptr where released
  size_t liveComponents_ = 0;
  size_t unstarted_ = 0;
  int iterating_ = 0;
  bool registryDirty_ = false;
  std::vector<Handle<Object>> destroyQueue_;
  int64_t droppedFixedSteps_ = 0;
  double scaleRemainder_ = 0;
  int buildDepth_ = 0;
  std::vector<Handle<Component>> deferredAwake_;

  std::map<std::type_index, std::unique_ptr<EngineService>> services_;
  std::vector<EngineService*> serviceOrder_;
  std::function<void()> draw_;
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

}  // namespace platform::engine
