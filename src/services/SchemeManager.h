#pragma once
// Deep links that reach the app through its URL scheme.
#include "platform/engine/Component.h"

namespace Orvane {

class SchemeManager : public platform::engine::Behaviour {};

}  // namespace Orvane
