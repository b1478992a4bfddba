#pragma once
// The handle of one started sound: whoever holds it stops it, fades it out or waits for
// its end through it. The player that plays it and the sound manager's same-effect
// count listen first, before anything a caller attaches, so the count has fallen and
// the player is free by the time a caller hears of the stop.
#include <cstdint>
#include <variant>

#include "core/SoundDefine.h"
#include "platform/engine/Signal.h"
#include "shell/SoundType.h"

namespace Orvane {

class SoundManager;
class SoundPlayer;

class SoundData {
 public:
  static constexpr float DefaultFadeTime = 3.0f;

  bool IsBattle = false;
  std::variant<BgmDefine, SeDefine> Sound = BgmDefine::None;
  SoundType Type = SoundType::None;

  platform::engine::Signal<> OnStop;
  platform::engine::Signal<float> OnFadeOut;
  platform::engine::Signal<> OnComplete;

  BgmDefine Bgm() const {
    const BgmDefine* bgm = std::get_if<BgmDefine>(&Sound);
    return bgm ? *bgm : BgmDefine::None;
  }
  SeDefine Se() const {
    const SeDefine* se = std::get_if<SeDefine>(&Sound);
    return se ? *se : SeDefine::None;
  }

  void Stop();
  void FadeOut(float fadeTime = DefaultFadeTime);
  void Complete();

 private:
  friend class SoundManager;
  friend class SoundPlayer;
  // The count-down: the first stop or completion gives the effect's counts back.
  void CountDown();

  SoundPlayer* player_ = nullptr;
  SoundManager* counter_ = nullptr;
  // The manager's frame the effect started in: only a stop or end within that frame
  // gives back to the frame's count.
  uint64_t startFrame_ = 0;
};

}  // namespace Orvane
