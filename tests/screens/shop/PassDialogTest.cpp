// The season pass dialog in the game scene on a running season: the reward track's
// claims (listed ranks, the loop panel and its empty premium slot), the rank-up button
// against the shown and saved points, the pass quests' point flights, the premium pass
// and its offer, and the season's end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "core/IntegerEx.h"
#include "core/TemporaryDataStorage.h"
#include "core/UserCommonManager.h"
#include "maingame/hud/UIManager.h"
#include "net/records/AppRecords.h"
#include "platform/l10n/Format.h"
#include "screens/shop/ItemRewardDialog.h"
#include "screens/shop/PlaceholderDialog.h"
#include "platform/rig/AnimationState.h"
#include "platform/rig/Skeleton.h"
#include "screens/shop/PassDialog.h"
#include "screens/shop/PassGuardianPreview.h"
#include "screens/shop/PassQuestInfinityScroll.h"
#include "screens/shop/PassQuestPanel.h"
#include "screens/shop/PassRewardInfinityScroll.h"
#include "screens/shop/PassRewardPanel.h"
#include "screens/shop/PremiumPassPurchaseDialog.h"
#include "services/AdButton.h"
#include "shell/CommonButton.h"
#include "shell/Director.h"
#include "shell/NoticeIcon.h"
#include "shell/TextEx.h"
#include "state/player/IItemStatusData.h"
#include "state/player/ItemStatusData.h"
#include "state/player/PassController.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/StateServices.h"
#include "state/player/SpecialStatusData.h"
#include "state/player/UserStatusManager.h"
#include "gameserver/ShopArea.h"
#include "platform/config/Settings.h"
#include "state/player/ShopDataController.h"
#include "screens/shop/QuestSceneSteps.h"
#include "state/progression/StageDataController.h"
#include "store/master/ReleaseContentDefine.h"
#include "support/GameSceneBed.h"
#include "terms/ScriptLocalization.h"
#include "ui/icons/IItemStatusDialogs.h"
#include "ui/icons/SelectStatusButton.h"
#include "ui/rewards/MoveUIIconController.h"

namespace pass_dialog_test {
namespace {

using namespace Orvane;

// Records the detail dialogs the track asks for.
class DetailDialogs final : public IItemStatusDialogs {
 public:
  // Ids in the order they were asked for. It stays empty while taps claim something or are
  // ignored.
  std::vector<int32_t> opened;
  void OpenDialog(const IItemStatusData& item) override { opened.push_back(item.Id()); }
  // Every item offers its detail, so a missing entry in the record means the track did not ask.
  bool IsButtonEnable(int32_t) const override { return true; }
};

constexpr int32_t kGold = 300002;
constexpr int32_t kGem = 300001;
constexpr int32_t kGuardian = 600001;  // the premium reward of rank 10

// Sets up a scene with a running season and gives the tests short ways to the pass, its track and
// the saved items. Derived fixtures change the season's end or what happens before the scene
// opens, through the two virtual methods.
class PassDialogTest : public orvane_test::GameSceneBed {
 protected:
  void SetUp() override {
    GameSceneBed::SetUp();
    LoadMasterData();
    // Runs after the master data is loaded and before the scene exists, for setup the scene must
    // already find.
    BeforeScene();
    Data::Network::PassHeldData held;
    held.id = 1;
    held.token = "season-1";
    held.endTime = EndTime();
    // The season is put into storage before the scene opens, so the pass is already running when
    // the HUD builds its dialog.
    director->Storage()->Add(TempKey::PassData, held);
    OpenGameScene();
    // The game's clock takes the server's (the wall clock's) time from its first "/time"
    // reply; a premium pass bought before that would end a year before the server's now.
    ASSERT_TRUE(RunUntil([] { return std::llabs(StateServices::Now() - Now()) < 3600; }));
    ASSERT_NE(parts.hud, nullptr);
    dialog = parts.hud->GetPassDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->IsInitialized());
    // Detail requests go to the recorder. There is no items-received dialog here; a test that
    // needs it calls SetDialogs again with the HUD's own.
    dialog->SetDialogs(nullptr, &details);
  }
  virtual void BeforeScene() {}
  // The loopback server tells the game the wall clock's time.
  static int64_t Now() { return static_cast<int64_t>(std::time(nullptr)); }
  // Thirty days ahead, far enough that no test ends the season by accident.
  virtual int64_t EndTime() const { return Now() + 30 * 86400; }
  PassController& Pass() const { return Player().GetPassController(); }
  SpecialStatusData& Premium() const { return *Player().GetUserStatusManager().GetData(SpecialStatusType::PremiumPass); }
  // Grants the pass as a free item without the store. The tests check open dialogs straight after
  // this call, so they must follow it without another frame.
  void BuyPremium() { Player().AddItem(static_cast<int32_t>(SpecialStatusType::PremiumPass), Utility::IntegerEx(86400), PaymentType::Free); }
  // The id must belong to an item kept as ItemStatusData, such as kGold or kGem, because the cast
  // result is dereferenced at once.
  ItemStatusData& Item(int32_t id) const { return *dynamic_cast<ItemStatusData*>(Player().GetItemStatusData(id)); }
  // The saved quantity, which a claim raises before the icons reach the counter.
  static int64_t Saved(const ItemStatusData& item) { return Utility::IntegerEx(item.RealQuantity()).Value(); }
  void Open() {
    dialog->OpenDialog();
    // One frame lets the opening take effect before the dialog is used.
    Frame(1.0 / 60);
    ASSERT_TRUE(dialog->GetGameObject().ActiveSelf());
  }
  PassRewardInfinityScroll& Track() const { return *dialog->RewardScroll(); }
  // The day's pass quests drawn, as the first login of a day draws them; the dialog
  // lists what is active when it is initialised.
  void DrawQuests() {
    Pass().QuestReset();
    dialog->Initialize(Player(), parts.hud->GetItemStatusIconControllerManager());
  }

