#pragma once
// Scenes: named sets of root objects, built by a registered builder function.
// Loads are asynchronous and single-mode (every loaded scene is replaced; objects
// marked to survive scene loads stay); a requested load completes at the start of a
// later frame, before that frame's Start calls.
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
  size_t RootCount() const { return roots_.size(); }
  GameObject* GetRoot(size_t index) const;
  std::vector<GameObject*> GetRootGameObjects() const;

 private:
  friend class Engine;
  friend class GameObject;
  explicit Scene(std::string name) : name_(std::move(name)) {}
  std::string name_;
  bool loaded_ = true;
  SiblingOrder roots_;
};

// The handle of a scene load or unload in flight.
class AsyncOperation {
 public:
  // 0 until the operation is done, then 1.
  float Progress() const { return progress_; }
  bool IsDone() const { return done_; }
  // True when the operation could not be carried out (unknown scene); it is done anyway.
  bool Failed() const { return failed_; }
  const std::string& Error() const { return error_; }
  // Called once when done; called at once when already done.
  void OnCompleted(std::function<void(AsyncOperation&)> callback);

 private:
  friend class Engine;
  friend class Scenes;
  void Complete(bool failed, std::string error);
  float progress_ = 0;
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
