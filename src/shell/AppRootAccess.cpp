/*
 * Turns the single Director into free functions, so that callers need not include it. Two lookups
 * carry the work: Find falls back to a search of the engine's objects when there is no Director,
 * while FromRoot then gives nullptr. The helpers at the end build on these lookups and cope with a
 * missing manager themselves.
 */
#include "shell/AppRootAccess.h"

#include <utility>

#include "core/SceneManager.h"
#include "core/SingletonBehaviour.h"
#include "platform/engine/Engine.h"
#include "shell/BackKeyManager.h"
#include "shell/DialogManager.h"
#include "shell/FadeManager.h"
#include "shell/Director.h"
#include "shell/FontManager.h"
#include "shell/OverlayManager.h"
#include "shell/SoundManager.h"

namespace Orvane {

namespace {

// Filled at static initialisation, so kept apart from the resets of a new world.
std::function<bool()>& AdVideoPlayingCheck() {
  // Built on the first call, so a setter that runs during another file's static initialisation
  // still finds it constructed.
  static std::function<bool()> check;
  return check;
}

// IsNull is asked first, so I() is called only when there is an instance.
Director* Root() { return Utility::SingletonBehaviour<Director>::IsNull() ? nullptr : Director::I(); }

// With a Director its answer is final: a nullptr from it is returned as it is and does not start
// the search.
template <typename T, typename Get>
T* Find(Get fromRoot) {
  if (!Utility::SingletonBehaviour<Director>::IsNull()) return fromRoot(*Director::I());
  if (auto* engine = platform::engine::Engine::Current()) return engine->FindFirstObjectOfType<T>(false);
  return nullptr;
}

// One of the app root's managers, or nullptr without an app root.
template <typename T>
T* FromRoot(T* (Director::*manager)()) {
  Director* root = Root();
  return root ? (root->*manager)() : nullptr;
}

}  // namespace

SoundManager* CurrentSoundManager() {
  return Find<SoundManager>([](Director& d) { return d.Sound(); });
}
OverlayManager* CurrentOverlayManager() {
  return Find<OverlayManager>([](Director& d) { return d.Overlay(); });
}
BackKeyManager* CurrentBackKeyManager() {
  return Find<BackKeyManager>([](Director& d) { return d.Backkey(); });
}
FontManager* CurrentFontManager() {
  return Find<FontManager>([](Director& d) { return d.Font(); });
}

DialogManager* CurrentDialogManager() {
  return Find<DialogManager>([](Director& d) { return d.Dialog(); });
}
ResourceManager* AppRootResource() { return FromRoot(&Director::Resource); }
RigDataAssetManager* AppRootRigDataAsset() { return FromRoot(&Director::RigDataAsset); }
Utility::TemporaryDataStorage* AppRootStorage() { return FromRoot(&Director::Storage); }
Utility::UserCommonManager* AppRootUserCommon() { return FromRoot(&Director::UserCommon); }
SoundManager* AppRootSound() { return FromRoot(&Director::Sound); }
DialogManager* AppRootDialog() { return FromRoot(&Director::Dialog); }
FontManager* AppRootFont() { return FromRoot(&Director::Font); }
TrackingManager* AppRootTracking() { return FromRoot(&Director::Tracking); }
AdManager* AppRootAd() { return FromRoot(&Director::Ad); }
PurchaseManager* AppRootPurchase() { return FromRoot(&Director::Purchase); }
NotificationManager* AppRootNotification() { return FromRoot(&Director::Notification); }
Utility::SceneManager* AppRootScene() { return FromRoot(&Director::Scene); }
FadeManager* AppRootFade() { return FromRoot(&Director::Fade); }
OverlayManager* AppRootOverlay() { return FromRoot(&Director::Overlay); }
BackKeyManager* AppRootBackkey() { return FromRoot(&Director::Backkey); }
Utility::SchemeManager* AppRootScheme() { return FromRoot(&Director::Scheme); }
Utility::MasterDataManager* AppRootMasterData() { return FromRoot(&Director::MasterData); }
bool HasAppRoot() { return Root() != nullptr; }

// An empty check counts as no video playing.
bool IsAdVideoPlaying() {
  const std::function<bool()>& check = AdVideoPlayingCheck();
  return check && check();
}
void SetAdVideoPlayingCheck(std::function<bool()> check) { AdVideoPlayingCheck() = std::move(check); }
void PlayUISound(SeDefine se) {
  if (SoundManager* sound = CurrentSoundManager()) sound->PlayUISe(se);
}

// The scene is captured by value because the fade may run the step after this function has
// returned. The scene manager is looked up inside the step, so it is the one present at loading
// time; without one nothing loads.
void FadeToScene(SceneName scene, float time) {
  const auto load = [scene] {
    if (Utility::SceneManager* scenes = AppRootScene()) scenes->LoadScene(scene);
  };
  if (FadeManager* fade = AppRootFade())
    fade->FadeOut(load, time, false);
  else
    load();
}

}  // namespace Orvane