  PassDialog* dialog = nullptr;
  DetailDialogs details;
};

TEST_F(PassDialogTest, TheLoopPanelClaimsOneLoopRankATimeAndItsEmptyPremiumSlotIgnoresTaps) {
  // Ten ranks are listed, so rank 12 has reached two loop ranks, 11 and 12.
  Pass().SetRank(12);
  // With 11 claimed, rank 12 is the one left to take, and 49 of the 50 loop rewards remain.
  Pass().ReceaveReward(11, false);
  // With the pass owned, the premium slot below can't be refused for lack of it; being empty has
  // to be the reason.
  BuyPremium();
  Open();
  Track().ResetInfo();
  LoopPassRewardPanel* loop = Track().LoopPanel();
  ASSERT_NE(loop, nullptr);
  EXPECT_EQ(Track().MaxListedRank(), 10);
  EXPECT_EQ(loop->PossibleGetCountText()->Text(), platform::l10n::Format(ScriptLocalization::Pass::PossibleGetCount(), 1));
  EXPECT_EQ(loop->RewardCountText()->Text(), "49/50");
  EXPECT_EQ(loop->RankText()->Text(), ScriptLocalization::Common::UInfinity());
  EXPECT_FALSE(loop->Slot(true).hasItem) << "the loop shows its free reward only";

  const int64_t gold = Saved(Item(kGold));
  // The number of recorded claims, which shows whether a tap wrote anything even if no item
  // changed.
  const size_t claims = Pass().PassReceaveSaveDataList().size();
  Track().GetReward(-1, true);  // the empty premium slot
  EXPECT_EQ(Pass().PassReceaveSaveDataList().size(), claims) << "nothing recorded";
  EXPECT_TRUE(details.opened.empty()) << "nothing opened";
  EXPECT_EQ(Saved(Item(kGold)), gold);

  // The rank -1 stands for the loop panel; the track finds the open loop rank itself, here 12.
  Track().GetReward(-1, false);
  EXPECT_TRUE(Pass().IsReceaveReward(12, false));
  EXPECT_EQ(Saved(Item(kGold)), gold + 5000);
  EXPECT_EQ(loop->RewardCountText()->Text(), "48/50");
  EXPECT_EQ(loop->PossibleGetCountText()->Text(), platform::l10n::Format(ScriptLocalization::Pass::PossibleGetCount(), 0));
  // Nothing is left to claim, so the gold stays and the tap falls through to the item's detail.
  Track().GetReward(-1, false);
  EXPECT_EQ(Saved(Item(kGold)), gold + 5000);
  EXPECT_EQ(details.opened, std::vector<int32_t>{kGold}) << "no loop rank open: the detail";
}

TEST_F(PassDialogTest, ListedRewardsNeedTheRankThePassAndNoEarlierClaim) {
  // Ranks 1 to 3 are reached, which leaves rank 5 as the unreached case.
  Pass().SetRank(3);
  Open();
  Track().ResetInfo();
  PassRewardPanel* rank2 = Track().PanelOf(2);
  ASSERT_NE(rank2, nullptr);
  // A reached premium reward without the pass: the lock and the light, no badge.
  EXPECT_TRUE(rank2->PremiumPassOnlyObject()->ActiveSelf());
  EXPECT_TRUE(rank2->Slot(true).sunBurst.Get()->ActiveSelf());
  EXPECT_FALSE(rank2->Slot(true).noticeIcon.Get()->IsLit());
  EXPECT_TRUE(rank2->Slot(false).noticeIcon.Get()->IsLit());
  // The claimable free slot also plays its scale animation, which the badge alone would not show.
  EXPECT_EQ(rank2->Slot(false).scaleState, PassRewardPanel::ScaleMoveAnimationName);
  Track().GetReward(2, true);
  EXPECT_FALSE(Pass().IsReceaveReward(2, true));
  Track().GetReward(5, false);  // not reached
  EXPECT_FALSE(Pass().IsReceaveReward(5, false));
  // Both refused taps, the locked one and the unreached one, opened a detail instead of claiming.
  EXPECT_EQ(details.opened.size(), 2u);

  // Buying the pass refreshes the track and both badges at once.
  for (int r = 1; r <= 3; ++r) Pass().ReceaveReward(r, false);
  // These claims went past the dialog, so its badge has to be worked out again by hand.
  dialog->SetRewardNoticeIcon();
  EXPECT_FALSE(dialog->PassRewardNoticeIcon()->IsLit());
  BuyPremium();
  EXPECT_FALSE(rank2->PremiumPassOnlyObject()->ActiveSelf());
  EXPECT_TRUE(rank2->Slot(true).noticeIcon.Get()->IsLit());
  EXPECT_TRUE(dialog->PassRewardNoticeIcon()->IsLit());
  EXPECT_EQ(dialog->PremiumPassPurchaseButton()->StatusIndex(), 1);

  // Gems fly at once; a second tap on a claimed reward opens its detail.
  const int64_t gems = Saved(Item(kGem));
  // The first tap claims 50 gems; the repeat must leave the total there.
  Track().GetReward(3, true);
  EXPECT_TRUE(Pass().IsReceaveReward(3, true));
  EXPECT_EQ(Saved(Item(kGem)), gems + 50);
  Track().GetReward(3, true);
  EXPECT_EQ(Saved(Item(kGem)), gems + 50);
  EXPECT_EQ(details.opened.back(), kGem);
}

TEST_F(PassDialogTest, AGuardianOpensTheItemsReceivedDialogFirstAndTheTrackFollowsItsClose) {
  // The HUD's own items-received dialog, made before the pass dialog in the same layer.
  ItemRewardDialog* received = parts.hud->GetItemRewardDialog();
  // Replaces the null dialog from SetUp, because a guardian is announced through the real one.
  dialog->SetDialogs(received, &details);
  Pass().SetRank(10);
  BuyPremium();
  Open();
  // The track is scrolled near its end first, so that rank 10 has a panel for PanelOf to return.
  Track().SetCenter(9);
  Track().ResetInfo();
  PassRewardPanel* rank10 = Track().PanelOf(10);
  ASSERT_NE(rank10, nullptr);
  Track().GetReward(10, true);
  EXPECT_TRUE(Pass().IsReceaveReward(10, true)) << "recorded at once";
  // The first opening in a process waits for its pictures to load.
  ASSERT_TRUE(RunUntil([&] { return received->GetGameObject().ActiveSelf(); }));
  ASSERT_EQ(received->Items().size(), 1u);
  EXPECT_EQ(received->Items()[0].Id(), kGuardian);
  // The received dialog was made earlier, so it has to be moved forward on opening to lie above
  // the pass dialog.
  EXPECT_GT(received->GetGameObject().SiblingIndex(), dialog->GetGameObject().SiblingIndex())
      << "shown over the pass dialog";
  received->CloseDialog();
  ASSERT_TRUE(RunUntil([&] { return !received->GetGameObject().ActiveSelf(); }));
  // The claimed cover is checked after the close, since the track is brought up to date at that
  // point.
  EXPECT_TRUE(rank10->Slot(true).getCoverObject.Get()->ActiveSelf());
  EXPECT_TRUE(details.opened.empty());
}

TEST_F(PassDialogTest, TheRankRisesOnlyByPressWhileBothTotalsReachIt) {
  // One point below the 150 of rank 3. The real total is the saved one and the game total is the
  // one shown; a rank needs both.
  Pass().SetPointReal(149);
  Pass().SetPointGame(149);
  DrawQuests();
  Open();
  dialog->SetGauge(false);
  SelectStatusButton* button = dialog->RankUpButton();
  EXPECT_TRUE(button->IsEnable());
  // Five presses may raise the rank only once, from 1 to 2, since the points do not reach further.
  for (int press = 0; press < 5; ++press) dialog->OnClickRankUp();  // a held button
  EXPECT_EQ(Pass().Rank(), 2) << "150 needed for rank 3";
  EXPECT_FALSE(button->IsEnable());
  EXPECT_EQ(button->StatusIndex(), 1);

  // A pass quest's points: saved at once, shown when the sixth icon lands.
  PassQuestData* quest = nullptr;
  for (PassQuestData* q : Pass().PassQuestDataList())
    if (q->IsActive() && !q->IsPremiumPass()) quest = q;
  ASSERT_NE(quest, nullptr);
  // Filling the quest to its target makes it claimable without playing for it.
  quest->SetValue(quest->QuestValue());
  dialog->SetContent(false);
  Frame(1.0 / 60);
  PassQuestInfinityScroll* list = dialog->QuestScroll();
  // Lays the list out again with the changed quest, which the row lookup below relies on.
  list->ResetInfo();
  PassQuestPanel* row = list->RowOf(quest->Id());
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(list->QuestDataList().front()->Id(), quest->Id()) << "claimable first";
  EXPECT_TRUE(row->BackLightObject()->ActiveSelf());
  const int32_t points = static_cast<int32_t>(quest->ItemCount().Value());
  row->RewardButton()->GetReward();
  EXPECT_TRUE(quest->IsReceive());
  // The saved total alone would now allow rank 3. The shown total is still 149, so the button has
  // to stay off.
  EXPECT_EQ(Pass().RealTotalPoint(), 149 + points);
  EXPECT_EQ(Pass().GameTotalPoint(), 149) << "the icons are on their way";
  EXPECT_FALSE(button->IsEnable()) << "the shown total holds the button back";
  EXPECT_EQ(list->FlyingCount(), 1);
  // Waits for the exact sum, so points landing twice or only in part would not pass.
  ASSERT_TRUE(RunUntil([&] { return Pass().GameTotalPoint() == 149 + points; }));
  EXPECT_EQ(list->FlyingCount(), 0);
  EXPECT_TRUE(button->IsEnable());

  // Closing the dialog lands what still flies.
  PassQuestData* other = nullptr;
  for (PassQuestData* q : Pass().PassQuestDataList())
    if (q->IsActive() && !q->IsPremiumPass() && !q->IsReceive()) other = q;
  ASSERT_NE(other, nullptr);
  other->SetValue(other->QuestValue());
  list->ResetInfo();
  EXPECT_TRUE(dialog->IconController()->GetGameObject().ActiveInHierarchy());
  EXPECT_TRUE(dialog->GetGameObject().ActiveSelf());
  // Taken before the claim, to show that the counter does not move while the icons fly.
  const int32_t before = Pass().GameTotalPoint();
  list->RowOf(other->Id())->RewardButton()->GetReward();
  EXPECT_EQ(Pass().GameTotalPoint(), before);
  EXPECT_TRUE(other->IsReceive());
  EXPECT_EQ(list->FlyingCount(), 1);
  EXPECT_LT(Pass().GameTotalPoint(), Pass().RealTotalPoint());
  // The object is hidden directly, without CloseDialog and without another frame, so hiding by
  // itself must land the points.
  dialog->GetGameObject().SetActive(false);
  EXPECT_EQ(Pass().GameTotalPoint(), Pass().RealTotalPoint());

  // The top rank: look 2, "MAX", no press does anything.
  Pass().SetPointReal(1000000);
  Pass().SetPointGame(1000000);
  Pass().SetRank(Pass().MaxRank());
  dialog->SetGauge(false);
  EXPECT_EQ(button->StatusIndex(), 2);
  EXPECT_FALSE(button->IsEnable());
  dialog->OnClickRankUp();
  EXPECT_EQ(Pass().Rank(), Pass().MaxRank());
}

TEST_F(PassDialogTest, APremiumOnlyQuestWaitsForThePassAndTheOfferFollowsThePurchase) {
  DrawQuests();
  PassQuestData* premiumOnly = nullptr;
  for (PassQuestData* q : Pass().PassQuestDataList())
    if (q->IsActive() && q->IsPremiumPass()) premiumOnly = q;
  ASSERT_NE(premiumOnly, nullptr);
  // The quest is complete, so the missing pass is the one thing between it and its reward.
  premiumOnly->SetValue(premiumOnly->QuestValue());
  Open();
  dialog->SetContent(false);
  Frame(1.0 / 60);
  PassQuestInfinityScroll* list = dialog->QuestScroll();
  list->ResetInfo();
  EXPECT_NE(list->QuestDataList().front()->Id(), premiumOnly->Id()) << "among the unclaimable ones";
  PassQuestPanel* row = list->RowOf(premiumOnly->Id());
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->PassOnlyLockObject()->ActiveSelf());
  EXPECT_TRUE(row->BackLightObject()->ActiveSelf());
  EXPECT_FALSE(row->RewardButton()->IsEnable());
  EXPECT_FALSE(dialog->QuestNoticeIcon()->IsLit());
  // Goes past the disabled button, so the row itself has to refuse the claim.
  row->OnClaim();
  EXPECT_FALSE(premiumOnly->IsReceive());

