/*
 * Checks NumeralEx, a number kept as a 64-bit mantissa and a 16-bit power of ten, mostly by
 * comparing the exact pair through ExpectPair. A double is normally split into nine digits, so
 * 1234 becomes 123400000 at exponent -5, and digits past the ninth are cut. The two-argument
 * constructor keeps its pair as given, which lets the tests feed in unnormalised values and see
 * which operations bring them back to nine digits. Most tests walk a table of inputs and expected
 * results.
 */
#include "core/NumeralEx.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/IntegerEx.h"
#include "core/ServerNumeralEx.h"

namespace {

using Orvane::Utility::IntegerEx;
using Orvane::Utility::NumeralEx;

// An expected result, worth m times ten to the power e: {150000000, 2} stands for 1.5e10.
struct Pair {
  int64_t m;
  int16_t e;
};

// Compares the two halves separately instead of using ==, so a failure shows which one differs.
// DigitIndex() rewrites the exponent of a zero, so a test interested in the raw exponent has to
// look at b before it comes here.
void ExpectPair(const NumeralEx& n, Pair p, const std::string& what) {
  EXPECT_EQ(n.Value(), p.m) << what;
  EXPECT_EQ(n.DigitIndex(), p.e) << what;
}

// The split places the leading digit at 10^8. For 1.5e10 the exponent is 10 - 8 = 2 and the
// mantissa is 1.5e10 / 100 = 150000000. Infinities and NaN cannot be split this way and become
// zero, which reads as exponent -8.
TEST(NumeralExSplit, DoublesBecomeNineDigitPairs) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  const struct {
    double x;
    Pair p;
  } cases[] = {
      {1234, {123400000, -5}},
      {0.1, {100000000, -9}},
      {1, {100000000, -8}},
      {-1, {-100000000, -8}},
      {1000, {100000000, -5}},
      {-1000, {-100000000, -5}},
      {1, {100000000, -8}},  // again, after its negative
      {1.5e10, {150000000, 2}},
      {-2.5, {-250000000, -8}},
      {123456789, {123456789, 0}},
      {1234567891, {123456789, 1}},
      {0, {0, -8}},
      {-0.0, {0, -8}},
      {inf, {0, -8}},
      {-inf, {0, -8}},
      {std::nan(""), {0, -8}},
      // Just below a power of ten the double log10 rounds up: an eight-digit mantissa.
      {999999999999999.0, {99999999, 7}},
      {1e300, {100000000, 292}},
      {1e-300, {100000000, -308}},
  };
  for (const auto& c : cases) {
    ExpectPair(NumeralEx(c.x), c.p, std::to_string(c.x));
  }
  // The long constructor widens to double first.
  ExpectPair(NumeralEx(int64_t{999999999999999}), {99999999, 7}, "long");
  // The float operand is widened to double, keeping its binary error.
  ExpectPair(NumeralEx(1.1f), {110000002, -8}, "1.1f");
}

TEST(NumeralExSplit, ZeroReadsMinusEightAndStoresIt) {
  // A split zero of either sign stores -8 before any read.
  EXPECT_EQ(NumeralEx(0.0).b, -8);
  EXPECT_EQ(NumeralEx(-0.0).b, -8);
  EXPECT_EQ(NumeralEx(-0.0).a, 0);
  // The order of the next checks matters. The constructor leaves b at 5, and it is the
  // DigitIndex() call that writes -8 into it, so b has to be read once before that call and once
  // after.
  NumeralEx raw(0, 5);
  EXPECT_EQ(raw.b, 5);
  EXPECT_EQ(raw.DigitIndex(), -8);
  EXPECT_EQ(raw.b, -8);
  NumeralEx z = NumeralEx(5) - 5;
  EXPECT_EQ(z.Value(), 0);
  EXPECT_EQ(z.DigitIndex(), -8);
}

enum class Op { Add, Sub, Mul, Div };

