// The main HUD in the scene its builder makes: the channel bar's changes as the HUD
// answers them, the counters on the shown amounts and the battle's drops flying to them.
#include <gtest/gtest.h>

#include <string>

#include "battle/core/BattleUIManager.h"
#include "core/IntegerEx.h"
#include "core/NumeralEx.h"
#include "maingame/hud/BattleBossAppearanceDirection.h"
#include "maingame/hud/GameSpeedUpAnimation.h"
#include "maingame/hud/HeroDeadAnimation.h"
#include "maingame/hud/HudSound.h"
#include "maingame/hud/SpecialMoveButtonController.h"
#include "maingame/hud/SpeedUpButton.h"
#include "maingame/hud/StageFade.h"
#include "maingame/hud/StageGauge.h"
#include "maingame/hud/UIManager.h"
#include "maingame/scene/MainGameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/async/Sequence.h"
#include "shell/AndroidExitInfoHelper.h"
#include "screens/menu/EnergyConservationController.h"
#include "screens/menu/MenuDialog.h"
#include "screens/shop/PlaceholderDialog.h"
#include "screens/shop/QuestDialog.h"
#include "shell/CommonButton.h"
#include "shell/NumberText.h"
#include "shell/TaskDialogManager.h"
#include "shell/TextEx.h"
#include "platform/ui/Animator.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/Tree.h"
#include "screens/content/RankingBattleButton.h"
#include "state/progression/DungeonDataController.h"
#include "state/progression/ReincarnationController.h"
#include "state/progression/StageDataController.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/ItemType.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/UserStatusManager.h"
#include "state/player/PassController.h"
#include "screens/shop/LoginBonusDialog.h"
#include "screens/shop/BeginnerQuestDialog.h"
#include "state/player/QuestDataController.h"
#include "state/player/MessageDataManager.h"
#include "store/master/MasterDataManager.h"
#include "state/player/SpecialStatusData.h"
#include "state/player/StateServices.h"
#include "state/player/ShopDataController.h"
#include "core/types/ShopItemType.h"
#include "shell/NoticeIcon.h"
#include "state/progression/OfflineRewardController.h"
#include "state/characters/CostumeStatusController.h"
#include "core/GameClock.h"
#include "core/UserCommonManager.h"
#include "ui/icons/ItemIcon.h"
#include "store/groups/StatusGroups.h"
#include "shell/Director.h"
#include "store/groups/ItemGroups.h"
#include "net/records/AppRecords.h"
#include "core/TemporaryDataStorage.h"
#include "core/TempKey.h"
#include "store/master/ReleaseContentDefine.h"
#include "ui/channels/IChannelManager.h"
#include "ui/rewards/MoveUIIconController.h"
#include "support/GameSceneBed.h"
#include "ui/BattleDropIconControllers.h"
#include "ui/channels/ChannelButtonManager.h"
#include "ui/rewards/ItemStatusIconControllerManager.h"
#include "ui/widgets/CharacterRigGraphic.h"
#include "ui/widgets/Counters.h"

namespace {

using namespace Orvane;
using MainGame::DropItemObject;
using Utility::IntegerEx;
using Utility::NumeralEx;
using platform::engine::GameObject;

// Tests work on the real HUD of a built scene and read the expected values from the same player
// state the HUD shows. A test that needs other saved data or stored records has to write them
// before the scene opens, so it calls LoadMasterData and OpenGameScene itself instead of using
// Hud().
class HudTest : public orvane_test::GameSceneBed {
 protected:
  // Ten years of 365 days in seconds, 315,360,000 in all. It is added to the start time for ends
  // that must still lie ahead after the clock has been moved to the server's time.
  static constexpr int64_t kYears = int64_t{10} * 365 * 86400;
  // Each call opens a scene, so a test calls it once and keeps the reference. The master data has
  // to be loaded first; without it the start-up goes back to the title.
  MainGame::UIManager& Hud() {
    LoadMasterData();
    OpenGameScene();
    return *parts.hud;
  }
  ItemStatusData& Item(ItemType type) { return *Player().GetItemStatusController().GetItemStatusData(type); }
  // The length is compared first because the sizes are unsigned: for a text shorter than the tail,
  // the subtraction would wrap round to a huge position and compare would throw.
  static bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
  }
};

TEST_F(HudTest, TheBarStartsHomeAndEveryChangeIsRecordedInTheSummary) {
  MainGame::UIManager& ui = Hud();
  ChannelButtonManager* bar = ui.ChannelBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->CurrentChannelType(), ChannelType::LevelUpStatus);
  EXPECT_EQ(ui.OpenChannel(), ChannelType::LevelUpStatus);
  for (ChannelType type : ChannelButtonManager::BarChannels) EXPECT_NE(bar->GetButton(type), nullptr);
  EXPECT_NE(bar->GetButton(ChannelType::HeroSubStatus), nullptr);

  // The change carries two further arguments, yet the summary is expected to end with the
  // channel's name alone. Only the tail is compared, as other text may stand before it.
  bar->ForceChangeChannel(ChannelType::Shop, 2, 9);
  EXPECT_EQ(ui.OpenChannel(), ChannelType::Shop);
  EXPECT_TRUE(EndsWith(AndroidExitInfoHelper::CurrentSummary(), "Channel: Shop"))
      << AndroidExitInfoHelper::CurrentSummary();
  // A forced change to the channel that is open opens it again; it never toggles.
  bar->ForceChangeChannel(ChannelType::Shop);
  EXPECT_EQ(ui.OpenChannel(), ChannelType::Shop);
  bar->ForceChangeChannel(ChannelType::LevelUpStatus);
  EXPECT_TRUE(EndsWith(AndroidExitInfoHelper::CurrentSummary(), "Channel: LevelUpStatus"));
}

TEST_F(HudTest, TheBattlesDropsFlyToTheHudsCounters) {
  MainGame::UIManager& ui = Hud();
  ASSERT_NE(parts.battle.ui, nullptr);
  BattleDropIconControllers* drops = ui.DropIcons();
  ASSERT_NE(drops, nullptr);
  EXPECT_EQ(parts.battle.ui->DropIcons(), drops);
  ASSERT_NE(drops->battleGoldIconController, nullptr);
  ASSERT_NE(drops->battleMatatabiIconController, nullptr);
  // An enemy's gold lands in two shares.
  double landed = 0;
  // The amount of 10 is split over two icons, and the callback gets one share for each as it
  // lands. The shares are summed, so the test doesn't depend on how the 10 is divided. The sum is
  // still 0 right after the call, because nothing lands before frames run.
  drops->FlyDrop(DropItemObject::ItemType::Gold, {540, 960}, NumeralEx(10), 2, 0.075f, false,
                 [&](const Utility::INumeralEx& share) { landed += static_cast<double>(NumeralEx(share)); });
  EXPECT_DOUBLE_EQ(landed, 0);
  RunFor(3);
  EXPECT_DOUBLE_EQ(landed, 10);
}

