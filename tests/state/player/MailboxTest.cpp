// The mailbox: attachments resolved into grant lists (packs through their shop rows),
// the day's two local messages, the badge and receive-all tests with and without the
// ad-skip right, removal by identity and the saved list.
#include <fmt/format.h>

#include <climits>

#include "state/player/MessageDataManager.h"
#include "state/player/MessageReceive.h"
#include "state/player/StateFixture.h"
#include "store/groups/ProgressGroups.h"
#include "store/groups/StatusGroups.h"

namespace state_test {
namespace {

using Orvane::MessageData;
using Orvane::MessageDataManager;
using Orvane::MessageType;
using Item = Orvane::Data::MessageItemSaveData;
namespace Store = Orvane::Data::DataStore;

constexpr int64_t kStart = 1'767'225'600;
constexpr int32_t kGem = 300001;
constexpr int32_t kGold = 300002;
constexpr int32_t kTicket = 300005;
constexpr int32_t kPack = Item::PackId;

std::string Row(int id, const std::string& items, int paid) {
  return fmt::format(R"({{"a":{},"b":3,"c":1,"d":0,"e":[{}],"f":{},"g":0,"h":0,"p":0,"q":4102444800,"r":0}})", id,
                     items, paid);
}

// id:amount pairs of a grant list, in order.
std::string Listed(const std::vector<Orvane::AddItemData>& list) {
  std::string out;
  for (const auto& a : list)
    out += fmt::format("{}{}:{}", out.empty() ? "" : " ", a.Id(), a.Count() ? a.Count()->ToNormalString() : "-");
  return out;
}

std::shared_ptr<MessageData> Mail(int32_t id, std::vector<Item> items, bool isAd = false,
                                  MessageType type = MessageType::None) {
  return std::make_shared<MessageData>(id, type, items, isAd);
}

class Mailbox : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    StartClock(kStart);
    // Row 50: ten tickets and 500 paid gems; row 51: gold and tickets, no gems.
    // Row 60: a group whose sale has ended.
    ASSERT_TRUE(master_->SetMasterData(
        Orvane::MasterDataKind::ShopData,
        R"({"i":[)" + Row(50, R"({"a":300005,"b":10})", 500) + "," +
            Row(51, R"({"a":300002,"b":7},{"a":300005,"b":1000000})", 0) + "," +
            R"({"a":60,"b":4,"c":1,"d":0,"e":[{"a":300005,"b":1}],"f":0,"g":0,"h":0,"p":0,"q":1,"r":0}]})"));
  }
  void TearDown() override {
    player.reset();
    std::ifstream in(platform::config::PackagedDataDir() / "master" / "ShopData.json");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_TRUE(master_->SetMasterData(Orvane::MasterDataKind::ShopData, text.str()));
    StateTest::TearDown();
  }
};

