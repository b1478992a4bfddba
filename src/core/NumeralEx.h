#pragma once
// The game's signed big number: value = mantissa x 10^exponent, a 64-bit mantissa and a
// 16-bit decimal exponent, cut back to nine significant digits after every operation.
// Arithmetic, comparison and the split of a double work on the two fields and on doubles
// alone and never allocate; only the exact integer part uses arbitrary precision.
//
// NumeralEx is a plain 16-byte value with no virtual base, so it lives in registers and
// is returned in them. Code that handles either number kind through INumeralEx or
// IReadOnlyNumeralEx gets a NumeralExBox: a copy held behind the interfaces, made
// implicitly wherever a NumeralEx meets an interface reference.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <type_traits>

#include <gmpxx.h>

#include "core/CSharpMath.h"
#include "core/INumeralEx.h"

namespace Orvane::Data::Network {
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

// ---- integer normalisation ----
// The normal form is defined by double arithmetic: the digit count of the mantissa as a
// double and a double quotient truncated. The integer paths below give the same answer
// wherever that arithmetic cannot round across a boundary, and say so; everywhere else
// the double path decides.
struct NumeralIntTables {
  uint64_t pow10[20];   // 10^n
  // Within pow10[n] -+ band[n] the double digit count may differ from the integer one:
  // the mantissa as a double may round onto 10^n, and close to a decade the count takes
  // log10's answer. The band is ten times wider than the region where the count does so.
  uint64_t band[20];
  // floor(u / 10^s) = high64(u * magic[s]) >> shift[s] for every u < 10^(s + 9).
  uint64_t magic[11];
  uint32_t shift[11];
  // A double quotient u / 10^s of nine digits is off by at most 2.3e-7 (two roundings);
  // a remainder farther than guard[s] from both ends of 10^s keeps it on the same side.
  uint64_t guard[11];
  // 10^(k - 1), 0 for k = 0: an operand below it scaled by 10^-k stays under 0.1.
  uint64_t vanish[20];
};

constexpr NumeralIntTables MakeNumeralIntTables() {
  NumeralIntTables t{};
  uint64_t p = 1;
  for (int n = 0; n < 20; ++n) {
    t.pow10[n] = p;
    t.band[n] = p / 100000000000ull;  // p x 1e-11
    t.vanish[n] = n == 0 ? 0 : p / 10;
    if (n < 19) p *= 10;
  }
  for (int s = 1; s <= 10; ++s) {
    // The smallest k >= 64 with 2^k >= 10^s x 10^(s + 9): then magic = ceil(2^k / 10^s)
    // errs by less than 10^s, and u x error < 2^k for every u below 10^(s + 9).
    const unsigned __int128 bound = static_cast<unsigned __int128>(t.pow10[s]) * t.pow10[s] * 1000000000ull;
    int k = 64;
    while ((static_cast<unsigned __int128>(1) << k) < bound) ++k;
    const unsigned __int128 pk = static_cast<unsigned __int128>(1) << k;
    const unsigned __int128 magic = (pk + t.pow10[s] - 1) / t.pow10[s];
    if ((magic >> 64) != 0) throw "magic does not fit in 64 bits";  // fails the constant evaluation
    t.magic[s] = static_cast<uint64_t>(magic);
    t.shift[s] = static_cast<uint32_t>(k - 64);
    t.guard[s] = t.pow10[s] >> 22;  // 10^s x 2.38e-7
  }
  return t;
}
inline constexpr NumeralIntTables numeralIntTables = MakeNumeralIntTables();

// floor(log10 u) for u >= 1.
inline int32_t FloorLog10(uint64_t u) {
  const int32_t t = ((64 - __builtin_clzll(u)) * 1233) >> 12;
  return t - (u < numeralIntTables.pow10[t]);
}

// The magnitude of a mantissa, the smallest value included.
inline uint64_t Magnitude(int64_t v) { return v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v); }

// u as a double is u itself.
inline bool ExactDouble(uint64_t u) { return (u >> __builtin_ctzll(u | (uint64_t{1} << 63))) < (uint64_t{1} << 53); }

// floor(u / 10^s) for u < 10^(s + 9), 1 <= s <= 10.
inline uint64_t DivPow10(uint64_t u, int32_t s) {
  const unsigned __int128 p = static_cast<unsigned __int128>(u) * numeralIntTables.magic[s];
  return static_cast<uint64_t>(p >> 64) >> numeralIntTables.shift[s];
}

