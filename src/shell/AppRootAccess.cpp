#include "shell/AppRootAccess.h"

#include "core/SingletonBehaviour.h"
#include "platform/engine/Engine.h"
#include "services/AdManager.h"
#include "shell/BackKeyManager.h"
#include "shell/DialogManager.h"
#include "shell/Director.h"
#include "shell/FontManager.h"
#include "shell/OverlayManager.h"
#include "shell/SoundManager.h"

namespace Orvane {

namespace {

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
AdManager* CurrentAdManager() {
  return Find<AdManager>([](Director& d) { return d.Ad(); });
}

bool IsAdVideoPlaying() {
  AdManager* ads = CurrentAdManager();
  return ads != nullptr && ads->IsPlayingVideo();
}
void PlayUISound(SeDefine se) {
  if (SoundManager* sound = CurrentSoundManager()) sound->PlayUISe(se);
}

}  // namespace Orvane
