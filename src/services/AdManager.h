#pragma once
// Rewarded videos and the offerwall: the app root's entry points.
#include "platform/engine/Component.h"
#include "platform/engine/Signal.h"

namespace Orvane {

class AdManager : public platform::engine::Behaviour {
 public:
  // A rewarded video is on screen (none can play yet).
  bool IsPlayingVideo() const { return false; }

  // Raised when a rewarded video played to its end (at once for the ad-skip right).
  platform::engine::Signal<>& OnCompletedAdVideo() { return onCompletedAdVideo_; }
  // Drops every listener: the game scene's controllers subscribe again in the next one.
  void CompleteCallbackReflesh() { onCompletedAdVideo_.Clear(); }

 private:
  platform::engine::Signal<> onCompletedAdVideo_;
};

}  // namespace Orvane
