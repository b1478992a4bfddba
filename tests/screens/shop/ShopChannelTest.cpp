// The shop channel over the real state with hand-made shop rows: the lineup spread over
// the sale tabs, the gem panels and the free gems, the pack tabs' counters and layout,
// and the purchase completion: grant first, dialog, release, also when refused or torn
// down with its dialog open.
#include <fmt/format.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/TemporaryDataStorage.h"
#include "net/NetworkDialogs.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Stretch.h"
#include "screens/shop/BrambkitClubDiscountDialog.h"
#include "screens/shop/ItemRewardDialog.h"
#include "screens/shop/ShopText.h"
#include "core/UserCommonManager.h"
#include "state/player/SpecialStatusData.h"
#include "screens/shop/UIShopContent.h"
#include "screens/shop/UIShopManager.h"
#include "screens/shop/UISpecialContent.h"
#include "services/PurchaseManager.h"
#include "shell/CommonButton.h"
#include "state/player/ItemStatusData.h"
#include "state/player/PassController.h"
#include "state/progression/ReincarnationController.h"
#include "state/player/ShopDataController.h"
#include "state/player/StateFixture.h"
#include "terms/ScriptLocalization.h"
#include "ui/icons/ItemCountIcon.h"
#include "ui/icons/SelectStatusButton.h"
#include "ui/rewards/ItemStatusIconControllerManager.h"

