/*
 * Asks the root clock on each call, so a language change shows at once.
 */
#include "core/CurrentLocalize.h"

#include "core/AppHooks.h"
#include "core/UserCommonManager.h"

namespace Orvane {

LocalizeType CurrentLocalize() {
  Utility::UserCommonManager* clock = AppHooks::RootClock();
  return clock ? clock->Localize() : LocalizeType::None;
}

}  // namespace Orvane
