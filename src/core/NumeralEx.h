#pragma once
// The game's signed big number: value = mantissa x 10^exponent, a 64-bit mantissa and a
// 16-bit decimal exponent, cut back to nine significant digits after every operation.
// Arithmetic, comparison and the split of a double work on the two fields and on doubles
// alone and never allocate; only the exact integer part uses arbitrary precision.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include <gmpxx.h>

#include "core/CSharpMath.h"
#include "core/INumeralEx.h"

namespace Orvane::Network {
struct ServerNumeralEx;
}

namespace Orvane::Utility {

namespace detail {

// Lookup tables of the hot paths, filled once at start-up ahead of ordinary static
// objects; each file that includes this header also fills them before its own.
struct NumeralBinade {
  double next;     // the first table power of ten above the binade's start
  double lowHi;    // guard bands around the powers of ten next to the binade
  double nextLo;
  double nextHi;
  int32_t decade;  // floor(log10) at the binade's start
};
struct NumeralTables {
  static constexpr int32_t kPowLimit = 351;
  double pow10[2 * kPowLimit + 1];  // std::pow(10, n): 0 and infinity at the ends
  NumeralBinade binade[2048];       // by biased binary exponent
};
extern NumeralTables numeralTables;
void InitNumeralTables();
struct NumeralTablesInit {
  NumeralTablesInit() { InitNumeralTables(); }
};
static const NumeralTablesInit numeralTablesInit;

// 10^n as std::pow gives it, for any n.
inline double Pow10(int32_t n) {
  constexpr int32_t l = NumeralTables::kPowLimit;
  n = n < -l ? -l : (n > l ? l : n);
  return numeralTables.pow10[n + l];
}

// 10^n for n known to be inside the table (|n| <= 351).
inline double Pow10InTable(int32_t n) { return numeralTables.pow10[n + NumeralTables::kPowLimit]; }

// min(v, 0) and max(v, 0) as bit arithmetic: the hot paths pick their powers without
// branches, since operand magnitudes vary at random in battle.
inline int32_t MinZero(int32_t v) { return v & (v >> 31); }
inline int32_t MaxZero(int32_t v) { return v & ~(v >> 31); }
// c ? x : y by masks, which the compiler keeps free of jumps.
inline int64_t Select(bool c, int64_t x, int64_t y) {
  const int64_t mask = -static_cast<int64_t>(c);
  return (x & mask) | (y & ~mask);
}
inline int32_t Abs(int32_t v) { return (v ^ (v >> 31)) - (v >> 31); }  // |v| < 2^31 here

// floor(log10|x|) without calling log10, when x is clearly inside a decade; false near a
// power of ten, for zero and for magnitudes outside [1e-300, 1e300].
inline bool DigitFast(double x, int32_t& digit) {
  uint64_t bits;
  __builtin_memcpy(&bits, &x, sizeof bits);
  bits &= 0x7FFFFFFFFFFFFFFFull;  // |x|, NaN and -0 included
  double ax;
  __builtin_memcpy(&ax, &bits, sizeof ax);
  const NumeralBinade& e = numeralTables.binade[bits >> 52];
  const bool fast = (ax > e.lowHi) & ((ax < e.nextLo) | (ax > e.nextHi));
  digit = e.decade + (ax >= e.next);
  return fast;
}

}  // namespace detail

class NumeralEx final : public INumeralEx {
 public:
  static constexpr int16_t DigitIndexCount = 8;
  // Eight-digit raw pairs, not in normal form; no operation clamps to them.
  static const NumeralEx MaxValue;
  static const NumeralEx MinValue;

  // Stored fields, kept as they stand by save records and files: the mantissa and the
  // decimal exponent. Reading the exponent through DigitIndex() while the mantissa is 0
  // stores -8 first, so b may change on a read.
  int64_t a = 0;
  mutable int16_t b = 0;

