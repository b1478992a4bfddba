// The comrade channel's roads in the headless game scene, through the UI test driver as a
// finger goes (tools/ui-scripts/comrade-road.txt, comrade-evolution.txt, bond-board.txt,
// guardian-tab.txt): a comrade bought, its level-up held and knowledge slots changed with
// the close button and with OK; an evolution battle left and then won, its direction
// dismissed and the dialog back; a bond node levelled and the board zoomed; guardians
// placed, swapped and one levelled and a sub slot opened from its dialog. Then the save
// files are read back, and a new game scene built from them finds the same board scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/NumeralEx.h"
#include "maingame/hud/UIManager.h"
#include "maingame/scene/MainGameManager.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/Tree.h"
#include "screens/comrade/ComradeEvolutionDialog.h"
#include "screens/comrade/UIComradeContent.h"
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
#include "ui/icons/SelectStatusButton.h"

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
  // Every open hero stat that many levels up, for nothing: enough to win a quest.
  void StrengthenHero(int32_t levels) {
    for (HeroLevelUpStatusData* stat : Player().GetHeroStatusController().LevelUpStatusOrder()) {
      if (!stat->IsOpen()) continue;
      int32_t bought = 0;
      for (; bought < levels && !stat->IsLevelMax(); ++bought) stat->LevelUpGoldCalculationOnly();
      stat->LevelStatusUpdate(bought);
    }
  }
  // Where a named object lies on the screen.
  static platform::engine::Rect ScreenRectOf(const std::string& path) {
    platform::engine::GameObject* go = platform::ui::TestDriver::FindObject(path);
    auto* rect = go != nullptr ? go->GetComponent<platform::ui::RectTransform>() : nullptr;
    return rect != nullptr ? platform::ui::RectTransformUtility::ScreenRect(*rect) : platform::engine::Rect{};
  }
  // The shown texts under `go` whose colour is too close to the picture behind them (the
  // nearest shown image above them), by the contrast ratio of their luminances.
  static void FaintTexts(platform::engine::GameObject& go, const platform::ui::Image* behind,
                         std::vector<std::string>& faint) {
    // The shared status button's greyed look is the kit's own, not this screen's.
    if (!go.ActiveSelf() || go.GetComponent<SelectStatusButton>() != nullptr) return;
    if (auto* image = go.GetComponent<platform::ui::Image>(); image != nullptr && image->GetColor().a > 0.5f)
      behind = image;
    auto luminance = [](platform::engine::Color c) { return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b; };
    if (auto* text = go.GetComponent<TextEx>(); text != nullptr && behind != nullptr && !text->Text().empty()) {
      const double a = luminance(text->Color()) + 0.05, b = luminance(behind->GetColor()) + 0.05;
      if (std::max(a, b) / std::min(a, b) < 3) faint.push_back(platform::ui::PathOf(go) + " \"" + text->Text() + "\"");
    }
    for (size_t i = 0; i < go.ChildCount(); ++i)
      if (platform::engine::GameObject* child = go.GetChild(i)) FaintTexts(*child, behind, faint);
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

TEST_F(ComradeRoadTest, AnEvolutionBattleLeftThenWonEvolvesOnceAndTheDialogComesBackUntilTheLast) {
  Open();
  ComradeStatusData& comrade = Comrade(1);
  if (!comrade.IsOpen()) comrade.Open();
  comrade.Evolution(1);
  while (comrade.Level() < 100 && comrade.IsPossibleLevelUp()) comrade.LevelUp();
  ASSERT_EQ(comrade.Level(), 100) << "the second evolution's level";
  ASSERT_TRUE(comrade.IsPossibleEvolution());
  StrengthenHero(10000);

  ASSERT_TRUE(PlayRoad("comrade-evolution.txt", kFromTheBar));
  EXPECT_EQ(comrade.EvolutionCount(), 2) << "the left battle evolves nothing, the won one once";
  EXPECT_EQ(Channel().EvolutionDialogOpens(), 2) << "after the leave and after the direction";
  EXPECT_TRUE(Channel().GetGameObject().ActiveSelf()) << "the channel is back under the dialog";
  ComradeEvolutionDialog* dialog = Channel().Content().GetComradeEvolutionDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->IsShown());
  EXPECT_EQ(dialog->TargetEvolutionCount(), 3) << "the next evolution";
  EXPECT_FALSE(comrade.IsPossibleEvolution()) << "level 150 is asked for the third";
  ASSERT_NE(Manager().GetBattleStageData(), nullptr);
  EXPECT_EQ(Manager().GetBattleStageData()->Type(), StageType::Normal) << "back on the normal stage";
  // The reopened dialog shows what the third evolution asks for, clear of the channel bar,
  // and its texts stand out from what they are written on.
  const std::string window = "UIManager/Channels/ComradeStatus/Contents/ComradeContent/ComradeEvolutionDialog/Window";
  const platform::engine::Rect bar = ScreenRectOf("UIManager/ChannelButtonManager");
  ASSERT_GT(bar.height, 0);
  for (const std::string& part :
       {window, window + "/Body/EvolutionButton", window + "/Body/ComradeEvolutionQuestButton"}) {
    const platform::engine::Rect r = ScreenRectOf(part);
    ASSERT_GT(r.height, 0) << part;
    EXPECT_GE(r.y, bar.y + bar.height) << part << " reaches under the channel bar";
  }
  const platform::engine::Rect frame = ScreenRectOf(window);
  for (const std::string& part : {window + "/Body/EvolutionButton", window + "/Body/ComradeEvolutionQuestButton"}) {
    const platform::engine::Rect r = ScreenRectOf(part);
    EXPECT_GE(r.y, frame.y) << part << " pokes out of the dialog";
  }
  std::vector<std::string> faint;
  FaintTexts(*platform::ui::TestDriver::FindObject(window), nullptr, faint);
  EXPECT_TRUE(faint.empty()) << ::testing::PrintToString(faint);


  // The last evolution won: its direction's close finds nothing more to show, and the
  // channel stays put away.
  while (comrade.Level() < 150 && comrade.IsPossibleLevelUp()) comrade.LevelUp();
  ASSERT_TRUE(comrade.IsPossibleEvolution());
  const std::string content = "UIManager/Channels/ComradeStatus/Contents/ComradeContent";
  ASSERT_TRUE(PlaySteps("the last evolution", "tap " + window + "/CloseButton\nwait 1\n"
                       "tap " + content + "/EvolutionButton\n"
                       "wait-for " + window + "/Body/EvolutionButton 3\nwait 1\n"
                       "tap " + window + "/Body/EvolutionButton\n"
                       "wait-for UIManager/BattleStatusPanel/ComradeEvolutionBattleStatus/LeaveButton 10\n"
                       "wait-shown UIManager/GetComradeAnimation 90\nwait 4\n"
                       "tap UIManager/GetComradeAnimation/Button\nwait 2\n"));
  EXPECT_EQ(comrade.EvolutionCount(), 3);
  EXPECT_TRUE(comrade.IsEvolutionMax());
  EXPECT_EQ(Channel().EvolutionDialogOpens(), 3);
  EXPECT_FALSE(dialog->IsShown());
  EXPECT_FALSE(Channel().GetGameObject().ActiveSelf());

  std::unique_ptr<PlayerDataManager> again = ReadBack();
  EXPECT_EQ(again->GetComradeStatusController().GetComrade(1)->EvolutionCount(), 3);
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