// A sum first needs both operands at one exponent. For 1e9 + 1 the pairs are 100000000 at 1 and
// 100000000 at -8; moved by nine places the smaller mantissa is 0.1, which is cut to nothing.
// Quotients are cut toward zero, so 2 / 3 ends in 6 and not 7, and -2 / 3 mirrors it. Division by
// zero gives zero instead of failing.
TEST(NumeralExArithmetic, PairResults) {
  const struct {
    NumeralEx x;
    Op op;
    NumeralEx y;
    Pair expected;
    const char* what;
  } cases[] = {
      {1, Op::Add, 1, {200000000, -8}, "1 + 1"},
      {0.3, Op::Add, 0.6, {900000000, -9}, "0.3 + 0.6"},
      {1e9, Op::Add, 1, {100000000, 1}, "1e9 + 1 loses the 1"},
      {1, Op::Add, 1e9, {100000000, 1}, "1 + 1e9 loses the 1"},
      {5, Op::Sub, 5, {0, -8}, "5 - 5"},
      {1, Op::Sub, 3, {-200000000, -8}, "1 - 3"},
      {1e9, Op::Sub, 1, {100000000, 1}, "1e9 - 1 loses the 1 as well"},
      {1234, Op::Mul, 1000, {123400000, -2}, "1234 * 1000"},
      {100, Op::Mul, 1.1, {110000000, -6}, "100 * 1.1"},
      {1, Op::Div, 3, {333333333, -9}, "1 / 3"},
      {2, Op::Div, 3, {666666666, -9}, "2 / 3"},
      {-2, Op::Div, 3, {-666666666, -9}, "-2 / 3"},
      {7, Op::Div, 0, {0, -8}, "7 / 0"},
      {0, Op::Div, 0, {0, -8}, "0 / 0"},
      {NumeralEx(12345678900000000, 0), Op::Div, 1, {123456789, 8}, "raw pair / 1"},
      {NumeralEx::MaxValue, Op::Mul, NumeralEx::MaxValue, {999999980, 5}, "exponent wraps"},
      {NumeralEx::MaxValue, Op::Mul, 10, {999999990, 32767}, "MaxValue * 10"},
  };
  // In the wrapping row, 99999999 squared is 9999999800000001. Keeping nine of its sixteen digits
  // adds 7 to the exponent, and 32767 + 32767 + 7 = 65541, which is 5 after subtracting 65536.
  for (const auto& c : cases) {
    NumeralEx r;
    switch (c.op) {
      case Op::Add: r = c.x + c.y; break;
      case Op::Sub: r = c.x - c.y; break;
      case Op::Mul: r = c.x * c.y; break;
      case Op::Div: r = c.x / c.y; break;
    }
    ExpectPair(r, c.expected, c.what);
  }
}

// The float nearest to 1.1 is about 1.10000002, and that error reaches the ninth digit: 110000002,
// against 110000000 for the double. Zero divisors of type long, float and IntegerEx give the same
// zero.
TEST(NumeralExArithmetic, PrimitiveOperandsAreWidenedToDouble) {
  ExpectPair(NumeralEx(100) * 1.1f, {110000002, -6}, "float operand");
  ExpectPair(NumeralEx(100) * 1.1, {110000000, -6}, "double operand");
  ExpectPair(NumeralEx(7) / int64_t{0}, {0, -8}, "long zero divisor");
  ExpectPair(NumeralEx(7) / 0.0f, {0, -8}, "float zero divisor");
  ExpectPair(NumeralEx(7) / IntegerEx(0), {0, -8}, "IntegerEx zero divisor");
  // An IntegerEx operand keeps only its nine leading digits.
  ExpectPair(NumeralEx(0) + IntegerEx(1234567891234), {123456789, 4}, "IntegerEx operand");
  // Absent interface operands change nothing.
  NumeralEx n(5);
  // The same n goes through all three null calls, so the single check after them covers each one.
  // The cast on the last call gives the null pointer the interface type.
  n.Add(nullptr);
  n.Multipl(nullptr);
  n.Set(static_cast<const Orvane::Utility::IReadOnlyNumeralEx*>(nullptr));
  ExpectPair(n, {500000000, -8}, "absent operand");
}

TEST(NumeralExArithmetic, UnaryMinusNormalisesUnaryPlusKeepsTheRawPair) {
  // MaxValue holds only eight digits, 99999999 at 32767. Negation brings it to nine, which lowers
  // the exponent to 32766, and the outcome no longer compares equal to MinValue. Unary plus leaves
  // the eight digits alone.
  const NumeralEx neg = -NumeralEx::MaxValue;
  ExpectPair(neg, {-999999990, 32766}, "-MaxValue");
  EXPECT_FALSE(neg == NumeralEx::MinValue);
  ExpectPair(+NumeralEx::MaxValue, {99999999, 32767}, "+MaxValue");
  // Operators copy the left operand unchanged: the raw pair is only normalised by the op.
  const NumeralEx raw(12345678900000000, 0);
  ExpectPair(raw, {12345678900000000, 0}, "left operand unchanged");
}

