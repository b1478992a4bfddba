// The skill detail popups as a finger reaches them in the game scene
// (tools/ui-scripts/skill-popup.txt): a guardian's dialog from the guardian tab, the
// guardian link of a skill condition opening a popup, its icon opening the guardian's
// detail dialog on top, the same link there opening a second popup copy over it, then
// each closed top first, the dialog queue hearing of the popups' close only at the last.
#include <gtest/gtest.h>

#include <string>

#include "maingame/hud/UIManager.h"
#include "maingame/scene/MainGameManager.h"
#include "screens/hero/ItemStatusDialogManager.h"
#include "screens/hero/SkillDetailDialogManager.h"
#include "screens/shop/QuestSceneSteps.h"
#include "shell/TaskDialogManager.h"
#include "state/characters/GuardianStatusController.h"
#include "state/player/MissionDataController.h"
#include "state/player/PlayerDataManager.h"
#include "support/GameSceneBed.h"
#include "support/ScriptRoad.h"

namespace {

using namespace Orvane;

class SkillPopupRoadTest : public orvane_test::GameSceneBed {
 protected:
  void Open() {
    MakeAccount();
    OpenGameScene();
    ASSERT_TRUE(RunUntil([&] { return Manager().GetBattleType() != MainGame::MainGameManager::BattleType::Initialize; }));
    MissionDataController& missions = Player().GetMissionDataController();
    missions.SetMissionNumber(1000);
    missions.OnClearMission.Invoke();
    ASSERT_TRUE(quest_scene_steps::PutAwayQueuedDialogs(Hud(), [this](double s) { RunFor(s); }));
  }
  // tools/ui-scripts/skill-popup.txt from `from` up to `to`.
  ::testing::AssertionResult RunScript(const std::string& from, const std::string& to = {}) {
    orvane_test::ScriptPart part;
    part.to = to;
    return orvane_test::PlayScript("skill-popup.txt", {from, [this] { Frame(1.0 / 60); }, {}}, part);
  }
  MainGame::UIManager& Hud() { return *dynamic_cast<MainGame::UIManager*>(Manager().SceneObjects().uIManager); }
  SkillDetailDialogManager& Popups() { return *Hud().GetSkillDetailDialogManager(); }
};

constexpr const char* kFromTheBar = orvane_test::kInGameScene;

TEST_F(SkillPopupRoadTest, AGuardianLinkOpensItsPopupWhoseIconOpensTheDialogWithASecondPopupOnTop) {
  Open();
  GuardianStatusController& guardians = Player().GetGuardianStatusController();
  guardians.AddItem(600001, 1);
  guardians.AddItem(600002, 1);
  TaskDialogManager& queue = *Hud().GetTaskDialogManager();

  // Up to the second popup: both popups and the item dialog between them are open.
  ASSERT_TRUE(RunScript(kFromTheBar, "tap UIManager/DialogLayer/SkillDetailDialog2"));
  const auto& requests = Popups().Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0], (SkillDetailDialogManager::Request{SkillDetailDialogManager::Kind::Status, 600001}));
  EXPECT_EQ(requests[1], requests[0]);
  ASSERT_EQ(Popups().DialogList().size(), 2u) << "the second popup is a new copy";
  SkillDetailDialog* first = Popups().DialogList()[0];
  SkillDetailDialog* second = Popups().DialogList()[1];
  EXPECT_EQ(Popups().TopDialog(), second);
  EXPECT_TRUE(first->GetGameObject().ActiveSelf());
  ItemStatusDialogManager& items = *Hud().GetItemStatusDialogManager();
  EXPECT_TRUE(items.IsOpenDialog());
  EXPECT_GT(second->GetGameObject().SiblingIndex(), items.GetGameObject().SiblingIndex()) << "the second popup is on top";
  EXPECT_LT(first->GetGameObject().SiblingIndex(), items.GetGameObject().SiblingIndex()) << "the first under the dialog";
  EXPECT_TRUE(queue.IsOpen(DialogType::SkillDetail));

  // The second popup and the item dialog closed: the first popup still holds the queue.
  ASSERT_TRUE(RunScript("tap UIManager/DialogLayer/SkillDetailDialog2",
                        "tap UIManager/DialogLayer/SkillDetailDialog1/Window/CloseButton"));
  EXPECT_FALSE(second->GetGameObject().ActiveSelf());
  EXPECT_FALSE(items.IsOpenDialog());
  EXPECT_TRUE(queue.IsOpen(DialogType::SkillDetail));
  ASSERT_TRUE(RunScript("tap UIManager/DialogLayer/SkillDetailDialog1/Window/CloseButton"));
  EXPECT_FALSE(Popups().IsOpenDialog());
  EXPECT_FALSE(queue.IsOpen(DialogType::SkillDetail));
}

}  // namespace
