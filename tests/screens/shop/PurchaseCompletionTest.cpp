// The one purchase completion in the game scene against the loopback server and the store
// stand-in: two orders bought together are granted, shown and closed one after the other,
// with the day's free gems shown between them when that boon is due.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/IntegerEx.h"
#include "gameserver/ShopArea.h"
#include "maingame/hud/UIManager.h"
#include "platform/config/Settings.h"
#include "screens/shop/ItemRewardDialog.h"
#include "screens/shop/QuestSceneSteps.h"
#include "services/PurchaseManager.h"
#include "services/StoreIapController.h"
#include "shell/Director.h"
#include "shell/TextEx.h"
#include "state/player/ItemStatusData.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/ShopDataController.h"
#include "state/player/SpecialStatusData.h"
#include "state/player/UserStatusManager.h"
#include "support/GameSceneBed.h"
#include "terms/ScriptLocalization.h"

namespace purchase_completion_test {
namespace {

using namespace Orvane;

class PurchaseCompletion : public orvane_test::GameSceneBed {
 protected:
  void SetUp() override {
    GameSceneBed::SetUp();
    // The store stand-in signs as the loopback server checks; the receipt needs an account.
    platform::config::Settings::Instance().Set("secrets.receipt_key", gameserver::LoopbackServer::kReceiptKey);
    LoadMasterData();
    MakeAccount();
    OpenGameScene();
    ASSERT_NE(parts.hud, nullptr);
    ASSERT_TRUE(quest_scene_steps::PutAwayQueuedDialogs(*parts.hud, [this](double s) { RunFor(s); }));
  }
  ItemStatusData& Gems() const { return *Player().GetItemStatusController().GemStatusData(); }
  int64_t Saved() const { return Utility::IntegerEx(Gems().RealQuantity()).Value(); }
  int64_t Shown() const { return Utility::IntegerEx(Gems().Quantity()).Value(); }
  ItemRewardDialog& Reward() const { return *parts.hud->GetItemRewardDialog(); }
};

TEST_F(PurchaseCompletion, TwoOrdersTogetherAreShownOneAfterTheOtherWithTheDailyGemsBetween) {
  UserStatusManager& user = Player().GetUserStatusManager();
  // The daily gems' right starts now: due at the next check, which the first completion makes.
  SpecialStatusData* daily = user.GetData(SpecialStatusType::GemProvidedDaily);
  ASSERT_NE(daily, nullptr);
  daily->AddCount(86400);
  ASSERT_TRUE(daily->IsActive());
  ASSERT_FALSE(user.IsGemProvidedDaily());
  StoreOutcomes().purchases = {"approve", "approve"};
  PurchaseManager& purchase = *director->Purchase();
  const int64_t before = Saved();
  const int32_t bought600 = Player().GetShopDataController().GetShopData(ShopItemType::ShopGem600)->BuyCount();
  const int32_t bought2880 = Player().GetShopDataController().GetShopData(ShopItemType::ShopGem2880)->BuyCount();
  // The second order is paid while the first one's dialog is open, so both are pending
  // together: the second waits in the queue.
  purchase.Buy(ShopItemType::ShopGem600);

  // Each dialog in turn: its title, the saved gems when it opened, and the shown ones.
  struct Seen {
    std::string title;
    int64_t saved, shown;
  };
  std::vector<Seen> seen;
  // Each opening is seen as it comes, then closed half a second later; the same dialog
  // may open again as soon as it has closed. The orders go through the store's worker
  // and the server's thread, so the wait is bounded by the wall clock, not by frames.
  bool wasOpen = false;
  bool secondWaited = false;
  RunUntil([&] {
    const bool open = Reward().IsOpen();
    if (open && !wasOpen) {
      seen.push_back({Reward().TitleText()->Text(), Saved(), Shown()});
      if (seen.size() == 1) {
        purchase.Buy(ShopItemType::ShopGem2880);
        RunUntil([&] { return purchase.IapController()->QueueCount() == 1; });
        secondWaited = purchase.IapController()->QueueCount() == 1;
        if (!secondWaited) {
          // Say where the second order stood.
          ADD_FAILURE() << "second order: queue " << purchase.IapController()->QueueCount() << ", processing "
                        << purchase.IapController()->IsProcessingPurchase() << ", store outcomes left "
                        << StoreOutcomes().purchases.size() << ", first dialog open " << Reward().IsOpen()
                        << ", failure dialogs " << dialogs->opened.size();
        }
      }
      RunFor(0.5);
      Reward().CloseDialog();
    }
    wasOpen = open && Reward().IsOpen();
    return seen.size() == 3;
  });
  EXPECT_TRUE(secondWaited) << "the queue is held while the first dialog is open";
  EXPECT_TRUE(dialogs->opened.empty()) << "no failure dialog";
  ASSERT_TRUE(RunUntil([&] { return !purchase.IapController()->IsProcessingPurchase(); }));
  RunFor(3);

  const std::string complete = ScriptLocalization::Common::PurchaseComplete();
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].title, complete);
  EXPECT_EQ(seen[1].title, ScriptLocalization::SpecialStatus::SpecialStatus_900026());
  EXPECT_EQ(seen[2].title, complete);
  // Granted before each dialog opens; the counters rise only as its icons land. The
  // packaged rows: group 1 pays 60 gems, group 2 ten gems and an item.
  EXPECT_EQ(seen[0].saved, before + 60);
  EXPECT_LT(seen[0].shown, seen[0].saved);
  EXPECT_EQ(seen[1].saved, before + 60 + UserStatusManager::GemProvidedDailyCount);
  EXPECT_EQ(seen[2].saved, before + 60 + UserStatusManager::GemProvidedDailyCount + 10);
  EXPECT_GE(Saved(), seen[2].saved);
  EXPECT_EQ(Shown(), Saved()) << "every flight landed";
  EXPECT_TRUE(user.IsGemProvidedDaily()) << "taken once";
  EXPECT_EQ(gameserver::AcceptedReceipts(Server()), 2);
  EXPECT_EQ(Player().GetShopDataController().GetShopData(ShopItemType::ShopGem600)->BuyCount(), bought600 + 1);
  EXPECT_EQ(Player().GetShopDataController().GetShopData(ShopItemType::ShopGem2880)->BuyCount(), bought2880 + 1);
  EXPECT_FALSE(Reward().IsOpen()) << "no fourth dialog";
}

}  // namespace
}  // namespace purchase_completion_test
