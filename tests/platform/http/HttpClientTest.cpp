// The HTTP client against the loopback game server, over verified TLS.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "gameserver/Loopback.h"
#include "platform/config/Settings.h"
#include "platform/engine/Engine.h"
#include "platform/http/Http.h"
#include "platform/http/HttpService.h"

namespace http = platform::http;
using gameserver::Area;
using gameserver::Fault;
using gameserver::LoopbackServer;
using namespace std::chrono_literals;

namespace {

// This bounds waits that are meant to succeed, so only a failing test spends the whole ten
// seconds.
constexpr auto kLongWait = 10s;

class HttpClientTest : public ::testing::Test {
 protected:
  // The server is declared before the client because the client's options read its authority file.
  // Members are destroyed in reverse, so the client goes first, while the server still stands.
  // Each test gets a fresh pair, which is why the tests can compare exact log sizes.
  LoopbackServer server;
  http::Client client{http::ClientOptions{server->CaFile().string()}};

  http::Request Get(const std::string& path) {
    http::Request r;
    r.url = server->RootUrl() + path;
    r.headers = {{"ApiKey", LoopbackServer::kApiKey}};
    return r;
  }

  // Sends and pumps until the answer.
  http::Reply Fetch(http::Client& c, http::Request request) {
    std::optional<http::Reply> reply;
    c.Send(std::move(request), [&](const http::Reply& r) { reply = r; });
    EXPECT_TRUE(c.PumpUntil([&] { return reply.has_value(); }, kLongWait));
    // If the wait ran out, the expectation above has already recorded the failure. The empty reply
    // then lets the caller's own checks run instead of reading an optional with nothing in it.
    return reply.value_or(http::Reply{});
  }
  http::Reply Fetch(http::Request request) { return Fetch(client, std::move(request)); }
};

TEST_F(HttpClientTest, GetAndPostCarryHeadersQueryAndBodyBytes) {
  http::Request get = Get("/prod/test/echo?b=2&a=x+y");
  get.headers.emplace_back("X-Trace", "t 1");
  const http::Reply g = Fetch(get);
  ASSERT_EQ(g.transportError, "");
  EXPECT_EQ(g.status, 200);
  EXPECT_EQ(g.Header("content-type"), "application/json");
  const auto data = nlohmann::json::parse(g.body)["data"];
  EXPECT_EQ(data["method"], "GET");
  EXPECT_EQ(data["query"], "b=2&a=x+y");

  // The explicit length keeps the NUL, where a constructor given only the pointer would stop. The
  // JSON takes 11 bytes (its one non-ASCII character counts as three), the NUL one and "tail"
  // four, which makes 16.
  std::string bytes("{\"k\":\"\xe3\x81\x82\"}\0tail", 16);
  http::Request post = Get("/prod/test/echo");
  post.method = http::Method::Post;
  post.headers.emplace_back("Content-Type", "application/octet-stream");
  post.body = bytes;
  const http::Reply p = Fetch(post);
  EXPECT_EQ(p.status, 200);
  // The echo returns the body as a JSON string, so parsing has to undo the escaping before the
  // bytes can be compared, NUL included.
  EXPECT_EQ(nlohmann::json::parse(p.body)["data"]["body"], bytes);

  post.headers.back().second = "application/json";
  // The first 11 bytes are exactly the JSON object, without the NUL and the tail, so this body
  // fits the content type it now declares.
  post.body = bytes.substr(0, 11);
  EXPECT_EQ(Fetch(post).status, 200);

  http::Request empty = Get("/prod/test/echo");
  empty.method = http::Method::Post;
  EXPECT_EQ(Fetch(empty).status, 200);

  const auto log = server->Log().ForPath("/prod/test/echo");
  // Each Fetch finishes before the next begins, so the log follows the order of sending: the GET,
  // the post of raw bytes, the JSON post and the empty post.
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[0].method, "GET");
  EXPECT_EQ(log[0].Header("X-Trace"), "t 1");
  EXPECT_EQ(log[0].Header("ApiKey"), LoopbackServer::kApiKey);
  EXPECT_EQ(log[1].body, bytes) << "the body bytes arrive exactly, NUL included";
  EXPECT_EQ(log[1].Header("Content-Type"), "application/octet-stream");
  EXPECT_EQ(log[2].body, bytes.substr(0, 11));
  EXPECT_EQ(log[3].method, "POST");
  EXPECT_EQ(log[3].body, "");
  EXPECT_EQ(log[3].Header("Content-Type"), std::nullopt) << "no content type the caller did not give";
  // An Expect header would have the client ask for an interim answer before sending the body, and
  // the caller asked for no such thing.
  EXPECT_EQ(log[3].Header("Expect"), std::nullopt);
}