TEST_F(HudTest, GoldMovesAsItsIconsLandWhileMatatabiAndGemsCountOverHalfASecond) {
  MainGame::UIManager& ui = Hud();
  RunFor(0.1);
  const double gold = static_cast<double>(NumeralEx(Item(ItemType::Gold).Quantity()));
  ItemStatusIconControllerManager* icons = ui.GetItemStatusIconControllerManager();
  ASSERT_NE(icons, nullptr);
  // The grant raises the player's amount at once, while the counter follows only as the icons
  // land. Both lambdas below read their value afresh on each call, so they can be compared at any
  // later moment.
  icons->AddItemGameAndReal(static_cast<int32_t>(ItemType::Gold), NumeralEx(1000), {540, 960});
  const auto shownGold = [&] { return static_cast<double>(ui.GetGoldText()->Numeral()->Numeral()); };
  const auto itemGold = [&] { return static_cast<double>(NumeralEx(Item(ItemType::Gold).Quantity())); };
  EXPECT_DOUBLE_EQ(shownGold(), gold) << "the saved gold alone leaves the counter still";
  // The battle's own drops land meanwhile, a few gold each; the grant lands in eighths.
  ASSERT_TRUE(RunUntil([&] { return shownGold() >= gold + 125; }));
  // An eighth of 1000 is 125, so the wait ends about when the first share lands. Staying below
  // gold + 1000 at that point shows that the grant did not arrive in one piece.
  EXPECT_LT(shownGold(), gold + 1000) << "the first icons land before the last ones";
  RunFor(3);
  // This is a lower bound, because drops from the running battle may have come on top of the 1000.
  // The exact comparison is the next one, against the item's own amount.
  EXPECT_GE(shownGold(), gold + 1000);
  EXPECT_DOUBLE_EQ(shownGold(), itemGold()) << "the counter shows the shown amount";

  NumeralText* matatabi = ui.MatatabiText();
  const NumeralEx before = matatabi->NowNumeral();
  Item(ItemType::Matatabi).AddGame(500);
  // The target is read after the 500 is added. A quarter of a second into the half-second count,
  // the text must lie strictly between before and target; after 0.5 s more, 0.75 s in all, it must
  // stand on the target.
  const NumeralEx target = NumeralEx(Item(ItemType::Matatabi).Quantity());
  EXPECT_TRUE(matatabi->IsCounting());
  RunFor(0.25);
  EXPECT_GT(static_cast<double>(matatabi->NowNumeral()), static_cast<double>(before));
  EXPECT_LT(static_cast<double>(matatabi->NowNumeral()), static_cast<double>(target));
  RunFor(0.5);
  EXPECT_DOUBLE_EQ(static_cast<double>(matatabi->NowNumeral()), static_cast<double>(target));

  IntegerText* gem = ui.GemText();
  Item(ItemType::Gem).AddGame(40);
  EXPECT_TRUE(gem->IsCounting());
  RunFor(0.75);
  EXPECT_EQ(gem->NowInteger(), IntegerEx(NumeralEx(Item(ItemType::Gem).Quantity())));
}

TEST_F(HudTest, TheStageFadeCoversAndRevealsAsTheFlowsAsk) {
  MainGame::UIManager& ui = Hud();
  MainGame::StageFade* fade = ui.GetStageFade();
  ASSERT_NE(fade, nullptr);
  ASSERT_NE(fade->BossAppearanceDirection(), nullptr) << "the boss entrance lives in the fade";
  ASSERT_NE(ui.GetStageGauge(), nullptr);
  // The first stage has to be standing before its fade is examined; until then the wipe that
  // reveals it may not have been played.
  ASSERT_TRUE(RunUntil([&] { return Manager().GetBattleType() == MainGame::MainGameManager::BattleType::Battle; }));
  RunFor(0.5);
  EXPECT_EQ(fade->LastFadeAnimation(), MainGame::StageFade::FadeAnimation::LeftIn) << "the first stage is wiped in";
  // A covering fade plays over 0.2 s: the flow waits for it.
  bool covered = false;
  // The coroutine's lambda is kept in a named local because its body reaches the captures through
  // the lambda object. A temporary would be gone after the StartCoroutine line, while the
  // coroutine still has to set covered some frames later.
  auto run = [&]() -> platform::async::Sequence {
    co_await ui.StartStageFadeAnimationSequence(MainGame::FadeAnimation::FadeOut);
    covered = true;
  };
  platform::async::StartCoroutine(ui, run());
  EXPECT_FALSE(covered);
  // Half a second is well past the fade's 0.2 s, so covered must be true by now, while it was
  // false directly after the start.
  RunFor(0.5);
  EXPECT_TRUE(covered);
  EXPECT_EQ(fade->LastFadeAnimation(), MainGame::StageFade::FadeAnimation::FadeOut);
}

TEST_F(HudTest, TheSideButtonsFollowTheFurthestStageAndAReincarnationShowsTheMailbox) {
  MainGame::UIManager& ui = Hud();
  StageDataController& stages = Player().GetStageDataController();
  ReincarnationController& reincarnation = Player().GetReincarnationController();
  struct Case {
    int32_t maxStage;
    int32_t reincarnations;
    bool canning, quest, message;
  };
  // Stage 11 brings the canning button alone and stage 17 all three. One reincarnation at stage 1
  // shows only the mailbox, so it replaces the stage for that button and not for the other two.
  for (const Case& c : {Case{1, 0, false, false, false}, Case{11, 0, true, false, false}, Case{1, 1, false, false, true},
                        Case{17, 0, true, true, true}}) {
    SCOPED_TRACE(c.maxStage * 10 + c.reincarnations);
    reincarnation.SetReincarnationCount(c.reincarnations);
    stages.SetMaxStageId(c.maxStage);
    // The buttons are set again by hand after both values have been written, so each case is
    // judged on its complete pair of stage and reincarnation count.
    ui.SetScreenButton();
    EXPECT_EQ(ui.SideButton("CanningButton")->GetGameObject().ActiveSelf(), c.canning);
    EXPECT_EQ(ui.SideButton("QuestButton")->GetGameObject().ActiveSelf(), c.quest);
    EXPECT_EQ(ui.SideButton("MessageButton")->GetGameObject().ActiveSelf(), c.message);
  }
}

TEST_F(HudTest, ASideButtonsDialogOpensAtOnceWhileTheQueueWaits) {
  MainGame::UIManager& ui = Hud();
  TaskDialogManager* queue = ui.GetTaskDialogManager();
  ASSERT_NE(queue, nullptr);
  EXPECT_EQ(queue->GetDialog<MenuDialog>(DialogType::Menu), ui.GetMenuDialog()) << "registered in the table";
  EXPECT_EQ(queue->GetDialog<QuestDialog>(DialogType::Quest), ui.GetQuestDialog());
  // An open channel holds the queue; the quest waits in it.
  ui.ChannelBar()->ForceChangeChannel(ChannelType::Shop);
  // The request is accepted but stays a waiting task because the Shop is open. It is there to show
  // the difference: the side button below opens its dialog past the same hold, and doing so does
  // not let the quest out.
  queue->OpenDialog<QuestDialog>(DialogType::Quest, [](QuestDialog* d) { d->OpenDialog(); });
  EXPECT_FALSE(queue->IsOpen(DialogType::Quest));
  ui.SideButton("MenuButton")->Button()->OnClick();
  ASSERT_TRUE(RunUntil([&] { return queue->IsOpen(DialogType::Menu); })) << "the press plays, then opens";
  EXPECT_TRUE(ui.GetMenuDialog()->GetGameObject().ActiveSelf());
  EXPECT_TRUE(ui.IsOpenDialog());
  EXPECT_FALSE(queue->IsOpen(DialogType::Quest));
}

