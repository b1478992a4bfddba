// The summons driven by taps through the UI test driver: the gacha-draws script makes a
// paid, an ad and an automatic draw on the shop's gacha tab; each draw is logged.
#include <string>

#include "core/UserCommonManager.h"
#include "gameserver/UserArea.h"
#include "maingame/hud/UIManager.h"
#include "maingame/scene/MainGameManager.h"
#include "screens/shop/GachaPanel.h"
#include "screens/shop/ItemLotteryManager.h"
#include "screens/shop/UIGachaContent.h"
#include "screens/shop/UIShopManager.h"
#include "shell/Director.h"
#include "state/player/ItemStatusData.h"
#include "state/player/ItemType.h"
#include "state/player/PaymentType.h"
#include "state/player/PlayerDataManager.h"
#include "support/GameSceneBed.h"
#include "ui/channels/ChannelButtonManager.h"

namespace gacha_script_test {
namespace {

using namespace Orvane;

class GachaScript : public orvane_test::GameSceneBed {
 protected:
};

TEST_F(GachaScript, APaidAnAdAndAnAutomaticDrawByTaps) {
  const std::string userId = MakeAccount();
  OpenGameScene();
  RunFor(0.5);
  GemItemStatusData& gem = *Player().GetItemStatusController().GemStatusData();
  gem.Use(Utility::IntegerEx(gem.RealQuantity()));
  Player().AddItem(AddItemData(static_cast<int32_t>(ItemType::Gem), 1000), PaymentType::Free);
  director->UserCommon()->SetAdSkip(true);
  UIShopManager& shop = *Manager().SceneObjects().uIShopManager;
  shop.GetUIGachaContent()->WeaponArmorGachaPanel()->SetLock(false);
  parts.hud->ChannelBar()->ForceChangeChannel(ChannelType::Shop, static_cast<int>(ShopTab::Gacha));
  ASSERT_TRUE(PlayRoad("gacha-draws.txt"));
  ItemLotteryManager& lot = *shop.GetItemLotteryManager();
  // 1000 - 100 (small) - 0 (ad) = 900: the large draw and two automatic ones.
  EXPECT_EQ(lot.DrawCount(), 5);
  EXPECT_EQ(Utility::IntegerEx(gem.Quantity()).Value(), 0);
  EXPECT_FALSE(lot.IsShown());
  ASSERT_TRUE(RunUntil([&] { return gameserver::UserState(Server(), userId)["gacha"].size() >= 5; }));
  EXPECT_EQ(gameserver::UserState(Server(), userId)["gacha"].size(), 5u);
}

}  // namespace
}  // namespace gacha_script_test