// Whether the double quotient u / 10^s truncates to the integer one, given the remainder
// r = u - floor(u / 10^s) x 10^s.
inline bool QuotientSafe(uint64_t u, uint64_t r, int32_t s) {
  const uint64_t g = numeralIntTables.guard[s];
  if (r != 0) return (r > g) & (numeralIntTables.pow10[s] - r > g);
  return ExactDouble(u);
}

}  // namespace detail

class NumeralExBox;

class NumeralEx {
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

  // Raw pair, stored unchanged.
  constexpr NumeralEx(int64_t value, int16_t digitIndex) : a(value), b(digitIndex) {}
  // Primitives are widened to double and split into nine significant digits.
  NumeralEx(double setValue) : NumeralEx(Split(setValue)) {}                 // NOLINT(google-explicit-constructor)
  NumeralEx(float value) : NumeralEx(static_cast<double>(value)) {}         // NOLINT(google-explicit-constructor)
  NumeralEx(int32_t value) : NumeralEx(static_cast<double>(value)) {}       // NOLINT(google-explicit-constructor)
  NumeralEx(int64_t value) : NumeralEx(static_cast<double>(value)) {}       // NOLINT(google-explicit-constructor)
  // Zero, then the operand by its kind; an absent operand leaves zero.
  explicit NumeralEx(const IReadOnlyNumeralEx* value);
  explicit NumeralEx(const IReadOnlyNumeralEx& value) : NumeralEx(&value) {}

  // A copy behind the number interfaces, for code that takes either kind.
  operator NumeralExBox() const;  // NOLINT(google-explicit-constructor)

  NumeralKind Kind() const { return NumeralKind::Numeral; }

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
  static void GetValue(double setValue, int64_t& value, int16_t& digitIndex) {
    const NumeralEx n = Split(setValue);
    value = n.a;
    digitIndex = n.b;
  }
  static NumeralEx Split(double setValue);
  // floor(log10|value|) as the game computes it; 0 for 0.
  static int32_t Digit(double value);
  static int32_t DigitSlow(double value);

  // ---- in place ----
  void Set(int32_t value) { *this = Split(static_cast<double>(value)); }
  void Set(int64_t value) { *this = Split(static_cast<double>(value)); }
  void Set(float value) { *this = Split(static_cast<double>(value)); }
  void Set(double value) { *this = Split(value); }
  void Set(const IReadOnlyNumeralEx* value);
  void Set(const IReadOnlyNumeralEx& value) { Set(&value); }
  // Copies the mantissa unchanged and the exponent as read.
  void Set(const NumeralEx& value) {
    a = value.a;
    b = value.DigitIndex();
  }

  void Add(int32_t value) { Add(static_cast<double>(value)); }
  void Add(int64_t value) { Add(static_cast<double>(value)); }
  void Add(float value) { Add(static_cast<double>(value)); }
  void Add(double value);
  void Add(const IReadOnlyNumeralEx* value);
  void Add(const IReadOnlyNumeralEx& value) { Add(&value); }
  void Add(const NumeralEx& value);

  void Subtraction(int32_t value) { Subtraction(static_cast<double>(value)); }
  void Subtraction(int64_t value) { Subtraction(static_cast<double>(value)); }
  void Subtraction(float value) { Subtraction(static_cast<double>(value)); }
  void Subtraction(double value);
  void Subtraction(const IReadOnlyNumeralEx* value);
  void Subtraction(const IReadOnlyNumeralEx& value) { Subtraction(&value); }
  void Subtraction(const NumeralEx& value);

  void Multipl(int32_t value) { Multipl(static_cast<double>(value)); }
  void Multipl(int64_t value) { Multipl(static_cast<double>(value)); }
  void Multipl(float value) { Multipl(static_cast<double>(value)); }
  void Multipl(double value);
  void Multipl(const IReadOnlyNumeralEx* value);
  void Multipl(const IReadOnlyNumeralEx& value) { Multipl(&value); }
  void Multipl(const NumeralEx& value);

