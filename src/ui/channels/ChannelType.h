#pragma once
// The channels of the main screen. LevelUpStatus is the home screen with no channel
// screen open; HeroSubStatus has its own button beside the bar.
#include <cstdint>

namespace Orvane {

enum class ChannelType : int32_t {
  None = -100,
  LevelUpStatus = -1,
  HeroStatus = 0,
  Dungeon = 1,
  ComradeStatus = 2,
  Shop = 3,
  Other = 4,
  HeroSubStatus = 100,
};

const char* ChannelTypeName(ChannelType type);

}  // namespace Orvane