  PremiumPassPurchaseDialog* offer = dialog->GetPremiumPassPurchaseDialog();
  offer->OpenDialog();
  Frame(1.0 / 60);
  EXPECT_TRUE(offer->GetGameObject().ActiveSelf());
  EXPECT_FALSE(Premium().IsActive());
  EXPECT_FALSE(Pass().IsEnd());
  // Status 0 is the button's look while the pass is on sale; the same button is read again after
  // the purchase.
  EXPECT_EQ(offer->PriceButton()->StatusIndex(), 0);
  EXPECT_TRUE(offer->PriceButton()->IsEnable());
  // Names the rank whose premium reward is the guardian, as kGuardian does above.
  EXPECT_EQ(offer->GuardianGetRankText()->Text(), "10");
  // The season guardian's figure: loading, then its own copy of the rig playing "Wait".
  PassGuardianPreview* figure = offer->GuardianPreview();
  // The rig loads over several frames, so the figure is read only once it is there.
  ASSERT_TRUE(RunUntil([&] { return figure->HasRig(); }));
  EXPECT_FALSE(figure->LoadingIcon()->ActiveSelf());
  ASSERT_NE(figure->Rig()->GetAnimationState(), nullptr);
  platform::rig::TrackEntry* track = figure->Rig()->GetAnimationState()->GetCurrent(0);
  ASSERT_NE(track, nullptr);
  EXPECT_EQ(track->AnimationName(), PassGuardianPreview::WaitAnimationName);
  // Bought while both dialogs are open: the list, the badge and the offer must change within the
  // call.
  BuyPremium();
  EXPECT_EQ(list->QuestDataList().front()->Id(), premiumOnly->Id()) << "moves up";
  // Looked up again, because the quest moved to the front and may now be drawn by another panel.
  row = list->RowOf(premiumOnly->Id());
  EXPECT_FALSE(row->PassOnlyLockObject()->ActiveSelf());
  EXPECT_TRUE(row->RewardButton()->IsEnable());
  EXPECT_TRUE(dialog->QuestNoticeIcon()->IsLit());
  EXPECT_EQ(offer->PriceButton()->ButtonText()->Text(), ScriptLocalization::Common::AlreadyBuy());
  EXPECT_FALSE(offer->PriceButton()->IsEnable());
}

