#pragma once
// Rewarded videos and the offerwall: the app root's entry points.
#include "platform/engine/Component.h"

namespace Orvane {

class AdManager : public platform::engine::Behaviour {
 public:
  // A rewarded video is on screen (none can play yet).
  bool IsPlayingVideo() const { return false; }
};

}  // namespace Orvane
