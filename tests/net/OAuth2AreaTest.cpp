// The account-link area against the loopback identity server: the authorize address, a
// sign-in followed through the browser's redirect and the deep link, the code exchange
// with its state and proof key, the id token's life, and the link calls.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "NetFixture.h"
#include "gameserver/IdentityArea.h"
#include "net/OAuth2Api.h"
#include "net/OAuth2RestClient.h"
#include "platform/engine/GameObject.h"
#include "platform/http/Http.h"
#include "platform/os/BrowserTab.h"
#include "platform/os/DeepLinks.h"
#include "platform/os/SystemOpener.h"
#include "services/SchemeManager.h"

namespace {

using namespace Orvane::Network;
using Orvane::Data::Network::OAuth2AccountType;
using Orvane::Data::Network::OAuthStatusDataList;
using Orvane::Utility::SchemeManager;
using A = OAuth2AccountType;

// Adds the app's side of a sign-in to the network fixture: addresses meant for the system browser
// are caught in opened, and scheme receives the deep links that bring the code back.
class OAuth2Area : public orvane_test::NetFixture {
 protected:
  void SetUp() override {
    NetFixture::SetUp();
    // Returning true reports the address as opened, while no browser starts. The lambda writes to
    // this fixture's list, and each SetUp installs its own.
    platform::os::SetOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    scheme = platform::engine::GameObject::Create("Director")->AddComponent<SchemeManager>();
    OAuth2RestClient::SetSchemeManager(scheme);
    Step(0);
    // The login token names user-1, the id that the user data call is later expected to return.
    Api::jwt = Server().IssueLoginToken(gameserver::Area::Game, "user-1");
  }

  // What the browser does with the sign-in page: the server's redirect to the app's
  // scheme, handed over as a deep link.
  std::string FollowSignIn(const std::string& url) {
    // A client of its own, separate from the game's requests, plays the browser. It needs the
    // loopback authority for the server's certificate to verify.
    platform::http::ClientOptions options;
    options.caFile = Server().CaFile().string();
    platform::http::Client client(options);
    platform::http::Request request;
    request.url = url;
    // The redirect leads to the app's own scheme, which HTTP cannot fetch. With a limit of 0 the
    // 302 itself is the reply, and its Location can be read.
    request.redirectLimit = 0;
    std::optional<platform::http::Reply> reply;
    client.Send(request, [&reply](const platform::http::Reply& r) { reply = r; });
    EXPECT_TRUE(client.PumpUntil([&] { return reply.has_value(); }, std::chrono::seconds(10)));
    // The EXPECT above does not stop the function, so an empty optional must be caught before it
    // is dereferenced.
    if (!reply) return {};
    EXPECT_EQ(reply->status, 302) << reply->body;
    const std::string location = reply->Header("Location").value_or("");
    platform::os::DeliverDeepLink(location);
    return location;
  }

  // Signs in through Authorize and the deep link; the code, or empty.
  std::string SignIn(A type) {
    // Cleared so that the size check below counts this sign-in only; a test may sign in twice.
    opened.clear();
    OAuth2RestClient::Authorize(type);
    if (opened.size() != 1) return {};
    FollowSignIn(opened[0]);
    // Read straight after delivery with no frame in between, so this relies on the link being
    // handled within DeliverDeepLink.
    return scheme->Queries() && scheme->Queries()->count("code") ? scheme->Queries()->at("code") : std::string();
  }

  // The error is optional because 0 is a code the client does report: an empty error means no
  // failure was called, while 0 means a refusal.
  struct Result {
    bool done = false;
    std::optional<int> error;
  };
  // The client's two actions into one result, pumped until either runs.
  Result Exchange(const std::string& code) {
    // If neither action runs within the ten seconds, both fields stay unset and the callers'
    // checks on done or error fail.
    Result r;
    OAuth2RestClient::GetToken(code, [&r] { r.done = true; }, [&r](int32_t e) { r.error = e; });
    PumpUntil([&r] { return r.done || r.error.has_value(); });
    return r;
  }
  // Counts what reached the server, so a request refused inside the client leaves the count
  // unchanged.
  size_t Sent(std::string_view path) { return Server().Log().ForPath(path).size(); }

