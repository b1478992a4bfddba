/*
 * Sends battle sounds to the listener if one is set, else to the app root's sound manager;
 * PlayBattleSe falls back to HeadlessSound when neither yields a handle.
 */
#include "battle/core/BattleSound.h"

#include "shell/AppRootAccess.h"
#include "shell/HeadlessSound.h"
#include "shell/SoundManager.h"

namespace Orvane::MainGame {

namespace {
std::function<void(SeDefine)>& Listener() {
  static std::function<void(SeDefine)> listener;
  return listener;
}

SoundManager* Manager() { return AppRootSound(); }
}  // namespace

void BattleSound::Play(SeDefine se, float delayTime) {
  // The listener hears the sound at once, whatever delayTime says.
  if (auto& listener = Listener()) {
    listener(se);
    return;
  }
  if (SoundManager* sound = Manager()) sound->PlayBattleSe(se, delayTime);
}

std::shared_ptr<SoundData> BattleSound::PlayBattleSe(SeDefine se, float delayTime, bool isLoop, float timeScale) {
  // Negative means the length is still unknown; a clip length from the manager is used before
  // HeadlessSound's own.
  float length = -1.0f;
  if (auto& listener = Listener()) {
    listener(se);
  } else if (SoundManager* sound = Manager()) {
    if (auto handle = sound->PlayBattleSe(se, delayTime, isLoop, timeScale)) return handle;
    length = sound->SeClipLength(se);
  }
  if (length < 0) length = HeadlessSound::Length(se);
  return HeadlessSound::Play(se, length, delayTime, isLoop, timeScale, true);
}

void BattleSound::SetListener(std::function<void(SeDefine)> listener) { Listener() = std::move(listener); }

}  // namespace Orvane::MainGame
