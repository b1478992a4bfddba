#include "shell/Director.h"

#include <exception>

#include "core/AppHooks.h"
#include "core/Define.h"
#include "core/SceneManager.h"
#include "core/TemporaryDataStorage.h"
#include "core/UserCommonManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "shell/AndroidExitInfoHelper.h"
#include "shell/BackKeyManager.h"
#include "shell/DialogManager.h"
#include "shell/FadeManager.h"
#include "shell/FontManager.h"
#include "shell/OverlayManager.h"
#include "shell/ResourceManager.h"
#include "shell/RigDataAssetManager.h"
#include "shell/SoundManager.h"
#include "store/DataStore.h"
#include "store/master/MasterDataManager.h"

namespace Orvane {

using platform::engine::Engine;
using platform::engine::GameObject;

namespace {

template <class T>
std::string Line(const char* field, const char* type, T* manager) {
  return std::string(field) + ": " + (manager != nullptr ? type : "none");
}

Director* Root() { return Utility::SingletonBehaviour<Director>::IsNull() ? nullptr : Director::I(); }

// The core reaches the app root through these; each looks the root up when called.
void InstallAppHooks() {
  AppHooks hooks;
  hooks.clock = []() -> Utility::UserCommonManager* {
    Director* root = Root();
    return root ? root->UserCommon() : nullptr;
  };
  hooks.scene = []() -> Utility::SceneManager* {
    Director* root = Root();
    return root ? root->Scene() : nullptr;
  };
  hooks.masterData = []() -> const Utility::MasterDataManager* {
    Director* root = Root();
    return root ? root->MasterData() : nullptr;
  };
  hooks.clearBackKeyAndDialogs = [] {
    Director* root = Root();
    if (root == nullptr) return;
    if (BackKeyManager* backkey = root->Backkey()) backkey->Clear();
    if (DialogManager* dialog = root->Dialog()) {
      dialog->HideLoadingDialogManual();
      dialog->RemoveAllDialog();
    }
  };
  hooks.recordSceneChange = [](const std::string& sceneKey, bool isBefore) {
    AndroidExitInfoHelper::SetProcessStateByChangeScene(sceneKey, isBefore);
  };
  hooks.isSaveDataBreakOpen = [] {
    Director* root = Root();
    DialogManager* dialog = root ? root->Dialog() : nullptr;
    return dialog != nullptr && dialog->IsSaveDataBreakOpen();
  };
  AppHooks::Set(std::move(hooks));
  // The exit summary's tracking and the clock's services, which name the service managers.
  Director::InstallServiceHooks();
}

// Filled as soon as the app root is part of the program, so a scene change records
// itself in the exit summary even before the root wakes.
[[maybe_unused]] const bool kAppHooksInstalled = (InstallAppHooks(), true);

}  // namespace

Director::Director()
    : Resource_(std::make_unique<ResourceManager>()),
      RigDataAsset_(std::make_unique<RigDataAssetManager>()),
      MasterData_(std::make_unique<Utility::MasterDataManager>()),
      Storage_(std::make_unique<Utility::TemporaryDataStorage>()) {}

Director::~Director() = default;

OverlayManager* Director::Overlay() { return Manager(overlayManager); }
BackKeyManager* Director::Backkey() { return Manager(backKeyManager); }
Utility::UserCommonManager* Director::UserCommon() { return Manager(userCommonManager); }
Utility::SceneManager* Director::Scene() { return Manager(sceneManager); }
FadeManager* Director::Fade() { return Manager(fadeManager); }
DialogManager* Director::Dialog() { return Manager(dialogManager); }
FontManager* Director::Font() { return Manager(fontManager); }
SoundManager* Director::Sound() { return Manager(soundManager); }

void Director::SetResource(std::unique_ptr<ResourceManager> resource) { Resource_ = std::move(resource); }
void Director::SetRigDataAsset(std::unique_ptr<RigDataAssetManager> rigDataAsset) {
  RigDataAsset_ = std::move(rigDataAsset);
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

void Director::ApplyStartUpLogFilter() {
  // Errors, assertions and exceptions only, unless the user asked for a level.
  if (!platform::engine::Log::MinimumLevelChosen())
    platform::engine::Log::SetMinimumLevel(platform::engine::LogLevel::Error);
}

void Director::Awake() {
  // 1. The one instance; a second one destroys itself.
  SingletonBehaviour<Director>::Awake();
  if (I() != this) return;

  // The core reaches the root's managers through these.
  InstallAppHooks();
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
