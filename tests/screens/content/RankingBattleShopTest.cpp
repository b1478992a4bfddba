// The ranking shop of the ranking dialog: the discounted prices, the boost that cannot
// be bought while one runs, the entries bought once per lineup, the refresh right and
// the rows that training and the offline items change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/NumberUnit.h"
#include "core/UserCommonManager.h"
#include "maingame/hud/UIManager.h"
#include "maingame/scene/MainGameManager.h"
#include "platform/engine/GameObject.h"
#include "screens/content/RankingBattleDialog.h"
#include "screens/content/RankingBattleShop.h"
#include "screens/shop/ItemRewardDialog.h"
#include "shell/Director.h"
#include "shell/TaskDialogManager.h"
#include "state/characters/IWeaponArmorStatus.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/ItemType.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/SpecialStatusData.h"
#include "state/player/UserStatusManager.h"
#include "state/progression/RankingBattleDataController.h"
#include "store/master/MasterDataManager.h"
#include "store/master/StageMasterData.h"
#include "support/GameSceneBed.h"
#include "terms/ScriptLocalization.h"

namespace {

using namespace Orvane;
using MainGame::RankingBattle::DiscountPrice;
using MainGame::RankingBattle::RankingBattleDialog;
using MainGame::RankingBattle::RankingBattleShopPanel;
using MainGame::RankingBattle::RankingBattleShopScroll;
using Utility::NumeralEx;

// Every row its own group of one. a id, d item, e count, f currency, g price.
std::string Row(int id, int item, int count, int price) {
  // The id fills a, b and j alike, which keeps the groups apart. Row(1, 300002, 500, 99) gives a,
  // b and j as 1, d as 300002, e as 500 and g as 99. The currency in f is the same for all rows,
  // and the tests see it spent as gems.
  return R"({"a":)" + std::to_string(id) + R"(,"b":)" + std::to_string(id) + R"(,"c":1,"d":)" + std::to_string(item) +
         R"(,"e":)" + std::to_string(count) + R"(,"f":300001,"g":)" + std::to_string(price) + R"(,"h":0,"i":0,"j":)" +
         std::to_string(id) + "}";
}

// Shop() must run first in a test: it builds the scene, sets the dialog member and returns the
// scroll whose panels the other helpers search. The tests then set gems and statuses directly,
// call the panels' own methods instead of tapping, and move the clock with Later.
class RankingBattleShopTest : public orvane_test::GameSceneBed {
 protected:
  // The rows are replaced after the base master data is loaded and before the account and the
  // scene exist, so the league draws its lineup from them. The extra rows are pasted in as they
  // are, so the argument has to begin with its own comma.
  RankingBattleShopScroll& Shop(const std::string& moreRows = "") {
    LoadMasterData();
    std::string error;
    const std::string rows = R"({"i":[)" + Row(1, 300002, 500, 99) + "," + Row(2, 310001, 2, 100) + "," +
                             Row(3, 310002, 4, 10) + "," + Row(4, 300013, 5, 10) + moreRows + "]}";
    EXPECT_TRUE(director->MasterData()->SetMasterData(MasterDataKind::RankingShopData, rows, &error)) << error;
    MakeAccount();
    OpenGameScene();
    RunFor(0.5);
    // The lineup is drawn first and the scroll filled from it afterwards; in the other order the
    // panels would show the lineup from before this draw.
    League().UpdateShopItems();
    dialog = parts.hud->GetGameObject().GetComponentInChildren<RankingBattleDialog>(true);
    // A non-fatal check, since the fatal ones of the test library return without a value and
    // cannot stand in a function that returns a reference.
    EXPECT_NE(dialog, nullptr);
    RankingBattleShopScroll* shop = dialog->ShopDialog()->Scroll();
    shop->SetData();
    return *shop;
  }
  RankingBattleDataController& League() { return Player().GetRankingBattleDataController(); }
  ItemStatusData& Gem() { return *Player().GetItemStatusController().GetItemStatusData(ItemType::Gem); }
  int64_t Gems() { return static_cast<int64_t>(NumeralEx(Gem().RealQuantity())); }
  SpecialStatusData& Status(SpecialStatusType type) { return *Player().GetUserStatusManager().GetData(type); }
  // Gives the first panel selling the item, or null when the lineup has none, which the training
  // test relies on. Tests ask again after SetData instead of keeping the old pointer.
  RankingBattleShopPanel* PanelOf(RankingBattleShopScroll& shop, int item) {
    for (RankingBattleShopPanel* p : shop.Panels())
      if (p->RankingShopData()->SaleItemId() == item) return p;
    return nullptr;
  }
  // Sets the user clock ahead without running a frame, so the screen follows only at the next
  // RunFor or when a test calls the refreshing method itself.
  void Later(int64_t seconds) { director->UserCommon()->Synchronize(director->UserCommon()->NowTimeValue() + seconds); }