  void Division(int32_t value) { Division(static_cast<double>(value)); }
  void Division(int64_t value) { Division(static_cast<double>(value)); }
  void Division(float value) { Division(static_cast<double>(value)); }
  void Division(double value);
  void Division(const IReadOnlyNumeralEx* value);
  void Division(const IReadOnlyNumeralEx& value) { Division(&value); }
  void Division(const NumeralEx& value);

  // Pair operations; every result is normalised.
  void AddValue(int64_t value, int16_t digitIndex) { AddSigned<false>(value, digitIndex); }
  void SubtractionValue(int64_t value, int16_t digitIndex) { AddSigned<true>(value, digitIndex); }
  void MultiplyValue(int64_t value, int16_t digitIndex);
  void DivisionValue(int64_t value, int16_t digitIndex);
  void AdjustValue();

 private:
  template <bool Subtract>
  void AddSigned(int64_t value, int16_t digitIndex);
  // The double rules of a sum with exponents apart, as stored results have them.
  template <bool Subtract>
  void AddAligned(int64_t value, int16_t digitIndex, int32_t e1);
  // The paths off the common shapes take the two fields and return values, so that the
  // hot paths keep the number in registers: a NumeralEx passed by value would be read
  // whole, padding included, from a memory copy the compiler keeps for it.
  struct Adjusted {
    int64_t a;
    int16_t b;
    bool ok;
  };
  // Normal form in integers for the mantissa magnitudes that need a table; not ok where
  // only the double rules can tell.
  static Adjusted AdjustInteger(int64_t a, int16_t b);
  bool AdjustProduct(uint64_t u);
  // The double rules of normalisation: the definition every fast path agrees with.
  static NumeralEx AdjustSlow(int64_t a, int16_t b);
  static NumeralEx DivisionSlow(double q, int32_t exponent);
  static NumeralEx SplitSlow(double setValue);

 public:
  // Whole values, only when the exponent is negative.
  void Flooring();
  void Ceiling();

  // ---- queries ----
  float Rate01(const IReadOnlyNumeralEx* numeralEx) const;
  float Rate01(const IReadOnlyNumeralEx& numeralEx) const { return Rate01(&numeralEx); }
  float Rate01(const NumeralEx& numeralEx) const;
  bool IsLarge(double setValue) const;
  bool IsSmall(double setValue) const;
  bool IsLarge(const IReadOnlyNumeralEx* setValue) const;
  bool IsSmall(const IReadOnlyNumeralEx* setValue) const;
  bool IsLarge(const IReadOnlyNumeralEx& setValue) const { return IsLarge(&setValue); }
  bool IsSmall(const IReadOnlyNumeralEx& setValue) const { return IsSmall(&setValue); }
  bool IsLarge(const NumeralEx& setValue) const { return IsLarge(setValue.a, setValue.DigitIndex()); }
  bool IsSmall(const NumeralEx& setValue) const { return IsSmall(setValue.a, setValue.DigitIndex()); }
  bool IsLarge(int64_t value, int16_t digitIndex) const;
  bool IsSmall(int64_t value, int16_t digitIndex) const;

  bool Equals(const IReadOnlyNumeralEx* other) const;
  bool Equals(const IReadOnlyNumeralEx& other) const { return Equals(&other); }
  bool Equals(const NumeralEx& other) const;
  bool Equals(int32_t value) const;  // the integer part equals it
  bool Equals(float value) const;    // the value as double equals it
  bool Equals(int64_t value) const;
  bool Equals(double value) const;
  // The double split into a pair equals this pair.
  bool Equal(double setValue) const;
  int32_t GetHashCode() const;

  // The value as double (mantissa x the double power of ten).
  double GetValueD() const;
  // The integer part: exact for an exponent of 1 or more, otherwise the double value
  // truncated toward zero.
  mpz_class GetValue() const;
  // The integer part converted to double (+-infinity beyond the double range).
  double GetIntegerPartD() const;
  std::string ToNormalString() const;
  // NumberUnit's display text without sign or percent.
  std::string ToString() const;
  // Plain digits into the caller's buffer: above 1000 the integer part, otherwise the
  // value as double. False, with nothing usable written, when the buffer is too short.
  bool TryFormat(std::span<char> destination, int& charsWritten) const;

