#include "core/SceneManager.h"

#include <string>

#include "core/AppHooks.h"
#include "core/SingletonBehaviour.h"
#include "core/Timer.h"
#include "core/UserCommonManager.h"
#include "platform/async/Waits.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace Orvane::Utility {

using platform::engine::AsyncOperation;
using platform::engine::Scenes;

namespace {

// The save-data-break dialog holds the game where it is: no scene change leads away.
bool HeldBySaveDataBreak(SceneName sceneName) {
  if (!AppHooks::SaveDataBreakOpen()) return false;
  platform::engine::Log::Warning("no change to the scene " + std::string(SceneNameText(sceneName)) +
                                 ": a save file is broken and its dialog stays");
  return true;
}

}  // namespace

void SceneManager::LoadScene(SceneName sceneName, std::function<void()> onSceneChange) {
  if (isSceneChange_ || HeldBySaveDataBreak(sceneName)) return;
  platform::async::StartCoroutine(*this, ChangeSequence(sceneName, std::move(onSceneChange)));
}

platform::async::Sequence SceneManager::ChangeSequence(SceneName sceneName, std::function<void()> onSceneChange) {
  BeginChange(sceneName);
  auto op = Scenes::LoadSceneAsync(std::string(SceneNameText(sceneName)));
  // A named wait: GCC 12 may destroy a temporary of a co_await expression twice.
  platform::async::WaitUntil loaded([op] { return op->IsDone(); });
  co_await loaded;
  if (SceneChangeCompleteProcess(sceneName, *op) && onSceneChange) onSceneChange();
}

std::shared_ptr<AsyncOperation> SceneManager::AsyncLoadScene(SceneName sceneName) {
  // Never done: what waits for the change waits with the game.
  if (HeldBySaveDataBreak(sceneName)) return std::make_shared<AsyncOperation>();
  BeginChange(sceneName);
  auto op = Scenes::LoadSceneAsync(std::string(SceneNameText(sceneName)));
  op->OnCompleted([sceneName](AsyncOperation& done) {
    if (SceneManager* manager = AppHooks::RootScene()) manager->SceneChangeCompleteProcess(sceneName, done);
  });
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(SceneName sceneName) {
  return Scenes::UnloadSceneAsync(std::string(SceneNameText(sceneName)));
}

bool SceneManager::CheckScene(SceneName sceneName) const {
  return Scenes::IsSceneLoaded(std::string(SceneNameText(sceneName)));
}

void SceneManager::BeginChange(SceneName sceneName) {
  isSceneChange_ = true;
  if (const auto& record = AppHooks::Current().recordSceneChange) record(std::string(SceneNameText(sceneName)), true);
  SceneChangeProcess();
}

void SceneManager::SceneChangeProcess() {
  platform::engine::Time::SetTimeScale(1.0f);
  if (const auto& clear = AppHooks::Current().clearBackKeyAndDialogs) clear();
  Timer::Clear();
}

bool SceneManager::SceneChangeCompleteProcess(SceneName sceneName, const AsyncOperation& op) {
  const std::string name(SceneNameText(sceneName));
  if (op.Failed()) {
    isSceneChange_ = false;
    // The old scene is still there: report nothing as changed.
    platform::engine::Log::Error("ChangeScene " + name + " failed: " + op.Error());
    return false;
  }
  Scenes::UnloadUnusedAssets();
  if (UserCommonManager* userCommon = AppHooks::RootClock()) userCommon->UpdateSound();
  isSceneChange_ = false;
  platform::engine::Log::Debug("ChangeScene " + name);
  if (const auto& record = AppHooks::Current().recordSceneChange) record(name, false);
  return true;
}

}  // namespace Orvane::Utility
