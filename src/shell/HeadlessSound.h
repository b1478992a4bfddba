#pragma once
// Sounds that play without a player: no app root (suites and tools), or a clip the
// sound manager has not loaded or cannot place. The handle behaves as a played one, so
// whoever waits on it is not left hanging: a loop runs until it is stopped or faded
// out; a one-shot completes after its length (the clip's where one is loaded, else the
// length the sound's data gives) and raises OnComplete. Like real sound it runs in
// unscaled frame time, after its delay, at its pitch.
#include <memory>

#include "core/SoundDefine.h"
#include "shell/SoundData.h"

namespace Orvane {

class HeadlessSound {
 public:
  static constexpr float DefaultLength = 1.0f;

  // Starts a stand-in sound of `length` seconds. Outside a running engine the handle
  // is made but never advances.
  static std::shared_ptr<SoundData> Play(SeDefine se, float length, float delayTime = 0.0f, bool isLoop = false,
                                         float timeScale = 1.0f, bool isBattle = true);
  // The length of a sound without a clip: resources/Json/SeLength ("lengths" by the
  // sound's name, "default" for the rest; DefaultLength without the file).
  static float Length(SeDefine se);
  // Stand-in sounds of the running engine still going (loops and unfinished one-shots).
  static int RunningCount();
};

}  // namespace Orvane
