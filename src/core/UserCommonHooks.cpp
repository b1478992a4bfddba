#include "core/UserCommonHooks.h"

namespace Orvane::Utility {

// Not reset between tests: the fillers are the program's own floors, not a test's.
UserCommonHooks& UserCommonHooks::Current() {
  static UserCommonHooks hooks;
  return hooks;
}

}  // namespace Orvane::Utility
