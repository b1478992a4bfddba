#include "startup/FirstSceneManager.h"

#include "core/SceneManager.h"
#include "core/SceneName.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "services/AdManager.h"
#include "shell/AndroidExitInfoHelper.h"
#include "shell/DialogManager.h"
#include "shell/Dialogs.h"
#include "shell/Director.h"

namespace Orvane::Startup {
namespace {

std::function<void()> g_handOver;
const bool g_resetRegistered = platform::engine::ProcessState::Register("startup.first_scene", [] { g_handOver = nullptr; });

// A broken save file opened the save-data-break dialog: nothing leads away from it.
bool SaveDataBroken(Director& director) {
  if (DialogManager* dialogs = director.Dialog())
    for (BaseDialog* d : dialogs->DialogList())
      if (dynamic_cast<SaveDataBreakDialog*>(d)) return true;
  return false;
}

}  // namespace

void FirstSceneManager::SetHandOver(std::function<void()> handOver) {
  (void)g_resetRegistered;
  g_handOver = std::move(handOver);
}

void FirstSceneManager::Start() {
  // Push messaging, the ad manager and the notification permission come first once
  // they exist; the exit report needs none of them.

  // The offerwall connects once at app start; nothing waits for it.
  if (!Utility::SingletonBehaviour<Director>::IsNull())
    if (AdManager* ads = Director::I()->Ad()) ads->Initialize();

  AndroidExitInfoHelper::CheckPreviousExit();

  Director* director = Utility::SingletonBehaviour<Director>::IsNull() ? nullptr : Director::I();
  if (director == nullptr || director->Scene() == nullptr) return;
  if (SaveDataBroken(*director)) {
    platform::engine::Log::Warning("a save file is broken; the game stays at the save-data-break dialog");
    return;
  }
  if (g_handOver) {
    g_handOver();
    return;
  }
  director->Scene()->LoadScene(SceneName::Splash);
}

void BuildFirstScene(platform::engine::Scene&) {
  platform::engine::GameObject::Create("FirstScene")->AddComponent<FirstSceneManager>();
}

}  // namespace Orvane::Startup
