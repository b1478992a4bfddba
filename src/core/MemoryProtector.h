#pragma once
// Base of the masked save records: one 64-bit seed per record, drawn when the record is
// built in code, and every masked field kept XOR-ed with it. This hides values from
// memory scanners; it is not encryption. A record read from a file keeps its stored seed
// and fields as they are.
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>

#include "core/IntegerEx.h"
#include "core/NumeralEx.h"

namespace Orvane::Utility {

class MemoryProtector {
 public:
  // Stored beside the masked fields under the name "seed".
  int64_t seed = 0;

  // Two draws of RandomS, the first in the upper half; bits 31 and 63 are always clear.
  MemoryProtector();
  // A record read from storage keeps the seed it was stored with and draws nothing.
  explicit constexpr MemoryProtector(int64_t storedSeed) noexcept : seed(storedSeed) {}

  // Flags and texts are stored plainly: no overload for them.
  bool Mask(bool value) const = delete;
  uint8_t Mask(uint8_t value) const { return static_cast<uint8_t>(value ^ static_cast<uint8_t>(seed)); }
  char16_t Mask(char16_t value) const { return static_cast<char16_t>(value ^ static_cast<uint16_t>(seed)); }
  int16_t Mask(int16_t value) const { return static_cast<int16_t>(value ^ static_cast<int16_t>(seed)); }
  uint16_t Mask(uint16_t value) const { return static_cast<uint16_t>(value ^ static_cast<uint16_t>(seed)); }
  int32_t Mask(int32_t value) const { return value ^ static_cast<int32_t>(seed); }
  uint32_t Mask(uint32_t value) const { return value ^ static_cast<uint32_t>(seed); }
  int64_t Mask(int64_t value) const { return value ^ seed; }
  uint64_t Mask(uint64_t value) const { return value ^ static_cast<uint64_t>(seed); }
  NumeralEx Mask(const NumeralEx& value) const { return value ^ seed; }
  IntegerEx Mask(const IntegerEx& value) const { return value ^ seed; }
  // The IEEE-754 bytes each XOR the seed's low byte.
  float Mask(float value) const {
    return std::bit_cast<float>(std::bit_cast<uint32_t>(value) ^ (0x01010101u * static_cast<uint8_t>(seed)));
  }
  double Mask(double value) const {
    return std::bit_cast<double>(std::bit_cast<uint64_t>(value) ^
                                 (0x0101010101010101ull * static_cast<uint8_t>(seed)));
  }

  // XORs every byte, in place, with the seed's low byte.
  void Xor(std::span<uint8_t> arr) const {
    const auto k = static_cast<uint8_t>(seed);
    for (uint8_t& v : arr) v = static_cast<uint8_t>(v ^ k);
  }

 protected:
  ~MemoryProtector() = default;
  MemoryProtector(const MemoryProtector&) = default;
  MemoryProtector& operator=(const MemoryProtector&) = default;
};

}  // namespace Orvane::Utility