TEST_F(HttpClientTest, StatusesAndBodiesComeBackAsSent) {
  // One scripted answer and what the client should make of it. errorText is the status line for a
  // 4xx or 5xx, whatever the body holds, and empty for a 2xx, the bodiless 204 included.
  struct Row {
    int status;
    std::string body;
    std::string contentType;
    std::string errorText;
  };
  const std::vector<Row> rows = {
      {200, "{\"data\":null}", "application/json", ""},
      {200, "[1,2]", "application/json", ""},
      {204, "", "application/json", ""},
      {400, "{\"errCode\":40001}", "application/json", "HTTP/1.1 400 Bad Request"},
      {401, "{}", "application/json", "HTTP/1.1 401 Unauthorized"},
      {403, "{\"errCode\":1}", "application/json", "HTTP/1.1 403 Forbidden"},
      {404, "", "application/json", "HTTP/1.1 404 Not Found"},
      {500, "<html><body>oops</body></html>", "text/html", "HTTP/1.1 500 Internal Server Error"},
      {503, "busy", "text/plain", "HTTP/1.1 503 Service Unavailable"},
  };
  for (const Row& row : rows) {
    Fault f;
    f.path = "/prod/test/echo";
    f.status = row.status;
    f.body = row.body;
    f.contentType = row.contentType;
    // The rule serves a single request, so no row can be answered by the rule of the row before
    // it.
    f.count = 1;
    server->Faults().Add(f);
    const http::Reply r = Fetch(Get("/prod/test/echo"));
    // A 4xx or 5xx is still a complete answer: transportError stays empty, and the failure shows
    // only in the status and in ErrorText.
    EXPECT_EQ(r.transportError, "") << row.status;
    EXPECT_EQ(r.status, row.status);
    EXPECT_EQ(r.body, row.body) << row.status;
    EXPECT_EQ(r.Header("Content-Type"), row.contentType) << row.status;
    EXPECT_EQ(r.ErrorText(), row.errorText);
  }
  // The rules are used up: the path answers normally again.
  EXPECT_EQ(Fetch(Get("/prod/test/echo")).status, 200);
}

TEST_F(HttpClientTest, RedirectsAreFollowedUpToTheLimitAndFailPastIt) {
  Fault chain;
  chain.path = "/prod/test/echo";
  chain.method = "POST";
  // Five hops are exactly what the client follows when the request names no limit of its own. The
  // echo then answers the sixth request.
  chain.redirects = 5;
  chain.count = 1;
  server->Faults().Add(chain);
  http::Request post = Get("/prod/test/echo?q=1");
  post.method = http::Method::Post;
  post.headers.emplace_back("Content-Type", "application/json");
  post.body = "{\"n\":7}";
  const http::Reply atLimit = Fetch(post);
  ASSERT_EQ(atLimit.transportError, "");
  EXPECT_EQ(atLimit.status, 200);
  EXPECT_EQ(atLimit.redirectCount, 5);
  const auto data = nlohmann::json::parse(atLimit.body)["data"];
  EXPECT_EQ(data["method"], "POST") << "307 hops keep the method";
  EXPECT_EQ(data["body"], "{\"n\":7}") << "and the body";
  EXPECT_EQ(data["query"], "q=1");
  const auto log = server->Log().All();
  // Five redirected requests and the final one make six entries. The whole log is read, not one
  // path, so that every hop is checked for the key.
  ASSERT_EQ(log.size(), 6u);
  for (const auto& e : log) EXPECT_EQ(e.Header("ApiKey"), LoopbackServer::kApiKey) << e.path;

  // One hop more than the default allows: five are followed and the sixth 307 is not. The reply
  // keeps that 307 as its status beside the transport error, and ErrorText then gives the
  // transport error rather than the status line.
  chain.redirects = 6;
  server->Faults().Add(chain);
  const http::Reply past = Fetch(post);
  EXPECT_NE(past.transportError, "");
  EXPECT_EQ(past.status, 307);
  EXPECT_EQ(past.redirectCount, 5);
  EXPECT_EQ(past.ErrorText(), past.transportError);

  chain.redirects = 1;
  server->Faults().Add(chain);
  // Zero is a limit in its own right and does not stand for the default, so even a single hop
  // fails here.
  post.redirectLimit = 0;
  EXPECT_NE(Fetch(post).transportError, "") << "a limit of 0 follows none";
}

