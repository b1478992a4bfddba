/*
 * Holds two unrelated generators. Generator takes its ints and floats from one xorshift state, so
 * the order of calls decides what each gets; SystemRandom scrambles a 64-bit counter.
 */
#include "platform/random/Random.h"

#include <random>

namespace platform::random {

void Generator::InitState(int32_t seed) {
  // Knuth's multiplicative spread, so neighbouring seeds give unrelated streams.
  constexpr uint32_t kMul = 1812433253u;
  state_.s0 = static_cast<uint32_t>(seed);
  // The added 1 keeps the words from all being zero, a state xorshift never leaves: seed 0 gives
  // s1 = 1.
  state_.s1 = kMul * state_.s0 + 1u;
  state_.s2 = kMul * state_.s1 + 1u;
  state_.s3 = kMul * state_.s2 + 1u;
}

uint32_t Generator::NextUInt() {
  uint32_t t = state_.s0 ^ (state_.s0 << 11);
  state_.s0 = state_.s1;
  state_.s1 = state_.s2;
  state_.s2 = state_.s3;
  state_.s3 = state_.s3 ^ (state_.s3 >> 19) ^ t ^ (t >> 8);
  return state_.s3;
}

int32_t Generator::Range(int32_t minInclusive, int32_t maxExclusive) {
  // Returns before drawing, so an empty range leaves the state unmoved.
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened first, as the full int range overflows 32 bits. For Range(-5, 5) the span is 10, and a
  // draw of 23 gives -5 + 3 = -2.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  return static_cast<int32_t>(minInclusive + static_cast<int64_t>(NextUInt() % span));
}

float Generator::Value() {
  // 23 bits over 2^23 - 1 steps reach 0 and 1 exactly.
  return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f;
}

float Generator::Range(float minInclusive, float maxInclusive) {
  const float t = Value();
  return minInclusive + (maxInclusive - minInclusive) * t;
}

// Starts from seed 0, so the draws repeat from run to run until it is reseeded.
Generator& App() {
  static Generator generator(0);
  return generator;
}

SystemRandom::SystemRandom() {
  std::random_device device;
  state_ = (static_cast<uint64_t>(device()) << 32) ^ device();
}

SystemRandom::SystemRandom(uint64_t seed) : state_(seed) {}

int32_t SystemRandom::Next() {
  // splitmix64; reject the one value that would reach 2^31 - 1.
  for (;;) {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    const uint32_t v = static_cast<uint32_t>(z >> 33);  // 31 bits
    if (v != 0x7FFFFFFFu) return static_cast<int32_t>(v);
  }
}

}  // namespace platform::random
