#include "core/CurrentLocalize.h"

namespace Orvane {

LocalizeType CurrentLocalize() { return LocalizeType::None; }

}  // namespace Orvane