TEST_F(HudTest, TheMenuOwnsThePowerSavingAndFollowsTheStageType) {
  MainGame::UIManager& ui = Hud();
  MenuDialog* menu = ui.GetMenuDialog();
  ASSERT_NE(menu, nullptr);
  MainGame::EnergyConservationController* saving = menu->EnergyConservation();
  ASSERT_NE(saving, nullptr);
  // An inactive menu would take its children with it, so the power saving must not hang directly
  // under the menu's object.
  EXPECT_NE(menu->GetGameObject().Parent(), &saving->GetGameObject()) << "it counts while the menu is closed";
  ASSERT_TRUE(RunUntil([&] { return Manager().GetBattleType() == MainGame::MainGameManager::BattleType::Battle; }));
  EXPECT_EQ(menu->GetStageType(), StageType::Normal);
  EXPECT_FALSE(saving->IsEnergyConservation());
  // The power saving button is inside the menu, so the menu has to be opened and active before
  // that button is pressed. Pressing it is what switches the saving on; it was off while the
  // battle ran.
  ui.SideButton("MenuButton")->Button()->OnClick();
  ASSERT_TRUE(RunUntil([&] { return menu->GetGameObject().ActiveSelf(); }));
  menu->EnergyConservationButton()->OnClick();
  EXPECT_TRUE(RunUntil([&] { return saving->IsEnergyConservation(); }));
}

TEST_F(HudTest, ASpecialStageHidesTheRankingAndPassButtonsAndLocksTheBarUntilItsPanelCloses) {
  MainGame::UIManager& ui = Hud();
  // The stage data is built by hand, so the test depends on no dungeon progress in the save. Its
  // type is what the HUD has to react to.
  DungeonBattleStageData dungeon(DungeonType::GoldDungeon, std::vector<EnemyGroupData>{}, "Field", "Gold Cave", 7, NumeralEx(1),
                                 NumeralEx(1), 60, NumeralEx(1), NumeralEx(1));
  ui.SetStageStatus(dungeon);
  ui.SetBattleStatusPanel(dungeon, nullptr);
  EXPECT_FALSE(ui.SideButton("PassButton")->GetGameObject().ActiveSelf());
  EXPECT_FALSE(ui.SideButton("RankingBattleButton")->GetGameObject().ActiveSelf());
  EXPECT_FALSE(ui.ChannelBar()->IsActive());
  EXPECT_EQ(ui.GetMenuDialog()->GetStageType(), StageType::Dungeon);
  // Closing the panel gives the bar back even though the HUD's stage is still the dungeon. The
  // lock therefore belongs to the panel, while the hidden buttons belong to the stage's status and
  // wait for the next SetStageStatus.
  ui.CloseBattleStatusPanel();
  EXPECT_TRUE(ui.ChannelBar()->IsActive());
  // Back on a normal stage each follows its own rule again.
  Player().GetStageDataController().SetMaxStageId(ReleaseContentDefine::Pass);
  std::unique_ptr<NormalBattleStageData> normal = Player().GetStageDataController().GetBattleStageData(false);
  ui.SetStageStatus(*normal);
  // The two buttons are compared with their own rules instead of fixed values, as both depend on
  // the player's state: the pass on a season that has not ended, the ranking on its release.
  EXPECT_EQ(ui.SideButton("PassButton")->GetGameObject().ActiveSelf(), !Player().GetPassController().IsEnd());
  EXPECT_EQ(ui.SideButton("RankingBattleButton")->GetGameObject().ActiveSelf(),
            Player().IsRelease(ReleaseContentDefine::RankingBattleContent));
}

TEST_F(HudTest, AnOpenChannelOrTaskDialogLowersTheBattleSounds) {
  MainGame::UIManager& ui = Hud();
  UserStatusManager& user = Player().GetUserStatusManager();
  EXPECT_FLOAT_EQ(user.BattleSeVolumeRate(), 1.0f);
  // Two separate causes are tried in turn. Opening a channel lowers the rate and going home to
  // LevelUpStatus restores 1.0; then, with the bar at home, the open menu alone lowers it again.
  ui.ChannelBar()->ForceChangeChannel(ChannelType::Dungeon);
  EXPECT_FLOAT_EQ(user.BattleSeVolumeRate(), UserStatusManager::BattleSeVolumeReduceRate);
  ui.ChannelBar()->ForceChangeChannel(ChannelType::LevelUpStatus);
  EXPECT_FLOAT_EQ(user.BattleSeVolumeRate(), 1.0f);
  ui.SideButton("MenuButton")->Button()->OnClick();
  ASSERT_TRUE(RunUntil([&] { return ui.GetTaskDialogManager()->IsOpen(DialogType::Menu); }));
  EXPECT_FLOAT_EQ(user.BattleSeVolumeRate(), UserStatusManager::BattleSeVolumeReduceRate);
}

TEST_F(HudTest, TheBattleRowStandsInTheHudWithTheSpeedUpButtonsOwnFlash) {
  MainGame::UIManager& ui = Hud();
  MainGame::SpecialMoveButtonController* moves = ui.GetSpecialMoveButtonController();
  ASSERT_NE(moves, nullptr);
  EXPECT_EQ(moves->SpecialMoveButtonList().size(), size_t{MainGame::SpecialMoveButtonController::SlotCount});
  EXPECT_EQ(moves->GetGameObject().Parent(), &ui.GetGameObject());
  MainGame::SpeedUpButton* speedUp = ui.GetSpeedUpButton();
  ASSERT_NE(speedUp, nullptr);
  ASSERT_NE(ui.SpeedUpAnimation(), nullptr);
  // The pointers are compared, not the looks: the HUD must hand out the very animation the button
  // refers to, so that a flash started through either one plays on the same object.
  EXPECT_EQ(ui.SpeedUpAnimation(), speedUp->Refs().gameSpeedUpAnimation) << "one flash, the button's";
  EXPECT_FALSE(speedUp->Refs().onOffText->Text().empty()) << "initialised: it shows its term";
}

TEST_F(HudTest, TheDefeatScreenOpensAsATaskDialogOverTheHeroAndClosesOnTwoTaps) {
  MainGame::UIManager& ui = Hud();
  MainGame::HeroDeadAnimation* dead = ui.HeroDeadDialog();
  ASSERT_NE(dead, nullptr);
  TaskDialogManager& queue = *ui.GetTaskDialogManager();
  // The queue must know this very dialog under HeroDead, since the checks below ask the queue, and
  // not only the object, whether the screen is open.
  EXPECT_EQ(queue.GetDialog<MainGame::HeroDeadAnimation>(DialogType::HeroDead), dead);
  CharacterRigGraphic* hero = dead->Refs().heroAnimation;
  ASSERT_NE(hero, nullptr) << "the hero's view stands under the defeat screen";
  EXPECT_EQ(hero->GetGameObject().Parent(), &dead->GetGameObject());
  EXPECT_EQ(hero->GetCostumeType(), CostumeType::Hero);
  EXPECT_FALSE(dead->GetGameObject().ActiveSelf());

  std::unique_ptr<NormalBattleStageData> stage = Player().GetStageDataController().GetBattleStageData(false);
  int closed = 0;
  // The screen must be up when this call returns: the checks that follow run no frame in between.
  // The callback counts, so the end of the test can tell one close from two.
  ui.OpenHeroDeadDialog(*stage, [&] { ++closed; });
  EXPECT_TRUE(dead->GetGameObject().ActiveSelf());
  EXPECT_TRUE(queue.IsOpen(DialogType::HeroDead));
  EXPECT_TRUE(ui.IsOpenDialog());
  EXPECT_FALSE(dead->Refs().tipsText->Text().empty()) << "an advice line";
  // The advice stands over the battle row and takes a finger's taps above the open
  // level-up channel: one skips the opening, the next closes.
  platform::ui::TestDriver driver{[this] { Frame(1.0 / 60); }};
  for (int tap = 0; tap < 2; ++tap) {
    const auto result = driver.Tap("UIManager/HeroDeadAnimation/TipsText");
    ASSERT_TRUE(result.reason.empty()) << result.reason;
  }
  ASSERT_TRUE(RunUntil([&] { return closed == 1; }));
  EXPECT_FALSE(dead->GetGameObject().ActiveSelf());
  EXPECT_FALSE(queue.IsOpen(DialogType::HeroDead));
}

