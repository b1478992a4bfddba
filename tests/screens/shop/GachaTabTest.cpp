// The gacha tab in the game scene: the gem buttons' cost and look, the rewarded-video
// button's count and cool-down on the game clock, the tab's badge, the boost mark, the
// rate table and the lock of a summon not open yet.
#include <string>

#include "core/ColorDefine.h"
#include "maingame/hud/UIManager.h"
#include "maingame/scene/MainGameManager.h"
#include "screens/shop/AdGachaButton.h"
#include "screens/shop/GachaPanel.h"
#include "screens/shop/GachaRateDialog.h"
#include "screens/shop/ItemLotteryManager.h"
#include "screens/shop/NormalGachaButton.h"
#include "screens/shop/ShopText.h"
#include "screens/shop/UIGachaContent.h"
#include "screens/shop/UIShopManager.h"
#include "shell/CommonButton.h"
#include "shell/NoticeIcon.h"
#include "shell/TextEx.h"
#include "state/player/ItemStatusData.h"
#include "state/player/ItemType.h"
#include "state/player/MissionDataController.h"
#include "state/player/PaymentType.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/SpecialStatusData.h"
#include "state/player/UserStatusManager.h"
#include "store/master/ReleaseContentDefine.h"
#include "support/GameSceneBed.h"
#include "terms/ScriptLocalization.h"
#include "ui/channels/ChannelButtonManager.h"
#include "ui/icons/AdSkipMarks.h"
#include "ui/widgets/CharacterRigGraphic.h"
#include "ui/widgets/LevelGauges.h"
#include "platform/rig/Skeleton.h"
#include "core/types/CostumeType.h"