  constexpr NumeralEx() = default;
  constexpr NumeralEx(const NumeralEx&) = default;
  constexpr NumeralEx& operator=(const NumeralEx&) = default;
  ~NumeralEx() override = default;

  // Raw pair, stored unchanged.
  constexpr NumeralEx(int64_t value, int16_t digitIndex) : a(value), b(digitIndex) {}
  // Primitives are widened to double and split into nine significant digits.
  NumeralEx(double setValue);   // NOLINT(google-explicit-constructor)
  NumeralEx(float value);       // NOLINT(google-explicit-constructor)
  NumeralEx(int32_t value);     // NOLINT(google-explicit-constructor)
  NumeralEx(int64_t value);     // NOLINT(google-explicit-constructor)
  // Zero, then the operand by its kind; an absent operand leaves zero.
  explicit NumeralEx(const IReadOnlyNumeralEx* value);
  explicit NumeralEx(const IReadOnlyNumeralEx& value) : NumeralEx(&value) {}

  NumeralKind Kind() const override { return NumeralKind::Numeral; }

  int64_t Value() const { return a; }
  void SetValue(int64_t value) { a = value; }
  int16_t DigitIndex() const {
    if (a == 0) {
      b = -DigitIndexCount;
      return -DigitIndexCount;
    }
    return b;
  }
  void SetDigitIndex(int16_t digitIndex) { b = digitIndex; }

  // The double constructor's split: x becomes a nine-digit mantissa and its exponent.
  static void GetValue(double setValue, int64_t& value, int16_t& digitIndex);
  // floor(log10|value|) as the game computes it; 0 for 0.
  static int32_t Digit(double value);
  static int32_t DigitSlow(double value);

  // ---- in place ----
  using INumeralEx::Add;
  using INumeralEx::Division;
  using INumeralEx::Multipl;
  using INumeralEx::Set;
  using INumeralEx::Subtraction;

  void Set(int32_t value) override;
  void Set(int64_t value) override;
  void Set(float value) override;
  void Set(double value) override;
  void Set(const IReadOnlyNumeralEx* value) override;
  // Copies the mantissa unchanged and the exponent as read.
  void Set(const NumeralEx& value);

  void Add(int32_t value) override;
  void Add(int64_t value) override;
  void Add(float value) override;
  void Add(double value) override;
  void Add(const IReadOnlyNumeralEx* value) override;
  void Add(const NumeralEx& value);

  void Subtraction(int32_t value) override;
  void Subtraction(int64_t value) override;
  void Subtraction(float value) override;
  void Subtraction(double value) override;
  void Subtraction(const IReadOnlyNumeralEx* value) override;
  void Subtraction(const NumeralEx& value);

  void Multipl(int32_t value) override;
  void Multipl(int64_t value) override;
  void Multipl(float value) override;
  void Multipl(double value) override;
  void Multipl(const IReadOnlyNumeralEx* value) override;
  void Multipl(const NumeralEx& value);

  void Division(int32_t value) override;
  void Division(int64_t value) override;
  void Division(float value) override;
  void Division(double value) override;
  void Division(const IReadOnlyNumeralEx* value) override;
  void Division(const NumeralEx& value);

  // Pair operations; every result is normalised.
  void AddValue(int64_t value, int16_t digitIndex);
  void SubtractionValue(int64_t value, int16_t digitIndex);
  void MultiplyValue(int64_t value, int16_t digitIndex);
  void DivisionValue(int64_t value, int16_t digitIndex);
  void AdjustValue();

 private:
  void DivisionSlow(double q, int32_t exponent);
  static void GetValueSlow(double setValue, int64_t& value, int16_t& digitIndex);

 public:

  // Whole values, only when the exponent is negative.
  void Flooring();
  void Ceiling();

  std::unique_ptr<INumeralEx> Clone() const override { return std::make_unique<NumeralEx>(*this); }

  // ---- queries ----
  using INumeralEx::Equals;
  using INumeralEx::IsLarge;
  using INumeralEx::IsSmall;
  using INumeralEx::Rate01;

