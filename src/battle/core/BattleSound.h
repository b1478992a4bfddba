#pragma once
// Battle sounds: through the app root's sound manager, or to a listener put in its
// place (suites and tools that run without the app root hear what plays).
#include <functional>
#include <memory>

#include "core/SoundDefine.h"
#include "shell/SoundData.h"

namespace Orvane::MainGame {

class BattleSound {
 public:
  // Fire and forget: no handle is made (nor a stand-in, which would only run out unheard).
  static void Play(SeDefine se, float delayTime = 0.0f);
  // A sound its caller stops, fades or waits for. Never none: where the manager plays
  // nothing (no app root, a listener in its place, no clip, over its cap) a stand-in
  // handle runs the sound's length instead, so a loop still runs until stopped and a
  // one-shot still completes.
  [[nodiscard]] static std::shared_ptr<SoundData> PlayBattleSe(SeDefine se, float delayTime = 0.0f, bool isLoop = false,
                                                 float timeScale = 1.0f);
  // None restores the sound manager.
  static void SetListener(std::function<void(SeDefine)> listener);
};

}  // namespace Orvane::MainGame
