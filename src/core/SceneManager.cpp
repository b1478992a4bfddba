#include "core/SceneManager.h"

#include <string>

#include "core/SingletonBehaviour.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "shell/AndroidExitInfoHelper.h"
#include "shell/BackKeyManager.h"
#include "shell/DialogManager.h"
#include "shell/Director.h"

namespace Orvane::Utility {

using platform::engine::AsyncOperation;
using platform::engine::Scenes;

void SceneManager::LoadScene(SceneName sceneName, std::function<void()> onSceneChange) {
  if (isSceneChange_) return;
  BeginChange(sceneName);
  auto op = Scenes::LoadSceneAsync(std::string(SceneNameText(sceneName)));
  platform::engine::Handle<SceneManager> self(this);
  op->OnCompleted([self, sceneName, onSceneChange = std::move(onSceneChange)](AsyncOperation&) {
    SceneManager* manager = self.Get();
    if (manager == nullptr) return;
    manager->SceneChangeCompleteProcess(sceneName);
    if (onSceneChange) onSceneChange();
  });
}

std::shared_ptr<AsyncOperation> SceneManager::AsyncLoadScene(SceneName sceneName) {
  BeginChange(sceneName);
  auto op = Scenes::LoadSceneAsync(std::string(SceneNameText(sceneName)));
  op->OnCompleted([sceneName](AsyncOperation&) {
    if (SingletonBehaviour<Director>::IsNull()) return;
    if (SceneManager* manager = Director::I()->Scene()) manager->SceneChangeCompleteProcess(sceneName);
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
  AndroidExitInfoHelper::SetProcessStateByChangeScene(std::string(SceneNameText(sceneName)), true);
  SceneChangeProcess();
}

void SceneManager::SceneChangeProcess() {
  platform::engine::Time::SetTimeScale(1.0f);
  if (SingletonBehaviour<Director>::IsNull()) return;
  Director* director = Director::I();
  if (BackKeyManager* backkey = director->Backkey()) backkey->Clear();
  if (DialogManager* dialog = director->Dialog()) {
    dialog->HideLoadingDialogManual();
    dialog->RemoveAllDialog();
  }
}

void SceneManager::SceneChangeCompleteProcess(SceneName sceneName) {
  Scenes::UnloadUnusedAssets();
  isSceneChange_ = false;
  const std::string name(SceneNameText(sceneName));
  platform::engine::Log::Debug("ChangeScene " + name);
  AndroidExitInfoHelper::SetProcessStateByChangeScene(name, false);
}

}  // namespace Orvane::Utility