TEST_F(HttpClientTest, DroppedConnectionIsATransportErrorWithoutStatus) {
  Fault drop;
  drop.path = "/prod/test/echo";
  drop.drop = true;
  server->Faults().Add(drop);
  const http::Reply r = Fetch(Get("/prod/test/echo"));
  EXPECT_NE(r.transportError, "");
  // Status 0 means that no response head arrived. Together with timedOut being false, it tells a
  // dropped connection from an HTTP error and from a deadline.
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.body, "");
  EXPECT_FALSE(r.timedOut);
  const auto log = server->Log().All();
  ASSERT_EQ(log.size(), 1u);
  // The entry shows that the request did reach the server, so the error comes from the drop and
  // not from a failed connection or handshake.
  EXPECT_TRUE(log[0].dropped);
}

TEST_F(HttpClientTest, TimeOutEndsTheTransferAndTheServerSeesItLeave) {
  Fault slow;
  slow.path = "/prod/test/echo";
  // The delay is twice the time-out below, so the deadline strikes while the server is still
  // holding its answer back.
  slow.delay = 2s;
  server->Faults().Add(slow);
  http::Request r = Get("/prod/test/echo");
  r.timeout = 1s;
  const http::Reply reply = Fetch(r);
  EXPECT_TRUE(reply.timedOut);
  EXPECT_NE(reply.transportError, "");
  EXPECT_EQ(reply.status, 0);
  // Had the time-out not struck, the answer after the delay would be a 200.
  EXPECT_TRUE(server->Log().WaitUntil([](const auto& l) { return l.size() == 1 && l[0].aborted; }, kLongWait));
}

TEST_F(HttpClientTest, CancelCallsNothingBackAndTheServerSeesTheAbort) {
  Fault slow;
  slow.path = "/prod/test/echo";
  slow.delay = 3s;
  server->Faults().Add(slow);
  bool called = false;
  const http::TransferId id = client.Send(Get("/prod/test/echo"), [&](const http::Reply&) { called = true; });
  EXPECT_TRUE(client.IsRunning(id));
  // The cancel has to hit a request the server already has. Cancelled any earlier, the transfer
  // might never reach the server, and there would be no abort for it to log.
  ASSERT_TRUE(client.PumpUntil([&] { return server->Log().Size() == 1; }, kLongWait));
  const auto progress = client.ProgressOf(id);
  ASSERT_TRUE(progress.has_value());
  EXPECT_FALSE(progress->done);
  // The server is still holding its answer, so the transfer is running but has received nothing.
  EXPECT_EQ(progress->Download(), 0.0);

  EXPECT_TRUE(client.Cancel(id));
  // The first cancel makes the client forget the id, so a second one finds nothing to cancel and
  // says so. IsRunning and ProgressOf treat the id as unknown in the same way.
  EXPECT_FALSE(client.Cancel(id));
  EXPECT_FALSE(client.IsRunning(id));
  EXPECT_EQ(client.ProgressOf(id), std::nullopt);
  // Well before the delay ends, the server finds the client gone.
  EXPECT_TRUE(server->Log().WaitUntil([](const auto& l) { return l[0].aborted; }, 2s));
  // The condition is never true, so this pumps for the full 300ms and gives a stray callback the
  // chance to show itself.
  client.PumpUntil([] { return false; }, 300ms);
  EXPECT_FALSE(called);
  EXPECT_EQ(client.RunningCount(), 0u);
}

