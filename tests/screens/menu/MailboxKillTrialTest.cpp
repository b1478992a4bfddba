// A mail of two packs received while the process is killed at random moments: after
// the restart it is either still in the mailbox with nothing granted, or gone with both
// packs granted once, never both and never neither.
#include <fmt/format.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>

#include "core/IntegerEx.h"
#include "state/player/ItemStatusController.h"
#include "state/player/MessageDataManager.h"
#include "state/player/MessageReceive.h"
#include "state/player/ShopDataController.h"
#include "state/player/StateFixture.h"

namespace state_test {
namespace {

using Orvane::MessageData;
using Orvane::MessageType;
using Item = Orvane::Data::MessageItemSaveData;
namespace Store = Orvane::Data::DataStore;

constexpr int64_t kStart = 1'767'225'600;
constexpr int32_t kTicket = 300005;
constexpr int32_t kGold = 300002;
constexpr int32_t kMailId = 77;

// The mail, the items and the purchase count are compared through saved data only: each step drops
// its player, and Read starts a new one.
class MailboxKillTrial : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    StartClock(kStart);
    // Row 50: ten tickets and 500 paid gems; row 51: one ticket.
    ASSERT_TRUE(master_->SetMasterData(
        Orvane::MasterDataKind::ShopData,
        R"({"i":[{"a":50,"b":3,"c":1,"d":0,"e":[{"a":300005,"b":10}],"f":500,"g":0,"h":0,"p":0,"q":4102444800,"r":0},)"
        R"({"a":51,"b":3,"c":1,"d":0,"e":[{"a":300005,"b":1}],"f":0,"g":0,"h":0,"p":0,"q":4102444800,"r":0}]})"));
  }
  // The player goes first, then the packaged shop table takes the place of the two test rows.
  void TearDown() override {
    player.reset();
    std::ifstream in(platform::config::PackagedDataDir() / "master" / "ShopData.json");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_TRUE(master_->SetMasterData(Orvane::MasterDataKind::ShopData, text.str()));
    StateTest::TearDown();
  }
  // One reading of everything the receipt may change, so that two moments can be compared field by
  // field.
  struct Held {
    bool mail = false;
    int64_t tickets = 0, gold = 0, gems = 0;
    int32_t bought = 0;
  };
  Held Read() {
    Restart();
    Held h;
    for (const auto& m : player->GetMessageDataManager().MessageDataList())
      h.mail = h.mail || m->MessageSaveData().Id() == std::to_string(kMailId);
    Orvane::ItemStatusController& items = player->GetItemStatusController();
    h.tickets = IntegerEx(items.GetItemStatusData(kTicket)->RealQuantity()).Value();
    h.gold = IntegerEx(items.GetItemStatusData(kGold)->RealQuantity()).Value();
    h.gems = items.GemStatusData()->FreeQuantity().Value();
    // Both test rows carry 3 in "b", so they share this count and a mail of both packs raises it
    // by 2.
    h.bought = player->GetShopDataController().GetShopData(3)->BuyCount();
    return h;
  }
  // The mail of two packs, with loose gold beside them, in the saved mailbox (once).
  void Deliver() {
    // A mail that outlived the last trial is used again instead of being doubled. Otherwise the
    // new one is saved locally before the player is dropped, since only what is saved reaches the
    // next start.
    if (Read().mail) return;
    player->GetMessageDataManager().AddMessageData(
        std::make_shared<MessageData>(kMailId, MessageType::None, std::vector<Item>{{Item::PackId + 50, 1}, {Item::PackId + 51, 1}, {kGold, 9}}, false));
    player->SaveData(Orvane::PlayerDataManager::SaveDataUpload::Not);
    player.reset();
  }
  void Receive() {
    Open();
    // Collected into a list of its own first, because the receipt takes messages out of the list
    // walked here.
    std::vector<std::shared_ptr<MessageData>> mails;
    for (const auto& m : player->GetMessageDataManager().MessageDataList())
      if (m->MessageSaveData().Id() == std::to_string(kMailId)) mails.push_back(m);
    Orvane::ReceiveMessages(*player, mails);
  }
};

