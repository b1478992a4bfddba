#pragma once
// The app root's managers as the shell's components reach them: through the app root
// when it exists, else the first one in the loaded scenes (a screen built on its own in
// a tool or a test); nullptr when there is none.
#include "core/SoundDefine.h"

namespace Orvane {

class SoundManager;
class OverlayManager;
class BackKeyManager;
class FontManager;
class DialogManager;
class AdManager;

SoundManager* CurrentSoundManager();
OverlayManager* CurrentOverlayManager();
BackKeyManager* CurrentBackKeyManager();
FontManager* CurrentFontManager();
DialogManager* CurrentDialogManager();
AdManager* CurrentAdManager();
// True while the current ad manager plays a video.
bool IsAdVideoPlaying();

// Plays an interface sound, when there is a sound manager.
void PlayUISound(SeDefine se);

}  // namespace Orvane