  // Explicit conversions. To int and long: the integer part, std::overflow_error out of
  // range.
  explicit operator double() const { return GetValueD(); }
  explicit operator float() const { return static_cast<float>(GetValueD()); }
  explicit operator int32_t() const;
  explicit operator int64_t() const;
  explicit operator Data::Network::ServerNumeralEx() const;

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

inline NumeralEx NumeralEx::Split(double setValue) {
  int32_t d;
  if (!detail::DigitFast(setValue, d)) [[unlikely]] return SplitSlow(setValue);
  // x / 10^(d - 8) above nine digits, x * 10^(8 - d) otherwise; the other factor would be
  // exactly 1, so nothing is divided where nothing shifts.
  const int32_t shift = d - DigitIndexCount;
  const double q = shift > 0 ? setValue / detail::Pow10InTable(shift) : setValue * detail::Pow10InTable(-shift);
  return NumeralEx(CSharpMath::ToInt64(q), CSharpMath::ToInt16Wrap(shift));
}

// 17 or 18 digits, a product of two nine-digit mantissas, away from the powers of ten
// where the double digit count may differ; false for any other shape.
inline bool NumeralEx::AdjustProduct(uint64_t u) {
  constexpr const detail::NumeralIntTables& t = detail::numeralIntTables;
  constexpr uint64_t low = t.pow10[16] + t.band[16] + 1;
  constexpr uint64_t high = t.pow10[18] - t.band[18];
  if ((u - low < high - low) & (u - (t.pow10[17] - t.band[17]) > 2 * t.band[17])) {
    // 10^8 or 10^9 by masks: a branch on it would be mispredicted half the time.
    const uint64_t nine = uint64_t{0} - (u >= t.pow10[17]);
    const auto pick = [nine](uint64_t x8, uint64_t x9) { return x8 ^ ((x8 ^ x9) & nine); };
    const uint64_t magic = pick(t.magic[8], t.magic[9]);
    const uint32_t shift = static_cast<uint32_t>(pick(t.shift[8], t.shift[9]));
    const uint64_t q = static_cast<uint64_t>((static_cast<unsigned __int128>(u) * magic) >> 64) >> shift;
    const uint64_t p = pick(t.pow10[8], t.pow10[9]);
    const uint64_t g = pick(t.guard[8], t.guard[9]);
    const uint64_t r = u - q * p;
    if ((r > g) & (p - r > g)) [[likely]] {
      a = a < 0 ? -static_cast<int64_t>(q) : static_cast<int64_t>(q);
      b = CSharpMath::ToInt16Wrap(b + 8 + static_cast<int32_t>(nine & 1));
      return true;
    }
  }
  return false;
}

// The mantissa's digit count d, then m / 10^(d - 8) or m x 10^(8 - d) truncated, as the
// double rules define it. The shapes that arithmetic produces are taken first in integers.
inline void NumeralEx::AdjustValue() {
  const uint64_t u = detail::Magnitude(a);
  // Nine digits: already normal.
  if (u - 100000000u < 900000000u) [[likely]] return;
  // Ten digits, a sum of two nine-digit mantissas: the last digit drops. Below 2^53 a
  // remainder of 1 to 9 tenths is too far from a whole number for the double quotient
  // to round across it.
  if (u - 1000000000u < 9000000000u) {
    const int64_t q = static_cast<int64_t>(u / 10);
    a = a < 0 ? -q : q;
    b = CSharpMath::ToInt16Wrap(b + 1);
    return;
  }
  if (AdjustProduct(u)) return;
  const Adjusted r = AdjustInteger(a, b);
  if (r.ok) [[likely]] {
    a = r.a;
    b = r.b;
  } else {
    *this = AdjustSlow(a, b);
  }
}

template <bool Subtract>
inline void NumeralEx::AddSigned(int64_t value, int16_t digitIndex) {
  const int32_t e1 = DigitIndex();
  const int32_t diff = e1 - digitIndex;
  const uint64_t ua = detail::Magnitude(a);
  const uint64_t uv = detail::Magnitude(value);
  constexpr uint64_t exact = uint64_t{1} << 53;  // every integer up to it is a double
  // One operand's digits all fall below the other's last one: the other stands. Scaled
  // below 10^(k - 1) x 10^-k the vanishing one stays under 0.1, which truncates to 0 or,
  // added to a whole double of the same sign, cannot round it up to the next one.
  const bool lower = diff < 0;
  const int32_t k = detail::Abs(diff) < 19 ? detail::Abs(diff) : 19;
  const uint64_t vanishing = lower ? ua : uv;
  const bool sameWay = Subtract ? ((a ^ value) < 0) : ((a ^ value) >= 0);
  const bool keeps = !lower || ((uv <= exact) & (sameWay | (ua == 0) | (uv == 0)));
  if ((vanishing < detail::numeralIntTables.vanish[k]) & keeps) {
    const int64_t operand = Subtract ? CSharpMath::WrapNeg(value) : value;
    a = lower ? operand : a;
    b = static_cast<int16_t>(lower ? digitIndex : e1);
    AdjustValue();
    return;
  }
  // Equal exponents: the operand is not scaled, and it is its own double up to 2^53.
  if ((diff == 0) & (uv <= exact)) {
    a = Subtract ? CSharpMath::WrapSub(a, value) : CSharpMath::WrapAdd(a, value);
    b = static_cast<int16_t>(e1);
    AdjustValue();
    return;
  }
  AddAligned<Subtract>(value, digitIndex, e1);
}

template <bool Subtract>
inline void NumeralEx::AddAligned(int64_t value, int16_t digitIndex, int32_t e1) {
  const bool lower = e1 < digitIndex;
  // The operand with the lower exponent is scaled to the other's: this one in double
  // (m1 x 10^(e1 - e2) +- m2), or the other one truncated and summed in 64-bit integers
  // (m1 +- t). One product serves both forms; the right one is picked without a branch.
  const int64_t high = detail::Select(lower, value, a);
  const int64_t low = detail::Select(lower, a, value);
  const double product = static_cast<double>(low) * detail::Pow10(-detail::Abs(e1 - digitIndex));
  const int64_t viaDouble =
      CSharpMath::ToInt64(Subtract ? product - static_cast<double>(high) : product + static_cast<double>(high));
  const int64_t t = CSharpMath::ToInt64(product);
  const int64_t viaInt = Subtract ? CSharpMath::WrapSub(high, t) : CSharpMath::WrapAdd(high, t);
  a = detail::Select(lower, viaDouble, viaInt);
  b = static_cast<int16_t>(detail::Select(lower, digitIndex, e1));
  AdjustValue();
}

inline void NumeralEx::MultiplyValue(int64_t value, int16_t digitIndex) {
  a = CSharpMath::WrapMul(a, value);
  // The exponent as read after the product is stored; for a zero product that would be
  // -8, but normalising a zero sets -16 whatever it held, so it is not looked at.
  b = CSharpMath::ToInt16Wrap(digitIndex + b);
  if (AdjustProduct(detail::Magnitude(a))) [[likely]] return;
  AdjustValue();
}

inline void NumeralEx::DivisionValue(int64_t value, int16_t digitIndex) {
  const double q = static_cast<double>(a) / static_cast<double>(value);
  const int32_t exponent = DigitIndex() - digitIndex;
  int32_t d;
  if (!detail::DigitFast(q, d)) [[unlikely]] {
    *this = DivisionSlow(q, exponent);  // zero, a zero divisor, extreme magnitudes
    return;
  }
  const int32_t shift = d - DigitIndexCount;
  const double scaled = shift > 0 ? q / detail::Pow10InTable(shift) : q * detail::Pow10InTable(-shift);
  a = CSharpMath::ToInt64(scaled);
  b = CSharpMath::ToInt16Wrap(exponent + shift);
}

inline void NumeralEx::Add(const NumeralEx& value) { AddValue(value.a, value.DigitIndex()); }
inline void NumeralEx::Subtraction(const NumeralEx& value) { SubtractionValue(value.a, value.DigitIndex()); }
inline void NumeralEx::Multipl(const NumeralEx& value) { MultiplyValue(value.a, value.DigitIndex()); }
inline void NumeralEx::Division(const NumeralEx& value) { DivisionValue(value.a, value.DigitIndex()); }

#define ORVANE_NUMERAL_DOUBLE_OP(Name, Pair) \
  inline void NumeralEx::Name(double value) { \
    const NumeralEx o = Split(value);         \
    Pair(o.a, o.b);                           \
  }
ORVANE_NUMERAL_DOUBLE_OP(Add, AddValue)
ORVANE_NUMERAL_DOUBLE_OP(Subtraction, SubtractionValue)
ORVANE_NUMERAL_DOUBLE_OP(Multipl, MultiplyValue)
ORVANE_NUMERAL_DOUBLE_OP(Division, DivisionValue)
#undef ORVANE_NUMERAL_DOUBLE_OP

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

// A NumeralEx behind the number interfaces: a copy, as passing a value to code that takes
// either kind makes one. Every operation forwards to the value.
class NumeralExBox final : public INumeralEx {
 public:
  NumeralEx value;

