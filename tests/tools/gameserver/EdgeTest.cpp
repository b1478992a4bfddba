// The loopback server under hostile callers: receipts replayed, accounts re-created,
// sign-ups at once, oversized bodies, slow peers, a taken port and its own secrets.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "gameserver/AppArea.h"
#include "gameserver/CooperationArea.h"
#include "gameserver/Loopback.h"
#include "gameserver/ShopArea.h"
#include "gameserver/Tls.h"
#include "platform/http/Http.h"
#include "platform/sdk/StorePurchasing.h"
#include "support/TestBed.h"

namespace http = platform::http;
using gameserver::Area;
using gameserver::LoopbackServer;
using nlohmann::json;
using namespace std::chrono_literals;

namespace {

// Rounds of the heavier trials: one in CI, more on request.
int Trials() {
  // atoi gives 0 for text that is not a number, and max lifts that to 1, so a mistyped value still
  // runs one round: "5" gives 5 rounds, "abc" gives 1.
  if (const char* env = std::getenv("ORVANE_EDGE_TRIALS")) return std::max(1, std::atoi(env));
  return 1;
}

// Reads the bytes unchanged. A file that cannot be opened gives an empty string, so a caller's
// search for some text in it fails rather than throws.
std::string ReadWhole(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Gives each test a server with default options and a client that trusts its certificate
// authority. A test that needs other options calls Start again, which replaces both.
class EdgeTest : public orvane_test::TestBed {
 protected:
  EdgeTest() : TestBed(false) {}

  // The new server is made before the old one is released, and the client must follow because it
  // is tied to one server's CA file. Tokens issued by the earlier server are not carried over, so
  // issue them after this call.
  void Start(gameserver::Options options = {}) {
    server = std::make_unique<LoopbackServer>(std::move(options));
    client = std::make_unique<http::Client>(http::ClientOptions{(*server)->CaFile().string()});
  }
  void SetUp() override {
    TestBed::SetUp();
    Start();
  }
  void TearDown() override {
    // The client goes before the server it talks to, and both before the test bed is taken down.
    client.reset();
    server.reset();
    TestBed::TearDown();
  }

  // The path includes the area's prefix, such as /prod or /prod-v3, since it is appended to the
  // root URL.
  http::Request Post(const std::string& path, http::Headers headers, std::string body) {
    http::Request r;
    r.method = http::Method::Post;
    r.url = (*server)->RootUrl() + path;
    r.headers = std::move(headers);
    r.headers.emplace_back("Content-Type", "application/json");
    r.body = std::move(body);
    return r;
  }
  http::Reply Exchange(http::Request r) {
    std::optional<http::Reply> reply;
    client->Send(std::move(r), [&](const http::Reply& got) { reply = got; });
    EXPECT_TRUE(client->PumpUntil([&] { return reply.has_value(); }, 20s));
    // A timeout has already been recorded as a failure; the empty reply lets the test go on
    // without reading an unset optional.
    return reply.value_or(http::Reply{});
  }
  // "ok", or "code N" of an error reply.
  static std::string Outcome(const http::Reply& r) {
    if (r.status == 200) return "ok";
    const auto doc = json::parse(r.body, nullptr, false);
    return doc.is_object() && doc.contains("errCode") ? "code " + doc["errCode"].dump() : "status " + std::to_string(r.status);
  }

  std::unique_ptr<LoopbackServer> server;
  std::unique_ptr<http::Client> client;
};

TEST_F(EdgeTest, AReceiptIsGrantedOncePerSignedOrderAndOnlyToItsBuyer) {
  const std::string alice = (*server)->IssueLoginToken(Area::Game, "alice");
  const std::string bob = (*server)->IssueLoginToken(Area::Game, "bob");
  const std::string key = LoopbackServer::kReceiptKey;
  // Sends just the Payload of the signed receipt, with tid and pid chosen by the caller, so a row
  // can claim an order or product other than the one that was signed.
  auto receipt = [&](const std::string& token, const std::string& tid, const std::string& pid,
                     const std::string& signedReceipt) {
    const json store = json::parse(signedReceipt);
    const json body = {{"tid", tid}, {"pid", pid}, {"store", 1}, {"payload", store["Payload"]}};
    return Outcome(Exchange(Post("/prod/users/receipt", {{"Auth", token}}, body.dump())));
  };
  const std::string order1 = gameserver::MakeReceipt(key, "GooglePlay", "gems", "GPA.1");
  // The last argument ties this order to alice. The other orders name no buyer, so the account
  // that first uses them gets them.
  const std::string order2 = gameserver::MakeReceipt(key, "GooglePlay", "gems", "GPA.2", "alice");
  const std::string order3 = gameserver::MakeReceipt(key, "GooglePlay", "gems", "GPA.3");
  std::string forged = gameserver::MakeReceipt("not the store's key", "GooglePlay", "gems", "GPA.4");
  struct Row {
    const char* what;
    const std::string& token;
    std::string tid;
    std::string pid;
    const std::string& receipt;
    std::string expected;
  };
  // The rows share one server and their order matters. An order already granted answers 40025,
  // while one that does not fit its claim answers 21002. GPA.2 is refused to bob and then granted
  // to alice, and GPA.3 is refused twice and then granted, so a refusal must not use an order up.
  const Row rows[] = {
      {"a new order under its own id", alice, "GPA.1", "gems", order1, "ok"},
      {"the same order under a new tid", alice, "GPA.1-again", "gems", order1, "code 40025"},
      {"the same order by another account", bob, "GPA.1", "gems", order1, "code 40025"},
      {"another account's order, first use", bob, "GPA.2", "gems", order2, "code 21002"},
      {"its buyer's order", alice, "GPA.2", "gems", order2, "ok"},
      {"a tid that is not the signed order", alice, "GPA.other", "gems", order3, "code 21002"},
      {"another product", alice, "GPA.3", "crystals", order3, "code 21002"},
      {"the order once its tid matches", alice, "GPA.3", "gems", order3, "ok"},
      {"a forged signature", alice, "GPA.4", "gems", forged, "code 21002"},
  };
  for (const Row& row : rows) EXPECT_EQ(receipt(row.token, row.tid, row.pid, row.receipt), row.expected) << row.what;
  // Three rows say "ok": GPA.1, GPA.2 and GPA.3. The count shows that no refused row was recorded
  // as accepted.
  EXPECT_EQ(gameserver::AcceptedReceipts(server->Server()), 3);
}

TEST_F(EdgeTest, TheApiKeyAloneCannotReCreateACooperationAccount) {
  const http::Headers key = {{"ApiKey", LoopbackServer::kCooperationApiKey}};
  auto create = [&](const std::string& password) {
    const json body = {{"appId", 1}, {"userId", "c-1"}, {"name", "Mia"}, {"passwd", password}};
    return Outcome(Exchange(Post("/prod-v3/user/create", key, body.dump())));
  };
  EXPECT_EQ(create("first-pw"), "ok");
  // A resumed create (the same id and password) answers as a success.
  EXPECT_EQ(create("first-pw"), "ok");
  // The id and key are the same as before and just the password differs, so the password is what
  // proves that a repeated create comes from the same caller.
  EXPECT_EQ(create("taker-pw"), "code " + std::to_string(gameserver::kCodeCooperationUserTaken));
  // The answer alone would not show whether the refused create had overwritten the password, so
  // both passwords are tried against the stored account.
  EXPECT_TRUE(gameserver::CheckPassword(server->Server(), Area::Cooperation, "c-1", "first-pw"));
  EXPECT_FALSE(gameserver::CheckPassword(server->Server(), Area::Cooperation, "c-1", "taker-pw"));
  // Only salted digests are stored.
  const auto rows = server->Server().Db().Query("SELECT password FROM accounts");
  for (const auto& row : rows) EXPECT_EQ(gameserver::Database::Text(row[0]).find("first-pw"), std::string::npos);
}

TEST_F(EdgeTest, ConcurrentSignUpsEachGetTheirOwnAccount) {
  constexpr int kPlayers = 50;
  for (int round = 0; round < Trials(); ++round) {
    // Sized before the first send, so each callback writes to its own slot and the vector does not
    // move while requests are under way.
    std::vector<std::optional<http::Reply>> replies(kPlayers);
    for (int i = 0; i < kPlayers; ++i) {
      // All fifty requests are queued before anything is waited for, so that the sign-ups overlap
      // on the server.
      client->Send(Post("/prod/users/create", {{"ApiKey", LoopbackServer::kApiKey}}, R"({"name": "p"})"),
                   [&replies, i](const http::Reply& r) { replies[static_cast<size_t>(i)] = r; });
    }
    // Fatal on a timeout, because the loop below reads every reply without checking that it
    // arrived.
    ASSERT_TRUE(client->PumpUntil(
        [&] { return std::all_of(replies.begin(), replies.end(), [](const auto& r) { return r.has_value(); }); }, 60s));
    std::set<std::string> ids;
    for (const auto& r : replies) {
      ASSERT_EQ(r->status, 200) << r->body;
      const json data = json::parse(r->body)["data"];
      // A set drops repeats, so two players given the same id would leave fewer than fifty
      // entries.
      ids.insert(data["id"].get<std::string>());
      // Checks that each answered password belongs to the id beside it; sign-ups that mixed up
      // their answers could still give fifty different ids.
      EXPECT_TRUE(gameserver::CheckPassword(server->Server(), Area::Game, data["id"].get<std::string>(),
                                            data["passwd"].get<std::string>()));
    }
    EXPECT_EQ(ids.size(), static_cast<size_t>(kPlayers));
  }
  const auto count = server->Server().Db().Query("SELECT COUNT(*) FROM accounts WHERE area = ?1",
                                                 {static_cast<int64_t>(Area::Game)});
  // Rounds add to the same database, so two rounds must leave 100 accounts. An account stored
  // without being answered would show up here as an extra.
  EXPECT_EQ(gameserver::Database::Int(count[0][0]), int64_t{kPlayers} * Trials());
}

TEST_F(EdgeTest, OversizedBodiesAreRefusedAndTheLogIsABoundedRingWithoutSecrets) {
  gameserver::Options options;
  // The limit is 1 MiB and the body below is 4 MiB, well past it. A log of 16 entries is also
  // smaller than the 37 requests this test sends (6 + 1 + 30), so older entries have to give way.
  options.payloadLimit = 1u << 20;
  options.logCapacity = 16;
  Start(options);
  (*server)->Log().KeepContents(false);
  const std::string big(4u << 20, 'x');
  for (int i = 0; i < 6; ++i) {
    const auto r = Exchange(Post("/prod/test/echo", {{"ApiKey", LoopbackServer::kApiKey}}, big));
    EXPECT_EQ(r.status, 413);
  }
  // A small body must still get through after the refusals, which shows that the limit concerns
  // the size and not the path or the client.
  const auto echoed = Exchange(Post("/prod/test/echo", {{"ApiKey", LoopbackServer::kApiKey}}, R"({"a": 1})"));
  EXPECT_EQ(echoed.status, 200);
  for (int i = 0; i < 30; ++i) Exchange(Post("/prod/test/echo", {{"ApiKey", LoopbackServer::kApiKey}}, "{}"));
  const auto log = (*server)->Log().All();
  EXPECT_LE(log.size(), 16u);
  for (const auto& e : log) {
    // KeepContents(false) empties the bodies. The missing ApiKey beside a present Content-Type
    // shows that the credential is left out by name, not that headers are dropped altogether.
    EXPECT_TRUE(e.body.empty());
    EXPECT_FALSE(e.Header("ApiKey").has_value());
    EXPECT_TRUE(e.Header("Content-Type").has_value());
  }
}

// A peer that opens a connection and never sends its handshake or its request.
int SilentPeer(int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<uint16_t>(port));
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  return fd;
}

TEST_F(EdgeTest, SlowPeersAreCutOffAndCannotTakeEveryWorker) {
  gameserver::Options options;
  // Twenty silent peers or more against eight workers: if each held its worker for good, none
  // would be left for the real request. The 300 ms deadline is what frees them.
  options.threads = 8;
  options.requestDeadline = 300ms;
  Start(options);
  std::vector<int> slow;
  for (int i = 0; i < 20 * Trials(); ++i) slow.push_back(SilentPeer((*server)->Port()));
  // More slow peers than workers, and still the server answers.
  http::Request r;
  r.url = (*server)->RootUrl() + "/prod/time";
  r.headers = {{"ApiKey", LoopbackServer::kApiKey}};
  // Shorter than the 20 seconds Exchange waits, so a request that gets stuck can end with a
  // transport error for the message below.
  r.timeout = 15s;
  const auto reply = Exchange(r);
  EXPECT_EQ(reply.status, 200) << reply.transportError;
  // Each slow peer was cut off: its read ends.
  for (int fd : slow) {
    // Limits the wait on each socket, so a connection left open cannot hang the whole test run.
    timeval wait{15, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    char byte = 0;
    EXPECT_LE(::recv(fd, &byte, 1, 0), 0);
    ::close(fd);
  }
}

TEST_F(EdgeTest, ATakenPortIsRefusedInProcessAndByASecondProgram) {
  gameserver::Options second;
  second.port = (*server)->Port();
  // Uses the running server's TLS files, so the port is the one thing that stands in the second
  // server's way.
  second.tlsDir = server->Folder() / "tls";
  gameserver::GameServer again(second);
  try {
    again.Start();
    ADD_FAILURE() << "a second server bound a taken port";
  } catch (const std::exception& e) {
    // The message must contain the port number, so that whoever starts the server can tell which
    // port is taken.
    EXPECT_NE(std::string(e.what()).find(std::to_string((*server)->Port())), std::string::npos) << e.what();
  }
  // The program: exits non-zero and names the port.
  const std::filesystem::path program = std::filesystem::path(ORVANE_BINARY_DIR) / "gameserver";
  ASSERT_TRUE(std::filesystem::exists(program)) << program;
  const std::filesystem::path out = dataDir / "second.log";
  // The paths are in single quotes because the command goes through a shell and may contain
  // spaces. Both output streams go to one file, so the message is found whichever of them it was
  // written to.
  const std::string command = "'" + program.string() + "' --quiet --development --tls-dir '" + (dataDir / "tls").string() +
                              "' --port " + std::to_string((*server)->Port()) + " >'" + out.string() + "' 2>&1";
  const int status = std::system(command.c_str());
  // system returns a wait status, not an exit code. WEXITSTATUS has a meaning only after a normal
  // exit, so a crash fails here instead of passing as a non-zero code.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_NE(WEXITSTATUS(status), 0);
  EXPECT_NE(ReadWhole(out).find(std::to_string((*server)->Port())), std::string::npos) << ReadWhole(out);
  // The first server still answers.
  http::Request r;
  r.url = (*server)->RootUrl() + "/prod/time";
  r.headers = {{"ApiKey", LoopbackServer::kApiKey}};
  // Also shows that neither failed start disturbed the server that holds the port.
  EXPECT_EQ(Exchange(r).status, 200);
}

TEST_F(EdgeTest, TheServerKeepsItsOwnSecretsAndTheInstalledSettingsCarryNone) {
  const auto file = dataDir / "server" / "secrets.json";
  // The first call makes the file and the second reads it back, so the key stays the same across
  // calls. Another path gets another key, which shows that the key is not a built-in constant.
  const auto made = gameserver::EnsureServerSecrets(file);
  EXPECT_EQ(made.receiptKey.size(), 64u);
  EXPECT_EQ(gameserver::EnsureServerSecrets(file).receiptKey, made.receiptKey);
  EXPECT_NE(gameserver::EnsureServerSecrets(dataDir / "other.json").receiptKey, made.receiptKey);
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  // The mask drops the file type bits and leaves the permissions: the owner may read and write,
  // others have no access.
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  // What `cmake --install` puts beside the game holds no receipt key.
  const json shipped = json::parse(ReadWhole(std::filesystem::path(ORVANE_SOURCE_DIR) / "config" / "settings.json"));
  EXPECT_EQ(shipped["secrets"]["receipt_key"], "");

  // A server with its own key refuses the stand-in's development receipts; its database
  // is the owner's only.
  gameserver::Options own;
  own.receiptKey = made.receiptKey;
  own.database = dataDir / "server.db";
  Start(own);
  ASSERT_EQ(::stat(own.database.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  // The receipt is well formed, and its product and order match the claim below, so the key it was
  // signed with is the one reason left to refuse it.
  const json store = json::parse(gameserver::MakeReceipt(platform::sdk::kDevelopmentReceiptKey, "GooglePlay", "gems", "GPA.9"));
  const json body = {{"tid", "GPA.9"}, {"pid", "gems"}, {"store", 1}, {"payload", store["Payload"]}};
  // Issued after Start, because the token has to come from the server that now runs.
  const std::string token = (*server)->IssueLoginToken(Area::Game, "alice");
  EXPECT_EQ(Outcome(Exchange(Post("/prod/users/receipt", {{"Auth", token}}, body.dump()))), "code 21002");
}

}  // namespace
