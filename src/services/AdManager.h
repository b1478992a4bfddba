#pragma once
// Rewarded videos and the offerwall: the app root's entry points.
#include "platform/engine/Component.h"

namespace Orvane {

class AdManager : public platform::engine::Behaviour {};

}  // namespace Orvane
