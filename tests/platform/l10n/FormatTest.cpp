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

TEST(Format, MalformedPatternsAreErrors) {
  for (const char* bad : {"{", "}", "{0", "{x}", "{0,}", "{0:N0", "a } b", "{-1}", "{0:Q}"}) {
    EXPECT_THROW(Format(bad, 1), FormatError) << bad;
  }
  EXPECT_THROW(Format("{0} and {1}", "only one"), FormatError);
  EXPECT_THROW(Format("{0:D2}", 1.5), FormatError);  // D is for whole numbers only
}

TEST(Format, PlaceholderIndexesAreDistinctAndSorted) {
  EXPECT_EQ(PlaceholderIndexes("{1}{0}{1:N0} {{2}}"), (std::vector<int>{0, 1}));
  EXPECT_TRUE(PlaceholderIndexes("plain {{text}}").empty());
  EXPECT_THROW(PlaceholderIndexes("broken {"), FormatError);
}
