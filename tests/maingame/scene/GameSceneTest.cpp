// The game scene built by its builder over the app root, the packaged master data and
// the loopback server: the start-up's steps and their order, the way back to the title
// without master data, the first stage and the greeting after it, the dialog queue's
// permission and the back key's quit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/core/BattleManager.h"
#include "battle/core/BattleUtility.h"
#include "tutorial/TutorialManager.h"
#include "state/player/SpecialStatusData.h"
#include "battle/core/MoveCamera.h"
#include "maingame/hud/UIManager.h"
#include "maingame/scene/MainGameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "screens/shop/ItemRewardDialog.h"
#include "screens/shop/LoginBonusDialog.h"
#include "shell/BackKeyManager.h"
#include "shell/CommonButton.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemType.h"
#include "state/player/UserStatusManager.h"
#include "store/groups/StatusGroups.h"
#include "shell/Director.h"
#include "shell/ReviewDialog.h"
#include "shell/TaskDialogManager.h"
#include "state/player/PlayerDataManager.h"
#include "store/DataStore.h"
#include "store/groups/ProgressGroups.h"
#include "support/GameSceneBed.h"
#include "ui/channels/ChannelButtonManager.h"

namespace {

using namespace Orvane;
using Orvane::MainGame::GameSceneObjects;
using Orvane::MainGame::GameSceneOptions;
using Orvane::MainGame::GameSceneParts;
using Orvane::MainGame::MainGameManager;
using B = MainGameManager::BattleType;

// Records what the manager asks of the HUD and forwards it to the scene's own.
class RecordingHud : public MainGame::IBattleFlowHud {
 public:
  // The inner HUD is held by reference, not copied or owned, so it has to outlive every call made
  // through this recorder. Open passes in the scene's own HUD and then puts the recorder in its
  // place.
  explicit RecordingHud(MainGame::UIManager& inner) : inner_(inner) {}
  std::vector<std::string> calls;

  void Initialize(PlayerDataManager& player, MainGame::EnemyUnitManager* enemies,
                  MainGame::BattleSpecialMoveManager* moves, MainGame::Reference<bool> isBattle,
                  MainGame::Reference<bool> isPossibleOpenDialog,
                  std::vector<platform::engine::Behaviour*> channels) override {
    // The entry carries the channel count, so seven channels give "Initialize:7". The size is read
    // before the next statement moves the vector away; with the two lines swapped, the count would
    // come from a moved-from vector.
    calls.push_back("Initialize:" + std::to_string(channels.size()));
    inner_.Initialize(player, enemies, moves, std::move(isBattle), std::move(isPossibleOpenDialog), std::move(channels));
  }
  void SetChallengeBossButton(std::function<void()> f) override {
    calls.push_back("SetChallengeBossButton");
    inner_.SetChallengeBossButton(std::move(f));
  }
  void SetStartRankingBattle(std::function<void(int32_t)> f) override {
    calls.push_back("SetStartRankingBattle");
    inner_.SetStartRankingBattle(std::move(f));
  }
  void SetBattleTimeUpCallback(std::function<void()> f) override {
    calls.push_back("SetBattleTimeUpCallback");
    inner_.SetBattleTimeUpCallback(std::move(f));
  }
  // This call, SetStageStatus and OpenOfflineRewardDialog stop at the recorder and don't reach the
  // inner HUD. A test that counts them sees what the manager asked for, not what the real HUD then
  // shows.
  void StageFadeOutComplete() override { calls.push_back("StageFadeOutComplete"); }
  void SetStageStatus(BattleStageData&) override { calls.push_back("SetStageStatus"); }
  void CheckLotItem(std::function<void()> end) override {
    calls.push_back("CheckLotItem");
    // The lottery is not run: the end callback is called before the method returns, so a caller
    // that waits for it goes on at once. An empty function is skipped, since calling one would
    // throw std::bad_function_call.
    if (end) end();
  }
  void OpenOfflineRewardDialog() override { calls.push_back("OpenOfflineRewardDialog"); }
  TaskDialogManager* GetTaskDialogManager() override { return inner_.GetTaskDialogManager(); }
  ItemRewardDialog* GetItemRewardDialog() override { return inner_.GetItemRewardDialog(); }
  ItemStatusIconControllerManager* GetItemStatusIconControllerManager() override {
    return inner_.GetItemStatusIconControllerManager();
  }
  // Entries are compared whole, so Count("Initialize") gives 0 when the log holds "Initialize:7".
  // Each comparison adds 0 or 1.
  int Count(const std::string& call) const {
    int n = 0;
    for (const auto& c : calls) n += c == call;
    return n;
  }

