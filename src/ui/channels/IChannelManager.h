#pragma once
// What the HUD opens and closes as the channel bar changes (one per channel screen),
// and what each tab inside such a screen offers.
#include "ui/channels/ChannelType.h"

namespace Orvane {

class IChannelManager {
 public:
  virtual ~IChannelManager() = default;
  virtual ChannelType GetChannelType() const = 0;
  // value1 picks a tab (negative: keep or choose one); value2 goes to the tab.
  virtual void Open(int value1 = -1, int value2 = -1) = 0;
  virtual void Close() = 0;
  virtual bool IsOpenDialog() { return false; }
};

class IChannelContent {
 public:
  virtual ~IChannelContent() = default;
  virtual void Open(int value = -1) = 0;
  virtual void Close() = 0;
  virtual bool IsOpenDialog() { return false; }
};

}  // namespace Orvane
