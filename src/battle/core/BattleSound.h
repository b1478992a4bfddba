#pragma once
// Battle sounds: through the app root's sound manager, or to a listener put in its
// place (suites and tools that run without the app root hear what plays).
#include <functional>

#include "core/SoundDefine.h"

namespace Orvane::MainGame {

class BattleSound {
 public:
  static void Play(SeDefine se);
  // None restores the sound manager.
  static void SetListener(std::function<void(SeDefine)> listener);
};

}  // namespace Orvane::MainGame
