/*
 * Checks that numbers kept in memory under an XOR mask come back unchanged, both in records that
 * derive from MemoryProtector and in the SecureValues wrappers. One seed per object masks its
 * fields, and applying the mask a second time removes it, so reading and writing use the same
 * operation. A stored field therefore has meaning only together with the seed it was written
 * under.
 */
#include "core/MemoryProtector.h"
#include "core/SecureValue.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include "core/RandomS.h"

namespace {

using namespace Orvane::Utility;

// A record with one masked field of each kind the save records use.
struct Record : MemoryProtector {
  int32_t a;
  int64_t b;
  NumeralEx c;
  IntegerEx d;
  // The base class is built before the fields, so the seed is settled when these masks run. Fields
  // set to a plain zero would read back as bits of the seed.
  Record() : a(Mask(int32_t{0})), b(Mask(int64_t{0})), c(Mask(NumeralEx(0))), d(Mask(IntegerEx(0))) {}
  int32_t Count() const { return Mask(a); }
  void SetCount(int32_t v) { a = Mask(v); }
};

template <class T>
void ExpectRoundTrip(const MemoryProtector& p, T v) {
  // Floating-point values are compared by their bits, because NaN is not equal to itself and -0.0
  // equals 0.0.
  if constexpr (std::is_floating_point_v<T>) {
    using Bits = std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>;
    EXPECT_EQ(std::bit_cast<Bits>(p.Mask(p.Mask(v))), std::bit_cast<Bits>(v));
  } else {
    EXPECT_TRUE(p.Mask(p.Mask(v)) == v);
  }
}

template <class T>
void ExpectLimits(const MemoryProtector& p) {
  ExpectRoundTrip<T>(p, T{0});
  ExpectRoundTrip<T>(p, std::numeric_limits<T>::max());
  // For floating-point types min() is the smallest positive normal value, so lowest() is needed to
  // reach the negative end.
  ExpectRoundTrip<T>(p, std::numeric_limits<T>::lowest());
}

TEST(MemoryProtector, EveryOverloadUnmasksWhatItMasked) {
  Record r;
  // The AND clears bits 31 and 63, as in a generated seed, and leaves 0x123456781ABCDEF0, whose
  // low byte F0 the byte checks below rely on.
  r.seed = 0x12345678'9ABCDEF0 & 0x7FFFFFFF'7FFFFFFF;
  ExpectLimits<uint8_t>(r);
  ExpectLimits<char16_t>(r);
  ExpectLimits<int16_t>(r);
  ExpectLimits<uint16_t>(r);
  ExpectLimits<int32_t>(r);
  ExpectLimits<uint32_t>(r);
  ExpectLimits<int64_t>(r);
  ExpectLimits<uint64_t>(r);
  ExpectLimits<float>(r);
  ExpectLimits<double>(r);
  for (double v : {-0.0, std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                   std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::denorm_min()}) {
    ExpectRoundTrip(r, v);
    ExpectRoundTrip(r, static_cast<float>(v));
  }
  for (const NumeralEx& n : {NumeralEx(0), NumeralEx::MaxValue, NumeralEx::MinValue, NumeralEx(-1.5), NumeralEx(0, 123)}) {
    const NumeralEx back = r.Mask(r.Mask(n));
    EXPECT_EQ(back.a, n.a);
    EXPECT_EQ(back.b, n.b);  // the raw exponent, not the one read
  }
  for (int64_t v : {int64_t{0}, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()}) {
    EXPECT_EQ(r.Mask(r.Mask(IntegerEx(v))).a, v);
  }
  // The float mask is the seed's low byte in every byte of the pattern.
  EXPECT_EQ(std::bit_cast<uint32_t>(r.Mask(0.0f)), 0xF0F0F0F0u);
  uint8_t bytes[] = {0x00, 0xFF};
  // Xor works in place with the low byte of the seed: 0xFF ^ 0xF0 is 0x0F.
  r.Xor(bytes);
  EXPECT_EQ(bytes[0], 0xF0);
  EXPECT_EQ(bytes[1], 0x0F);
}

TEST(MemoryProtector, FieldsAreHeldMaskedAndSeedsDiffer) {
  Record r1;
  Record r2;
  // With bit 31 clear, the low half of the seed is not negative when taken as an int32_t.
  EXPECT_EQ(r1.seed & (int64_t{1} << 31), 0);
  EXPECT_GE(r1.seed, 0);  // bit 63 clear
  // A zero field holds the seed's low 32 bits.
  EXPECT_EQ(r1.a, static_cast<int32_t>(r1.seed));
  EXPECT_EQ(r1.b, r1.seed);
  EXPECT_EQ(r1.Count(), 0);
  r1.SetCount(12345);
  r2.SetCount(12345);
  EXPECT_EQ(r1.Count(), 12345);
  EXPECT_NE(r1.seed, r2.seed);
  EXPECT_NE(r1.a, r2.a);
  EXPECT_TRUE(r1.Mask(r1.c) == NumeralEx(0));
  EXPECT_EQ(r1.Mask(r1.d).a, 0);

  // A record read back keeps its stored seed and fields: a copy unmasks the same.
  Record loaded;
  // The seed has to travel with the field; under its own seed the copy would unmask to another
  // number.
  loaded.seed = r1.seed;
  loaded.a = r1.a;
  EXPECT_EQ(loaded.Count(), 12345);
}

TEST(SecureValues, EveryClassRoundTripsItsValue) {
  EXPECT_EQ(SecureValues::Short(-32768)->Value(), -32768);
  EXPECT_EQ(SecureValues::Int(std::numeric_limits<int32_t>::min())->Value(), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(SecureValues::Long(std::numeric_limits<int64_t>::max())->Value(), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(SecureValues::ULong(~uint64_t{0})->Value(), ~uint64_t{0});
  EXPECT_EQ(std::bit_cast<uint32_t>(SecureValues::Float(-0.0f)->Value()), std::bit_cast<uint32_t>(-0.0f));
  EXPECT_TRUE(std::isnan(SecureValues::Double(std::numeric_limits<double>::quiet_NaN())->Value()));
  EXPECT_EQ(SecureValues::Double(-std::numeric_limits<double>::infinity())->Value(),
            -std::numeric_limits<double>::infinity());
  const auto n = SecureValues::NumeralEx(NumeralEx(1234.5));
  EXPECT_TRUE(n->Value() == NumeralEx(1234.5));
  EXPECT_EQ(n->ToString(), NumeralEx(1234.5).ToString());
  EXPECT_EQ(SecureValues::IntegerEx(IntegerEx(-9))->Value().a, -9);
  // The wrapper converts implicitly to its value, so dereferencing the pointer is enough.
  const int64_t asLong = *SecureValues::Long(77);
  EXPECT_EQ(asLong, 77);
}

TEST(SecureValues, MaskedFieldSeedAndScratchCopy) {
  SecureValues::SecureLong v(1000);
  // The seed stays within the non-negative 32-bit range even though the field it masks has 64
  // bits.
  EXPECT_LE(v.Seed(), std::numeric_limits<int32_t>::max());
  EXPECT_GE(v.Seed(), 0);
  EXPECT_EQ(v.BaseValue(), 1000 ^ v.Seed());
  // Setting the seed does not re-mask: with seed 0 the value is the raw field.
  v.SetSeed(0);
  EXPECT_EQ(v.Value(), v.BaseValue());
  v.SetBaseValue(5);
  EXPECT_EQ(v.Value(), 5);

  SecureValues::SecureInt i(3);
  // RefValue refers to an unmasked scratch copy, not to the live value: SetValue leaves it at 3,
  // and a fresh RefValue call is needed to see 4. Writing through such a reference would be no
  // substitute for SetValue.
  const int32_t& ref = i.RefValue();
  i.SetValue(4);
  EXPECT_EQ(ref, 3);
  EXPECT_EQ(i.Value(), 4);
  EXPECT_EQ(i.RefValue(), 4);

  SecureValues::SecureFloat f(1.5f);
  // 1.5f is 0x3FC00000, so on a little-endian machine the last byte is 0x3F.
  EXPECT_EQ(f.Bytes()[3], static_cast<uint8_t>(0x3F ^ f.Seed()));
  // With seed 0 the stored bytes read as they are: 1.5 masked with the old seed's byte.
  const uint32_t seedByte = static_cast<uint8_t>(f.Seed());
  f.SetSeed(0);
  // Multiplying by 0x01010101 repeats the byte in all four places, for example F0 to F0F0F0F0.
  EXPECT_EQ(std::bit_cast<uint32_t>(f.Value()), std::bit_cast<uint32_t>(1.5f) ^ (0x01010101u * seedByte));
  EXPECT_EQ(SecureValues::Short(7)->ToString(), "7");
  EXPECT_EQ(SecureValues::Float(2.5f)->ToString(), "2.5");
}

TEST(RandomS, DrawsAreNonNegativeBelowIntMax) {
  for (int i = 0; i < 1000; ++i) {
    // The upper bound is exclusive, so the largest int32_t itself must not be drawn.
    const int32_t v = RandomS::Next();
    EXPECT_GE(v, 0);
    EXPECT_LT(v, std::numeric_limits<int32_t>::max());
  }
}

}  // namespace
