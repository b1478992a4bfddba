/*
 * Checks IntegerEx, the 64-bit integer number, and how it mixes with NumeralEx and the shared
 * number interfaces. The kind of the other operand chooses the arithmetic: integers wrap, while
 * floating-point and NumeralEx operands go through floating point and back. The later tests reach
 * both kinds through the interfaces, where comparison, flooring, cloning and in-place arithmetic
 * must work without knowing the concrete type.
 */
#include "core/IntegerEx.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "core/NumeralEx.h"

namespace {

using Orvane::Utility::INumeralEx;
using Orvane::Utility::IntegerEx;
using Orvane::Utility::IReadOnlyNumeralEx;
using Orvane::Utility::NumeralEx;
using Orvane::Utility::NumeralExBox;

constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

// Division by integer zero gives 0, but 7 / 0.0 is infinity, which converts to the smallest
// integer whatever its sign, and 0 / 0.0 is NaN, which converts to 0. Likewise the largest value
// times 2 wraps to -2, while times 2.0 it saturates. A float operand rounds the integer to single
// precision first, so 16777217 (2^24 + 1) turns into 16777216 even when 0 is added.
TEST(IntegerExArithmetic, ByOperandKind) {
  const struct {
    IntegerEx result;
    int64_t expected;
    const char* what;
  } cases[] = {
      {IntegerEx(7) / 2, 3, "7 / 2"},
      {IntegerEx(-7) / 2, -3, "-7 / 2"},
      {IntegerEx(7) / 0, 0, "7 / 0"},
      {IntegerEx(kMin) / -1, kMin, "min / -1"},
      {IntegerEx(kMin) / int64_t{-1}, kMin, "min / -1L"},
      {IntegerEx(7) / 0.0, kMin, "7 / 0.0"},
      {IntegerEx(-7) / 0.0, kMin, "-7 / 0.0"},
      {IntegerEx(0) / 0.0, 0, "0 / 0.0"},
      {IntegerEx(7) / 0.0f, kMin, "7 / 0.0f"},
      {IntegerEx(0) / 0.0f, 0, "0 / 0.0f"},
      {IntegerEx(16777217) + 0.0f, 16777216, "float operand in single precision"},
      {IntegerEx(16777217) + 0.0, 16777217, "double operand"},
      {IntegerEx(kMax) + 1, kMin, "wraps"},
      {IntegerEx(kMin) - 1, kMax, "wraps down"},
      {IntegerEx(kMax) * 2, -2, "product wraps"},
      {IntegerEx(kMax) * 2.0, kMax, "double saturates"},
      {IntegerEx(kMin) * 2.0, kMin, "double saturates low"},
      {-IntegerEx(kMin), kMin, "negating the smallest"},
      {IntegerEx(10) * 2.5f, 25, "float product"},
      {IntegerEx(10) + IntegerEx(5), 15, "IntegerEx operand"},
      {IntegerEx(10) + NumeralEx(5.7), 15, "NumeralEx operand: integer part"},
      {IntegerEx(10) / NumeralEx(0), kMin, "NumeralEx zero divisor as double"},
      {IntegerEx(1) + NumeralEx(100000000, 400), kMin, "integer part beyond double range"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.result.a, c.expected) << c.what;
}

TEST(IntegerExConversions, FromAndToOtherKinds) {
  EXPECT_EQ(IntegerEx(2.9f).a, 2);
  EXPECT_EQ(IntegerEx(-2.9).a, -2);
  EXPECT_EQ(IntegerEx(1e30).a, kMax);
  EXPECT_EQ(IntegerEx(std::numeric_limits<double>::quiet_NaN()).a, 0);
  // Narrowing keeps the low 32 bits: 4294967297 is 2^32 + 1.
  EXPECT_EQ(static_cast<int32_t>(IntegerEx(4294967297)), 1);

  const NumeralEx huge(1e20);
  // Constructing from a NumeralEx beyond the 64-bit range throws, also through the interface
  // pointer, whereas Set with the same value saturates. Swapping one for the other changes how
  // overflow shows up.
  EXPECT_THROW(IntegerEx{huge}, std::overflow_error);
  const NumeralExBox boxedHuge(huge);
  EXPECT_THROW(IntegerEx{static_cast<const IReadOnlyNumeralEx*>(&boxedHuge)}, std::overflow_error);
  IntegerEx set(1);
  set.Set(huge);
  EXPECT_EQ(set.a, kMax);
  EXPECT_EQ(IntegerEx(NumeralEx(-2.5)).a, -2);
  EXPECT_EQ(IntegerEx(nullptr).a, 0);

  // Nine leading digits survive the way into a NumeralEx.
  const NumeralEx n(IntegerEx(1234567891234));
  // The value has 13 digits; nine stay in a and the remaining four become the exponent.
  EXPECT_EQ(n.a, 123456789);
  EXPECT_EQ(n.DigitIndex(), 4);
  EXPECT_EQ(IntegerEx(-42).ToNormalString(), "-42");
  EXPECT_EQ(IntegerEx(-42).ToString(), "-42");
}

TEST(IntegerExCompare, DoublePrecisionOrderingAndEquality) {
  const int64_t p53 = int64_t{1} << 53;
  // Ordering is done in double, where 2^53 + 1 rounds to 2^53, so the larger integer does not
  // count as greater.
  EXPECT_FALSE(IntegerEx(p53 + 1) > p53);
  EXPECT_TRUE(IntegerEx(16777217) == 16777216.0f);
  EXPECT_FALSE(IntegerEx(16777217) == 16777216.0);
  EXPECT_TRUE(IntegerEx(5) == 5);
  // Only the integer part of the NumeralEx counts here: 5.7 is compared as 5.
  EXPECT_TRUE(IntegerEx(5).Equals(NumeralEx(5.7)));
  EXPECT_FALSE(IntegerEx(5).Equals(nullptr));
  EXPECT_TRUE(IntegerEx(3) < 3.5);
  EXPECT_TRUE(2 < IntegerEx(3));

  // Comparisons across kinds through the interfaces.
  const NumeralEx thousand(1000);
  const IntegerEx ninetyNine(999);
  const IReadOnlyNumeralEx& x = thousand;
  const IReadOnlyNumeralEx& y = ninetyNine;
  EXPECT_TRUE(x > y);
  EXPECT_TRUE(y < x);
  EXPECT_FALSE(x < y);
  EXPECT_TRUE(x >= 1000);
  EXPECT_TRUE(5 < x);
  EXPECT_FALSE(x.IsLarge(nullptr));
  EXPECT_TRUE(!x.IsLarge(nullptr));  // so x >= absent holds
  EXPECT_TRUE(NumeralEx(1000) > IntegerEx(999));
  EXPECT_TRUE(IntegerEx(999) <= NumeralEx(1000));
  EXPECT_FALSE(IntegerEx(1001) < NumeralEx(1000));
  EXPECT_TRUE(ninetyNine.IsSmall(thousand));
  EXPECT_TRUE(thousand.IsLarge(&ninetyNine));
}

TEST(IntegerExStatic, RateMinMaxClampLerp) {
  const IntegerEx ten(10);
  // The argument is divided by the object, so 3 against 10 is 0.3, and the result is limited to
  // -1..1. A zero object or an absent argument gives 0 instead of dividing.
  EXPECT_FLOAT_EQ(ten.Rate01(IntegerEx(3)), 0.3f);
  EXPECT_FLOAT_EQ(ten.Rate01(NumeralEx(3)), 0.3f);
  EXPECT_FLOAT_EQ(ten.Rate01(IntegerEx(25)), 1.0f);
  EXPECT_FLOAT_EQ(ten.Rate01(IntegerEx(-25)), -1.0f);
  EXPECT_FLOAT_EQ(IntegerEx(0).Rate01(IntegerEx(5)), 0.0f);
  EXPECT_FLOAT_EQ(ten.Rate01(nullptr), 0.0f);

  // With the bounds reversed the lower bound wins: 5 is below 10, so 10 is returned before the
  // upper bound matters.
  EXPECT_EQ(IntegerEx::Clamp(5, 10, 1).a, 10);
  EXPECT_EQ(IntegerEx::Clamp(5, 1, 10).a, 5);
  EXPECT_EQ(IntegerEx::Min(3, 4).a, 3);
  EXPECT_EQ(IntegerEx::Max(3, 4).a, 4);
  // 5.5 is cut to 5, and a rate above 1 counts as 1.
  EXPECT_EQ(IntegerEx::Lerp(0, 10, 0.55f).a, 5);
  EXPECT_EQ(IntegerEx::Lerp(0, 10, 3.0f).a, 10);
}

TEST(NumberInterfaces, FloorKeepsTheIntegerAndReplacesTheNumber) {
  std::unique_ptr<INumeralEx> integer = std::make_unique<IntegerEx>(7);
  // Floor takes ownership, so the raw address is kept to show that an integer comes back as the
  // same object rather than a new one.
  INumeralEx* const before = integer.get();
  std::unique_ptr<INumeralEx> same = INumeralEx::Floor(std::move(integer));
  EXPECT_EQ(same.get(), before);

  auto floored = INumeralEx::Floor(std::unique_ptr<INumeralEx>(std::make_unique<NumeralExBox>(2.7)));
  ASSERT_NE(floored->AsNumeralEx(), nullptr);
  EXPECT_TRUE(*floored->AsNumeralEx() == NumeralEx(2));
  EXPECT_EQ(INumeralEx::Floor(std::unique_ptr<INumeralEx>()), nullptr);

  // In-place arithmetic through the interface, as item grants sum their counts.
  std::unique_ptr<INumeralEx> count = std::make_unique<NumeralExBox>(5);
  // (5 + 3) * 2 = 16; adding to the clone afterwards must leave this at 16.
  count->Add(IntegerEx(3));
  count->Multipl(2);
  EXPECT_TRUE(count->Equals(16));
  std::unique_ptr<INumeralEx> copy = count->Clone();
  copy->Add(1);
  EXPECT_TRUE(count->Equals(16));
  EXPECT_TRUE(copy->Equals(17));
}

}  // namespace
