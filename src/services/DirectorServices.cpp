// The app root's parts that name the service managers: the template that builds them
// beside the shell's managers, their look-ups, and the hooks of the lower floors that
// call them. Director.cpp refers to all of these, so every program with an app root
// links this file.
#include <string>

#include "core/SceneManager.h"
#include "core/TemporaryDataStorage.h"
#include "core/UserCommonHooks.h"
#include "core/UserCommonManager.h"
#include "services/AdManager.h"
#include "services/NotificationManager.h"
#include "services/PurchaseManager.h"
#include "services/SchemeManager.h"
#include "services/TrackingManager.h"
#include "shell/AndroidExitInfoHelper.h"
#include "shell/BackKeyManager.h"
#include "shell/DialogManager.h"
#include "shell/Director.h"
#include "shell/FadeManager.h"
#include "shell/FontManager.h"
#include "shell/OverlayManager.h"
#include "shell/SoundManager.h"
#include "store/DataStore.h"

namespace Orvane {

using platform::engine::GameObject;

namespace {

// Asks IsNull before I(), so a hook that runs while there is no app root gets nullptr and can skip
// its work.
Director* Root() { return Utility::SingletonBehaviour<Director>::IsNull() ? nullptr : Director::I(); }

}  // namespace

AdManager* Director::Ad() { return Manager(adManager); }
NotificationManager* Director::Notification() { return Manager(notificationManager); }
PurchaseManager* Director::Purchase() { return Manager(purchaseManager); }
SchemeManager* Director::Scheme() { return Manager(schemeManager); }
TrackingManager* Director::Tracking() { return Manager(trackingManager); }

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

// Both hooks capture nothing and look the root up again at each call. They can therefore be
// installed before a root exists, and they never hold a pointer to one that has been destroyed.
void Director::InstallServiceHooks() {
  AndroidExitInfoHelper::SetExitTracker([](const std::string& reason, const std::string& description, int64_t rss,
                                           int64_t pss, const std::string& importance, int64_t timestamp,
                                           const std::string& stateSummary) {
    Director* root = Root();
    // A missing root and a missing tracking manager both end here; the exit report is then
    // dropped, not queued.
    if (TrackingManager* tracking = root ? root->Tracking() : nullptr)
      tracking->TrackAndroidExitInfo(reason, description, rss, pss, importance, timestamp, stateSummary);
  });
  Utility::UserCommonHooks::Current().rootServices = [] {
    Utility::UserCommonServices services;
    // With no root the struct goes back as it was constructed. With one, the pointers are those of
    // this moment, so a caller should ask again instead of keeping them across a change of root.
    if (Director* root = Root()) {
      services.font = root->Font();
      services.sound = root->Sound();
      services.notification = root->Notification();
      services.tracking = root->Tracking();
    }
    return services;
  };
}

// Gives the save store callbacks into the root's dialog, notifications and temporary storage. Each
// one checks for the root first, so the store may call them while none exists.
void Director::InstallSaveStoreHooks() {
  Data::DataStore::Hooks hooks;
  hooks.openSaveDataBreakDialog = [] {
    if (SingletonBehaviour<Director>::IsNull()) return;
    if (DialogManager* dialog = I()->Dialog()) dialog->OpenSaveDataBreakDialog();
  };
  hooks.clearNotifications = [] {
    if (SingletonBehaviour<Director>::IsNull()) return;
    if (NotificationManager* notification = I()->Notification()) notification->DeleteAllNotification();
  };
  // This hook has a result, unlike the two above: nullptr stands for no root, and the caller has
  // to handle it.
  hooks.storage = []() -> Utility::TemporaryDataStorage* {
    return SingletonBehaviour<Director>::IsNull() ? nullptr : I()->Storage();
  };
  // Handed over in one piece after all three members are filled; the local struct is moved from
  // and must not be used afterwards.
  Data::DataStore::SetHooks(std::move(hooks));
}

}  // namespace Orvane
