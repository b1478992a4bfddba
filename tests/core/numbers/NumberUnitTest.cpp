#include "core/NumberUnit.h"

#include <gtest/gtest.h>

#include <string>

#include "core/IntegerEx.h"
#include "core/NumeralEx.h"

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

TEST(NumberUnitDisplay, OtherNumberKinds) {
  EXPECT_EQ(ToReadableString(1234567), "1.23B");
  EXPECT_EQ(ToReadableString(int64_t{1234567}), "1.23B");
  EXPECT_EQ(ToReadableString(12.5f, true, true), "+12.5%");
  EXPECT_EQ(ToReadableString(IntegerEx(1234567)), "1.23B");
  EXPECT_EQ(ToReadableString(static_cast<const Orvane::Utility::IReadOnlyNumeralEx*>(nullptr)), "0");
  EXPECT_EQ(NumeralEx(1500).ToString(), "1.50A");
}

TEST(NumberUnitUnits, BijectiveBaseTwentySix) {
  const struct {
    int index;
    const char* name;
  } cases[] = {{0, ""}, {1, "A"}, {26, "Z"}, {27, "AA"}, {52, "AZ"}, {53, "BA"}, {170, "FN"}, {512, "SR"},
               {513, "ERROR"}, {-1, "ERROR"}};
  for (const auto& c : cases) EXPECT_EQ(Units::GetUnitSpan(c.index), c.name) << c.index;
  EXPECT_EQ(Units::CreateUnits(512).size(), 513u);
}

}  // namespace
