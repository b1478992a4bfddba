#pragma once
// The default-seeded random source of every masking seed. It is not the app-wide seeded
// generator that summons and lotteries save and restore; seed draws never touch that one.
#include <cstdint>

#include "platform/random/Random.h"

namespace Orvane::Utility::RandomS {

platform::random::SystemRandom& Ran();
// Uniform in [0, 2147483646]; bit 31 is always clear.
int32_t Next();

}  // namespace Orvane::Utility::RandomS