  std::vector<std::string> opened;
  SchemeManager* scheme = nullptr;
};

// The order is part of what is checked, so names go into a vector as they appear; the map, which
// sorts its keys, only serves to look values up.
TEST_F(OAuth2Area, TheAuthorizeAddressCarriesItsNamesInOrderFormEncodedWithStateAndProofKey) {
  const std::string url = OAuth2RestClient::AuthorizeUrl(A::Google);
  const std::string prefix = Server().RootUrl() + "/oauth2/authorize?";
  ASSERT_EQ(url.substr(0, prefix.size()), prefix);
  std::vector<std::string> names;
  std::map<std::string, std::string> values;
  std::string query = url.substr(prefix.size());
  // For "a=1&b=2" the first pass finds the & at 3, takes "a=1" and moves to 4. The second finds
  // none, so amp becomes the length 7, the piece is "b=2", and at becomes 8, which ends the loop.
  // Without the min, npos + 1 would wrap to 0 and start over.
  for (size_t at = 0; at <= query.size();) {
    const size_t amp = std::min(query.find('&', at), query.size());
    const std::string piece = query.substr(at, amp - at);
    names.push_back(piece.substr(0, piece.find('=')));
    values[names.back()] = piece.substr(piece.find('=') + 1);
    at = amp + 1;
  }
  EXPECT_EQ(names, (std::vector<std::string>{"identity_provider", "response_type", "scope", "client_id", "redirect_uri",
                                             "state", "code_challenge", "code_challenge_method"}));
  EXPECT_EQ(values["identity_provider"], "Google");
  EXPECT_EQ(values["response_type"], "CODE");
  // Form encoding writes the space between the two scopes as a plus sign.
  EXPECT_EQ(values["scope"], "email+openid");
  EXPECT_EQ(values["redirect_uri"], "mellowfinch%3a%2f%2foauth2");
  EXPECT_EQ(values["code_challenge_method"], "S256");
  EXPECT_GE(values["state"].size(), 16u);
  // 32 bytes are 256 bits; at 6 bits a character that takes 42.67, so 43 characters when no
  // padding is added.
  EXPECT_EQ(values["code_challenge"].size(), 43u) << "base64url of 32 bytes, unpadded";
  // Each sign-in draws its own.
  const std::string again = OAuth2RestClient::AuthorizeUrl(A::Apple);
  // The trailing & makes this match the whole value, not just its beginning.
  EXPECT_NE(again.find("identity_provider=SignInWithApple&"), std::string::npos);
  EXPECT_EQ(again.find(values["state"]), std::string::npos);
  // Neither value names a single provider. The address is still built, with the parameter first
  // and its value empty.
  for (A type : {A::GoogleAndApple, A::None})
    EXPECT_NE(OAuth2RestClient::AuthorizeUrl(type).find("?identity_provider=&"), std::string::npos);
}

// One session from start to end, where each step needs the one before: the exchange fills the id
// token, linking uses it, the status shows the link, and unlinking empties the status before the
// delete clears the token.
TEST_F(OAuth2Area, ASignInLinksStatesUnlinksAndEndsWithTheIdTokenCleared) {
  const std::string code = SignIn(A::Google);
  ASSERT_FALSE(code.empty());
  EXPECT_EQ(scheme->Host(), SchemeManager::HostType::OAuth2);
  ASSERT_TRUE(Exchange(code).done);
  ASSERT_FALSE(Api::authToken.empty());
  // Exactly one exchange is expected, so the entry looked at below is the one for this code.
  const auto token = Server().Log().ForPath("/oauth2/token");
  ASSERT_EQ(token.size(), 1u);
  EXPECT_EQ(token[0].query, "") << "the code travels in the body, never in the address";
  EXPECT_NE(token[0].body.find("code=" + code), std::string::npos);
  EXPECT_NE(token[0].body.find("code_verifier="), std::string::npos);

  std::optional<std::string> linked;
  OAuth2RestClient::UserLickAccount([&](const auto& link) { linked = link.ProviderName() + " " + link.Name(); }, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return linked.has_value(); }));
  EXPECT_EQ(*linked, "Google " + gameserver::TestIdentity("Google"));

  std::optional<OAuthStatusDataList> status;
  OAuth2RestClient::GetStatus([&](const OAuthStatusDataList& s) { status = s; }, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return status.has_value(); }));
  ASSERT_EQ(status->List().size(), 1u);
  EXPECT_EQ(status->List()[0].Type(), A::Google);

  std::optional<std::string> user, tid;
  OAuth2RestClient::GetUserData([&](const auto& u) { user = u.Id(); }, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return user.has_value(); }));
  EXPECT_EQ(*user, "user-1");
  OAuth2RestClient::CreateTransferId("user-1", [&](const std::string& t) { tid = t; }, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return tid.has_value(); }));
  EXPECT_FALSE(tid->empty());
  EXPECT_NE(Server().Log().ForPath("/prod/users/migrations/create/link").at(0).Header("Authorization"),
            std::optional<std::string>()) << "the id token goes in Authorization";

  bool unlinked = false, deleted = false;
  OAuth2RestClient::UnlinkByName("Google", [&] { unlinked = true; }, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return unlinked; }));
  // Without the reset, the earlier status would satisfy the wait at once and the old list would be
  // checked.
  status.reset();
  OAuth2RestClient::GetStatus([&](const OAuthStatusDataList& s) { status = s; }, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return status.has_value(); }));
  EXPECT_TRUE(status->List().empty());
  OAuth2RestClient::CogniteUserDelete([&] { deleted = true; }, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return deleted; }));
  EXPECT_TRUE(Api::authToken.empty());
  // Covers the whole flow: none of the successful calls may have opened a dialog.
  EXPECT_TRUE(dialogs->opened.empty());
}

