// The game scene's stand-in over a real game state and app root: the task-dialog
// queue follows the scene's permission (normal stage, battle states) and the channel
// bar, and the quit prompt's quit saves locally without an upload.
#include <gtest/gtest.h>

#include "maingame/MainSceneStandIn.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "shell/BackKeyManager.h"
#include "shell/Director.h"
#include "shell/ReviewDialog.h"
#include "state/player/StateFixture.h"
#include "store/groups/StatusGroups.h"

namespace {

using namespace Orvane;
using Orvane::MainGame::MainGameManager;
using Orvane::MainGame::MainSceneStandIn;
using platform::engine::GameObject;

// Each test runs against a live scene over the saved state that StateTest provides. The scene and
// queue pointers are borrowed from objects the engine owns, so they dangle once the scene object
// is destroyed.
class GameSceneTest : public state_test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    platform::engine::Scenes::Register("Splash", [](platform::engine::Scene&) {});
    // The Director start-up comes before the scene is built, the same order the last test in this
    // file keeps.
    Director::OnBeforeSceneLoadRuntimeMethod();
    StartClock(1'767'225'600);
    MainGame::BuildGameScene(*platform::engine::Scenes::ActiveScene());
    Step();
    scene = GameObject::Find("MainGameManager")->GetComponent<MainSceneStandIn>();
    // A fatal failure in SetUp makes gtest skip the test body, so the tests use both pointers
    // without checking them again.
    ASSERT_NE(scene, nullptr);
    queue = scene->Hud()->GetTaskDialogManager();
    ASSERT_NE(queue, nullptr);
  }
  // Asks for the dialog without expecting it to open at once. The first callback hands the built
  // dialog the action that counts a review, and the second opens it when the queue lets it
  // through.
  void AskReview() {
    queue->OpenPrefabDialog<ReviewDialog>(
        DialogType::Review, [this](ReviewDialog* d) { d->Initialize([this] { ++reviews; }); },
        [](ReviewDialog* d) { d->OpenDialog(); });
  }
  MainSceneStandIn* scene = nullptr;
  TaskDialogManager* queue = nullptr;
  int reviews = 0;
};

TEST_F(GameSceneTest, TaskDialogsOpenOnlyWhileANormalStageBattlesOnTheHomeScreen) {
  using B = MainGameManager::BattleType;
  struct Case {
    StageType stage;
    B battle;
    bool allowed;
  };
  // The three allowed rows show that a normal stage is not enough by itself: HeroDead and
  // Initialize are refused there. The last two rows reuse Battle and Direction, which a normal
  // stage allows, so their refusal comes from the stage type.
  for (const Case& c : {Case{StageType::Normal, B::Direction, true}, Case{StageType::Normal, B::Battle, true},
                        Case{StageType::Normal, B::NormalBattleClear, true}, Case{StageType::Normal, B::HeroDead, false},
                        Case{StageType::Normal, B::Initialize, false}, Case{StageType::Dungeon, B::Battle, false},
                        Case{StageType::Ranking, B::Direction, false}}) {
    scene->SetStageType(c.stage);
    scene->GameManager()->SetBattleType(c.battle);
    EXPECT_EQ(scene->IsPossibleOpenDialog(), c.allowed) << static_cast<int>(c.stage) << " " << static_cast<int>(c.battle);
  }

  // The scene stands in a normal stage's battle once it runs.
  scene->SetStageType(StageType::Normal);
  scene->GameManager()->SetBattleType(B::Battle);
  // The battle state permits a dialog here, so the shop channel is the one thing holding the
  // request back.
  scene->ChannelBar()->ForceChangeChannel(ChannelType::Shop);
  AskReview();
  EXPECT_FALSE(queue->IsOpen(DialogType::Review));
  // Now the two conditions swap: the channel is the one that later lets the dialog open, and the
  // defeat blocks it.
  scene->GameManager()->SetBattleType(B::HeroDead);
  scene->ChannelBar()->ForceChangeChannel(ChannelType::LevelUpStatus);
  EXPECT_FALSE(queue->IsOpen(DialogType::Review)) << "a defeat holds the queue";
  scene->GameManager()->SetBattleType(B::Battle);
  // The channel is forced to the value it already has, and no frame runs before the check, so this
  // call must itself make the queue try again.
  scene->ChannelBar()->ForceChangeChannel(ChannelType::LevelUpStatus);
  EXPECT_TRUE(queue->IsOpen(DialogType::Review));
  auto* prompt = queue->GetDialog<ReviewDialog>(DialogType::Review);
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(prompt->GetGameObject().Parent(), scene->Hud()->DialogParent())
      << "built from its template in the dialog layer";
  Run(0.5);
  prompt->ReviewButton()->OnClick();
  Run(0.8);
  // One click runs the review action once, and 0.8 s later the queue reports no open dialog.
  EXPECT_EQ(reviews, 1);
  EXPECT_FALSE(queue->IsOpenDialog());
}

TEST_F(GameSceneTest, TheQuitPromptsQuitSavesLocallyWithoutUpload) {
  scene->Player()->StageData().SetMaxStageId(37);
  // The snapshot is taken after the stage changes, so a difference found later comes from the quit
  // and not from the setter.
  const auto before = Files();
  const int uploads = Uploads();
  Director::I()->Backkey()->OnApplicationQuitEvent().Emit();
  EXPECT_NE(Files(), before);
  EXPECT_EQ(Uploads(), uploads);
  // Restart loads the state again, so reading 37 shows that the quit wrote the new stage and not
  // just some file.
  EXPECT_EQ(Restart().StageData().MaxStageId(), 37);
}

TEST_F(GameSceneTest, AQuitAfterTheSceneIsGoneReachesNothing) {
  // From here on the scene and queue pointers must not be used. There is no expectation below: the
  // test passes if neither the quit event nor the next frame touches the destroyed scene.
  platform::engine::DestroyImmediate(&scene->GetGameObject());
  Director::I()->Backkey()->OnApplicationQuitEvent().Emit();
  Step();
}

// Opened before the title loaded the tables, the scene builds no state, spends none of
// the day's marks and goes back to the title.
class GameSceneBeforeMasterData : public state_test::StateTest {};

TEST_F(GameSceneBeforeMasterData, GoesBackToTheTitleAndKeepsTheFirstLoginMark) {
  std::string opened;
  platform::engine::Scenes::Register("Splash", [](platform::engine::Scene&) {});
  // The builder only records its name, which tells the test that the scene change really happened.
  platform::engine::Scenes::Register("GameLoading", [&opened](platform::engine::Scene&) { opened = "GameLoading"; });
  Director::OnBeforeSceneLoadRuntimeMethod();
  StartClock(1'767'225'600);
  namespace Store = Orvane::Data::DataStore;
  Store::Login::SaveNormalFirstLogin(true);
  Store::Sync();
  // Dropping the cache after the sync makes later reads depend on what was stored, not on the
  // value just set.
  Store::ClearCache();
  // Null master data stands for tables that were never loaded, and it must be set before the scene
  // is built.
  PlayerDataManager::SetMasterData(nullptr);
  MainGame::BuildGameScene(*platform::engine::Scenes::ActiveScene());
  Run(0.5);
  auto* found = GameObject::Find("MainGameManager");
  // Either outcome is accepted: the scene object is already gone, or it remains without a player.
  EXPECT_TRUE(found == nullptr || found->GetComponent<MainSceneStandIn>()->Player() == nullptr);
  EXPECT_EQ(opened, "GameLoading");
  Store::ClearCache();
  EXPECT_TRUE(Store::Login::LoadNormalFirstLogin()) << "the day's first login is still pending";
}

}  // namespace