 private:
  MainGame::UIManager& inner_;
};

class GameSceneTest : public orvane_test::GameSceneBed {
 protected:
  // The scene with the recording HUD and the steps heard.
  GameSceneParts& Open() {
    GameSceneOptions options;
    // The hook swaps the HUD pointer and attaches the step listener before the start-up runs;
    // attached later, they would miss "MasterData" and the HUD's "Initialize" call. A second Open
    // replaces the recorder and so starts with an empty call list, while steps keeps its earlier
    // entries until a test clears it.
    options.beforeStartUp = [this](GameSceneParts& p, GameSceneObjects& objects) {
      hud = std::make_unique<RecordingHud>(*p.hud);
      objects.uIManager = hud.get();
      p.manager->onStep = [this](std::string_view step) { steps.emplace_back(step); };
    };
    return OpenGameScene(std::move(options));
  }
  // Start-up and greeting steps arrive through one listener and are told apart by the "GameStart/"
  // prefix. rfind with position 0 can match only at the beginning, so a result other than 0 means
  // that the prefix is absent.
  std::vector<std::string> StartUpSteps() const {
    std::vector<std::string> out;
    for (const auto& s : steps)
      if (s.rfind("GameStart/", 0) != 0) out.push_back(s);
    return out;
  }
  // The prefix "GameStart/" is ten characters long, so substr(10) leaves the bare name:
  // "GameStart/FadeIn" becomes "FadeIn". Changing the prefix means changing the length here too.
  std::vector<std::string> GreetingSteps() const {
    std::vector<std::string> out;
    for (const auto& s : steps)
      if (s.rfind("GameStart/", 0) == 0) out.push_back(s.substr(10));
    return out;
  }
  // The request only hands the queue two callbacks, one to initialise the dialog and one to open
  // it. Whether it opens now or waits is the queue's decision, which is what the caller checks
  // afterwards.
  void AskReview(TaskDialogManager& queue) {
    queue.OpenPrefabDialog<ReviewDialog>(
        DialogType::Review, [this](ReviewDialog* d) { d->Initialize([this] { ++reviews; }); },
        [](ReviewDialog* d) { d->OpenDialog(); });
  }