TEST_F(HudTest, TheStageBannerPlaysForANewNameOnlyAndSpecialStagesHideItButWriteTheirName) {
  MainGame::UIManager& ui = Hud();
  // The scene sets its own first stage during the start-up, and that also goes through
  // SetStageStatus. Waiting for the battle keeps that call from changing the play count in the
  // middle of the test.
  ASSERT_TRUE(RunUntil([&] { return Manager().GetBattleType() == MainGame::MainGameManager::BattleType::Battle; }));
  StageDataController& stages = Player().GetStageDataController();
  std::unique_ptr<NormalBattleStageData> first = stages.GetBattleStageData(1, false, false);
  std::unique_ptr<NormalBattleStageData> second = stages.GetBattleStageData(2, false, false);
  // The banner decides by the name, so the test means something only when the two stages are
  // called differently.
  ASSERT_NE(first->StageName(), second->StageName());
  ui.SetStageStatus(*first);
  EXPECT_TRUE(ui.StageNameAnimation()->GetGameObject().ActiveSelf());
  EXPECT_EQ(ui.StageNameText()->Text(), first->StageName());
  const int plays = ui.StageNameBannerPlays();
  RunFor(0.5);
  // A restart of the same stage keeps the banner still; another name replays it.
  ui.SetStageStatus(*first);
  EXPECT_EQ(ui.StageNameBannerPlays(), plays);
  // Half a second has passed since the banner began, so a time above 0.2 means it ran on
  // undisturbed. After the second name, one frame later, the time must be back below 0.05, which
  // shows a restart from the beginning.
  EXPECT_GT(ui.StageNameAnimation()->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f);
  ui.SetStageStatus(*second);
  EXPECT_EQ(ui.StageNameBannerPlays(), plays + 1);
  Frame(1.0 / 60);
  EXPECT_LT(ui.StageNameAnimation()->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.05f);
  EXPECT_TRUE(ui.StageNameAnimation()->GetCurrentAnimatorStateInfo(0).IsName("Animation"));

  DungeonBattleStageData dungeon(DungeonType::GoldDungeon, std::vector<EnemyGroupData>{}, "Field", "Gold Cave", 7, NumeralEx(1),
                                 NumeralEx(1), 60, NumeralEx(1), NumeralEx(1));
  // The dungeon hides the banner without playing it, and its name is still written to the text.
  // That is why the count afterwards is plays + 2 and not plays + 3: one play for the second
  // stage, and one when that stage comes back.
  ui.SetStageStatus(dungeon);
  EXPECT_FALSE(ui.StageNameAnimation()->GetGameObject().ActiveSelf());
  EXPECT_EQ(ui.StageNameText()->Text(), "Gold Cave");
  // Back on a normal stage the hidden banner plays again, even for the same name.
  ui.SetStageStatus(*second);
  EXPECT_EQ(ui.StageNameBannerPlays(), plays + 2);
}

TEST_F(HudTest, TheChallengeBossButtonStandsOnlyOnALoopRunAndChallengesTheBoss) {
  MainGame::UIManager& ui = Hud();
  ASSERT_TRUE(RunUntil([&] { return Manager().GetBattleType() == MainGame::MainGameManager::BattleType::Battle; }));
  StageDataController& stages = Player().GetStageDataController();
  struct Case {
    bool isLoop, isChallengeBoss, shown;
  };
  // The same stage 3 is asked for in three ways. Only the loop run shows the button; an ordinary
  // run and a run that already challenges the boss leave it hidden.
  for (const Case& c : {Case{false, false, false}, Case{true, false, true}, Case{false, true, false}}) {
    SCOPED_TRACE(c.isLoop * 10 + c.isChallengeBoss);
    std::unique_ptr<NormalBattleStageData> data = stages.GetBattleStageData(3, c.isLoop, c.isChallengeBoss);
    ui.SetStageStatus(*data);
    EXPECT_EQ(ui.ChallengeBossButton()->GetGameObject().ActiveSelf(), c.shown);
  }
  int challenged = 0;
  ui.SetChallengeBossButton([&] { ++challenged; });
  // The last case of the table left the button hidden, so a loop run is set once more before the
  // tap. The tap goes through the driver and not OnClick, so a button covered by another element
  // would fail here.
  std::unique_ptr<NormalBattleStageData> loop = stages.GetBattleStageData(3, true, false);
  ui.SetStageStatus(*loop);
  // A finger reaches it over the open level-up channel.
  platform::ui::TestDriver driver{[this] { Frame(1.0 / 60); }};
  const auto tap = driver.Tap("UIManager/ChallengeBossButton");
  EXPECT_TRUE(tap.reason.empty()) << tap.reason;
  EXPECT_TRUE(RunUntil([&] { return challenged == 1; }));
  DungeonBattleStageData dungeon(DungeonType::GoldDungeon, std::vector<EnemyGroupData>{}, "Field", "Gold Cave", 7, NumeralEx(1),
                                 NumeralEx(1), 60, NumeralEx(1), NumeralEx(1));
  ui.SetStageStatus(dungeon);
  EXPECT_FALSE(ui.ChallengeBossButton()->GetGameObject().ActiveSelf());
}

TEST_F(HudTest, TheStageClearBannerSoundsAtOnceAndHidesAfterItsSecondAndAHalf) {
  MainGame::UIManager& ui = Hud();
  // The next stage's status hides the banner: wait for the first one to stand.
  ASSERT_TRUE(RunUntil([&] { return Manager().GetBattleType() == MainGame::MainGameManager::BattleType::Battle; }));
  std::vector<SeDefine> battleSounds;
  // The listener captures a local vector by reference and is removed right after the coroutine
  // starts. It therefore hears only what is played before the banner first waits, and nothing can
  // call it once the vector is gone. Sounds outside the battle are ignored.
  MainGame::HudSound::SetListener([&](SeDefine se, float, bool isBattle) {
    if (isBattle) battleSounds.push_back(se);
  });
  bool done = false;
  auto run = [&]() -> platform::async::Sequence {
    co_await ui.StageClearAnimation();
    done = true;
  };
  platform::async::StartCoroutine(ui, run());
  MainGame::HudSound::SetListener(nullptr);
  ASSERT_EQ(battleSounds.size(), 1u);
  EXPECT_EQ(battleSounds[0], SeDefine::StageClear);
  EXPECT_TRUE(ui.StageClearBanner()->GetGameObject().ActiveSelf());
  // The banner stays for 1.5 s. After 1.3 s the coroutine must still be waiting, and after 0.4 s
  // more, 1.7 s in all, it must have finished and hidden the banner.
  RunFor(1.3);
  EXPECT_FALSE(done);
  RunFor(0.4);
  EXPECT_TRUE(done);
  EXPECT_FALSE(ui.StageClearBanner()->GetGameObject().ActiveSelf());
}

