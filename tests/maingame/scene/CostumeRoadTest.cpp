// The costume road as a finger goes (tools/ui-scripts/costume-road.txt), from the state
// tools/ui-scripts/costume-road.steps prepares: costumes opened through the saved flag, a
// held gold dungeon mission, comrade 1 open and the hero's set 800500 owned. The comrade
// channel's button, the costume tab, the hero's type, the set's cell and the equip button
// are tapped, then the HUD's costume mission button opens the boutique.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/IntegerEx.h"
#include "core/TemporaryDataStorage.h"
#include "maingame/hud/UIManager.h"
#include "maingame/scene/MainGameManager.h"
#include "screens/comrade/CosBoutiqueDialog.h"
#include "screens/comrade/CostumeMissionStep.h"
#include "screens/comrade/UIComradeStatusManager.h"
#include "screens/shop/QuestSceneSteps.h"
#include "shell/Director.h"
#include "shell/TaskDialogManager.h"
#include "state/characters/ComradeStatusController.h"
#include "state/characters/ComradeStatusData.h"
#include "state/characters/CostumeStatusController.h"
#include "state/characters/CostumeStatusData.h"
#include "state/characters/HeroStatusController.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/UserStatusManager.h"
#include "store/DataStore.h"
#include "store/groups/ItemGroups.h"
#include "store/master/ReleaseContentDefine.h"
#include "support/GameSceneBed.h"
#include "support/ScriptRoad.h"

namespace {

using namespace Orvane;
namespace Data = Orvane::Data;

class CostumeRoadTest : public orvane_test::GameSceneBed {
 protected:
  MainGame::UIManager& Hud() { return *dynamic_cast<MainGame::UIManager*>(Manager().SceneObjects().uIManager); }
  CostumeStatusController& Costumes() { return Player().GetCostumeStatusController(); }
  // tools/ui-scripts/boutique-window.txt from `from` up to `to`, with the debug build's steps.
  ::testing::AssertionResult PlayBoutique(const std::string& from, const std::string& to = {}) {
    orvane_test::ScriptPart part;
    part.to = to;
    part.extras.emplace("set-mission", MainGame::UI::CostumeMissionStep());
    return orvane_test::PlayScript("boutique-window.txt", {from, [this] { Frame(1.0 / 60); }, {}}, part);
  }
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

// The boutique road of tools/ui-scripts/boutique-window.txt from the state its steps
// prepare: nine days of an enemy-clash mission at the cap and 299 of the tenth saved,
// comrades 1 to 3 open. The script's own set-mission step hands the mission over before
// the scene is built, as it does before the title is left; the HUD's button opens the
// boutique, the battle behind it defeats the last enemy, the preview steps and the claim
// grants the reward set, which the save files hold afterwards.
TEST_F(CostumeRoadTest, TheBoutiqueWindowScriptHandsTheMissionOverAndClaimsItsReward) {
  MakeAccount();
  Data::CostumeMissionSaveData saved;
  saved.SetToken(7);
  saved.SetProgress(2700);
  saved.SetTodayProgress(299);
  saved.SetIsRecieve(false);
  Data::DataStore::Costume::SaveCostumeMissionData(saved);
  Data::DataStore::Costume::SaveOpenFlag(true);
  ASSERT_TRUE(PlayBoutique({}, "expect-scene GameLoading"));
  OpenGameScene();
  ASSERT_TRUE(RunUntil([&] { return Manager().GetBattleType() != MainGame::MainGameManager::BattleType::Initialize; }));
  ASSERT_TRUE(Costumes().IsHeldMission());
  ASSERT_EQ(Costumes().GetCostumeMissionType(), CostumeMissionType::EnemyClash);
  ASSERT_EQ(Costumes().MissionTotalProgress(), 2999) << "the same token keeps the saved progress";
  for (int id = 1; id <= 3; ++id) Player().GetComradeStatusController().GetComrade(id)->Open();
  Player().GetUserStatusManager().SetAutoEnergyConservationFlag(false);  // as the steps set it
  // The steps' 400 levels of attack and of hit points, so the battle behind is won.
  HeroStatusController& hero = Player().GetHeroStatusController();
  for (size_t stat = 0; stat < 2; ++stat)
    for (int level = 0; level < 400; ++level) {
      HeroLevelUpStatusData* data = hero.LevelUpStatusOrder().at(stat);
      data->LevelUpGoldCalculationOnly();
      data->LevelStatusUpdate(1);
    }
  ASSERT_FALSE(Costumes().GetData(800703)->Has());
  ASSERT_TRUE(quest_scene_steps::PutAwayQueuedDialogs(Hud(), [this](double s) { RunFor(s); }));

  ASSERT_TRUE(PlayBoutique(orvane_test::kInGameScene));
  EXPECT_TRUE(Costumes().IsRecieveMission());
  EXPECT_TRUE(Costumes().GetData(800703)->Has());
  EXPECT_FALSE(Hud().GetTaskDialogManager()->IsOpen(DialogType::CosBoutique)) << "closed at the end";

  std::unique_ptr<PlayerDataManager> again = ReadBack();
  const Data::CostumeMissionSaveData back = Data::DataStore::Costume::LoadCostumeMissionData();
  EXPECT_EQ(back.Token(), 7);
  EXPECT_TRUE(back.IsRecieve());
  EXPECT_TRUE(again->GetCostumeStatusController().GetData(800703)->Has());
}

}  // namespace
