/*
 * Builds a new record's seed; a negative second draw would sign-extend over the first.
 */
#include "core/MemoryProtector.h"

#include "core/RandomS.h"

namespace Orvane::Utility {

MemoryProtector::MemoryProtector() {
  const int64_t first = RandomS::Next();
  const int64_t second = RandomS::Next();
  seed = (first << 32) | second;
}

}  // namespace Orvane::Utility
