/*
 * Queues scene loads and unloads for the engine, answers questions about the scenes it holds, and
 * tells callers through a shared handle how a request went. A load or unload only adds a request
 * here; the handle learns the outcome through Built, once the scene exists, and Complete, at the
 * end. Queries made while no engine runs give an empty answer, while registrations, requests and
 * signals go through Engine::Require.
 */
#include "platform/engine/Scene.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace platform::engine {

GameObject* Scene::GetRoot(size_t index) const { return roots_.At(index); }

// Dead roots still in the list are skipped, so the result can be shorter than RootCount().
std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  for (auto& r : roots_.Ordered())
    if (r->IsAlive()) out.push_back(r.get());
  return out;
}

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback) {
  if (!callback) return;
  if (done_) {
    callback(*this);
    return;
  }
  callbacks_.push_back(std::move(callback));
}

void AsyncOperation::OnLoaded(std::function<void(AsyncOperation&)> callback) {
  if (!callback) return;
  // A failed Complete clears scene_ but sets done_, so a callback added after a failure is dropped
  // without being called.
  if (scene_ || done_) {
    if (!failed_) callback(*this);
    return;
  }
  loadedCallbacks_.push_back(std::move(callback));
}

namespace {

void RunLogged(std::vector<std::function<void(AsyncOperation&)>> callbacks, AsyncOperation& op) {
  for (auto& cb : callbacks) {
    try {
      cb(op);
    } catch (const std::exception& ex) {
      Log::Exception(std::string("scene operation callback: ") + ex.what());
    }
  }
}

}  // namespace

void AsyncOperation::Built(Scene* scene) {
  if (done_ || scene_) return;
  scene_ = scene;
  progress_ = 0.9f;
  // The list is emptied before it runs: a callback that calls OnLoaded again finds scene_ set and
  // is called at once, so the vector being walked never grows.
  auto callbacks = std::move(loadedCallbacks_);
  loadedCallbacks_.clear();
  RunLogged(std::move(callbacks), *this);
}

Scene* AsyncOperation::LoadedScene() const {
  Engine* e = Engine::Current();
  if (!e || !scene_) return nullptr;
  // scene_ is only compared, not dereferenced, because the scene may have been destroyed since it
  // was built.
  for (auto& s : e->scenes_)
    if (s.get() == scene_) return scene_;
  for (auto& h : e->heldScenes_)
    if (h.scene.get() == scene_) return scene_;
  return nullptr;
}

void AsyncOperation::Complete(bool failed, std::string error) {
  if (done_) return;
  done_ = true;
  progress_ = 1;
  failed_ = failed;
  error_ = std::move(error);
  // OnLoaded callbacks are dropped on failure, but the OnCompleted ones below still run and can
  // tell by Failed().
  if (failed) {
    scene_ = nullptr;
    loadedCallbacks_.clear();
  }
  auto callbacks = std::move(callbacks_);
  callbacks_.clear();
  for (auto& cb : callbacks) {
    try {
      cb(*this);
    } catch (const std::exception& ex) {
      Log::Exception(std::string("scene operation callback: ") + ex.what());
    }
  }
}

void Scenes::Register(const std::string& name, Builder builder) {
  Engine::Require().builders_[name] = std::move(builder);
}

bool Scenes::IsRegistered(const std::string& name) {
  Engine* e = Engine::Current();
  return e && e->builders_.count(name) > 0;
}

std::shared_ptr<AsyncOperation> Scenes::LoadSceneAsync(const std::string& name) {
  Engine& e = Engine::Require();
  auto op = std::make_shared<AsyncOperation>();
  e.sceneRequests_.push_back({true, name, op});
  return op;
}

std::shared_ptr<AsyncOperation> Scenes::UnloadSceneAsync(const std::string& name) {
  Engine& e = Engine::Require();
  auto op = std::make_shared<AsyncOperation>();
  e.sceneRequests_.push_back({false, name, op});
  return op;
}

bool Scenes::IsSceneLoaded(const std::string& name) {
  Engine* e = Engine::Current();
  return e && !name.empty() && e->FindScene(name) != nullptr;
}

std::string Scenes::ActiveSceneName() {
  Engine* e = Engine::Current();
  return e && e->activeScene_ ? e->activeScene_->Name() : std::string();
}

Scene* Scenes::ActiveScene() {
  Engine* e = Engine::Current();
  return e ? e->activeScene_ : nullptr;
}

std::vector<std::string> Scenes::LoadedSceneNames() {
  std::vector<std::string> out;
  if (Engine* e = Engine::Current())
    for (auto& s : e->scenes_)
      if (!s->Name().empty()) out.push_back(s->Name());
  return out;
}

std::shared_ptr<AsyncOperation> Scenes::UnloadUnusedAssets() {
  auto op = std::make_shared<AsyncOperation>();
  if (Engine* e = Engine::Current()) {
    // A copy is walked, so a hook may add another one; the new hook first runs on the next call.
    auto hooks = e->assetHooks_;
    for (auto& h : hooks) {
      try {
        h();
      } catch (const std::exception& ex) {
        Log::Exception(std::string("asset release hook: ") + ex.what());
      }
    }
  }
  // Done before it is returned, so a callback the caller gives to OnCompleted runs at once.
  op->Complete(false, {});
  return op;
}

void Scenes::AddUnloadUnusedAssetsHook(std::function<void()> hook) {
  Engine::Require().assetHooks_.push_back(std::move(hook));
}

Signal<Scene&>& Scenes::SceneLoaded() { return Engine::Require().sceneLoaded_; }
Signal<const std::string&>& Scenes::SceneUnloaded() { return Engine::Require().sceneUnloaded_; }

}  // namespace platform::engine
