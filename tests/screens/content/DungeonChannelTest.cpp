// The dungeon channel in the game scene on the manual clock: the banners' displays, the
// start sequence with a scripted rewarded-video stand-in, the skips and their results,
// and the dialogs of the dungeon dialog.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/ColorDefine.h"
#include "core/NumberUnit.h"
#include "core/UserCommonManager.h"
#include "maingame/hud/UIManager.h"
#include "maingame/scene/MainGameManager.h"
#include "platform/async/Task.h"
#include "platform/l10n/Format.h"
#include "platform/ui/Build.h"
#include "screens/content/DungeonDialog.h"
#include "screens/content/DungeonPanel.h"
#include "screens/content/DungeonRewardDialogs.h"
#include "screens/content/UIDungeonContent.h"
#include "screens/content/UIDungeonManager.h"
#include "shell/CommonButton.h"
#include "screens/shop/ItemRewardDialog.h"
#include "shell/Director.h"
#include "shell/NoticeDialog.h"
#include "shell/TextEx.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/MissionDataController.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/SpecialStatusData.h"
#include "state/player/UserStatusManager.h"
#include "state/progression/DungeonDataController.h"
#include "state/progression/ReincarnationController.h"
#include "store/master/MainGameDefine.h"
#include "support/GameSceneBed.h"
#include "terms/ScriptLocalization.h"
#include "ui/channels/ChannelButtonManager.h"
#include "ui/icons/SelectStatusButton.h"
#include "ui/rewards/MoveUIIconController.h"

namespace {

using namespace Orvane;
using namespace Orvane::MainGame::UIDungeon;
using Utility::NumeralEx;
using platform::engine::GameObject;
namespace L = ScriptLocalization::Common;

// Fixture for the tests below. Each test calls Tab() first, because channel and tab stay null
// until then and Banner() and the reward helpers need the opened scene. videos records the
// rewarded videos the content asked for, in order, and earn is the answer each of them gets.
class DungeonChannelTest : public orvane_test::GameSceneBed {
 protected:
  UIDungeonContent& Tab() {
    LoadMasterData();
    OpenGameScene();
    EXPECT_TRUE(RunUntil([&] { return Requests("/time") > 0; }));
    RunFor(0.5);
    channel = Manager().SceneObjects().uIDungeonManager;
    EXPECT_NE(channel, nullptr);
    // Every mission-gated dungeon opens; the challenge dungeon (hero level) stays locked.
    MissionDataController& missions = Player().GetMissionDataController();
    missions.SetMissionNumber(100000);
    missions.OnClearMission.Invoke();
    parts.hud->ChannelBar()->ForceChangeChannel(ChannelType::Dungeon, 0);
    Frame(1.0 / 60);
    tab = &channel->Content();
    tab->SetAdRequest([this](AdVideo video) -> platform::async::Task<bool> {
      videos.push_back(video);
      co_return earn;
    });
    return *tab;
  }
  // Centres the banner and runs one frame so that the change is applied before the caller looks at
  // it. The type has to be a dungeon whose panel is a DungeonLevelSelectPanel. The challenge and
  // previous-life banners are reached through their own accessors instead.
  DungeonLevelSelectPanel& Banner(DungeonType type) {
    tab->SetCenter(type);
    Frame(1.0 / 60);
    auto* panel = dynamic_cast<DungeonLevelSelectPanel*>(tab->PanelOf(type));
    EXPECT_NE(panel, nullptr);
    return *panel;
  }
  DungeonData& Dungeon(DungeonType type) { return *Player().GetDungeonDataController().GetStatusData(type); }
  // The ticket is found through the id the dungeon itself says it consumes, and Reward() does the
  // same for the item it gives, so no test repeats an item id.
  ItemStatusData& Ticket(DungeonType type) {
    return *Player().GetItemStatusController().GetItemStatusData(Dungeon(type).ConsumItemId());
  }
  ItemStatusData& Reward(DungeonType type) {
    return *Player().GetItemStatusController().GetItemStatusData(Dungeon(type).GettingItemId());
  }
  DungeonDialog& Dialog() { return *parts.hud->GetDungeonDialog(); }
  // The icon controller is looked up by its path under the HUD object, so renaming or moving that
  // node in the scene breaks this helper.
  MoveUIIconController& GoldIcons() {
    platform::ui::Node node = platform::ui::Node(parts.hud->GetGameObject()).Find("IconControllers/GoldIcons");
    EXPECT_TRUE(node);
    return *node.Object().GetComponent<MoveUIIconController>();
  }
  void SetClock(int64_t time) { director->UserCommon()->Synchronize(time); }
  int64_t Clock() { return director->UserCommon()->NowTimeValue(); }
  void GrantSkip() { Player().GetUserStatusManager().GetData(SpecialStatusType::DungeonSkip)->AddCount(3600); }
  // Leaves `left` rewarded-video entries.
  void LeaveEntries(DungeonData& d, int32_t left) {
    // Starts from the refilled count and spends entries one at a time. If the refill gives 3 and
    // left is 1, two are used. With left at or above the refilled count the loop does nothing and
    // the full count stays.
    d.ResetRemainingAdCount();
    while (d.RemainingAdCount() > left) d.UseRemainingAdCount();
  }
  // A gold banner on a cleared level with the skip toggle on.
  DungeonLevelSelectPanel& SkipReady() {
    // The order matters. DungeonJump(3) clears level 3 but also moves the selection to the open
    // level, where the skip toggle is hidden, so SetLevel(3) brings it back to a cleared one. The
    // flag is then written straight to the data, and SetDungeonSkipButton() makes the banner take
    // it over.
    DungeonLevelSelectPanel& gold = Banner(DungeonType::GoldDungeon);
    GrantSkip();
    Dungeon(DungeonType::GoldDungeon).DungeonJump(3);
    gold.SetLevel(3);
    Dungeon(DungeonType::GoldDungeon).SetDungeonSkip(true);
    gold.SetDungeonSkipButton();
    EXPECT_TRUE(gold.IsDungeonSkipOn());
    return gold;
  }
  void Start(DungeonNormalPanel& panel) { panel.StartButton()->OnClick(); }
  // Waits for the animation as well as for the right window, so a click that follows lands on a
  // window that has finished opening. It returns false if the wait runs out, which is why callers
  // wrap it in ASSERT_TRUE.
  bool Opened(DungeonDialog::Shown which) {
    return RunUntil([&] { return Dialog().Current() == which && !Dialog().IsAnimating(); });
  }
  bool ClosedDialog() {
    return RunUntil([&] { return !Dialog().GetGameObject().ActiveSelf() && !Dialog().IsAnimating(); });
  }
  // The part of the amount that is saved but not shown yet. With 500 saved and 450 shown the gap
  // is 50. A grant widens it at once, and the flying icons close it again as they land, so tests
  // compare it with a value taken before the run.
  double Gap(ItemStatusData& item) { return (NumeralEx(item.RealQuantity()) - NumeralEx(item.Quantity())).GetValueD(); }

