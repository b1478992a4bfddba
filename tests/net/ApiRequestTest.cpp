// How the sends build their requests (address, query, body, headers, credential), the
// loading cover around them, and the shared reply stream.
#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include <nlohmann/json.hpp>

#include "net/NetFixture.h"
#include "net/ObservableWebRequest.h"
#include "net/ReplyStream.h"

namespace {

using gameserver::Area;
using gameserver::Fault;
using gameserver::LoopbackServer;
using namespace Orvane::Network;
using orvane_test::Outcome;

// Adds a lookup in the server's log to the fixture, so that tests can check what was really sent
// as well as what came back.
class ApiRequestTest : public orvane_test::NetFixture {
 protected:
  // Uses EXPECT because an ASSERT cannot stand in a function that returns a value. With no entry
  // it returns an empty request, so the caller's checks fail instead of reading back() of an empty
  // list; with several it returns the last.
  gameserver::LoggedRequest Only(const std::string& path) {
    const auto log = Server().Log().ForPath(path);
    EXPECT_EQ(log.size(), 1u) << path;
    return log.empty() ? gameserver::LoggedRequest{} : log.back();
  }
};

TEST_F(ApiRequestTest, GetCarriesTheBodyAsAQueryInItsOrder) {
  Api::Body body = Api::Body::object();
  body["zeta"] = "a b&c";
  body["alpha"] = 12;
  body["flag"] = true;
  body["name"] = "ü";
  const Outcome out = Await(Api::ObservableSendRequestWithApiKey(RequestType::Get, "/test/echo", body, 0));
  ASSERT_EQ(out.values, 1);
  const auto seen = Only("/prod/test/echo");
  EXPECT_EQ(seen.method, "GET");
  // Keys keep their insertion order, zeta before alpha. The space becomes "+", "&" becomes %26 so
  // that it cannot split the pair, true is written "True", and "ü" goes out as its two UTF-8 bytes
  // in lower-case hex.
  EXPECT_EQ(seen.query, "zeta=a+b%26c&alpha=12&flag=True&name=%c3%bc");
  EXPECT_EQ(seen.body, "");
  EXPECT_EQ(seen.Header("Content-Type"), "application/json");

  // A null body adds nothing to the address, while an empty object still adds the "?".
  EXPECT_EQ(Api::RequestUrl("https://h/prod", "/p", nullptr, true), "https://h/prod/p");
  EXPECT_EQ(Api::RequestUrl("https://h/prod", "/p", Api::Body::object(), true), "https://h/prod/p?");
}

TEST_F(ApiRequestTest, PostSendsTheBodyAsJsonBytesAndNullAsNone) {
  Api::Body body = Api::Body::object();
  body["b"] = "テキスト";
  body["a"] = Api::Body::array({1, 2});
  ASSERT_EQ(Await(Api::ObservableSendRequestWithApiKey(RequestType::Post, "/test/echo", body, 0)).values, 1);
  ASSERT_EQ(Await(Api::ObservableSendRequestWithApiKey(RequestType::Post, "/test/echo", nullptr, 0)).values, 1);
  const auto log = Server().Log().ForPath("/prod/test/echo");
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].method, "POST");
  EXPECT_EQ(log[0].query, "");
  // Compared as raw text, so key order, the lack of spaces and the unescaped UTF-8 are all fixed
  // by this line.
  EXPECT_EQ(log[0].body, R"({"b":"テキスト","a":[1,2]})");
  EXPECT_EQ(log[0].Header("Content-Type"), "application/json");
  // A null body is sent as no bytes at all, not as the JSON word null, yet the content type is
  // still set.
  EXPECT_EQ(log[1].body, "");
  EXPECT_EQ(log[1].Header("Content-Type"), "application/json");
}

