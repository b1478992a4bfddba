#pragma once
// Where one sound player stands. A player is playing while fading in or playing;
// Stop means idle and free for the next sound.
#include <cstdint>

namespace Orvane {

enum class SoundState : int32_t { None = 0, Stop = 1, Play = 2, FadeOut = 3, FadeIn = 4 };

}  // namespace Orvane
