#include "core/RandomS.h"

namespace Orvane::Utility::RandomS {

platform::random::SystemRandom& Ran() {
  static platform::random::SystemRandom ran;
  return ran;
}

int32_t Next() { return Ran().Next(); }

}  // namespace Orvane::Utility::RandomS