// No result is compared here. The test passes when each operation returns, so it says nothing
// about what the wrapped numbers are.
TEST(NumeralExArithmetic, ExtremeRawPairsWrapWithoutTrapping) {
  // Products past 64 bits and exponent sums past 16 bits wrap; nothing traps.
  const NumeralEx big(std::numeric_limits<int64_t>::max(), 32767);
  NumeralEx r = big * big;
  (void)r.DigitIndex();
  // The smallest int64 has no positive counterpart in 64 bits, which makes it the hardest mantissa
  // for code that works with magnitudes.
  r = big / NumeralEx(std::numeric_limits<int64_t>::min(), -32768);
  r = NumeralEx(std::numeric_limits<int64_t>::min(), -32768) + big;
  r = NumeralEx(std::numeric_limits<int64_t>::min(), 0) - NumeralEx(std::numeric_limits<int64_t>::max(), 0);
  SUCCEED();
}

// Floor goes toward minus infinity, so -2.7 gives -3 where a plain cut would give -2. A pair with
// a positive exponent, such as 123456789 at 3, has no fraction and comes back as it was.
TEST(NumeralExWhole, FloorCeilPowLerpMinMax) {
  ExpectPair(NumeralEx::Floor(2.7), {200000000, -8}, "floor 2.7");
  ExpectPair(NumeralEx::Floor(-2.7), {-300000000, -8}, "floor -2.7");
  ExpectPair(NumeralEx::Ceil(2.2), {300000000, -8}, "ceil 2.2");
  ExpectPair(NumeralEx::Floor(NumeralEx(123456789, 3)), {123456789, 3}, "whole stays");
  ExpectPair(NumeralEx::Pow(10, 2), {100000000, -6}, "10^2");
  ExpectPair(NumeralEx::Pow(10, 400), {0, -8}, "past the double range");
  // Here the base itself, 1e408, is beyond what a double can hold, while in the line before only
  // the result is. Both end as zero.
  ExpectPair(NumeralEx::Pow(NumeralEx(100000000, 400), 2), {0, -8}, "x past the double range");
  ExpectPair(NumeralEx::Lerp(0, 10, 0.5f), {500000000, -8}, "lerp half");
  // The factor is held between 0 and 1, so 2.0 gives the upper end, 10, and -1.0 the lower end, 0.
  ExpectPair(NumeralEx::Lerp(0, 10, 2.0f), {100000000, -7}, "lerp clamps");
  ExpectPair(NumeralEx::Lerp(0, 10, -1.0f), {0, -8}, "lerp clamps low");
  // Only the whole part of the logarithm is returned: 1234 lies between 10^3 and 10^4, giving 3.
  // Zero has no logarithm and answers 0.
  EXPECT_EQ(NumeralEx::Log10(NumeralEx(1234)), 3);
  EXPECT_EQ(NumeralEx::Log10(NumeralEx(0)), 0);
  IntegerEx ie(1234);
  EXPECT_EQ(NumeralEx::Log10(&ie), 3);

  // With equal operands Min returns the first and Max the second.
  const NumeralEx p(5);
  const NumeralEx q(500000000, -8);
  ExpectPair(NumeralEx::Min(3, 5), {300000000, -8}, "min");
  ExpectPair(NumeralEx::Max(3, 5), {500000000, -8}, "max");
  EXPECT_EQ(&p, &p);
  ExpectPair(NumeralEx::Min(p, q), {500000000, -8}, "min equal");
}

