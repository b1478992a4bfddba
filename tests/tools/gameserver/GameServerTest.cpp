// The loopback game server: envelope, credential checks, fault script, log, TLS files
// and state, seen through the platform's HTTP client.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "gameserver/Loopback.h"
#include "gameserver/Tls.h"
#include "platform/http/Http.h"

namespace http = platform::http;
using gameserver::Area;
using gameserver::Fault;
using gameserver::FaultScript;
using gameserver::LoopbackServer;
using nlohmann::json;
using namespace std::chrono_literals;

namespace {

// Reads the bytes unchanged, so certificate files can be compared exactly before and after a
// restart.
std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs each test against a fresh server. The client is declared after it because it needs the
// server's CA file, and it is destroyed first.
class GameServerTest : public ::testing::Test {
 protected:
  LoopbackServer server;
  http::Client client{http::ClientOptions{server->CaFile().string()}};

  // Waits for one answer and also expects that the transport itself worked, so error statuses such
  // as 404 or 500 pass through for the test to judge. A test of a dropped connection cannot use
  // it, as the transport error would be recorded as a failure.
  http::Reply Send(http::Method method, const std::string& path, http::Headers headers, std::string body = {}) {
    http::Request r;
    r.method = method;
    r.url = server->RootUrl() + path;
    r.headers = std::move(headers);
    r.body = std::move(body);
    std::optional<http::Reply> reply;
    client.Send(std::move(r), [&](const http::Reply& got) { reply = got; });
    EXPECT_TRUE(client.PumpUntil([&] { return reply.has_value(); }, 10s));
    EXPECT_EQ(reply.value_or(http::Reply{}).transportError, "") << path;
    return reply.value_or(http::Reply{});
  }
  http::Reply Get(const std::string& path, http::Headers headers = {}) {
    return Send(http::Method::Get, path, std::move(headers));
  }
};

TEST_F(GameServerTest, CredentialChecksOfEachKind) {
  // One token for each area, so that the rows can present a real token to an area that did not
  // issue it.
  const std::string game = server->IssueLoginToken(Area::Game, "u-game");
  const std::string coop = server->IssueLoginToken(Area::Cooperation, "u-coop");
  const std::string id = server->IssueLoginToken(Area::Identity, "u-id");
  struct Row {
    std::string path;
    http::Headers headers;
    int status;
    std::optional<int> errCode;  // under "errCode"; nothing for a 200
    std::string userId;
  };
  // A path that needs an API key refuses with 403 and 40300, one that needs a login with 401 and
  // 40100. Keys and tokens hold for their own area: the cooperation token opens /prod-v3/test/user
  // but not /prod/test/user. The header counts too, Auth for the user paths and Authorization for
  // the identity path.
  const std::vector<Row> rows = {
      {"/prod/test/echo", {{"ApiKey", LoopbackServer::kApiKey}}, 200, {}, ""},
      {"/prod/test/echo", {}, 403, 40300, ""},
      {"/prod/test/echo", {{"ApiKey", "TestApiKey0000000000000000000000000b"}}, 403, 40300, ""},
      {"/prod/test/echo", {{"ApiKey", LoopbackServer::kCooperationApiKey}}, 403, 40300, ""},
      {"/prod-v3/test/echo", {{"ApiKey", LoopbackServer::kCooperationApiKey}}, 200, {}, ""},
      {"/prod-v3/test/echo", {{"ApiKey", LoopbackServer::kApiKey}}, 403, 40300, ""},
      {"/debug/test/echo", {{"ApiKey", LoopbackServer::kDebugApiKey}}, 200, {}, ""},
      {"/prod/test/user", {{"Auth", game}}, 200, {}, "u-game"},
      {"/prod/test/user", {}, 401, 40100, ""},
      // The API key alone never grants a token path, in either header.
      {"/prod/test/user", {{"ApiKey", LoopbackServer::kApiKey}}, 401, 40100, ""},
      {"/prod/test/user", {{"Auth", LoopbackServer::kApiKey}}, 401, 40100, ""},
      {"/prod/test/user", {{"Auth", coop}}, 401, 40100, ""},
      {"/prod/test/user", {{"Auth", game + "0"}}, 401, 40100, ""},
      {"/prod/test/user", {{"Authorization", game}}, 401, 40100, ""},
      {"/prod-v3/test/user", {{"Auth", coop}}, 200, {}, "u-coop"},
      {"/prod-v3/test/user", {{"Auth", game}}, 401, 40100, ""},
      {"/prod/test/id", {{"Authorization", id}}, 200, {}, "u-id"},
      {"/prod/test/id", {{"Authorization", game}}, 401, 40100, ""},
      {"/prod/test/id", {{"Auth", id}}, 401, 40100, ""},
  };
  for (const Row& row : rows) {
    const http::Reply r = Get(row.path, row.headers);
    EXPECT_EQ(r.status, row.status) << row.path << " " << (row.headers.empty() ? "" : row.headers[0].first);
    const json body = json::parse(r.body, nullptr, false);
    if (row.errCode) {
      // Compares the whole body, so a refusal that carried anything beside its code would fail.
      EXPECT_EQ(body, json({{"errCode", *row.errCode}})) << row.path;
    } else {
      // Fatal, because the lookup below expects the object to be there.
      ASSERT_TRUE(body.contains("data")) << row.path;
      if (!row.userId.empty()) {
        EXPECT_EQ(body["data"]["userId"], row.userId);
      }
    }
  }
  EXPECT_EQ(server->VerifyLoginToken(Area::Game, game), "u-game");
  EXPECT_EQ(server->VerifyLoginToken(Area::Game, ""), std::nullopt);
}

TEST(GameServerTokens, ExpiredTokensAreRefusedAndOnlyDigestsAreStored) {
  gameserver::Options options;
  // With a lifetime of zero a token has already expired when it is issued, so the test needs no
  // waiting.
  options.tokenLifetime = 0s;
  LoopbackServer server(options);
  const std::string token = server->IssueLoginToken(Area::Game, "u1");
  EXPECT_EQ(token.size(), 64u);
  EXPECT_EQ(server->VerifyLoginToken(Area::Game, token), std::nullopt);
  const auto rows = server->Db().Query("SELECT digest, user_id FROM login_tokens");
  ASSERT_EQ(rows.size(), 1u);
  // The table must hold the SHA-256 of the token, so someone who reads the database cannot present
  // what is found there. Checking a token means hashing it and looking for the digest.
  EXPECT_EQ(gameserver::Database::Text(rows[0][0]), gameserver::Sha256Hex(token));
  EXPECT_NE(gameserver::Database::Text(rows[0][0]), token);
}

TEST_F(GameServerTest, EnvelopeAndRouting) {
  // Covers three things at once: the area prefix is cut from the path, "a%20b" is decoded to "a
  // b", and the parameters come back as pairs in the order they were sent.
  const json echo = json::parse(Get("/prod/test/echo?x=a%20b&y=1", {{"ApiKey", LoopbackServer::kApiKey}}).body);
  EXPECT_EQ(echo["data"]["path"], "/test/echo");
  EXPECT_EQ(echo["data"]["params"], json::parse(R"([["x","a b"],["y","1"]])"));

  // The identity server answers without an envelope, its errors in OAuth2's form.
  const http::Reply identity = Send(http::Method::Post, "/oauth2/test/echo?code=c+d&grant_type=authorization_code",
                                    {{"Content-Type", "application/x-www-form-urlencoded"}});
  const json id = json::parse(identity.body);
  EXPECT_EQ(id["method"], "POST");
  EXPECT_EQ(id["path"], "/oauth2/test/echo");
  EXPECT_EQ(id["params"][0], json::parse(R"(["code","c d"])"));
  EXPECT_FALSE(id.contains("data"));
  const http::Reply idMissing = Get("/oauth2/none");
  EXPECT_EQ(idMissing.status, 404);
  EXPECT_EQ(json::parse(idMissing.body), json({{"error", "not_found"}}));

  const http::Reply missing = Get("/prod/none", {{"ApiKey", LoopbackServer::kApiKey}});
  EXPECT_EQ(missing.status, 404);
  EXPECT_EQ(json::parse(missing.body), json({{"errCode", 40400}}));
  // The bare prefix with nothing after it must get a plain 404, not a match on some route.
  EXPECT_EQ(Get("/prod-v3", {}).status, 404);

  // The content type announces JSON, so a body that cannot be parsed is answered with 400 and
  // 40000, even on a path that merely echoes.
  const http::Reply notJson = Send(http::Method::Post, "/prod/test/echo",
                                   {{"ApiKey", LoopbackServer::kApiKey}, {"Content-Type", "application/json"}}, "{oops");
  EXPECT_EQ(notJson.status, 400);
  EXPECT_EQ(json::parse(notJson.body), json({{"errCode", 40000}}));

  // An area path of its own, with a handler that fails.
  server->Route(Area::Cooperation, "POST", "/boom", gameserver::Credential::None,
                [](gameserver::Call&) -> gameserver::Answer { throw std::runtime_error("boom"); });
  // Shows that a handler gets the body already parsed as c.json, and that Data wraps its answer
  // under "data".
  server->Route(Area::Cooperation, "POST", "/sum", gameserver::Credential::None, [](gameserver::Call& c) {
    return gameserver::Data({{"sum", c.json["a"].get<int>() + c.json["b"].get<int>()}});
  });
  const http::Reply boom = Send(http::Method::Post, "/prod-v3/boom", {});
  EXPECT_EQ(boom.status, 500);
  EXPECT_EQ(json::parse(boom.body), json({{"errCode", 50000}}));
  const http::Reply sum = Send(http::Method::Post, "/prod-v3/sum", {{"Content-Type", "application/json"}}, R"({"a":2,"b":3})");
  EXPECT_EQ(json::parse(sum.body), json({{"data", {{"sum", 5}}}}));
  EXPECT_EQ(Get("/prod-v3/sum").status, 404) << "routes are by method";
}

TEST_F(GameServerTest, FaultRulesCountUsesFilterByMethodAndApplyInOrder) {
  const http::Headers key = {{"ApiKey", LoopbackServer::kApiKey}};
  // No method is set, so this rule applies to GET and POST alike and both use up its two turns.
  Fault twice;
  twice.path = "/prod/test/echo";
  twice.status = 500;
  twice.count = 2;
  Fault postOnly;
  postOnly.path = "/prod/test/echo";
  postOnly.method = "POST";
  postOnly.status = 418;
  postOnly.body = "{}";
  postOnly.count = 1;
  // Has no count, so it is not used up. The loop below gets 503 each time until the rules are
  // cleared.
  Fault always;
  always.path = "/prod/test/echo";
  always.status = 503;
  // Added before the broader rule because the first matching rule with turns left is used; the
  // other way round, the POST would get 500 before 418.
  server->Faults().Add(postOnly);
  server->Faults().Add(twice);
  // The GET skips the POST rule and takes the first 500. The first POST uses the 418, the second
  // takes the last 500, and the next GET finds nothing left and reaches the real handler.
  EXPECT_EQ(Get("/prod/test/echo", key).status, 500);
  EXPECT_EQ(Send(http::Method::Post, "/prod/test/echo", key).status, 418);
  EXPECT_EQ(Send(http::Method::Post, "/prod/test/echo", key).status, 500);
  EXPECT_EQ(Get("/prod/test/echo", key).status, 200) << "both rules used up";
  server->Faults().Add(always);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Get("/prod/test/echo", key).status, 503);
  EXPECT_EQ(Get("/prod/test/echo?q=1", key).status, 503) << "the query does not matter";
  // Rules match the full path with its area prefix, so the same path in the cooperation area is
  // untouched.
  EXPECT_EQ(Get("/prod-v3/test/echo", {{"ApiKey", LoopbackServer::kCooperationApiKey}}).status, 200);
  server->Faults().Clear();
  EXPECT_EQ(Get("/prod/test/echo", key).status, 200);

