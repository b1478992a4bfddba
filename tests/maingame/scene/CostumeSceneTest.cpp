// The costume screens in the built game scene, through the UI test driver and the ui
// scripts (tools/ui-scripts/costume-tab.txt and costume-boutique.txt): a set equipped
// under All, the fashion level raised, a boutique reward claimed on the manual clock and
// popups opened over the item dialogs they open; then the save files read back.
#include <gtest/gtest.h>

#include <string>

#include "core/TemporaryDataStorage.h"
#include "maingame/hud/UIManager.h"
#include "maingame/scene/MainGameManager.h"
#include "screens/comrade/CosBoutiqueDialog.h"
#include "screens/comrade/UIComradeStatusManager.h"
#include "screens/hero/ItemStatusDialogManager.h"
#include "screens/hero/SkillDetailDialogManager.h"
#include "screens/shop/PlaceholderDialog.h"
#include "screens/shop/QuestSceneSteps.h"
#include "shell/Director.h"
#include "shell/TaskDialogManager.h"
#include "state/characters/ComradeStatusController.h"
#include "state/characters/ComradeStatusData.h"
#include "state/characters/CostumeStatusController.h"
#include "state/characters/CostumeStatusData.h"
#include "state/characters/GuardianStatusController.h"
#include "state/player/MissionDataController.h"
#include "state/player/PlayerDataManager.h"
#include "state/progression/StageDataController.h"
#include "store/DataStore.h"
#include "store/groups/ItemGroups.h"
#include "store/master/ReleaseContentDefine.h"
#include "support/GameSceneBed.h"
#include "ui/channels/ChannelButtonManager.h"

namespace {

using namespace Orvane;
namespace Data = Orvane::Data;

class CostumeSceneTest : public orvane_test::GameSceneBed {
 protected:
  MainGame::UIManager& Hud() { return *dynamic_cast<MainGame::UIManager*>(Manager().SceneObjects().uIManager); }
  CostumeStatusController& Costumes() { return Player().GetCostumeStatusController(); }
};

TEST_F(CostumeSceneTest, ASetEquippedABoutiqueRewardClaimedAndPopupsStackedThenReadBack) {
  MakeAccount();
  // A gold dungeon mission (3 a day, 15 in all) with the Comrade3 set as its reward.
  Data::Network::CostumeMissionHeldData held;
  held.SetCostumeMissionType(CostumeMissionType::GoldDungeon);
  held.SetToken(1);
  held.SetEndTime(4102444800);  // 2100: whatever the scene's clock says
  held.SetMissionRewardId(800799);
  director->Storage()->Add(TempKey::CostumeMissionData, held);
  // Costumes opened, as the first costume reveal leaves them.
  Data::DataStore::Costume::SaveOpenFlag(true);
  OpenGameScene();
  ASSERT_TRUE(RunUntil([&] { return Manager().GetBattleType() != MainGame::MainGameManager::BattleType::Initialize; }));
  MissionDataController& missions = Player().GetMissionDataController();
  missions.SetMissionNumber(1000);
  missions.OnClearMission.Invoke();
  Player().GetStageDataController().SetMaxStageId(1000);
  ASSERT_TRUE(Player().IsRelease(ReleaseContentDefine::CostumeContent));
  ASSERT_TRUE(Costumes().IsHeldMission());
  ComradeStatusData& comrade = *Player().GetComradeStatusController().GetComrade(1);
  comrade.Open();
  comrade.Evolution(1);
  ASSERT_TRUE(quest_scene_steps::PutAwayQueuedDialogs(Hud(), [this](double s) { RunFor(s); }));

  // The costume tab: the second evolution set under All.
  Manager().SceneObjects().channelButtonManager->ForceChangeChannel(ChannelType::ComradeStatus);
  RunFor(0.5);
  UIComradeStatusManager& channel = *Manager().SceneObjects().uIComradeStatusManager;
  channel.LocalForceChangeContent(UIComradeStatusManager::DialogType::Costume, -1);
  RunFor(0.5);
  const int fashion = Costumes().FashionLevel();
  ASSERT_TRUE(Costumes().IsPossibleFashionLevelUp());
  ASSERT_TRUE(PlayRoad("costume-tab.txt"));
  EXPECT_EQ(Costumes().EquipRowId(CostumeType::Comrade1), 800200);
  EXPECT_EQ(Costumes().GetEquipData(CostumeType::Comrade1)->Id(), 800201);
  EXPECT_EQ(Costumes().FashionLevel(), fashion + 1);
  Manager().SceneObjects().channelButtonManager->ForceChangeChannel(ChannelType::LevelUpStatus);
  RunFor(1);

  // The boutique, its target reached on the manual clock.
  for (int day = 0; day < 5; ++day) {
    Costumes().SetMissionProgress(3);
    if (day < 4) Costumes().DailyReset();
  }
  Hud().SetScreenButton();
  PlaceholderButton* missionButton = Hud().SideButton("CostumeMissionButton");
  ASSERT_TRUE(missionButton != nullptr && missionButton->GetGameObject().ActiveSelf());
  // The level-up channel's list lies over the lower left buttons, so the button is
  // pressed here rather than tapped.
  missionButton->Button()->OnClick();
  ASSERT_TRUE(PlayRoad("costume-boutique.txt"));
  EXPECT_TRUE(Costumes().IsRecieveMission());
  EXPECT_TRUE(Costumes().GetData(800703)->Has());
  MainGame::UI::CosBoutiqueDialog* boutique = Hud().GetCosBoutiqueDialog();
  ASSERT_NE(boutique, nullptr);
  EXPECT_FALSE(boutique->RewardButton()->IsEnable());

  // Popups: an item's icon opens its dialog; a link there opens a second popup on top.
  Player().GetGuardianStatusController().AddItem(600001, 1);
  SkillDetailDialogManager& popups = *Hud().GetSkillDetailDialogManager();
  TaskDialogManager& queue = *Hud().GetTaskDialogManager();
  popups.OpenDialog(600001);
  RunFor(0.5);
  SkillDetailDialog* first = popups.TopDialog();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(queue.IsOpen(DialogType::SkillDetail));
  ASSERT_FALSE(first->ShownRows().empty());
  first->OnClickButton(first->ShownRows()[0][0]->ItemStatusData());
  RunFor(0.5);
  EXPECT_TRUE(Hud().GetItemStatusDialogManager()->IsOpenDialog());
  popups.OpenDialog(SpecialMoveCategory::Fire);
  RunFor(0.5);
  SkillDetailDialog* second = popups.TopDialog();
  EXPECT_NE(second, first);
  second->CloseDialog();
  RunFor(1);
  EXPECT_TRUE(queue.IsOpen(DialogType::SkillDetail)) << "the first popup is still open";
  first->CloseDialog();
  RunFor(1);
  EXPECT_FALSE(queue.IsOpen(DialogType::SkillDetail));

  const auto again = ReadBack();
  CostumeStatusController& saved = again->GetCostumeStatusController();
  EXPECT_EQ(saved.EquipRowId(CostumeType::Comrade1), 800200);
  EXPECT_EQ(saved.FashionLevel(), fashion + 1);
  EXPECT_TRUE(saved.IsRecieveMission());
  EXPECT_TRUE(saved.GetData(800703)->Has());
}

}  // namespace
