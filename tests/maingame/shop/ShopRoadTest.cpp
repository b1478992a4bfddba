// The shop channel in the game scene: opened from the channel bar on the lineup the
// title kept, its tabs and the free gems driven through the UI test driver by the
// shop-tabs script, then the save read back.
#include <string>
#include <vector>

#include "core/TemporaryDataStorage.h"
#include "maingame/hud/UIManager.h"
#include "maingame/scene/MainGameManager.h"
#include "screens/shop/UIShopContent.h"
#include "screens/shop/UIShopManager.h"
#include "shell/Director.h"
#include "state/player/ItemStatusData.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/ShopDataController.h"
#include "store/DataStore.h"
#include "store/groups/StatusGroups.h"
#include "support/GameSceneBed.h"
#include "ui/channels/ChannelButtonManager.h"

namespace shop_road_test {
namespace {

using namespace Orvane;

class ShopRoad : public orvane_test::GameSceneBed {};

TEST_F(ShopRoad, TheScriptTakesTheSpecialTabsFreeGemsAndTheSaveKeepsThem) {
  LoadMasterData();
  std::vector<Data::Network::ItemShopData> lineup(2);
  lineup[0].iid = 1;  // a gem pack
  lineup[1].iid = 2;
  director->Storage()->Add(TempKey::ShopData, lineup);
  OpenGameScene();
  UIShopManager* shop = Manager().SceneObjects().uIShopManager;
  ASSERT_NE(shop, nullptr);
  ASSERT_TRUE(RunUntil([&] { return !shop->GetUIShopContent()->ShopGemPanelList().empty(); }));
  GemItemStatusData& gem = *Player().GetItemStatusController().GemStatusData();
  const int64_t before = Utility::IntegerEx(gem.RealQuantity()).Value();

  parts.hud->ChannelBar()->ForceChangeChannel(ChannelType::Shop);
  ASSERT_TRUE(PlayRoad("shop-tabs.txt", {}, "Contents/UIShopContent"));

  EXPECT_EQ(Utility::IntegerEx(gem.RealQuantity()).Value(), before + ShopDataController::OfferwallGemCount);
  ShopDataController& state = Player().GetShopDataController();
  EXPECT_FALSE(state.IsFreeGemReceave(FreeGemKind::Special));
  EXPECT_TRUE(state.IsFreeGemReceave(FreeGemKind::Shop));
  // The flag and the gems go with the next save; read back from the files.
  Player().SaveData(PlayerDataManager::SaveDataUpload::Not);
  Data::DataStore::ClearCache();
  const std::vector<bool> flags = Data::DataStore::Shop::LoadFreeGemReceaveList();
  ASSERT_GT(flags.size(), 1u);
  EXPECT_FALSE(flags[static_cast<size_t>(FreeGemKind::Special)]);
  EXPECT_TRUE(flags[static_cast<size_t>(FreeGemKind::Shop)]);
}

}  // namespace
}  // namespace shop_road_test