  UIDungeonManager* channel = nullptr;
  UIDungeonContent* tab = nullptr;
  std::vector<AdVideo> videos;
  bool earn = true;
};

TEST_F(DungeonChannelTest, TheChannelOpensOnTheListInSortingOrderWithItsFixedBanners) {
  UIDungeonContent& list = Tab();
  EXPECT_EQ(channel->NowType(), UIDungeonManager::DialogType::Dungeon);
  EXPECT_TRUE(list.GetGameObject().ActiveInHierarchy());
  EXPECT_EQ(channel->GetTitleText(UIDungeonManager::DialogType::Adventure), L::Adventure());
  EXPECT_EQ(channel->GetTitleText(UIDungeonManager::DialogType::Dungeon), L::Dungeon());
  const auto& rows = list.DungeonDataList();
  ASSERT_FALSE(rows.empty());
  // Equal orders are allowed. Comparing neighbours is enough to prove the whole list is sorted.
  for (size_t i = 1; i < rows.size(); ++i) EXPECT_LE(rows[i - 1]->SortingOrder(), rows[i]->SortingOrder());
  for (const DungeonData* d : rows) EXPECT_NE(d->GetDungeonType(), DungeonType::PreviousLifeDungeon) << "not before a rebirth";
  EXPECT_FALSE(list.PreviousLifePanel()->GetGameObject().ActiveSelf());
  EXPECT_EQ(list.PanelOf(DungeonType::ChallengeDungeon), list.ChallengePanel());
  EXPECT_EQ(list.ChallengePanel()->GetDungeonType(), DungeonType::ChallengeDungeon);
  // The backgrounds follow the centred kind.
  for (DungeonType type : {DungeonType::MatatabiDungeon, DungeonType::GoldDungeon}) {
    // Called for its effect of centring the type; the returned panel is not needed here.
    Banner(type);
    ASSERT_NE(list.Central(), nullptr);
    EXPECT_EQ(list.Central()->GetDungeonType(), type);
    EXPECT_EQ(list.BackgroundTextures()[0], list.GetTextureList(type)[0]);
  }
  // The addresses are compared, so this checks that None falls back to the very list used for gold
  // and not to an equal copy.
  EXPECT_EQ(&list.GetTextureList(DungeonType::None), &list.GetTextureList(DungeonType::GoldDungeon));
  int called = 0;
  list.PanelGotoCentral(DungeonType::GoldDungeon, [&] { ++called; });
  EXPECT_EQ(called, 1) << "already centred: at once";
  // The refill text counts down to the day's turn.
  EXPECT_EQ(list.TicketRecoveryText()->Text(),
            platform::l10n::Format(L::TicketRecovery(), Utility::UserCommonManager::GetTimeFormatHour(
                                                            director->UserCommon()->NextDayRemainingTime().Value())));
}

TEST_F(DungeonChannelTest, BannersShowTicketsEntriesOrTheRefillCountdownAndTheLockedLook) {
  Tab();
  DungeonLevelSelectPanel& gold = Banner(DungeonType::GoldDungeon);
  DungeonData& d = Dungeon(DungeonType::GoldDungeon);
  ItemStatusData& ticket = Ticket(DungeonType::GoldDungeon);
  ASSERT_GE(d.MaxAdCount(), 1);

  ticket.Set(3);
  EXPECT_TRUE(gold.TicketGroup()->ActiveSelf());
  EXPECT_FALSE(gold.AdGroup()->ActiveSelf());
  EXPECT_EQ(gold.ConsumItemText()->Text(), ticket.QuantityText() + L::USlash() + std::to_string(ticket.RecoveryCount()));
  EXPECT_EQ(gold.StartButton()->StatusIndex(), SelectStatusButton::PossibleIndex);

  LeaveEntries(d, 1);
  // No frame runs between this change and the checks, so the banner has to switch from the ticket
  // group to the entry group in response to the amount changing, not on its next update.
  ticket.Set(0);
  EXPECT_FALSE(gold.TicketGroup()->ActiveSelf());
  EXPECT_TRUE(gold.AdGroup()->ActiveSelf());
  EXPECT_EQ(gold.AdCountText()->Text(), "1" + L::USlash() + std::to_string(d.MaxAdCount()));
  EXPECT_FALSE(gold.IsAdCountdown());

  LeaveEntries(d, 0);
  // Spending the last entry leaves the ticket amount at 0, so the banner is refreshed by hand
  // before its state is read.
  gold.StatusUpdate();
  EXPECT_EQ(gold.StartButton()->StatusIndex(), SelectStatusButton::ImpossibleIndex);
  ASSERT_TRUE(gold.IsAdCountdown());
  const int64_t due = d.AdUseTime() + d.AdInterval();
  // Puts the clock 65 before the refill is due. The expected text below is built from Clock()
  // after the frame, not from a fixed 65, so it still matches if that one-second frame moves the
  // time on.
  SetClock(due - 65);
  Frame(1.0);
  EXPECT_EQ(gold.AdCountText()->Text(),
            platform::l10n::Format(L::More(), Utility::UserCommonManager::GetTimeFormatHour(due - Clock())));
  SetClock(due);
  Frame(1.0);
  EXPECT_FALSE(gold.IsAdCountdown()) << "refilled at the interval's end";
  EXPECT_GE(d.RemainingAdCount(), 1);
  EXPECT_EQ(gold.AdCountText()->Text(), std::to_string(d.RemainingAdCount()) + L::USlash() + std::to_string(d.MaxAdCount()));

  // The challenge dungeon waits for hero level 140.
  DungeonChallengePanel& challenge = *tab->ChallengePanel();
  ASSERT_FALSE(challenge.IsUnlocked());
  EXPECT_EQ(challenge.BannerAnimation(), "5Locked");
  EXPECT_TRUE(challenge.IsBannerGrey());
  EXPECT_TRUE(challenge.LockPanel()->ActiveSelf());
  EXPECT_FALSE(challenge.CommonPanel()->ActiveSelf());
  EXPECT_EQ(challenge.DungeonImage()->GetColor().r, 0);
  const ReleaseCondition* condition = ReleaseContentDefine::DungeonContentList().at(DungeonType::ChallengeDungeon);
  EXPECT_EQ(challenge.ReleaseTermText()->Text(), MainGame::MainGameDefine::GetReleaseText(*condition, true, false));
  EXPECT_EQ(gold.BannerAnimation(), "1");
  EXPECT_FALSE(gold.IsBannerGrey());
  EXPECT_EQ(BannerAnimationName(DungeonType::TreasureDungeon, false), "4");
  EXPECT_EQ(BannerAnimationName(DungeonType::BossRushDungeon, true), "3Locked");

  // Scale falls by 0.1 per unit of distance and stops at distance 1: 0.5 gives 0.95, 1 gives 0.9,
  // and 3 still gives 0.9. The dark overlay is off at 0.5 and on with half opacity at 1 and
  // beyond.
  struct Case {
    float rate, scale, alpha;
    bool dark;
  } cases[] = {{0, 1, 0, false}, {0.5f, 0.95f, 0, false}, {1, 0.9f, 0.5f, true}, {3, 0.9f, 0.5f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rate);
    gold.SetCentralDistanceRate(c.rate);
    EXPECT_NEAR(gold.PanelTransform()->GetGameObject().GetTransform().LocalScale().x, c.scale, 1e-6);
    EXPECT_EQ(gold.OverblackImage()->GetGameObject().ActiveSelf(), c.dark);
    EXPECT_NEAR(gold.OverblackImage()->GetColor().a, c.alpha, 1e-6);
  }
}

TEST_F(DungeonChannelTest, LevelButtonsStepTheFloorAndTheSkipToggleShowsOnClearedLevelsOnly) {
  Tab();
  DungeonLevelSelectPanel& gold = Banner(DungeonType::GoldDungeon);
  DungeonData& d = Dungeon(DungeonType::GoldDungeon);
  GrantSkip();
  d.DungeonJump(4);
  EXPECT_EQ(gold.SelectLevel(), d.PossibleChallengeMaxLevel()) << "a new best moves the selection to the open level";
  EXPECT_EQ(d.SelectLevel(), gold.SelectLevel());
  EXPECT_FALSE(gold.DungeonSkipButton()->GetGameObject().ActiveSelf()) << "the open level is not cleared yet";
  // The selection already stands on the highest level that may be tried, so there is nothing to
  // step up to. One step down, the button comes back.
  EXPECT_FALSE(gold.LevelUpButton()->GetGameObject().ActiveSelf());
  EXPECT_EQ(gold.LevelText()->Color(), ColorDefine::Yellow2);
  gold.LevelDownButton()->OnClick();
  RunFor(0.3);
  EXPECT_EQ(gold.SelectLevel(), d.PossibleChallengeMaxLevel() - 1);
  EXPECT_TRUE(gold.DungeonSkipButton()->GetGameObject().ActiveSelf());
  EXPECT_TRUE(gold.LevelUpButton()->GetGameObject().ActiveSelf());
  // A level below the range is raised to 1, and on level 1 the down button has nowhere to go and
  // hides.
  gold.SetLevel(-5);
  EXPECT_EQ(gold.SelectLevel(), 1);
  EXPECT_FALSE(gold.LevelDownButton()->GetGameObject().ActiveSelf());
  EXPECT_EQ(gold.ClearRewardText()->Text(),
            NumberUnit::ToReadableString(Player().GetDungeonDataController().GetRewardValue(DungeonType::GoldDungeon, 1)));
  // The toggle flips the saved flag.
  ASSERT_FALSE(gold.IsDungeonSkipOn());
  gold.DungeonSkipButton()->OnClick();
  RunFor(0.3);
  EXPECT_TRUE(d.IsDungeonSkip());
  EXPECT_TRUE(gold.IsDungeonSkipOn());
  EXPECT_EQ(gold.DungeonSkipButton()->StatusIndex(), SelectStatusButton::PossibleIndex);
  // The right is granted and the flag was just switched on, so the toggle being off here can come
  // from the level alone.
  gold.SetLevel(99);
  EXPECT_FALSE(gold.IsDungeonSkipOn()) << "off above the highest cleared level";
  EXPECT_FALSE(gold.DungeonSkipButton()->GetGameObject().ActiveSelf());
}

TEST_F(DungeonChannelTest, WithoutTheRightAndTicketsTheCountIsOneAndOneVideoBuysTheTicketBeforeTheSkip) {
  Tab();
  DungeonLevelSelectPanel& gold = SkipReady();
  DungeonData& d = Dungeon(DungeonType::GoldDungeon);
  ItemStatusData& ticket = Ticket(DungeonType::GoldDungeon);
  ItemStatusData& reward = Reward(DungeonType::GoldDungeon);
  ticket.Set(0);
  LeaveEntries(d, d.MaxAdCount());
  const int32_t entries = d.RemainingAdCount();
  // Taken before the run because the shown amount may already trail the saved one. The later
  // checks look at the difference from this value.
  const double gapBefore = Gap(reward);
  Start(gold);
  ASSERT_TRUE(Opened(DungeonDialog::Shown::SkipCount));
  // With no tickets and no ad-skip right the count is 1 however many entries are left, and a
  // slider with a single value is locked. The next test holds the right, and there the entries are
  // added.
  EXPECT_EQ(Dialog().SkipCountDialog()->MaxValue(), 1);
  EXPECT_EQ(Dialog().SkipCountDialog()->TicketValue(), 1);
  EXPECT_FALSE(Dialog().SkipCountDialog()->Slider()->Interactable());
  Dialog().SkipCountDialog()->OnClickOkButton();
  ASSERT_TRUE(Opened(DungeonDialog::Shown::SkipAnimation));
  EXPECT_EQ(videos, std::vector<AdVideo>{AdVideo::GoldDungeon});
  EXPECT_EQ(d.RemainingAdCount(), entries - 1);
  // The video adds one ticket and the run takes it: 0 + 1 - 1 = 0.
  EXPECT_EQ(NumeralEx(ticket.RealQuantity()).GetValueD(), 0) << "the bought ticket went into the run";
  // Grants are whole numbers, so the level 3 reward is rounded down first. The tolerance below is
  // 1 for small amounts and grows with large ones: for 5e12 it is 5000, since a double cannot hold
  // every step at high magnitudes once sums and differences are taken.
  const double granted = std::floor(Player().GetDungeonDataController().GetRewardValue(DungeonType::GoldDungeon, 3).GetValueD());
  EXPECT_NEAR(Gap(reward) - gapBefore, granted, std::max(1.0, granted * 1e-9)) << "to the saved amount only";
  ASSERT_TRUE(Opened(DungeonDialog::Shown::Normal));
  ASSERT_GE(granted, 1);
  // The icons spring from the hand's place on the screen, not from the window's corner.
  GameObject* hand = Dialog().NormalDialog()->HandItemImage();
  ASSERT_NE(hand, nullptr);
  // Read before the icons are looked for, so the start point is compared with where the hand stood
  // when the result opened.
  const platform::engine::Vector3 handAt = hand->GetTransform().Position();
  MoveUIIcon* first = nullptr;
  ASSERT_TRUE(RunUntil([&] {
    // The search runs on every poll and keeps the first icon that is shown, so its position is
    // read close to its start. Reading it later would measure a point along the flight.
    GoldIcons().ExecutionUseObject([&](MoveUIIcon* icon) {
      if (first == nullptr && icon->IsShown()) first = icon;
    });
    return first != nullptr;
  }));
  const Vector2 from = first->Position();
  EXPECT_LT(std::hypot(from.x - handAt.x, from.y - handAt.y), 80.0) << from.x << "," << from.y;
  const auto* flying = GoldIcons().UsingObjects(std::to_string(reward.Id()));
  ASSERT_NE(flying, nullptr);
  EXPECT_EQ(flying->size(), 15u) << "fifteen icons share the amount, whatever it is";
  // The gap returns to its starting value once the icons have landed, which shows that the flight
  // adds the grant to the shown amount without granting it a second time.
  EXPECT_TRUE(RunUntil([&] { return std::fabs(Gap(reward) - gapBefore) < std::max(1.0, granted * 1e-9); }))
      << "the icons raise the shown amount as they land";
  Dialog().Button()->OnClick();
  EXPECT_TRUE(ClosedDialog());
}

TEST_F(DungeonChannelTest, WithTheRightTheCountAddsTheEntriesAndTheMissingTicketsAreBoughtOneByOne) {
  Tab();
  director->UserCommon()->SetAdSkip(true);
  DungeonLevelSelectPanel& gold = SkipReady();
  DungeonData& d = Dungeon(DungeonType::GoldDungeon);
  ASSERT_GE(d.MaxAdCount(), 3);
  ItemStatusData& ticket = Ticket(DungeonType::GoldDungeon);
  ItemStatusData& reward = Reward(DungeonType::GoldDungeon);
  ticket.Set(2);
  LeaveEntries(d, 3);
  const double before = Gap(reward);
  Start(gold);
  ASSERT_TRUE(Opened(DungeonDialog::Shown::SkipCount));
  // Two tickets plus three entries give 5.
  EXPECT_EQ(Dialog().SkipCountDialog()->MaxValue(), 5);
  EXPECT_EQ(Dialog().SkipCountDialog()->TicketValue(), 5) << "opened on the largest count";
  EXPECT_EQ(Dialog().SkipCountDialog()->CountText()->Text(), "5" + L::USlash() + "5");
  Dialog().SkipCountDialog()->OnClickOkButton();
  ASSERT_TRUE(Opened(DungeonDialog::Shown::SkipAnimation));
  // Five runs with two tickets in hand leave three to buy, and each goes through the video request
  // once. The balance then ends at 2 + 3 - 5 = 0.
  EXPECT_EQ(videos.size(), 3u);
  EXPECT_EQ(d.RemainingAdCount(), 0);
  EXPECT_EQ(NumeralEx(ticket.RealQuantity()).GetValueD(), 0);
  const double value = Player().GetDungeonDataController().GetRewardValue(DungeonType::GoldDungeon, 3).GetValueD();
  // The rounding is applied to the total, not to each run. A reward of 10.5 would give 52 for five
  // runs, where rounding each run first would give 50.
  EXPECT_NEAR(Gap(reward) - before, std::floor(value * 5), std::max(1.0, value * 1e-9));
}

TEST_F(DungeonChannelTest, AnUnearnedVideoAndACancelledCountChangeNothing) {
  Tab();
  DungeonLevelSelectPanel& gold = SkipReady();
  DungeonData& d = Dungeon(DungeonType::GoldDungeon);
  ItemStatusData& ticket = Ticket(DungeonType::GoldDungeon);
  LeaveEntries(d, d.MaxAdCount());
  const int32_t entries = d.RemainingAdCount();
  const int32_t cleared = d.ClearMaxLevel();
  bool directed = false;
  // directed keeps its value once set, so the check at the end covers all three attempts. Each
  // call also gives a late direction half a second to appear before it looks.
  auto watch = [&] {
    RunFor(0.5);
    directed = directed || Dialog().Current() == DungeonDialog::Shown::SkipAnimation;
  };

  // The count dialog closed by its close button answers 0.
  ticket.Set(4);
  Start(gold);
  ASSERT_TRUE(Opened(DungeonDialog::Shown::SkipCount));
  Dialog().SkipCountDialog()->CloseButton()->OnClick().Emit();
  ASSERT_TRUE(ClosedDialog());
  watch();
  EXPECT_EQ(NumeralEx(ticket.RealQuantity()).GetValueD(), 4);
  EXPECT_EQ(Dialog().Current(), DungeonDialog::Shown::None);

  // No tickets and the video not earned.
  earn = false;
  ticket.Set(0);
  Start(gold);
  ASSERT_TRUE(Opened(DungeonDialog::Shown::SkipCount));
  Dialog().SkipCountDialog()->OnClickOkButton();
  ASSERT_TRUE(ClosedDialog());
  watch();
  // One request for the whole test so far: the cancelled count asked for no video, and the
  // unearned one was asked for once and not repeated. The entry count below is unchanged because
  // an unearned video does not use one up.
  EXPECT_EQ(videos.size(), 1u);
  EXPECT_EQ(d.RemainingAdCount(), entries);
  EXPECT_EQ(NumeralEx(ticket.RealQuantity()).GetValueD(), 0);
  EXPECT_FALSE(Dialog().GetGameObject().ActiveSelf());

  // Too few tickets at skip time: the controller refuses and nothing opens.
  gold.StartDungeon(true, 3);
  watch();
  EXPECT_FALSE(Dialog().GetGameObject().ActiveSelf());
  EXPECT_FALSE(directed) << "no run was skipped";
  EXPECT_EQ(d.ClearMaxLevel(), cleared);
}

TEST_F(DungeonChannelTest, ThePlainStartHandsTheDungeonToTheScene) {
  Tab();
  DungeonLevelSelectPanel& gold = Banner(DungeonType::GoldDungeon);
  // One ticket is in hand and the skip is off, so the start button leads straight to a run,
  // without the count dialog or a video.
  Ticket(DungeonType::GoldDungeon).Set(1);
  ASSERT_FALSE(gold.IsDungeonSkipOn());
  Start(gold);
  EXPECT_TRUE(RunUntil([&] { return Manager().GetBattleType() == MainGame::MainGameManager::BattleType::BattleCancel; }));
  EXPECT_FALSE(channel->GetGameObject().ActiveSelf()) << "the channel closed before the run";
}

TEST_F(DungeonChannelTest, ThePreviousLifeBannerNeedsMoreGoldThanItsCostAndItsPreviewGrantsNothing) {
  Tab();
  PreviousLifeDungeonPanel& previous = *tab->PreviousLifePanel();
  ItemStatusData& gold = *Player().GetItemStatusController().GoldStatusData();
  ASSERT_GT(previous.UseGold().GetValueD(), 0);
  // The preview lists the clear rewards and changes no amount.
  const std::vector<AddItemData> rewards = Player().GetReincarnationController().GetClearRewardList(Player());
  // The amounts are noted before the preview opens. A reward id with no item data is left out, and
  // gold is passed over in the comparison below.
  std::vector<std::pair<ItemStatusData*, double>> held;
  for (const AddItemData& data : rewards)
    if (ItemStatusData* item = Player().GetItemStatusController().GetItemStatusData(data.Id()))
      held.emplace_back(item, NumeralEx(item->RealQuantity()).GetValueD());
  previous.OnClickClearRewardButton();
  RunFor(0.5);
  ASSERT_NE(previous.GetItemRewardDialog(), nullptr);
  if (!rewards.empty()) {
    EXPECT_TRUE(previous.GetItemRewardDialog()->GetGameObject().ActiveSelf());
    EXPECT_EQ(previous.GetItemRewardDialog()->Items().size(), rewards.size());
  }
  for (auto& [item, before] : held) {
    if (item != Player().GetItemStatusController().GoldStatusData()) {
      EXPECT_EQ(NumeralEx(item->RealQuantity()).GetValueD(), before) << item->Id();
    }
  }

  // Tests the boundary first: holding exactly the cost is refused with the gold notice and leaves
  // the channel open. Twice the cost is then clearly above it.
  gold.Set(previous.UseGold());
  previous.OnClickStartButton();
  EXPECT_EQ(previous.GetNoticeDialog()->ShownType(), NoticeDialog::NoticeDialogType::GoldLacking) << "equal is not enough";
  EXPECT_TRUE(channel->GetGameObject().ActiveSelf());
  gold.Set(previous.UseGold() * NumeralEx(2));
  previous.OnClickStartButton();
  EXPECT_FALSE(channel->GetGameObject().ActiveSelf()) << "the scene took the run";
}

TEST_F(DungeonChannelTest, TheSkipCountDialogOffersAtMostAThousandAndMovesItsTextForTheChallenge) {
  Tab();
  // The largest count is the ticket number capped at 1000, so 2000 gives 1000 and 7 stays 7. The
  // challenge shows an extra note, and its main text sits 15 units higher, at 81 instead of 66.
  struct Case {
    DungeonType kind;
    int64_t tickets;
    int32_t max;
    float y;
    bool note;
  } cases[] = {{DungeonType::GoldDungeon, 2000, 1000, 66, false},
               {DungeonType::ChallengeDungeon, 7, 7, 81, true},
               {DungeonType::MatatabiDungeon, 1, 1, 66, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    // Starts at -1 so that a missing answer can be told from 0, which is what a closed dialog
    // answers.
    int32_t answered = -1;
    Dialog().OpenDungeonSkip(c.kind, c.tickets, nullptr, [&](int32_t n) { answered = n; });
    DungeonSkipCountDialog& count = *Dialog().SkipCountDialog();
    EXPECT_EQ(count.MaxValue(), c.max);
    EXPECT_EQ(count.TicketValue(), c.max);
    EXPECT_EQ(count.Slider()->Value(), c.tickets > 1 ? static_cast<float>(c.max) : 1.0f);
    EXPECT_EQ(count.ContentText()->LabelRect().AnchoredPosition().y, c.y);
    EXPECT_EQ(count.ChallengeNoteText()->GetGameObject().ActiveSelf(), c.note);
    count.SetCount(0.4f);
    EXPECT_EQ(count.TicketValue(), 1);
    // Counts out of range are pulled back: 0.4 becomes 1 and 1e7 becomes the maximum. The large
    // value comes last, so OK answers with the maximum.
    count.SetCount(1e7f);
    EXPECT_EQ(count.TicketValue(), c.max);
    ASSERT_TRUE(Opened(DungeonDialog::Shown::SkipCount));
    count.OnClickOkButton();
    // The callback holds a reference to this pass's answered and the next pass reuses the same
    // dialog, so the close has to finish before the loop goes on.
    ASSERT_TRUE(ClosedDialog());
    EXPECT_EQ(answered, c.max);
  }
}

TEST_F(DungeonChannelTest, TheSkipDirectionEndsOnItsOwnAndItsSkipWorksOnlyWhileOpening) {
  Tab();
  int ended = 0;
  Dialog().OpenDungeonSkipAnimation(DungeonType::GoldDungeon, [&] { ++ended; });
  DungeonSkipAnimation& skip = *Dialog().SkipAnimation();
  EXPECT_EQ(skip.State(), "Open");
  EXPECT_FALSE(Dialog().Button()->GetGameObject().ActiveSelf()) << "nothing to close it by";
  // Just past the first sound at 0.6 s and still within the opening, where Skip() takes effect.
  RunFor(0.65);
  EXPECT_EQ(skip.PlayedSounds().size(), 1u) << "the first of four sounds at 0.6 s";
  EXPECT_TRUE(skip.IsEffectShown()) << "the event started the effect";
  skip.Skip();
  EXPECT_GE(skip.NormalizedTime(), 1.0f);
  ASSERT_TRUE(ClosedDialog());
  EXPECT_EQ(ended, 1);
  const float after = skip.NormalizedTime();
  skip.Skip();
  EXPECT_EQ(skip.NormalizedTime(), after) << "not after the opening";
  // Unskipped, it closes after its opening with all four sounds.
  Dialog().OpenDungeonSkipAnimation(DungeonType::GoldDungeon, [&] { ++ended; });
  const int attached = skip.WeaponAttachCount();
  ASSERT_TRUE(ClosedDialog());
  EXPECT_EQ(ended, 2);
  // Exactly four sounds, though the first showing had already played one, so the list starts
  // afresh with each opening.
  EXPECT_EQ(skip.PlayedSounds(), (std::vector<SeDefine>{SeDefine::DungeonSkip1, SeDefine::DungeonSkip1,
                                                         SeDefine::DungeonSkip1, SeDefine::DungeonSkip2}));
  EXPECT_EQ(skip.WeaponAttachCount(), attached) << "the same weapon is not attached again";
}

TEST_F(DungeonChannelTest, TheJumpDialogCountsUpAndClosesOnATapOrThreeSecondsAfterItsMessage) {
  Tab();
  DungeonData& d = Dungeon(DungeonType::GoldDungeon);
  DungeonLevelSelectPanel& gold = Banner(DungeonType::GoldDungeon);
  d.DungeonJump(6);
  // The jump has already moved the selection to the open level. Only the displayed number is set
  // back, to give the count-up a distance to cover.
  gold.SetPanelLevel(1);
  int closed = 0;
  // A tap during the count-up: the final level and the close.
  Dialog().OpenDungeonJump(1, &gold, [&] { ++closed; });
  DungeonJumpDialog& jump = *Dialog().JumpDialog();
  // Waits until the number has left 1, so the tap falls in the middle of the count-up and not
  // before it.
  ASSERT_TRUE(RunUntil([&] { return jump.IsOpen() && gold.PanelLevel() > 1; }));
  EXPECT_TRUE(gold.IsLevelingUp());
  jump.OnTap();
  EXPECT_EQ(gold.PanelLevel(), d.PossibleChallengeMaxLevel());
  EXPECT_FALSE(gold.IsLevelingUp());
  ASSERT_TRUE(ClosedDialog());
  EXPECT_EQ(closed, 1);
  EXPECT_NE(gold.GetGameObject().GetTransform().Parent(), &jump.BackBlack()->GetTransform()) << "put back";

  // Without a tap: the message after the count-up, the close 3 s later.
  d.DungeonJump(9);
  gold.SetPanelLevel(6);
  Dialog().OpenDungeonJump(6, &gold, [&] { ++closed; });
  ASSERT_TRUE(RunUntil([&] { return jump.IsMessageShown(); }));
  EXPECT_EQ(gold.PanelLevel(), d.PossibleChallengeMaxLevel());
  // Leaves 0.2 s before the three-second close, enough room for the frame on which the message was
  // noticed.
  RunFor(2.8);
  EXPECT_TRUE(Dialog().GetGameObject().ActiveSelf());
  EXPECT_EQ(closed, 1);
  ASSERT_TRUE(ClosedDialog());
  EXPECT_EQ(closed, 2);

  // The timer and a tap in the same frame close once.
  Dialog().OpenDungeonJump(9, &gold, [&] { ++closed; });
  ASSERT_TRUE(RunUntil([&] { return jump.IsMessageShown(); }));
  // No frame runs between the two calls, so both close requests meet in the same state. The extra
  // half second after the close would let a second callback show up in the count.
  jump.CloseDialog();
  jump.OnTap();
  ASSERT_TRUE(ClosedDialog());
  RunFor(0.5);
  EXPECT_EQ(closed, 3);
}

TEST_F(DungeonChannelTest, TheChallengeResultCountsUpOverWholeStepsAndItsSkipStopsTheBoss) {
  Tab();
  // The time grows by 330 ms for each started group of six items, with one group as the minimum.
  // Six items take 330, seven take 660, and 33 make six groups, or 1980.
  struct Case {
    int32_t items, millis;
  } cases[] = {{0, 330}, {7, 660}, {33, 1980}, {6, 330}, {1, 330}};
  for (const Case& c : cases) EXPECT_EQ(ChallengeDungeonRewardDialog::CountUpMillis(c.items), c.millis) << c.items;

  int ended = 0;
  Dialog().OpenChallengeDialog(NumeralEx(9000), {}, [&] { ++ended; });
  ChallengeDungeonRewardDialog& result = *Dialog().ChallengeDialog();
  EXPECT_FLOAT_EQ(result.Duration(), 0.33f);
  EXPECT_FALSE(Dialog().Button()->GetGameObject().ActiveSelf()) << "no close before the end";
  // Waits until the boss has clearly moved, so that the later check of an unchanged position shows
  // a walk that was stopped, not one that had yet to begin.
  ASSERT_TRUE(RunUntil([&] { return result.IsWalking() && std::fabs(result.BossX()) > 10; }));
  Dialog().Button()->OnClick();
  EXPECT_TRUE(Dialog().GetGameObject().ActiveSelf()) << "the close waits for the end";
  Dialog().SkipDirection();
  EXPECT_TRUE(result.IsEnded());
  EXPECT_FALSE(result.IsWalking());
  EXPECT_EQ(result.ScoreText()->Text(), NumeralEx(9000).ToString());
  EXPECT_EQ(result.ScoreState(), "Stay");
  const float x = result.BossX();
  RunFor(0.3);
  EXPECT_EQ(result.BossX(), x) << "the boss stopped with the rest";
  EXPECT_TRUE(Dialog().Button()->GetGameObject().ActiveSelf());
  Dialog().Button()->OnClick();
  ASSERT_TRUE(ClosedDialog());
  EXPECT_EQ(ended, 1);

  // Unskipped, the boss paces within its bounds and the count ends on the total.
  Dialog().OpenChallengeDialog(NumeralEx(500), {}, nullptr);
  float widest = 0;
  bool turned = false;
  // Seven seconds in single frames, so the widest position and the turn are sampled at each step.
  // The bound below allows 2 units beyond the limit for the step that crosses it.
  for (int i = 0; i < 60 * 7; ++i) {
    Frame(1.0 / 60);
    widest = std::max(widest, std::fabs(result.BossX()));
    turned = turned || result.BossScaleX() < 0;
  }
  EXPECT_TRUE(turned);
  EXPECT_LE(widest, ChallengeDungeonRewardDialog::WalkLimit + 2);
  EXPECT_TRUE(result.IsEnded());
  EXPECT_EQ(result.ScoreText()->Text(), NumeralEx(500).ToString());
  Dialog().Button()->OnClick();
  ASSERT_TRUE(ClosedDialog());
}

}  // namespace