  // The fixture owns the recorder, while the scene's objects hold a plain pointer to it. It must
  // therefore stay alive as long as the scene can still call its HUD.
  std::unique_ptr<RecordingHud> hud;
  std::vector<std::string> steps;
  int reviews = 0;
};

TEST_F(GameSceneTest, StartsUpInItsOrderThenLoadsTheFirstStageInDirection) {
  LoadMasterData();
  Open();
  // The whole list is compared, so an added, missing or moved step fails the test. It is read
  // right after Open without running a frame here, which means the start-up has to be finished by
  // the time the scene is returned.
  const std::vector<std::string> expected = {
      "MasterData", "Initialize",   "AutoSave", "Subscriptions", "PlayerData", "Battle",
      "SpeedUp",    "ChannelManagers", "CloseActions", "Hud",   "HudSetUp",   "Tutorial",
      "BattleEvents", "Bgm",        "FirstStage", "Direction", "Focus",      "ScreenSize"};
  EXPECT_EQ(StartUpSteps(), expected);
  const std::vector<std::string> hudSetUp = {"Initialize:7", "SetChallengeBossButton", "SetStartRankingBattle",
                                             "SetBattleTimeUpCallback", "StageFadeOutComplete"};
  ASSERT_GE(hud->calls.size(), hudSetUp.size());
  // Only the first five calls are compared, because the manager may already have asked for more.
  // The size assertion above keeps begin() + 5 inside the vector.
  EXPECT_EQ(std::vector<std::string>(hud->calls.begin(), hud->calls.begin() + 5), hudSetUp);
  // The first stage loads in Direction; the greeting waits for its first wave.
  EXPECT_EQ(Manager().GetBattleType(), B::Direction);
  EXPECT_TRUE(GreetingSteps().empty());
  // The count goes from 0 here to 1 once the greeting has started, so the stage's status is set
  // exactly once in between, not while the first stage is still loading.
  EXPECT_EQ(hud->Count("SetStageStatus"), 0);
  ASSERT_TRUE(RunUntil([&] { return !GreetingSteps().empty(); }));
  EXPECT_EQ(hud->Count("SetStageStatus"), 1);
  EXPECT_EQ(Manager().GetBattleType(), B::Battle) << "a normal first wave runs when the greeting starts";
  EXPECT_EQ(GreetingSteps().front(), "FadeIn");
  // The battle ticks while the greeting waits.
  const int64_t ticks = Manager().TickCount();
  RunFor(1);
  EXPECT_GT(Manager().TickCount(), ticks);
  // The end-of-run line names the stage as its label shows it, without colour tags.
  const std::string line = Manager().ReportLine();
  EXPECT_EQ(line.rfind("stage 1 \"", 0), 0u) << line;
  EXPECT_EQ(line.find('<'), std::string::npos) << line;
}

TEST_F(GameSceneTest, WithoutMasterDataGoesBackToTheTitleAndStartsNothing) {
  // Master data is left out on purpose. The manager is questioned as soon as the first step is
  // heard, before the run goes on to the GameLoading scene, because it belongs to the scene that
  // is being left.
  Open();
  platform::engine::Handle<MainGameManager> manager(parts.manager);
  ASSERT_TRUE(RunUntil([&] { return !steps.empty(); }));
  EXPECT_EQ(manager.Get()->GetPlayerDataManager(), nullptr);
  EXPECT_EQ(manager.Get()->GetBattleType(), B::Initialize);
  ASSERT_TRUE(RunUntil([&] { return Loads("GameLoading") == 1; }));
  EXPECT_EQ(StartUpSteps(), std::vector<std::string>{"MasterData"}) << "no autosave, no state, no battle";
  EXPECT_TRUE(hud->calls.empty());
}

TEST_F(GameSceneTest, TaskDialogsOpenOnlyWhileTheStageAllowsAndTheBarIsHome) {
  LoadMasterData();
  Open();
  ASSERT_TRUE(RunUntil([&] { return !GreetingSteps().empty(); }));
  MainGame::UIManager& ui = *parts.hud;
  TaskDialogManager* queue = ui.GetTaskDialogManager();
  ASSERT_NE(queue, nullptr);
  // The view is taken once and read again after each SetBattleType, so it has to follow the
  // current state and not keep the value from the moment it was made.
  const MainGame::Reference<bool> allowed = Manager().IsPossibleOpenDialogView();
  for (const auto& [state, expected] : std::vector<std::pair<B, bool>>{{B::Direction, true},
                                                                      {B::Battle, true},
                                                                      {B::NormalBattleClear, true},
                                                                      {B::HeroDead, false},
                                                                      {B::Timeup, false},
                                                                      {B::LoadResource, false}}) {
    Manager().SetBattleType(state);
    EXPECT_EQ(allowed.Value(), expected) << static_cast<int>(state);
  }
  // Each check leaves a single reason for the queue to wait. First the state allows dialogs but
  // the Shop is open; then the bar is home but the hero is dead; last, with Battle and
  // LevelUpStatus together, the review opens.
  Manager().SetBattleType(B::Battle);
  ui.ChannelBar()->ForceChangeChannel(ChannelType::Shop);
  AskReview(*queue);
  EXPECT_FALSE(queue->IsOpen(DialogType::Review)) << "a channel screen holds the queue";
  Manager().SetBattleType(B::HeroDead);
  ui.ChannelBar()->ForceChangeChannel(ChannelType::LevelUpStatus);
  EXPECT_FALSE(queue->IsOpen(DialogType::Review)) << "a defeat holds the queue";
  Manager().SetBattleType(B::Battle);
  ui.ChannelBar()->ForceChangeChannel(ChannelType::LevelUpStatus);
  EXPECT_TRUE(queue->IsOpen(DialogType::Review));
  auto* prompt = queue->GetDialog<ReviewDialog>(DialogType::Review);
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(prompt->GetGameObject().Parent(), ui.DialogParent()) << "built from its template in the dialog layer";
}

TEST_F(GameSceneTest, TheBackKeysQuitSavesLocallyAndNothingOnceTheSceneIsGone) {
  LoadMasterData();
  Open();
  Player().StageData().SetMaxStageId(37);
  const size_t uploads = Server().Log().ForPath("/users/savedata/upload").size();
  director->Backkey()->OnApplicationQuitEvent().Emit();
  // The cache is dropped so that the 37 has to come from what the quit handler stored, not from a
  // value still in memory. The upload log having the same length as before shows that the quit
  // sent nothing to the server.
  Data::DataStore::ClearCache();
  EXPECT_EQ(Data::DataStore::Stage::LoadMaxStageId(), 37);
  EXPECT_EQ(Server().Log().ForPath("/users/savedata/upload").size(), uploads);
  platform::engine::Scenes::LoadSceneAsync("Splash");
  ASSERT_TRUE(RunUntil([&] { return Loads("Splash") == 1; }));
  // The scene's pointers are cleared because their objects went with it. The second quit event has
  // no expectation of its own: it passes when the event and the frame after it run without
  // touching the manager that is gone.
  parts = {};
  director->Backkey()->OnApplicationQuitEvent().Emit();
  Step();
}

}  // namespace

