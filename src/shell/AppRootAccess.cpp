#include "shell/AppRootAccess.h"

#include <utility>

#include "core/SingletonBehaviour.h"
#include "platform/engine/Engine.h"
#include "shell/BackKeyManager.h"
#include "shell/DialogManager.h"
#include "shell/Director.h"
#include "shell/FontManager.h"
#include "shell/OverlayManager.h"
#include "shell/SoundManager.h"

namespace Orvane {

namespace {

// Filled at static initialisation, so kept apart from the resets of a new world.
std::function<bool()>& AdVideoPlayingCheck() {
  static std::function<bool()> check;
  return check;
}

Director* Root() { return Utility::SingletonBehaviour<Director>::IsNull() ? nullptr : Director::I(); }

template <typename T, typename Get>
T* Find(Get fromRoot) {
  if (!Utility::SingletonBehaviour<Director>::IsNull()) return fromRoot(*Director::I());
  if (auto* engine = platform::engine::Engine::Current()) return engine->FindFirstObjectOfType<T>(false);
  return nullptr;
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
ResourceManager* AppRootResource() {
  Director* root = Root();
  return root ? root->Resource() : nullptr;
}
RigDataAssetManager* AppRootRigDataAsset() {
  Director* root = Root();
  return root ? root->RigDataAsset() : nullptr;
}
Utility::TemporaryDataStorage* AppRootStorage() {
  Director* root = Root();
  return root ? root->Storage() : nullptr;
}
Utility::UserCommonManager* AppRootUserCommon() {
  Director* root = Root();
  return root ? root->UserCommon() : nullptr;
}
SoundManager* AppRootSound() {
  Director* root = Root();
  return root ? root->Sound() : nullptr;
}
DialogManager* AppRootDialog() {
  Director* root = Root();
  return root ? root->Dialog() : nullptr;
}
FontManager* AppRootFont() {
  Director* root = Root();
  return root ? root->Font() : nullptr;
}
TrackingManager* AppRootTracking() {
  Director* root = Root();
  return root ? root->Tracking() : nullptr;
}
AdManager* AppRootAd() {
  Director* root = Root();
  return root ? root->Ad() : nullptr;
}
PurchaseManager* AppRootPurchase() {
  Director* root = Root();
  return root ? root->Purchase() : nullptr;
}
NotificationManager* AppRootNotification() {
  Director* root = Root();
  return root ? root->Notification() : nullptr;
}

bool IsAdVideoPlaying() {
  const std::function<bool()>& check = AdVideoPlayingCheck();
  return check && check();
}
void SetAdVideoPlayingCheck(std::function<bool()> check) { AdVideoPlayingCheck() = std::move(check); }
void PlayUISound(SeDefine se) {
  if (SoundManager* sound = CurrentSoundManager()) sound->PlayUISe(se);
}

}  // namespace Orvane