TEST_F(PassDialogTest, ThePassRoadScriptClaimsAQuestRanksUpAndTakesTheFirstReward) {
  DrawQuests();
  // Every quest open without the pass is completed, so the script can claim whichever row it
  // finds.
  for (PassQuestData* q : Pass().PassQuestDataList())
    if (q->IsActive() && !q->IsPremiumPass()) q->SetValue(q->QuestValue());
  // The pass content is open from its stage on.
  Player().GetStageDataController().SetMaxStageId(ReleaseContentDefine::Pass);
  // The stage was set directly, so the HUD is told to show the button the script will press.
  parts.hud->SetPassButton();
  ASSERT_TRUE(quest_scene_steps::PutAwayQueuedDialogs(*parts.hud, [this](double s) { RunFor(s); }));
  const int64_t gold = Saved(Item(kGold));

  ASSERT_TRUE(PlayRoad("pass-road.txt"));

  // A lower bound, since the points depend on which quests the day has drawn.
  EXPECT_GE(Pass().RealTotalPoint(), PassController::RankUpNeedPoint);
  EXPECT_EQ(Pass().GameTotalPoint(), Pass().RealTotalPoint()) << "the points landed";
  EXPECT_EQ(Pass().Rank(), 2);
  EXPECT_TRUE(Pass().IsReceaveReward(1, false));
  EXPECT_GE(Saved(Item(kGold)), gold + 5000) << "the battle's drops come on top";
  EXPECT_FALSE(dialog->GetGameObject().ActiveSelf());
}