  constexpr NumeralExBox() = default;
  constexpr explicit NumeralExBox(const NumeralEx& v) : value(v) {}

  NumeralKind Kind() const override { return NumeralKind::Numeral; }

  void Set(int32_t v) override { value.Set(v); }
  void Set(int64_t v) override { value.Set(v); }
  void Set(float v) override { value.Set(v); }
  void Set(double v) override { value.Set(v); }
  void Set(const IReadOnlyNumeralEx* v) override { value.Set(v); }
  void Add(int32_t v) override { value.Add(v); }
  void Add(int64_t v) override { value.Add(v); }
  void Add(float v) override { value.Add(v); }
  void Add(double v) override { value.Add(v); }
  void Add(const IReadOnlyNumeralEx* v) override { value.Add(v); }
  void Subtraction(int32_t v) override { value.Subtraction(v); }
  void Subtraction(int64_t v) override { value.Subtraction(v); }
  void Subtraction(float v) override { value.Subtraction(v); }
  void Subtraction(double v) override { value.Subtraction(v); }
  void Subtraction(const IReadOnlyNumeralEx* v) override { value.Subtraction(v); }
  void Multipl(int32_t v) override { value.Multipl(v); }
  void Multipl(int64_t v) override { value.Multipl(v); }
  void Multipl(float v) override { value.Multipl(v); }
  void Multipl(double v) override { value.Multipl(v); }
  void Multipl(const IReadOnlyNumeralEx* v) override { value.Multipl(v); }
  void Division(int32_t v) override { value.Division(v); }
  void Division(int64_t v) override { value.Division(v); }
  void Division(float v) override { value.Division(v); }
  void Division(double v) override { value.Division(v); }
  void Division(const IReadOnlyNumeralEx* v) override { value.Division(v); }
  using INumeralEx::Add;
  using INumeralEx::Division;
  using INumeralEx::Multipl;
  using INumeralEx::Set;
  using INumeralEx::Subtraction;