  float Rate01(const IReadOnlyNumeralEx* numeralEx) const override;
  float Rate01(const NumeralEx& numeralEx) const;
  bool IsLarge(double setValue) const override;
  bool IsSmall(double setValue) const override;
  bool IsLarge(const IReadOnlyNumeralEx* setValue) const override;
  bool IsSmall(const IReadOnlyNumeralEx* setValue) const override;
  bool IsLarge(int64_t value, int16_t digitIndex) const;
  bool IsSmall(int64_t value, int16_t digitIndex) const;

  bool Equals(const IReadOnlyNumeralEx* other) const override;
  bool Equals(const NumeralEx& other) const;
  bool Equals(int32_t value) const override;  // the integer part equals it
  bool Equals(float value) const override;    // the value as double equals it
  bool Equals(int64_t value) const override;
  bool Equals(double value) const override;
  // The double split into a pair equals this pair.
  bool Equal(double setValue) const;
  int32_t GetHashCode() const override;

  // The value as double (mantissa x the double power of ten).
  double GetValueD() const;
  // The integer part: exact for an exponent of 1 or more, otherwise the double value
  // truncated toward zero.
  mpz_class GetValue() const;
  // The integer part converted to double (+-infinity beyond the double range).
  double GetIntegerPartD() const;
  std::string ToNormalString() const override;
  // NumberUnit's display text without sign or percent.
  std::string ToString() const override;
  // Plain digits into the caller's buffer: above 1000 the integer part, otherwise the
  // value as double. False, with nothing usable written, when the buffer is too short.
  bool TryFormat(std::span<char> destination, int& charsWritten) const;

  // Explicit conversions. To int and long: the integer part, std::overflow_error out of
  // range.
  explicit operator double() const { return GetValueD(); }
  explicit operator float() const { return static_cast<float>(GetValueD()); }
  explicit operator int32_t() const;
  explicit operator int64_t() const;
  explicit operator Network::ServerNumeralEx() const;

  // ---- static functions ----
  static NumeralEx Floor(NumeralEx numeralEx);
  static NumeralEx Ceil(NumeralEx numeralEx);
  static int32_t Log10(const NumeralEx& numeralEx);
  static int32_t Log10(const IReadOnlyNumeralEx* numeralEx);
  static NumeralEx Pow(const NumeralEx& numeralEx, double pow);
  static NumeralEx Lerp(const NumeralEx& start, const NumeralEx& end, float rate);
  static NumeralEx Min(const NumeralEx& value1, const NumeralEx& value2);
  static NumeralEx Max(const NumeralEx& value1, const NumeralEx& value2);

