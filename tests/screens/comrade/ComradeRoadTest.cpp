// The comrade channel's roads in the headless game scene, through the UI test driver as a
// finger goes (tools/ui-scripts/comrade-road.txt, bond-board.txt, guardian-tab.txt): a
// comrade bought, its level-up held and knowledge slots changed with the close button
// and with OK; a bond node levelled and the board zoomed; guardians placed, swapped and
// one levelled and a sub slot opened from its dialog. Then the save files are read back, and a new game scene built from them
// finds the same board scale.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/NumeralEx.h"
#include "maingame/hud/UIManager.h"
#include "maingame/scene/MainGameManager.h"
#include "screens/comrade/UIComradeStatusManager.h"
#include "screens/comrade/UIKizunaBoostContent.h"
#include "screens/shop/QuestSceneSteps.h"
#include "state/characters/ComradeStatusController.h"
#include "state/characters/ComradeStatusData.h"
#include "state/characters/GuardianStatusController.h"
#include "state/characters/GuardianStatusData.h"
#include "state/characters/HeroStatusController.h"
#include "state/characters/KizunaBoostController.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/ItemType.h"
#include "state/player/MissionDataController.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/UserStatusManager.h"
#include "store/DataStore.h"
#include "store/master/ReleaseContentDefine.h"
#include "support/GameSceneBed.h"

