#pragma once
// The app root's managers as the shell's components reach them: through the app root
// when it exists, else the first one in the loaded scenes (a screen built on its own in
// a tool or a test); nullptr when there is none.
#include <functional>

#include "core/SoundDefine.h"

namespace Orvane {

class SoundManager;
class OverlayManager;
class BackKeyManager;
class FontManager;
class DialogManager;

SoundManager* CurrentSoundManager();
OverlayManager* CurrentOverlayManager();
BackKeyManager* CurrentBackKeyManager();
FontManager* CurrentFontManager();
DialogManager* CurrentDialogManager();
// True while an ad video plays (the back key waits); false until the ads, as soon as
// they are part of the program, give the check (services/AdManager.cpp).
bool IsAdVideoPlaying();
void SetAdVideoPlayingCheck(std::function<bool()> check);

// Plays an interface sound, when there is a sound manager.
void PlayUISound(SeDefine se);

}  // namespace Orvane
