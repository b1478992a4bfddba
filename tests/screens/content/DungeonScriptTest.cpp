// The dungeon channel's scripts run in-process in the game scene on the manual clock:
// three gold-dungeon runs skipped at once and an expedition from its departure to its
// collection, through the UI test driver, and the save files read back afterwards; and
// the game-scene part of the window roads (a gold-dungeon battle to its result, the
// expedition tab from the bar to a newly opened area).
#include <gtest/gtest.h>

#include <string>

#include "maingame/hud/UIManager.h"
#include "maingame/scene/MainGameManager.h"
#include "screens/content/DungeonDialog.h"
#include "screens/content/DungeonPanel.h"
#include "screens/content/UIAdventureContent.h"
#include "screens/content/UIDungeonManager.h"
#include "core/UserCommonManager.h"
#include "shell/Director.h"
#include "state/characters/ComradeStatusController.h"
#include "state/characters/ComradeStatusData.h"
#include "state/characters/HeroStatusController.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/MissionDataController.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/SpecialStatusData.h"
#include "state/player/UserStatusManager.h"
#include "state/progression/AdventureData.h"
#include "state/progression/AdventureDataController.h"
#include "state/progression/DungeonDataController.h"
#include "store/groups/ProgressGroups.h"
#include "support/GameSceneBed.h"

