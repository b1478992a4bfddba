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
#include "screens/content/RankingBattleButton.h"
#include "state/progression/DungeonDataController.h"
#include "state/progression/ReincarnationController.h"
#include "state/progression/StageDataController.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/ItemType.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/UserStatusManager.h"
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

class HudTest : public orvane_test::GameSceneBed {
 protected:
  MainGame::UIManager& Hud() {
    LoadMasterData();
    OpenGameScene();
    return *parts.hud;
  }
  ItemStatusData& Item(ItemType type) { return *Player().GetItemStatusController().GetItemStatusData(type); }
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
  icons->AddItemGameAndReal(static_cast<int32_t>(ItemType::Gold), NumeralEx(1000), {540, 960});
  const auto shownGold = [&] { return static_cast<double>(ui.GetGoldText()->Numeral()->Numeral()); };
  const auto itemGold = [&] { return static_cast<double>(NumeralEx(Item(ItemType::Gold).Quantity())); };
  EXPECT_DOUBLE_EQ(shownGold(), gold) << "the saved gold alone leaves the counter still";
  // The battle's own drops land meanwhile, a few gold each; the grant lands in eighths.
  ASSERT_TRUE(RunUntil([&] { return shownGold() >= gold + 125; }));
  EXPECT_LT(shownGold(), gold + 1000) << "the first icons land before the last ones";
  RunFor(3);
  EXPECT_GE(shownGold(), gold + 1000);
  EXPECT_DOUBLE_EQ(shownGold(), itemGold()) << "the counter shows the shown amount";