namespace {

using namespace Orvane;

// The scripts start at the title in a window; the scene here is built already.
constexpr const char* kFromTheBar = "wait-for UIManager/ChannelButtonManager/ChannelButtonComradeStatus";

class ComradeRoadTest : public orvane_test::GameSceneBed {
 protected:
  void Open() {
    MakeAccount();
    OpenGameScene();
    ASSERT_TRUE(RunUntil([&] { return Manager().GetBattleType() != MainGame::MainGameManager::BattleType::Initialize; }));
    MissionDataController& missions = Player().GetMissionDataController();
    missions.SetMissionNumber(1000);
    missions.OnClearMission.Invoke();
    ASSERT_TRUE(quest_scene_steps::PutAwayQueuedDialogs(Hud(), [this](double s) { RunFor(s); }));
    // Comrade 2 waits for hero level 10, the bond board for 65.
    RaiseHeroLevel(static_cast<int32_t>(ReleaseContentDefine::KizunaContent.Value));
  }
  // Hero levels bought for nothing, as many as the bond board asks for.
  void RaiseHeroLevel(int32_t atLeast) {
    HeroStatusController& hero = Player().GetHeroStatusController();
    HeroLevelUpStatusData* stat = hero.LevelUpStatusOrder().front();
    while (hero.HeroLevel() < atLeast && !stat->IsLevelMax()) {
      stat->LevelUpGoldCalculationOnly();
      stat->LevelStatusUpdate(1);
    }
    ASSERT_GE(hero.HeroLevel(), atLeast);
  }
  MainGame::UIManager& Hud() { return *dynamic_cast<MainGame::UIManager*>(Manager().SceneObjects().uIManager); }
  UIComradeStatusManager& Channel() { return *Manager().SceneObjects().uIComradeStatusManager; }
  ComradeStatusData& Comrade(int id) { return *Player().GetComradeStatusController().GetComrade(id); }
  ItemStatusData& Item(ItemType type) { return *Player().GetItemStatusController().GetItemStatusData(type); }
  GuardianStatusData* At(PlayerDataManager& player, int key) {
    const auto& placement = player.GetGuardianStatusController().SettingGuardianStatusDataDictionary();
    const auto it = placement.find(key);
    return it != placement.end() ? it->second : nullptr;
  }
};

TEST_F(ComradeRoadTest, AComradeIsBoughtLevelledByAHoldAndItsKnowledgeSlotsKeptByOkOnly) {
  Open();
  Player().GetUserStatusManager().SetHighSpeedLevelUpFlag(true);
  ComradeStatusData& first = Comrade(1);
  if (!first.IsOpen()) first.Open();
  first.Evolution(1);
  ComradeStatusData& second = Comrade(2);
  ASSERT_FALSE(second.IsOpen());
  ASSERT_FALSE(second.IsLock());
  Item(ItemType::Gold).Add(1e6, PaymentType::Free);
  Item(ItemType::Matatabi).Add(1e12, PaymentType::Free);
  const Utility::NumeralEx gold(Item(ItemType::Gold).RealQuantity());
  ASSERT_EQ(first.EquipKnowledgeIndexList(), (std::vector<int32_t>{-1, -1}));

  ASSERT_TRUE(PlayRoad("comrade-road.txt", kFromTheBar));
  EXPECT_TRUE(second.IsOpen());
  // Paid for, though the battle behind the channel earns some gold meanwhile.
  EXPECT_LT(Utility::NumeralEx(Item(ItemType::Gold).RealQuantity()), gold);
  EXPECT_GT(second.Level(), 20) << "the held level-up ramps";
  EXPECT_EQ(first.EquipKnowledgeIndexList(), (std::vector<int32_t>{1, -1})) << "had the close button kept the first try, the second tap would have taken it out";

  std::unique_ptr<PlayerDataManager> again = ReadBack();
  ComradeStatusData& savedSecond = *again->GetComradeStatusController().GetComrade(2);
  EXPECT_TRUE(savedSecond.IsOpen());
  EXPECT_EQ(savedSecond.Level(), second.Level());
  ComradeStatusData& savedFirst = *again->GetComradeStatusController().GetComrade(1);
  EXPECT_EQ(savedFirst.EvolutionCount(), 1);
  EXPECT_EQ(savedFirst.EquipKnowledgeIndexList(), (std::vector<int32_t>{1, -1}));
}

TEST_F(ComradeRoadTest, TheBoardAndTheGuardiansThroughTheScriptsAndBackFromTheSave) {
  Open();
  ComradeStatusData& comrade = Comrade(1);
  if (!comrade.IsOpen()) comrade.Open();
  KizunaBoostController& boosts = Player().GetKizunaBoostController();
  ASSERT_GE(boosts.KizunaPoint(), 3) << "enough for a tap and a few held steps on node 1";
  ASSERT_TRUE(PlayRoad("bond-board.txt", kFromTheBar));
  const int level = boosts.Get(1)->Level();
  EXPECT_GE(level, 2) << "a tap and at least one held step";
  EXPECT_FLOAT_EQ(boosts.ScrollScale(), 0.9f);

  GuardianStatusController& guardians = Player().GetGuardianStatusController();
  guardians.AddItem(600001, 4);  // three limit breaks: two sub slots may open
  guardians.AddItem(600002, 1);
  guardians.GetData(600001)->OpenSlot(0);
  ItemStatusData& orbs = Item(ItemType::GuardianOrb);
  orbs.Add(static_cast<double>(guardians.GetData(600001)->Orb()) + 1, PaymentType::Free);
  // The channel is open already: the script from its guardian tab on.
  ASSERT_TRUE(PlayRoad("guardian-tab.txt", "wait-for UIManager/Channels/ComradeStatus/GuardianButton"));
  EXPECT_EQ(At(Player(), 0), guardians.GetData(600002)) << "swapped onto the main slot";
  EXPECT_EQ(At(Player(), 1), guardians.GetData(600001));
  EXPECT_EQ(guardians.GetData(600001)->Level(), 2);

  std::unique_ptr<PlayerDataManager> again = ReadBack();
  EXPECT_FLOAT_EQ(again->GetKizunaBoostController().ScrollScale(), 0.9f);
  EXPECT_EQ(again->GetKizunaBoostController().Get(1)->Level(), level);
  GuardianStatusController& saved = again->GetGuardianStatusController();
  EXPECT_EQ(At(*again, 0), saved.GetData(600002));
  EXPECT_EQ(At(*again, 1), saved.GetData(600001));
  EXPECT_EQ(saved.GetData(600001)->Level(), 2);
  EXPECT_EQ(saved.GetData(600001)->OpenSlotIndexList(), (std::vector<int32_t>{0, 1})) << "the dialog opened the second";
}

}  // namespace
