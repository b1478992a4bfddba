/*
 * Holds one shared protector whose seed is 0, so masking with it leaves values unchanged.
 */
#include "store/records/MaskedRecord.h"

namespace Orvane::Data::detail {
namespace {
struct Seedless final : Utility::MemoryProtector {
  Seedless() { seed = 0; }
};
}  // namespace

const Utility::MemoryProtector& SeedlessProtector() {
  static const Seedless blank;
  return blank;
}

}  // namespace Orvane::Data::detail
