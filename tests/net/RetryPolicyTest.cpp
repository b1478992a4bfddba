// What a caller receives, by failure and kind of send, against the fault script; the
// re-login and its limit, the retry dialog and its buttons, requests held behind an open
// dialog, and the background guards.
#include <gtest/gtest.h>

#include "gameserver/AppArea.h"
#include "net/NetFixture.h"
#include "net/RestClient.h"
#include "platform/engine/Application.h"
#include "store/DataStore.h"
#include "store/groups/AccountGroups.h"
#include "store/groups/ProgressGroups.h"
#include "store/groups/StatusGroups.h"

namespace {

using gameserver::Area;
using gameserver::Fault;
using namespace Orvane::Network;
using orvane_test::Outcome;

// The order matters: the four columns of expected results in the failure table are read in this
// order.
enum class Kind { ForegroundApiKey, ForegroundJwt, BackgroundApiKey, BackgroundJwt };

// Sets up one player with an account on both servers and turns whatever a request leads to, a
// value, a code, a dialog or silence, into a short text that a table can hold.
class RetryPolicyTest : public orvane_test::NetFixture {
 protected:
  void SetUp() override {
    NetFixture::SetUp();
    gameserver::AddAccount(Server(), Area::Game, "player-1", "secret-1");
    gameserver::AddAccount(Server(), Area::Cooperation, "player-1", "coop-secret");
    // The saved id and password have to match the game account added above, because a re-login
    // takes its login data from the store.
    Orvane::Data::DataStore::User::SaveUserId(std::string("player-1"));
    Orvane::Data::DataStore::User::SavePassWord(std::string("secret-1"));
    // Two seconds is what the rest of the file counts on: the slow reply takes 4 seconds, and the
    // tests step 2.1 seconds to get past the limit.
    Api::TimeOut = 2;
  }

  // The last argument is the number of retries already made, so 0 is a first send.
  static Api::Stream SendOf(Kind kind, const std::string& path) {
    switch (kind) {
      case Kind::ForegroundApiKey:
        return Api::ObservableSendRequestWithApiKey(RequestType::Get, path, nullptr, 0);
      case Kind::ForegroundJwt:
        return Api::ObservableSendRequestWithJWT(RequestType::Get, path, nullptr, 0);
      case Kind::BackgroundApiKey:
        return Api::ObservableSendRequestBackgroundWithApiKey(RequestType::Get, path, nullptr, 0);
      case Kind::BackgroundJwt:
        return Api::ObservableSendRequestBackgroundWithJWT(RequestType::Get, path, nullptr, 0);
    }
    return {};
  }
  static bool IsJwt(Kind k) { return k == Kind::ForegroundJwt || k == Kind::BackgroundJwt; }

  // What the caller received, through the client rule, in words.
  std::string Received(Kind kind, bool withErrorAction = true) {
    std::string got = "nothing";
    bool ended = false;
    auto stream = SendOf(kind, IsJwt(kind) ? "/test/user" : "/test/echo");
    RestClient::Subscribe(
        stream,
        [&](const ResultData&) {
          got = "value";
          ended = true;
        },
        withErrorAction ? std::function<void(int)>([&](int code) {
          got = "code " + std::to_string(code);
          ended = true;
        })
                        : std::function<void(int)>());
    // Time enough for the slow fault to pass the 2 s time-out.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    double waited = 0;
    while (!ended && dialogs->opened.empty() && std::chrono::steady_clock::now() < limit) {
      // Advances the clock by 0.05 for 50 rounds, 2.5 seconds in all, which passes the 2 second
      // time-out. After that only zero steps follow, so later timers are not set off by the
      // waiting.
      Step(waited < 2.5 ? 0.05 : 0);
      waited += 0.05;
      platform::http::HttpService::Get().Wait(std::chrono::milliseconds(2));
      // Way out for silent failures: once the server has seen the request and nothing is running,
      // there is no need to sit out the ten seconds.
      if (Server().Log().Size() > 0 && waited > 3 && !platform::http::HttpService::Get().RunningCount()) break;
    }
    // Lets a dialog that follows shortly after the callback still open before the result is read.
    Run(0.1);
    if (!dialogs->opened.empty()) {
      const auto& d = dialogs->opened.back();
      // Two buttons mark the retry dialog; the session and network dialogs are told apart by their
      // text.
      if (d.buttons == 2) return got == "nothing" ? "retry dialog" : got + " + retry dialog";
      if (d.body.find("session ended") != std::string::npos) return "session dialog";
      return got == "nothing" ? "network dialog" : got + " + dialog";
    }
    return got;
  }

