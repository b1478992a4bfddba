#pragma once
// Music, battle sounds and interface sounds, each with its own volume from 0 to 1.
#include "platform/engine/Component.h"

namespace Orvane {

class SoundManager : public platform::engine::Behaviour {
 public:
  // Each volume is clamped to 0..1 (a value that is not a number counts as 0) and
  // applies to its players at once.
  void SetBgmVolume(float volume);
  void SetBattleSeVolume(float volume);
  void SetUISeVolume(float volume);

  float BgmVolume() const { return bgmVolume_; }
  float BattleSeVolume() const { return battleSeVolume_; }
  float UISeVolume() const { return uiSeVolume_; }

 private:
  float bgmVolume_ = 1.0f;
  float battleSeVolume_ = 1.0f;
  float uiSeVolume_ = 1.0f;
};

}  // namespace Orvane
