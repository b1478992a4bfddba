// The cooperation server's caller app: an account made for a sister app acts as that
// app on every token path, whatever a request names; an app the server does not serve
// is refused.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "gameserver/AppArea.h"
#include "gameserver/CooperationArea.h"
#include "gameserver/Loopback.h"
#include "platform/http/Http.h"

namespace coop_app_test {
namespace {

namespace http = platform::http;
using gameserver::Area;
using gameserver::LoopbackServer;
using nlohmann::json;
using namespace std::chrono_literals;

constexpr const char* kPlayer = "100200300";
constexpr const char* kSister = "222333444";

// An answer reduced to its HTTP status and parsed body. The defaults, status 0 and a null body,
// are what a request that got no answer returns.
struct Reply {
  int status = 0;
  json body;
  // Gives 0 when the body is not an object or has no errCode, so a success and an unreadable body
  // look alike here; check the status too where that matters.
  int Code() const { return body.is_object() ? body.value("errCode", 0) : 0; }
};

gameserver::Options SisterOptions() {
  gameserver::Options o;
  // The sister apps these tests use as served ones. The game's own app in the requests is 801,
  // while 999 and 401 are in neither group.
  o.sisterApps = {201, 301};
  return o;
}

class CooperationAppTest : public ::testing::Test {
 protected:
  // Declared before the client because the client's options need the running server's CA file.
  // Members are destroyed in reverse, so the client also goes first.
  LoopbackServer server{SisterOptions()};
  http::Client client{http::ClientOptions{server->CaFile().string()}};