namespace {

// The greeting over a save seeded before the scene opens; dialogs nobody taps in the
// game are tapped here.
class GreetingTest : public GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    LoadMasterData();
  }
  // The values go straight into the store, so this has to run before Open: the player's state is
  // built during the start-up, and a later write would not reach the greeting under test.
  static void Seed(int maxStage, int reincarnations) {
    namespace Store = Data::DataStore;
    Store::Stage::SaveMaxStageId(maxStage);
    Store::Reincarnation::SaveReincarnationCount(reincarnations);
    // Both offline claims are due.
    Store::Other::SaveOfflineRewardTime(kStartTime - 7200);
    Store::Other::SaveAdOfflineRewardTime(kStartTime - 7200);
  }
  // Taps the login bonus when it is open.
  void TapLoginBonus() {
    // The checks run from the outside in: no scene, no queue, no registered dialog, dialog not
    // open, no button. In each of these cases nothing happens, so this can be called over and over
    // while waiting.
    if (TaskDialogManager* queue = parts.hud ? parts.hud->GetTaskDialogManager() : nullptr)
      if (auto* bonus = queue->GetDialog<LoginBonusDialog>(DialogType::LoginBonus);
          bonus != nullptr && queue->IsOpen(DialogType::LoginBonus) && bonus->Button() != nullptr)
        bonus->Button()->OnClick();
  }
  // Runs until the greeting ends; false when it never does.
  bool RunGreeting() {
    // The tap sits inside the condition so that it is tried again whenever the condition is
    // checked. The bonus can open at some later frame, and a single tap before the wait would miss
    // it.
    return RunUntil([&] {
      TapLoginBonus();
      return Has("End");
    });
  }
  bool Has(const std::string& step) const {
    for (const auto& s : GreetingSteps())
      if (s == step) return true;
    return false;
  }
};

