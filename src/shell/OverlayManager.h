#pragma once
// The full-screen input cover of the app root, held by a set of holders.
#include "platform/engine/Component.h"

namespace Orvane {

class OverlayManager : public platform::engine::Behaviour {};

}  // namespace Orvane
