// The costume road as a finger goes (tools/ui-scripts/costume-road.txt), from the state
// tools/ui-scripts/costume-road.steps prepares: costumes opened through the saved flag, a
// held gold dungeon mission, comrade 1 open and the hero's set 800500 owned. The comrade
// channel's button, the costume tab, the hero's type, the set's cell and the equip button
// are tapped, then the HUD's costume mission button opens the boutique.
#include <gtest/gtest.h>

#include <string>

#include "core/IntegerEx.h"
#include "core/TemporaryDataStorage.h"
#include "maingame/hud/UIManager.h"
#include "maingame/scene/MainGameManager.h"
#include "screens/comrade/CosBoutiqueDialog.h"
#include "screens/comrade/UIComradeStatusManager.h"
#include "screens/shop/QuestSceneSteps.h"
#include "shell/Director.h"
#include "shell/TaskDialogManager.h"
#include "state/characters/ComradeStatusController.h"
#include "state/characters/ComradeStatusData.h"
#include "state/characters/CostumeStatusController.h"
#include "state/characters/CostumeStatusData.h"
#include "state/player/PlayerDataManager.h"
#include "store/DataStore.h"
#include "store/groups/ItemGroups.h"
#include "store/master/ReleaseContentDefine.h"
#include "support/GameSceneBed.h"

namespace {

using namespace Orvane;
namespace Data = Orvane::Data;

class CostumeRoadTest : public orvane_test::GameSceneBed {
 protected:
  MainGame::UIManager& Hud() { return *dynamic_cast<MainGame::UIManager*>(Manager().SceneObjects().uIManager); }
  CostumeStatusController& Costumes() { return Player().GetCostumeStatusController(); }
};

TEST_F(CostumeRoadTest, TheTabEquipsTheHerosSetAndTheMissionButtonOpensTheBoutique) {
  MakeAccount();
  // What the steps file hands to the restart: the mission and the open flag.
  Data::Network::CostumeMissionHeldData held;
  held.SetCostumeMissionType(CostumeMissionType::GoldDungeon);
  held.SetToken(1);
  held.SetEndTime(4102444800);
  held.SetMissionRewardId(800799);
  director->Storage()->Add(TempKey::CostumeMissionData, held);
  Data::DataStore::Costume::SaveOpenFlag(true);
  OpenGameScene();
  ASSERT_TRUE(RunUntil([&] { return Manager().GetBattleType() != MainGame::MainGameManager::BattleType::Initialize; }));
  ASSERT_TRUE(Player().IsRelease(ReleaseContentDefine::CostumeContent)) << "the saved flag opens costumes";
  ASSERT_TRUE(Costumes().IsHeldMission());
  Player().GetComradeStatusController().GetComrade(1)->Open();
  ASSERT_TRUE(Player().AddItem(800599, Utility::IntegerEx(1), PaymentType::Free));
  ASSERT_TRUE(Costumes().GetData(800500) != nullptr && Costumes().GetData(800500)->Has());
  ASSERT_NE(Costumes().EquipRowId(CostumeType::Hero), 800500);
  ASSERT_TRUE(quest_scene_steps::PutAwayQueuedDialogs(Hud(), [this](double s) { RunFor(s); }));

  ASSERT_TRUE(PlayRoad("costume-road.txt"));
  EXPECT_EQ(Costumes().EquipRowId(CostumeType::Hero), 800500);
  EXPECT_EQ(Costumes().GetEquipData(CostumeType::Hero)->Id(), 800500);
  EXPECT_TRUE(Hud().GetTaskDialogManager()->IsOpen(DialogType::CosBoutique));
  MainGame::UI::CosBoutiqueDialog* boutique = Hud().GetCosBoutiqueDialog();
  ASSERT_NE(boutique, nullptr);
  EXPECT_TRUE(boutique->GetGameObject().ActiveInHierarchy());
}

}  // namespace
