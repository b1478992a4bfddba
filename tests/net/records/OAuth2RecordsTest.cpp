// Identity records: the provider flags (both links hold 3, never the member 4), the
// provider name of a link, and lenient reading of the link records.
#include <gtest/gtest.h>

#include "core/FieldReader.h"
#include "net/records/OAuth2Records.h"

namespace {

using namespace Orvane::Data::Network;
using A = OAuth2AccountType;

TEST(OAuth2Flags, NamesTypesAndFlagArithmetic) {
  EXPECT_EQ(OAuth2Response::Name(A::Google), "Google");
  EXPECT_EQ(OAuth2Response::Name(A::Apple), "SignInWithApple");
  // Name answers for a single provider only. The combined value 3 contains both flags and still
  // gives an empty name.
  for (A other : {A::None, A::GoogleAndApple, static_cast<A>(3)}) EXPECT_EQ(OAuth2Response::Name(other), "");
  EXPECT_EQ(OAuth2Response::GetType("Google"), A::Google);
  EXPECT_EQ(OAuth2Response::GetType("SignInWithApple"), A::Apple);
  // The lookup is exact and case-sensitive. Apple's name is "SignInWithApple", so even the enum
  // member's own spelling "Apple" gives None.
  for (const char* name : {"Apple", "google", "", "GoogleAndApple"}) EXPECT_EQ(OAuth2Response::GetType(name), A::None) << name;

  // Google and Apple occupy separate bits that together make 3. GoogleAndApple is 4 and shares no
  // bit with that (3 & 4 = 0), so code that wants to know whether both are linked must test the
  // two flags, not compare with that member.
  const A both = OAuth2Response::Add(A::Google, A::Apple);
  EXPECT_EQ(static_cast<int>(both), 3);
  EXPECT_TRUE(OAuth2Response::IsFlag(both, A::Apple));
  EXPECT_TRUE(OAuth2Response::IsFlag(both, A::Google));
  EXPECT_FALSE(OAuth2Response::IsFlag(both, A::GoogleAndApple)) << "the member 4 is no flag of 3";
  EXPECT_EQ(OAuth2Response::Delete(both, A::Google), A::Apple);
  // Deleting a flag that is not set changes nothing. Plain subtraction would pass the line above
  // but fail here.
  EXPECT_EQ(OAuth2Response::Delete(A::Apple, A::Google), A::Apple);
  EXPECT_FALSE(OAuth2Response::IsFlag(A::None, A::Google));
}

TEST(OAuth2Records, LinksReadLenientlyAndKnowTheirProvider) {
  const auto links = Fields::FromJson<OAuthStatusDataList>(nlohmann::json::parse(R"({"list": [
      {"status": "LINKED", "providerName": "SignInWithApple", "name": "a@example.org", "extra": 1},
      {"status": 5, "providerName": "Google"},
      "not an object"]})"));
  ASSERT_EQ(links.List().size(), 3u);
  EXPECT_EQ(links.List()[0].Status(), "LINKED");
  EXPECT_EQ(links.List()[0].Name(), "a@example.org");
  // The type has no key of its own in the JSON; it follows from providerName, which is why the
  // second link below is still Google despite its bad status.
  EXPECT_EQ(links.List()[0].Type(), A::Apple);
  EXPECT_EQ(links.List()[1].Status(), "") << "a number where text belongs keeps the default";
  EXPECT_EQ(links.List()[1].Type(), A::Google);
  // The text entry stays in the list as an empty link. With no provider name its type is None, so
  // callers must expect None among the links.
  EXPECT_EQ(links.List()[2].Type(), A::None);
  // A reply without the "list" key reads as an empty list, not as an error.
  EXPECT_TRUE(Fields::FromJson<OAuthStatusDataList>(nlohmann::json::object()).List().empty());

  const auto user = Fields::FromJson<CognitoUserData>(
      nlohmann::json::parse(R"({"id": "u-1", "lat": 1767225600, "name": "Mio"})"));
  EXPECT_EQ(user.Id(), "u-1");
  EXPECT_EQ(user.LastLoginTime(), 1767225600);
  EXPECT_EQ(user.NickName(), "Mio");
  nlohmann::ordered_json out;
  user.Write(out);
  EXPECT_EQ(out.dump(), R"({"id":"u-1","lat":1767225600,"name":"Mio"})");
}

}  // namespace
