#include "core/RandomEx.h"

namespace Orvane::Utility::RandomEx {

bool Lottery(float rate) {
  if (rate >= 1.0f) return true;
  if (rate <= 0.0f) return false;
  return platform::random::App().Value() <= rate;
}

}  // namespace Orvane::Utility::RandomEx