TEST_F(GreetingTest, NoticesAndTheOfflineRewardWaitForTheirStages) {
  struct Case {
    int maxStage;
    int reincarnations;
    bool notices;
    bool offline;
  };
  // The cases stand on both sides of each limit. Notices are absent at stage 12 and present at 13,
  // or at 12 after one reincarnation. The offline reward is absent at 15 and present at 16, and
  // the reincarnation at stage 12 does not bring it forward.
  for (const Case& c : {Case{12, 0, false, false}, Case{12, 1, true, false}, Case{13, 0, true, false},
                        Case{15, 0, true, false}, Case{16, 0, true, true}}) {
    SCOPED_TRACE(testing::Message() << "max stage " << c.maxStage << ", reincarnations " << c.reincarnations);
    Seed(c.maxStage, c.reincarnations);
    // The steps outlive a scene. Without this the "End" of the previous case would still be in the
    // list and RunGreeting would return before the new greeting had done anything.
    steps.clear();
    Open();
    ASSERT_TRUE(RunGreeting()) << ::testing::PrintToString(GreetingSteps());
    EXPECT_EQ(Has("Notice"), c.notices);
    EXPECT_EQ(Has("OfflineReward"), c.offline);
    EXPECT_EQ(hud->Count("OpenOfflineRewardDialog"), c.offline ? 1 : 0);
    const std::vector<std::string> head = {"FadeIn", "LoginBonus", "LotItem", "BoiledMackerel", "GemProvidedDaily"};
    const std::vector<std::string> greeting = GreetingSteps();
    ASSERT_GE(greeting.size(), head.size());
    EXPECT_EQ(std::vector<std::string>(greeting.begin(), greeting.begin() + 5), head);
    // Leave the scene, so the next case opens a new one.
    const int left = Loads("Splash");
    platform::engine::Scenes::LoadSceneAsync("Splash");
    // Loads of Splash add up over the cases, so the wait is for more than the count taken just
    // before. Waiting for a fixed 1 would pass at once from the second case on.
    ASSERT_TRUE(RunUntil([&] { return Loads("Splash") > left; }));
  }
}

TEST_F(GreetingTest, TheAccountLinkRewardIsGrantedOnceBeforeItsDialogAndHoldsTheNotices) {
  Seed(13, 0);
  Data::DataStore::Other::SaveAccountLinkRewardStatus(AccountLinkRewardStatus::Link);
  Open();
  ASSERT_TRUE(RunUntil([&] { return Has("AccountLinkReward"); }));
  // The listener has only named the step so far; one more frame is run before the grant, the saved
  // status and the dialog are checked.
  Step();
  UserStatusManager& status = Player().GetUserStatusManager();
  EXPECT_EQ(status.AccountLinkRewardStatus(), AccountLinkRewardStatus::RewardReceave);
  EXPECT_EQ(Data::DataStore::Other::LoadAccountLinkRewardStatus(), AccountLinkRewardStatus::RewardReceave);
  ItemRewardDialog* dialog = parts.hud->GetItemRewardDialog();
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(dialog->Items().size(), 1u);
  EXPECT_EQ(dialog->Items()[0].Id(), static_cast<int32_t>(ItemType::Gem));
  ASSERT_NE(dialog->Items()[0].Count(), nullptr);
  EXPECT_EQ(dialog->Items()[0].Count()->ToNormalString(), "600");
  // The amount is taken after the grant but before the dialog is tapped. Finding the same amount
  // at the end shows that closing the dialog adds no second 600.
  const Utility::NumeralEx gems = Player().GetItemStatusController().GemStatusData()->RealQuantity();
  RunFor(2);
  EXPECT_FALSE(Has("Notice")) << "the notices wait for the dialog";
  ASSERT_NE(dialog->Button(), nullptr);
  dialog->Button()->OnClick();
  ASSERT_TRUE(RunUntil([&] { return Has("Notice"); }));
  EXPECT_EQ(Player().GetItemStatusController().GemStatusData()->RealQuantity().ToNormalString(), gems.ToNormalString())
      << "granted once, before the dialog";
}

// A HUD whose lottery check fails.
class FailingLotteryHud : public RecordingHud {
 public:
  using RecordingHud::RecordingHud;
  void CheckLotItem(std::function<void()>) override { throw std::runtime_error("lottery unreadable"); }
};

TEST_F(GreetingTest, AFailedStepEndsTheGreetingAndTheBattleRunsOn) {
  Seed(16, 0);
  // The options are written out here because Open would install the plain recorder. The step
  // listener has to be attached again as well, or Has would find nothing.
  GameSceneOptions options;
  options.beforeStartUp = [this](GameSceneParts& p, GameSceneObjects& objects) {
    hud = std::make_unique<FailingLotteryHud>(*p.hud);
    objects.uIManager = hud.get();
    p.manager->onStep = [this](std::string_view step) { steps.emplace_back(step); };
  };
  OpenGameScene(std::move(options));
  // Both conditions are needed: a greeting that has not begun is not running either, so the wait
  // also asks for the step in which the lottery throws.
  ASSERT_TRUE(RunUntil([&] {
    TapLoginBonus();
    return Has("LotItem") && !Manager().IsGameStartRunning();
  }));
  EXPECT_FALSE(Has("BoiledMackerel"));
  EXPECT_FALSE(Has("End"));
  EXPECT_TRUE(Logged("the game start stopped: lottery unreadable"));
  const int64_t ticks = Manager().TickCount();
  RunFor(1);
  EXPECT_GT(Manager().TickCount(), ticks);
}

}  // namespace

