/*
 * Expands text patterns with numbered placeholders and compares the result with exact expected
 * strings. Two tables of pattern, value and text go through FormatArgs, which takes its values as
 * a list, while Format takes them as separate arguments. Bad patterns and missing values must
 * throw FormatError rather than give partial text, and PlaceholderIndexes must read the same brace
 * syntax without any values.
 */
#include "platform/l10n/Format.h"

#include <gtest/gtest.h>

using platform::l10n::Format;
using platform::l10n::FormatArgs;
using platform::l10n::FormatError;
using platform::l10n::PlaceholderIndexes;

TEST(Format, FillsPositionalValues) {
  struct Case {
    const char* pattern;
    std::vector<platform::l10n::FormatArg> args;
    const char* expected;
  };
  // Doubled braces stand for literal ones, so "{{0}} is {0}" with 7 gives "{0} is 7". The D width
  // counts digits and not the sign: -7 under D3 is "-007". Alignment counts characters, not bytes:
  // 猫 takes three bytes in UTF-8, yet a width of 3 still adds two spaces.
  const Case cases[] = {
      {"{0}/{1}", {"3", "10"}, "3/10"},
      {"{1} before {0}", {"a", "b"}, "b before a"},
      {"{0}{0}", {"x"}, "xx"},
      {"{{0}} is {0}", {7}, "{0} is 7"},
      {"no values", {}, "no values"},
      {"Lv.{0}", {int64_t{-12}}, "Lv.-12"},
      {"{0:N0} gold", {1234567}, "1,234,567 gold"},
      {"{0:N0}", {-1234}, "-1,234"},
      {"{0:N1}", {1234.56}, "1,234.6"},
      {"{0:D2}:{1:D2}", {5, 123}, "05:123"},
      {"{0:D3}", {-7}, "-007"},
      {"{0:F1}%", {86.04}, "86.0%"},
      {"{0:N0}", {"text ignores the format"}, "text ignores the format"},
      {"[{0,5}]", {"ab"}, "[   ab]"},
      {"[{0,-4}]", {1}, "[1   ]"},
      {"[{0,3}]", {"猫"}, "[  猫]"},
      {"{0}", {2.5}, "2.5"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatArgs(c.pattern, c.args), c.expected) << c.pattern;
  }
  EXPECT_EQ(Format("{0} of {1} ({2})", "x", 2, 0.5), "x of 2 (0.5)");
}

// Numbers as the texts' composite formatting writes them: half away from zero, upper-case
// exponents, grouping and alignment around the rounded text.
TEST(Format, NumbersRoundHalfAwayFromZeroAndPrintUpperCaseExponents) {
  struct Case {
    const char* pattern;
    platform::l10n::FormatArg arg;
    const char* expected;
  };
  // 2.5 giving 3 rules out rounding half to even, which would give 2. 0.49999999999999994 catches
  // rounding done by adding 0.5 and cutting off, because that sum becomes 1.0 in a double. -0.4
  // must lose its sign once it rounds to zero.
  const Case cases[] = {
      {"{0:N0}", 2.5, "3"},
      {"{0:N0}", 3.5, "4"},
      {"{0:N0}", -2.5, "-3"},
      {"{0:N0}", 1234.5, "1,235"},
      {"{0:N0}", 999999.5, "1,000,000"},
      {"{0:N0}", 0.49999999999999994, "0"},
      {"{0:N0}", -0.4, "0"},
      {"{0:N2}", 0.125, "0.13"},
      {"{0:N2}", 1.005, "1.00"},  // 1.005 is stored as 1.00499999999999989...
      {"{0:N1}", 1234.56, "1,234.6"},
      {"{0:N}", 1234.5678, "1,234.57"},
      {"{0:N2}", 1234567, "1,234,567.00"},
      {"{0:F0}", 0.5, "1"},
      {"{0:F1}", 0.25, "0.3"},
      {"{0:F1}", 0.35, "0.3"},  // 0.34999999999999997...
      {"{0:F3}", 9.9995, "9.999"},  // 9.99949999999999938...
      {"{0:F2}", 99.995, "100.00"},  // 99.9950000000000045...
      {"{0:F}", 2.0, "2.00"},
      {"{0:F2}", 1e-300, "0.00"},
      {"{0:F0}", 1e21, "1000000000000000000000"},
      {"{0:D4}", 42, "0042"},
      {"{0:D}", -42, "-42"},
      {"{0}", 1e21, "1E+21"},
      {"{0}", -1.5e300, "-1.5E+300"},
      {"{0}", 1e15, "1E+15"},
      {"{0}", 123456789012345.0, "123456789012345"},
      {"{0}", 0.0001, "0.0001"},
      {"{0}", 0.00001, "1E-05"},
      {"{0}", 2.5e-7, "2.5E-07"},
      {"{0}", 0.1, "0.1"},
      {"{0}", 1234.5, "1234.5"},
      {"[{0,6:N0}]", 2.5, "[     3]"},
      {"[{0,-8:N1}]", 1234.56, "[1,234.6 ]"},
      {"[{0,7}]", 1e21, "[  1E+21]"},
      {"[{0,3:D2}]", 7, "[ 07]"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatArgs(c.pattern, {c.arg}), c.expected) << c.pattern;
  }
}

TEST(Format, MalformedPatternsAreErrors) {
  // One value is passed, so index 0 exists and the throw has to come from the pattern itself.
  for (const char* bad : {"{", "}", "{0", "{x}", "{0,}", "{0:N0", "a } b", "{-1}", "{0:Q}"}) {
    EXPECT_THROW(Format(bad, 1), FormatError) << bad;
  }
  EXPECT_THROW(Format("{0} and {1}", "only one"), FormatError);
  EXPECT_THROW(Format("{0:D2}", 1.5), FormatError);  // D is for whole numbers only
}

TEST(Format, PlaceholderIndexesAreDistinctAndSorted) {
  // Index 1 occurs twice, once with a format, but is listed once; the 2 sits in escaped braces and
  // is no placeholder.
  EXPECT_EQ(PlaceholderIndexes("{1}{0}{1:N0} {{2}}"), (std::vector<int>{0, 1}));
  EXPECT_TRUE(PlaceholderIndexes("plain {{text}}").empty());
  EXPECT_THROW(PlaceholderIndexes("broken {"), FormatError);
}
