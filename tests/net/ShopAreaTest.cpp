// The shop and friend-invitation clients against the loopback server: the lineup, the
// receipt chain with its resends, and the invitation replies read exactly.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "gameserver/AppArea.h"
#include "gameserver/ShopArea.h"
#include "net/FriendInvitationRestClient.h"
#include "net/NetFixture.h"
#include "net/ShopRestClient.h"
#include "platform/engine/Application.h"

namespace {

using gameserver::Area;
using gameserver::Fault;
using gameserver::LoopbackServer;
using nlohmann::json;
using namespace Orvane::Network;
namespace Net = Orvane::Data::Network;

class ShopAreaTest : public orvane_test::NetFixture {
 protected:
  void SetUp() override {
    NetFixture::SetUp();
    Api::jwt = Server().IssueLoginToken(Area::Game, "player-7");
  }
  // The data object a path answers, in place of the server's.
  void Answer(const std::string& path, const std::string& data) {
    Fault f;
    f.path = "/prod" + path;
    f.status = 200;
    f.body = R"({"data": )" + data + "}";
    f.count = 1;
    Server().Faults().Add(f);
  }
  size_t Sent(const std::string& path) { return Server().Log().ForPath("/prod" + path).size(); }

  // One receipt chain to its end: "accepted", "code N", or "nothing" when neither ran.
  std::string Chain(const ShopRestClient::Product* product, const std::string& receipt,
                    std::optional<std::string> transactionId = std::nullopt) {
    std::string got;
    ShopRestClient::SendReceiptData(
        product, receipt, std::move(transactionId), [&] { got = "accepted"; },
        [&](int32_t code) { got = "code " + std::to_string(code); });
    PumpUntil([&] { return !got.empty(); });
    return got.empty() ? "nothing" : got;
  }

  const ShopRestClient::Product gems{{"com.orvane.gems100"}};
};

TEST_F(ShopAreaTest, TheReceiptIsAcceptedOnceAndThenAnswered40025) {
  const std::string receipt = gameserver::MakeReceipt(LoopbackServer::kReceiptKey, "GooglePlay", gems.definition.storeSpecificId, "GPA.0001");
  EXPECT_EQ(Chain(&gems, receipt), "accepted");
  EXPECT_EQ(gameserver::AcceptedReceipts(Server()), 1);
  // Already accepted: one answer, no resend.
  Server().Log().Clear();
  EXPECT_EQ(Chain(&gems, receipt), "code 40025");
  EXPECT_EQ(Sent("/users/receipt"), 1u);

  // A payload signed with another key, or for another product, is refused: the full
  // number of sends, then the code.
  Server().Log().Clear();
  EXPECT_EQ(Chain(&gems, gameserver::MakeReceipt("another key", "GooglePlay", "com.orvane.gems100", "GPA.0002")),
            "code 21002");
  EXPECT_EQ(Sent("/users/receipt"), 4u);
  Server().Log().Clear();
  const ShopRestClient::Product other{{"com.orvane.gems500"}};
  EXPECT_EQ(Chain(&other, gameserver::MakeReceipt(LoopbackServer::kReceiptKey, "GooglePlay", "com.orvane.gems100", "GPA.0003")),
            "code 21002");
  EXPECT_EQ(gameserver::AcceptedReceipts(Server()), 1);

  // A code from the fault script is resent the same way; the fifth send would pass.
  Server().Log().Clear();
  Fault busy;
  busy.path = "/prod/users/receipt";
  busy.status = 400;
  busy.body = R"({"errCode": 50010})";
  busy.count = 4;
  Server().Faults().Add(busy);
  EXPECT_EQ(Chain(&gems, gameserver::MakeReceipt(LoopbackServer::kReceiptKey, "GooglePlay", "com.orvane.gems100", "GPA.0004")),
            "code 50010");
  EXPECT_EQ(Sent("/users/receipt"), 4u);
  // A failure that carries no number is -1, and is resent like any code.
  Server().Log().Clear();
  Fault garbled;
  garbled.path = "/prod/users/receipt";
  garbled.status = 400;
  garbled.body = R"({"errCode": "busy"})";
  garbled.count = 1;
  Server().Faults().Add(garbled);
  EXPECT_EQ(Chain(&gems, gameserver::MakeReceipt(LoopbackServer::kReceiptKey, "GooglePlay", "com.orvane.gems100", "GPA.0005")),
            "accepted");
  EXPECT_EQ(Sent("/users/receipt"), 2u);
}

TEST_F(ShopAreaTest, AnUnreadableReceiptOrNoProductEndsWithoutARequest) {
  EXPECT_EQ(Chain(&gems, "not json"), "code -1");
  EXPECT_EQ(Chain(&gems, "[1, 2]"), "code -1");
  EXPECT_EQ(Chain(nullptr, gameserver::MakeReceipt(LoopbackServer::kReceiptKey, "GooglePlay", "x", "GPA.9")), "code -1");
  EXPECT_EQ(Server().Log().Size(), 0u);
  // Without an error action the code is dropped: no dialog.
  ShopRestClient::SendReceiptData(&gems, "not json", std::nullopt, nullptr, nullptr);
  EXPECT_TRUE(dialogs->opened.empty());
}

TEST_F(ShopAreaTest, TheCheckValuesComeFromTheReceiptAndTheProduct) {
  const std::pair<std::string, int> stores[] = {
      {R"({"Store": "AppleAppStore", "TransactionID": "t", "Payload": "p"})", 0},
      {R"({"Store": "GooglePlay", "TransactionID": "t", "Payload": "p"})", 1},
      {R"({"Store": "appleappstore", "TransactionID": "t", "Payload": "p"})", 1},
      {R"({"TransactionID": "t", "Payload": "p"})", 1},
  };
  for (const auto& [receipt, store] : stores) {
    const Net::PostData post = ShopRestClient::GetPostData(&gems, receipt, std::nullopt);
    EXPECT_EQ(post.store, store) << receipt;
    EXPECT_EQ(post.tid, "t");
    EXPECT_EQ(post.payload, "p");
    EXPECT_EQ(post.pid, "com.orvane.gems100");
  }
  // An explicit transaction id wins over the receipt's, on the wire too.
  const std::string receipt = gameserver::MakeReceipt(LoopbackServer::kReceiptKey, "GooglePlay", "com.orvane.gems100", "GPA.renewal");
  EXPECT_EQ(ShopRestClient::GetPostData(&gems, receipt, std::string("GPA.first")).tid, "GPA.first");
  // The server accepts only the signed order ("GPA.renewal") as the transaction id.
  EXPECT_EQ(Chain(&gems, receipt, std::string("GPA.first")), "code 21002");
  const auto sent = nlohmann::ordered_json::parse(Server().Log().ForPath("/prod/users/receipt").at(0).body);
  std::vector<std::string> keys;
  for (const auto& [key, value] : sent.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"tid", "pid", "store", "payload"}));
  EXPECT_EQ(sent["tid"], "GPA.first");
  EXPECT_EQ(sent["store"], 1);
}