namespace {

TEST_F(GameSceneTest, TheViewsOfTheBattleStateFollowTheirTable) {
  LoadMasterData();
  Open();
  ASSERT_TRUE(RunUntil([&] { return !GreetingSteps().empty(); }));
  TutorialManager* tutorial = Manager().SceneObjects().tutorialManager;
  ASSERT_NE(tutorial, nullptr);
  ASSERT_TRUE(tutorial->IsInitialized());
  EXPECT_EQ(tutorial->battleStageData, Manager().GetBattleStageData()) << "every battle start tells the tutorial";
  const MainGame::Reference<bool> battle = Manager().IsBattleView();
  const MainGame::Reference<bool> dialogs = Manager().IsPossibleOpenDialogView();
  struct Case {
    B state;
    bool battle, hudBattle, dialogs;
  };
  // Three views of one state: the manager's battle view is the widest, the HUD's and the
  // tutorial's are true in Battle alone, and dialogs are allowed in Direction, Battle and
  // NormalBattleClear. BattleClear, for example, is still battle for the manager but opens no
  // dialog.
  for (const Case& c : {Case{B::LoadResource, false, false, false}, Case{B::Direction, true, false, true},
                        Case{B::Battle, true, true, true}, Case{B::NormalBattleClear, true, false, true},
                        Case{B::GameStop, false, false, false}, Case{B::HeroDead, false, false, false},
                        Case{B::Timeup, false, false, false}, Case{B::BattleCancel, true, false, false},
                        Case{B::BattleClear, true, false, false}, Case{B::RankingBattleEnd, false, false, false}}) {
    Manager().SetBattleType(c.state);
    SCOPED_TRACE(MainGameManager::BattleTypeName(c.state));
    EXPECT_EQ(battle.Value(), c.battle);
    EXPECT_EQ(parts.hud->IsBattle().Value(), c.hudBattle);
    EXPECT_EQ(tutorial->IsBattle(), c.hudBattle);
    EXPECT_EQ(dialogs.Value(), c.dialogs);
    EXPECT_EQ(tutorial->IsPossibleTutorial(), c.dialogs);
  }
  Manager().SetBattleType(B::Battle);
  // The state stays Battle, for which the table above gives true, so the false that follows comes
  // from the hold alone.
  Manager().SetStopBattle(true);
  EXPECT_FALSE(battle.Value()) << "the tutorial's hold";
  Manager().SetStopBattle(false);
}

TEST_F(GameSceneTest, TheSpeedUpBoonGivesTheRateTwoAndTheSkillBonusAddsToIt) {
  LoadMasterData();
  Open();
  ASSERT_TRUE(RunUntil([&] { return !StartUpSteps().empty() && StartUpSteps().back() == "ScreenSize"; }));
  UserStatusManager& status = Player().GetUserStatusManager();
  MainGame::BattleUtility* utility = MainGame::BattleUtility::Current();
  ASSERT_NE(utility, nullptr);
  EXPECT_FLOAT_EQ(utility->Time().SpeedUpRate(), 1.5f);
  SpecialStatusData* boon = status.GetData(SpecialStatusType::SpeedUpPowerUp);
  ASSERT_NE(boon, nullptr);
  // The rate is computed again after each change: 1.5 at the start, 2.0 with one count of the
  // boon, and 2.0 + 0.5 = 2.5 once the skill bonus is set. The boon replaces the starting rate,
  // while the skill bonus is added on top.
  boon->AddCount(1);
  Manager().SetSpeedUpRate();
  EXPECT_FLOAT_EQ(utility->Time().SpeedUpRate(), 2.0f);
  status.SetSkillGameSpeedUp(0.5f);
  Manager().SetSpeedUpRate();
  EXPECT_FLOAT_EQ(utility->Time().SpeedUpRate(), 2.5f);
}

}  // namespace