namespace shop_test {
namespace {

using Orvane::FreeGemKind;
using Orvane::ShopItemCategory;
using Orvane::ShopItemFrame;
using Orvane::ShopItemType;
using Orvane::UISpecialContent;
using Orvane::ShopTab;
namespace Net = Orvane::Data::Network;

// A fixed start makes the day change, and every countdown measured to it, the same on each run.
constexpr int64_t kStart = 1'767'225'600;  // 2026-01-01 00:00 UTC

// One shop row: id, group, status, sale count, items, paid gems, category, frame.
std::string Row(int id, int group, int status, int saleCount, const std::string& items, int paid, int category,
                int frame, float priority = 0) {
  // The doubled braces are the formatter's escape for literal ones. The items text goes between
  // the brackets as it is, so it may be empty or hold several objects separated by commas, as the
  // comrade pack below does.
  return fmt::format(
      R"({{"a":{},"b":{},"c":{},"d":{},"e":[{}],"f":{},"g":0,"h":0,"i":{},"j":{},"k":"FFFFFFFF","l":"FFFFFFFF","m":"FFFFFFFF","n":"","o":{},"p":0,"q":4102444800,"r":0}})",
      id, group, status, saleCount, items, paid, category, frame, priority);
}

// Takes the place of the network dialogs and keeps each message body, so a test can check what the
// player would have been told without any dialog on screen.
class Dialogs : public Orvane::Network::INetworkDialogs {
 public:
  std::vector<std::string> bodies;
  void ShowLoadingDialog() override {}
  void HideLoadingDialog() override {}
  void HideLoadingDialogManual() override {}
  bool IsActiveLoadingDialog() override { return false; }
  // The dialog counts as closed at once. Code that waits for the player to dismiss the message
  // goes on within the same call, which lets a refused order finish in a single step.
  void OpenDialog0(const std::string&, const std::string& body, std::function<void()> onClosed) override {
    bodies.push_back(body);
    if (onClosed) onClosed();
  }
  // The choice is recorded but never answered, so a caller waiting for a button would stay
  // waiting.
  void OpenDialog2(const std::string&, const std::string& body, const std::string&, const std::string&,
                   std::function<void(int)>) override {
    bodies.push_back(body);
  }
  void FadeAndLoadSplash() override {}
};

// The tests set the lineup first and then call Shop(), which builds the channel from it. The
// storage belongs to the fixture, while the dialog, icon, purchase and shop pointers refer to
// components created in the scene.
class ShopChannel : public state_test::StateTest {
 protected:
  // The storage, the dialogs and the shop rows are put in place before the account is opened, so
  // the state starts from these rows. The storage is handed over by address and must stay
  // registered no longer than the fixture lives.
  void SetUp() override {
    StateTest::SetUp();
    StartClock(kStart);
    Orvane::StateServices::SetStorage(&storage);
    dialogs = std::make_shared<Dialogs>();
    Orvane::Network::SetNetworkDialogs(dialogs);
    // Gem packs 1 and 2, a special pack 9 of three sales, limited packs 24 and 25 (vertical).
    Rows({Row(1, 1, 0, -1, "", 600, 0, 0), Row(2, 2, 0, -1, R"({"a":300001,"b":600})", 2880, 0, 0),
          Row(9, 9, 0, 3, R"({"a":300005,"b":2})", 0, 1, 0), Row(24, 24, 1, 0, R"({"a":300005,"b":1})", 0, 4, 9, 1),
          Row(25, 25, 0, 0, R"({"a":300005,"b":1})", 0, 4, 9, 2), Row(40, 40, 0, 0, R"({"a":300005,"b":1})", 0, 1, 0),
          Row(7, 7, 0, 1, "", 0, 1, 6)});
    Open();
  }
  // Takes back the two services registered in SetUp before their objects go away, then loads the
  // packaged shop rows over the hand-made ones, so whatever uses this master data next finds the
  // usual shop.
  void TearDown() override {
    Orvane::Network::SetNetworkDialogs(nullptr);
    Orvane::StateServices::SetStorage(nullptr);
    std::ifstream in(platform::config::PackagedDataDir() / "master" / "ShopData.json");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_TRUE(master_->SetMasterData(Orvane::MasterDataKind::ShopData, text.str()));
    StateTest::TearDown();
  }
  // Replaces the whole shop table, not single rows. A test that calls it after SetUp must call
  // Open() again, as the comrade test does, for the state to be built from the new rows.
  void Rows(const std::vector<std::string>& rows) {
    std::string list;
    for (const auto& r : rows) list += (list.empty() ? "" : ",") + r;
    ASSERT_TRUE(master_->SetMasterData(Orvane::MasterDataKind::ShopData, R"({"i":[)" + list + "]}"));
  }
  // Plays the server's part by storing the groups on sale, in order. A later call takes the place
  // of the earlier lineup, but an existing channel notices it only at its next UpdateShopData.
  void Lineup(const std::vector<int>& groups, int version = 0) {
    std::vector<Net::ItemShopData> lineup;
    for (int g : groups) {
      Net::ItemShopData e;
      e.iid = g;
      e.version = version;
      lineup.push_back(e);
    }
    storage.Add(Orvane::TempKey::ShopData, lineup);
  }
  // The channel as the game scene makes it, with its own purchase manager.
  Orvane::UIShopManager& Shop() {
    auto* canvas = platform::engine::GameObject::Create("Canvas");
    platform::ui::Stretch(*canvas->AddComponent<platform::ui::RectTransform>());
    canvas->AddComponent<platform::ui::Canvas>();
    reward = Orvane::ItemRewardDialog::Create(canvas);
    reward->Initialize(*player);
    icons = platform::engine::GameObject::Create("Icons", canvas)->AddComponent<Orvane::ItemStatusIconControllerManager>();
    icons->Initialize(player.get());
    purchase = platform::engine::GameObject::Create("Purchase")->AddComponent<Orvane::PurchaseManager>();
    shop = platform::engine::GameObject::Create("Shop", canvas)->AddComponent<Orvane::UIShopManager>();
    // Given before Initialize; the tests reach the same dialog through the fixture's pointer.
    shop->SetItemRewardDialog(reward);
    // No store here: the channel starts without one and the orders come in by hand.
    shop->Initialize(*player, nullptr, icons);
    shop->SetPurchaseManager(purchase);
    // With the end of processing in the caller's hands, an order stays in progress until the
    // channel releases it. The purchase tests depend on this to see when the release happens.
    purchase->SetIsManualEndProcessingPurchase(true);
    // The first call matches the panels to the lineup, the second refreshes their texts, counts
    // and visibility. Tests that change only a buy count need just the second; those that change
    // the lineup need the first.
    shop->UpdateShopData();
    shop->ShopUpdateAll();
    return *shop;
  }
  // This is the saved amount, which a grant raises before anything is shown; the shown amount is
  // read separately where the difference matters.
  int64_t Gems() const { return Orvane::Utility::IntegerEx(player->GetItemStatusController().GemStatusData()->RealQuantity()).Value(); }
  // Closing takes time, so this steps until the dialog's object is inactive, for 240 steps at
  // most. The extra step lets code that was waiting for the close go on.
  void CloseReward() {
    ASSERT_TRUE(reward->IsOpen());
    reward->CloseDialog();
    ASSERT_TRUE(StepUntil([&] { return !reward->GetGameObject().ActiveSelf(); }, 240));
    Step();
  }

