#pragma once
// The two kinds of sound the sound manager plays.
#include <cstdint>

namespace Orvane {

enum class SoundType : int32_t { None = 0, Bgm = 1, Se = 2 };

}  // namespace Orvane
