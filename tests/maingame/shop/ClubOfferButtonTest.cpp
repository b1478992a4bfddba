// The HUD's club discount offer in the game scene: its button stands only when the offer
// may be bought as the scene starts, counts down on the clock, goes once the offer may
// not be bought, and its first tap makes the dialog from its template and opens it; the
// club-offer script then buys it through the store stand-in and the loopback server.
#include <fmt/format.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/IntegerEx.h"
#include "core/UserCommonManager.h"
#include "maingame/hud/UIManager.h"
#include "platform/config/Settings.h"
#include "screens/shop/BrambkitClubDiscountDialog.h"
#include "screens/shop/SpecialItemPackPanel.h"
#include "shell/Director.h"
#include "shell/TaskDialogManager.h"
#include "state/player/ItemStatusData.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/ShopDataController.h"
#include "state/player/SpecialStatusData.h"
#include "store/groups/ItemGroups.h"
#include "store/master/MasterDataManager.h"
#include "store/records/CharacterRecords.h"
#include "gameserver/ShopArea.h"
#include "screens/shop/ItemRewardDialog.h"
#include "shell/CommonButton.h"
#include "support/GameSceneBed.h"
#include "terms/ScriptLocalization.h"

namespace club_offer_button_test {
namespace {

using namespace Orvane;

constexpr int32_t kOfferStatus = 900011;
constexpr int32_t kBlockStatus = 900012;
constexpr const char* kButton = "BrambkitsClubDiscountButton";

class ClubOfferButton : public orvane_test::GameSceneBed {
 protected:
  // The offer row (one sale, its possible-buy status, maybe an impossible-buy one) added to
  // the packaged shop, the statuses saved active for `seconds`, then the scene.
  void Start(int64_t seconds, bool blocked = false) {
    LoadMasterData();
    std::ifstream in(platform::config::PackagedDataDir() / "master" / "ShopData.json");
    std::stringstream text;
    text << in.rdbuf();
    std::string rows = text.str();
    const std::string offer = fmt::format(
        R"({{"a":37,"b":37,"c":0,"d":1,"e":[{{"a":300005,"b":3}}],"f":0,"g":{},"h":{},"i":1,"j":7,"k":"FFFFFFFF","l":"FFFFFFFF","m":"FFFFFFFF","n":"ShopPackShine","o":0,"p":0,"q":4102444800,"r":-1}},)",
        kOfferStatus, blocked ? kBlockStatus : 0);
    rows.insert(rows.find('[') + 1, offer);
    std::string error;
    ASSERT_TRUE(director->MasterData()->SetMasterData(MasterDataKind::ShopData, rows, &error)) << error;
    std::vector<Data::SpecialStatusSaveData> statuses;
    for (int32_t id : {kOfferStatus, kBlockStatus}) {
      if (id == kBlockStatus && !blocked) continue;
      Data::SpecialStatusSaveData s;
      s.SetId(id);
      s.SetLimitTime(ServerNow() + seconds);
      statuses.push_back(s);
    }
    Data::DataStore::SpecialStatus::SaveSpecialStatusData(statuses);
    OpenGameScene();
    RunFor(0.2);
  }
  // The scene takes the loopback server's time, the wall clock.
  static int64_t ServerNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  }
  MainGame::UIManager& Hud() const { return *parts.hud; }
  bool ButtonShown() const { return Hud().SideButton(kButton)->GetGameObject().ActiveSelf(); }
  TaskDialogManager& Queue() const { return *Hud().GetTaskDialogManager(); }
  SpecialStatusData& Offer() const { return *Player().GetUserStatusManager().GetData(kOfferStatus); }
};

TEST_F(ClubOfferButton, BuyableAtTheStartItCountsDownAndItsFirstTapMakesTheDialogOnce) {
  Start(3 * 3600 + 125);
  ASSERT_TRUE(ButtonShown());
  RunFor(1.1);
  EXPECT_EQ(Hud().ClubDiscountRemainingText()->Text(),
            fmt::format(fmt::runtime(ScriptLocalization::Common::More()),
                        Utility::UserCommonManager::GetTimeText(Offer().RemainingTime(), 14)));
  EXPECT_EQ(Queue().GetDialog<ITaskDialog>(DialogType::BrambkitsClubDiscount), nullptr) << "made on the first tap only";

  // The open channel lies over the side buttons here, so the tap goes to the button
  // itself; the press plays, then the dialog opens.
  auto tap = [this] {
    Hud().SideButton(kButton)->Button()->OnClick();
    return RunUntil([this] { return Queue().IsOpen(DialogType::BrambkitsClubDiscount); });
  };
  ASSERT_TRUE(tap());
  auto* dialog = Queue().GetDialog<BrambkitClubDiscountDialog>(DialogType::BrambkitsClubDiscount);
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->IsOpen());
  EXPECT_TRUE(Queue().IsOpen(DialogType::BrambkitsClubDiscount));
  EXPECT_EQ(dialog->GetGameObject().SiblingIndex(), 0) << "placed as the first child";
  ASSERT_NE(dialog->PackPanel(), nullptr);
  ASSERT_NE(dialog->PackPanel()->GetShopData(), nullptr) << "initialised with the offer";
  EXPECT_EQ(dialog->PackPanel()->GetShopData()->Group(), 37);
  EXPECT_EQ(dialog->PackPanel()->AnimationParent()->ChildCount(), 1u) << "its decoration";