TEST_F(MailboxKillTrial, AKilledReceiptLeavesTheMailWholeOrItsPackGrantedOnce) {
  Deliver();
  const Held before = Read();
  ASSERT_TRUE(before.mail);
  // The kill points spread over one and a half receipts, a start included.
  const auto start = std::chrono::steady_clock::now();
  // One receipt without a kill, opening included. It shows what a full grant looks like, 10 + 1 =
  // 11 tickets and two purchases, and its length sets the range of the kill delays.
  Receive();
  const auto cycle = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
  const Held once = Read();
  ASSERT_FALSE(once.mail);
  ASSERT_EQ(once.tickets, before.tickets + 11);
  ASSERT_EQ(once.bought, before.bought + 2);

  const unsigned seed = std::random_device{}();
  std::mt19937 rng(seed);
  // If the whole receipt took 40 ms, the delay lies between 0 and 60 ms, so some kills also fall
  // after the end. The range is at least 200 microseconds wide.
  std::uniform_int_distribution<long> delay(0, std::max<long>(200, cycle.count() * 3 / 2));
  SCOPED_TRACE("seed " + std::to_string(seed));
  int trials = 30;
  // The variable changes the number of trials. Text that is no number reads as 0 and becomes one
  // trial.
  if (const char* env = std::getenv("ORVANE_CRASH_TRIALS")) trials = std::max(1, std::atoi(env));
  int kept = 0, granted = 0;
  for (int t = 0; t < trials; ++t) {
    Deliver();
    const Held base = Read();
    // Dropped before the fork, so the child opens its own player and the parent holds none during
    // the receipt.
    player.reset();
    // The child sends one byte just before it starts to receive, so the delay counts from there
    // and not from the fork.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t pid = fork();
    if (pid == 0) {
      close(ready[0]);
      const char go = 1;
      if (write(ready[1], &go, 1) != 1) _exit(2);
      Receive();
      // The child never returns into the test runner. It waits even after a finished receipt, so
      // the signal is always what ends it.
      for (;;) pause();
    }
    ASSERT_GT(pid, 0);
    // With the parent's write end closed, a child that died early makes the read return 0 instead
    // of blocking.
    close(ready[1]);
    char go = 0;
    ASSERT_EQ(read(ready[0], &go, 1), 1);
    close(ready[0]);
    usleep(static_cast<useconds_t>(delay(rng)));
    kill(pid, SIGKILL);
    int status = 0;
    // The child must be gone before its files are corrected and read.
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "trial " << t;
    Store::SetPersistentDataPath(dataDir);
    Store::AnomalyCorrection();
    const Held after = Read();
    SCOPED_TRACE(fmt::format("trial {}", t));
    // The mail decides which state is expected, and every amount must agree with it; a mixture
    // fails.
    if (after.mail) {
      ++kept;
      EXPECT_EQ(after.tickets, base.tickets) << "a kept mail granted nothing";
      EXPECT_EQ(after.gems, base.gems);
      EXPECT_EQ(after.gold, base.gold);
      EXPECT_EQ(after.bought, base.bought);
    } else {
      ++granted;
      EXPECT_EQ(after.tickets, base.tickets + 11) << "a gone mail granted both its packs once";
      EXPECT_EQ(after.gems, base.gems + 500);
      EXPECT_EQ(after.gold, base.gold + 9) << "and the loose items with it";
      EXPECT_EQ(after.bought, base.bought + 2);
    }
    player.reset();
  }
  // Only recorded: chance may put all the kills on one side.
  RecordProperty("kept", kept);
  RecordProperty("granted", granted);
}

}  // namespace
}  // namespace state_test