TEST_F(HttpClientTest, ACallbackThatCancelsAnotherTransferKeepsItSilent) {
  // Whichever answers first cancels the other, finished in the same pump or not.
  int calls = 0;
  http::TransferId ids[2] = {0, 0};
  for (int i = 0; i < 2; ++i) {
    // The other index is captured by value because i changes with the loop. The ids are captured
    // by reference because ids[1] is not yet known when the first callback is made; both are
    // filled in before the pumping starts.
    ids[i] = client.Send(Get("/prod/test/echo"), [&, other = 1 - i](const http::Reply&) {
      ++calls;
      client.Cancel(ids[other]);
    });
  }
  ASSERT_TRUE(client.PumpUntil([&] { return calls > 0; }, kLongWait));
  // Pumping goes on after the first answer, so that the second callback would be counted if the
  // cancel had not silenced it.
  client.PumpUntil([] { return false; }, 200ms);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(client.RunningCount(), 0u);
}

TEST_F(HttpClientTest, CancelAllDropsCallbacksWhoseOwnersCancelAsTheyGo) {
  // A request that aborts its own transfer, and another's, when it is destroyed.
  struct Aborting {
    http::Client* client = nullptr;
    http::TransferId ids[2] = {0, 0};
    // This runs when the last callback holding the owner is dropped, so it calls back into the
    // client while the client may be in the middle of dropping callbacks.
    ~Aborting() {
      for (http::TransferId id : ids) client->Cancel(id);
    }
  };
  Fault slow;
  slow.path = "/prod/test/echo";
  slow.delay = 3s;
  server->Faults().Add(slow);
  auto owner = std::make_shared<Aborting>();
  // The destructor uses this pointer without a check, so it is set before any callback shares the
  // owner.
  owner->client = &client;
  bool called = false;
  for (int i = 0; i < 2; ++i)
    owner->ids[i] = client.Send(Get("/prod/test/echo"), [&called, owner](const http::Reply&) { called = true; });
  // From here on only the two callbacks keep the owner alive, so its destructor runs inside the
  // client when the second of them is released.
  owner.reset();
  ASSERT_TRUE(client.PumpUntil([&] { return server->Log().Size() == 2; }, kLongWait));
  // Releasing the callbacks calls Cancel again for both ids from within CancelAll. CancelAll
  // therefore has to withstand changes to the client's transfers while it is clearing them.
  client.CancelAll();
  EXPECT_EQ(client.RunningCount(), 0u);
  client.PumpUntil([] { return false; }, 100ms);
  EXPECT_FALSE(called);
}

TEST_F(HttpClientTest, TwoConcurrentTransfersEachGetTheirOwnAnswer) {
  Fault slow;
  slow.path = "/prod/test/user";
  slow.delay = 400ms;
  // The slow answer differs from the echo in both status and body. The first callback records its
  // body and the second its status, so a mix-up of replies would show in the recorded values, and
  // the order shows that the later request was not held up by the earlier one.
  slow.status = 202;
  slow.body = "slow";
  server->Faults().Add(slow);
  std::vector<std::string> order;
  client.Send(Get("/prod/test/user"), [&](const http::Reply& r) { order.push_back(r.body); });
  client.Send(Get("/prod/test/echo"), [&](const http::Reply& r) { order.push_back(std::to_string(r.status)); });
  // Both transfers count as running as soon as Send returns, before anything has been pumped.
  EXPECT_EQ(client.RunningCount(), 2u);
  ASSERT_TRUE(client.PumpUntil([&] { return order.size() == 2; }, kLongWait));
  EXPECT_EQ(order, (std::vector<std::string>{"200", "slow"}));
}

TEST_F(HttpClientTest, ABurstStartsAtMostOneHandshakePerPumpAndACancelledQueuedTransferStaysSilent) {
  // This server closes every connection after its reply: each request is a handshake.
  constexpr int kCount = 8;
  int answered = 0;
  bool cancelledCalled = false;
  for (int i = 0; i < kCount; ++i) {
    client.Send(Get("/prod/test/echo"), [&](const http::Reply& r) {
      EXPECT_EQ(r.status, 200) << r.ErrorText();
      ++answered;
    });
  }
  // This one is cancelled before the first pump, while it is still waiting behind the other eight.
  const http::TransferId dropped = client.Send(Get("/prod/test/echo"), [&](const http::Reply&) { cancelledCalled = true; });
  EXPECT_TRUE(client.Cancel(dropped));
  int pumps = 0;
  const auto deadline = std::chrono::steady_clock::now() + kLongWait;
  while (answered < kCount && std::chrono::steady_clock::now() < deadline) {
    client.Pump();
    ++pumps;
    // As each request needs a connection of its own, the server can have logged no more requests
    // than handshakes were allowed so far. With one handshake per pump, three pumps allow at most
    // three entries.
    EXPECT_LE(server->Log().Size(), static_cast<size_t>(pumps * http::Client::kHandshakesPerPump));
    client.Wait(5ms);
  }
  EXPECT_EQ(answered, kCount);
  EXPECT_FALSE(cancelledCalled);
  EXPECT_EQ(client.RunningCount(), 0u);
}

