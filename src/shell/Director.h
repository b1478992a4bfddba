#pragma once
// The persistent app root: created from its template before the first scene loads,
// kept across every scene load, and owner of the app-wide managers. Everything else
// reaches them through Director::I().
//
// Adding a manager: a component goes into BuildTemplate (Director.cpp) and gets a
// getter and a handle here (the getter finds it with Manager()); a plain object gets a
// member created in the constructor. Keep each addition inside the marked blocks.
#include <memory>

#include "core/SceneManager.h"
#include "core/SingletonBehaviour.h"
#include "core/TemporaryDataStorage.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "services/NotificationManager.h"
#include "shell/BackKeyManager.h"
#include "shell/DialogManager.h"
// ---- headers of managers added by other areas ----
#include "core/UserCommonManager.h"    // texts
#include "services/TrackingManager.h"  // texts
#include "shell/FontManager.h"         // texts
#include "shell/SoundManager.h"        // texts
#include "shell/ResourceManager.h"              // masterdata
#include "store/master/MasterDataManager.h"    // masterdata
// ---- end of headers ----

namespace Orvane {

class Director : public Utility::SingletonBehaviour<Director> {
 public:
  static constexpr const char* TemplateName = "Director";

  Director();
  ~Director() override;

  // Called once before the first scene loads: instantiates the template as "Director"
  // and marks it to survive scene loads (registers the template first if needed).
  static void OnBeforeSceneLoadRuntimeMethod();
  // The template: the Director's object with every manager component.
  static void BuildTemplate(platform::engine::GameObject& root);

  // Components of the template.
  BackKeyManager* Backkey() { return Manager(backKeyManager_); }
  Utility::SceneManager* Scene() { return Manager(sceneManager_); }
  DialogManager* Dialog() { return Manager(dialogManager_); }
  // ---- component managers added by other areas (getter + handle member) ----
  // texts: the game clock and user settings, the font, the sound
  Utility::UserCommonManager* UserCommon() { return Manager(userCommonManager_); }
  FontManager* Font() { return Manager(fontManager_); }
  SoundManager* Sound() { return Manager(soundManager_); }
  // ---- end of component managers ----

  // Plain objects created with the Director.
  Utility::TemporaryDataStorage* Storage() { return storage_.get(); }
  NotificationManager* Notification() { return notification_.get(); }
  // ---- plain managers added by other areas (getter + member) ----
  // texts: analytics and attribution
  TrackingManager* Tracking() { return tracking_.get(); }
  // masterdata: the master tables and the queued asset loader
  Utility::MasterDataManager* MasterData() { return masterData_.get(); }
  ResourceManager* Resource() { return resource_.get(); }
  // ---- end of plain managers ----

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

  platform::engine::Handle<BackKeyManager> backKeyManager_;
  platform::engine::Handle<Utility::SceneManager> sceneManager_;
  platform::engine::Handle<DialogManager> dialogManager_;
  // ---- handles of component managers added by other areas ----
  platform::engine::Handle<Utility::UserCommonManager> userCommonManager_;  // texts
  platform::engine::Handle<FontManager> fontManager_;                       // texts
  platform::engine::Handle<SoundManager> soundManager_;                     // texts
  // ---- end of handles ----

  std::unique_ptr<Utility::TemporaryDataStorage> storage_;
  std::unique_ptr<NotificationManager> notification_;
  // ---- members of plain managers added by other areas ----
  std::unique_ptr<TrackingManager> tracking_;  // texts
  std::unique_ptr<Utility::MasterDataManager> masterData_ = std::make_unique<Utility::MasterDataManager>();  // masterdata
  std::unique_ptr<ResourceManager> resource_ = std::make_unique<ResourceManager>();                         // masterdata
  // ---- end of members ----
};

}  // namespace Orvane