  NumeralText* matatabi = ui.MatatabiText();
  const NumeralEx before = matatabi->NowNumeral();
  Item(ItemType::Matatabi).AddGame(500);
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
  ASSERT_TRUE(RunUntil([&] { return Manager().GetBattleType() == MainGame::MainGameManager::BattleType::Battle; }));
  RunFor(0.5);
  EXPECT_EQ(fade->LastFadeAnimation(), MainGame::StageFade::FadeAnimation::LeftIn) << "the first stage is wiped in";
  // A covering fade plays over 0.2 s: the flow waits for it.
  bool covered = false;
  auto run = [&]() -> platform::async::Sequence {
    co_await ui.StartStageFadeAnimationSequence(MainGame::FadeAnimation::FadeOut);
    covered = true;
  };
  platform::async::StartCoroutine(ui, run());
  EXPECT_FALSE(covered);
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
  for (const Case& c : {Case{1, 0, false, false, false}, Case{11, 0, true, false, false}, Case{1, 1, false, false, true},
                        Case{17, 0, true, true, true}}) {
    SCOPED_TRACE(c.maxStage * 10 + c.reincarnations);
    reincarnation.SetReincarnationCount(c.reincarnations);
    stages.SetMaxStageId(c.maxStage);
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
  EXPECT_NE(menu->GetGameObject().Parent(), &saving->GetGameObject()) << "it counts while the menu is closed";
  ASSERT_TRUE(RunUntil([&] { return Manager().GetBattleType() == MainGame::MainGameManager::BattleType::Battle; }));
  EXPECT_EQ(menu->GetStageType(), StageType::Normal);
  EXPECT_FALSE(saving->IsEnergyConservation());
  ui.SideButton("MenuButton")->Button()->OnClick();
  ASSERT_TRUE(RunUntil([&] { return menu->GetGameObject().ActiveSelf(); }));
  menu->EnergyConservationButton()->Button()->OnClick();
  EXPECT_TRUE(RunUntil([&] { return saving->IsEnergyConservation(); }));
}

TEST_F(HudTest, ASpecialStageHidesTheRankingAndPassButtonsAndLocksTheBarUntilItsPanelCloses) {
  MainGame::UIManager& ui = Hud();
  DungeonBattleStageData dungeon(DungeonType::GoldDungeon, std::vector<EnemyGroupData>{}, "Field", "Gold Cave", 7, NumeralEx(1),
                                 NumeralEx(1), 60, NumeralEx(1), NumeralEx(1));
  ui.SetStageStatus(dungeon);
  ui.SetBattleStatusPanel(dungeon, nullptr);
  EXPECT_FALSE(ui.SideButton("PassButton")->GetGameObject().ActiveSelf());
  EXPECT_FALSE(ui.SideButton("RankingBattleButton")->GetGameObject().ActiveSelf());
  EXPECT_FALSE(ui.ChannelBar()->IsActive());
  EXPECT_EQ(ui.GetMenuDialog()->GetStageType(), StageType::Dungeon);
  ui.CloseBattleStatusPanel();
  EXPECT_TRUE(ui.ChannelBar()->IsActive());
  std::unique_ptr<NormalBattleStageData> normal = Player().GetStageDataController().GetBattleStageData(false);
  ui.SetStageStatus(*normal);
  EXPECT_TRUE(ui.SideButton("PassButton")->GetGameObject().ActiveSelf());
  EXPECT_TRUE(ui.SideButton("RankingBattleButton")->GetGameObject().ActiveSelf());
}

TEST_F(HudTest, AnOpenChannelOrTaskDialogLowersTheBattleSounds) {
  MainGame::UIManager& ui = Hud();
  UserStatusManager& user = Player().GetUserStatusManager();
  EXPECT_FLOAT_EQ(user.BattleSeVolumeRate(), 1.0f);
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
  EXPECT_EQ(ui.SpeedUpAnimation(), speedUp->Refs().gameSpeedUpAnimation) << "one flash, the button's";
  EXPECT_FALSE(speedUp->Refs().onOffText->Text().empty()) << "initialised: it shows its term";
}

TEST_F(HudTest, TheDefeatScreenOpensAsATaskDialogOverTheHeroAndClosesOnTwoTaps) {
  MainGame::UIManager& ui = Hud();
  MainGame::HeroDeadAnimation* dead = ui.HeroDeadDialog();
  ASSERT_NE(dead, nullptr);
  TaskDialogManager& queue = *ui.GetTaskDialogManager();
  EXPECT_EQ(queue.GetDialog<MainGame::HeroDeadAnimation>(DialogType::HeroDead), dead);
  CharacterRigGraphic* hero = dead->Refs().heroAnimation;
  ASSERT_NE(hero, nullptr) << "the hero's view stands under the defeat screen";
  EXPECT_EQ(hero->GetGameObject().Parent(), &dead->GetGameObject());
  EXPECT_EQ(hero->GetCostumeType(), CostumeType::Hero);
  EXPECT_FALSE(dead->GetGameObject().ActiveSelf());

  std::unique_ptr<NormalBattleStageData> stage = Player().GetStageDataController().GetBattleStageData(false);
  int closed = 0;
  ui.OpenHeroDeadDialog(*stage, [&] { ++closed; });
  EXPECT_TRUE(dead->GetGameObject().ActiveSelf());
  EXPECT_TRUE(queue.IsOpen(DialogType::HeroDead));
  EXPECT_TRUE(ui.IsOpenDialog());
  EXPECT_FALSE(dead->Refs().tipsText->Text().empty()) << "an advice line";
  dead->OnTap();
  dead->OnTap();
  ASSERT_TRUE(RunUntil([&] { return closed == 1; }));
  EXPECT_FALSE(dead->GetGameObject().ActiveSelf());
  EXPECT_FALSE(queue.IsOpen(DialogType::HeroDead));
}

TEST_F(HudTest, TheStageBannerPlaysForANewNameOnlyAndSpecialStagesHideItButWriteTheirName) {
  MainGame::UIManager& ui = Hud();
  ASSERT_TRUE(RunUntil([&] { return Manager().GetBattleType() == MainGame::MainGameManager::BattleType::Battle; }));
  StageDataController& stages = Player().GetStageDataController();
  std::unique_ptr<NormalBattleStageData> first = stages.GetBattleStageData(1, false, false);
  std::unique_ptr<NormalBattleStageData> second = stages.GetBattleStageData(2, false, false);
  ASSERT_NE(first->StageName(), second->StageName());
  ui.SetStageStatus(*first);
  EXPECT_TRUE(ui.StageNameAnimation()->GetGameObject().ActiveSelf());
  EXPECT_EQ(ui.StageNameText()->Text(), first->StageName());
  const int plays = ui.StageNameBannerPlays();
  RunFor(0.5);
  // A restart of the same stage keeps the banner still; another name replays it.
  ui.SetStageStatus(*first);
  EXPECT_EQ(ui.StageNameBannerPlays(), plays);
  EXPECT_GT(ui.StageNameAnimation()->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f);
  ui.SetStageStatus(*second);
  EXPECT_EQ(ui.StageNameBannerPlays(), plays + 1);
  Frame(1.0 / 60);
  EXPECT_LT(ui.StageNameAnimation()->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.05f);
  EXPECT_TRUE(ui.StageNameAnimation()->GetCurrentAnimatorStateInfo(0).IsName("Animation"));

  DungeonBattleStageData dungeon(DungeonType::GoldDungeon, std::vector<EnemyGroupData>{}, "Field", "Gold Cave", 7, NumeralEx(1),
                                 NumeralEx(1), 60, NumeralEx(1), NumeralEx(1));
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
  for (const Case& c : {Case{false, false, false}, Case{true, false, true}, Case{false, true, false}}) {
    SCOPED_TRACE(c.isLoop * 10 + c.isChallengeBoss);
    std::unique_ptr<NormalBattleStageData> data = stages.GetBattleStageData(3, c.isLoop, c.isChallengeBoss);
    ui.SetStageStatus(*data);
    EXPECT_EQ(ui.ChallengeBossButton()->GetGameObject().ActiveSelf(), c.shown);
  }
  int challenged = 0;
  ui.SetChallengeBossButton([&] { ++challenged; });
  std::unique_ptr<NormalBattleStageData> loop = stages.GetBattleStageData(3, true, false);
  ui.SetStageStatus(*loop);
  ui.ChallengeBossButton()->Button()->OnClick();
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
  RunFor(1.3);
  EXPECT_FALSE(done);
  RunFor(0.4);
  EXPECT_TRUE(done);
  EXPECT_FALSE(ui.StageClearBanner()->GetGameObject().ActiveSelf());
}

TEST_F(HudTest, CheckLotItemWithNothingToDrawEndsBeforeItReturns) {
  MainGame::UIManager& ui = Hud();
  int ended = 0;
  ui.CheckLotItem([&] { ++ended; });
  EXPECT_EQ(ended, 1);
  ui.CheckLotItem(nullptr);
  EXPECT_EQ(ended, 1);
}

}  // namespace