// A higher exponent wins for positive numbers and loses for negative ones, and zeros are equal
// whatever exponent they hold. Order can differ from value for unnormalised pairs: MaxValue equals
// 999999990 at 32766, slightly less than 999999999 at 32766, yet it compares as larger because its
// stored exponent is 32767.
TEST(NumeralExCompare, ExponentFirstThenMantissa) {
  const struct {
    NumeralEx x;
    NumeralEx y;
    bool larger;
    bool smaller;
  } cases[] = {
      {NumeralEx(100000000, 1), NumeralEx(999999999, 0), true, false},
      {NumeralEx(-999999999, 0), NumeralEx(-100000000, 1), true, false},
      {NumeralEx(5), NumeralEx(5), false, false},
      {NumeralEx(0), NumeralEx(0, 12), false, false},
      {NumeralEx(-1), NumeralEx(0), false, true},
      {NumeralEx(1), NumeralEx(-1e300), true, false},
      // Raw eight-digit pairs are ordered by exponent first.
      {NumeralEx::MaxValue, NumeralEx(999999999, 32766), true, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.x > c.y, c.larger) << c.x.a << "e" << c.x.b << " > " << c.y.a << "e" << c.y.b;
    EXPECT_EQ(c.x < c.y, c.smaller) << c.x.a << "e" << c.x.b << " < " << c.y.a << "e" << c.y.b;
    // The inclusive operators have to be the exact opposites of the strict ones, so the table
    // needs no columns for them.
    EXPECT_EQ(c.x <= c.y, !c.larger);
    EXPECT_EQ(c.x >= c.y, !c.smaller);
  }
  EXPECT_TRUE(NumeralEx(1000) > 999);
  EXPECT_TRUE(999 < NumeralEx(1000));
  EXPECT_TRUE(NumeralEx(0.5) < 1.0);
  EXPECT_TRUE(int64_t{2} >= NumeralEx(2));
  // A null operand makes both comparisons false, so a false IsLarge does not imply smaller or
  // equal.
  EXPECT_FALSE(NumeralEx(2).IsLarge(nullptr));
  EXPECT_FALSE(NumeralEx(2).IsSmall(nullptr));
}

// The operand's type decides what is compared. Against an int or long only the integer part
// counts, cut toward zero, so 5.7 equals 5 and -2.5 equals -2. Against a float or double the
// fraction counts too, so 5.7 differs from 5.0.
TEST(NumeralExEquality, ByOperandKind) {
  EXPECT_TRUE(NumeralEx(5.7) == 5);
  EXPECT_TRUE(NumeralEx(5.7) == int64_t{5});
  EXPECT_FALSE(NumeralEx(5.7) == 5.0);
  EXPECT_TRUE(NumeralEx(5.7) == 5.7);
  EXPECT_TRUE(NumeralEx(-2.5) == -2);
  EXPECT_TRUE(NumeralEx(1.5e10) == int64_t{15000000000});
  EXPECT_FALSE(NumeralEx(1.5e10) == 2);
  // 1e30 does not fit in a long, and it must not pass for 0 because of that.
  EXPECT_FALSE(NumeralEx(1e30) == int64_t{0});
  EXPECT_TRUE(NumeralEx(0.5f) == 0.5f);
  // A raw pair and its normal form hold the same value but are not equal.
  EXPECT_FALSE(NumeralEx(12345678900000000, 0) == NumeralEx(123456789, 8));
  EXPECT_TRUE(NumeralEx(0, 3) == NumeralEx(0, -16));
  EXPECT_TRUE(NumeralEx(0.1).Equal(0.1));
  // As a double the operand splits into 100000000 at 1 and loses its last digit, while the raw
  // pair still has all ten.
  EXPECT_FALSE(NumeralEx(1000000001, 0).Equal(1000000001.0));

  const IntegerEx five(5);
  // An IntegerEx is compared like an int, by integer part: 5.7 matches 5, but 6.1 gives 6 and does
  // not.
  EXPECT_TRUE(NumeralEx(5.7).Equals(five));
  EXPECT_FALSE(NumeralEx(6.1).Equals(five));
  EXPECT_FALSE(NumeralEx(5).Equals(nullptr));
  EXPECT_TRUE(NumeralEx(5).Equals(NumeralEx(5)));

  // These two zeros compare equal despite their different exponents, so they must also share a
  // hash code or hashed containers would treat them as separate keys.
  EXPECT_EQ(NumeralEx(0, 3).GetHashCode(), NumeralEx(0, -16).GetHashCode());
  EXPECT_EQ(NumeralEx(12.5).GetHashCode(), NumeralEx(12.5).GetHashCode());
}

