/*
 * Passes stops and fades on to the player and signals the listeners, giving an effect's counts
 * back at most once.
 */
#include "shell/SoundData.h"

#include "shell/SoundManager.h"
#include "shell/SoundPlayer.h"

namespace Orvane {

void SoundData::CountDown() {
  if (SoundManager* counter = counter_) {
    // Cleared before the call, so a later stop or completion finds nothing to give back.
    counter_ = nullptr;
    counter->CountDown(Se(), startFrame_);
  }
}

void SoundData::Stop() {
  CountDown();
  if (SoundPlayer* player = player_) player->SoundStop();
  OnStop.Emit();
}

void SoundData::FadeOut(float fadeTime) {
  if (SoundPlayer* player = player_) player->FadeOutStop(fadeTime);
  OnFadeOut.Emit(fadeTime);
}

void SoundData::Complete() {
  CountDown();
  OnComplete.Emit();
}

}  // namespace Orvane