  // ---- operators: results are new values, operands unchanged ----
  friend NumeralEx operator+(NumeralEx x, const NumeralEx& y) { x.Add(y); return x; }
  friend NumeralEx operator+(NumeralEx x, int32_t y) { x.Add(y); return x; }
  friend NumeralEx operator+(NumeralEx x, int64_t y) { x.Add(y); return x; }
  friend NumeralEx operator+(NumeralEx x, float y) { x.Add(y); return x; }
  friend NumeralEx operator+(NumeralEx x, double y) { x.Add(y); return x; }
  friend NumeralEx operator+(NumeralEx x, const IReadOnlyNumeralEx& y) { x.Add(&y); return x; }
  friend NumeralEx operator-(NumeralEx x, const NumeralEx& y) { x.Subtraction(y); return x; }
  friend NumeralEx operator-(NumeralEx x, int32_t y) { x.Subtraction(y); return x; }
  friend NumeralEx operator-(NumeralEx x, int64_t y) { x.Subtraction(y); return x; }
  friend NumeralEx operator-(NumeralEx x, float y) { x.Subtraction(y); return x; }
  friend NumeralEx operator-(NumeralEx x, double y) { x.Subtraction(y); return x; }
  friend NumeralEx operator-(NumeralEx x, const IReadOnlyNumeralEx& y) { x.Subtraction(&y); return x; }
  friend NumeralEx operator*(NumeralEx x, const NumeralEx& y) { x.Multipl(y); return x; }
  friend NumeralEx operator*(NumeralEx x, int32_t y) { x.Multipl(y); return x; }
  friend NumeralEx operator*(NumeralEx x, int64_t y) { x.Multipl(y); return x; }
  friend NumeralEx operator*(NumeralEx x, float y) { x.Multipl(y); return x; }
  friend NumeralEx operator*(NumeralEx x, double y) { x.Multipl(y); return x; }
  friend NumeralEx operator*(NumeralEx x, const IReadOnlyNumeralEx& y) { x.Multipl(&y); return x; }
  friend NumeralEx operator*(const IReadOnlyNumeralEx& x, const NumeralEx& y) { return y * x; }
  friend NumeralEx operator/(NumeralEx x, const NumeralEx& y) { x.Division(y); return x; }
  friend NumeralEx operator/(NumeralEx x, int32_t y) { x.Division(y); return x; }
  friend NumeralEx operator/(NumeralEx x, int64_t y) { x.Division(y); return x; }
  friend NumeralEx operator/(NumeralEx x, float y) { x.Division(y); return x; }
  friend NumeralEx operator/(NumeralEx x, double y) { x.Division(y); return x; }
  friend NumeralEx operator/(NumeralEx x, const IReadOnlyNumeralEx& y) { x.Division(&y); return x; }
  friend NumeralEx operator/(const IReadOnlyNumeralEx& x, const NumeralEx& y) {
    NumeralEx r(&x);
    r.Division(y);
    return r;
  }
  // Unary minus multiplies by the int -1 (normalised); unary plus keeps the pair.
  NumeralEx operator-() const { return *this * int32_t{-1}; }
  NumeralEx operator+() const { return *this; }

  friend bool operator<(const NumeralEx& x, const NumeralEx& y) { return x.IsSmall(y.a, y.DigitIndex()); }
  friend bool operator>(const NumeralEx& x, const NumeralEx& y) { return x.IsLarge(y.a, y.DigitIndex()); }
  friend bool operator<=(const NumeralEx& x, const NumeralEx& y) { return !(x > y); }
  friend bool operator>=(const NumeralEx& x, const NumeralEx& y) { return !(x < y); }
  friend bool operator<(const NumeralEx& x, double y) { return x.IsSmall(y); }
  friend bool operator>(const NumeralEx& x, double y) { return x.IsLarge(y); }
  friend bool operator<=(const NumeralEx& x, double y) { return !x.IsLarge(y); }
  friend bool operator>=(const NumeralEx& x, double y) { return !x.IsSmall(y); }
  friend bool operator<(double x, const NumeralEx& y) { return y.IsLarge(x); }
  friend bool operator>(double x, const NumeralEx& y) { return y.IsSmall(x); }
  friend bool operator<=(double x, const NumeralEx& y) { return !y.IsSmall(x); }
  friend bool operator>=(double x, const NumeralEx& y) { return !y.IsLarge(x); }
  friend bool operator<(const NumeralEx& x, int64_t y) { return x < static_cast<double>(y); }
  friend bool operator>(const NumeralEx& x, int64_t y) { return x > static_cast<double>(y); }
  friend bool operator<=(const NumeralEx& x, int64_t y) { return x <= static_cast<double>(y); }
  friend bool operator>=(const NumeralEx& x, int64_t y) { return x >= static_cast<double>(y); }
  friend bool operator<(int64_t x, const NumeralEx& y) { return static_cast<double>(x) < y; }
  friend bool operator>(int64_t x, const NumeralEx& y) { return static_cast<double>(x) > y; }
  friend bool operator<=(int64_t x, const NumeralEx& y) { return static_cast<double>(x) <= y; }
  friend bool operator>=(int64_t x, const NumeralEx& y) { return static_cast<double>(x) >= y; }
  friend bool operator<(const NumeralEx& x, int32_t y) { return x < static_cast<double>(y); }
  friend bool operator>(const NumeralEx& x, int32_t y) { return x > static_cast<double>(y); }
  friend bool operator<=(const NumeralEx& x, int32_t y) { return x <= static_cast<double>(y); }
  friend bool operator>=(const NumeralEx& x, int32_t y) { return x >= static_cast<double>(y); }
  friend bool operator<(int32_t x, const NumeralEx& y) { return static_cast<double>(x) < y; }
  friend bool operator>(int32_t x, const NumeralEx& y) { return static_cast<double>(x) > y; }
  friend bool operator<=(int32_t x, const NumeralEx& y) { return static_cast<double>(x) <= y; }
  friend bool operator>=(int32_t x, const NumeralEx& y) { return static_cast<double>(x) >= y; }

