// Deep links: the host kind and the query pairs of each link, kept and announced once;
// the link that started the app and those delivered while it runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/os/DeepLinks.h"
#include "services/SchemeManager.h"
#include "support/TestBed.h"

namespace {

using Orvane::Utility::SchemeManager;
using Host = SchemeManager::HostType;
using Map = SchemeManager::QueryMap;

// Feeds link texts to one SchemeManager, either straight through OnDeepLinkActivated or by way of
// the platform's launch and delivery calls, then reads back the host kind, the pairs and what the
// event handlers heard. The manager holds just the latest good link, so each check must come
// before the next link is sent. A launch link has to be set before Make(), because the frame run
// there is when the test expects it to be taken up.
class DeepLink : public orvane_test::TestBed {
 protected:
  SchemeManager* Make() {
    auto* m = platform::engine::GameObject::Create("Director")->AddComponent<SchemeManager>();
    Step();
    return m;
  }
};

TEST_F(DeepLink, EachLinkGivesItsHostKindAndItsPairs) {
  SchemeManager* scheme = Make();
  struct Case {
    const char* url;
    Host host;
    Map queries;
  };
  // A piece of the query counts only with exactly one "=": "code=a=b" and "flag" give no pair,
  // while "code=" gives an empty value and "=v" an empty key. The scheme is not compared, and the
  // host matches whatever its case, port or path.
  const std::vector<Case> cases = {
      {"mellowfinch://oauth2?code=abc&state=xyz", Host::OAuth2, {{"code", "abc"}, {"state", "xyz"}}},
      {"otherscheme://oauth2?code=abc", Host::OAuth2, {{"code", "abc"}}},
      {"mellowfinch://OAuth2:99/any/path?code=abc#frag", Host::OAuth2, {{"code", "abc"}}},
      {"mellowfinch://elsewhere?code=abc", Host::None, {{"code", "abc"}}},
      {"mellowfinch://oauth2?code=a=b", Host::OAuth2, {}},
      {"mellowfinch://oauth2?flag&code=v", Host::OAuth2, {{"code", "v"}}},
      {"mellowfinch://oauth2?code=", Host::OAuth2, {{"code", ""}}},
      {"mellowfinch://oauth2?=v&", Host::OAuth2, {{"", "v"}}},
      {"mellowfinch://oauth2", Host::OAuth2, {}},
      // An escaped "&" stays escaped and does not split; other escapes are decoded.
      {"mellowfinch://oauth2?code=a%26b&name=Mi%6F", Host::OAuth2, {{"code", "a%26b"}, {"name", "Mio"}}},
      // A repeated key keeps its first value.
      {"mellowfinch://oauth2?code=1&code=2", Host::OAuth2, {{"code", "1"}}},
  };
  for (const Case& c : cases) {
    // One manager takes all the links in turn, so the exact map comparison also proves that a link
    // replaces the earlier pairs instead of adding to them.
    scheme->OnDeepLinkActivated(c.url);
    EXPECT_EQ(scheme->Host(), c.host) << c.url;
    ASSERT_TRUE(scheme->Queries().has_value()) << c.url;
    EXPECT_EQ(*scheme->Queries(), c.queries) << c.url;
  }
}

TEST_F(DeepLink, TheEventRunsPerHandlerAndATextThatIsNoAddressIsDropped) {
  SchemeManager* scheme = Make();
  // No value means no link has arrived yet; a link without pairs gives a present but empty map.
  EXPECT_FALSE(scheme->Queries().has_value());
  std::vector<std::string> heard;
  auto handler = [&heard](Host host, const Map& q) {
    heard.push_back((host == Host::OAuth2 ? "oauth2:" : "none:") + (q.count("code") ? q.at("code") : ""));
  };
  const uint64_t first = scheme->OnDeepLinkEvent().Connect(handler);
  scheme->OnDeepLinkEvent().Connect(handler);
  scheme->OnDeepLinkActivated("mellowfinch://oauth2?code=1");
  EXPECT_EQ(heard, (std::vector<std::string>{"oauth2:1", "oauth2:1"})) << "added twice, runs twice";
  // Removal goes by the id from Connect, so the second connection of the same handler stays and
  // hears the next link once.
  scheme->OnDeepLinkEvent().Disconnect(first);
  scheme->OnDeepLinkEvent().Disconnect(12345);
  heard.clear();
  scheme->OnDeepLinkActivated("mellowfinch://other?code=2");
  EXPECT_EQ(heard, (std::vector<std::string>{"none:2"}));

  heard.clear();
  // In turn: no scheme at all, a scheme starting with a digit, a raw space in the query, and an
  // empty text.
  for (const char* bad : {"no scheme here", "1abc://oauth2?code=3", "mellowfinch://oauth2?code=a b", ""})
    scheme->OnDeepLinkActivated(bad);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(scheme->Queries()->at("code"), "2") << "the last good link stays";
  EXPECT_TRUE(Logged("deep link dropped"));
  EXPECT_FALSE(Logged("code=a b")) << "the link text is never logged";
}

TEST_F(DeepLink, TheStartingLinkIsHandledAtStartAndLaterOnesWhileEnabled) {
  platform::os::SetLaunchDeepLink("mellowfinch://oauth2?code=start");
  SchemeManager* scheme = Make();
  EXPECT_EQ(scheme->Queries()->at("code"), "start");
  int heard = 0;
  // Connected after the launch link was handled, so the count covers delivered links only.
  scheme->OnDeepLinkEvent().Connect([&heard](Host, const Map&) { ++heard; });
  platform::os::DeliverDeepLink("mellowfinch://oauth2?code=later");
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(scheme->Queries()->at("code"), "later");
  scheme->SetEnabled(false);
  platform::os::DeliverDeepLink("mellowfinch://oauth2?code=ignored");
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(scheme->Queries()->at("code"), "later");
}

}  // namespace