  // A fault answers before the credential check: the script stands for the server.
  Fault body;
  body.path = "/prod/test/user";
  body.body = R"({"data": null})";
  body.count = 1;
  server->Faults().Add(body);
  // The request carries no token and the path needs one, so without the fault this would be a 401.
  // The rule names no status, which gives 200.
  const http::Reply r = Get("/prod/test/user");
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.body, R"({"data": null})");

  // A chain's end gets the rest of its fault.
  Fault chained;
  chained.path = "/prod/test/echo";
  chained.redirects = 2;
  chained.status = 404;
  chained.count = 1;
  server->Faults().Add(chained);
  // Cleared so that the entries counted below belong to this one request and its redirects.
  server->Log().Clear();
  const http::Reply end = Get("/prod/test/echo", key);
  EXPECT_EQ(end.status, 404);
  EXPECT_EQ(end.redirectCount, 2);
  const auto log = server->Log().All();
  // Two redirects and the final answer make three entries: 307, 307 and 404. Fatal, because the
  // entries are read by index next.
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0].status, 307);
  EXPECT_EQ(log[2].status, 404);
}

TEST(FaultScriptText, LoadsTheFileFormAndRefusesMalformedScripts) {
  FaultScript script;
  std::string error;
  // Sets each field the file form knows in the first rule, and leaves all but the path out of the
  // second to show the defaults.
  ASSERT_TRUE(script.LoadText(R"([{"path": "/prod/a", "method": "GET", "status": 500, "body": "<html></html>",
                                  "content_type": "text/html", "delay_ms": 2000, "redirects": 6, "drop": true,
                                  "count": 3}, {"path": "/prod/b"}])",
                              &error))
      << error;
  EXPECT_EQ(script.Size(), 2u);
  const auto a = script.Take("GET", "/prod/a");
  ASSERT_TRUE(a.has_value());
  EXPECT_EQ(a->status, 500);
  EXPECT_EQ(a->body, "<html></html>");
  EXPECT_EQ(a->contentType, "text/html");
  EXPECT_EQ(a->delay, 2000ms);
  EXPECT_EQ(a->redirects, 6);
  EXPECT_TRUE(a->drop);
  // The count reads as written in the script, 3, although this first take has been made.
  EXPECT_EQ(a->count, 3);
  EXPECT_FALSE(script.Take("POST", "/prod/a").has_value());
  // A rule without a method answers any method, and one without a count has -1, which stands for
  // no limit.
  EXPECT_EQ(script.Take("POST", "/prod/b")->count, -1);
  EXPECT_TRUE(script.LoadText(R"({"faults": [{"path": "/x", "count": 1}]})", &error)) << error;
  // One rule and not three: loading a script replaces the rules and does not add to them. This
  // form wraps the list in an object under "faults".
  EXPECT_EQ(script.Size(), 1u);

  // Each script breaks one rule: not JSON, no list, an entry that is not an object, no path, a
  // path without its leading slash, a misspelled key, a status of 99, a count of zero, a negative
  // delay, and text where true or false belongs. An unknown key is refused so that a typing error
  // does not turn into a fault with default values.
  for (const char* bad : {"nope", "{}", R"({"faults": 3})", R"([3])", R"([{"status": 500}])", R"([{"path": "x"}])",
                          R"([{"path": "/x", "satus": 500}])", R"([{"path": "/x", "status": 99}])",
                          R"([{"path": "/x", "count": 0}])", R"([{"path": "/x", "delay_ms": -1}])",
                          R"([{"path": "/x", "drop": "yes"}])"}) {
    EXPECT_FALSE(script.LoadText(bad, &error)) << bad;
    EXPECT_FALSE(error.empty());
  }
  EXPECT_EQ(script.Size(), 1u) << "a malformed script leaves the rules as they were";
}

