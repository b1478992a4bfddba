/*
 * Computes with decimal numbers held as a mantissa times a power of ten, normally with nine
 * mantissa digits. An operation reads the operand's exponent, combines the mantissas, then finds
 * the result's decimal digit and rescales it; sums and products do this through AdjustValue, while
 * quotients rescale themselves. The digit comes from a table indexed by the double's binary
 * exponent, with a fallback to log10 close to powers of ten and for extreme values. Reading an
 * exponent can change it when the mantissa is zero, so the order of reads and assignments is part
 * of the result.
 */
#pragma once
// The arithmetic of NumeralEx as it stood before its integer fast paths: a frozen copy
// that the exactness test compares field by field and that bench_numbers times as the
// reference. It keeps its own tables and does not use the production header, so a change
// there cannot move it. Do not "fix" it: it defines the results the game has always had.
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/CSharpMath.h"

namespace OrvaneReference {

namespace CS = Orvane::Utility::CSharpMath;

// Bounds for the doubles sharing one binary exponent. Such a range only doubles, so it crosses at
// most one power of ten, next. For 512 to 1024 decade is 2 and next is 1000: 700 has digit 2 and
// 1010 has digit 3. The other fields bound narrow bands around powers of ten where the table gives
// no answer.
struct Binade {
  double next;
  double lowHi;
  double nextLo;
  double nextHi;
  int32_t decade;
};

struct Tables {
  // Beyond the range of double at both ends, where the entries are already 0 or infinity, so
  // clamping an index to this limit loses nothing.
  static constexpr int32_t kPowLimit = 351;
  double pow10[2 * kPowLimit + 1];
  Binade binade[2048];

  Tables() {
    constexpr int32_t l = kPowLimit;
    for (int32_t n = -l; n <= l; ++n) pow10[n + l] = std::pow(10.0, n);
    const auto p = [&](int32_t n) { return pow10[n + l]; };
    for (int32_t biased = 0; biased < 2048; ++biased) {
      Binade& e = binade[biased];
      e.lowHi = std::numeric_limits<double>::infinity();
      // Infinite bounds make DigitFast refuse the entry. Zero, subnormals, infinities, NaN and
      // magnitudes near the ends of the range keep them and go to DigitSlow.
      e.next = e.nextLo = e.nextHi = std::numeric_limits<double>::infinity();
      e.decade = 0;
      const double start = std::ldexp(1.0, biased - 1023);
      if (biased == 0 || biased == 2047 || start < 1e-300 || start * 2 > 1e300) continue;
      // Only an estimate; the two loops below settle it against the table, which must therefore be
      // filled first.
      int32_t d = static_cast<int32_t>(std::floor((biased - 1023) * 0.30102999566398119521)) + 1;
      while (p(d) > start) --d;
      while (p(d + 1) <= start) ++d;
      e.decade = d;
      e.next = p(d + 1);
      e.lowHi = p(d) * (1.0 + 1e-12);
      e.nextLo = p(d + 1) * (1.0 - 1e-12);
      e.nextHi = p(d + 1) * (1.0 + 1e-12);
    }
  }
};

// Filled before main, as the production tables are, so no read pays for a first-use check.
inline const Tables tables{};
inline const Tables& T() { return tables; }

inline double Pow10(int32_t n) {
  constexpr int32_t l = Tables::kPowLimit;
  n = n < -l ? -l : (n > l ? l : n);
  return T().pow10[n + l];
}
// Has no clamp, so n must lie within the table. Digits accepted by DigitFast stay within about 300
// of zero, and those of a 64-bit mantissa within 0 to 18.
inline double Pow10InTable(int32_t n) { return T().pow10[n + Tables::kPowLimit]; }
inline int32_t MinZero(int32_t v) { return v & (v >> 31); }
// Used in pairs to scale without a branch: a shift of -5 multiplies by 10^5 and divides by 10^0,
// and a shift of 2 multiplies by 1 and divides by 100. The factor of 1 is exact.
inline int32_t MaxZero(int32_t v) { return v & ~(v >> 31); }
// Both x and y are computed before the choice, unlike with a conditional operator.
inline int64_t Select(bool c, int64_t x, int64_t y) {
  const int64_t mask = -static_cast<int64_t>(c);
  return (x & mask) | (y & ~mask);
}
inline int32_t Abs(int32_t v) { return (v ^ (v >> 31)) - (v >> 31); }

// Writes digit even when it returns false; the caller must then discard it and use DigitSlow. An
// exact power of ten falls inside a band and is refused too.
inline bool DigitFast(double x, int32_t& digit) {
  uint64_t bits;
  __builtin_memcpy(&bits, &x, sizeof bits);
  bits &= 0x7FFFFFFFFFFFFFFFull;
  double ax;
  __builtin_memcpy(&ax, &bits, sizeof ax);
  const Binade& e = T().binade[bits >> 52];
  const bool fast = (ax > e.lowHi) & ((ax < e.nextLo) | (ax > e.nextHi));
  digit = e.decade + (ax >= e.next);
  return fast;
}

// The number as two fields, with the same reads and writes of the stored exponent.
struct Numeral {
  static constexpr int16_t DigitIndexCount = 8;
  int64_t a = 0;
  int16_t b = 0;

