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
#include "core/Define.h"  // texts: the device language

namespace Orvane {

using platform::engine::Engine;
using platform::engine::GameObject;

Director::Director()
    : storage_(std::make_unique<Utility::TemporaryDataStorage>()),
      notification_(std::make_unique<NotificationManager>())
// ---- plain managers added by other areas are created here, in member order ----
      , tracking_(std::make_unique<TrackingManager>())  // texts
// ---- end of plain managers ----
{
}

Director::~Director() = default;

void Director::BuildTemplate(GameObject& root) {
  root.AddComponent<BackKeyManager>();
  root.AddComponent<Utility::SceneManager>();
  root.AddComponent<DialogManager>();
  // ---- component managers added by other areas ----
  root.AddComponent<SoundManager>();                // texts
  root.AddComponent<FontManager>();                 // texts
  root.AddComponent<Utility::UserCommonManager>();  // texts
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
  // texts: user settings and clock; without them the texts follow the device language.
  try {
    if (Utility::UserCommonManager* clock = UserCommon()) clock->Initialize();
  } catch (const std::exception& e) {
    platform::engine::Log::Error(std::string("user settings not loaded: ") + e.what());
    if (FontManager* font = Font(); font && font->CurrentLocalizeType() == LocalizeType::None) {
      font->SetFont(Define::GetSystemLocalizeType());
    }
  } catch (...) {
    platform::engine::Log::Error("user settings not loaded");
    if (FontManager* font = Font(); font && font->CurrentLocalizeType() == LocalizeType::None) {
      font->SetFont(Define::GetSystemLocalizeType());
    }
  }
  // ---- end of start-up steps ----
  // The log level is the user's choice (command line, ORVANE_LOG_LEVEL); the app
  // root leaves it alone.
}

void Director::OnApplicationQuit() { AndroidExitInfoHelper::SetQuitProcessState(); }

}  // namespace Orvane
