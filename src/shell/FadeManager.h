#pragma once
// The full-screen fade of the app root, with its optional loading icon.
#include "platform/engine/Component.h"

namespace Orvane {

class FadeManager : public platform::engine::Behaviour {};

}  // namespace Orvane