  // Needed between the rows of a table, since the dialogs, the log and the static state of Api
  // carry over within one test. It also issues a valid token, so a test that wants none has to
  // clear it afterwards.
  void Reset() {
    Server().Faults().Clear();
    Server().Log().Clear();
    dialogs->opened.clear();
    dialogs->splashLoads = 0;
    dialogs->pendingRetry = nullptr;
    Api::isShowRetry = false;
    Api::jwt = Server().IssueLoginToken(Area::Game, "player-1");
    platform::engine::Application::SetInternetReachable(true);
  }
  void Fail(Kind kind, Fault f) {
    f.path = IsJwt(kind) ? "/prod/test/user" : "/prod/test/echo";
    // Fails the first send only. A resend reaches the real handler, and that is how a 401 can
    // still end in "value".
    f.count = 1;
    Server().Faults().Add(f);
  }
};

Fault Status(int status, std::string body) {
  Fault f;
  f.status = status;
  f.body = std::move(body);
  return f;
}

TEST_F(RetryPolicyTest, WhatACallerReceivesByFailureAndKind) {
  Fault slow;
  slow.delay = std::chrono::milliseconds(4000);
  Fault dropped;
  dropped.drop = true;
  struct Row {
    const char* failure;
    Fault fault;
    bool offline;
    // foreground API key, foreground token, background API key, background token
    std::array<const char*, 4> received;
  };
  // The kinds differ in few places. After a time-out or without network the foreground asks and
  // the background stays silent. On a 401 the foreground token send logs in again and gets its
  // value, while the API key sends just report the code. A 200 without data is code 50013 in the
  // foreground and silence in the background.
  const Row rows[] = {
      {"no reply within the time-out", slow, false, {"retry dialog", "retry dialog", "nothing", "nothing"}},
      {"no network", dropped, true, {"retry dialog", "retry dialog", "nothing", "nothing"}},
      {"HTTP 401", Status(401, R"({"errCode": 40100})"), false, {"code 40100", "value", "code 40100", "nothing"}},
      {"HTTP 400", Status(400, R"({"errCode": 40008})"), false, {"code 40008", "code 40008", "code 40008", "code 40008"}},
      {"HTTP 404", Status(404, "{}"), false, {"code 0", "code 0", "code 0", "code 0"}},
      {"HTTP 403", Status(403, "{}"), false, {"network dialog", "network dialog", "network dialog", "network dialog"}},
      {"HTTP 500", Status(500, "{}"), false, {"network dialog", "network dialog", "network dialog", "network dialog"}},
      {"HTTP 502", Status(502, ""), false, {"network dialog", "network dialog", "network dialog", "network dialog"}},
      {"200 without data", Status(200, "{}"), false, {"code 50013", "code 50013", "nothing", "nothing"}},
      {"204", Status(204, ""), false, {"code 50014", "code 50014", "code 50014", "code 50014"}},
      {"body not JSON", Status(400, "<html></html>"), false, {"code 0", "code 0", "code 0", "code 0"}},
  };
  const Kind kinds[] = {Kind::ForegroundApiKey, Kind::ForegroundJwt, Kind::BackgroundApiKey, Kind::BackgroundJwt};
  for (const Row& row : rows) {
    for (int k = 0; k < 4; ++k) {
      SCOPED_TRACE(std::string(row.failure) + ", kind " + std::to_string(k));
      Reset();
      Fail(kinds[k], row.fault);
      // Comes after Reset, which makes the network reachable again.
      if (row.offline) platform::engine::Application::SetInternetReachable(false);
      EXPECT_EQ(Received(kinds[k]), row.received[k]);
    }
  }
  // Without a token the token sends never go out.
  for (Kind k : {Kind::ForegroundJwt, Kind::BackgroundJwt}) {
    Reset();
    Api::jwt.clear();
    EXPECT_EQ(Received(k), "session dialog");
    EXPECT_EQ(Server().Log().Size(), 0u);
  }
  // A server error without an error action: the error dialog with the code.
  Reset();
  Fail(Kind::BackgroundApiKey, Status(400, R"({"errCode": 40008})"));
  EXPECT_EQ(Received(Kind::BackgroundApiKey, false), "network dialog");
  EXPECT_NE(dialogs->opened.back().body.find("(Error code : 40008)"), std::string::npos);
}

TEST_F(RetryPolicyTest, ARefusedTokenLogsInAgainAtMostThreeTimes) {
  Reset();
  // Refused once: one login, then the resend with the new token.
  Fail(Kind::ForegroundJwt, Status(401, R"({"errCode": 40100})"));
  EXPECT_EQ(Received(Kind::ForegroundJwt), "value");
  EXPECT_EQ(gameserver::LoginCount(Server(), Area::Game, "player-1"), 1);
  EXPECT_EQ(Orvane::Data::DataStore::Login::LoadLoginCount(), 1);  // the re-login saves its bookkeeping
  EXPECT_FALSE(dialogs->coverActive);

  // Refused every time: three logins, four sends, then the network dialog.
  Reset();
  // Set up by hand because Fail would limit the fault to a single request, and here the resends
  // have to be refused too.
  Fault always = Status(401, R"({"errCode": 40100})");
  always.path = "/prod/test/user";
  Server().Faults().Add(always);
  EXPECT_EQ(Received(Kind::ForegroundJwt), "network dialog");
  // The first send plus one resend after each of the three logins makes four.
  EXPECT_EQ(Server().Log().ForPath("/prod/test/user").size(), 4u);
  EXPECT_EQ(Server().Log().ForPath("/prod/users/login").size(), 3u);
  EXPECT_EQ(dialogs->splashLoads, 1);

  // A re-login whose login fails ends the request with the login's code.
  Reset();
  Fail(Kind::ForegroundJwt, Status(401, R"({"errCode": 40100})"));
  Fault loginFails = Status(400, R"({"errCode": 40001})");
  loginFails.path = "/prod/users/login";
  // Has no count, so every login attempt fails. The caller must see the login's 40001 and not the
  // 40100 that led to it.
  Server().Faults().Add(loginFails);
  EXPECT_EQ(Received(Kind::ForegroundJwt), "code 40001");

  // The cooperation token logs in at the cooperation server and touches only its token.
  Reset();
  Orvane::Data::DataStore::Cooperation::SavePassword("coop-secret");
  Api::cooperationJwt = Server().IssueLoginToken(Area::Cooperation, "player-1");
  // Makes the token just issued invalid on the server, so the refusal comes from the real token
  // check and not from a scripted fault.
  gameserver::ExpireLoginTokens(Server(), Area::Cooperation);
  const std::string gameToken = Api::jwt;
  Outcome out = Await(Api::ObservableSendRequestWithJWT(RequestType::Post, JwtType::CooperationJwt, "/test/user", nullptr, 0));
  EXPECT_EQ(out.values, 1);
  // The login went to the cooperation server's own path, and the game token compared next must be
  // the one from before.
  EXPECT_EQ(Server().Log().ForPath("/prod-v3/login").size(), 1u);
  EXPECT_EQ(Api::jwt, gameToken);
}

TEST_F(RetryPolicyTest, TheRetryDialogSendsAgainOrGivesUp) {
  Reset();
  Fault slow;
  slow.path = "/prod/test/echo";
  slow.delay = std::chrono::milliseconds(4000);
  // Covers exactly the two first sends; the resends are answered normally.
  slow.count = 2;
  Server().Faults().Add(slow);
  // Two foreground time-outs at once: one dialog, both requests answered by it.
  Outcome a;
  Outcome b;
  auto subA = Watch(Api::ObservableSendRequestWithApiKey(RequestType::Get, "/test/echo", nullptr, 0), a);
  auto subB = Watch(Api::ObservableSendRequestWithApiKey(RequestType::Get, "/test/echo", nullptr, 0), b);
  // Both requests have to reach the server before the clock moves, so that the one step times out
  // both of them.
  ASSERT_TRUE(PumpUntil([&] { return Server().Log().Size() == 2; }));
  Step(2.1);
  ASSERT_EQ(dialogs->opened.size(), 1u);
  EXPECT_EQ(dialogs->opened[0].buttons, 2);
  EXPECT_TRUE(Api::isShowRetry);
  EXPECT_FALSE(a.ended);
  EXPECT_FALSE(b.ended);
  // The first button ("No", also the back key) sends both again.
  auto answer = std::move(dialogs->pendingRetry);
  answer(0);
  EXPECT_FALSE(Api::isShowRetry);
  ASSERT_TRUE(PumpUntil([&] { return a.ended && b.ended; }));
  EXPECT_EQ(a.values, 1);
  EXPECT_EQ(b.values, 1);
  // Two first sends and two resends.
  EXPECT_EQ(Server().Log().Size(), 4u);
  EXPECT_FALSE(dialogs->coverActive);

  // The second button ("Yes") gives up: the code 0 failure, and the area rule's way
  // back to Splash.
  Reset();
  Fault slowOnce = slow;
  slowOnce.count = 1;
  Server().Faults().Add(slowOnce);
  Outcome c;
  auto subC = Watch(Api::ObservableSendRequestWithApiKey(RequestType::Get, "/test/echo", nullptr, 0), c);
  ASSERT_TRUE(PumpUntil([&] { return Server().Log().Size() == 1; }));
  Step(2.1);
  ASSERT_TRUE(dialogs->pendingRetry);
  // The exchange empties the slot and then presses the second button. The request ends inside this
  // call, which is why it is checked without pumping.
  std::exchange(dialogs->pendingRetry, nullptr)(1);
  ASSERT_TRUE(c.ended);
  EXPECT_TRUE(c.Is<RetryCancelException>());
  EXPECT_EQ(c.Code(), 0);
  EXPECT_FALSE(dialogs->coverActive);
  Reset();
  Server().Faults().Add(slowOnce);
  Outcome d;
  // The same refusal behind ReturnTopOnRetryCancel: the caller gets no error, and Splash is loaded
  // once.
  auto subD = Watch(Api::ReturnTopOnRetryCancel(Api::ObservableSendRequestWithApiKey(RequestType::Get, "/test/echo", nullptr, 0)), d);
  ASSERT_TRUE(PumpUntil([&] { return Server().Log().Size() == 1; }));
  Step(2.1);
  std::exchange(dialogs->pendingRetry, nullptr)(1);
  EXPECT_TRUE(d.CompletedEmpty());
  EXPECT_EQ(dialogs->splashLoads, 1);
}

TEST_F(RetryPolicyTest, RetriesStopAtTheLimitAndBackgroundCountsAboveFourSendNothing) {
  Reset();
  Outcome out;
  // Starts at the limit, so the source is not the point here: the stream has to end with the
  // network dialog and the way back to Splash.
  auto sub = Watch(Api::RetryObservable(platform::async::Observable::Empty<ResultData>(), Api::RetryLimit), out);
  EXPECT_TRUE(out.CompletedEmpty());
  ASSERT_EQ(dialogs->opened.size(), 1u);
  EXPECT_EQ(dialogs->opened[0].buttons, 0);  // the network dialog, not the retry one
  EXPECT_EQ(dialogs->splashLoads, 1);

  Outcome none;
  // A retry count of 5 is over the background limit of four. The stream completes without a value,
  // and the short run afterwards gives a wrongly sent request time to show up in the log.
  auto sub2 = Watch(Api::ObservableSendRequestBackgroundWithApiKey(RequestType::Get, "/test/echo", nullptr, 5), none);
  Run(0.3);
  EXPECT_TRUE(none.CompletedEmpty());
  EXPECT_EQ(Server().Log().Size(), 0u);
}

TEST_F(RetryPolicyTest, LoginReadsItsValuesAndSavesThemOnlyWhenAsked) {
  struct Row {
    const char* name;
    const char* body;  // the login reply; null: the server's own
    bool update;
    int code;          // 0: success
    int savedCount;
  };
  // "token", "lcnt" and "rw" all have to be there and not null, otherwise the login fails with
  // 50016 and the saved count stays at 0. A count sent as text is accepted: "7" is saved as 7.
  const Row rows[] = {
      {"the server's reply, saved", nullptr, true, 0, 1},
      {"the server's reply, not saved", nullptr, false, 0, 0},
      {"lcnt as text", R"({"data": {"token": "t", "lcnt": "7", "rw": false}})", true, 0, 7},
      {"without rw", R"({"data": {"token": "t", "lcnt": 3}})", true, 50016, 0},
      {"rw null", R"({"data": {"token": "t", "lcnt": 3, "rw": null}})", true, 50016, 0},
      {"without lcnt", R"({"data": {"token": "t", "rw": true}})", true, 50016, 0},
      {"token null", R"({"data": {"token": null, "lcnt": 3, "rw": true}})", true, 50016, 0},
      {"data null", R"({"data": null})", true, 50016, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Reset();
    // Starts every row from a known count and token, so a 0 afterwards proves that nothing was
    // saved, and "old" that the token was not replaced.
    Orvane::Data::DataStore::Login::SaveLoginCount(0);
    Api::jwt = "old";
    if (row.body) {
      Fault f = Status(200, row.body);
      f.path = "/prod/users/login";
      Server().Faults().Add(f);
    }
    const Outcome out = Await(Api::AppApi::Login(Api::CurrentLoginInfo(), row.update, false));
    EXPECT_EQ(out.Code(), row.code);
    // A code of 0 alone is not proof of success, since a cancelled retry also reads as 0; the
    // number of values settles it.
    EXPECT_EQ(out.values, row.code == 0 ? 1 : 0);
    EXPECT_EQ(Orvane::Data::DataStore::Login::LoadLoginCount(), row.savedCount);
    // A null token leaves the token empty and does not keep the old one, although the login fails.
    // The row is found by its name, so renaming it would silently skip this check.
    if (std::string(row.name) == "token null") {
      EXPECT_EQ(Api::jwt, "");
    }
    // Holds for the unsaved row too: the update flag decides about the stored count, not about
    // taking the new token.
    if (row.code == 0) {
      EXPECT_NE(Api::jwt, "old");
    }
  }
}

}  // namespace
