#pragma once
// What a locked control asks of the player's progress: whether a content is released,
// and a call once it is. The player state implements it; the shell only asks.
#include <functional>

#include "core/types/ReleaseRequestType.h"

namespace Orvane {

class IReleaseCheck {
 public:
  virtual ~IReleaseCheck() = default;
  virtual bool IsRelease(ReleaseRequestType releaseRequestType, float value) const = 0;
  // Calls releaseCallback once the content is released.
  virtual void ReleaseCallback(ReleaseRequestType releaseRequestType, float value,
                               std::function<void()> releaseCallback) = 0;
};

}  // namespace Orvane
