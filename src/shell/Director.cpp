#include "shell/Director.h"

#include <exception>

#include "core/Define.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "shell/AndroidExitInfoHelper.h"
#include "store/DataStore.h"

namespace Orvane {

using platform::engine::Engine;
using platform::engine::GameObject;

namespace {

template <class T>
std::string Line(const char* field, const char* type, T* manager) {
  return std::string(field) + ": " + (manager != nullptr ? type : "none");
}

}  // namespace

Director::Director()
    : Resource_(std::make_unique<ResourceManager>()),
      RigDataAsset_(std::make_unique<RigDataAssetManager>()),
      MasterData_(std::make_unique<Utility::MasterDataManager>()),
      Storage_(std::make_unique<Utility::TemporaryDataStorage>()) {}

Director::~Director() = default;

void Director::BuildTemplate(GameObject& root) {
  root.AddComponent<OverlayManager>();
  root.AddComponent<BackKeyManager>();
  root.AddComponent<Utility::UserCommonManager>();
  root.AddComponent<Utility::SceneManager>();
  root.AddComponent<FadeManager>();
  root.AddComponent<DialogManager>();
  root.AddComponent<FontManager>();
  root.AddComponent<SoundManager>();
  root.AddComponent<AdManager>();
  root.AddComponent<NotificationManager>();
  root.AddComponent<PurchaseManager>();
  root.AddComponent<SchemeManager>();
  root.AddComponent<TrackingManager>();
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

std::vector<std::string> Director::ManagerNames() {
  return {
      Line("overlayManager", "OverlayManager", Overlay()),
      Line("backKeyManager", "BackKeyManager", Backkey()),
      Line("userCommonManager", "UserCommonManager", UserCommon()),
      Line("sceneManager", "SceneManager", Scene()),
      Line("fadeManager", "FadeManager", Fade()),
      Line("dialogManager", "DialogManager", Dialog()),
      Line("fontManager", "FontManager", Font()),
      Line("soundManager", "SoundManager", Sound()),
      Line("adManager", "AdManager", Ad()),
      Line("notificationManager", "NotificationManager", Notification()),
      Line("purchaseManager", "PurchaseManager", Purchase()),
      Line("schemeManager", "SchemeManager", Scheme()),
      Line("trackingManager", "TrackingManager", Tracking()),
      Line("Resource", "ResourceManager", Resource()),
      Line("RigDataAsset", "RigDataAssetManager", RigDataAsset()),
      Line("MasterData", "MasterDataManager", MasterData()),
      Line("Storage", "TemporaryDataStorage", Storage()),
  };
}

void Director::InstallSaveStoreHooks() {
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
}

void Director::ApplyStartUpLogFilter() {
  // Errors, assertions and exceptions only, unless the user asked for a level.
  if (!platform::engine::Log::MinimumLevelChosen())
    platform::engine::Log::SetMinimumLevel(platform::engine::LogLevel::Error);
}

void Director::Awake() {
  // 1. The one instance; a second one destroys itself.
  SingletonBehaviour<Director>::Awake();
  if (I() != this) return;

  // The store reaches the dialogs and notifications through these hooks, also while
  // the repair below finishes an interrupted restore of a save copy.
  InstallSaveStoreHooks();
  // 2. Files an interrupted write left only in a companion go back in place.
  Data::DataStore::AnomalyCorrection();
  // 3-4.
  platform::engine::Time::SetTargetFrameRate(60);
  platform::engine::Input::SetMultiTouchEnabled(false);
  // 5-6.
  if (BackKeyManager* backkey = Backkey()) backkey->Initialize();
  if (SoundManager* sound = Sound()) sound->Initialize();
  // 7. User settings and clock; when they cannot be read, the texts follow the device's
  //    language unless a language was set before the failure.
  bool settingsRead = true;
  try {
    if (Utility::UserCommonManager* clock = UserCommon()) clock->Initialize();
  } catch (const std::exception& e) {
    settingsRead = false;
    platform::engine::Log::Error(std::string("user settings not loaded: ") + e.what());
  } catch (...) {
    settingsRead = false;
    platform::engine::Log::Error("user settings not loaded");
  }
  if (FontManager* font = Font(); !settingsRead && font && font->CurrentLocalizeType() == LocalizeType::None) {
    font->SetFont(Define::GetSystemLocalizeType());
  }
  // 8.
  ApplyStartUpLogFilter();
}

void Director::OnApplicationQuit() { AndroidExitInfoHelper::SetQuitProcessState(); }

}  // namespace Orvane