TEST_F(HudTest, CheckLotItemWithNothingToDrawEndsBeforeItReturns) {
  MainGame::UIManager& ui = Hud();
  int ended = 0;
  // No frame is run between the call and the check, so with nothing to draw the callback has to
  // come before CheckLotItem returns. The null callback afterwards must be accepted and leaves the
  // count at 1.
  ui.CheckLotItem([&] { ++ended; });
  EXPECT_EQ(ended, 1);
  ui.CheckLotItem(nullptr);
  EXPECT_EQ(ended, 1);
}

TEST_F(HudTest, AnOpenLoginBonusRegistersItsDialogAndItsButtonFollowsTheStage) {
  MainGame::UIManager& ui = Hud();
  UserStatusManager& user = Player().GetUserStatusManager();
  // The dialog is registered only while the bonus is not completed, so this is the condition for
  // the rest of the test. The test with a completed bonus covers the other side.
  ASSERT_FALSE(user.IsCompleteLoginBonus());
  LoginBonusDialog* dialog = ui.GetLoginBonusDialog();
  ASSERT_NE(dialog, nullptr);
  TaskDialogManager& queue = *ui.GetTaskDialogManager();
  EXPECT_EQ(queue.GetDialog<LoginBonusDialog>(DialogType::LoginBonus), dialog);
  EXPECT_EQ(dialog->GetGameObject().Parent(), ui.DialogParent());
  StageDataController& stages = Player().GetStageDataController();
  PlaceholderButton* button = ui.SideButton("LoginBonusButton");
  ASSERT_NE(button, nullptr);
  // One stage below the release keeps the button hidden and the release stage itself shows it, so
  // the limit is inclusive.
  stages.SetMaxStageId(ReleaseContentDefine::LoginBonus - 1);
  ui.SetScreenButton();
  EXPECT_FALSE(button->GetGameObject().ActiveSelf());
  stages.SetMaxStageId(ReleaseContentDefine::LoginBonus);
  ui.SetScreenButton();
  EXPECT_TRUE(button->GetGameObject().ActiveSelf());
  // The greeting's calendar closes first.
  ASSERT_TRUE(RunUntil([&] { return Manager().GetBattleType() == MainGame::MainGameManager::BattleType::Battle; }));
  if (queue.IsOpen(DialogType::LoginBonus)) dialog->CloseDialog();
  ASSERT_TRUE(RunUntil([&] { return !queue.IsOpenDialog(); }));
  // The button opens the calendar at once, without its opening animation.
  button->Button()->OnClick();
  ASSERT_TRUE(RunUntil([&] { return queue.IsOpen(DialogType::LoginBonus); }));
  // The animation flag tells the two ways of opening apart: false after a press of the button,
  // true when the calendar comes through the queue as a due bonus.
  EXPECT_FALSE(dialog->IsAnimation());
}

TEST_F(HudTest, ALoginBonusCompletedBeforeTheSceneRegistersNoDialogAndHidesItsButton) {
  LoadMasterData();
  // The flag has to be saved before the scene opens, because the HUD decides about the dialog
  // while it is set up. Hud() would open the scene too early, so its two steps are written out
  // here.
  Data::DataStore::Login::SaveCompleteLoginBonusFlag(true);
  OpenGameScene();
  MainGame::UIManager& ui = *parts.hud;
  ASSERT_TRUE(Player().GetUserStatusManager().IsCompleteLoginBonus());
  EXPECT_EQ(ui.GetLoginBonusDialog(), nullptr);
  EXPECT_EQ(ui.GetTaskDialogManager()->GetDialog<ITaskDialog>(DialogType::LoginBonus), nullptr);
  // The stage is put past the release so that it can't be the reason for the hidden button; what
  // remains is the completed bonus.
  Player().GetStageDataController().SetMaxStageId(ReleaseContentDefine::LoginBonus + 5);
  EXPECT_FALSE(ui.SideButton("LoginBonusButton")->GetGameObject().ActiveSelf());
}

TEST_F(HudTest, ADueLoginBonusWaitsInTheQueueWhileAChannelIsOpenAndOpensWhenTheBarReturns) {
  MainGame::UIManager& ui = Hud();
  // The greeting installs what shows the calendar once the first stage stands.
  ASSERT_TRUE(RunUntil([&] { return StateServices::Rewards() != nullptr; }));
  RunFor(0.5);
  TaskDialogManager& queue = *ui.GetTaskDialogManager();
  // Whatever the greeting showed is closed first.
  if (queue.IsOpen(DialogType::LoginBonus)) ui.GetLoginBonusDialog()->CloseDialog();
  ASSERT_TRUE(RunUntil([&] { return !queue.IsOpenDialog(); }));
  UserStatusManager& user = Player().GetUserStatusManager();
  const int32_t before = user.LoginBonusCount();
  // The channel is opened before the bonus falls due. With the bar at home the queue would be free
  // to open the calendar at once, and the waiting state checked below would not be seen.
  ui.ChannelBar()->ForceChangeChannel(ChannelType::Shop);
  // A new day's bonus: the status change runs the check, which queues the calendar.
  user.PossibleReceaveLoginBonus();
  RunFor(0.2);
  // IsTask and IsOpen are asked together because they differ here: the calendar is known to the
  // queue as a task, but it is not on the screen yet.
  EXPECT_TRUE(queue.IsTask(DialogType::LoginBonus)) << "queued";
  EXPECT_FALSE(queue.IsOpen(DialogType::LoginBonus)) << "a channel is open";
  ui.ChannelBar()->ForceChangeChannel(ChannelType::LevelUpStatus);
  ASSERT_TRUE(RunUntil([&] { return queue.IsOpen(DialogType::LoginBonus); }));
  EXPECT_EQ(user.LoginBonusCount(), before + 1) << "granted as it opens";
  EXPECT_TRUE(ui.GetLoginBonusDialog()->IsAnimation());
  ui.GetLoginBonusDialog()->CloseDialog();
  ASSERT_TRUE(RunUntil([&] { return !queue.IsOpenDialog(); }));

  // The next day's waits while the defeat screen stands, and opens once it closes.
  std::unique_ptr<NormalBattleStageData> stage = Player().GetStageDataController().GetBattleStageData(false);
  // This time the defeat screen is the obstacle, with the bar already at home. Its first tap skips
  // the opening and the second closes it; only then may the waiting calendar appear, and the count
  // reaches before + 2.
  ui.OpenHeroDeadDialog(*stage, nullptr);
  user.PossibleReceaveLoginBonus();
  RunFor(0.2);
  EXPECT_TRUE(queue.IsTask(DialogType::LoginBonus));
  EXPECT_FALSE(queue.IsOpen(DialogType::LoginBonus));
  ui.HeroDeadDialog()->OnTap();
  ui.HeroDeadDialog()->OnTap();
  ASSERT_TRUE(RunUntil([&] { return queue.IsOpen(DialogType::LoginBonus); }));
  EXPECT_FALSE(queue.IsOpen(DialogType::HeroDead));
  EXPECT_EQ(user.LoginBonusCount(), before + 2);
}

