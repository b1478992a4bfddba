// The checked number reads: what each field type takes and what it refuses.
#include "platform/savefile/JsonNumber.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sf = platform::savefile;
using Json = nlohmann::json;

namespace {

// The fixed underlying type makes every int16_t value valid for the enum, named or not. So -32768
// is taken below without an enumerator, while 40000 is refused for not fitting 16 bits.
enum class Small : int16_t { A = 1 };

// Wraps the read of one type in a common signature, so that rows for different types can share one
// table. Only the JSON library's exceptions count as a refusal; anything else escapes and fails
// the test.
template <typename T>
std::function<bool(const Json&)> Takes() {
  return [](const Json& j) {
    try {
      (void)sf::ReadChecked<T>(j);
      return true;
    } catch (const Json::exception&) {
      return false;
    }
  };
}

TEST(JsonNumber, EachFieldTypeTakesOnlyValuesThatFit) {
  struct Case {
    // Only a label for the failure message; the type really tested is the one given to Takes.
    const char* type;
    std::function<bool(const Json&)> takes;
    const char* text;
    bool accepted;
  };
  // Integer limits come as neighbours: 2147483647 is the last int32 taken and 2147483648 the first
  // refused. 3.0 is refused although it is whole, because the parser stores it as a floating-point
  // number.
  const std::vector<Case> cases = {
      {"int32", Takes<int32_t>(), "2147483647", true},
      {"int32", Takes<int32_t>(), "-2147483648", true},
      {"int32", Takes<int32_t>(), "2147483648", false},
      {"int32", Takes<int32_t>(), "4294967297", false},  // not narrowed to 1
      {"int32", Takes<int32_t>(), "-2147483649", false},
      {"int32", Takes<int32_t>(), "1e20", false},        // a plain cast would be undefined
      {"int32", Takes<int32_t>(), "2.5", false},         // not truncated
      {"int32", Takes<int32_t>(), "3.0", false},
      {"int32", Takes<int32_t>(), "true", false},        // not 1
      {"int32", Takes<int32_t>(), "\"5\"", false},
      {"int64", Takes<int64_t>(), "9223372036854775807", true},
      {"int64", Takes<int64_t>(), "9223372036854775808", false},
      {"int64", Takes<int64_t>(), "-9223372036854775808", true},
      {"int64", Takes<int64_t>(), "1e19", false},
      {"uint64", Takes<uint64_t>(), "18446744073709551615", true},
      {"uint64", Takes<uint64_t>(), "-1", false},
      {"int16", Takes<int16_t>(), "32767", true},
      {"int16", Takes<int16_t>(), "32768", false},
      {"enum16", Takes<Small>(), "-32768", true},
      {"enum16", Takes<Small>(), "40000", false},
      {"float", Takes<float>(), "3.4e38", true},
      {"float", Takes<float>(), "-2", true},
      {"float", Takes<float>(), "1e39", false},          // not +inf
      {"float", Takes<float>(), "-1e40", false},
      {"float", Takes<float>(), "false", false},
      {"double", Takes<double>(), "1e308", true},
      {"double", Takes<double>(), "9223372036854775807", true},
      {"bool", Takes<bool>(), "true", true},
      {"bool", Takes<bool>(), "1", false},
      {"list", Takes<std::vector<int32_t>>(), "[1, 2, 3]", true},
      {"list", Takes<std::vector<int32_t>>(), "[1, 4294967297]", false},
      {"list", Takes<std::vector<int32_t>>(), "5", false},
      {"optional", Takes<std::optional<int32_t>>(), "null", true},
      {"optional", Takes<std::optional<int32_t>>(), "2.5", false},
  };
  for (const auto& c : cases) {
    // The text is parsed before the call, outside the try in Takes, so a malformed row throws out
    // of the test instead of passing as a refusal.
    EXPECT_EQ(c.takes(Json::parse(c.text)), c.accepted) << c.type << " " << c.text;
  }
  // Non-finite floats held in memory are refused too (a parsed text cannot hold them).
  EXPECT_FALSE(Takes<float>()(Json(std::numeric_limits<double>::infinity())));
  // NaN needs its own check: it compares false with both limits, so a test for too small or too
  // large would miss it.
  EXPECT_FALSE(Takes<double>()(Json(std::numeric_limits<double>::quiet_NaN())));
}

TEST(JsonNumber, AcceptedValuesReadExactly) {
  EXPECT_EQ(sf::ReadChecked<int32_t>(Json::parse("-7")), -7);
  // This value is 2^32 - 1, which fits only when the read uses the unsigned range.
  EXPECT_EQ(sf::ReadChecked<uint32_t>(Json::parse("4294967295")), 4294967295u);
  EXPECT_EQ(sf::ReadChecked<int64_t>(Json::parse("-9223372036854775808")), INT64_MIN);
  EXPECT_EQ(sf::ReadChecked<float>(Json::parse("12")), 12.0f);
  EXPECT_EQ(sf::ReadChecked<Small>(Json::parse("1")), Small::A);
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ((sf::ReadChecked<std::vector<bool>>(Json::parse("[true,false]"))), (std::vector<bool>{true, false}));
  EXPECT_EQ(sf::ReadChecked<std::string>(Json::parse("\"x\"")), "x");
  // The refusal is the library's own error kinds, naming the value and the field.
  try {
    (void)sf::ReadChecked<int32_t>(Json::parse("4294967297"));
    // Reached only if nothing was thrown. FAIL also returns from the test, so the second refusal
    // is then not tried.
    FAIL();
  } catch (const Json::out_of_range& e) {
    // The message has to show the number as stored, 2^32 + 1, and not what is left after
    // narrowing.
    EXPECT_NE(std::string(e.what()).find("4294967297 is out of the range of a 32-bit integer"), std::string::npos)
        << e.what();
  }
  try {
    (void)sf::ReadChecked<int32_t>(Json::parse("1e20"));
    FAIL();
  } catch (const Json::type_error& e) {
    // 1e20 is too large as well, but it is held as a floating-point number, so the refusal is
    // about its kind and not its range. The text shows the library's spelling, 1e+20, not the one
    // in the source.
    EXPECT_NE(std::string(e.what()).find("whole JSON number is needed, not 1e+20"), std::string::npos) << e.what();
  }
}

}  // namespace