  std::unique_ptr<INumeralEx> Clone() const override { return std::make_unique<NumeralExBox>(value); }

  float Rate01(const IReadOnlyNumeralEx* v) const override { return value.Rate01(v); }
  std::string ToNormalString() const override { return value.ToNormalString(); }
  bool IsLarge(const IReadOnlyNumeralEx* v) const override { return value.IsLarge(v); }
  bool IsSmall(const IReadOnlyNumeralEx* v) const override { return value.IsSmall(v); }
  bool IsLarge(double v) const override { return value.IsLarge(v); }
  bool IsSmall(double v) const override { return value.IsSmall(v); }
  bool Equals(int32_t v) const override { return value.Equals(v); }
  bool Equals(float v) const override { return value.Equals(v); }
  bool Equals(int64_t v) const override { return value.Equals(v); }
  bool Equals(double v) const override { return value.Equals(v); }
  bool Equals(const IReadOnlyNumeralEx* v) const override { return value.Equals(v); }
  using INumeralEx::Equals;
  using INumeralEx::IsLarge;
  using INumeralEx::IsSmall;
  using INumeralEx::Rate01;
  int32_t GetHashCode() const override { return value.GetHashCode(); }
  std::string ToString() const override { return value.ToString(); }
};

inline NumeralEx::operator NumeralExBox() const { return NumeralExBox(*this); }

static_assert(sizeof(NumeralEx) == 16 && std::is_trivially_copyable_v<NumeralEx>,
              "NumeralEx stays a plain two-register value");

}  // namespace Orvane::Utility

template <>
struct std::hash<Orvane::Utility::NumeralEx> {
  size_t operator()(const Orvane::Utility::NumeralEx& v) const noexcept {
    return static_cast<size_t>(static_cast<uint32_t>(v.GetHashCode()));
  }
};