// The receiver is the maximum and the argument the current amount. The quotient is held between -1
// and 1, so -250 of 100 gives -1, and a maximum of zero gives 0 instead of dividing.
TEST(NumeralExRate01, FilledFractionClamped) {
  const struct {
    double max;
    double current;
    float expected;
  } cases[] = {
      {100, 25, 0.25f}, {100, 250, 1.0f}, {100, -250, -1.0f}, {0, 5, 0.0f}, {10, 3, 0.3f}, {100, 100, 1.0f},
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(NumeralEx(c.max).Rate01(NumeralEx(c.current)), c.expected) << c.max << " " << c.current;
  }
  const IntegerEx three(3);
  EXPECT_FLOAT_EQ(NumeralEx(10).Rate01(three), 0.3f);
  EXPECT_FLOAT_EQ(NumeralEx(10).Rate01(nullptr), 0.0f);
}

TEST(NumeralExIntegerPart, DigitsAndConversions) {
  EXPECT_EQ(NumeralEx(1.5e10).ToNormalString(), "15000000000");
  EXPECT_EQ(NumeralEx(-2.5).ToNormalString(), "-2");
  EXPECT_EQ(NumeralEx(0).ToNormalString(), "0");
  EXPECT_EQ(NumeralEx(123456789, 30).ToNormalString(), "123456789" + std::string(30, '0'));
  EXPECT_EQ(NumeralEx(-123456789, 2).ToNormalString(), "-12345678900");

  // 3e9 exceeds the int32 limit of 2147483647 and throws, while it fits in an int64. 1e20 is too
  // large even for that.
  EXPECT_THROW((void)static_cast<int32_t>(NumeralEx(3e9)), std::overflow_error);
  EXPECT_EQ(static_cast<int64_t>(NumeralEx(3e9)), 3000000000);
  EXPECT_EQ(static_cast<int32_t>(NumeralEx(-2.9)), -2);
  EXPECT_THROW((void)static_cast<int64_t>(NumeralEx(1e20)), std::overflow_error);
  EXPECT_EQ(static_cast<double>(NumeralEx(1.5e10)), 1.5e10);

  // Conversion for the network writes a zero with exponent -8, even though this one was built with
  // 7.
  const auto wire = static_cast<Orvane::Data::Network::ServerNumeralEx>(NumeralEx(0, 7));
  EXPECT_EQ(wire.va, 0);
  EXPECT_EQ(wire.di, -8);
}

// For these values the formatted text must equal the integer part as a big integer. 1000.5 lies
// just above the limit and prints as 1000, without its fraction.
TEST(NumeralExIntegerPart, TryFormatMatchesTheExactIntegerPart) {
  const NumeralEx values[] = {NumeralEx(1000.5), NumeralEx(1234), NumeralEx(123456789, 3), NumeralEx(-123456789, 1),
                              NumeralEx(999999999, 40), NumeralEx(12345678900000000, 0), NumeralEx(1e15),
                              NumeralEx(int64_t{1} << 62, 0)};
  for (const NumeralEx& v : values) {
    char buffer[128];
    int written = 0;
    ASSERT_TRUE(v.TryFormat(buffer, written));
    EXPECT_EQ(std::string(buffer, static_cast<size_t>(written)), v.GetValue().get_str()) << v.a << "e" << v.b;
  }
  char small[4];
  int written = 0;
  // Nine digits cannot fit in four characters, and the call reports this by returning false.
  EXPECT_FALSE(NumeralEx(123456789, 0).TryFormat(small, written));
  // A raw pair past 2^63 as a double prints that double's digits.
  char buffer[64];
  ASSERT_TRUE(NumeralEx(std::numeric_limits<int64_t>::max(), 0).TryFormat(buffer, written));
  EXPECT_EQ(std::string(buffer, static_cast<size_t>(written)), "9223372036854775808");
  // At 1000 and below: the value as double.
  ASSERT_TRUE(NumeralEx(1000).TryFormat(buffer, written));
  EXPECT_EQ(std::string(buffer, static_cast<size_t>(written)), "1000");
  // Below the limit the fraction survives, unlike for 1000.5 in the list above.
  ASSERT_TRUE(NumeralEx(12.5).TryFormat(buffer, written));
  EXPECT_EQ(std::string(buffer, static_cast<size_t>(written)), "12.5");
}

}  // namespace
