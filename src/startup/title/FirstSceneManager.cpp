#include "startup/title/FirstSceneManager.h"

#include "core/SceneManager.h"
#include "core/SceneName.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "services/AdManager.h"
#include "services/NotificationManager.h"
#include "services/PushMessagingInit.h"
#include "shell/AndroidExitInfoHelper.h"
#include "shell/DialogManager.h"
#include "shell/Dialogs.h"
#include "shell/AppRootAccess.h"

namespace Orvane::Startup {
namespace {

std::function<void()> g_handOver;
const bool g_resetRegistered = platform::engine::ProcessState::Register("startup.first_scene", [] { g_handOver = nullptr; });

// A broken save file opened the save-data-break dialog: nothing leads away from it.
bool SaveDataBroken() {
  if (DialogManager* dialogs = AppRootDialog())
    for (BaseDialog* d : dialogs->DialogList())
      if (dynamic_cast<SaveDataBreakDialog*>(d)) return true;
  return false;
}

}  // namespace

void FirstSceneManager::SetHandOver(std::function<void()> handOver) {
  (void)g_resetRegistered;
  g_handOver = std::move(handOver);
}

void FirstSceneManager::Start() { StartUp().Forget(); }

platform::async::Task<void> FirstSceneManager::StartUp() {
  // Push messaging comes first of all, the notification set-up last before Splash.
  if (auto* push = GetComponent<PushMessagingInit>()) co_await push->InitializeAsync();
  // The offerwall connects once at app start; nothing waits for it.
  if (AdManager* ads = AppRootAd()) ads->Initialize();
  // The previous run's abnormal end is told before the notification permission is
  // asked, which may keep the player waiting.
  AndroidExitInfoHelper::CheckPreviousExit();
  if (NotificationManager* notification = AppRootNotification()) co_await notification->InitializeAsync();

  Utility::SceneManager* scenes = AppRootScene();
  if (scenes == nullptr) co_return;
  if (SaveDataBroken()) {
    platform::engine::Log::Warning("a save file is broken; the game stays at the save-data-break dialog");
    co_return;
  }
  if (g_handOver) {
    g_handOver();
    co_return;
  }
  scenes->LoadScene(SceneName::Splash);
}

void BuildFirstScene(platform::engine::Scene&) {
  platform::engine::GameObject* first = platform::engine::GameObject::Create("FirstScene");
  first->AddComponent<PushMessagingInit>();
  first->AddComponent<MoveIndex>();
  first->AddComponent<FirstSceneManager>();
}

}  // namespace Orvane::Startup