  // Not a plain getter: it replaces whatever exponent a zero mantissa was left with, such as the
  // -16 that AdjustValue stores.
  int16_t DigitIndex() {
    if (a == 0) {
      b = -DigitIndexCount;
      return -DigitIndexCount;
    }
    return b;
  }

  static int32_t DigitSlow(double value) {
    if (value == 0.0) return 0;
    const double x = std::fabs(value);
    // Written as a negation so that NaN, which fails both comparisons, also leaves here and never
    // reaches the loops.
    if (!(x >= 1e-300 && x <= 1e300)) return CS::ToInt32(std::floor(std::log10(x)));
    int d = static_cast<int>(std::floor(std::log10(x)));
    while (x >= Pow10(d + 1)) ++d;
    while (x < Pow10(d)) --d;
    const double lo = Pow10(d);
    if (x == lo) return d;
    // Close to a power of ten the rounded log10 decides, even if it is one too high.
    // 999999999999999 gets digit 15, not 14, so it is divided by 10^7 and keeps only eight digits,
    // 99999999 with exponent 7.
    if (x >= Pow10(d + 1) * (1.0 - 1e-12) || x <= lo * (1.0 + 1e-12)) return CS::ToInt32(std::floor(std::log10(x)));
    return d;
  }

  static int32_t Digit(double value) {
    int32_t d;
    if (DigitFast(value, d)) return d;
    return DigitSlow(value);
  }

  // Above 300 the power is applied in two steps, since 10^n itself may be infinite. 1e-320 needs n
  // = 328: times 10^300, then times 10^28, gives about 10^8.
  static double ScaleUp(double x, int32_t n) {
    if (n > 300) return x * Pow10(300) * Pow10(n - 300);
    return x * Pow10(n);
  }

  static void GetValueSlow(double setValue, int64_t& value, int16_t& digitIndex) {
    const int32_t d = DigitSlow(setValue);
    const int32_t shift = CS::WrapSub<int32_t>(d, DigitIndexCount);
    if (d > DigitIndexCount) {
      value = CS::ToInt64(setValue / Pow10(shift));
      digitIndex = CS::ToInt16Wrap(shift);
    } else if (d < DigitIndexCount) {
      value = CS::ToInt64(ScaleUp(setValue, CS::WrapSub<int32_t>(DigitIndexCount, d)));
      digitIndex = CS::ToInt16Wrap(shift);
    } else {
      value = CS::ToInt64(setValue);
      digitIndex = 0;
    }
  }

  static void GetValue(double setValue, int64_t& value, int16_t& digitIndex) {
    int32_t d;
    if (!DigitFast(setValue, d)) {
      GetValueSlow(setValue, value, digitIndex);
      return;
    }
    const int32_t shift = d - DigitIndexCount;
    const double q = setValue * Pow10InTable(MaxZero(-shift)) / Pow10InTable(MaxZero(shift));
    value = CS::ToInt64(q);
    digitIndex = CS::ToInt16Wrap(shift);
  }

  static Numeral FromDouble(double x) {
    Numeral n;
    GetValue(x, n.a, n.b);
    return n;
  }

  void AdjustValue() {
    const double m = static_cast<double>(a);
    const int32_t shift = Digit(m) - DigitIndexCount;
    const double q = m * Pow10InTable(MaxZero(-shift)) / Pow10InTable(MaxZero(shift));
    a = CS::ToInt64(q);
    // Tests the mantissa just stored. A zero has digit 0 and shift -8, so b becomes -16 until the
    // next read.
    b = CS::ToInt16Wrap((a == 0 ? -DigitIndexCount : b) + shift);
  }

  void AddValue(int64_t value, int16_t digitIndex) {
    const int32_t e1 = DigitIndex();
    const bool lower = e1 < digitIndex;
    const int64_t high = Select(lower, value, a);
    const int64_t low = Select(lower, a, value);
    const double product = static_cast<double>(low) * Pow10(-Abs(e1 - digitIndex));
    const int64_t viaDouble = CS::ToInt64(product + static_cast<double>(high));
    const int64_t viaInt = CS::WrapAdd(high, CS::ToInt64(product));
    // The two sums can differ: with high 100000000 and a product of -0.5, the double path gives
    // 99999999 and the integer path 100000000. Which one applies depends on whether this number
    // has the lower exponent, so a + b need not equal b + a.
    a = Select(lower, viaDouble, viaInt);
    b = static_cast<int16_t>(Select(lower, digitIndex, e1));
    AdjustValue();
  }