// Sends each body twice, once as a JSON value and once as text already written, and expects the
// same bytes. Three bodies, each in foreground and background, make six passes of two requests.
TEST_F(ApiRequestTest, AWrittenBodyGoesOutAsItsJsonValueWould) {
  // The token has to be set first, since a JWT send without one never reaches the server.
  Api::jwt = Server().IssueLoginToken(Area::Game, "game-user");
  Api::Body escapes = Api::Body::object();
  escapes["q"] = "a \"quoted\" \\ back/slash";
  // Quotes, backslashes, tabs, newlines and the control byte 0x01 must all be escaped in JSON, so
  // a send that escaped the written text again would show up here.
  escapes["ctl"] = std::string("tab\tnl\n") + '\x01';
  escapes["jp"] = "テキスト";
  Api::Body mixed = Api::Body::object();
  mixed["z"] = Api::Body::array({1, -2, 2.5, nullptr, false});
  mixed["a"] = Api::Body{{"inner", "x"}};
  struct Row {
    const char* name;
    Api::Body body;
  };
  const Row rows[] = {{"escapes", escapes}, {"nested, key order kept", mixed}, {"empty object", Api::Body::object()}};
  for (const Row& row : rows) {
    for (const bool background : {false, true}) {
      SCOPED_TRACE(std::string(row.name) + (background ? ", background" : ", foreground"));
      // Leaves only this pass in the log. The first send is awaited before the second is made, so
      // log[0] is the value and log[1] the written text.
      Server().Log().Clear();
      const Api::Stream asValue =
          background ? Api::ObservableSendRequestBackgroundWithJWT(RequestType::Post, "/test/user", row.body, 0)
                     : Api::ObservableSendRequestWithJWT(RequestType::Post, "/test/user", row.body, 0);
      ASSERT_EQ(Await(asValue).values, 1);
      const Api::WrittenBody written(row.body.dump());
      const Outcome out = Await(background ? Api::ObservablePostBackgroundWithJWT("/test/user", written, 0)
                                           : Api::ObservablePostWithJWT("/test/user", written, 0));
      ASSERT_EQ(out.values, 1);
      EXPECT_EQ(out.value->JsonObject["userId"], "game-user");
      const auto log = Server().Log().ForPath("/prod/test/user");
      ASSERT_EQ(log.size(), 2u);
      EXPECT_EQ(log[1].method, "POST");
      EXPECT_EQ(log[1].query, "");
      EXPECT_EQ(log[1].body, log[0].body);
      // Together with the line above, this ties both sends to the output of dump(), so neither may
      // reformat the body.
      EXPECT_EQ(log[1].body, *written.text);
      EXPECT_EQ(log[1].Header("Content-Type"), "application/json");
      EXPECT_EQ(log[1].Header("Auth"), Api::jwt);
    }
  }
}

// Although it is a POST with a form content type, the fields travel in the query and the body
// stays empty. Escapes are lower-case here too: "://" becomes %3a%2f%2f.
TEST_F(ApiRequestTest, IdentityServerPostIsAFormPostWithTheBodyAsItsQuery) {
  Api::Body body = Api::Body::object();
  body["grant_type"] = "authorization_code";
  body["redirect_uri"] = "mellowfinch://oauth2";
  const Outcome out = Await(Api::ObservableSendRequestToCognito(RequestType::Post, "/oauth2/test/echo", body, 0));
  ASSERT_EQ(out.values, 1);
  const auto seen = Only("/oauth2/test/echo");
  EXPECT_EQ(seen.method, "POST");
  EXPECT_EQ(seen.query, "grant_type=authorization_code&redirect_uri=mellowfinch%3a%2f%2foauth2");
  EXPECT_EQ(seen.body, "");
  EXPECT_EQ(seen.Header("Content-Type"), "application/x-www-form-urlencoded");
  for (const char* h : {"ApiKey", "Auth", "Authorization"}) EXPECT_FALSE(seen.Header(h)) << h;
  // No envelope: the payload is the whole reply.
  EXPECT_EQ(out.value->JsonObject["method"], "POST");
}

