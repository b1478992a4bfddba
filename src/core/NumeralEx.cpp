#include "core/NumeralEx.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "core/CSharpMath.h"
#include "core/IntegerEx.h"
#include "core/NumberUnit.h"
#include "core/ServerNumeralEx.h"

namespace Orvane::Utility {

namespace CS = CSharpMath;

const NumeralEx* IReadOnlyNumeralEx::AsNumeralEx() const {
  return Kind() == NumeralKind::Numeral ? &static_cast<const NumeralExBox*>(this)->value : nullptr;
}

const IntegerEx* IReadOnlyNumeralEx::AsIntegerEx() const {
  return Kind() == NumeralKind::Integer ? static_cast<const IntegerEx*>(this) : nullptr;
}

std::unique_ptr<INumeralEx> INumeralEx::Floor(std::unique_ptr<INumeralEx> value) {
  if (!value) return nullptr;
  if (const NumeralEx* n = value->AsNumeralEx()) return std::make_unique<NumeralExBox>(NumeralEx::Floor(*n));
  return value;
}

std::unique_ptr<INumeralEx> INumeralEx::Floor(const INumeralEx* value) {
  if (!value) return nullptr;
  if (const NumeralEx* n = value->AsNumeralEx()) return std::make_unique<NumeralExBox>(NumeralEx::Floor(*n));
  return value->Clone();
}

namespace detail {

constinit NumeralTables numeralTables{};

void InitNumeralTables() {
  static bool done = false;
  if (done) return;
  done = true;
  constexpr int32_t l = NumeralTables::kPowLimit;
  for (int32_t n = -l; n <= l; ++n) numeralTables.pow10[n + l] = std::pow(10.0, n);
  const auto p = [&](int32_t n) { return numeralTables.pow10[n + l]; };
  for (int32_t biased = 0; biased < 2048; ++biased) {
    NumeralBinade& e = numeralTables.binade[biased];
    // Binades without a fast answer: zero and subnormals, infinity and NaN, and the ends
    // beyond 1e-300 and 1e300.
    e.lowHi = std::numeric_limits<double>::infinity();
    e.next = e.nextLo = e.nextHi = std::numeric_limits<double>::infinity();
    e.decade = 0;
    const double start = std::ldexp(1.0, biased - 1023);
    if (biased == 0 || biased == 2047 || start < 1e-300 || start * 2 > 1e300) continue;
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

// Filled before every static object of default priority, in whichever file it lives.
struct NumeralTablesEarlyInit {
  NumeralTablesEarlyInit() { InitNumeralTables(); }
};
__attribute__((init_priority(101))) const NumeralTablesEarlyInit numeralTablesEarlyInit;

}  // namespace detail

using detail::Pow10;

namespace {

// Splits doubles of magnitude 10^-300 and below in two steps, so the power does not
// overflow for a tiny value.
inline double ScaleUp(double x, int32_t n) {
  if (n > 300) return x * Pow10(300) * Pow10(n - 300);
  return x * Pow10(n);
}

}  // namespace

int32_t NumeralEx::DigitSlow(double value) {
  if (value == 0.0) return 0;
  const double x = std::fabs(value);
  if (!(x >= 1e-300 && x <= 1e300)) return CS::ToInt32(std::floor(std::log10(x)));
  int d = static_cast<int>(std::floor(std::log10(x)));
  while (x >= Pow10(d + 1)) ++d;
  while (x < Pow10(d)) --d;
  const double lo = Pow10(d);
  if (x == lo) return d;
  // Close to a decade the double log10 may round onto it; the stored results follow it.
  if (x >= Pow10(d + 1) * (1.0 - 1e-12) || x <= lo * (1.0 + 1e-12)) return CS::ToInt32(std::floor(std::log10(x)));
  return d;
}

namespace {
NumeralEx SplitByLog(double setValue);
}  // namespace

NumeralEx NumeralEx::SplitSlow(double setValue) {
  // Zero (either sign) is most of what comes here: SplitByLog's digit 0 and its mantissa
  // 0 x 10^8, stored with the exponent -8.
  if (setValue == 0) return NumeralEx(0, -DigitIndexCount);
  // The rest is mostly a handful of constants (1, -1, 1000: the powers of ten), each
  // costing a log10 otherwise. The split is a function of the double's bits alone, so a
  // hit by bits is the same pair. The slot mixes the sign in, so 1 and -1 do not take
  // turns in one.
  struct Kept {
    uint64_t bits = 0;
    NumeralEx value;
    bool used = false;
  };
  thread_local std::array<Kept, 16> kept;
  const uint64_t bits = std::bit_cast<uint64_t>(setValue);
  Kept& slot = kept[((bits >> 50) ^ (bits >> 63) ^ bits) & 15];
  if (slot.used && slot.bits == bits) return slot.value;
  const NumeralEx value = SplitByLog(setValue);
  slot = {bits, value, true};
  return value;
}

namespace {
NumeralEx SplitByLog(double setValue) {
  constexpr int16_t DigitIndexCount = NumeralEx::DigitIndexCount;
  const int32_t d = NumeralEx::DigitSlow(setValue);
  const int32_t shift = CS::WrapSub<int32_t>(d, DigitIndexCount);
  if (d > DigitIndexCount) return NumeralEx(CS::ToInt64(setValue / Pow10(shift)), CS::ToInt16Wrap(shift));
  if (d < DigitIndexCount) {
    // A non-finite value lands here (its digit is 0 or the smallest int) and becomes 0.
    return NumeralEx(CS::ToInt64(ScaleUp(setValue, CS::WrapSub<int32_t>(DigitIndexCount, d))), CS::ToInt16Wrap(shift));
  }
  return NumeralEx(CS::ToInt64(setValue), 0);
}
}  // namespace

NumeralEx::NumeralEx(const IReadOnlyNumeralEx* value) { Set(value); }

namespace {

// An interface operand as a pair: a NumeralEx as it stands, an IntegerEx widened to
// double and split. False for an absent operand.
bool OperandPair(const IReadOnlyNumeralEx* value, int64_t& m, int16_t& e) {
  if (value == nullptr) return false;
  if (const NumeralEx* n = value->AsNumeralEx()) {
    m = n->a;
    e = n->DigitIndex();
    return true;
  }
  if (const IntegerEx* i = value->AsIntegerEx()) {
    NumeralEx::GetValue(static_cast<double>(i->a), m, e);
    return true;
  }
  return false;
}

}  // namespace

// ---- normalisation outside the common shapes ----

NumeralEx::Adjusted NumeralEx::AdjustInteger(int64_t a, int16_t b) {
  const detail::NumeralIntTables& t = detail::numeralIntTables;
  const uint64_t u = detail::Magnitude(a);
  // Zero has digit count 0: the exponent becomes -8 (as read) + -8.
  if (u == 0) return {0, -2 * DigitIndexCount, true};
  const int32_t d = detail::FloorLog10(u);
  if (u != t.pow10[d] && (u - t.pow10[d] <= t.band[d] || t.pow10[d + 1] - u <= t.band[d + 1])) return {a, b, false};
  if (d <= DigitIndexCount) {
    // m x 10^(8 - d) stays below 10^9, exact in double and in integers alike.
    return {a * static_cast<int64_t>(t.pow10[DigitIndexCount - d]), CS::ToInt16Wrap(b + d - DigitIndexCount), true};
  }
  const int32_t s = d - DigitIndexCount;
  const uint64_t q = detail::DivPow10(u, s);
  if (!detail::QuotientSafe(u, u - q * t.pow10[s], s)) return {a, b, false};
  return {a < 0 ? -static_cast<int64_t>(q) : static_cast<int64_t>(q), CS::ToInt16Wrap(b + s), true};
}

NumeralEx NumeralEx::AdjustSlow(int64_t a, int16_t b) {
  NumeralEx n(a, b);
  const double m = static_cast<double>(n.a);
  const int32_t shift = Digit(m) - DigitIndexCount;  // the mantissa is finite: 0 to 18 digits
  const double q = shift > 0 ? m / Pow10(shift) : m * Pow10(-shift);
  n.a = CS::ToInt64(q);
  // The exponent is read after the new mantissa is stored, so a zero counts as -8.
  n.b = CS::ToInt16Wrap((n.a == 0 ? -DigitIndexCount : n.b) + shift);
  return n;
}

// ---- division outside the fast range ----

NumeralEx NumeralEx::DivisionSlow(double q, int32_t exponent) {
  NumeralEx r(0, CS::ToInt16Wrap(exponent));
  const int32_t d = DigitSlow(q);
  const int32_t shift = CS::WrapSub<int32_t>(d, DigitIndexCount);
  if (d > DigitIndexCount) {
    r.a = CS::ToInt64(q / Pow10(shift));
    r.b = CS::ToInt16Wrap(CS::WrapAdd<int32_t>(r.b, shift));
  } else if (d < DigitIndexCount) {
    // A zero divisor lands here: q is infinite or NaN and the mantissa becomes 0.
    r.a = CS::ToInt64(ScaleUp(q, CS::WrapSub<int32_t>(DigitIndexCount, d)));
    r.b = CS::ToInt16Wrap(CS::WrapAdd<int32_t>(r.DigitIndex(), shift));
  } else {
    r.a = CS::ToInt64(q);
  }
  return r;
}

// ---- in place ----

void NumeralEx::Set(const IReadOnlyNumeralEx* value) {
  int64_t m;
  int16_t e;
  if (OperandPair(value, m, e)) {
    a = m;
    b = e;
  }
}

#define ORVANE_NUMERAL_OPS(Name, Pair)                                              \
  void NumeralEx::Name(const IReadOnlyNumeralEx* value) {                           \
    int64_t m;                                                                      \
    int16_t e;                                                                      \
    if (OperandPair(value, m, e)) Pair(m, e);                                       \
  }

ORVANE_NUMERAL_OPS(Add, AddValue)
ORVANE_NUMERAL_OPS(Subtraction, SubtractionValue)
ORVANE_NUMERAL_OPS(Multipl, MultiplyValue)
ORVANE_NUMERAL_OPS(Division, DivisionValue)
#undef ORVANE_NUMERAL_OPS

void NumeralEx::Flooring() {
  if (DigitIndex() < 0) Set(std::floor(GetValueD()));
}

void NumeralEx::Ceiling() {
  if (DigitIndex() < 0) Set(std::ceil(GetValueD()));
}

// ---- comparison and equality ----

bool NumeralEx::IsLarge(double setValue) const {
  int64_t m;
  int16_t e;
  GetValue(setValue, m, e);
  return IsLarge(m, e);
}

bool NumeralEx::IsSmall(double setValue) const {
  int64_t m;
  int16_t e;
  GetValue(setValue, m, e);
  return IsSmall(m, e);
}

bool NumeralEx::IsLarge(const IReadOnlyNumeralEx* setValue) const {
  int64_t m;
  int16_t e;
  return OperandPair(setValue, m, e) && IsLarge(m, e);
}

bool NumeralEx::IsSmall(const IReadOnlyNumeralEx* setValue) const {
  int64_t m;
  int16_t e;
  return OperandPair(setValue, m, e) && IsSmall(m, e);
}

bool NumeralEx::Equals(const NumeralEx& other) const { return a == other.a && DigitIndex() == other.DigitIndex(); }

bool NumeralEx::Equals(const IReadOnlyNumeralEx* other) const {
  if (other == nullptr) return false;
  if (const NumeralEx* n = other->AsNumeralEx()) return Equals(*n);
  if (const IntegerEx* i = other->AsIntegerEx()) return Equals(i->a);
  return false;
}

bool NumeralEx::Equals(int32_t value) const { return Equals(static_cast<int64_t>(value)); }

bool NumeralEx::Equals(int64_t value) const {
  const int16_t e = DigitIndex();
  if (e <= 0) {
    // The integer part is a whole double here; compare it exactly.
    const double t = std::trunc(GetValueD());
    if (!(t >= -9223372036854775808.0 && t < 9223372036854775808.0)) return false;
    return static_cast<int64_t>(t) == value;
  }
  // |mantissa| x 10^19 and up is beyond every 64-bit value.
  if (e >= 19) return false;
  return GetValue() == mpz_class(static_cast<long>(value));
}

bool NumeralEx::Equals(float value) const { return GetValueD() == static_cast<double>(value); }
bool NumeralEx::Equals(double value) const { return GetValueD() == value; }

bool NumeralEx::Equal(double setValue) const {
  int64_t m;
  int16_t e;
  GetValue(setValue, m, e);
  return a == m && DigitIndex() == e;
}

int32_t NumeralEx::GetHashCode() const {
  const uint64_t m = static_cast<uint64_t>(a);
  uint32_t h = static_cast<uint32_t>(m) ^ static_cast<uint32_t>(m >> 32);
  h = h * 31u + static_cast<uint16_t>(DigitIndex());
  return static_cast<int32_t>(h);
}

float NumeralEx::Rate01(const NumeralEx& numeralEx) const {
  NumeralEx q = numeralEx;
  q.Division(*this);
  if (q.IsLarge(1.0)) return 1.0f;
  if (q.IsSmall(-1.0)) return -1.0f;
  return static_cast<float>(q.GetValueD());
}

float NumeralEx::Rate01(const IReadOnlyNumeralEx* numeralEx) const {
  return Rate01(NumeralEx(numeralEx));
}

// ---- values and digits ----

double NumeralEx::GetValueD() const { return static_cast<double>(a) * Pow10(DigitIndex()); }

mpz_class NumeralEx::GetValue() const {
  const int16_t e = DigitIndex();
  if (e >= 1) {
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(e));
    return mpz_class(static_cast<long>(a)) * p;
  }
  return mpz_class(std::trunc(GetValueD()));
}

double NumeralEx::GetIntegerPartD() const {
  const int16_t e = DigitIndex();
  if (e <= 0) return std::trunc(GetValueD());
  // The exact integer as decimal text, rounded once by strtod (infinity past the range).
  char text[48];
  const auto end = fmt::format_to_n(text, sizeof(text) - 1, "{}e{}", a, e);
  *end.out = '\0';
  return std::strtod(text, nullptr);
}

std::string NumeralEx::ToNormalString() const { return GetValue().get_str(); }

std::string NumeralEx::ToString() const { return NumberUnit::ToReadableString(*this, false, false); }

bool NumeralEx::TryFormat(std::span<char> destination, int& charsWritten) const {
  charsWritten = 0;
  if (IsLarge(1000.0)) {
    const int16_t e = DigitIndex();
    if (e >= 1) {
      // Exact: the mantissa's digits followed by e zeros.
      char digits[24];
      const auto r = fmt::format_to_n(digits, sizeof(digits), "{}", a);
      const size_t n = static_cast<size_t>(r.size);
      const size_t total = n + static_cast<size_t>(e);
      if (total > destination.size()) return false;
      std::memcpy(destination.data(), digits, n);
      std::memset(destination.data() + n, '0', static_cast<size_t>(e));
      charsWritten = static_cast<int>(total);
      return true;
    }
    const double t = std::trunc(GetValueD());
    // A whole double below 2^63 is that int64 exactly, and its digits are the same.
    const auto r = t < 9.0e18 ? fmt::format_to_n(destination.data(), destination.size(), "{}", static_cast<int64_t>(t))
                              : fmt::format_to_n(destination.data(), destination.size(), "{:.0f}", t);
    if (static_cast<size_t>(r.size) > destination.size()) return false;
    charsWritten = static_cast<int>(r.size);
    return true;
  }
  const auto r = fmt::format_to_n(destination.data(), destination.size(), "{:.15g}", GetValueD());
  if (static_cast<size_t>(r.size) > destination.size()) return false;
  charsWritten = static_cast<int>(r.size);
  return true;
}

NumeralEx::operator int32_t() const {
  const mpz_class v = GetValue();
  if (!v.fits_sint_p()) throw std::overflow_error("NumeralEx is outside the range of a 32-bit integer");
  return static_cast<int32_t>(v.get_si());
}

NumeralEx::operator int64_t() const {
  const mpz_class v = GetValue();
  if (!v.fits_slong_p()) throw std::overflow_error("NumeralEx is outside the range of a 64-bit integer");
  return static_cast<int64_t>(v.get_si());
}

NumeralEx::operator Data::Network::ServerNumeralEx() const { return Data::Network::ServerNumeralEx(a, DigitIndex()); }

// ---- static functions ----

NumeralEx NumeralEx::Floor(NumeralEx numeralEx) {
  numeralEx.Flooring();
  return numeralEx;
}

NumeralEx NumeralEx::Ceil(NumeralEx numeralEx) {
  numeralEx.Ceiling();
  return numeralEx;
}

int32_t NumeralEx::Log10(const NumeralEx& numeralEx) { return DigitIndexCount + numeralEx.DigitIndex(); }

int32_t NumeralEx::Log10(const IReadOnlyNumeralEx* numeralEx) { return Log10(NumeralEx(numeralEx)); }

NumeralEx NumeralEx::Pow(const NumeralEx& numeralEx, double pow) { return NumeralEx(std::pow(numeralEx.GetValueD(), pow)); }

NumeralEx NumeralEx::Lerp(const NumeralEx& start, const NumeralEx& end, float rate) {
  const float r = rate < 0.0f ? 0.0f : (rate > 1.0f ? 1.0f : rate);
  return start + (end - start) * r;
}

NumeralEx NumeralEx::Min(const NumeralEx& value1, const NumeralEx& value2) { return value1 > value2 ? value2 : value1; }

NumeralEx NumeralEx::Max(const NumeralEx& value1, const NumeralEx& value2) { return value1 > value2 ? value1 : value2; }

}  // namespace Orvane::Utility
