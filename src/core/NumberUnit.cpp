#include "core/NumberUnit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include <fmt/format.h>

#include "core/CSharpMath.h"
#include "core/IntegerEx.h"

namespace Orvane::NumberUnit {

using Utility::NumeralEx;

namespace NumberUnitController {

std::vector<std::string> CreateUnits(int count) {
  std::vector<std::string> units;
  units.reserve(static_cast<size_t>(count > 0 ? count + 1 : 1));
  units.emplace_back();
  for (int i = 1; i <= count; ++i) {
    std::string name;
    for (int n = i; n > 0;) {
      const int r = (n - 1) % 26;
      name.insert(name.begin(), static_cast<char>('A' + r));
      n = (n - r) / 26;
    }
    units.push_back(std::move(name));
  }
  return units;
}

std::string_view GetUnitSpan(int index) {
  static const std::vector<std::string> units = CreateUnits(MaxDigit);
  if (index < 0 || static_cast<size_t>(index) >= units.size()) return Error;
  return units[static_cast<size_t>(index)];
}

}  // namespace NumberUnitController

namespace {

// The rounding asks only whether |x| x 10^decimals lies above or below a half. Taking x
// to 15 digits moves that product by less than 1e-10 (|x| < 100, at most two decimals),
// and the product's own rounding by less than 1e-11; so unless it lies within 1e-6 of a
// half the 15 digits need not be written out.
bool QuickScaled(double magnitude, int decimals, int64_t& scaled) {
  if (!(magnitude < 100) || decimals < 0 || decimals > 2) return false;  // NaN too
  constexpr double kScale[] = {1, 10, 100};
  const double t = magnitude * kScale[decimals];
  const double whole = std::floor(t);
  const double part = t - whole;
  if (std::fabs(part - 0.5) < 1e-6) return false;
  scaled = static_cast<int64_t>(whole) + (part > 0.5 ? 1 : 0);
  return true;
}

// |x| x 10^decimals, rounded, from x's 15 digits written out.
int64_t ScaledFromDigits(double x, int decimals) {
  // d.dddddddddddddde±XX: the 15 significant digits, correctly rounded.
  char sci[40];
  const auto r = fmt::format_to_n(sci, sizeof(sci) - 1, "{:.14e}", x < 0 ? -x : x);
  sci[r.size] = '\0';
  char digits[16];
  int nd = 0;
  const char* p = sci;
  for (; *p && *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9') digits[nd++] = *p;
  }
  const int exp10 = (*p == 'e') ? std::atoi(p + 1) : 0;
  // value = sum digits[i] x 10^(exp10 - i). Build the integer value x 10^decimals; the
  // first digit below it decides the rounding, half away from zero.
  int64_t scaled = 0;
  bool roundUp = false;
  for (int i = 0; i < nd; ++i) {
    const int power = exp10 - i + decimals;  // weight of digits[i] in the scaled integer
    if (power >= 0) {
      int64_t w = 1;
      for (int k = 0; k < power; ++k) w *= 10;
      scaled += (digits[i] - '0') * w;
    } else if (power == -1) {
      roundUp = digits[i] >= '5';
      break;
    } else {
      break;  // only digits far below the last decimal remain
    }
  }
  if (roundUp) ++scaled;
  return scaled;
}

// The text of |x| < 100 with at most `decimals` decimals: x taken to 15 significant
// digits, then rounded half away from zero; trailing zeros and a bare point dropped.
// Writes into out (at least 32 characters) and returns the length.
size_t SmallNumber(double x, int decimals, bool keepIntegerDigit, char* out) {
  const bool negative = x < 0;
  int64_t scaled = 0;
  if (!QuickScaled(negative ? -x : x, decimals, scaled)) scaled = ScaledFromDigits(x, decimals);

  size_t n = 0;
  if (negative && scaled != 0) out[n++] = '-';
  int64_t divisor = 1;
  for (int k = 0; k < decimals; ++k) divisor *= 10;
  const int64_t whole = scaled / divisor;
  int64_t frac = scaled % divisor;
  if (whole != 0 || keepIntegerDigit) {
    const auto w = fmt::format_to_n(out + n, 24, "{}", whole);
    n += static_cast<size_t>(w.size);
  }
  if (frac != 0) {
    char fd[8];
    for (int k = decimals - 1; k >= 0; --k) {
      fd[k] = static_cast<char>('0' + frac % 10);
      frac /= 10;
    }
    int len = decimals;
    while (len > 0 && fd[len - 1] == '0') --len;
    out[n++] = Dot;
    std::memcpy(out + n, fd, static_cast<size_t>(len));
    n += static_cast<size_t>(len);
  }
  if (n == 0 || (n == 1 && out[0] == '-')) out[n++] = '0';
  return n;
}

const NumeralEx kThousand(100000000, -5);
const NumeralEx kMinusThousand(-100000000, -5);

}  // namespace

std::string ToReadableString(const NumeralEx& number, bool isSign, bool isPercent) {
  if (number.IsLarge(kMinusThousand.a, kMinusThousand.b) && number.IsSmall(kThousand.a, kThousand.b)) {
    // One builder reused for every short text (per thread, so no two callers share it).
    thread_local std::string builder;
    builder.clear();
    const double x = number.GetValueD();
    if (x >= 0 && isSign) builder.push_back(Plus);
    char text[40];
    size_t n;
    if (x >= 100 || x <= -100) {
      const auto r = fmt::format_to_n(text, sizeof(text), "{}", Utility::CSharpMath::ToInt32(x));
      n = static_cast<size_t>(r.size);
    } else if (x >= 10 || x <= -10) {
      n = SmallNumber(x, 1, false, text);
    } else {
      n = SmallNumber(x, 2, true, text);
    }
    builder.append(text, n);
    if (isPercent) builder.push_back(Percent);
    return builder;
  }

  const int sign = number.IsLarge(0.0) ? 1 : -1;
  const NumeralEx magnitude = number * sign;
  std::array<char, MaxDigit> digits;
  int n = 0;
  if (!magnitude.TryFormat(digits, n)) return std::string(Error);

  const int k = (n - 1) / 3;
  const int r = (n - 1) - 3 * k;
  const int lead = r + 1;
  int decimals = 0;
  if (r < 2) {
    // A raw pair below 1000 with a high exponent can reach here with fewer digits than
    // the decimals need; only digits that were written are shown.
    decimals = std::min(2 - r, n - lead);
    bool allZero = true;
    for (int i = 0; i < decimals; ++i) allZero = allZero && digits[static_cast<size_t>(lead + i)] == '0';
    if (allZero) decimals = 0;
  }
  const std::string_view unit = NumberUnitController::GetUnitSpan(k);

  std::array<char, 32> text;
  size_t len = 0;
  if (isSign || sign < 0) text[len++] = sign < 0 ? Minus : Plus;
  std::memcpy(text.data() + len, digits.data(), static_cast<size_t>(lead));
  len += static_cast<size_t>(lead);
  if (decimals > 0) {
    text[len++] = Dot;
    std::memcpy(text.data() + len, digits.data() + lead, static_cast<size_t>(decimals));
    len += static_cast<size_t>(decimals);
  }
  std::memcpy(text.data() + len, unit.data(), unit.size());
  len += unit.size();
  if (isPercent) text[len++] = Percent;
  return std::string(text.data(), len);
}

std::string ToReadableString(double number, bool isSign, bool isPercent) {
  return ToReadableString(NumeralEx(number), isSign, isPercent);
}
std::string ToReadableString(float number, bool isSign, bool isPercent) {
  return ToReadableString(NumeralEx(number), isSign, isPercent);
}
std::string ToReadableString(int32_t number, bool isSign, bool isPercent) {
  return ToReadableString(NumeralEx(number), isSign, isPercent);
}
std::string ToReadableString(int64_t number, bool isSign, bool isPercent) {
  return ToReadableString(NumeralEx(number), isSign, isPercent);
}

std::string ToReadableString(const Utility::IReadOnlyNumeralEx* number, bool isSign, bool isPercent) {
  return ToReadableString(NumeralEx(number), isSign, isPercent);
}

std::string ToReadableString(const Utility::IReadOnlyNumeralEx& number, bool isSign, bool isPercent) {
  return ToReadableString(&number, isSign, isPercent);
}

}  // namespace Orvane::NumberUnit