  RankingBattleDialog* dialog = nullptr;
};

// The results are 65 percent of the price without the fraction: 99 gives 64.35 and so 64, 1 gives
// 0.65 and so 0. For 20, 100 and 1000 the product is a whole number, and there precision matters:
// the single precision value nearest to 0.65 lies slightly below it, so a product not rounded back
// to single precision would come out one too low.
TEST(RankingBattleShopPrice, TheDiscountIsTakenInSinglePrecisionAndRoundedDown) {
  const std::pair<int32_t, int32_t> prices[] = {{99, 64}, {100, 65}, {1000, 650}, {1, 0}, {20, 13}};
  for (const auto& [price, discounted] : prices) EXPECT_EQ(DiscountPrice(price), discounted) << price;
}

TEST_F(RankingBattleShopTest, TheBoostCosts650WithTheDiscountAndCannotBeBoughtWhileItRuns) {
  RankingBattleShopScroll& shop = Shop();
  // Enough for three boosts at 650, so when the second purchase below leaves 1350 it is the
  // running boost that stops it, not a lack of gems.
  Gem().Set(2000);
  Status(SpecialStatusType::RankingBattleShopDiscount).AddCount(3600);
  auto& boost = *shop.DopingPanel();
  boost.SetData();
  EXPECT_EQ(boost.Price(), 650);
  EXPECT_EQ(boost.PriceText()->Text(), "650");
  EXPECT_TRUE(boost.BeforeDiscountObject()->ActiveSelf());
  EXPECT_EQ(boost.BeforeDiscountText()->Text(), "1000");
  EXPECT_TRUE(boost.BuyButton()->IsEnable());
  boost.BuyItem();
  EXPECT_EQ(Gems(), 1350);
  EXPECT_TRUE(League().IsDopingEffect());
  // No frame runs between the purchase and this line, so both sides use the same clock and the
  // boost lasts exactly 1800 seconds.
  EXPECT_EQ(League().DopingEffectEndTime(), director->UserCommon()->NowTimeValue() + 1800);
  EXPECT_EQ(dialog->RewardDialog()->Items().size(), 1u);
  // The boost passes through the same reward dialog as bought items, as a single entry marked with
  // -1 in place of an item id.
  EXPECT_EQ(dialog->RewardDialog()->Items()[0].Id(), -1);
  EXPECT_FALSE(boost.BuyButton()->IsEnable());
  EXPECT_FALSE(boost.PriceContentObject()->ActiveSelf());
  boost.BuyItem();
  EXPECT_EQ(Gems(), 1350) << "a running boost is not bought again";
  // One second past the end of the 1800. The frames after it let the panel find the end by itself;
  // the test makes no SetData call here.
  Later(1801);
  RunFor(1.5);
  EXPECT_FALSE(League().IsDopingEffect());
  EXPECT_TRUE(boost.PriceContentObject()->ActiveSelf());
  EXPECT_TRUE(boost.BuyButton()->IsEnable());
}

TEST_F(RankingBattleShopTest, ABoughtEntryKeepsItsCoverUntilTheNextLineup) {
  RankingBattleShopScroll& shop = Shop();
  // The entry costs 64 after the discount, which leaves 86. That would pay for it a second time,
  // so the unchanged 86 after the repeated call shows that the bought mark blocks it.
  Gem().Set(150);
  Status(SpecialStatusType::RankingBattleShopDiscount).AddCount(3600);
  RankingBattleShopPanel* gold = PanelOf(shop, 300002);
  ASSERT_NE(gold, nullptr);
  EXPECT_EQ(gold->Price(), 64);
  EXPECT_EQ(gold->PriceText()->Text(), "64");
  EXPECT_EQ(PanelOf(shop, 310001)->Price(), 65);
  // Read right before the purchase with no frame until the comparison, so the battle cannot earn
  // gold in between and the difference is the entry's 500.
  const NumeralEx before(Player().GetItemStatusController().GetItemStatusData(ItemType::Gold)->RealQuantity());
  gold->BuyItem();
  EXPECT_EQ(Gems(), 86);
  EXPECT_EQ(NumeralEx(Player().GetItemStatusController().GetItemStatusData(ItemType::Gold)->RealQuantity()),
            before + NumeralEx(500));
  EXPECT_TRUE(gold->AlreadyBuyObject()->ActiveSelf());
  EXPECT_TRUE(gold->BlackCoverObject()->ActiveSelf());
  EXPECT_FALSE(gold->BuyButton()->GetGameObject().ActiveSelf());
  gold->BuyItem();
  EXPECT_EQ(Gems(), 86) << "a bought entry buys nothing";
  // Short of gems: nothing.
  RankingBattleShopPanel* large = PanelOf(shop, 310001);
  // Five short of the discounted 65. The purchase must neither take the 60 nor mark the entry.
  Gem().Set(60);
  large->BuyItem();
  EXPECT_EQ(Gems(), 60);
  EXPECT_FALSE(large->AlreadyBuyObject()->ActiveSelf());
  // The reopened shop still shows it bought; a new lineup clears it.
  shop.SetData();
  EXPECT_TRUE(PanelOf(shop, 300002)->AlreadyBuyObject()->ActiveSelf());
  // The reset draws a new lineup. As each row is a group of its own, the same item is offered
  // again and its panel can be looked up without a null check.
  League().DailyReset();
  shop.SetData();
  EXPECT_FALSE(PanelOf(shop, 300002)->AlreadyBuyObject()->ActiveSelf());
}

TEST_F(RankingBattleShopTest, TheRefreshButtonNeedsItsStatusAndWaitsSixHours) {
  RankingBattleShopScroll& shop = Shop();
  shop.SetUpdateLineupButton();
  EXPECT_FALSE(shop.UpdateLineupButton()->GetGameObject().ActiveSelf());
  // Much more than the 21600 seconds the test moves on later, so the status outlasts the wait and
  // only the wait decides whether the button is enabled.
  Status(SpecialStatusType::RankingBattleShopReflesh).AddCount(100000);
  shop.SetUpdateLineupButton();
  EXPECT_TRUE(shop.UpdateLineupButton()->GetGameObject().ActiveSelf());
  EXPECT_TRUE(shop.UpdateLineupButton()->IsEnable());
  PanelOf(shop, 310002)->BuyItem();
  // Whatever the call above did with the gems of a new account, the entry is bought after the next
  // one: 1000 covers the price of 10, and an entry already bought is left alone.
  Gem().Set(1000);
  PanelOf(shop, 310002)->BuyItem();
  // An allowed refresh does two things, both checked below: it clears the bought marks and it
  // starts the wait that disables the button.
  shop.RefleshLineup();
  EXPECT_FALSE(PanelOf(shop, 310002)->AlreadyBuyObject()->ActiveSelf());
  EXPECT_FALSE(shop.UpdateLineupButton()->IsEnable());
  // Bought again in the new lineup so that the refused refresh leaves a trace: had it gone
  // through, this mark would be gone.
  PanelOf(shop, 310002)->BuyItem();
  shop.RefleshLineup();
  EXPECT_TRUE(PanelOf(shop, 310002)->AlreadyBuyObject()->ActiveSelf()) << "a refresh not allowed leaves the lineup";
  // 21590 seconds after the refresh the button is still disabled. The 10 added further down make
  // 21600, and the limit itself already counts as waited.
  Later(6 * 3600 - 10);
  shop.SetUpdateLineupButton();
  EXPECT_FALSE(shop.UpdateLineupButton()->IsEnable());
  Later(10);
  shop.SetUpdateLineupButton();
  EXPECT_TRUE(shop.UpdateLineupButton()->IsEnable());
}

TEST_F(RankingBattleShopTest, OfflineItemsAreNamedByTheirHoursAndProteinWaitsForTraining) {
  RankingBattleShopScroll& shop = Shop();
  // The expected name is the localized text with its three-character placeholder replaced by the
  // row's count, here 2. The count of an offline item is thus shown as hours and not as a
  // quantity.
  EXPECT_EQ(PanelOf(shop, 310001)->NameText()->Text(),
            ScriptLocalization::Common::OfflineRewardGoldHour().replace(
                ScriptLocalization::Common::OfflineRewardGoldHour().find("{0}"), 3, "2"));
  EXPECT_EQ(PanelOf(shop, 310002)->NameText()->Text(),
            ScriptLocalization::Common::OfflineRewardMatatabiHour().replace(
                ScriptLocalization::Common::OfflineRewardMatatabiHour().find("{0}"), 3, "4"));
  // Compares two yes-or-no answers, so the test holds whether or not the account has training
  // released: the panel is there exactly when training is.
  EXPECT_EQ(PanelOf(shop, 300013) != nullptr, Player().IsRelease(ReleaseContentDefine::TrainingContent));
}

// A weapon or an armour shows its attack or hit points in the description's place, every
// entry its kind's mark, and the weapon's icon opens its status dialog.
TEST_F(RankingBattleShopTest, EquipmentShowsItsStatusLineAndItsIconOpensItsDialog) {
  // Two rows join the usual four, each with its leading comma as Shop expects. Their item ids are
  // those of a weapon and an armour.
  RankingBattleShopScroll& shop = Shop("," + Row(5, 100001, 1, 10) + "," + Row(6, 200001, 1, 10));
  using Panel = RankingBattleShopPanel;
  RankingBattleShopPanel* weapon = PanelOf(shop, 100001);
  RankingBattleShopPanel* armour = PanelOf(shop, 200001);
  RankingBattleShopPanel* gold = PanelOf(shop, 300002);
  ASSERT_NE(weapon, nullptr);
  ASSERT_NE(armour, nullptr);
  ASSERT_NE(gold, nullptr);
  // One row for each kind of entry. The texts left empty for gold are not compared, because the
  // loop moves on before reaching them when no status line is expected.
  struct Case {
    RankingBattleShopPanel* panel;
    bool statusLine;
    std::string name, typeSprite, statusSprite;
  };
  const Case cases[] = {
      {weapon, true, ScriptLocalization::Common::Attack(), Panel::WeaponTypeIconSprite, Panel::AttackIconSprite},
      {armour, true, ScriptLocalization::Common::HP(), Panel::ArmorTypeIconSprite, Panel::HpIconSprite},
      {gold, false, "", Panel::ItemTypeIconSprite, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel->RankingShopData()->SaleItemId());
    EXPECT_EQ(c.panel->StatusObject()->ActiveSelf(), c.statusLine);
    // The description and the status line share one place, so exactly one of them may be active.
    EXPECT_EQ(c.panel->DescriptionText()->GetGameObject().ActiveSelf(), !c.statusLine);
    EXPECT_EQ(c.panel->ItemTypeIconImage()->Sprite(), c.typeSprite);
    if (!c.statusLine) continue;
    EXPECT_EQ(c.panel->StatusNameText()->Text(), c.name);
    EXPECT_EQ(c.panel->StatusIconImage()->Sprite(), c.statusSprite);
    EXPECT_FALSE(c.panel->StatusValueText()->Text().empty());
  }
  // The value has to match the game's own number format. The cast to a reference throws if the
  // item is no weapon or armour, so a wrong id fails the test here.
  EXPECT_EQ(weapon->StatusValueText()->Text(),
            NumberUnit::ToReadableString(
                dynamic_cast<const IWeaponArmorStatus&>(*Player().GetItemStatusData(100001)).Value(), true, true));

  TaskDialogManager& queue = *parts.hud->GetTaskDialogManager();
  // The checks so far read the panels without opening the shop dialog. The icon's click is tried
  // with it open and given a second to settle.
  dialog->ShopDialog()->OpenDialog();
  RunFor(1);
  ASSERT_TRUE(weapon->ItemIconButton()->Interactable());
  // Checked before the click, so that the dialog seen afterwards can only come from it.
  EXPECT_FALSE(queue.IsOpen(DialogType::ItemStatus));
  weapon->ItemIconButton()->OnClick().Emit();
  EXPECT_TRUE(RunUntil([&] { return queue.IsOpen(DialogType::ItemStatus); })) << "the weapon's status dialog";
}

}  // namespace
