#include "shell/SoundManager.h"

#include <cmath>

namespace Orvane {
namespace {

float Clamp01(float v) {
  if (std::isnan(v)) return 0.0f;
  return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

}  // namespace

void SoundManager::SetBgmVolume(float volume) { bgmVolume_ = Clamp01(volume); }
void SoundManager::SetBattleSeVolume(float volume) { battleSeVolume_ = Clamp01(volume); }
void SoundManager::SetUISeVolume(float volume) { uiSeVolume_ = Clamp01(volume); }

}  // namespace Orvane
