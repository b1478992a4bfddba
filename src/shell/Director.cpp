#include "shell/Director.h"

#include "core/SceneManager.h"
#include "core/TemporaryDataStorage.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "services/NotificationManager.h"
#include "shell/AndroidExitInfoHelper.h"
#include "shell/BackKeyManager.h"
#include "shell/DialogManager.h"
#include "store/DataStore.h"

namespace Orvane {

using platform::engine::Engine;
using platform::engine::GameObject;

Director::Director()
    : storage_(std::make_unique<Utility::TemporaryDataStorage>()),
      notification_(std::make_unique<NotificationManager>())
// ---- plain managers added by other areas are created here, in member order ----
// ---- end of plain managers ----
{
}

Director::~Director() = default;

void Director::BuildTemplate(GameObject& root) {
  root.AddComponent<BackKeyManager>();
  root.AddComponent<Utility::SceneManager>();
  root.AddComponent<DialogManager>();
  // ---- component managers added by other areas ----
  // ---- end of component managers ----
  // Last, so that its start-up finds every manager in place.
  root.AddComponent<Director>();
}

void Director::OnBeforeSceneLoadRuntimeMethod() {
  Engine& engine = Engine::Require();
  if (!engine.HasTemplate(TemplateName)) engine.RegisterTemplate(TemplateName, &Director::BuildTemplate);
  GameObject* root = engine.Instantiate(TemplateName);
  if (root == nullptr) return;
  root->SetName(TemplateName);
  root->DontDestroyOnLoad();
}

void Director::Awake() {
  SingletonBehaviour<Director>::Awake();
  if (I() != this) return;

  // Files an interrupted write left only in a companion go back in place first.
  Data::DataStore::AnomalyCorrection();
  Data::DataStore::Hooks hooks;
  hooks.openSaveDataBreakDialog = [] {
    if (SingletonBehaviour<Director>::IsNull()) return;
    if (DialogManager* dialog = I()->Dialog()) dialog->OpenSaveDataBreakDialog();
  };
  hooks.notification = []() -> NotificationManager* {
    return SingletonBehaviour<Director>::IsNull() ? nullptr : I()->Notification();
  };
  hooks.storage = []() -> Utility::TemporaryDataStorage* {
    return SingletonBehaviour<Director>::IsNull() ? nullptr : I()->Storage();
  };
  Data::DataStore::SetHooks(std::move(hooks));

  platform::engine::Time::SetTargetFrameRate(60);
  if (BackKeyManager* backkey = Backkey()) backkey->Initialize();
  // ---- start-up steps added by other areas (sound, user settings and clock) ----
  // ---- end of start-up steps ----

  // Only errors, assertions and exceptions reach the log from here on.
  platform::engine::Log::SetMinimumLevel(platform::engine::LogLevel::Error);
}

void Director::OnApplicationQuit() { AndroidExitInfoHelper::SetQuitProcessState(); }

}  // namespace Orvane
