#pragma once
// The bottom channel bar of the main screen: which channel is current, and one event
// for every change. LevelUpStatus is the home screen with no channel screen open.
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Signal.h"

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

class ChannelButtonManager : public platform::engine::Behaviour {
 public:
  ChannelType CurrentChannelType() const { return channelType_; }
  // The programmatic change: makes the channel current and raises the event.
  void ForceChangeChannel(ChannelType channelType, int value1 = -1, int value2 = -1) {
    channelType_ = channelType;
    onChangeChannel_.Emit(channelType, value1, value2);
  }
  platform::engine::Signal<ChannelType, int, int>& OnChangeChannel() { return onChangeChannel_; }

 private:
  ChannelType channelType_ = ChannelType::LevelUpStatus;
  platform::engine::Signal<ChannelType, int, int> onChangeChannel_;
};

}  // namespace Orvane
