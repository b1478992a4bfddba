#pragma once
// The HUD widgets' sounds, through the director's sound manager when one runs; a
// listener (tests, the simulation's report) hears each request as it is made.
#include <functional>

#include "core/SoundDefine.h"

namespace Orvane::MainGame::HudSound {

void PlayUISe(SeDefine se, float delayTime = 0.0f);
void PlayBattleSe(SeDefine se, float delayTime = 0.0f);
// isBattle: the battle's players rather than the interface's. None clears it.
using Listener = std::function<void(SeDefine se, float delayTime, bool isBattle)>;
void SetListener(Listener listener);

}  // namespace Orvane::MainGame::HudSound
