/*
 * Pins down the C#-style number rules that the helpers must reproduce where plain C++ would be
 * undefined or differ, then the JSON form of ServerNumeralEx. Conversions run from one table that
 * feeds the same double to three integer widths; wrapping, division and shifts are checked one
 * call at a time.
 */
#include "core/CSharpMath.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/ServerNumeralEx.h"

#include <nlohmann/json.hpp>

namespace {

namespace CS = Orvane::Utility::CSharpMath;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// NaN becomes 0 and both infinities become the minimum, whereas finite values out of range
// saturate on their own side: 1e300 gives the maximum, +infinity the minimum.
TEST(CSharpMath, FloatToIntegerRules) {
  const struct {
    double v;
    int32_t i32;
    int64_t i64;
    int16_t i16;
  } cases[] = {
      {2.9, 2, 2, 2},
      {-2.9, -2, -2, -2},
      {kNaN, 0, 0, 0},
      {kInf, INT32_MIN, INT64_MIN, INT16_MIN},
      {-kInf, INT32_MIN, INT64_MIN, INT16_MIN},
      {1e300, INT32_MAX, INT64_MAX, INT16_MAX},
      {-1e300, INT32_MIN, INT64_MIN, INT16_MIN},
      {2147483647.9, INT32_MAX, 2147483647, INT16_MAX},
      {-2147483648.9, INT32_MIN, -2147483648, INT16_MIN},
      {9223372036854775807.0, INT32_MAX, INT64_MAX, INT16_MAX},
      {-9223372036854775808.0, INT32_MIN, INT64_MIN, INT16_MIN},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CS::ToInt32(c.v), c.i32) << c.v;
    EXPECT_EQ(CS::ToInt64(c.v), c.i64) << c.v;
    EXPECT_EQ(CS::ToInt16(c.v), c.i16) << c.v;
  }
  EXPECT_EQ(CS::ToUInt64(-5.0), 0u);
  EXPECT_EQ(CS::ToUInt64(1e30), UINT64_MAX);
}

TEST(CSharpMath, IntegerWrapAndDivision) {
  EXPECT_EQ(CS::WrapAdd<int32_t>(INT32_MAX, 1), INT32_MIN);
  EXPECT_EQ(CS::WrapSub<int64_t>(INT64_MIN, 1), INT64_MAX);
  EXPECT_EQ(CS::WrapMul<int64_t>(INT64_MAX, 2), -2);
  // 32767 * 32767 is 0x3FFF0001, whose low 16 bits are 1.
  EXPECT_EQ(CS::WrapMul<int16_t>(INT16_MAX, INT16_MAX), 1);
  EXPECT_EQ(CS::WrapNeg<int32_t>(INT32_MIN), INT32_MIN);
  EXPECT_EQ(CS::ToInt16Wrap(32767 + 32767), -2);
  EXPECT_EQ(CS::ToInt32Wrap(4294967297), 1);
  EXPECT_EQ(CS::Div<int32_t>(7, 0), 0);
  EXPECT_EQ(CS::Div<int32_t>(-7, 2), -3);
  EXPECT_EQ(CS::Div<int64_t>(INT64_MIN, -1), INT64_MIN);
  EXPECT_EQ(CS::Rem<int32_t>(INT32_MIN, -1), 0);
  EXPECT_EQ(CS::Rem<int32_t>(-7, 0), 0);
  EXPECT_EQ(CS::Rem<int32_t>(-7, 3), -1);
  // The shift count is taken modulo 32, so 33 shifts by 1.
  EXPECT_EQ(CS::ShiftLeft<int32_t>(1, 33), 2);
  EXPECT_EQ(CS::ShiftRight<int32_t>(-8, 1), -4);
}

TEST(ServerNumeralEx, WireFieldsReadAndWritten) {
  using Orvane::Data::Network::ServerNumeralEx;
  const nlohmann::json j = ServerNumeralEx(123456789, -3);
  // The keys come out sorted because nlohmann::json keeps its objects in a sorted map.
  EXPECT_EQ(j.dump(), R"({"di":-3,"va":123456789})");
  EXPECT_EQ(j.get<ServerNumeralEx>(), ServerNumeralEx(123456789, -3));
  EXPECT_EQ(nlohmann::json::object().get<ServerNumeralEx>(), ServerNumeralEx(0, 0));
  // 40000 does not fit the 16-bit exponent and must be refused, not wrapped; a wrong JSON type
  // raises the library's own exception instead.
  EXPECT_THROW((void)nlohmann::json::parse(R"({"va":1,"di":40000})").get<ServerNumeralEx>(), std::out_of_range);
  EXPECT_THROW((void)nlohmann::json::parse(R"({"va":"x","di":1})").get<ServerNumeralEx>(), nlohmann::json::exception);
}

}  // namespace