TEST_F(ShopAreaTest, DecliningTheRetryDialogEndsThroughTheNetworkDialog) {
  // The network is gone: the connection drops and the device reports no network.
  Fault dropped;
  dropped.path = "/prod/users/receipt";
  dropped.drop = true;
  dropped.count = 1;
  Server().Faults().Add(dropped);
  platform::engine::Application::SetInternetReachable(false);
  std::string got;
  ShopRestClient::SendReceiptData(
      &gems, gameserver::MakeReceipt(LoopbackServer::kReceiptKey, "GooglePlay", "com.orvane.gems100", "GPA.7"),
      std::nullopt, [&] { got = "accepted"; }, [&](int32_t code) { got = std::to_string(code); });
  ASSERT_TRUE(PumpUntil([&] { return static_cast<bool>(dialogs->pendingRetry); }));
  platform::engine::Application::SetInternetReachable(true);
  std::exchange(dialogs->pendingRetry, nullptr)(1);
  Run(0.5);
  // The chain still ends, as a failure without a code, and nothing is resent.
  EXPECT_EQ(got, "0");
  EXPECT_EQ(Sent("/users/receipt"), 1u);
  ASSERT_EQ(dialogs->opened.size(), 2u);
  EXPECT_EQ(dialogs->opened[1].buttons, 0);
  EXPECT_EQ(dialogs->splashLoads, 1);
  EXPECT_EQ(gameserver::AcceptedReceipts(Server()), 0);
}

TEST_F(ShopAreaTest, TheLineupKeepsReplyOrder) {
  std::optional<std::vector<Net::ItemShopData>> lineup;
  auto fetch = [&] {
    lineup.reset();
    std::optional<int> code;
    ShopRestClient::GetItemShopData([&](const std::vector<Net::ItemShopData>& l) { lineup = l; },
                                    [&](int32_t c) { code = c; });
    PumpUntil([&] { return lineup || code; });
    return code.value_or(0);
  };
  EXPECT_EQ(fetch(), 0);
  ASSERT_EQ(lineup->size(), 3u);
  EXPECT_EQ((*lineup)[0].Id(), "shop-1");
  EXPECT_EQ((*lineup)[1].SaleType(), Net::SaleType::Sale);
  EXPECT_EQ((*lineup)[2].RemainingTime(), 86400);
  Answer("/shop", R"({"list": []})");
  EXPECT_EQ(fetch(), 0);
  EXPECT_TRUE(lineup->empty());
  Answer("/shop", R"({"other": []})");
  EXPECT_EQ(fetch(), 50013);
  EXPECT_FALSE(lineup);
}

TEST_F(ShopAreaTest, InvitationStatusAndCountReadExactly) {
  gameserver::SetSeed(Server(), "inviteCodes", json{{"FRIEND-1", "player-1"}, {"MINE", "player-7"}});
  auto invite = [&](const std::string& code) {
    std::optional<bool> ok;
    FriendInvitationRestClient::Invitation(code, [&](bool b) { ok = b; }, nullptr);
    PumpUntil([&] { return ok.has_value(); });
    return ok;
  };
  EXPECT_EQ(invite("MINE"), false);
  EXPECT_EQ(invite("FRIEND-1"), true);
  EXPECT_EQ(invite("FRIEND-1"), false);  // once per player
  EXPECT_EQ(gameserver::InvitationCount(Server(), "player-1"), 1);
  Answer("/users/invite", R"({"status": "Success"})");
  EXPECT_EQ(invite("FRIEND-1"), false);

  auto count = [&](const char* data) {
    if (data) Answer("/users/invite/count", data);
    std::optional<int32_t> n;
    FriendInvitationRestClient::GetInvitationCount([&](int32_t v) { n = v; }, nullptr);
    PumpUntil([&] { return n.has_value(); });
    return n.value_or(-99);
  };
  EXPECT_EQ(count(nullptr), 0);  // player-7 invited nobody
  const std::pair<const char*, int32_t> counts[] = {{R"({"count": 12})", 12},      {R"({"count": "12"})", 12},
                                                    {R"({"count": "twelve"})", 0}, {R"({"count": null})", 0},
                                                    {R"({})", 0},                  {R"({"count": 3000000000})", 0}};
  for (const auto& [data, expected] : counts) EXPECT_EQ(count(data), expected) << data;
}

}  // namespace