TEST_F(OAuth2Area, TheFollowingBrowserBringsTheSignInBackAsADeepLink) {
  // Has to be set before Authorize. In this mode the address does not go to the opener from SetUp,
  // so opened stays empty.
  platform::config::Settings::Instance().Set("os.browser", "follow");
  std::vector<std::string> hosts;
  // Counts a link only when it carries both code and state, since the exchange that follows
  // depends on the pair.
  scheme->OnDeepLinkEvent().Connect([&hosts](SchemeManager::HostType h, const SchemeManager::QueryMap& q) {
    if (h == SchemeManager::HostType::OAuth2 && q.count("code") && q.count("state")) hosts.push_back("oauth2");
  });
  OAuth2RestClient::Authorize(A::Apple);
  EXPECT_TRUE(opened.empty()) << "no system browser";
  // Here the redirect is followed while frames are pumped, unlike in SignIn, where the test
  // fetches the page itself.
  ASSERT_TRUE(PumpUntil([&] { return !hosts.empty(); }));
  ASSERT_TRUE(Exchange(scheme->Queries()->at("code")).done);
  EXPECT_FALSE(Api::authToken.empty());
  EXPECT_TRUE(Logged("back to the game"));
  EXPECT_FALSE(Logged("code=")) << "the code is never logged";
  // Only http and https are fetched.
  EXPECT_FALSE(platform::os::OpenBrowserTab("file:///etc/passwd"));
}