  // Sends one JSON request and waits for its answer. Without a token it uses the API key, as
  // creating and logging in do. A failed login's empty token would therefore quietly turn a token
  // request into an API key request, which is why the tests assert that their tokens are not
  // empty.
  Reply Post(const std::string& path, const json& body, const std::string& token = {}) {
    http::Request r;
    r.method = http::Method::Post;
    r.url = server->Url(Area::Cooperation) + path;
    r.headers = {{"Content-Type", "application/json"}};
    if (token.empty())
      r.headers.emplace_back("ApiKey", LoopbackServer::kCooperationApiKey);
    else
      r.headers.emplace_back("Auth", token);
    r.body = body.dump();
    std::optional<http::Reply> got;
    client.Send(std::move(r), [&](const http::Reply& reply) { got = reply; });
    EXPECT_TRUE(client.PumpUntil([&] { return got.has_value(); }, 10s)) << path;
    if (!got) return {};
    // Parsing without exceptions turns a body that is not JSON into a discarded value, which the
    // test then meets as a failed expectation rather than a throw.
    return {static_cast<int>(got->status), json::parse(got->body, nullptr, false)};
  }
  Reply Create(int app, const std::string& user, const std::string& name) {
    // The password is made from the user id, "pw-222333444" for kSister, so Login can rebuild it
    // without any record of what was created.
    return Post("/user/create", {{"appId", app}, {"userId", user}, {"name", name}, {"passwd", "pw-" + user}});
  }
  // The token of a login that names app; empty when refused.
  std::string Login(int app, const std::string& user) {
    const Reply r = Post("/login", {{"appId", app}, {"userId", user}, {"passwd", "pw-" + user}});
    return r.status == 200 ? r.body["data"].value("token", "") : "";
  }
  static json Target(int app, const std::string& user) { return {{"target", {{"appId", app}, {"userId", user}}}}; }
  // Returns an empty string when the list has no such account, which the tests read as "no link".
  // App and user must both match, since the same user id could appear under another app.
  static std::string StatusOf(const json& links, int app, const std::string& user) {
    for (const auto& l : links)
      if (l.value("appId", 0) == app && l.value("userId", "") == user) return l.value("status", "");
    return "";
  }
};

TEST_F(CooperationAppTest, AnAppTheServerDoesNotServeIsRefused) {
  // At creation: no account is made.
  const Reply unknown = Create(999, "555666777", "Nobody");
  EXPECT_EQ(unknown.status, 400);
  EXPECT_EQ(unknown.Code(), gameserver::kCodeUnknownCooperationApp);
  // Asks the server's own state as well, because a refusal that still stored the account would
  // answer with the same 400.
  EXPECT_EQ(gameserver::CooperationAccountApp(server.Server(), "555666777"), std::nullopt);
  EXPECT_TRUE(Login(999, "555666777").empty());

  // An account whose app is no longer served logs in but every token path refuses it.
  gameserver::AddCooperationUser(server.Server(), 401, "888999000", "pw-888999000");
  const std::string stale = Login(401, "888999000");
  // Fatal, because Post would send the API key in place of an empty token and the refusals below
  // would then prove nothing about this account.
  ASSERT_FALSE(stale.empty());
  for (const char* path : {"/cooperation/app/list", "/cooperation/achievement/list", "/user/name/update"}) {
    const Reply r = Post(path, json::object(), stale);
    EXPECT_EQ(r.status, 403) << path;
    EXPECT_EQ(r.Code(), gameserver::kCodeUnknownCooperationApp) << path;
  }
  const Reply apply = Post("/cooperation/apply", Target(801, kPlayer), stale);
  EXPECT_EQ(apply.status, 403);
}

TEST_F(CooperationAppTest, TheLoginAndTheCreateCannotClaimAnotherApp) {
  ASSERT_EQ(Create(201, kSister, "Kin").status, 200);
  EXPECT_EQ(gameserver::CooperationAccountApp(server.Server(), kSister), 201);
  // The password is the right one in all three logins and just the app differs, so these refusals
  // can come from nothing but the app.
  EXPECT_TRUE(Login(801, kSister).empty()) << "a sister account logs in as this game";
  EXPECT_TRUE(Login(301, kSister).empty());
  EXPECT_FALSE(Login(201, kSister).empty());
  // A resumed create keeps the account's app; naming another one is refused.
  EXPECT_EQ(Create(201, kSister, "Kin").status, 200);
  const Reply moved = Create(301, kSister, "Kin");
  // User, name and password are the same as before, so the changed app alone makes this a taken
  // account. The next check shows that the attempt did not move it to 301.
  EXPECT_EQ(moved.Code(), gameserver::kCodeCooperationUserTaken);
  EXPECT_EQ(gameserver::CooperationAccountApp(server.Server(), kSister), 201);
}

TEST_F(CooperationAppTest, ASisterAccountAppliesClearsAndIsClaimedAsItsApp) {
  ASSERT_EQ(Create(801, kPlayer, "Player").status, 200);
  ASSERT_EQ(Create(201, kSister, "Kin").status, 200);
  // Seeds the mission that the sister later clears. The type, id and deadline sent in that clear
  // repeat the ones given here.
  gameserver::SetSeed(server.Server(), "coopMissions",
                      json::array({{{"appId", 201}, {"type", 12}, {"id", 3}, {"deadline", 4102444800}}}));
  const std::string player = Login(801, kPlayer);
  const std::string sister = Login(201, kSister);
  ASSERT_FALSE(player.empty());
  ASSERT_FALSE(sister.empty());

  // Whom each may apply to: never its own app, never an app the target's record denies.
  struct Row {
    std::string token;
    int app;
    std::string user;
  };
  // Both accounts exist by now, so each refusal comes from the pairing of app and user. For
  // example kSister belongs to 201, so looking for it under 301 finds nobody, just as kPlayer
  // under 999 does.
  for (const Row& row : {Row{sister, 201, kSister}, Row{player, 301, kSister}, Row{player, 801, kPlayer},
                         Row{sister, 999, kPlayer}}) {
    SCOPED_TRACE(std::to_string(row.app) + " " + row.user);
    EXPECT_EQ(Post("/cooperation/apply", Target(row.app, row.user), row.token).Code(),
              gameserver::kCodeNoSuchCooperationUser);
  }

  // The sister's application names its app as the applicant.
  const Reply applied = Post("/cooperation/apply", Target(801, kPlayer), sister);
  ASSERT_EQ(applied.status, 200);
  // One application has two faces: the applicant's list shows APPLYING while the target's shows
  // AWAITING. The target's side is read from the server's state, under the target's own app and
  // user.
  EXPECT_EQ(StatusOf(applied.body["data"]["appList"], 801, kPlayer), "APPLYING");
  EXPECT_EQ(StatusOf(gameserver::CooperationLinks(server.Server(), 801, kPlayer), 201, kSister), "AWAITING");
  const Reply name = Post("/user/name/v2", Target(201, kSister), player);
  EXPECT_EQ(name.body["data"], json({{"exists", true}, {"name", "Kin"}}));

  // The player names the applicant by the app it applied as. Had the server stored the sister
  // under 801, this pair would match nothing.
  const Reply accepted = Post("/cooperation/accept", Target(201, kSister), player);
  EXPECT_EQ(StatusOf(accepted.body["data"]["appList"], 201, kSister), "LINKED");
  EXPECT_EQ(StatusOf(Post("/cooperation/app/list", json::object(), sister).body["data"]["appList"], 801, kPlayer),
            "LINKED");

  // The sister's clear is its app's mission, which the player then claims.
  ASSERT_EQ(Post("/cooperation/achievement/update",
                 {{"missionList", json::array({{{"type", 12}, {"id", 3}, {"deadline", 4102444800}}})}}, sister)
                .status,
            200);
  EXPECT_FALSE(server->Db().Query("SELECT 1 FROM coop_clears WHERE app_id = 201 AND user_id = ?1", {kSister}).empty());
  EXPECT_TRUE(server->Db().Query("SELECT 1 FROM coop_clears WHERE app_id = 801").empty());
  const json list = Post("/cooperation/achievement/list", json::object(), player).body["data"]["achievementList"];
  // The achievement list has an entry for each app, so the sister's is picked out by its appId and
  // not by its position.
  std::optional<json> partner;
  for (const auto& entry : list)
    if (entry.value("appId", 0) == 201) partner = entry;
  ASSERT_TRUE(partner.has_value()) << list.dump();
  ASSERT_EQ(partner->at("missionList").size(), 1u);
  EXPECT_GT(partner->at("missionList")[0].value("cleared", 0), 0);

  // The claim is sent with the player's token but names the partner's app, and it identifies the
  // mission by type and id without the deadline.
  const Reply claimed = Post("/cooperation/reward/receive",
                             {{"receivedList", json::array({{{"appId", 201},
                                                             {"missionList", json::array({{{"type", 12}, {"id", 3}}})}}})}},
                             player);
  const json taken = claimed.body["data"]["receivedList"][0]["missionList"];
  ASSERT_EQ(taken.size(), 1u);
  EXPECT_GT(taken[0].value("received", 0), 0);

  // Releasing from the sister's side ends the link for both.
  Post("/cooperation/release", Target(801, kPlayer), sister);
  // The sister released the link, yet the check reads the player's list, where an empty status
  // means that the entry is gone.
  EXPECT_EQ(StatusOf(gameserver::CooperationLinks(server.Server(), 801, kPlayer), 201, kSister), "");
}

}  // namespace
}  // namespace coop_app_test