  dialog->CloseDialog();
  ASSERT_TRUE(RunUntil([&] { return !dialog->GetGameObject().ActiveSelf(); }));
  const size_t siblings = Hud().DialogParent()->ChildCount();
  ASSERT_TRUE(tap());
  EXPECT_EQ(Queue().GetDialog<BrambkitClubDiscountDialog>(DialogType::BrambkitsClubDiscount), dialog);
  EXPECT_EQ(Hud().DialogParent()->ChildCount(), siblings) << "no second dialog";
  EXPECT_TRUE(dialog->IsOpen());
}

TEST_F(ClubOfferButton, BoughtOutTheButtonGoesAtTheNextTickForTheRestOfTheScene) {
  Start(3600);
  ASSERT_TRUE(ButtonShown());
  Player().GetShopDataController().GetShopData(ShopItemType::GourmetClub_Discount)->Buy();
  RunFor(1.5);
  EXPECT_FALSE(ButtonShown());
  // Gone for the scene, whatever the status does next.
  Offer().AddCount(3600);
  RunFor(1.5);
  EXPECT_FALSE(ButtonShown());
}

TEST_F(ClubOfferButton, ExpiredTheButtonGoes) {
  Start(3);
  ASSERT_TRUE(ButtonShown());
  RunFor(5);
  EXPECT_FALSE(Offer().IsActive());
  EXPECT_FALSE(ButtonShown());
}

TEST_F(ClubOfferButton, AnOfferActiveButNotBuyableAtTheStartRegistersNothing) {
  Start(3600, true);
  ASSERT_TRUE(Offer().IsActive()) << "the possible-buy status runs";
  EXPECT_FALSE(ButtonShown());
  EXPECT_EQ(Queue().GetPrefabDialog<ITaskDialog>(DialogType::BrambkitsClubDiscount), nullptr) << "no template";
}

}  // namespace
}  // namespace club_offer_button_test

namespace club_offer_button_test {
namespace {

TEST_F(ClubOfferButton, TheScriptBuysTheOfferOnceThroughTheStoreAndTheServer) {
  // The store stand-in signs as the loopback server checks; the receipt needs an account.
  platform::config::Settings::Instance().Set("secrets.receipt_key", gameserver::LoopbackServer::kReceiptKey);
  LoadMasterData();
  MakeAccount();
  Start(3600);
  auto held = [&] { return Utility::IntegerEx(Player().GetItemStatusController().GetItemStatusData(300005)->RealQuantity()).Value(); };
  const int64_t before = held();
  Hud().SideButton(kButton)->Button()->OnClick();
  ASSERT_TRUE(RunUntil([this] { return Queue().IsOpen(DialogType::BrambkitsClubDiscount); }));

  ASSERT_TRUE(PlayRoad("club-offer.txt"));

  EXPECT_EQ(gameserver::AcceptedReceipts(Server()), 1);
  EXPECT_EQ(held(), before + 3) << "granted once";
  EXPECT_EQ(Hud().GetItemRewardDialog()->TitleText()->Text(), ScriptLocalization::Common::PurchaseComplete());
  EXPECT_EQ(Player().GetShopDataController().GetShopData(ShopItemType::GourmetClub_Discount)->BuyCount(), 1);
  EXPECT_FALSE(Queue().IsOpen(DialogType::BrambkitsClubDiscount)) << "bought out: closed at the next tick";
  EXPECT_FALSE(ButtonShown());
}

}  // namespace
}  // namespace club_offer_button_test