// The same season with an account on the loopback server, whose receipts the store
// stand-in signs as the server checks them.
class PassPurchaseTest : public PassDialogTest {
 protected:
  void BeforeScene() override {
    platform::config::Settings::Instance().Set("secrets.receipt_key", gameserver::LoopbackServer::kReceiptKey);
    MakeAccount();
  }
};

TEST_F(PassPurchaseTest, ThePassPremiumScriptBuysThePassThroughTheStoreAndTheServer) {
  Player().GetStageDataController().SetMaxStageId(ReleaseContentDefine::Pass);
  parts.hud->SetPassButton();
  ASSERT_TRUE(quest_scene_steps::PutAwayQueuedDialogs(*parts.hud, [this](double s) { RunFor(s); }));
  // Proves the pass is not owned yet, so the active state below comes from the purchase.
  ASSERT_FALSE(Premium().IsActive());
  const int64_t gems = Saved(Item(kGem));

  ASSERT_TRUE(PlayRoad("pass-premium.txt"));

  EXPECT_EQ(gameserver::AcceptedReceipts(Server()), 1);
  EXPECT_TRUE(Premium().IsActive());
  // An exact sum, so a pack granted a second time would fail here.
  EXPECT_EQ(Saved(Item(kGem)), gems + 100) << "the pack's gems, once";
  // The shop's own count must rise along with the grant and the server's accepted receipt.
  EXPECT_EQ(Player().GetShopDataController().GetShopData(ShopItemType::PremiumPass)->BuyCount(), 1);
  EXPECT_EQ(parts.hud->GetItemRewardDialog()->TitleText()->Text(), ScriptLocalization::Common::PurchaseComplete());
  PremiumPassPurchaseDialog* offer = dialog->GetPremiumPassPurchaseDialog();
  EXPECT_EQ(offer->PriceButton()->ButtonText()->Text(), ScriptLocalization::Common::AlreadyBuy());
  EXPECT_FALSE(offer->PriceButton()->IsEnable());
  // The premium track opened at once: rank 1's premium reward lost its lock.
  PassRewardPanel* rank1 = Track().PanelOf(1);
  ASSERT_NE(rank1, nullptr);
  EXPECT_FALSE(rank1->PremiumPassOnlyObject()->ActiveSelf());
  EXPECT_TRUE(rank1->Slot(true).noticeIcon.Get()->IsLit());
}