TEST(GameServerFiles, FaultFileTlsFilesAndStateSurviveARestart) {
  // Lends its folder and TLS files to the servers started below, which then have to cope with
  // files made by an earlier run.
  LoopbackServer first;
  const auto dir = first.Folder();
  const auto tls = dir / "tls";
  const auto db = dir / "state.sqlite";
  {
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before a server reads it.
    std::ofstream(dir / "faults.json") << R"([{"path": "/prod/test/echo", "status": 502, "count": 1}])";
  }
  struct stat st {};
  ASSERT_EQ(stat((tls / "ca-key.pem").c_str(), &st), 0);
  // Private keys must be readable and writable by their owner alone; the mask leaves out the file
  // type bits.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ASSERT_EQ(stat((tls / "server-key.pem").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  // Kept as whole texts, so that the later comparisons show whether a file was reused or made
  // again.
  const std::string ca = ReadAll(tls / "ca.pem");
  const std::string cert = ReadAll(tls / "server.pem");
  first->Stop();

  std::string token;
  {
    // The inner block ends this server's life before the next one opens the same database, so the
    // token below can come from nowhere but the file.
    gameserver::Options o;
    o.tlsDir = tls;
    o.database = db;
    o.faultFile = dir / "faults.json";
    o.apiKey = LoopbackServer::kApiKey;
    gameserver::GameServer s(o);
    s.Start();
    token = s.IssueLoginToken(Area::Game, "keeper");
    http::Client c(http::ClientOptions{s.CaFile().string()});
    std::optional<long> status;
    http::Request r;
    r.url = s.Url(Area::Game) + "/test/echo";
    r.headers = {{"ApiKey", LoopbackServer::kApiKey}};
    c.Send(r, [&](const http::Reply& reply) { status = reply.status; });
    ASSERT_TRUE(c.PumpUntil([&] { return status.has_value(); }, 10s));
    EXPECT_EQ(status, 502) << "the fault file plays from the start";
  }
  EXPECT_EQ(ReadAll(tls / "ca.pem"), ca) << "the authority is made once";
  EXPECT_EQ(ReadAll(tls / "server.pem"), cert);

  // Only the certificate goes; the authority and its key stay. The next start must therefore make
  // a new certificate while ca.pem remains byte for byte the same, and clients that trust that
  // authority keep working.
  std::filesystem::remove(tls / "server.pem");
  gameserver::Options o;
  o.tlsDir = tls;
  o.database = db;
  gameserver::GameServer again(o);
  again.Start();
  // Verified by a different server object than the one that issued it, which is what a restart
  // amounts to.
  EXPECT_EQ(again.VerifyLoginToken(Area::Game, token), "keeper") << "state lives in the database file";
  EXPECT_EQ(ReadAll(tls / "ca.pem"), ca);
  EXPECT_NE(ReadAll(tls / "server.pem"), cert) << "a missing certificate is made anew under the same authority";
  again.Stop();

  // Without its private key an authority cannot sign a new certificate, so keeping the old ca.pem
  // would be of no use. Clients have to read the new file after this.
  std::filesystem::remove(tls / "ca-key.pem");
  gameserver::EnsureTlsFiles(tls);
  EXPECT_NE(ReadAll(tls / "ca.pem"), ca) << "an authority without its key is replaced";
}

