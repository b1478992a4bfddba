#pragma once
// The app root's managers as files that need one of them, not the app root, reach them.
// The Current... finders go through the app root when it exists, else to the first one
// in the loaded scenes (a screen built on its own in a tool or a test); nullptr when
// there is none.
#include <functional>

#include "core/SceneName.h"
#include "core/SoundDefine.h"

namespace Orvane {

namespace Utility {
class MasterDataManager;
class SceneManager;
class SchemeManager;
class TemporaryDataStorage;
class UserCommonManager;
}  // namespace Utility

class ResourceManager;
class RigDataAssetManager;
class SoundManager;
class OverlayManager;
class BackKeyManager;
class FontManager;
class DialogManager;
class TrackingManager;
class AdManager;
class PurchaseManager;
class NotificationManager;
class FadeManager;

SoundManager* CurrentSoundManager();
OverlayManager* CurrentOverlayManager();
BackKeyManager* CurrentBackKeyManager();
FontManager* CurrentFontManager();
DialogManager* CurrentDialogManager();
// The app root's own managers and plain objects: nullptr without an app root, with no
// search of the scenes and no error (the Current... finders above do search).
ResourceManager* AppRootResource();
RigDataAssetManager* AppRootRigDataAsset();
Utility::TemporaryDataStorage* AppRootStorage();
Utility::UserCommonManager* AppRootUserCommon();
SoundManager* AppRootSound();
DialogManager* AppRootDialog();
FontManager* AppRootFont();
TrackingManager* AppRootTracking();
AdManager* AppRootAd();
PurchaseManager* AppRootPurchase();
NotificationManager* AppRootNotification();
Utility::SceneManager* AppRootScene();
FadeManager* AppRootFade();
OverlayManager* AppRootOverlay();
BackKeyManager* AppRootBackkey();
Utility::SchemeManager* AppRootScheme();
Utility::MasterDataManager* AppRootMasterData();
// Whether the app root exists (a tool or a test may run without one).
bool HasAppRoot();

// True while an ad video plays (the back key waits); false until the ads, as soon as
// they are part of the program, give the check (services/AdManager.cpp).
bool IsAdVideoPlaying();
void SetAdVideoPlayingCheck(std::function<bool()> check);

// Plays an interface sound, when there is a sound manager.
void PlayUISound(SeDefine se);

// The screen fades out (in `time` seconds), then the app root's scene manager loads
// `scene`; without a fade manager the scene loads at once.
void FadeToScene(SceneName scene, float time = 0.2f);

}  // namespace Orvane
