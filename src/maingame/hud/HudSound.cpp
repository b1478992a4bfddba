/*
 * Sends each sound request to an optional listener, then to the app's sound manager through its
 * battle or UI call.
 */
#include "maingame/hud/HudSound.h"

#include "shell/AppRootAccess.h"
#include "shell/SoundManager.h"

namespace Orvane::MainGame::HudSound {

namespace {
Listener& TheListener() {
  static Listener listener;
  return listener;
}

void Play(SeDefine se, float delayTime, bool isBattle) {
  // The listener comes before the null check, so it hears requests even when there is no sound
  // manager.
  if (TheListener()) TheListener()(se, delayTime, isBattle);
  SoundManager* sound = AppRootSound();
  if (sound == nullptr) return;
  if (isBattle)
    sound->PlayBattleSe(se, delayTime, false, 1.0f);
  else
    sound->PlayUISe(se, delayTime, false, 1.0f);
}
}  // namespace

void PlayUISe(SeDefine se, float delayTime) { Play(se, delayTime, false); }
void PlayBattleSe(SeDefine se, float delayTime) { Play(se, delayTime, true); }
void SetListener(Listener listener) { TheListener() = std::move(listener); }

}  // namespace Orvane::MainGame::HudSound