  void SubtractionValue(int64_t value, int16_t digitIndex) {
    const int32_t e1 = DigitIndex();
    const bool lower = e1 < digitIndex;
    const int64_t high = Select(lower, value, a);
    const int64_t low = Select(lower, a, value);
    const double product = static_cast<double>(low) * Pow10(-Abs(e1 - digitIndex));
    // If this number is the lower side, product is its own mantissa and high the operand's; below,
    // the roles are swapped. Both lines thus compute this number minus the operand.
    const int64_t viaDouble = CS::ToInt64(product - static_cast<double>(high));
    const int64_t viaInt = CS::WrapSub(high, CS::ToInt64(product));
    a = Select(lower, viaDouble, viaInt);
    b = static_cast<int16_t>(Select(lower, digitIndex, e1));
    AdjustValue();
  }

  void MultiplyValue(int64_t value, int16_t digitIndex) {
    a = CS::WrapMul(a, value);
    // Runs after the product is stored, so a zero product contributes -8. For 1234 x 1000 the
    // exponent is -10 and AdjustValue's shift of 8 makes it -2, with mantissa 123400000.
    b = CS::ToInt16Wrap(digitIndex + DigitIndex());
    AdjustValue();
  }

  void DivisionSlow(double q, int32_t exponent) {
    // Stored first because the branches below add their shift to b. The lower-digit branch reads
    // it through DigitIndex() after setting a, so a zero quotient starts from -8 instead.
    b = CS::ToInt16Wrap(exponent);
    const int32_t d = DigitSlow(q);
    const int32_t shift = CS::WrapSub<int32_t>(d, DigitIndexCount);
    if (d > DigitIndexCount) {
      a = CS::ToInt64(q / Pow10(shift));
      b = CS::ToInt16Wrap(CS::WrapAdd<int32_t>(b, shift));
    } else if (d < DigitIndexCount) {
      a = CS::ToInt64(ScaleUp(q, CS::WrapSub<int32_t>(DigitIndexCount, d)));
      b = CS::ToInt16Wrap(CS::WrapAdd<int32_t>(DigitIndex(), shift));
    } else {
      a = CS::ToInt64(q);
    }
  }

  void DivisionValue(int64_t value, int16_t digitIndex) {
    const double q = static_cast<double>(a) / static_cast<double>(value);
    // Must be read before a is overwritten, so that a zero dividend counts as -8.
    const int32_t exponent = DigitIndex() - digitIndex;
    int32_t d;
    if (!DigitFast(q, d)) {
      DivisionSlow(q, exponent);
      return;
    }
    const int32_t shift = d - DigitIndexCount;
    const double scaled = q * Pow10InTable(MaxZero(-shift)) / Pow10InTable(MaxZero(shift));
    a = CS::ToInt64(scaled);
    // Needs no check for zero: a zero quotient, or the infinity or NaN from a zero divisor, has
    // already gone to DivisionSlow. For 2 / 3 exponent is 0 and shift -9, giving 666666666 at -9.
    b = CS::ToInt16Wrap(exponent + shift);
  }

  // Operands given as numbers pass their pair with the exponent as read, which stores -8
  // beside a zero operand's mantissa.
  void Add(Numeral& o) { AddValue(o.a, o.DigitIndex()); }
  void Subtraction(Numeral& o) { SubtractionValue(o.a, o.DigitIndex()); }
  void Multipl(Numeral& o) { MultiplyValue(o.a, o.DigitIndex()); }
  void Division(Numeral& o) { DivisionValue(o.a, o.DigitIndex()); }
  // Primitive operands are split first.
  void Add(double v) {
    Numeral o = FromDouble(v);
    Add(o);
  }
  void Subtraction(double v) {
    Numeral o = FromDouble(v);
    Subtraction(o);
  }
  void Multipl(double v) {
    Numeral o = FromDouble(v);
    Multipl(o);
  }
  void Division(double v) {
    Numeral o = FromDouble(v);
    Division(o);
  }

  // Compares signs, then exponents, then mantissas. Deciding by exponent holds only if both
  // mantissas have the same number of digits, and a zero value must come with digitIndex -8 to
  // equal another zero. For negatives the exponent test flips: -20 has a higher exponent than -2
  // but is not larger.
  bool IsLarge(int64_t value, int16_t digitIndex) {
    const int s1 = (a > 0) - (a < 0);
    const int s2 = (value > 0) - (value < 0);
    const int16_t e1 = DigitIndex();
    const bool sameExponent = a > value;
    const bool byExponent = (e1 > digitIndex) != (s1 < 0);
    return s1 != s2 ? s1 > s2 : (e1 == digitIndex ? sameExponent : byExponent);
  }
  // Not the negation of IsLarge: for equal pairs both return false.
  bool IsSmall(int64_t value, int16_t digitIndex) {
    const int s1 = (a > 0) - (a < 0);
    const int s2 = (value > 0) - (value < 0);
    const int16_t e1 = DigitIndex();
    const bool sameExponent = a < value;
    const bool byExponent = (e1 < digitIndex) != (s1 < 0);
    return s1 != s2 ? s1 < s2 : (e1 == digitIndex ? sameExponent : byExponent);
  }
};

}  // namespace OrvaneReference
