#pragma once
// The persistent app root: created from its template before the first scene loads,
// kept across every scene load, and owner of the app-wide managers: the thirteen
// components of its template and four plain objects created with it. Everything else
// reaches them through Director::I().
#include <memory>
#include <string>
#include <vector>

#include "core/SceneManager.h"
#include "core/SingletonBehaviour.h"
#include "core/TemporaryDataStorage.h"
#include "core/UserCommonManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "services/AdManager.h"
#include "services/NotificationManager.h"
#include "services/PurchaseManager.h"
#include "services/SchemeManager.h"
#include "services/TrackingManager.h"
#include "shell/BackKeyManager.h"
#include "shell/DialogManager.h"
#include "shell/FadeManager.h"
#include "shell/FontManager.h"
#include "shell/OverlayManager.h"
#include "shell/ResourceManager.h"
#include "shell/RigDataAssetManager.h"
#include "shell/SoundManager.h"
#include "store/master/MasterDataManager.h"

namespace Orvane {

class Director : public Utility::SingletonBehaviour<Director> {
 public:
  static constexpr const char* TemplateName = "Director";

  Director();
  ~Director() override;

  // Called once before the first scene loads: instantiates the template as "Director"
  // and marks it to survive scene loads (registers the template first if needed).
  static void OnBeforeSceneLoadRuntimeMethod();
  // The template: the Director's object with its thirteen manager components.
  static void BuildTemplate(platform::engine::GameObject& root);

  // Components of the template.
  OverlayManager* Overlay() { return Manager(overlayManager); }
  BackKeyManager* Backkey() { return Manager(backKeyManager); }
  Utility::UserCommonManager* UserCommon() { return Manager(userCommonManager); }
  Utility::SceneManager* Scene() { return Manager(sceneManager); }
  FadeManager* Fade() { return Manager(fadeManager); }
  DialogManager* Dialog() { return Manager(dialogManager); }
  FontManager* Font() { return Manager(fontManager); }
  SoundManager* Sound() { return Manager(soundManager); }
  AdManager* Ad() { return Manager(adManager); }
  NotificationManager* Notification() { return Manager(notificationManager); }
  PurchaseManager* Purchase() { return Manager(purchaseManager); }
  SchemeManager* Scheme() { return Manager(schemeManager); }
  TrackingManager* Tracking() { return Manager(trackingManager); }

  // Plain objects created with the Director. The asset queue and the rig cache may be
  // replaced (the Director owns the new one).
  ResourceManager* Resource() { return Resource_.get(); }
  void SetResource(std::unique_ptr<ResourceManager> resource) { Resource_ = std::move(resource); }
  RigDataAssetManager* RigDataAsset() { return RigDataAsset_.get(); }
  void SetRigDataAsset(std::unique_ptr<RigDataAssetManager> rigDataAsset) { RigDataAsset_ = std::move(rigDataAsset); }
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
  T* Manager(platform::engine::Handle<T>& slot) {
    if (T* live = slot.Get()) return live;
    slot = GetGameObject().GetComponentInChildren<T>(true);
    return slot.Get();
  }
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

}  // namespace Orvane