TEST_F(OAuth2Area, CodesWithoutTheirSignInAreRefusedBeforeAnythingIsSent) {
  // No sign-in pending.
  scheme->OnDeepLinkActivated("mellowfinch://oauth2?code=forged&state=any");
  // No sign-in was started in this test, so there is no state or verifier to go with the code. The
  // client answers with error 0.
  Result none = Exchange("forged");
  EXPECT_EQ(none.error, 0);
  // A link whose state is not the sign-in's.
  const std::string code = SignIn(A::Google);
  ASSERT_FALSE(code.empty());
  // SignIn has already delivered the proper link. This second one carries the genuine code with
  // another state, and the exchange must refuse it even though the code itself is good.
  scheme->OnDeepLinkActivated("mellowfinch://oauth2?code=" + code + "&state=wrong");
  EXPECT_EQ(Exchange(code).error, 0);
  EXPECT_FALSE(OAuth2RestClient::IsSignInPending()) << "the refusal used the pending pair up";
  // Both refusals so far were made in the client, so the server has seen no exchange.
  EXPECT_EQ(Sent("/oauth2/token"), 0u);
  EXPECT_TRUE(Api::authToken.empty());

  // A pair is used once.
  const std::string second = SignIn(A::Apple);
  // A fresh sign-in works after the refusal, so a spent pair does not block the next one.
  ASSERT_TRUE(Exchange(second).done);
  const std::string held = Api::authToken;
  EXPECT_EQ(Exchange(second).error, 0);
  // Still one: the successful exchange was sent, its repeat was not. The token from the first must
  // also survive the refused repeat.
  EXPECT_EQ(Sent("/oauth2/token"), 1u);
  EXPECT_EQ(Api::authToken, held);
}

TEST_F(OAuth2Area, TheServerChecksTheVerifierAndAReplyWithoutIdTokenClearsTheHeldOne) {
  const std::string code = SignIn(A::Google);
  ASSERT_FALSE(code.empty());
  // A marker value, so that a token left alone can be told from one that was cleared or replaced.
  Api::authToken = "earlier";
  // Calls the API directly, past the client's check for a pending sign-in, so that the wrong
  // verifier really reaches the server.
  const orvane_test::Outcome wrong = Await(Api::OAuth2Api::GetToken(code, "not-the-verifier"));
  EXPECT_TRUE(wrong.error != nullptr);
  EXPECT_EQ(Api::authToken, "earlier") << "a refused exchange leaves the token";

  // From here the endpoint answers 200 without an id token, whatever code and verifier it gets,
  // which is why "any" will do below.
  Server().Route(gameserver::Area::Identity, "POST", "/oauth2/token", gameserver::Credential::None,
                 [](gameserver::Call&) { return gameserver::Json(200, {{"token_type", "Bearer"}}); });
  const orvane_test::Outcome bare = Await(Api::OAuth2Api::GetToken("any", "any"));
  // A success status without the id token is turned into error 50016. Unlike the refused exchange
  // above, it also empties the held token.
  EXPECT_EQ(bare.Code(), 50016);
  EXPECT_TRUE(Api::authToken.empty());
}

TEST_F(OAuth2Area, DeletingTheExternalLinkWithoutATokenSendsNothingAndKeepsAReplacedToken) {
  // With no token held, the delete must still report success, but without a request.
  Api::authToken.clear();
  bool done = false;
  OAuth2RestClient::CogniteUserDelete([&] { done = true; }, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return done; }));
  EXPECT_EQ(Sent("/prod/users/link/external/delete"), 0u);

  Api::authToken = Server().IssueLoginToken(gameserver::Area::Identity, gameserver::TestIdentity("Google"));
  done = false;
  OAuth2RestClient::CogniteUserDelete([&] { done = true; }, nullptr);
  // Replaced after the call and before any frame is pumped, as if another sign-in finished while
  // the delete was under way. Its completion may clear only the token it was sent with, so the
  // newer one has to remain.
  Api::authToken = "a-newer-sign-in";
  ASSERT_TRUE(PumpUntil([&] { return done; }));
  // Shows that the delete really went out, so the token was not kept merely because nothing was
  // sent.
  EXPECT_EQ(Sent("/prod/users/link/external/delete"), 1u);
  EXPECT_EQ(Api::authToken, "a-newer-sign-in");
}

}  // namespace