namespace gacha_tab_test {
namespace {

using namespace Orvane;

// Open sets up an account and the scene and returns the tab. Draws are started through a panel's
// OnLottery and shown by the shared draw screen, so a test calls CloseDraw before the next one;
// cool-downs then pass through Seconds on the game clock.
class GachaTab : public orvane_test::GameSceneBed {
 protected:
  UIGachaContent& Open() {
    MakeAccount();
    OpenGameScene();
    RunFor(0.5);
    UIGachaContent* tab = Manager().SceneObjects().uIShopManager->GetUIGachaContent();
    EXPECT_NE(tab, nullptr);
    return *tab;
  }
  void SetGems(int64_t count) {
    GemItemStatusData& gem = *Player().GetItemStatusController().GemStatusData();
    gem.Use(Utility::IntegerEx(gem.RealQuantity()));
    if (count > 0)
      Player().AddItem(AddItemData(static_cast<int32_t>(ItemType::Gem), static_cast<int32_t>(count)), PaymentType::Free);
  }
  ItemLotteryManager& Lot() { return *Manager().SceneObjects().uIShopManager->GetItemLotteryManager(); }
  // Game seconds in one-second frames, so the clock ticks each second.
  void Seconds(int seconds) {
    // One frame a second also keeps the long waits short: a wait of 601 s costs 601 frames.
    for (int i = 0; i < seconds; ++i) Frame(1.0);
  }
  void CloseDraw() {
    ASSERT_TRUE(RunUntil([&] { return !Lot().IsAnimation(); }));
    Lot().OnClickClose();
  }
};

TEST_F(GachaTab, TheAdSkipOfferShowsWhileTheRightIsNotHeldAndLeadsToTheSpecialTab) {
  UIGachaContent& tab = Open();
  UIShopManager& shop = *Manager().SceneObjects().uIShopManager;
  AdAllSkipButton& offer = *tab.AdSkipButton();
  parts.hud->ChannelBar()->ForceChangeChannel(ChannelType::Shop);
  shop.ForceChangeContent(ShopTab::Gacha);
  Frame(1.0 / 60);
  EXPECT_TRUE(offer.GetGameObject().ActiveSelf());
  EXPECT_FALSE(offer.AnimationParentObject()->ActiveSelf()) << "its mark comes half a second later";
  RunFor(0.6);
  EXPECT_TRUE(offer.AnimationParentObject()->ActiveSelf());
  offer.OnClick();
  RunFor(0.5);
  EXPECT_EQ(shop.NowType(), ShopTab::Special);
  EXPECT_FALSE(offer.GetGameObject().ActiveSelf()) << "it goes with its tab";

  // Holding the right (status 900001), the offer stays hidden when the tab opens again.
  Player().GetUserStatusManager().GetData(SpecialStatusType::AdSkip)->AddCount(3600);
  // The click left the shop on the special tab, so this is a real change of tab and the offer is
  // judged anew with the right held.
  shop.ForceChangeContent(ShopTab::Gacha);
  Frame(1.0 / 60);
  EXPECT_FALSE(offer.GetGameObject().ActiveSelf());
}

TEST_F(GachaTab, TheGemButtonsShowWhatTheGemsPay) {
  GachaPanel& panel = *Open().WeaponArmorGachaPanel();
  // 150 lies between the two prices, so one button can be paid and the other cannot; the unpayable
  // one shows its cost in red.
  SetGems(150);
  NormalGachaButton& low = *panel.GachaLowButton();
  NormalGachaButton& high = *panel.GachaHighButton();
  EXPECT_TRUE(low.IsPossible());
  EXPECT_TRUE(low.IsEnable());
  EXPECT_EQ(low.ConsumptionText()->Text(), "100");
  EXPECT_FALSE(high.IsPossible());
  EXPECT_FALSE(high.IsEnable());
  EXPECT_EQ(high.ConsumptionText()->Text(), "300");
  EXPECT_EQ(high.ConsumptionText()->Color(), ColorDefine::Red);
  EXPECT_FALSE(high.Badge()->IsLit());
  // No refresh is called after this; the button has to notice the change itself. 300 is exactly
  // the price and must count as enough.
  SetGems(300);
  EXPECT_TRUE(high.IsPossible()) << "the button follows the shown gems";
  EXPECT_EQ(high.CountText()->Text(), ShopText::Format(ScriptLocalization::Common::LotteryCount(), 33));
}

TEST_F(GachaTab, TheAdButtonCountsDownItsCoolDownAndEndsItByItself) {
  UIGachaContent& tab = Open();
  GachaPanel& panel = *tab.SpecialMoveGachaPanel();
  AdGachaButton& ad = *panel.AdButton();
  // A locked panel locks the ad badge too; the button's own state is what is watched here.
  const bool locked = panel.IsLock();
  panel.SetLock(false);
  NormalGachaData& pool = *panel.GetGachaData();
  const int32_t left = pool.AdRemainingCount();
  ASSERT_EQ(left, 3);
  const int32_t size = pool.AdGachaCount();
  EXPECT_TRUE(ad.IsEnable());
  panel.OnLottery(GachaLotType::Ad);
  EXPECT_EQ(Lot().GetLotType(), ItemLotteryManager::LotType::Gacha);
  CloseDraw();
  EXPECT_EQ(ad.RemainingCount(), left - 1);
  EXPECT_EQ(ad.GachaCount(), size + 1) << "each ad draw is one larger";
  EXPECT_EQ(ad.TimerText()->Text(), "10:00");
  EXPECT_FALSE(ad.IsEnable());
  // Two disabled looks are told apart in this test: IsAd is false while cooling down, and true at
  // the end, when no draws are left.
  EXPECT_FALSE(ad.IsAd()) << "the waiting look";
  EXPECT_FALSE(ad.Badge()->IsLit());
  EXPECT_TRUE(ad.IsWatching());
  Seconds(5);
  EXPECT_NE(ad.TimerText()->Text(), "10:00") << "the timer counts down";
  // 5 + 600 = 605 s, past the 10:00 the timer started from. Nothing is pressed or refreshed in
  // between.
  Seconds(600);
  EXPECT_TRUE(ad.IsEnable());
  EXPECT_TRUE(ad.IsAd());
  EXPECT_TRUE(ad.Badge()->IsLit());
  EXPECT_FALSE(ad.IsWatching()) << "the watch ends itself";
  // The locked summon's cool-down never lights the tab.
  if (locked) {
    // SetLock(false) changed this panel's look; the tab still goes by the summon's own condition,
    // so the finished cool-down leaves its badge dark.
    EXPECT_FALSE(tab.IsBadge());
  }

  // Uses up the other two draws, 3 - 1 - 2 = 0. The 601 s after each outlasts the cool-down, so
  // the disabled button at the end comes from the count, not from waiting.
  for (int i = 0; i < 2; ++i) {
    panel.OnLottery(GachaLotType::Ad);
    CloseDraw();
    Seconds(601);
  }
  EXPECT_EQ(ad.RemainingCount(), 0);
  EXPECT_FALSE(ad.IsEnable());
  EXPECT_TRUE(ad.IsAd()) << "no draws left: the video look, disabled";
  EXPECT_FALSE(ad.IsWatching());
}

TEST_F(GachaTab, TheTabBadgeLightsWhenTheFirstCoolDownOfAnOpenSummonEnds) {
  UIGachaContent& tab = Open();
  MissionDataController& missions = Player().GetMissionDataController();
  const int32_t number = missions.MissionNumber();
  struct Case {
    bool open;
  } cases[] = {{true}, {false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.open);
    // Far along the mission chain every summon is open; at its start none is.
    missions.SetMissionNumber(c.open ? 100000 : 0);
    // The draws are made at least 2 s apart, so the cool-downs end one after another. The last
    // draw is at least 2 s old when the loop ends, so the 600 s that follow outlast all three.
    for (GachaPanel* panel : {tab.WeaponArmorGachaPanel(), tab.SpecialMoveGachaPanel(), tab.TacticsGachaPanel()}) {
      panel->OnLottery(GachaLotType::Ad);
      CloseDraw();
      Seconds(2);
    }
    EXPECT_FALSE(tab.IsBadge()) << "every summon cools down";
    // The tab watches for summons that are open; with none open there is no end to wait for,
    // though the cool-downs were started just the same.
    EXPECT_EQ(tab.IsAdWatching(), c.open);
    Seconds(600);
    EXPECT_EQ(tab.IsBadge(), c.open);
    EXPECT_FALSE(tab.IsAdWatching());
  }
  missions.SetMissionNumber(number);
}

TEST_F(GachaTab, TheRateTableReadsFourDecimalsAndOffersOnlyLevelsThatExist) {
  UIGachaContent& tab = Open();
  EXPECT_EQ(GachaRateDialog::RateText(1.5f, 100.0f), "1.5000%");
  // A rate is shown as its share of the sum: 1 / 8.1 = 0.12345679, which rounds to 12.3457%. With
  // a sum of 100 the rate is already the percentage.
  EXPECT_EQ(GachaRateDialog::RateText(1.0f, 8.1f), "12.3457%");
  GachaRateDialog& rate = *tab.GetGachaRateDialog();
  const NormalGachaData& pool = *tab.WeaponArmorGachaPanel()->GetGachaData();
  // Level 1 is expected to offer a step up, which needs a second level.
  ASSERT_GT(pool.MaxLevel(), 1);
  // The middle row allows for a top level of exactly 2, where level 2 would offer no step up.
  struct Case {
    int32_t level;
    bool down, up;
  } cases[] = {{1, false, true}, {2, true, pool.MaxLevel() > 2}, {pool.MaxLevel(), true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    rate.OpenDialog(GachaType::WeaponArmor, c.level);
    EXPECT_EQ(rate.LevelDownButton()->GetGameObject().ActiveSelf(), c.down);
    EXPECT_EQ(rate.LevelUpButton()->GetGameObject().ActiveSelf(), c.up);
    EXPECT_EQ(rate.LevelText()->Text(), "Lv" + std::to_string(c.level)) << rate.LevelText()->Text();
    EXPECT_EQ(rate.TypeTitleText()->Text(), ScriptLocalization::Common::GachaWeaponArmor());
    EXPECT_TRUE(rate.IconGroup(GachaType::WeaponArmor)->ActiveSelf());
    EXPECT_FALSE(rate.IconGroup(GachaType::Tactics)->ActiveSelf());
    EXPECT_EQ(rate.IconGroup(GachaType::WeaponArmor)->ChildCount(), 2u) << "a weapon and an armour icon";
    const std::string common = rate.RateRow(0)->ValueText1()->Text();
    EXPECT_EQ(common.substr(common.size() - 1), "%");
    EXPECT_FALSE(rate.RateRow(0)->ArrowText()->GetGameObject().ActiveSelf());
  }
}

TEST_F(GachaTab, EachPanelShowsItsComradeWaitingInTheWornCostume) {
  UIGachaContent& tab = Open();
  parts.hud->ChannelBar()->ForceChangeChannel(ChannelType::Shop, static_cast<int>(ShopTab::Gacha));
  RunFor(0.5);
  // Panels and costumes are matched by index, so the two arrays must keep the same order.
  GachaPanel* panels[] = {tab.WeaponArmorGachaPanel(), tab.SpecialMoveGachaPanel(), tab.TacticsGachaPanel()};
  const CostumeType types[] = {CostumeType::Comrade1, CostumeType::Comrade2, CostumeType::Comrade3};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    CharacterRigGraphic* figure = panels[i]->ComradeRigGraphic();
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->GetCostumeType(), types[i]);
    EXPECT_EQ(figure->GetAnimationType(), CharacterRigGraphic::AnimationType::Wait);
    EXPECT_TRUE(figure->RigGraphic()->Valid()) << "the costume's rig is set";
  }
}

TEST_F(GachaTab, TheBoostMarkHidesAtTheTopLevelAndALockedPanelTellsItsCondition) {
  UIGachaContent& tab = Open();
  GachaPanel& panel = *tab.TacticsGachaPanel();
  SpecialStatusData* boost = Player().GetUserStatusManager().GetData(900029);
  ASSERT_NE(boost, nullptr);
  Player().GetUserStatusManager().AddItem(900029, 3600);
  ASSERT_TRUE(boost->IsActive());
  // The panel is not expected to react by itself here: the test asks it to redraw after each
  // change.
  panel.SetGachaLevelBoostUI();
  EXPECT_TRUE(panel.BoostIcon()->ActiveSelf());
  EXPECT_EQ(panel.Gauge()->Parts().pointText.Get()->Color(), ColorDefine::Yellow2);
  NormalGachaData& pool = *panel.GetGachaData();
  // Draws on the pool itself, without the draw screen, in one batch large enough for the top
  // level; the next line confirms it.
  pool.LotteryGacha(GachaData::MaxCount / 2, pool.Seed(), false);
  ASSERT_TRUE(pool.IsLevelMax());
  panel.SetGachaLevelBoostUI();
  // The top level outweighs the boost: the status is not removed, yet the icon goes and the point
  // text turns from yellow to white.
  EXPECT_FALSE(panel.BoostIcon()->ActiveSelf());
  EXPECT_EQ(panel.Gauge()->Parts().pointText.Get()->Color(), (platform::engine::Color{1, 1, 1, 1}));

  // Locking swaps the panel's info for the lock button and passes the lock on to the ad badge;
  // unlocking swaps info and button back.
  panel.SetLock(true);
  EXPECT_FALSE(panel.InfoParent()->ActiveSelf());
  ASSERT_TRUE(panel.LockButton()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(panel.LockText()->Text().empty()) << "the unlock condition";
  EXPECT_TRUE(panel.AdButton()->Badge()->IsLock());
  panel.SetLock(false);
  EXPECT_TRUE(panel.InfoParent()->ActiveSelf());
  EXPECT_FALSE(panel.LockButton()->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace gacha_tab_test