class PassSeasonEndTest : public PassDialogTest {
 protected:
  // Twenty seconds leave room to open the scene and both dialogs, yet end the season within the
  // test.
  int64_t EndTime() const override { return Now() + 20; }
};

TEST_F(PassSeasonEndTest, TheSeasonsEndClosesTheDialogAndTheOfferAndTakesTheButtonAway) {
  Open();
  PremiumPassPurchaseDialog* offer = dialog->GetPremiumPassPurchaseDialog();
  // The offer is open on top, so the end of the season has two dialogs to close.
  offer->OpenDialog();
  Frame(1.0 / 60);
  // Stops at the first second in which the season is over and gives up after 90, so a season that
  // never ends fails the assertion instead of hanging.
  for (int i = 0; i < 90 && !Pass().IsEnd(); ++i) RunFor(1);
  ASSERT_TRUE(Pass().IsEnd());
  // Gives the dialogs and the HUD time to react to the end before they are checked.
  RunFor(1.5);
  EXPECT_FALSE(dialog->GetGameObject().ActiveSelf());
  EXPECT_FALSE(offer->GetGameObject().ActiveSelf());
  EXPECT_FALSE(offer->PriceButton()->IsEnable());
  PlaceholderButton* button = parts.hud->SideButton("PassButton");
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->GetGameObject().ActiveSelf());
  // With the season over, neither dialog may come back, even when opened directly and not through
  // the missing button.
  dialog->OpenDialog();
  offer->OpenDialog();
  Frame(1.0 / 60);
  EXPECT_FALSE(dialog->GetGameObject().ActiveSelf()) << "refused after the end";
  EXPECT_FALSE(offer->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace pass_dialog_test
