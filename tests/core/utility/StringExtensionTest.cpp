/*
 * Checks three string helpers: one prepares text for JSON and replaces line breaks, one cuts text
 * into pieces of a given length, and one appends query parameters from a list of pairs or a JSON
 * object.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/StringExtension.h"

namespace {

using namespace Orvane::StringExtension;

TEST(StringExtension, ConvertJsonString) {
  struct Case {
    std::string in;
    std::string replace;
    std::string out;
  };
  const std::vector<Case> cases = {
      {"a\r\nb", " ", "a b"},  // the pair becomes one replacement, not two
      {"a\rb\nc", "_", "a_b_c"},
      {"\n\r", "|", "||"},      // LF then CR is no pair
      {"back\\slash", "", "back\\\\slash"},
      {"say \"hi\"", "", "say \\\"hi\\\""},
      {"x\r\n", "\\", "x\\\\"},  // a replacement containing a backslash is doubled too
      {"", " ", ""},
  };
  // The expected results fix the order of work: line breaks are replaced before backslashes are
  // doubled, and quotes are escaped after that, or their new backslashes would be doubled too.
  for (const auto& c : cases) EXPECT_EQ(ConvertJsonString(c.in, c.replace), c.out) << c.in;
}

TEST(StringExtension, SubstringAtCount) {
  using V = std::vector<std::string>;
  EXPECT_EQ(SubstringAtCount("abcdefg", 3), (V{"abc", "def", "g"}));
  // An exact multiple leaves no empty piece at the end.
  EXPECT_EQ(SubstringAtCount("abcdef", 3), (V{"abc", "def"}));
  EXPECT_EQ(SubstringAtCount("ab", 5), (V{"ab"}));
  // A length of zero or less gives no pieces, as no cut could make progress.
  EXPECT_TRUE(SubstringAtCount("abcdefg", 0).empty());
  EXPECT_TRUE(SubstringAtCount("abcdefg", -2).empty());
  EXPECT_TRUE(SubstringAtCount("", 3).empty());
  // Characters, not bytes: no Japanese character is cut in half.
  EXPECT_EQ(SubstringAtCount("あいうえ", 3), (V{"あいう", "え"}));
}

TEST(StringExtension, AddQuerieParameter) {
  // The cast supplies the parameter type that a bare nullptr lacks. Null leaves the path alone,
  // whereas an empty list still adds the question mark.
  EXPECT_EQ(AddQuerieParameter("/p", static_cast<const QueryParameters*>(nullptr)), "/p");
  const QueryParameters empty;
  EXPECT_EQ(AddQuerieParameter("/p", &empty), "/p?");
  const QueryParameters one{{"a", "x y"}};
  EXPECT_EQ(AddQuerieParameter("/p", &one), "/p?a=x+y");
  const QueryParameters several{{"z", "1"}, {"a b", "&=?/"}, {"n", "名"}, {"marks", "-_.!*()~'"}};
  // Only values are encoded: the key "a b" keeps its space. Escapes use lower-case hex, and the
  // tilde and the apostrophe are escaped while the other marks pass.
  EXPECT_EQ(AddQuerieParameter("/p", &several), "/p?z=1&a b=%26%3d%3f%2f&n=%e5%90%8d&marks=-_.!*()%7e%27");

  nlohmann::ordered_json body = {{"id", 12}, {"flag", true}, {"name", "a b"}, {"rate", 1.5}, {"none", nullptr}};
  // A true flag is written as "True", and a null keeps its key with an empty value.
  EXPECT_EQ(AddQuerieParameter("/q", &body), "/q?id=12&flag=True&name=a+b&rate=1.5&none=");
  nlohmann::ordered_json notObject = nlohmann::ordered_json::array({1});
  EXPECT_THROW(AddQuerieParameter("/q", &notObject), std::invalid_argument);
}

}  // namespace
