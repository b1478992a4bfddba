/*
 * Checks how numbers are turned into short text: plain decimals below 1000, then a value with a
 * letter unit for each three further digits. A table fixes the visible rules, and a separate
 * digit-by-digit formatter serves as the reference for tens of thousands of values below 100,
 * where rounding is delicate. The remaining tests cover the other number types and the unit names.
 */
#include "core/NumberUnit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "core/IntegerEx.h"
#include "core/NumeralEx.h"

// This stays outside the unnamed namespace because another test file calls it while static objects
// are being built. It adds and divides before formatting, so the arithmetic has to work that early
// too.
std::string FormatDuringStaticInit() {
  using Orvane::Utility::NumeralEx;
  return Orvane::NumberUnit::ToReadableString(NumeralEx(1000) + 234) + "|" +
         Orvane::NumberUnit::ToReadableString(NumeralEx(5) / 2);
}

namespace {

using Orvane::NumberUnit::ToReadableString;
using Orvane::Utility::IntegerEx;
using Orvane::Utility::NumeralEx;
namespace Units = Orvane::NumberUnit::NumberUnitController;

// A power of ten with `digits` integer digits as a normal pair.
NumeralEx PowerOfTen(int digits) { return NumeralEx(100000000, static_cast<int16_t>(digits - 9)); }

// Below 100 the text is rounded, so 99.96 shows 100; from 100 up it is cut, so 999.99 shows 999
// and 1999 shows 1.99A. Decimals that are all zero vanish with units (12050 is 12A), but 1500
// keeps 1.50A. One unit covers three digits: 10^78 is unit 26, Z, and 10^81 is unit 27, AA. 10^511
// still shows 10FN, while 10^512 is past the limit and gives ERROR.
TEST(NumberUnitDisplay, Table) {
  const struct {
    NumeralEx number;
    bool isSign;
    bool isPercent;
    const char* text;
  } cases[] = {
      {0, false, false, "0"},
      {0, true, false, "+0"},
      {1.234, false, false, "1.23"},
      {1.5, false, false, "1.5"},
      {12.0, false, false, "12"},
      {12.34, false, false, "12.3"},
      {12.35, false, false, "12.4"},
      {1.235, false, false, "1.24"},
      {12.5, true, true, "+12.5%"},
      {-12.34, false, false, "-12.3"},
      {-12.34, true, false, "-12.3"},
      {99.96, false, false, "100"},
      {9.999, false, false, "10"},
      {0.004, false, false, "0"},
      {-0.004, false, false, "0"},
      {-0.005, false, false, "-0.01"},
      {0.5, false, true, "0.5%"},
      {999.99, false, false, "999"},
      {-999.99, false, false, "-999"},
      {123.9, false, false, "123"},
      {-123.9, false, false, "-123"},
      {1000, false, false, "1A"},
      {-1000, false, false, "-1A"},
      {1005, false, false, "1A"},
      {1050, false, false, "1.05A"},
      {1234, false, false, "1.23A"},
      {1234, true, true, "+1.23A%"},
      {1500, false, false, "1.50A"},
      {-1500, false, false, "-1.50A"},
      {1999, false, false, "1.99A"},
      {12050, false, false, "12A"},
      {12345, false, false, "12.3A"},
      {123456, false, false, "123A"},
      {1234567, false, false, "1.23B"},
      {1e9, false, false, "1C"},
      {PowerOfTen(79), false, false, "1Z"},
      {PowerOfTen(82), false, false, "1AA"},
      {PowerOfTen(512), false, false, "10FN"},
      {PowerOfTen(513), false, false, "ERROR"},
      {NumeralEx::MaxValue, false, false, "ERROR"},
      {NumeralEx::MinValue, false, false, "ERROR"},
      // Raw pairs below 1000 whose exponent sends them to the letter path.
      {NumeralEx(5, 0), false, false, "5"},
      {NumeralEx(50, 0), false, false, "50"},
      {NumeralEx(-5, 0), false, false, "-5"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToReadableString(c.number, c.isSign, c.isPercent), c.text)
        << c.number.a << "e" << c.number.b << (c.isSign ? " sign" : "") << (c.isPercent ? " percent" : "");
  }
}

// The short text as the rule states it, by decimal digits: x written with 15
// significant digits, that decimal rounded half away from zero to `decimals`, trailing
// zeros and a bare point dropped, a zero whole part kept only below 10.
std::string ShortByDigits(double x) {
  const int decimals = std::fabs(x) >= 10 ? 1 : 2;
  char sci[40];
  // One digit before the point and 14 after make 15 significant digits; 12.25 becomes
  // 1.22500000000000e+01.
  std::snprintf(sci, sizeof(sci), "%.14e", std::fabs(x));
  std::string digits;
  const char* p = sci;
  for (; *p != 'e'; ++p)
    if (*p != '.') digits += *p;
  const int exp10 = std::atoi(p + 1);
  // Fixed point with 60 integer places: digit i has weight 10^(exp10 - i).
  std::string fixed(60 + 20, '0');
  for (size_t i = 0; i < digits.size(); ++i) {
    // Index 59 is the units place. For 12.25 the exponent is 1, so the digits 1, 2, 2, 5 land at
    // 58, 59, 60 and 61. Digits too small for the string are dropped, which turns 1e-300 into
    // zero.
    const int at = 59 - (exp10 - static_cast<int>(i));
    if (at >= 0 && at < static_cast<int>(fixed.size())) fixed[static_cast<size_t>(at)] = digits[i];
  }
  const size_t cut = 60 + static_cast<size_t>(decimals);
  std::string kept = fixed.substr(0, cut);
  // The first dropped digit decides alone. For 12.25 the cut is at 61, where the 5 raises the kept
  // 2 to 3. Nines carry leftwards: 99.96 keeps 99.9, and the 6 turns it into 100.0. The sign was
  // removed earlier, so halves move away from zero.
  if (fixed[cut] >= '5') {
    size_t i = kept.size();
    while (i > 0 && kept[i - 1] == '9') kept[--i] = '0';
    if (i > 0) ++kept[i - 1];
  }
  std::string whole = kept.substr(0, 60), part = kept.substr(60);
  // When all 60 places are zero the search returns npos, which is capped to the length and empties
  // the string.
  whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
  while (!part.empty() && part.back() == '0') part.pop_back();
  if (whole.empty() && decimals == 2) whole = "0";
  std::string text = whole + (part.empty() ? "" : "." + part);
  if (text.empty()) text = "0";
  // The minus sign needs a non-zero digit, so -0.004 prints 0 and not -0.
  if (x < 0 && text.find_first_not_of("0.") != std::string::npos) text = "-" + text;
  return text;
}

// Below 100 the text is decided by one rounding of a 15-digit decimal; doubles that
// lie at a half or a few steps from one are where a shortcut through binary
// arithmetic would part from it.
TEST(NumberUnitDisplay, ShortNumbersFollowTheirFifteenDigitsAtEveryHalf) {
  // The double nearest 1.005 lies slightly below it, yet its 15 digits read 1.00500000000000 and
  // must round up to 1.01. Multiplying by 100 and rounding could miss such cases.
  std::vector<double> xs = {1.005, 2.675, 0.285, 1.115, 10.05, 99.95, 9.995, 0.005, 0.015, 4.35, 8.345,
                            std::nextafter(0.005, 0.0), std::nextafter(1.005, 0.0), std::nextafter(9.995, 10.0),
                            0.0049999999999999, 0.00499999999999, 12.249999999999999, 1e-300, 5e-324, 0.0};
  for (int k = 0; k < 10000; ++k) {
    // Halves of the last shown decimal: k/200 below 10, k/20 from 10 on.
    const double half = k < 2000 ? (2 * k + 1) / 200.0 : (2 * (k - 2000) + 1) / 20.0 + 10;
    // This ends the loop at k = 2900, where half reaches 100.05, since the rounding rule stops at
    // 100.
    if (half >= 100) break;
    double below = half, above = half;
    // The first pass adds the half itself and the next three add its nearest neighbours on each
    // side.
    for (int step = 0; step < 4; ++step) {
      xs.push_back(below);
      xs.push_back(above);
      below = std::nextafter(below, 0.0);
      above = std::nextafter(above, 100.0);
    }
    // Near 1.005 this shift is lost in the fifteenth digit, so the value still counts as a half;
    // near 9.995 it moves that digit by about three, so the value falls clearly to one side.
    xs.push_back(half * (1 - 3e-15));
    xs.push_back(half * (1 + 3e-15));
  }
  // The fixed seed repeats the same engine sequence on each run, so a failure can be reproduced.
  std::mt19937_64 gen(7);
  std::uniform_real_distribution<double> any(0, 100);
  for (int i = 0; i < 20000; ++i) xs.push_back(any(gen));
  int wrong = 0;
  for (const double v : xs) {
    for (const double x : {v, -v}) {
      if (!(std::fabs(x) < 100)) continue;
      // The reference formats what NumeralEx hands back rather than x, so digits lost on
      // conversion are not blamed on the formatting.
      const double shown = NumeralEx(x).GetValueD();
      const std::string want = ShortByDigits(shown);
      const std::string got = ToReadableString(NumeralEx(x));
      // Each mismatch is counted, but the report stops after ten to keep the output readable.
      if (got != want && ++wrong <= 10) ADD_FAILURE() << std::hexfloat << shown << ": " << got << " for " << want;
    }
  }
  EXPECT_EQ(wrong, 0);
  // Exact halves go away from zero.
  EXPECT_EQ(ToReadableString(12.25), "12.3");
  EXPECT_EQ(ToReadableString(-0.125), "-0.13");
  EXPECT_EQ(ToReadableString(0.375, true, true), "+0.38%");
}

TEST(NumberUnitDisplay, OtherNumberKinds) {
  EXPECT_EQ(ToReadableString(1234567), "1.23B");
  EXPECT_EQ(ToReadableString(int64_t{1234567}), "1.23B");
  EXPECT_EQ(ToReadableString(12.5f, true, true), "+12.5%");
  EXPECT_EQ(ToReadableString(IntegerEx(1234567)), "1.23B");
  // An absent number is shown as zero; the cast is needed because a bare nullptr does not name the
  // interface type.
  EXPECT_EQ(ToReadableString(static_cast<const Orvane::Utility::IReadOnlyNumeralEx*>(nullptr)), "0");
  EXPECT_EQ(NumeralEx(1500).ToString(), "1.50A");
}

// The letters count from A = 1 to Z = 26 with no zero digit, so 27 is AA and 170 = 6 * 26 + 14 is
// FN. The names run up to 512, well beyond the FN where the display stops.
TEST(NumberUnitUnits, BijectiveBaseTwentySix) {
  const struct {
    int index;
    const char* name;
  } cases[] = {{0, ""}, {1, "A"}, {26, "Z"}, {27, "AA"}, {52, "AZ"}, {53, "BA"}, {170, "FN"}, {512, "SR"},
               {513, "ERROR"}, {-1, "ERROR"}};
  for (const auto& c : cases) EXPECT_EQ(Units::GetUnitSpan(c.index), c.name) << c.index;
  // There is one entry more than the units asked for, because index 0 holds the empty name for
  // numbers without a unit.
  EXPECT_EQ(Units::CreateUnits(512).size(), 513u);
}

}  // namespace