TEST(HttpClientReuse, ABurstToOneOriginSharesAFewKeptConnections) {
  gameserver::Options options;
  // The allowance is far above the 60 requests sent here, so the server does not end a connection
  // for having served too many.
  options.requestsPerConnection = 1000;
  LoopbackServer server(options);
  http::Client client{http::ClientOptions{server->CaFile().string()}};
  http::Request r;
  r.url = server->Url(Area::Game) + "/test/echo";
  r.headers = {{"ApiKey", LoopbackServer::kApiKey}};
  for (int round = 0; round < 2; ++round) {
    int answered = 0;
    for (int i = 0; i < 30; ++i) {
      client.Send(r, [&](const http::Reply& reply) {
        EXPECT_EQ(reply.status, 200) << reply.ErrorText();
        ++answered;
      });
    }
    // The first round is answered in full before the second starts, so its connections are idle
    // and can be taken up again.
    ASSERT_TRUE(client.PumpUntil([&] { return answered == 30; }, kLongWait));
  }
  // The client's port identifies a connection: requests logged with the same remote port came over
  // the same one, so the size of the set is the number of connections opened.
  std::set<int> ports;
  for (const auto& e : server->Log().All()) ports.insert(e.remotePort);
  EXPECT_EQ(server->Log().Size(), 60u);
  EXPECT_LE(ports.size(), static_cast<size_t>(http::Client::kConnectionsPerOrigin)) << "the second round reuses the first's";
}

TEST_F(HttpClientTest, TlsIsRefusedWithoutTheLoopbackAuthority) {
  http::Client plain;
  const http::Reply r = Fetch(plain, Get("/prod/test/echo"));
  EXPECT_NE(r.transportError, "");
  EXPECT_EQ(r.status, 0);

  // Another server's authority does not vouch for this one either.
  LoopbackServer other;
  http::Client wrong(http::ClientOptions{other->CaFile().string()});
  EXPECT_NE(Fetch(wrong, Get("/prod/test/echo")).transportError, "");

  // An authority file that does not exist raises nothing when the client is built. It shows as a
  // transport error in the reply, like any other failed handshake.
  http::Client missing(http::ClientOptions{(server.Folder() / "none.pem").string()});
  EXPECT_NE(Fetch(missing, Get("/prod/test/echo")).transportError, "");
  EXPECT_EQ(server->Log().Size(), 0u) << "no request passed the handshake";

  // The authority names the loopback server by its address and by localhost.
  http::Request byName = Get("/prod/test/echo");
  byName.url = "https://localhost:" + std::to_string(server->Port()) + "/prod/test/echo";
  EXPECT_EQ(Fetch(byName).status, 200);
}

TEST_F(HttpClientTest, LoopbackAddressesNeverGoThroughAProxy) {
  struct Env {
    std::string name;
    std::optional<std::string> old;
  };
  std::vector<Env> saved;
  // All the spellings are cleared first. A no_proxy left over from the environment could exempt
  // the loopback address and let the test pass without the client's own rule.
  for (const char* name : {"https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY", "no_proxy", "NO_PROXY"}) {
    const char* v = std::getenv(name);
    // The optional keeps a variable that was unset apart from one set to an empty string, so each
    // can be put back as it was.
    saved.push_back({name, v ? std::optional<std::string>(v) : std::nullopt});
    unsetenv(name);
  }
  // A proxy that is not there: whatever goes through it fails to connect.
  setenv("https_proxy", "http://127.0.0.1:9", 1);
  // This is an EXPECT and not an ASSERT, because an early return would skip the restoring below
  // and leave the dead proxy set for the rest of the process.
  EXPECT_EQ(Fetch(Get("/prod/test/echo")).status, 200);
  for (const auto& e : saved) {
    if (e.old) {
      setenv(e.name.c_str(), e.old->c_str(), 1);
    } else {
      unsetenv(e.name.c_str());
    }
  }
}