TEST_F(HudTest, TheSideButtonsBadgesFollowTheirSources) {
  MainGame::UIManager& ui = Hud();
  RunFor(0.1);
  const OfflineRewardController& offline = Player().GetOfflineRewardController();
  ASSERT_NE(ui.OfflineRewardIcon(), nullptr);
  // Each badge is compared with the condition it shows, not with a fixed value, since what is due
  // depends on the state the scene started with. The offline badge is lit when either of its two
  // claims is possible.
  EXPECT_EQ(ui.OfflineRewardIcon()->IsLit(), offline.IsPossibleOfflineReward() || offline.IsPossibleAdOfflineReward());
  ASSERT_NE(ui.MessageNoticeIcon(), nullptr);
  EXPECT_EQ(ui.MessageNoticeIcon()->IsLit(), Player().GetMessageDataManager().IsActiveNoticeIcon());
  ASSERT_NE(ui.CanningNoticeIcon(), nullptr);
  // The menu's badge is locked below its stage unless a reincarnation was made.
  StageDataController& stages = Player().GetStageDataController();
  ReincarnationController& reincarnation = Player().GetReincarnationController();
  struct Case {
    int32_t maxStage, reincarnations;
    bool locked;
  };
  // The lock holds one stage below OptionNotice and is gone on that stage. The last case is far
  // below it, at stage 1, and a single reincarnation is enough to open it.
  for (const Case& c : {Case{ReleaseContentDefine::OptionNotice - 1, 0, true}, Case{ReleaseContentDefine::OptionNotice, 0, false},
                        Case{1, 1, false}}) {
    SCOPED_TRACE(c.maxStage * 10 + c.reincarnations);
    reincarnation.SetReincarnationCount(c.reincarnations);
    stages.SetMaxStageId(c.maxStage);
    ui.SetScreenButton();
    EXPECT_EQ(ui.MenuButtonNoticeIcon()->IsLock(), c.locked);
  }
}

TEST_F(HudTest, AReincarnatedPlayerSeesTheSpeedUpButtonBelowItsStage) {
  MainGame::UIManager& ui = Hud();
  StageDataController& stages = Player().GetStageDataController();
  ReincarnationController& reincarnation = Player().GetReincarnationController();
  GameObject& speedUp = ui.GetSpeedUpButton()->GetGameObject();
  stages.SetMaxStageId(ReleaseContentDefine::SpeedUp - 1);
  ui.SetScreenButton();
  EXPECT_FALSE(speedUp.ActiveSelf());
  // The stage stays one below the release here, so the button's appearance comes from the
  // reincarnation alone. Afterwards the count goes back to 0 and the stage is raised, to show that
  // the stage is enough without it.
  reincarnation.SetReincarnationCount(1);
  ui.SetScreenButton();
  EXPECT_TRUE(speedUp.ActiveSelf());
  reincarnation.SetReincarnationCount(0);
  stages.SetMaxStageId(ReleaseContentDefine::SpeedUp);
  ui.SetScreenButton();
  EXPECT_TRUE(speedUp.ActiveSelf());
}

TEST_F(HudTest, TheTimedTextsCountDownOnTheGameClock) {
  MainGame::UIManager& ui = Hud();
  RunFor(0.1);
  QuestDataController& quests = Player().GetQuestDataController();
  // What is shown depends on the player's state, so the checks on the beginner quest run only
  // while it has not ended. The same goes for the pass text below, which is checked only when no
  // season is running.
  if (!quests.IsBeginnerQuestEnd()) {
    ASSERT_NE(ui.GetBeginnerQuestDialog(), nullptr);
    EXPECT_EQ(ui.GetTaskDialogManager()->GetDialog<BeginnerQuestDialog>(DialogType::BeginnerQuest),
              ui.GetBeginnerQuestDialog());
    EXPECT_NE(ui.BeginnerDayText()->Text().find("left"), std::string::npos) << ui.BeginnerDayText()->Text();
  }
  if (Player().GetPassController().IsEnd()) {
    EXPECT_FALSE(ui.PassLimitText()->GetGameObject().ActiveSelf());
  }
}

TEST_F(HudTest, AClubOfferInactiveAtTheStartStaysHiddenForTheScene) {
  MainGame::UIManager& ui = Hud();
  // The packaged shop may hold no offer row at all: then there is nothing to activate.
  ShopData* club = Player().GetShopDataController().GetShopData(ShopItemType::GourmetClub_Discount);
  UserStatusManager& user = Player().GetUserStatusManager();
  // The offer's row or its status may be missing, and each null is carried on to the next check.
  // With no row, the test still covers the hidden button and the missing template.
  SpecialStatusData* possible = club != nullptr ? user.GetData(club->PossibleBuyFlagItemId()) : nullptr;
  ASSERT_TRUE(possible == nullptr || !possible->IsActive()) << "a new player holds no offer";
  PlaceholderButton* button = ui.SideButton("BrambkitsClubDiscountButton");
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->GetGameObject().ActiveSelf());
  EXPECT_EQ(ui.GetTaskDialogManager()->GetPrefabDialog<ITaskDialog>(DialogType::BrambkitsClubDiscount), nullptr)
      << "no template registered";
  if (possible != nullptr) {
    // The offer is made active for the first time with the scene already running. The button must
    // stay hidden all the same, because whether it exists for this scene was settled at the start.
    user.AddItem(club->PossibleBuyFlagItemId(), 3600);
    ASSERT_TRUE(possible->IsActive());
  }
  RunFor(2);
  EXPECT_FALSE(button->GetGameObject().ActiveSelf());
}

TEST_F(HudTest, TheFlyingIconsRouteToTheirHudTargets) {
  MainGame::UIManager& ui = Hud();
  ItemStatusIconControllerManager& icons = *ui.GetItemStatusIconControllerManager();
  struct Case {
    int id;
    const char* controller;
  };
  // Each id is looked up and must lead to the very controller the HUD keeps under that name.
  // Several ids may share one: -1 goes to the same controller as the ranking ticket, and an item
  // and a special status both go to ComradeIcons.
  for (const Case& c : {Case{static_cast<int>(ItemType::GuardianOrb), "ComradeIcons"},
                        Case{static_cast<int>(ItemType::RankingBattleTicket), "RankingIcons"}, Case{-1, "RankingIcons"},
                        Case{static_cast<int>(ItemType::ChallengeDungeonTicket), "DungeonIcons"},
                        Case{static_cast<int>(ItemType::MoonSand), "OtherIcons"}, Case{-2, "PassIcons"},
                        Case{static_cast<int>(SpecialStatusType::Comrade10Release), "ComradeIcons"}}) {
    SCOPED_TRACE(c.id);
    MoveUIIconController* routed = nullptr;
    ASSERT_TRUE(icons.TryGetController(c.id, routed));
    EXPECT_EQ(routed, ui.IconController(c.controller));
  }
  // A master weapon flies to the hero's button; an unknown id has no icon.
  const Utility::MasterDataManager* master = PlayerDataManager::MasterData();
  ASSERT_NE(master, nullptr);
  ASSERT_FALSE(master->WeaponStatusMasterDataList().empty());
  MoveUIIconController* routed = nullptr;
  // The weapon's id is taken from the master data and not written down, so the test holds when the
  // data changes. The unknown id must make the lookup return false rather than fall back to some
  // controller.
  ASSERT_TRUE(icons.TryGetController(master->WeaponStatusMasterDataList().front().Id(), routed));
  EXPECT_EQ(routed, ui.IconController("HeroIcons"));
  EXPECT_FALSE(icons.TryGetController(123456789, routed));
  // Sacred boxes take their band's picture.
  MoveUIIconController* boxes = ui.SacredBoxIconController();
  ASSERT_NE(boxes, nullptr);
  EXPECT_FLOAT_EQ(boxes->Size(), 55);
  // The bands share pictures in pairs: Rare uses the one of Common, and God the one of Ultimate.
  // Epic must differ from God, which catches a table filled with a single picture.
  EXPECT_EQ(boxes->SpriteList().at("Rare"), boxes->SpriteList().at("Common"));
  EXPECT_EQ(boxes->SpriteList().at("God"), boxes->SpriteList().at("Ultimate"));
  EXPECT_NE(boxes->SpriteList().at("Epic"), boxes->SpriteList().at("God"));
  EXPECT_EQ(boxes->Se(), SeDefine::GetSacredTreasure);
}