TEST_F(Mailbox, AttachmentsResolveWithPacksExpandedAndEqualIdsMerged) {
  struct Case {
    const char* name;
    std::vector<Item> items;
    const char* itemOnly;
    std::string items_;
    std::vector<int32_t> packs;
  };
  const Case cases[] = {
      {"the same item twice", {{kGold, 5}, {kGold, 8}}, "300002:5 300002:8", "300002:13", {}},
      {"a pack of two with paid gems", {{kPack + 50, 2}}, "", "300005:20 300001:500", {50}},
      {"pack contents merge with plain items, the gems once per pack mail",
       {{kTicket, 1}, {kPack + 50, 3}, {kGem, 4}},
       "300005:1 300001:4",
       "300005:31 300001:504",
       {50}},
      {"a pack naming no shop row gives nothing", {{kPack + 99, 1}, {kGold, 2}}, "300002:2", "300002:2", {}},
      // Counts past the int range are held there, not wrapped into a negative grant.
      {"a large pack count", {{kPack + 51, 5000}}, "", fmt::format("300002:35000 300005:{}", INT_MAX), {51}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MessageData mail(7, MessageType::None, c.items, false);
    EXPECT_EQ(Listed(mail.GetItemOnlyList()), c.itemOnly);
    EXPECT_EQ(Listed(mail.GetItemList()), c.items_);
    EXPECT_EQ(mail.ItemCount(), static_cast<int32_t>(mail.GetItemList().size()));
    EXPECT_EQ(mail.GetPackIdList(), c.packs);
    EXPECT_TRUE(mail.IsExistItem());
  }
  // A saved row resolves the same way as it is read back.
  MessageData fromRow(Orvane::Data::MessageSaveData(7, MessageType::None, {{kPack + 50, 2}}, false));
  EXPECT_EQ(Listed(fromRow.GetItemList()), "300005:20 300001:500");
}

TEST_F(Mailbox, TheBadgeAndReceiveAllFollowTheAdMessageAndTheAdSkipRight) {
  struct Case {
    const char* name;
    std::vector<std::shared_ptr<MessageData>> mails;
    bool adSkip;
    bool notice;
    bool receiveAll;
  };
  auto adGems = [] { return Mail(MessageDataManager::LocalAdMessageId, {{kGem, 1000}}, true, MessageType::Local); };
  const Case cases[] = {
      {"empty", {}, false, false, false},
      {"empty with the right", {}, true, false, false},
      {"only the ad message", {adGems()}, false, false, false},
      {"only the ad message, videos skipped", {adGems()}, true, true, true},
      {"a message without items", {Mail(5, {})}, false, true, false},
      {"a message without items beside the ad one", {Mail(5, {}), adGems()}, false, true, false},
      {"a plain message with items", {Mail(5, {{kGold, 1}})}, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gameClock->SetAdSkip(c.adSkip);
    MessageDataManager box;
    for (const auto& m : c.mails) box.AddMessageData(m);
    EXPECT_EQ(box.IsActiveNoticeIcon(), c.notice);
    EXPECT_EQ(box.IsPossibleAllReceave(), c.receiveAll);
  }
  // A message the server marks as not for receive-all is never taken together.
  Orvane::Data::MessageSaveData row(9, MessageType::None, {{kGold, 1}}, false);
  row.SetIsCollectivelyRecieve(false);
  MessageDataManager box;
  box.AddMessageData(std::make_shared<MessageData>(row));
  EXPECT_FALSE(box.IsPossibleAllReceave());
  EXPECT_TRUE(box.IsActiveNoticeIcon());
}

TEST_F(Mailbox, ReceivingRemovesThatVeryMessageAndAlwaysCountsAsAChange) {
  MessageDataManager box;
  int changes = 0;
  box.OnChangeStatus().Connect([&] { ++changes; });
  // Two messages alike in every field: only the one received goes.
  auto a = Mail(5, {{kGold, 1}}), b = Mail(5, {{kGold, 1}}), c = Mail(6, {{kTicket, 1}});
  for (const auto& m : {a, b, c}) box.AddMessageData(m);
  box.SaveMessageData();
  changes = 0;

  box.ReceaveMessageData(b);
  ASSERT_EQ(box.MessageDataList().size(), 2u);
  EXPECT_EQ(box.MessageDataList()[0], a);
  EXPECT_EQ(box.MessageDataList()[1], c);
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(box.IsDirty());

  box.SaveMessageData();
  box.ReceaveMessageData(Mail(5, {{kGold, 1}}));
  EXPECT_EQ(box.MessageDataList().size(), 2u) << "a message not in the list changes nothing";
  EXPECT_TRUE(box.IsDirty());
  EXPECT_EQ(changes, 2);

  box.ReceaveMessageData(std::vector<std::shared_ptr<MessageData>>{a, c, b});
  EXPECT_TRUE(box.MessageDataList().empty());
  EXPECT_EQ(changes, 3) << "a list is one change";

  // The saved list follows: nothing left after the save and a reload.
  box.SaveMessageData();
  Store::Sync();
  Store::ClearCache();
  MessageDataManager again;
  again.Initialize();
  EXPECT_TRUE(again.MessageDataList().empty());
}

TEST_F(Mailbox, EachFirstLoginOfADayLeavesOneOfEachDailyMessageBesideTheOthers) {
  Open();
  MessageDataManager& box = player->GetMessageDataManager();
  box.AddMessageData(Mail(5, {{kPack + 50, 1}}));
  box.AddOfferwallReward(120);
  for (int day = 0; day < 2; ++day) {
    SCOPED_TRACE(day);
    Store::Login::SaveNormalFirstLogin(true);
    Store::Sync();
    Restart();
    const auto& list = player->GetMessageDataManager().MessageDataList();
    std::string shape;
    for (const auto& m : list)
      shape += fmt::format("{}{}:{}:{}", shape.empty() ? "" : " ", m->MessageSaveData().Id(), m->IsAd() ? "ad" : "-",
                           Listed(m->GetItemList()));
    EXPECT_EQ(shape, "5:-:300005:10 300001:500 -3:-:300001:120 -1:-:300001:300 -2:ad:300001:1000");
  }
  // The first login's save wrote them: a start without one keeps the same list.
  Restart();
  EXPECT_EQ(player->GetMessageDataManager().MessageDataList().size(), 4u);
}

TEST_F(Mailbox, ReceivingGrantsWhatTheMessagesShowAndKeepsOneWhosePackCannotBeGranted) {
  Open();
  MessageDataManager& box = player->GetMessageDataManager();
  Orvane::ItemStatusController& items = player->GetItemStatusController();
  auto saved = [&](int32_t id) { return Orvane::Utility::IntegerEx(items.GetItemStatusData(id)->RealQuantity()).Value(); };
  auto freeGems = [&] { return items.GemStatusData()->FreeQuantity().Value(); };
  // A pack of two beside loose tickets; a mail whose pack's sale is over; a plain one.
  auto packs = Mail(5, {{kPack + 50, 2}, {kTicket, 3}});
  auto ended = Mail(6, {{kPack + 60, 1}, {kGold, 9}});
  auto plain = Mail(7, {{kGold, 4}});
  for (const auto& m : {packs, ended, plain}) box.AddMessageData(m);
  const int64_t tickets = saved(kTicket), gold = saved(kGold), gems = freeGems();
  int changes = 0;
  box.OnChangeStatus().Connect([&] { ++changes; });

  const Orvane::MessageReceipt receipt = Orvane::ReceiveMessages(*player, {packs, ended, plain});
  // Both copies of the pack are paid, the row's gems once: what the mail showed.
  EXPECT_EQ(Listed(packs->GetItemList()), "300005:23 300001:500");
  EXPECT_EQ(Listed(receipt.items), "300005:23 300001:500 300002:4");
  EXPECT_EQ(saved(kTicket), tickets + 23);
  EXPECT_EQ(freeGems(), gems + 500);
  EXPECT_EQ(saved(kGold), gold + 4) << "nothing of the kept mail is granted";
  ASSERT_EQ(receipt.kept.size(), 1u);
  EXPECT_EQ(receipt.kept[0], ended);
  ASSERT_EQ(box.MessageDataList().size(), 1u);
  EXPECT_EQ(box.MessageDataList()[0], ended);
  EXPECT_EQ(changes, 1);
}

TEST_F(Mailbox, AMailOfTwoPacksOrAReceiveAllOfThemSavesOnceWithItsUpload) {
  Open();
  MessageDataManager& box = player->GetMessageDataManager();
  const int32_t bought = player->GetShopDataController().GetShopData(3)->BuyCount();
  // One mail of two packs; then two pack mails received together.
  const std::vector<std::vector<std::shared_ptr<MessageData>>> receipts = {
      {Mail(5, {{kPack + 50, 1}, {kPack + 51, 1}})},
      {Mail(6, {{kPack + 50, 1}}), Mail(7, {{kPack + 51, 1}, {kGold, 3}})}};
  for (const auto& mails : receipts) {
    for (const auto& m : mails) box.AddMessageData(m);
    const int uploads = Uploads();
    const Orvane::MessageReceipt receipt = Orvane::ReceiveMessages(*player, mails);
    EXPECT_TRUE(receipt.kept.empty());
    EXPECT_EQ(Uploads(), uploads + 1) << mails.size() << " mail(s)";
    EXPECT_TRUE(box.MessageDataList().empty());
  }
  // What that one save wrote is what a new process finds.
  Restart();
  EXPECT_TRUE(player->GetMessageDataManager().MessageDataList().empty());
  EXPECT_EQ(player->GetShopDataController().GetShopData(3)->BuyCount(), bought + 4);
}

}  // namespace
}  // namespace state_test
