// The dungeon skip script run in-process in the game scene on the manual clock: three
// gold-dungeon runs skipped at once through the UI test driver, and the save files
// read back afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "maingame/scene/MainGameManager.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/UiScript.h"
#include "screens/content/DungeonPanel.h"
#include "screens/content/UIDungeonManager.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/MissionDataController.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/SpecialStatusData.h"
#include "state/player/UserStatusManager.h"
#include "state/progression/DungeonDataController.h"
#include "store/groups/ProgressGroups.h"
#include "support/GameSceneBed.h"

namespace {

using namespace Orvane;
namespace fs = std::filesystem;

class DungeonScript : public orvane_test::GameSceneBed {};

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

  platform::ui::UiScript script;
  std::string error;
  const fs::path file = fs::path(ORVANE_SOURCE_DIR) / "tools" / "ui-scripts" / "dungeon-skip.txt";
  ASSERT_TRUE(platform::ui::UiScript::Load(file.string(), script, &error)) << error;
  platform::ui::TestDriver driver([&] { Frame(1.0 / 60); });
  const platform::ui::UiScript::Outcome outcome = script.Run(driver, {});
  ASSERT_TRUE(outcome.ok) << "line " << outcome.line << ": " << outcome.reason;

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
}

}  // namespace
