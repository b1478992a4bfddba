#pragma once
// The app-wide seeded generator (xorshift128, four 32-bit words of state) and the
// default-seeded generator used for masking seeds. Both are main-thread only.
#include <cstdint>

namespace platform::random {

struct State {
  uint32_t s0 = 0;
  uint32_t s1 = 0;
  uint32_t s2 = 0;
  uint32_t s3 = 0;
  friend bool operator==(const State&, const State&) = default;
};

class Generator {
 public:
  explicit Generator(int32_t seed = 0) { InitState(seed); }

  // Expands a 32-bit seed into the four words; the same seed always gives the same draws.
  void InitState(int32_t seed);
  State GetState() const { return state_; }
  void SetState(const State& state) { state_ = state; }

  uint32_t NextUInt();
  // Uniform in [minInclusive, maxExclusive); an empty range gives minInclusive.
  int32_t Range(int32_t minInclusive, int32_t maxExclusive);
  // Uniform in [0, 1] with both ends reachable.
  float Value();
  // Uniform in [min, max], both ends included.
  float Range(float minInclusive, float maxInclusive);

 private:
  State state_;
};

// The one generator whose state seeded draws save, reseed and restore.
Generator& App();

// A generator seeded from the operating system, drawing non-negative ints below 2^31 - 1.
class SystemRandom {
 public:
  SystemRandom();
  explicit SystemRandom(uint64_t seed);
  // Uniform in [0, 2147483646].
  int32_t Next();

 private:
  uint64_t state_;
};

}  // namespace platform::random