// A channel screen that reports a dialog of its own.
class DialogChannel : public platform::engine::Behaviour, public IChannelManager {
 public:
  ChannelType GetChannelType() const override { return ChannelType::Other; }
  void Open(int, int) override {}
  void Close() override {}
  // Every question is counted, so a test can tell whether this channel was asked at all, whatever
  // the answer was.
  bool IsOpenDialog() override {
    ++asked;
    return open;
  }
  bool open = false;
  int asked = 0;
};

TEST_F(HudTest, WithoutASeasonThePassButtonAndItsGuardianStayHidden) {
  MainGame::UIManager& ui = Hud();
  RunFor(0.1);
  ItemIcon* guardian = ui.PassGuardianIcon();
  ASSERT_NE(guardian, nullptr);
  PlaceholderButton* pass = ui.SideButton("PassButton");
  ASSERT_NE(pass, nullptr);
  EXPECT_EQ(guardian->GetGameObject().Parent(), &pass->GetGameObject());
  // With the stage at the pass's release, the ended season is the only thing left that can hide
  // the button. The test therefore stops here if a season is running after all.
  ASSERT_TRUE(Player().GetPassController().IsEnd()) << "the bed's title stored no season";
  Player().GetStageDataController().SetMaxStageId(ReleaseContentDefine::Pass);
  ui.SetPassButton();
  EXPECT_FALSE(guardian->GetGameObject().ActiveSelf());
  EXPECT_FALSE(ui.PassLimitText()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(pass->GetGameObject().ActiveSelf());
}

TEST_F(HudTest, ARunningSeasonPutsItsGuardianOnThePassButtonUntilTheSeasonEnds) {
  LoadMasterData();
  const auto& seasons = director->MasterData()->PassMasterDataList();
  ASSERT_FALSE(seasons.empty());
  // The season record the title keeps from the server; it ends years ahead, as the
  // server's time may move the clock on.
  const int64_t end = kStartTime + kYears;
  // The record is placed in the storage before the scene opens, so that the player state built by
  // the scene finds it. Added afterwards, it would come too late for the season checked below.
  director->Storage()->Add(TempKey::PassData, Data::Network::PassHeldData{seasons.front().Id(), "season-1", end});
  OpenGameScene();
  MainGame::UIManager& ui = *parts.hud;
  const PassController& season = Player().GetPassController();
  ASSERT_FALSE(season.IsEnd());
  Player().GetStageDataController().SetMaxStageId(ReleaseContentDefine::Pass);
  ui.SetPassButton();
  RunFor(1.1);
  PlaceholderButton* pass = ui.SideButton("PassButton");
  ItemIcon* guardian = ui.PassGuardianIcon();
  EXPECT_TRUE(pass->GetGameObject().ActiveSelf());
  EXPECT_TRUE(guardian->GetGameObject().ActiveSelf());
  ASSERT_NE(guardian->StatusData(), nullptr);
  // The icon must refer to the player's own status object for the guardian, compared by address,
  // so that it shows the live state and not a copy.
  EXPECT_EQ(guardian->StatusData(), Player().GetItemStatusData(season.PassGuardianId()));
  EXPECT_TRUE(ui.PassLimitText()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(ui.PassLimitText()->Text().empty()) << "the remaining time";
  // The season's end on the clock takes the text and the button (with its guardian) away.
  director->UserCommon()->Synchronize(end + 1);
  // The clock has been moved to one second past the end. More than a second of frames is run
  // before looking, as it was before the first check, so that the timed text and the button can
  // react.
  RunFor(1.1);
  EXPECT_FALSE(ui.PassLimitText()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(pass->GetGameObject().ActiveSelf());
}

TEST_F(HudTest, TheCostumeMissionButtonStandsOnlyForAHeldMissionOnceCostumesAreOpen) {
  MainGame::UIManager& ui = Hud();
  PlaceholderButton* button = ui.SideButton("CostumeMissionButton");
  ASSERT_NE(button, nullptr);
  const CostumeStatusController& costumes = Player().GetCostumeStatusController();
  ASSERT_FALSE(costumes.IsHeldMission()) << "the bed's title stored no mission";
  // Whatever the stage and reincarnations, without a held mission it stays hidden.
  Player().GetStageDataController().SetMaxStageId(1000);
  Player().GetReincarnationController().SetReincarnationCount(1);
  ui.SetScreenButton();
  EXPECT_FALSE(button->GetGameObject().ActiveSelf());
  // It opens the boutique through the queue, which opens nothing without a held mission.
  ASSERT_NE(button->Button(), nullptr);
  EXPECT_NE(ui.GetTaskDialogManager()->GetDialog<ITaskDialog>(DialogType::CosBoutique), nullptr) << "registered";
  if (!costumes.IsHeldMission()) {
    // The hidden button's handler is called directly, which a finger could not do. The dialog is
    // registered, yet the request must end without anything opening, as no mission is held.
    button->Button()->OnClick();
    RunFor(0.5);
    EXPECT_FALSE(ui.IsOpenDialog());
  }
}

TEST_F(HudTest, AHeldCostumeMissionShowsItsButtonOnlyOnceCostumesAreOpen) {
  LoadMasterData();
  const auto& missions = director->MasterData()->CostumeMissionMasterDataList();
  ASSERT_FALSE(missions.empty());
  Data::Network::CostumeMissionHeldData held;
  held.SetCostumeMissionType(missions.front().CostumeMissionType());
  held.SetEndTime(kStartTime + kYears);
  director->Storage()->Add(TempKey::CostumeMissionData, held);
  // The scene is opened twice over the same stored mission, once with costumes closed and once
  // open. The flag is saved before each opening, and the mission is confirmed as held both times,
  // so the flag alone explains the difference.
  for (bool open : {false, true}) {
    SCOPED_TRACE(open);
    Data::DataStore::Costume::SaveOpenFlag(open);
    OpenGameScene();
    MainGame::UIManager& ui = *parts.hud;
    ASSERT_TRUE(Player().GetCostumeStatusController().IsHeldMission());
    ui.SetScreenButton();
    EXPECT_EQ(ui.SideButton("CostumeMissionButton")->GetGameObject().ActiveSelf(), open);
  }
}

TEST_F(HudTest, TheOfflineBadgeFollowsItsClaimsThroughTheirEvents) {
  MainGame::UIManager& ui = Hud();
  RunFor(0.1);
  OfflineRewardController& offline = Player().GetOfflineRewardController();
  NoticeIcon* badge = ui.OfflineRewardIcon();
  ASSERT_NE(badge, nullptr);
  // Both claims taken: each claim's event puts the badge out.
  offline.GetOfflineReward(6);
  offline.GetAdOfflineReward(7);
  ASSERT_FALSE(offline.IsPossibleOfflineReward());
  ASSERT_FALSE(offline.IsPossibleAdOfflineReward());
  EXPECT_FALSE(badge->IsLit());
  // An hour later the clock's watch raises both claims again.
  director->UserCommon()->Synchronize(Utility::GameNow() + OfflineRewardController::GetRewardInterval + 1);
  // Moving the clock doesn't raise the claims by itself; frames have to run for the watch to see
  // the new time. The step is the interval plus one second, just past the moment at which both are
  // due.
  RunFor(1.1);
  ASSERT_TRUE(offline.IsPossibleOfflineReward());
  ASSERT_TRUE(offline.IsPossibleAdOfflineReward());
  EXPECT_TRUE(badge->IsLit());
  // The badge is lit while either claim is open. Taking the first leaves it lit because of the
  // second, and taking the second puts it out, with no frame run between a claim and its check.
  offline.GetOfflineReward(8);
  EXPECT_TRUE(badge->IsLit()) << "the ad claim still holds";
  offline.GetAdOfflineReward(9);
  EXPECT_FALSE(badge->IsLit());
}

TEST_F(HudTest, IsOpenDialogAsksEveryChannelManagerAndTheQueue) {
  // The scene is opened for its player state; its own HUD is not used further. The second HUD
  // needs that state when it is initialised.
  Hud();
  // A second HUD over the same state, given two channel screens of its own.
  GameObject* go = GameObject::Create("SecondHud");
  auto* first = GameObject::Create("First", go)->AddComponent<DialogChannel>();
  auto* second = GameObject::Create("Second", go)->AddComponent<DialogChannel>();
  auto* ui = go->AddComponent<MainGame::UIManager>();
  ui->Build();
  // Build has to come first, as Initialize works on the built HUD. Both views are fixed to false,
  // so the HUD believes that there is no battle and that no task dialog may open; an answer of
  // true can then come only from the two channels.
  ui->Initialize(Player(), nullptr, nullptr, MainGame::Reference<bool>([] { return false; }),
                 MainGame::Reference<bool>([] { return false; }), {first, second});
  EXPECT_FALSE(ui->IsOpenDialog());
  first->open = true;
  // The count is taken just before the question. The first channel already answers yes, so the
  // second being asked exactly once more shows that the loop goes through the whole list.
  const int asked = second->asked;
  EXPECT_TRUE(ui->IsOpenDialog());
  EXPECT_EQ(second->asked, asked + 1) << "no early exit";
  first->open = false;
  second->open = true;
  EXPECT_TRUE(ui->IsOpenDialog());
  second->open = false;
  // The second HUD lets go of its queue while it still exists, and only then is its object
  // destroyed, together with the two channels that were created under it.
  ui->ReleaseQueue();
  platform::engine::Destroy(go);
}

}  // namespace

TEST_F(HudTest, EveryHudButtonTakesATapOverTheOpenLevelUpChannel) {
  MainGame::UIManager& ui = Hud();
  ASSERT_TRUE(RunUntil([&] { return Manager().GetBattleType() == MainGame::MainGameManager::BattleType::Battle; }));
  ASSERT_EQ(ui.ChannelBar()->CurrentChannelType(), ChannelType::LevelUpStatus);
  ASSERT_TRUE(platform::ui::TestDriver::IsActive("UIManager/Channels/LevelUpStatus"));
  // The quest opened for real (the HUD's own checks keep it), every other side button
  // shown by hand: the most the two grids ever hold.
  Player().GetStageDataController().SetMaxStageId(17);
  ui.SetScreenButton();
  std::vector<std::string> paths;
  for (const char* name : {"UIManager/LeftButtons", "UIManager/RightButtons"}) {
    GameObject* column = GameObject::Find(name);
    ASSERT_NE(column, nullptr) << name;
    for (size_t i = 0; i < column->ChildCount(); ++i) {
      GameObject* button = column->GetChild(i);
      button->SetActive(true);
      // The ad-skip mark takes no taps.
      if (button->Name() != "LimitedAdSkipIcon") paths.push_back(platform::ui::PathOf(*button));
    }
  }
  // This button has its own stage condition and could be hidden here, so it is switched on by hand
  // like the two columns.
  ui.GetSpeedUpButton()->GetGameObject().SetActive(true);
  paths.insert(paths.end(), {"UIManager/MissionButton", "UIManager/SpeedUpButton/Button"});
  for (int slot = 0; slot < MainGame::SpecialMoveButtonController::SlotCount; ++slot)
    paths.push_back("UIManager/SpecialMoveButtonController/SpecialMoveButton" + std::to_string(slot));
  // Asked before any frame runs, as the HUD's own checks hide the buttons not yet open
  // again; the driver lays the tree out itself.
  platform::ui::TestDriver driver{[this] { Frame(1.0 / 60); }};
  // An empty reason means that a tap would arrive. The loop uses EXPECT, so one covered button
  // doesn't hide the results for the others, and the message names its path.
  for (const std::string& path : paths) EXPECT_EQ(driver.WhyUnreachable(path), "") << path;

  // The bottom margin is the bar's band: the bar's buttons stand in it, the rest above.
  ASSERT_NE(ui.BottomSpace(), nullptr);
  const auto margin = platform::ui::RectTransformUtility::ScreenRect(*ui.BottomSpace());
  EXPECT_FLOAT_EQ(margin.width, 1080);
  for (ChannelType type : ChannelButtonManager::BarChannels) {
    auto* rect = ui.ChannelBar()->GetButton(type)->GetComponent<platform::ui::RectTransform>();
    const auto r = platform::ui::RectTransformUtility::ScreenRect(*rect);
    // The half unit on each side allows for rounding in the layout. A bar button must lie inside
    // the band with its whole height, not just its middle.
    EXPECT_GE(r.y, margin.y - 0.5f) << ChannelTypeName(type);
    EXPECT_LE(r.y + r.height, margin.y + margin.height + 0.5f) << ChannelTypeName(type);
  }
  for (const std::string& path : paths) {
    platform::engine::Vector2 at;
    ASSERT_TRUE(driver.ScreenPointOf(path, at)) << path;
    // y grows upwards, so a point above the band has a y larger than the margin's own y plus its
    // height. Here the point where a tap would land is compared, not the button's whole rectangle.
    EXPECT_GT(at.y, margin.y + margin.height) << path;
  }

  // A finger's taps land: the last slot's lock names its level, the quest button opens
  // its dialog.
  const auto lock = driver.Tap("UIManager/SpecialMoveButtonController/SpecialMoveButton5/LockButton");
  ASSERT_TRUE(lock.reason.empty()) << lock.reason;
  ASSERT_TRUE(RunUntil([&] { return ui.GetNoticeDialog()->GetGameObject().ActiveSelf(); }));
  EXPECT_EQ(ui.GetNoticeDialog()->Text()->Text(), MainGame::SpecialMoveButtonController::LockText(5));
  const auto quest = driver.Tap("UIManager/LeftButtons/QuestButton");
  ASSERT_TRUE(quest.reason.empty()) << quest.reason;
  EXPECT_TRUE(RunUntil([&] { return ui.GetTaskDialogManager()->IsOpen(DialogType::Quest); }));
}
