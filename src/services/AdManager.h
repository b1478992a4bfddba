#pragma once
// Rewarded videos and the offerwall: the app root's entry points.
#include "platform/engine/Component.h"
#include "state/player/Callbacks.h"

namespace Orvane {

class AdManager : public platform::engine::Behaviour {
 public:
  // A rewarded video is on screen (none can play yet).
  bool IsPlayingVideo() const { return false; }

  // Raised after every rewarded video that played to the end. Process-wide, as
  // counters listen to it from before the app root exists; cleared with the process state.
  static Callbacks<>& OnCompletedAdVideo();
};

}  // namespace Orvane