TEST_F(ApiRequestTest, EachSendCarriesItsCredentialToItsServer) {
  // Each token has its own user and area, so a send that took the wrong token would fail on the
  // header or on the userId the server read from it. They must be issued before the rows below,
  // which copy their values.
  Api::jwt = Server().IssueLoginToken(Area::Game, "game-user");
  Api::cooperationJwt = Server().IssueLoginToken(Area::Cooperation, "coop-user");
  Api::authToken = Server().IssueLoginToken(Area::Identity, "id-user");
  struct Row {
    const char* name;
    // Kept as a function so that the send is made inside the loop, after the log is cleared, and
    // not while the table is built.
    std::function<Api::Stream()> send;
    std::string path;
    const char* header;
    std::string value;
    std::string userId;  // the token's user the server saw
  };
  const Row rows[] = {
      {"API key", [] { return Api::ObservableSendRequestWithApiKey(RequestType::Get, "/test/echo", nullptr, 0); },
       "/prod/test/echo", "ApiKey", LoopbackServer::kApiKey, ""},
      {"cooperation API key",
       [] { return Api::ObservableSendRequestWithApiKey(RequestType::Get, ApiType::CooperationApi, "/test/echo", nullptr, 0); },
       "/prod-v3/test/echo", "ApiKey", LoopbackServer::kCooperationApiKey, ""},
      {"background API key",
       [] { return Api::ObservableSendRequestBackgroundWithApiKey(RequestType::Post, "/test/echo", nullptr, 0); },
       "/prod/test/echo", "ApiKey", LoopbackServer::kApiKey, ""},
      {"login token", [] { return Api::ObservableSendRequestWithJWT(RequestType::Get, "/test/user", nullptr, 0); },
       "/prod/test/user", "Auth", Api::jwt, "game-user"},
      {"cooperation login token",
       [] { return Api::ObservableSendRequestWithJWT(RequestType::Post, JwtType::CooperationJwt, "/test/user", nullptr, 0); },
       "/prod-v3/test/user", "Auth", Api::cooperationJwt, "coop-user"},
      {"background login token",
       [] { return Api::ObservableSendRequestBackgroundWithJWT(RequestType::Post, "/test/user", nullptr, 0); },
       "/prod/test/user", "Auth", Api::jwt, "game-user"},
      {"id token",
       [] { return Api::ObservableSendRequestWithAuthToken(RequestType::Post, "/test/id", nullptr, 0, false); },
       "/prod/test/id", "Authorization", Api::authToken, "id-user"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Server().Log().Clear();
    const Outcome out = Await(row.send());
    ASSERT_EQ(out.values, 1);
    const auto seen = Only(row.path);
    EXPECT_EQ(seen.Header(row.header), row.value);
    // The API key rows name no user, so only the token rows check whom the server recognised.
    if (!row.userId.empty()) {
      EXPECT_EQ(out.value->JsonObject["userId"], row.userId);
    }
  }
  // The debug server: the finished request itself, no envelope read.
  Outcome debug;
  // This stream delivers the request object and not a parsed reply, so a callback keeps it for the
  // checks after the end.
  WebRequestPtr finished;
  auto sub = Watch<WebRequestPtr>(Api::ObservableSendRequestDebug("/test/echo", Api::Body{{"k", 1}}), debug,
                                  [&](const WebRequestPtr& r) { finished = r; });
  ASSERT_TRUE(PumpUntil([&] { return debug.ended; }));
  ASSERT_TRUE(finished);
  EXPECT_EQ(finished->ResponseCode(), 200);
  // The echo returns the body it received as a string inside "data", hence the comparison with
  // JSON text and not with an object.
  EXPECT_EQ(nlohmann::json::parse(finished->Text())["data"]["body"], R"({"k":1})");
  EXPECT_EQ(Only("/debug/test/echo").Header("ApiKey"), LoopbackServer::kDebugApiKey);
  // No log line holds a key or a token.
  for (const auto& line : logLines) {
    for (const std::string& secret : {std::string(LoopbackServer::kApiKey), Api::jwt, Api::cooperationJwt, Api::authToken})
      EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
  }
}

// Relies on Api::jwt being unset when the test starts; a token left there would let the requests
// go out.
TEST_F(ApiRequestTest, ATokenRequestWithoutATokenIsNeverSentAndLeadsToSplash) {
  for (bool background : {false, true}) {
    SCOPED_TRACE(background);
    dialogs->opened.clear();
    dialogs->splashLoads = 0;
    // The counters are checked as absolute numbers, so the foreground pass must not leak into the
    // background one.
    dialogs->coverShows = 0;
    auto stream = background ? Api::ObservableSendRequestBackgroundWithJWT(RequestType::Get, "/test/user", nullptr, 0)
                             : Api::ObservableSendRequestWithJWT(RequestType::Get, "/test/user", nullptr, 0);
    // The dialog opens at the call, before anything subscribes.
    ASSERT_EQ(dialogs->opened.size(), 1u);
    EXPECT_EQ(dialogs->opened[0].body, "The session ended. Reconnecting.");
    EXPECT_EQ(dialogs->splashLoads, 1);
    EXPECT_EQ(dialogs->coverShows, 0);
    const Outcome out = Await(stream);
    EXPECT_TRUE(out.CompletedEmpty());
  }
  // Gives a request sent by mistake time to arrive. The log is not cleared between passes, so one
  // check covers both.
  Run(0.5);
  EXPECT_EQ(Server().Log().Size(), 0u);
}

// Faults are matched by path, so all three can be registered together while /test/echo keeps its
// normal reply.
TEST_F(ApiRequestTest, TheCoverShowsAtTheCallAndHidesAtEveryEnd) {
  // A value, a server error, a network dialog, and a subscriber that leaves.
  Fault bad;
  bad.path = "/prod/test/bad";
  bad.status = 400;
  bad.body = "{}";
  Server().Faults().Add(bad);
  Fault gone;
  gone.path = "/prod/test/gone";
  gone.drop = true;
  Server().Faults().Add(gone);
  Fault slow;
  slow.path = "/prod/test/slow";
  slow.delay = std::chrono::milliseconds(2000);
  Server().Faults().Add(slow);

  for (const char* path : {"/test/echo", "/test/bad", "/test/gone"}) {
    SCOPED_TRACE(path);
    auto stream = Api::ObservableSendRequestWithApiKey(RequestType::Get, path, nullptr, 0);
    EXPECT_TRUE(dialogs->coverActive);  // before any subscription
    Await(stream);
    EXPECT_FALSE(dialogs->coverActive);
  }
  auto stream = Api::ObservableSendRequestWithApiKey(RequestType::Get, "/test/slow", nullptr, 0);
  Outcome out;
  auto sub = Watch(stream, out);
  // Waits until the server holds the request, so that Dispose interrupts a running exchange; the 2
  // s delay keeps it open meanwhile.
  ASSERT_TRUE(PumpUntil([&] { return Server().Log().ForPath("/prod/test/slow").size() == 1; }));
  EXPECT_TRUE(dialogs->coverActive);
  sub->Dispose();
  // Checked with no pumping in between: the cover must go down within Dispose itself.
  EXPECT_FALSE(dialogs->coverActive);

  // The background sends and the hidden id-token send show none.
  dialogs->coverShows = 0;
  // The count of shows is checked here, because after Await the cover would be down even if it had
  // been shown.
  Await(Api::ObservableSendRequestBackgroundWithApiKey(RequestType::Get, "/test/echo", nullptr, 0));
  // The last argument hides the cover; the id-token send in the credential test passes false.
  Await(Api::ObservableSendRequestWithAuthToken(RequestType::Get, "/test/echo", nullptr, 0, true));
  EXPECT_EQ(dialogs->coverShows, 0);
}

// The stream holds one exchange for all its subscribers: the log has a single entry even after a
// third one joins late.
TEST_F(ApiRequestTest, TwoSubscribersShareOneRequestAndOneOutcome) {
  auto stream = Api::ObservableSendRequestWithApiKey(RequestType::Get, "/test/echo", Api::Body{{"n", 1}}, 0);
  Outcome a;
  Outcome b;
  auto subA = Watch(stream, a);
  auto subB = Watch(stream, b);
  ASSERT_TRUE(PumpUntil([&] { return a.ended && b.ended; }));
  EXPECT_EQ(a.values, 1);
  EXPECT_EQ(b.values, 1);
  EXPECT_EQ(a.value->JsonObject, b.value->JsonObject);
  // One who comes after the end hears the same outcome, without a new request.
  Outcome late;
  auto subLate = Watch(stream, late);
  // Nothing is pumped after subscribing, so the stored outcome has to be replayed during Watch
  // itself.
  EXPECT_TRUE(late.ended);
  EXPECT_EQ(late.values, 1);
  // A second request would need a moment to reach the log, so the count is read only after this
  // wait.
  Run(0.2);
  EXPECT_EQ(Server().Log().Size(), 1u);
}

// The request lives as long as one subscriber remains. The first Dispose leaves it running, the
// second cancels it at once, and those who left hear nothing more.
TEST_F(ApiRequestTest, TheLastSubscriberLeavingCancelsTheRequest) {
  Fault slow;
  slow.path = "/prod/test/echo";
  // Long enough for the request to be still running through both disposals.
  slow.delay = std::chrono::milliseconds(1500);
  Server().Faults().Add(slow);
  auto stream = Api::ObservableSendRequestWithApiKey(RequestType::Get, "/test/echo", nullptr, 0);
  Outcome a;
  Outcome b;
  auto subA = Watch(stream, a);
  auto subB = Watch(stream, b);
  ASSERT_TRUE(PumpUntil([&] { return Server().Log().Size() == 1; }));
  subA->Dispose();
  Run(0.1);
  EXPECT_TRUE(platform::http::HttpService::Get().RunningCount() == 1);  // one left: still running
  subB->Dispose();
  EXPECT_EQ(platform::http::HttpService::Get().RunningCount(), 0u);
  ASSERT_TRUE(Server().Log().WaitUntil([](const auto& e) { return e.size() == 1 && e[0].aborted; },
                                       std::chrono::seconds(5)));
  // Runs past the 1.5 s delay, so a reply that got through despite the cancel would have ended one
  // of the outcomes.
  Run(2.0);
  EXPECT_FALSE(a.ended);
  EXPECT_FALSE(b.ended);
}

TEST_F(ApiRequestTest, TlsIsRefusedWithoutTheServersAuthority) {
  // The settings are changed while the engine is stopped, so that it starts again without the
  // server's authority.
  StopEngine();
  PointSettingsAtServer(false);
  StartEngine();
  // With the network marked unreachable, a failure would end as NotReachable and open no dialog,
  // so the last checks need this flag set to true.
  platform::engine::Application::SetInternetReachable(true);
  Outcome out;
  std::string failure;
  // Goes below the Api layer to see the raw exception, which that layer would turn into the
  // dialog.
  auto sub = Watch<std::string>(ObservableWebRequest::Get(Server().Url(Area::Game) + "/test/echo"), out);
  ASSERT_TRUE(PumpUntil([&] { return out.ended; }));
  ASSERT_TRUE(out.Is<WebRequestErrorException>());
  try {
    // The error is held as an exception pointer, so it has to be rethrown before its members can
    // be read. The ASSERT above has already made sure of its type.
    std::rethrow_exception(out.error);
  } catch (const WebRequestErrorException& e) {
    EXPECT_FALSE(e.HasResponse());
    EXPECT_NE(e.RawErrorMessage().find("certificate"), std::string::npos) << e.RawErrorMessage();
  }
  // Through the request layer that is a failure without a reply: the network dialog.
  EXPECT_TRUE(Await(Api::ObservableSendRequestWithApiKey(RequestType::Get, "/test/echo", nullptr, 0)).CompletedEmpty());
  // Exactly one load: the direct request above failed in the same way but led to none, as only the
  // Api layer opens the dialog.
  EXPECT_EQ(dialogs->splashLoads, 1);
  // The connection is refused during the TLS handshake, before any HTTP request is sent, so the
  // server has nothing to log.
  EXPECT_TRUE(Server().Log().ForPath("/prod/test/echo").empty());
}

}  // namespace