  Orvane::Utility::TemporaryDataStorage storage;
  std::shared_ptr<Dialogs> dialogs;
  Orvane::ItemRewardDialog* reward = nullptr;
  Orvane::ItemStatusIconControllerManager* icons = nullptr;
  Orvane::PurchaseManager* purchase = nullptr;
  Orvane::UIShopManager* shop = nullptr;
};

// Groups 77 and 88 have no row and must vanish without leaving a gap: 2 and 1 become gem panels, 9
// goes to the special tab, 24 and 25 to the limited one.
TEST_F(ShopChannel, TheLineupGoesToItsTabsAndUnknownGroupsAreLeftOut) {
  Lineup({77, 2, 9, 1, 24, 25, 88});
  Orvane::UIShopManager& s = Shop();
  const auto& gems = s.GetUIShopContent()->ShopGemPanelList();
  ASSERT_EQ(gems.size(), 2u);
  // Group 2 comes before 1 in the lineup although its row comes later in the table, so the order
  // can only stem from the lineup.
  EXPECT_EQ(gems[0]->GetShopData()->Group(), 2) << "lineup order";
  EXPECT_EQ(s.GetUISpecialContent()->SpecialItemPackPanelList().size(), 1u);
  EXPECT_EQ(s.GetUILimitedContent()->SpecialItemPackPanelList().size(), 2u);
  EXPECT_EQ(s.GetTitleText(ShopTab::Limited), Orvane::ScriptLocalization::Common::LimitedTime());
  // A tab number without a title of its own falls back to the gacha title.
  EXPECT_EQ(s.GetTitleText(static_cast<ShopTab>(7)), Orvane::ScriptLocalization::Common::Gacha());
}

// The lineup itself is not empty; it names only groups without a row. The none text therefore has
// to depend on the panels that result and not on the number of lineup entries.
TEST_F(ShopChannel, AnEmptyLineupLeavesTheSaleTabsEmptyWithTheirNoneText) {
  Lineup({77, 88});
  Orvane::UIShopManager& s = Shop();
  EXPECT_TRUE(s.GetUIShopContent()->ShopGemPanelList().empty());
  for (UISpecialContent* tab : {s.GetUISpecialContent(), s.GetUILimitedContent()}) {
    EXPECT_TRUE(tab->SpecialItemPackPanelList().empty());
    EXPECT_TRUE(tab->NoneSaleItemText()->GetGameObject().ActiveSelf());
  }
}

// Group 40 opens at ten lives, so 9 and 10 are tried on either side of the limit. Group 7 depends
// on the pass season and stays away throughout, since no season runs.
TEST_F(ShopChannel, GatedPacksWaitForAnyOfTheirConditions) {
  Lineup({40, 7});
  Orvane::ReincarnationController& lives = player->GetReincarnationController();
  lives.SetReincarnationCount(9);
  Orvane::UIShopManager& s = Shop();
  // Reads the panel list anew on each call, so the same helper serves before and after every
  // update.
  auto groups = [&s] {
    std::vector<int32_t> g;
    for (auto* p : s.GetUISpecialContent()->SpecialItemPackPanelList()) g.push_back(p->GetShopData()->Group());
    return g;
  };
  // Nine lives: the pack waits; the premium pass has no panel while no season runs.
  ASSERT_TRUE(player->GetPassController().IsEnd());
  EXPECT_EQ(groups(), (std::vector<int32_t>{}));
  lives.SetReincarnationCount(10);
  s.UpdateShopData();
  s.ShopUpdateAll();
  EXPECT_EQ(groups(), (std::vector<int32_t>{40}));
  // Going back below the limit checks that a pack already on display is taken off again, not only
  // that it is held back at first.
  lives.SetReincarnationCount(0);
  s.UpdateShopData();
  s.ShopUpdateAll();
  EXPECT_TRUE(s.GetUISpecialContent()->NoneSaleItemText()->GetGameObject().ActiveSelf())
      << "left the lineup: both panels hidden";
}

// Both groups are bought once under version 0, then the lineup arrives as version 5. The pack's
// count returns to 0 and can be sold again, while the gem purchase keeps its count of 1.
TEST_F(ShopChannel, ANewServerVersionRestartsAPackCountButNotAGemCount) {
  Lineup({2, 9});
  Orvane::ShopDataController& state = player->GetShopDataController();
  state.GetShopData(2)->Buy();
  state.GetShopData(9)->Buy();
  // Stored before the channel is built, so the restart has to happen while Shop() takes in the
  // lineup.
  Lineup({2, 9}, 5);
  Shop();
  EXPECT_EQ(state.GetShopData(2)->BuyCount(), 1);
  EXPECT_EQ(state.GetShopData(9)->BuyCount(), 0);
}

TEST_F(ShopChannel, AGemPanelShowsItsTotalAndTheBonusInRed) {
  Lineup({1, 2});
  Orvane::UIShopManager& s = Shop();
  const auto& gems = s.GetUIShopContent()->ShopGemPanelList();
  ASSERT_EQ(gems.size(), 2u);
  EXPECT_FALSE(gems[0]->GreatValueText()->GetGameObject().ActiveSelf()) << "no gem items, no great value";
  EXPECT_NE(gems[1]->TitleText()->Text().find("3480"), std::string::npos) << gems[1]->TitleText()->Text();
  ASSERT_TRUE(gems[1]->GreatValueText()->GetGameObject().ActiveSelf());
  EXPECT_NE(gems[1]->GreatValueText()->Text().find("600"), std::string::npos);
  EXPECT_NE(gems[1]->GreatValueText()->Text().find("FF360E"), std::string::npos) << "red";
  EXPECT_EQ(gems[1]->Button()->ButtonText()->Text(), "-") << "no store connection";
  // Fewer entries: the surplus panels go.
  Lineup({2});
  s.UpdateShopData();
  EXPECT_EQ(s.GetUIShopContent()->ShopGemPanelList().size(), 1u);
}

// The special tab and the gem tab each keep their own daily flag. Taking the 50 gems on one must
// leave the other still on offer.
TEST_F(ShopChannel, EachTabsFreeGemsAreTakenOnceADayOnTheirOwnFlag) {
  Lineup({1});
  Orvane::UIShopManager& s = Shop();
  s.Open(static_cast<int>(ShopTab::Special));
  Orvane::FreeGemPanel* special = s.GetUISpecialContent()->GetFreeGemPanel();
  Orvane::FreeGemPanel* gemTab = s.GetUIShopContent()->GetFreeGemPanel();
  ASSERT_NE(special, nullptr);
  EXPECT_TRUE(gemTab->FreeGemPart()->ActiveSelf()) << "a flag never stored: the gems can be taken";
  const int64_t before = Gems();
  special->FreeGemButton()->OnClick();
  ASSERT_TRUE(StepUntil([&] { return reward->IsOpen(); }, 120));
  EXPECT_EQ(Gems(), before + 50) << "granted to the saved amount before the dialog";
  // The flag reads true while the gems can still be taken, so false here means the special tab's
  // gems are gone for today.
  EXPECT_FALSE(player->GetShopDataController().IsFreeGemReceave(FreeGemKind::Special));
  EXPECT_TRUE(player->GetShopDataController().IsFreeGemReceave(FreeGemKind::Shop));
  // Once the gems are taken, the offerwall part is shown on the same panel.
  EXPECT_TRUE(special->OfferwallPart()->ActiveSelf());
  EXPECT_FALSE(special->FreeGemButton()->IsEnable()) << "a second tap finds it disabled";
  EXPECT_TRUE(gemTab->FreeGemPart()->ActiveSelf());
  CloseReward();
  // Pressed again after the dialog has closed, so it is the taken flag that stops the grant and
  // not the open dialog.
  special->FreeGemButton()->OnClick();
  Step();
  EXPECT_EQ(Gems(), before + 50);
}

// Group 9 allows three sales. After two the title reads 2/3 and the pack is still offered; the
// third hides it.
TEST_F(ShopChannel, APackCountsItsSalesAndHidesAfterTheLast) {
  Lineup({9});
  Orvane::UIShopManager& s = Shop();
  UISpecialContent* tab = s.GetUISpecialContent();
  ASSERT_EQ(tab->SpecialItemPackPanelList().size(), 1u);
  Orvane::SpecialItemPackPanel* panel = tab->SpecialItemPackPanelList()[0];
  Orvane::ShopData* data = player->GetShopDataController().GetShopData(9);
  data->Buy();
  data->Buy();
  // Only the refresh is called, not the rebuild, so the panel pointer taken above stays in use and
  // the new count has to reach that same panel.
  s.ShopUpdateAll();
  EXPECT_NE(panel->TitleText()->Text().find("2/3"), std::string::npos) << panel->TitleText()->Text();
  EXPECT_TRUE(panel->GetGameObject().ActiveSelf());
  data->Buy();
  s.ShopUpdateAll();
  // The sold-out panel is hidden rather than removed. The none text and the category title must
  // therefore go by visible panels, not by the length of the list.
  EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
  EXPECT_TRUE(tab->NoneSaleItemText()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(tab->CategoryTitle(ShopItemCategory::DungeonPack)->ActiveSelf()) << "no title without a panel";
}

// The pack lists a comrade, an ordinary item and another comrade, so icons 0 and 2 are black and
// icon 1 keeps its colour. The silhouette is decided for each icon, not for the whole pack.
TEST_F(ShopChannel, TheLastComradesShowAsSilhouettesInAPack) {
  Rows({Row(9, 9, 0, 0, R"({"a":900006,"b":1},{"a":300005,"b":2},{"a":900007,"b":1})", 0, 1, 0)});
  // The rows changed after SetUp had already opened the account, so it is opened again to build
  // the shop state from them.
  Open();
  Lineup({9});
  Orvane::UIShopManager& s = Shop();
  ASSERT_EQ(s.GetUISpecialContent()->SpecialItemPackPanelList().size(), 1u);
  const auto& icons = s.GetUISpecialContent()->SpecialItemPackPanelList()[0]->ItemIcons();
  ASSERT_GE(icons.size(), 4u);
  const platform::engine::Color black{0, 0, 0, 1};
  EXPECT_EQ(icons[0]->ItemIconImage()->GetColor(), black);
  EXPECT_NE(icons[1]->ItemIconImage()->GetColor(), black);
  EXPECT_EQ(icons[2]->ItemIconImage()->GetColor(), black);
  EXPECT_FALSE(icons[3]->GetGameObject().ActiveSelf()) << "icons beyond the pack are hidden";
}

// Apart from id and priority the two rows differ only in status, 1 for group 24 and 0 for group
// 25. That alone gives the first a limit at the next day change and leaves the second with 0 and a
// hidden text.
TEST_F(ShopChannel, ADailyPackCountsDownToTheNextDayAndOthersShowNoCountdown) {
  Lineup({24, 25});
  Orvane::UIShopManager& s = Shop();
  const auto& panels = s.GetUILimitedContent()->SpecialItemPackPanelList();
  ASSERT_EQ(panels.size(), 2u);
  EXPECT_EQ(panels[0]->GetShopData()->Group(), 24) << "sorted by priority";
  EXPECT_EQ(panels[0]->LimitTime(), gameClock->NextDayTime());
  EXPECT_TRUE(panels[0]->LimitText()->GetGameObject().ActiveSelf());
  EXPECT_EQ(panels[1]->LimitTime(), 0);
  EXPECT_FALSE(panels[1]->LimitText()->GetGameObject().ActiveSelf());
  EXPECT_TRUE(s.GetUILimitedContent()->CategoryTitle(ShopItemCategory::DungeonPack)->ActiveSelf());
}

// The layout is worked out by a static function from sizes alone, so this needs neither a scene
// nor an account.
TEST(ShopLayout, VerticalPanelsPairWithinACategoryAndTitlesComeForTheLimitedOnes) {
  using S = UISpecialContent::Slot;
  constexpr float sp = UISpecialContent::Space, top = UISpecialContent::TopOffset, title = 50;
  const auto V2 = ShopItemFrame::Vertical2, V1 = ShopItemFrame::Vertical1, N = ShopItemFrame::Normal;
  const auto D = ShopItemCategory::DungeonPack, L = ShopItemCategory::LabPack, P = ShopItemCategory::SpecialPack;
  // In the second case the lone panel is 400 high, but its row takes the 500 of the panel after
  // it, so that one starts at top + 500 + space. In the third case each category has its own
  // title, which puts the second panel below 400, a space, a title and another space.
  struct Case {
    const char* name;
    std::vector<S> in;
    std::vector<std::pair<float, float>> at;  // x, y of each panel
    size_t titles;
  };
  const Case cases[] = {
      {"two Vertical2 of one category share a row",
       {{D, V2, 300, 400}, {D, V2, 300, 420}},
       {{-153.75f, top + title + sp}, {153.75f, top + title + sp}},
       1},
      {"a lone Vertical2 takes the left slot, its row as tall as the next panel",
       {{P, V2, 300, 400}, {P, N, 640, 500}},
       {{-153.75f, top}, {0, top + 500 + sp}},
       0},
      {"vertical panels of different categories take a row each",
       {{D, V1, 300, 400}, {L, V2, 300, 400}},
       {{0, top + title + sp}, {0, top + title + sp + 400 + sp + title + sp}},
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases pass -1 as the last argument and check panels and titles only; the call after the
    // loop passes 170 and checks where the free gems go.
    const auto layout = UISpecialContent::SortingPanelPosition(c.in, title, -1);
    ASSERT_EQ(layout.panels.size(), c.at.size());
    for (size_t i = 0; i < c.at.size(); ++i) {
      EXPECT_FLOAT_EQ(layout.panels[i].x, c.at[i].first) << i;
      EXPECT_FLOAT_EQ(layout.panels[i].y, c.at[i].second) << i;
    }
    EXPECT_EQ(layout.titles.size(), c.titles);
  }
  // A panel 300 high puts the free gems at top + 300 + space. The content ends 170 plus the bottom
  // offset below that, so the scroll area covers them as well.
  const auto withGems = UISpecialContent::SortingPanelPosition({{P, N, 640, 300}}, title, 170);
  EXPECT_FLOAT_EQ(withGems.freeGemY, top + 300 + sp);
  EXPECT_FLOAT_EQ(withGems.contentHeight, top + 300 + sp + 170 + UISpecialContent::BottomOffset);
}

// The order of events is the point: 2880 + 600 gems are saved, then the dialog opens, and only its
// closing releases the order. Were the order released earlier, the next one could start under an
// open dialog.
TEST_F(ShopChannel, APurchaseIsGrantedFirstShownAndReleasedWhenItsDialogCloses) {
  Lineup({2});
  Orvane::UIShopManager& s = Shop();
  auto* iap = purchase->IapController();
  // Marks an order as being processed, because orders are handed in directly here and no store has
  // started one.
  iap->HoldQueue();
  const int64_t before = Gems();
  // The shown amount is kept apart from the saved one, since it must not move while the dialog is
  // still open.
  const int64_t shownBefore = Orvane::Utility::IntegerEx(player->GetItemStatusController().GemStatusData()->Quantity()).Value();
  auto run = s.OnPurchaseAsync(ShopItemType::ShopGem2880, {});
  ASSERT_TRUE(StepUntil([&] { return reward->IsOpen(); }, 60));
  EXPECT_EQ(Gems(), before + 2880 + 600) << "saved before anything is shown";
  EXPECT_EQ(Orvane::Utility::IntegerEx(player->GetItemStatusController().GemStatusData()->Quantity()).Value(), shownBefore);
  EXPECT_EQ(reward->TitleText()->Text(), Orvane::ScriptLocalization::Common::PurchaseComplete());
  EXPECT_TRUE(iap->IsProcessingPurchase()) << "held while the dialog is open";
  CloseReward();
  // The release belongs to the tail of the purchase task, so the task has to run to its end before
  // the processing flag is read.
  ASSERT_TRUE(StepUntil([&] { return run.IsCompleted(); }, 60));
  EXPECT_FALSE(iap->IsProcessingPurchase());
  EXPECT_EQ(player->GetShopDataController().GetShopData(2)->BuyCount(), 1);
}

// The lineup holds only group 2, so an order for 48000 gems finds nothing to grant. It must still
// finish and release the queue, or every later purchase would be held up behind it.
TEST_F(ShopChannel, AnOrderOfAGroupWithNothingOnSaleIsRefusedAndTheQueueGoesOn) {
  Lineup({2});
  Orvane::UIShopManager& s = Shop();
  auto* iap = purchase->IapController();
  iap->HoldQueue();
  const int64_t before = Gems();
  auto run = s.OnPurchaseAsync(ShopItemType::ShopGem48000, {});
  // One step is enough because the recording dialogs report the failure message as closed at once.
  Step();
  EXPECT_TRUE(run.IsCompleted());
  EXPECT_EQ(Gems(), before);
  EXPECT_FALSE(reward->IsOpen());
  ASSERT_EQ(dialogs->bodies.size(), 1u);
  EXPECT_EQ(dialogs->bodies[0], Orvane::ScriptLocalization::ErrorMessageList::PurchaseFailure());
  EXPECT_FALSE(iap->IsProcessingPurchase());
  EXPECT_TRUE(LoggedAt(platform::engine::LogLevel::Error, "cannot be granted"));
}

// The task is waiting for the reward dialog when the channel goes away. The queue has to be
// released all the same, and the grant made before the dialog must not be repeated.
TEST_F(ShopChannel, TheChannelTornDownWithItsDialogOpenReleasesTheQueueOnce) {
  Lineup({2});
  Orvane::UIShopManager& s = Shop();
  auto* iap = purchase->IapController();
  iap->HoldQueue();
  auto run = s.OnPurchaseAsync(ShopItemType::ShopGem2880, {});
  ASSERT_TRUE(StepUntil([&] { return reward->IsOpen(); }, 60));
  const int64_t granted = Gems();
  platform::engine::Destroy(&s.GetGameObject());
  // The destruction takes effect with the step, and nothing may use the channel reference after
  // it.
  Step();
  EXPECT_FALSE(iap->IsProcessingPurchase()) << "the next order is not blocked";
  EXPECT_EQ(Gems(), granted) << "granted once";
  EXPECT_EQ(player->GetShopDataController().GetShopData(2)->BuyCount(), 1);
}

TEST_F(ShopChannel, TheHeaderShowsGemsAsDigitsAndGoldByItsQuantityText) {
  Lineup({});
  Orvane::UIShopManager& s = Shop();
  Orvane::ItemStatusData* gem = player->GetItemStatusController().GetItemStatusData(Orvane::ItemType::Gem);
  // Adds just the difference between 12345 and what the account already holds, so the expected
  // text does not depend on the starting gems.
  const int32_t add = 12345 - static_cast<int32_t>(Orvane::Utility::IntegerEx(gem->Quantity()).Value());
  gem->AddReal(Orvane::Utility::IntegerEx(add), Orvane::PaymentType::Free);
  // The header follows the shown amount, so the shown side is raised as well as the saved one,
  // just as it would be once the icons had landed.
  gem->AddGame(add);
  EXPECT_EQ(s.GemCountText()->Text(), "12345");
  Orvane::ItemStatusData* gold = player->GetItemStatusController().GetItemStatusData(Orvane::ItemType::Gold);
  gold->AddReal(Orvane::Utility::IntegerEx(1234567), Orvane::PaymentType::Free);
  gold->AddGame(1234567);
  // Gold is compared with the item's own text, so the header must use that same formatting and not
  // plain digits.
  EXPECT_EQ(s.GoldCountText()->Text(), gold->QuantityText());
}

}  // namespace
}  // namespace shop_test

namespace shop_test {
namespace {

// This id is written into the offer's shop row and also used to look up the status, which is what
// ties the row to the timer the dialog counts down.
constexpr int32_t kOfferStatus = 900011;

class ClubOffer : public ShopChannel {
 protected:
  // Calls the base fixture's set-up directly and repeats the service steps, because its single row
  // must be in place before the account is opened. The tear-down is inherited and puts the
  // services and shop rows back as usual.
  void SetUp() override {
    StateTest::SetUp();
    StartClock(kStart);
    Orvane::StateServices::SetStorage(&storage);
    dialogs = std::make_shared<Dialogs>();
    Orvane::Network::SetNetworkDialogs(dialogs);
    // One sale is allowed, so a single purchase uses the offer up.
    Rows({fmt::format(
        R"({{"a":37,"b":37,"c":0,"d":1,"e":[{{"a":300005,"b":3}}],"f":0,"g":{},"h":0,"i":1,"j":7,"k":"FFFFFFFF","l":"FFFFFFFF","m":"FFFFFFFF","n":"","o":0,"p":0,"q":4102444800,"r":-1}})",
        kOfferStatus)});
    Open();
    auto* canvas = platform::engine::GameObject::Create("Canvas");
    platform::ui::Stretch(*canvas->AddComponent<platform::ui::RectTransform>());
    canvas->AddComponent<platform::ui::Canvas>();
    offer = Orvane::BrambkitClubDiscountDialog::Create(canvas);
    offer->Initialize(*player, nullptr);
  }
  Orvane::SpecialStatusData& Status() { return *player->GetUserStatusManager().GetData(kOfferStatus); }
  Orvane::BrambkitClubDiscountDialog* offer = nullptr;
};

// The status was never given any time, so the offer is already over when the dialog opens.
TEST_F(ClubOffer, OpenedAfterTheOfferEndedItClosesAtOnce) {
  ASSERT_FALSE(Status().IsActive());
  offer->OpenDialog();
  // The dialog counts as closed at once, while its object stays active until the closing has run
  // through; hence the wait that follows.
  EXPECT_FALSE(offer->IsOpen());
  ASSERT_TRUE(StepUntil([&] { return !offer->GetGameObject().ActiveSelf(); }, 240));
}

TEST_F(ClubOffer, ItCountsDownInTheLargestUnitAndClosesAtTheTickAfterTheLastPurchase) {
  // Three hours and 125 seconds, given in seconds. After the one-second tick 124 remain beyond the
  // hours, still more than two minutes that the text must leave out.
  Status().AddCount(3 * 3600 + 125);
  offer->OpenDialog();
  ASSERT_TRUE(offer->IsOpen());
  Seconds(1);
  const std::string text = offer->DiscountTimeText()->Text();
  EXPECT_EQ(text, Orvane::ShopText::Format(Orvane::ScriptLocalization::Common::ActiveLimitMore(),
                                           Orvane::Utility::UserCommonManager::GetTimeText(Status().RemainingTime(), 0)));
  // 10924 and 10800 seconds must give the same text, which shows that only the largest unit is
  // displayed.
  EXPECT_EQ(Orvane::Utility::UserCommonManager::GetTimeText(3 * 3600 + 124, 0),
            Orvane::Utility::UserCommonManager::GetTimeText(3 * 3600, 0))
      << "hours only";
  EXPECT_NE(offer->DiscountText()->Text().find("-"), std::string::npos) << "no store: the price reads -";
  // The only sale is used up here, but the dialog looks at the offer just once per tick, so it
  // stays open until the next second has passed.
  player->GetShopDataController().GetShopData(37)->Buy();
  EXPECT_TRUE(offer->IsOpen()) << "open until the next tick";
  Seconds(1);
  EXPECT_FALSE(offer->IsOpen());
}

}  // namespace
}  // namespace shop_test
