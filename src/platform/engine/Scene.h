#pragma once
// Scenes: named sets of root objects, built by a registered builder function.
// Loads are asynchronous and single-mode (every loaded scene is replaced; objects
// marked to survive scene loads stay); a requested load completes at the start of a
// later frame, before that frame's Start calls.
//
// A load may hold its activation (SetAllowSceneActivation(false) before the load is
// carried out): the new scene is then built beside the loaded ones but not started (no
// Awake, OnEnable or Start; not drawn, not found by name), the operation reports it
// loaded (OnLoaded, Progress 0.9) so a caller can reach into it, and the old scenes
// stay. Allowing activation swaps the scenes at the start of the next frame, wakes the
// new scene's objects and completes the operation. A later load replaces a held scene
// before it is ever started; its operation completes as failed.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Signal.h"

namespace platform::engine {

class Scene {
 public:
  const std::string& Name() const { return name_; }
  bool IsLoaded() const { return loaded_; }
  // Built, waiting for its load to be allowed to activate.
  bool IsHeld() const { return held_; }
  size_t RootCount() const { return roots_.size(); }
  GameObject* GetRoot(size_t index) const;
  std::vector<GameObject*> GetRootGameObjects() const;

 private:
  friend class Engine;
  friend class GameObject;
  explicit Scene(std::string name) : name_(std::move(name)) {}
  std::string name_;
  bool loaded_ = true;
  // Built by a load whose activation is held: its objects do not wake yet.
  bool held_ = false;
  SiblingOrder roots_;
};

// The handle of a scene load or unload in flight.
class AsyncOperation {
 public:
  // 0 until the operation is done, then 1; 0.9 while a built scene waits for activation.
  float Progress() const { return progress_; }
  bool IsDone() const { return done_; }
  // Whether the load may activate its scene once built (true unless held).
  bool AllowSceneActivation() const { return allowActivation_; }
  void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }
  // The scene is built: held, or active. Its objects can be looked up from here on.
  bool IsLoaded() const { return scene_ != nullptr || done_; }
  // The scene this load built (held or active); nullptr before, after a failure and
  // once that scene was unloaded.
  Scene* LoadedScene() const;
  // Called once when the scene is built (before activation when it is held); called at
  // once when built already.
  void OnLoaded(std::function<void(AsyncOperation&)> callback);
  // True when the operation could not be carried out (unknown scene); it is done anyway.
  bool Failed() const { return failed_; }
  const std::string& Error() const { return error_; }
  // Called once when done; called at once when already done.
  void OnCompleted(std::function<void(AsyncOperation&)> callback);

 private:
  friend class Engine;
  friend class Scenes;
  void Complete(bool failed, std::string error);
  void Built(Scene* scene);
  float progress_ = 0;
  bool allowActivation_ = true;
  Scene* scene_ = nullptr;
  std::vector<std::function<void(AsyncOperation&)>> loadedCallbacks_;
  bool done_ = false;
  bool failed_ = false;
  std::string error_;
  std::vector<std::function<void(AsyncOperation&)>> callbacks_;
};

// The scene registry and loader of the current engine.
class Scenes {
 public:
  using Builder = std::function<void(Scene&)>;

  // Objects the builder creates (GameObject::Create) go into the scene being built.
  static void Register(const std::string& name, Builder builder);
  static bool IsRegistered(const std::string& name);

  // Single mode: replaces every loaded scene on a later frame.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
  static bool IsSceneLoaded(const std::string& name);
  // The scene new objects go into; "" before the first load.
  static std::string ActiveSceneName();
  static Scene* ActiveScene();
  static std::vector<std::string> LoadedSceneNames();

  // Releases assets nothing uses any more: runs every registered release hook.
  static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();
  static void AddUnloadUnusedAssetsHook(std::function<void()> hook);

  static Signal<Scene&>& SceneLoaded();
  static Signal<const std::string&>& SceneUnloaded();
};

}  // namespace platform::engine