TEST(GameServerFiles, ABadFaultFileStopsTheStart) {
  LoopbackServer scratch;
  {
    // The text is valid JSON, but the path is a number, so the failure comes from checking the
    // rule and not from parsing.
    std::ofstream(scratch.Folder() / "bad.json") << "[{\"path\": 1}]";
  }
  gameserver::Options o;
  o.tlsDir = scratch.Folder() / "tls";
  o.faultFile = scratch.Folder() / "bad.json";
  gameserver::GameServer s(o);
  // The constructor accepts the options and the file is read in Start, so that is where a bad
  // script is reported. The server must not be left running without the faults it was asked to
  // play.
  EXPECT_THROW(s.Start(), std::runtime_error);
  EXPECT_FALSE(s.IsRunning());
}

}  // namespace

namespace {

// The transfer requests carry only the API key, a user id and an 8-character id: five
// wrong ids in a row refuse that user id's transfer for an hour, the right one included;
// another user id is not held by it, and the right id before the fifth clears the count.
TEST_F(GameServerTest, FiveWrongTransferIdsRefuseTheUserIdsTransferForAnHour) {
  // Writes the accounts and their transfer ids straight into the tables, so the test knows the
  // right ids: ab12cd34 for u1 and ef56ab78 for u2.
  server->Db().Query("INSERT INTO accounts (area, user_id, password) VALUES (0, 'u1', 'pw1'), (0, 'u2', 'pw2')");
  server->Db().Query("INSERT INTO transfers (user_id, tid) VALUES ('u1', 'ab12cd34'), ('u2', 'ef56ab78')");
  // Returns the error code, or 0 for an answer without one, so that each attempt below reads as a
  // single number.
  auto transfer = [&](const std::string& id, const std::string& tid) {
    const http::Reply r = Send(http::Method::Post, "/prod/users/migrations/transfer",
                               {{"ApiKey", LoopbackServer::kApiKey}, {"Content-Type", "application/json"}},
                               json{{"id", id}, {"tid", tid}}.dump());
    const json body = json::parse(r.body, nullptr, false);
    return body.contains("errCode") ? body["errCode"].get<int>() : 0;
  };
  // Four wrong ids stay one short of the limit. The right one after them clears the count;
  // otherwise the first wrong id of the next loop would be the fifth.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(transfer("u1", "00000000"), 40012) << i;
  EXPECT_EQ(transfer("u1", "ab12cd34"), 0) << "the right id before the fifth wrong one";
  // The fifth wrong id is still answered 40012 like the others. The refusal, 40029, shows from the
  // following attempt on.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(transfer("u1", "0000000" + std::to_string(i)), 40012) << i;
  EXPECT_EQ(transfer("u1", "ab12cd34"), 40029) << "the sixth, right or not, within the hour";
  // A wrong id gets the same 40029 as the right one, so the answers during the hour do not tell a
  // caller which of the two was sent.
  EXPECT_EQ(transfer("u1", "11111111"), 40029);
  EXPECT_EQ(transfer("u2", "ef56ab78"), 0) << "another user id is not held";
  // An hour later the right id is taken again.
  server->Db().Query("UPDATE transfer_guesses SET locked_until = 1 WHERE user_id = 'u1'");
  EXPECT_EQ(transfer("u1", "ab12cd34"), 0);
}

}  // namespace
