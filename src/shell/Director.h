#pragma once
// The persistent app root: created from its template before the first scene loads,
// kept across every scene load, and owner of the app-wide managers: the thirteen
// components of its template and four plain objects created with it. Everything else
// reaches them through Director::I().
//
// The template and what names the service managers (their look-ups, the hooks that call
// them) are defined in services/DirectorServices.cpp, on the floor that holds their
// types; the rest in Director.cpp.
#include <memory>
#include <string>
#include <vector>

#include "core/SingletonBehaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

// The managers are only named here; a file that calls one includes its header.
namespace Orvane::Utility {
class UserCommonManager;
class SceneManager;
class SchemeManager;
class MasterDataManager;
class TemporaryDataStorage;
}  // namespace Orvane::Utility

namespace Orvane {

class OverlayManager;
class BackKeyManager;
class FadeManager;
class DialogManager;
class FontManager;
class SoundManager;
class AdManager;
class NotificationManager;
class PurchaseManager;
class TrackingManager;
class ResourceManager;
class RigDataAssetManager;
using Utility::SchemeManager;

class Director : public Utility::SingletonBehaviour<Director> {
 public:
  static constexpr const char* TemplateName = "Director";

  Director();
  ~Director() override;

  // Fills the hooks of the floors below that reach the service managers: the exit
  // summary's tracking and the clock's font, sound, notification and tracking targets.
  static void InstallServiceHooks();
  // Called once before the first scene loads: instantiates the template as "Director"
  // and marks it to survive scene loads (registers the template first if needed).
  static void OnBeforeSceneLoadRuntimeMethod();
  // The template: the Director's object with its thirteen manager components.
  static void BuildTemplate(platform::engine::GameObject& root);

  // Components of the template.
  OverlayManager* Overlay();
  BackKeyManager* Backkey();
  Utility::UserCommonManager* UserCommon();
  Utility::SceneManager* Scene();
  FadeManager* Fade();
  DialogManager* Dialog();
  FontManager* Font();
  SoundManager* Sound();
  AdManager* Ad();
  NotificationManager* Notification();
  PurchaseManager* Purchase();
  SchemeManager* Scheme();
  TrackingManager* Tracking();

  // Plain objects created with the Director. The asset queue and the rig cache may be
  // replaced (the Director owns the new one).
  ResourceManager* Resource() { return Resource_.get(); }
  void SetResource(std::unique_ptr<ResourceManager> resource);
  RigDataAssetManager* RigDataAsset() { return RigDataAsset_.get(); }
  void SetRigDataAsset(std::unique_ptr<RigDataAssetManager> rigDataAsset);
  Utility::MasterDataManager* MasterData() { return MasterData_.get(); }
  Utility::TemporaryDataStorage* Storage() { return Storage_.get(); }

  // The seventeen managers in declaration order, as "field: type" lines (none where a
  // component is missing), for the start-up log.
  std::vector<std::string> ManagerNames();

 protected:
  void Awake() override;
  void OnApplicationQuit() override;

 private:
  // The manager component of the template, looked up once and then kept.
  template <typename T>
  T* Manager(platform::engine::Handle<T>& slot);
  void InstallSaveStoreHooks();
  // From here on only errors, assertions and exceptions reach the log.
  static void ApplyStartUpLogFilter();

  platform::engine::Handle<OverlayManager> overlayManager;
  platform::engine::Handle<BackKeyManager> backKeyManager;
  platform::engine::Handle<Utility::UserCommonManager> userCommonManager;
  platform::engine::Handle<Utility::SceneManager> sceneManager;
  platform::engine::Handle<FadeManager> fadeManager;
  platform::engine::Handle<DialogManager> dialogManager;
  platform::engine::Handle<FontManager> fontManager;
  platform::engine::Handle<SoundManager> soundManager;
  platform::engine::Handle<AdManager> adManager;
  platform::engine::Handle<NotificationManager> notificationManager;
  platform::engine::Handle<PurchaseManager> purchaseManager;
  platform::engine::Handle<SchemeManager> schemeManager;
  platform::engine::Handle<TrackingManager> trackingManager;
  std::unique_ptr<ResourceManager> Resource_;
  std::unique_ptr<RigDataAssetManager> RigDataAsset_;
  std::unique_ptr<Utility::MasterDataManager> MasterData_;
  std::unique_ptr<Utility::TemporaryDataStorage> Storage_;
};

template <typename T>
T* Director::Manager(platform::engine::Handle<T>& slot) {
  if (T* live = slot.Get()) return live;
  slot = GetGameObject().GetComponentInChildren<T>(true);
  return slot.Get();
}

}  // namespace Orvane
