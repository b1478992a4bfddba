#include "battle/core/BattleSound.h"

#include "shell/Director.h"

namespace Orvane::MainGame {

namespace {
std::function<void(SeDefine)>& Listener() {
  static std::function<void(SeDefine)> listener;
  return listener;
}
}  // namespace

void BattleSound::Play(SeDefine se) {
  if (auto& listener = Listener()) {
    listener(se);
    return;
  }
  if (Director::IsNull()) return;
  if (SoundManager* sound = Director::I()->Sound()) sound->PlayBattleSe(se);
}

void BattleSound::SetListener(std::function<void(SeDefine)> listener) { Listener() = std::move(listener); }

}  // namespace Orvane::MainGame