  friend bool operator==(const NumeralEx& x, const NumeralEx& y) { return x.Equals(y); }
  friend bool operator==(const NumeralEx& x, int32_t y) { return x.Equals(y); }
  friend bool operator==(const NumeralEx& x, int64_t y) { return x.Equals(y); }
  friend bool operator==(const NumeralEx& x, float y) { return x.Equals(y); }
  friend bool operator==(const NumeralEx& x, double y) { return x.Equals(y); }

  // Masking: the mantissa XOR the integer, the stored exponent XOR its low 16 bits; raw.
  friend NumeralEx operator^(const NumeralEx& x, int64_t y) {
    return NumeralEx(x.a ^ y, static_cast<int16_t>(x.b ^ static_cast<int16_t>(y)));
  }
};

inline const NumeralEx NumeralEx::MaxValue{99999999, 32767};
inline const NumeralEx NumeralEx::MinValue{-99999999, 32767};

// ---- hot paths, inline ----

inline int32_t NumeralEx::Digit(double value) {
  int32_t d;
  if (detail::DigitFast(value, d)) [[likely]] return d;
  return DigitSlow(value);
}

inline void NumeralEx::GetValue(double setValue, int64_t& value, int16_t& digitIndex) {
  int32_t d;
  if (!detail::DigitFast(setValue, d)) [[unlikely]] {
    GetValueSlow(setValue, value, digitIndex);
    return;
  }
  // One expression for the three cases: x * 10^(8 - d) below, x / 10^(d - 8) above, x at 8;
  // the unused factor is exactly 1.
  const int32_t shift = d - DigitIndexCount;
  const double q =
      setValue * detail::Pow10InTable(detail::MaxZero(-shift)) / detail::Pow10InTable(detail::MaxZero(shift));
  value = CSharpMath::ToInt64(q);
  digitIndex = CSharpMath::ToInt16Wrap(shift);
}

inline void NumeralEx::AdjustValue() {
  const double m = static_cast<double>(a);
  const int32_t shift = Digit(m) - DigitIndexCount;  // the mantissa is finite: 0 to 18 digits
  const double q = m * detail::Pow10InTable(detail::MaxZero(-shift)) / detail::Pow10InTable(detail::MaxZero(shift));
  a = CSharpMath::ToInt64(q);
  // The exponent is read after the new mantissa is stored, so a zero counts as -8.
  b = CSharpMath::ToInt16Wrap((a == 0 ? -DigitIndexCount : b) + shift);
}

inline void NumeralEx::AddValue(int64_t value, int16_t digitIndex) {
  const int32_t e1 = DigitIndex();
  const bool lower = e1 < digitIndex;
  // The operand with the lower exponent is scaled to the other's: this one in double
  // (m1 x 10^(e1 - e2) + m2), or the other one in 64-bit integers (m1 + t). One product
  // serves both forms; the right one is picked without a branch.
  const int64_t high = detail::Select(lower, value, a);
  const int64_t low = detail::Select(lower, a, value);
  const double product =
      static_cast<double>(low) * detail::Pow10(-detail::Abs(e1 - digitIndex));
  const int64_t viaDouble = CSharpMath::ToInt64(product + static_cast<double>(high));
  const int64_t viaInt = CSharpMath::WrapAdd(high, CSharpMath::ToInt64(product));
  a = detail::Select(lower, viaDouble, viaInt);
  b = static_cast<int16_t>(detail::Select(lower, digitIndex, e1));
  AdjustValue();
}

inline void NumeralEx::SubtractionValue(int64_t value, int16_t digitIndex) {
  const int32_t e1 = DigitIndex();
  const bool lower = e1 < digitIndex;
  const int64_t high = detail::Select(lower, value, a);
  const int64_t low = detail::Select(lower, a, value);
  const double product =
      static_cast<double>(low) * detail::Pow10(-detail::Abs(e1 - digitIndex));
  // m1 x 10^(e1 - e2) - m2, or m1 - t.
  const int64_t viaDouble = CSharpMath::ToInt64(product - static_cast<double>(high));
  const int64_t viaInt = CSharpMath::WrapSub(high, CSharpMath::ToInt64(product));
  a = detail::Select(lower, viaDouble, viaInt);
  b = static_cast<int16_t>(detail::Select(lower, digitIndex, e1));
  AdjustValue();
}

inline void NumeralEx::MultiplyValue(int64_t value, int16_t digitIndex) {
  a = CSharpMath::WrapMul(a, value);
  b = CSharpMath::ToInt16Wrap(digitIndex + DigitIndex());
  AdjustValue();
}

inline void NumeralEx::DivisionValue(int64_t value, int16_t digitIndex) {
  const double q = static_cast<double>(a) / static_cast<double>(value);
  const int32_t exponent = DigitIndex() - digitIndex;
  int32_t d;
  if (!detail::DigitFast(q, d)) [[unlikely]] {
    DivisionSlow(q, exponent);  // zero, a zero divisor, extreme magnitudes
    return;
  }
  const int32_t shift = d - DigitIndexCount;
  const double scaled = q * detail::Pow10InTable(detail::MaxZero(-shift)) / detail::Pow10InTable(detail::MaxZero(shift));
  a = CSharpMath::ToInt64(scaled);
  b = CSharpMath::ToInt16Wrap(exponent + shift);
}

inline void NumeralEx::Add(const NumeralEx& value) { AddValue(value.a, value.DigitIndex()); }
inline void NumeralEx::Subtraction(const NumeralEx& value) { SubtractionValue(value.a, value.DigitIndex()); }
inline void NumeralEx::Multipl(const NumeralEx& value) { MultiplyValue(value.a, value.DigitIndex()); }
inline void NumeralEx::Division(const NumeralEx& value) { DivisionValue(value.a, value.DigitIndex()); }

inline bool NumeralEx::IsLarge(int64_t value, int16_t digitIndex) const {
  const int s1 = (a > 0) - (a < 0);
  const int s2 = (value > 0) - (value < 0);
  const int16_t e1 = DigitIndex();
  const bool sameExponent = a > value;
  const bool byExponent = (e1 > digitIndex) != (s1 < 0);
  return s1 != s2 ? s1 > s2 : (e1 == digitIndex ? sameExponent : byExponent);
}

inline bool NumeralEx::IsSmall(int64_t value, int16_t digitIndex) const {
  const int s1 = (a > 0) - (a < 0);
  const int s2 = (value > 0) - (value < 0);
  const int16_t e1 = DigitIndex();
  const bool sameExponent = a < value;
  const bool byExponent = (e1 < digitIndex) != (s1 < 0);
  return s1 != s2 ? s1 < s2 : (e1 == digitIndex ? sameExponent : byExponent);
}

}  // namespace Orvane::Utility

template <>
struct std::hash<Orvane::Utility::NumeralEx> {
  size_t operator()(const Orvane::Utility::NumeralEx& v) const noexcept {
    return static_cast<size_t>(static_cast<uint32_t>(v.GetHashCode()));
  }
};