TEST(HttpClient, LoopbackUrls) {
  for (const char* url : {"https://127.0.0.1:1/x", "http://127.5.6.7/", "https://localhost/", "https://LOCALHOST:9",
                          "https://a.localhost/", "https://[::1]:8/p"}) {
    EXPECT_TRUE(http::Client::IsLoopbackUrl(url)) << url;
  }
  // These are near misses: the first address past the 127 block, localhost as a leading label of
  // another domain, and the neighbour of ::1. Text that is no URL gives false, not an error.
  for (const char* url : {"https://128.0.0.1/", "https://example.org/", "https://localhost.example.org/",
                          "https://[::2]/", "not a url", ""}) {
    EXPECT_FALSE(http::Client::IsLoopbackUrl(url)) << url;
  }
}

TEST(HttpClient, AMalformedRequestAnswersWithATransportError) {
  http::Client client;
  std::optional<http::Reply> reply;
  http::Request r;
  r.url = "ftp://127.0.0.1/file";
  client.Send(r, [&](const http::Reply& got) { reply = got; });
  // The refusal arrives through the callback like any other reply, so a caller needs only one path
  // for failures.
  ASSERT_TRUE(client.PumpUntil([&] { return reply.has_value(); }, kLongWait));
  EXPECT_NE(reply->transportError, "");
  EXPECT_EQ(reply->status, 0);
}

TEST(HttpService, AfterQuietFramesASentRequestIsStillPumpedByTheFrames) {
  platform::engine::Engine engine;
  http::Client& client = http::HttpService::Get();
  for (int i = 0; i < 3; ++i) engine.Frame();
  // Three frames without a transfer are enough for the service to drop out of the frame update,
  // which is the state the Send below has to end.
  EXPECT_FALSE(engine.IsServiceAwake(engine.GetService<http::HttpService>(), platform::engine::kFrameUpdate))
      << "nothing to pump: the service left the frame";
  std::optional<http::Reply> reply;
  http::Request r;
  r.url = "ftp://127.0.0.1/file";  // answers with an error, without a server
  client.Send(r, [&](const http::Reply& got) { reply = got; });
  const auto deadline = std::chrono::steady_clock::now() + kLongWait;
  // The loop never calls Pump itself. The answer depends on Send having woken the service, so that
  // engine.Frame pumps the client again.
  while (!reply && std::chrono::steady_clock::now() < deadline) {
    engine.Frame();
    if (!reply) client.Wait(20ms);
  }
  ASSERT_TRUE(reply.has_value());
  EXPECT_NE(reply->transportError, "");
}

TEST(HttpService, TheEngineFrameLoopPumpsTheClientWithTheSettingsAuthority) {
  LoopbackServer server;
  auto& settings = platform::config::Settings::Instance();
  // The settings are shared by the whole process, so the old value is kept and put back once the
  // engine is gone.
  const auto before = settings.Get("server.ca_file");
  // This is set before the engine is built, so that the service's client finds the authority when
  // it takes its options.
  settings.Set("server.ca_file", server->CaFile().string());
  {
    platform::engine::Engine engine;
    http::Client& client = http::HttpService::Get();
    EXPECT_EQ(client.Options().caFile, server->CaFile().string());
    std::optional<long> status;
    http::Request r;
    r.url = server->Url(Area::Game) + "/test/echo";
    r.headers = {{"ApiKey", LoopbackServer::kApiKey}};
    client.Send(r, [&](const http::Reply& reply) { status = reply.status; });
    client.Pump();
    EXPECT_FALSE(status.has_value()) << "answers arrive in a later frame";
    const auto deadline = std::chrono::steady_clock::now() + kLongWait;
    while (!status && std::chrono::steady_clock::now() < deadline) {
      client.Wait(20ms);
      engine.Frame();
    }
    EXPECT_EQ(status, 200);

    // This request is neither pumped nor waited for, so it is still running when the engine shuts
    // down.
    bool called = false;
    client.Send(r, [&](const http::Reply&) { called = true; });
    engine.Shutdown();
    EXPECT_EQ(client.RunningCount(), 0u) << "shutting down drops what still runs";
    EXPECT_FALSE(called);
  }
  settings.Set("server.ca_file", before.value_or(""));
}

}  // namespace
