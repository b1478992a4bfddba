// A bought shop group's goods: granted (paid gems as paid), the sale counted and saved
// at once with an upload; the player's confirmation step hands the type to the store.
#include "state/player/StateFixture.h"

#include "state/player/ItemStatusData.h"
#include "state/player/StateServices.h"

namespace state_test {
namespace {

using Orvane::ShopItemType;

class ShopPurchase : public StateTest {};

TEST_F(ShopPurchase, TheGroupsGoodsAreGrantedCountedAndSaved) {
  StartClock(1700000000);
  PlayerDataManager& p = Open();
  auto* gem = p.GetItemStatusController().GemStatusData();
  ASSERT_NE(gem, nullptr);
  const int64_t paid = gem->PaidQuantity().Value();
  const int64_t free = gem->FreeQuantity().Value();
  const int uploads = Uploads();

  const auto added = p.GetShopDataController().Purchase(p, ShopItemType::ShopGem600, true);
  ASSERT_EQ(added.size(), 1u);
  EXPECT_EQ(gem->PaidQuantity().Value(), paid + 60);
  EXPECT_EQ(gem->FreeQuantity().Value(), free);
  EXPECT_EQ(p.GetShopDataController().BuyCount(ShopItemType::ShopGem600), 1);
  EXPECT_EQ(Uploads(), uploads + 1);

  // Not paid: the same gems count as free.
  p.GetShopDataController().Purchase(p, ShopItemType::ShopGem600, false);
  EXPECT_EQ(gem->PaidQuantity().Value(), paid + 60);
  EXPECT_EQ(gem->FreeQuantity().Value(), free + 60);

  // A group with nothing on sale grants nothing and saves nothing.
  EXPECT_TRUE(p.GetShopDataController().Purchase(p, ShopItemType::TrainingSkipPack, true).empty());
  EXPECT_EQ(Uploads(), uploads + 2);

  // Everything was on the disk already.
  PlayerDataManager& again = Restart();
  EXPECT_EQ(again.GetItemStatusController().GemStatusData()->PaidQuantity().Value(), paid + 60);
  EXPECT_EQ(again.GetShopDataController().BuyCount(ShopItemType::ShopGem600), 2);
}

TEST_F(ShopPurchase, TheConfirmationStepHandsTheTypeToTheStore) {
  StartClock(1700000000);
  PlayerDataManager& p = Open();
  std::vector<int32_t> bought;
  Orvane::StateServices::SetBuy([&](int32_t type) { bought.push_back(type); });
  p.OnPurchase(ShopItemType::ShopGem2880);
  p.OnPurchase(ShopItemType::TrainingSkipPack);  // nothing on sale: no purchase
  Orvane::StateServices::SetBuy(nullptr);
  EXPECT_EQ(bought, std::vector<int32_t>{static_cast<int32_t>(ShopItemType::ShopGem2880)});
}

}  // namespace
}  // namespace state_test