namespace {

using namespace Orvane;

class DungeonScript : public orvane_test::GameSceneBed {
 protected:
  void Start() {
    LoadMasterData();
    OpenGameScene();
    ASSERT_TRUE(RunUntil([&] { return Requests("/time") > 0; }));
    RunFor(0.5);
  }
  // The hero level is the root of the stat levels' sum.
  void RaiseHero(int32_t level) {
    HeroLevelUpStatusData* attack = Player().GetHeroStatusController().GetLevelUpData(HeroStatusType::Attack);
    attack->SetLevel((level - 1) * (level - 1));
    attack->LevelUp();
    ASSERT_GE(Player().GetHeroStatusController().HeroLevel(), level);
  }
};

TEST_F(DungeonScript, TheSkipScriptSkipsThreeGoldRunsAndTheSavesKeepThem) {
  LoadMasterData();
  OpenGameScene();
  ASSERT_TRUE(RunUntil([&] { return Requests("/time") > 0; }));
  RunFor(0.5);
  PlayerDataManager& player = Player();
  MissionDataController& missions = player.GetMissionDataController();
  missions.SetMissionNumber(100000);
  missions.OnClearMission.Invoke();
  player.GetUserStatusManager().GetData(SpecialStatusType::DungeonSkip)->AddCount(3600);
  DungeonData& gold = *player.GetDungeonDataController().GetStatusData(DungeonType::GoldDungeon);
  ItemStatusData& ticket = *player.GetItemStatusController().GetItemStatusData(gold.ConsumItemId());
  ticket.Set(3);
  gold.DungeonClear(1);
  gold.SetSelection(1);
  UIDungeonManager* channel = Manager().SceneObjects().uIDungeonManager;
  ASSERT_NE(channel, nullptr);
  if (auto* banner = dynamic_cast<MainGame::UIDungeon::DungeonLevelSelectPanel*>(channel->Content().PanelOf(DungeonType::GoldDungeon)))
    banner->SetLevel(1);
  ASSERT_EQ(gold.ClearMaxLevel(), 1);

  ASSERT_TRUE(PlayRoad("dungeon-skip.txt"));
  EXPECT_EQ(Utility::NumeralEx(ticket.RealQuantity()).GetValueD(), 0) << "three runs, three tickets";
  EXPECT_TRUE(gold.IsDungeonSkip());
  ASSERT_TRUE(player.SaveData(PlayerDataManager::SaveDataUpload::Not));
  // Read back from the save files.
  bool found = false;
  for (const Data::DungeonSaveData& saved : Data::DataStore::Stage::LoadDungeonDataList()) {
    if (saved.Type() != DungeonType::GoldDungeon) continue;
    found = true;
    EXPECT_EQ(saved.ClearMaxLevel(), 1);
    EXPECT_EQ(saved.SelectLevel(), 1);
    EXPECT_TRUE(saved.IsDungeonSkip());
  }
  EXPECT_TRUE(found);

  // An expedition from its departure to its collection.
  for (int id = 1; id <= 2; ++id)
    if (ComradeStatusData* c = player.GetComradeStatusController().GetComrade(id)) c->Open();
  channel->ForceChangeContent(UIDungeonManager::DialogType::Adventure);
  Frame(1.0 / 60);
  AdventureData& area = *player.GetAdventureDataController().GetAdventureData(1);
  ASSERT_TRUE(PlayRoad("dungeon-expedition.txt"));
  ASSERT_TRUE(area.IsAdventure());
  EXPECT_EQ(area.AdventureComradeList(), (std::vector<int32_t>{1, 2}));
  director->UserCommon()->Synchronize(director->UserCommon()->NowTimeValue() + 600);
  RunFor(1.5);
  ASSERT_TRUE(area.IsPossibleGetReward());
  const int32_t total = player.GetAdventureDataController().TotalItemCount();
  ASSERT_TRUE(PlayRoad("dungeon-expedition-return.txt"));
  EXPECT_FALSE(area.IsAdventure());
  EXPECT_GT(player.GetAdventureDataController().TotalItemCount(), total) << "the collect fills the level gauge";
  ASSERT_TRUE(player.SaveData(PlayerDataManager::SaveDataUpload::Not));
  EXPECT_EQ(Data::DataStore::Adventure::LoadTotalItemCount(), player.GetAdventureDataController().TotalItemCount());
  for (const Data::AdventureSaveData& saved : Data::DataStore::Adventure::LoadAdventureData()) {
    if (saved.Id() == 1) {
      EXPECT_EQ(saved.AdventureComradeList(), (std::vector<int32_t>{1, 2}));
    }
  }
}

TEST_F(DungeonScript, TheBattleScriptRunsAGoldDungeonToItsResultAndTheSaveKeepsTheClear) {
  Start();
  PlayerDataManager& player = Player();
  // As dungeon-battle.steps leaves it: the mission that opens the dungeons reached, a
  // hero strong enough for the first floor.
  MissionDataController& missions = player.GetMissionDataController();
  missions.SetMissionNumber(13);
  missions.OnClearMission.Invoke();
  RaiseHero(6);
  DungeonData& gold = *player.GetDungeonDataController().GetStatusData(DungeonType::GoldDungeon);
  ItemStatusData& ticket = *player.GetItemStatusController().GetItemStatusData(gold.ConsumItemId());
  ticket.Set(3);
  ASSERT_EQ(gold.ClearMaxLevel(), 0);

  ASSERT_TRUE(PlayRoad("dungeon-battle.txt", orvane_test::kInGameScene));
  const MainGame::MainGameManager::DungeonResult& result = Manager().LastDungeonResult();
  EXPECT_EQ(result.outcome, "clear");
  EXPECT_GT(result.granted.GetValueD(), 0) << "the run brought gold";
  EXPECT_EQ(Utility::NumeralEx(ticket.RealQuantity()).GetValueD(), 2);
  EXPECT_EQ(gold.ClearMaxLevel(), 1);
  EXPECT_EQ(gold.SelectLevel(), 2) << "the selection moves to the floor the clear opened";
  EXPECT_FALSE(parts.hud->GetDungeonDialog()->GetGameObject().ActiveSelf()) << "the result's OK closed it";
  ASSERT_TRUE(player.SaveData(PlayerDataManager::SaveDataUpload::Not));
  bool found = false;
  for (const Data::DungeonSaveData& saved : Data::DataStore::Stage::LoadDungeonDataList()) {
    if (saved.Type() != DungeonType::GoldDungeon) continue;
    found = true;
    EXPECT_EQ(saved.ClearMaxLevel(), 1);
    EXPECT_EQ(saved.SelectLevel(), 2);
  }
  EXPECT_TRUE(found);
}

TEST_F(DungeonScript, TheExpeditionRoadTurnsTheTabDepartsCollectsAndOpensTheThirdArea) {
  Start();
  PlayerDataManager& player = Player();
  // As expedition-road.steps leaves it: the expeditions open, three comrades, the total
  // one short of the third area.
  // Five minutes untouched would bring the power-saving screen over the tab.
  player.GetUserStatusManager().SetAutoEnergyConservationFlag(false);
  MissionDataController& missions = player.GetMissionDataController();
  missions.SetMissionNumber(19);
  missions.OnClearMission.Invoke();
  RaiseHero(200);
  for (int id = 1; id <= 3; ++id)
    if (ComradeStatusData* c = player.GetComradeStatusController().GetComrade(id)) c->Open();
  AdventureDataController& expeditions = player.GetAdventureDataController();
  expeditions.AddItemCount(149);
  UIDungeonManager* channel = Manager().SceneObjects().uIDungeonManager;
  ASSERT_NE(channel, nullptr);
  MainGame::UIDungeon::UIAdventureContent& tab = *channel->AdventureContent();
  // The save opened the second area before this start: shown open, without its scene.
  tab.GetAdventureAnimation()->Hide();
  tab.PanelOf(2)->SetOpen(true);
  AdventureData& second = *expeditions.GetAdventureData(2);
  AdventureData& third = *expeditions.GetAdventureData(3);
  ASSERT_TRUE(second.IsOpen());
  ASSERT_FALSE(third.IsOpen());

  ASSERT_TRUE(PlayRoad("expedition-road.txt", orvane_test::kInGameScene));
  EXPECT_FALSE(second.IsAdventure()) << "collected";
  EXPECT_EQ(second.AdventureComradeList(), (std::vector<int32_t>{1, 2}));
  EXPECT_GE(expeditions.TotalItemCount(), 150);
  EXPECT_TRUE(third.IsOpen());
  EXPECT_TRUE(tab.PanelOf(3)->IsOpen()) << "its scene closed";
  EXPECT_FALSE(tab.GetAdventureAnimation()->IsShown());
  EXPECT_EQ(tab.CenterPanel(), tab.PanelOf(2)) << "the drag and the arrows left the second area centred";
  ASSERT_TRUE(player.SaveData(PlayerDataManager::SaveDataUpload::Not));
  EXPECT_EQ(Data::DataStore::Adventure::LoadTotalItemCount(), expeditions.TotalItemCount());
}

}  // namespace
