// The special battles' ends on the headless field, through a HUD that records what the
// flows ask of it (its fades and directions end at once) and hands the panel and the
// dungeon dialog to the game's own HUD: every end comes back to the normal stage with
// its entry fade; the ranking end holds the battle while its entry is out; the
// challenge dungeon pays by its level; a dungeon result flies its reward; an evolution
// goes on as soon as its assets are in, and a lost one brings its dialog back.
#include <string>
#include <vector>

#include "maingame/scene/flow/FlowFixture.h"
#include "screens/comrade/UIComradeStatusManager.h"
#include "screens/content/DungeonDialog.h"
#include "screens/content/UIDungeonManager.h"
#include "ui/icons/SelectStatusButton.h"
#include "platform/ui/Build.h"
#include "shell/CommonButton.h"
#include "ui/channels/ChannelButtonManager.h"
#include "ui/rewards/MoveUIIconController.h"
#include "state/characters/ComradeStatusController.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/SpecialStatusData.h"
#include "state/player/UserStatusManager.h"
#include "state/progression/DungeonDataController.h"
#include "state/progression/RankingBattleDataController.h"
#include "state/progression/RankingBattleStageData.h"

namespace flow_test {
namespace {

using Orvane::DungeonType;
using Orvane::StageType;
using Orvane::MainGame::FadeAnimation;
using Orvane::Utility::NumeralEx;

// Stands between the flow and the game's own HUD. Stage status, panel, timer and dungeon dialog
// calls go on to the inner HUD, so tests can inspect the real objects. Fades, directions and the
// remaining dialogs stop here, so no test waits for an animation.
class RecordingHud : public Orvane::MainGame::IBattleFlowHud {
 public:
  // The inner HUD is held by reference and not owned, so it must outlive this object.
  explicit RecordingHud(Orvane::MainGame::IBattleFlowHud& inner) : inner_(inner) {}
  // One entry per recorded call, in call order, with an enum value after a colon where there is
  // one. Tests read neighbours by index, so a new entry pushed between two existing ones can break
  // them.
  std::vector<std::string> calls;
  struct RankingDialog {
    // False when the flow passed a null score; the score field is then a default NumeralEx and
    // says nothing.
    bool hasScore;
    NumeralEx score;
    NumeralEx highScore;
  };
  std::vector<RankingDialog> rankingDialogs;
  std::vector<int32_t> errors;

  void SetStageStatus(Orvane::BattleStageData& data) override {
    calls.push_back("Stage:" + std::to_string(static_cast<int>(data.Type())));
    inner_.SetStageStatus(data);
  }
  void SetBattleStatusPanel(Orvane::BattleStageData& data, std::function<void()> onClick) override {
    calls.push_back("Panel");
    // The click handler is moved on, so it is the real panel that receives it and this class keeps
    // no copy.
    inner_.SetBattleStatusPanel(data, std::move(onClick));
  }
  void CloseBattleStatusPanel() override {
    calls.push_back("ClosePanel");
    inner_.CloseBattleStatusPanel();
  }
  // Passed on without an entry, so that timer updates can't come between two calls that a test
  // expects side by side.
  void TimerUpdate() override { inner_.TimerUpdate(); }
  platform::async::Sequence StartStageFadeAnimationSequence(FadeAnimation fade) override {
    calls.push_back("Fade:" + std::to_string(static_cast<int>(fade)));
    // The body awaits nothing, so once the sequence runs it finishes in one go and the flow can
    // carry on in the same frame.
    co_return;
  }
  void StartStageFadeAnimation(FadeAnimation fade, std::function<void()> callback) override {
    calls.push_back("FadeNoWait:" + std::to_string(static_cast<int>(fade)));
    // The callback runs before this function returns, so whatever it asks of the HUD is recorded
    // directly after this entry. An empty callback is accepted.
    if (callback) callback();
  }
  platform::async::Sequence StartTimeupAnimation() override {
    calls.push_back("Timeup");
    co_return;
  }
  platform::async::Sequence StageClearAnimation() override {
    calls.push_back("StageClear");
    co_return;
  }
  void OpenHeroDeadDialog(const Orvane::BattleStageData&, std::function<void()> callback) override {
    calls.push_back("HeroDead");
    if (callback) callback();
  }
  void OpenRankingBattleDialog(const NumeralEx* score, const NumeralEx& highScore) override {
    calls.push_back("RankingDialog");
    // The values are copied, so the tests can compare them long after the call that passed the
    // pointer and the reference has ended.
    rankingDialogs.push_back({score != nullptr, score != nullptr ? *score : NumeralEx(), highScore});
  }
  // Errors have their own list, so a failed entry doesn't shift the neighbours of the dialog's
  // entry in the calls.
  void OpenErrorDialog(int32_t errorCode) override { errors.push_back(errorCode); }
  Orvane::DungeonDialog* GetDungeonDialog() override { return inner_.GetDungeonDialog(); }

  // Index of the first equal entry at or after the given start, or -1 if there is none. The start
  // is used directly as an index, so it must not be negative.
  int Find(const std::string& call, int from = 0) const {
    for (int i = from; i < static_cast<int>(calls.size()); ++i)
      if (calls[i] == call) return i;
    return -1;
  }
  // The entry fade of the last normal stage started.
  std::string NormalEntry() const {
    // Starts at the last but one entry, so the entry after a match always exists. With Stage:1,
    // Panel, Stage:0, Fade:95 the search begins at index 2, matches at once and returns Fade:95.
    // Going backwards picks the return to the normal stage rather than an earlier one.
    for (int i = static_cast<int>(calls.size()) - 2; i >= 0; --i)
      if (calls[i] == "Stage:0") return calls[i + 1];
    return "(none)";
  }

 private:
  Orvane::MainGame::IBattleFlowHud& inner_;
};

// Spelled exactly as the recorder writes its awaited fades. In these tests the dungeon and
// evolution ends come back with the first, the ranking ends with the second.
const std::string kFadeIn = "Fade:95", kLeftIn = "Fade:5";

// The first object of that name below `root`, depth first.
platform::engine::GameObject* FindNamed(platform::engine::GameObject& root, const std::string& name) {
  for (size_t i = 0; i < root.ChildCount(); ++i) {
    platform::engine::GameObject* child = root.GetChild(i);
    if (child->Name() == name) return child;
    // A child's whole subtree is searched before its next sibling, so with duplicate names the
    // earlier branch wins even if its match lies deeper.
    if (platform::engine::GameObject* found = FindNamed(*child, name)) return found;
  }
  return nullptr;
}

// Shared set-up for the special battles. Tests call OpenRecorded first, since the other helpers
// read the game it opens.
class SpecialFlowTest : public FlowTest {
 protected:
  // A strong hero on the first normal stage, the recording HUD in front of the game's.
  void OpenRecorded() {
    Open(kStrong);
    // The recorder needs the HUD that Open creates, so it goes in afterwards. What the flow asked
    // for while opening is therefore not in the calls.
    hud = std::make_unique<RecordingHud>(sim->Hud());
    game->SetHud(hud.get());
    ASSERT_TRUE(RunUntil([&] { return OnStage(StageType::Normal) && game->GetBattleType() == BattleType::Battle; }, 10));
  }
  bool OnStage(StageType type) const {
    // The null check lets a wait poll this in frames where no stage is set.
    return game->GetBattleStageData() != nullptr && game->GetBattleStageData()->Type() == type;
  }
  // The stage type alone isn't enough: a battle type such as RankingBattleEnd, BattleClear or
  // BattleCancel doesn't count as running.
  bool Running(StageType type) const { return OnStage(type) && game->GetBattleType() == BattleType::Battle; }
  bool BackOnNormal() const { return Running(StageType::Normal); }
  // Every later wave passed over, so the next cleared wave is the last.
  void SkipToLastWave() const {
    Orvane::EnemyGroupData* next = nullptr;
    // GetNext is called for its effect on the stage, and the groups it hands out are dropped. Once
    // it returns false, the next StartNextGroup sequence finds no wave left and takes the winning
    // path.
    while (game->GetBattleStageData()->GetNext(next)) {
    }
  }
  // The game is given a plain pointer to this object, so detach it with SetHud(nullptr) before
  // resetting it while the game lives on.
  std::unique_ptr<RecordingHud> hud;
};

// Two scores must be kept apart here: the entry sends the stored best, while the dialog shows this
// run's own damage beside that best. The best of 1e30 is set far out of reach of a short run.
TEST_F(SpecialFlowTest, ARankingTimeUpBelowTheBestEntersTheBestAndComparesThisScoreWithIt) {
  OpenRecorded();
  auto& ranking = sim->Player().GetRankingBattleDataController();
  const NumeralEx best(1e30);
  ranking.SetScore(best);
  std::string sent;
  BattleType atEntry = BattleType::Initialize;
  game->rankingEntry = [&](const std::string&, int32_t, const std::string&, const NumeralEx& score,
                           Orvane::RankingClass, std::function<void(bool, int32_t)> done) {
    sent = score.ToNormalString();
    // Read inside the entry call, because the battle type has moved on by the time the test could
    // look from outside.
    atEntry = game->GetBattleType();
    // Answers at once with success, so this test never has an entry pending.
    done(true, 0);
  };
  game->ChallengeRankingBattle(1);
  ASSERT_TRUE(RunUntil([&] { return Running(StageType::Ranking); }, 5));
  sim->Run(2);
  // Copied before the time-up, since the stage data belongs to a stage that the return to normal
  // replaces.
  const NumeralEx score = static_cast<Orvane::RankingBattleStageData*>(game->GetBattleStageData())->TotalDamage();
  game->OnTimeUp();
  EXPECT_EQ(atEntry, BattleType::RankingBattleEnd) << "set before the hero falls";
  ASSERT_TRUE(RunUntil([&] { return BackOnNormal(); }, 10));
  EXPECT_EQ(sent, best.ToNormalString());
  EXPECT_TRUE(ranking.Score().Equals(best));
  ASSERT_EQ(hud->rankingDialogs.size(), 1u);
  EXPECT_TRUE(hud->rankingDialogs[0].hasScore);
  EXPECT_TRUE(hud->rankingDialogs[0].score.Equals(score));
  EXPECT_TRUE(hud->rankingDialogs[0].highScore.Equals(best));
  // The time-up animation plays once the entry is in, before the dialog.
  EXPECT_LT(hud->Find("Timeup"), hud->Find("RankingDialog"));
  EXPECT_EQ(hud->NormalEntry(), kLeftIn);
  EXPECT_EQ(game->GetRankingCounts().battles, 1);
}

// Keeps the reply to the entry back, so the test can look at the battle while it is pending, then
// answers with a failure.
TEST_F(SpecialFlowTest, ARankingWonHoldsTheBattleWhileItsEntryIsOutAndAFailedEntryKeepsTheScore) {
  OpenRecorded();
  std::function<void(bool, int32_t)> answer;
  // The callback is stored instead of called. Until the test calls it, the flow has to wait.
  game->rankingEntry = [&](const std::string&, int32_t, const std::string&, const NumeralEx&, Orvane::RankingClass,
                           std::function<void(bool, int32_t)> done) { answer = std::move(done); };
  game->ChallengeRankingBattle(1);
  ASSERT_TRUE(RunUntil([&] { return Running(StageType::Ranking); }, 5));
  sim->Run(1);
  auto* status = Panel().GetRankingBattleStatus();
  ASSERT_TRUE(status->IsActive());
  SkipToLastWave();
  // Starts the step that follows a cleared wave by hand. With no wave left it gets as far as
  // sending the entry before a single frame is run, as the next two checks show.
  game->StartBattleProgressSequence(game->RankingBattleStartNextGroup(), BattleType::Battle);
  EXPECT_EQ(game->GetBattleType(), BattleType::RankingBattleEnd);
  ASSERT_TRUE(answer) << "the entry is out";
  // Timer and tick count are taken before more time is run, so equality afterwards shows that both
  // stood still.
  const float timer = status->BattleTimer();
  const int64_t ticks = game->TickCount();
  sim->Run(1);
  EXPECT_EQ(status->BattleTimer(), timer) << "the panel's timer stands";
  EXPECT_EQ(game->TickCount(), ticks) << "so does the battle";
  EXPECT_TRUE(status->IsActive()) << "the panel stays until the dialog";
  // Neither the time-up nor the hero's death records the score again.
  game->OnTimeUp();
  Hero()->Defeat();
  // Cancelling is tried as well. All three ways out arrive while the entry is pending, and the
  // battle type and the count of battles must stay as they are.
  game->PressCancelChallengeRanking();
  sim->Frame();
  EXPECT_EQ(game->GetBattleType(), BattleType::RankingBattleEnd);
  EXPECT_EQ(game->GetRankingCounts().battles, 1);
  // A refused entry still ends the battle: the code reaches the error dialog, the score is kept as
  // the player's own, and the ranking dialog opens once.
  answer(false, 40010);
  ASSERT_TRUE(RunUntil([&] { return BackOnNormal(); }, 10));
  EXPECT_EQ(hud->errors, std::vector<int32_t>{40010});
  EXPECT_TRUE(sim->Player().GetRankingBattleDataController().Score().Equals(game->GetRankingCounts().lastScore));
  EXPECT_EQ(game->GetRankingCounts().battles, 1);
  EXPECT_EQ(hud->rankingDialogs.size(), 1u);
  const int dialog = hud->Find("RankingDialog");
  // Here the field fades before the panel closes. The challenge dungeon's end has the opposite
  // order, so the two can't share one expectation.
  EXPECT_EQ(hud->calls[dialog + 1], "Fade:96");
  EXPECT_EQ(hud->calls[dialog + 2], "ClosePanel");
  EXPECT_EQ(hud->NormalEntry(), kLeftIn);
}

// Runs all four pairings of ending and stored best, each on a game of its own.
TEST_F(SpecialFlowTest, TheChallengeDungeonPaysByItsLevelOnDeathOrTimeUpAndKeepsOnlyAHigherDamage) {
  struct Case {
    bool timeUp;
    bool beatsBest;
  };
  for (Case c : {Case{false, true}, Case{true, true}, Case{false, false}, Case{true, false}}) {
    SCOPED_TRACE(std::string(c.timeUp ? "time-up" : "death") + (c.beatsBest ? ", new best" : ", below the best"));
    OpenRecorded();
    Orvane::PlayerDataManager& player = sim->Player();
    ASSERT_TRUE(player.AddItem(300009, Orvane::Utility::IntegerEx(1), Orvane::PaymentType::Free));
    auto& controller = player.GetDungeonDataController();
    // The run adds at least 5000 damage, so a best of 1 is sure to be beaten, while 1e300 stands
    // for one that is not.
    const NumeralEx best(c.beatsBest ? 1.0 : 1e300);
    controller.SetChallengeDungeonHighestDamage(best, 1);
    Orvane::DungeonData* challenge = controller.GetStatusData(DungeonType::ChallengeDungeon);
    ASSERT_NE(challenge, nullptr);
    // Read before the run starts, so the result is compared with the level as it was chosen.
    const int32_t level = challenge->SelectLevel();
    game->ChallengeDungeon(*challenge);
    ASSERT_TRUE(RunUntil([&] { return Running(StageType::Dungeon); }, 5));
    auto* run = static_cast<Orvane::DungeonBattleStageData*>(game->GetBattleStageData());
    run->AddDamage(NumeralEx(5000));
    if (c.timeUp)
      game->OnTimeUp();
    else
      Hero()->Defeat();
    // Taken after the ending, so that it is the final total, but before any frame runs, because
    // the return to normal replaces this stage and the pointer must not be used after that.
    const NumeralEx damage = run->TotalDamage();
    ASSERT_TRUE(RunUntil([&] { return BackOnNormal(); }, 10));
    const auto& result = game->LastDungeonResult();
    EXPECT_EQ(result.outcome, c.timeUp ? "time-up" : "defeat");
    EXPECT_EQ(result.level, level);
    EXPECT_EQ(result.ticketsSpent, 1);
    // The expected reward is worked out from the level alone and rounded down. The damage has no
    // part in it, so all four cases expect the same rule.
    EXPECT_TRUE(result.granted.Equals(NumeralEx::Floor(controller.GetRewardValue(DungeonType::ChallengeDungeon, level))));
    EXPECT_TRUE(NumeralEx(controller.ChallengeDungeonHighestDamage()).Equals(c.beatsBest ? damage : best));
    // Compares two truths: the time-up direction must be there after a time-up and missing after a
    // death.
    EXPECT_EQ(hud->Find("Timeup") >= 0, c.timeUp);
    // Both searches start at the dungeon's own stage entry, so a fade recorded on the way in can't
    // be taken for the one on the way out.
    EXPECT_LT(hud->Find("ClosePanel", hud->Find("Stage:1")), hud->Find("Fade:96", hud->Find("Stage:1")));
    Orvane::DungeonDialog* dialog = sim->Hud().GetDungeonDialog();
    ASSERT_NE(dialog, nullptr);
    // Searching backwards from position 0 can match at the very start only, so a result of 0 means
    // the line begins with this text. Whatever follows it is left open.
    EXPECT_EQ(dialog->Line().rfind("Total damage: " + damage.ToString(), 0), 0u) << dialog->Line();
    EXPECT_EQ(hud->NormalEntry(), kFadeIn);
    // The order matters: the game lets go of the recorder, the recorder goes before the HUD it
    // refers to, and the save is removed last so that the next case doesn't load this run's
    // progress.
    game->SetHud(nullptr);
    hud.reset();
    sim.reset();
    fs::remove_all(save);
  }
}

// Plays a real clear with the strong hero, then follows the reward from the saved quantity to the
// shown one.
TEST_F(SpecialFlowTest, AGoldDungeonClearShowsItsResultAndItsRewardFliesToTheShownAmountOnClose) {
  OpenRecorded();
  Orvane::PlayerDataManager& player = sim->Player();
  ASSERT_TRUE(player.AddItem(300005, Orvane::Utility::IntegerEx(1), Orvane::PaymentType::Free));
  Orvane::DungeonData* gold = player.GetDungeonDataController().GetStatusData(DungeonType::GoldDungeon);
  ASSERT_NE(gold, nullptr);
  game->ChallengeDungeon(*gold);
  ASSERT_TRUE(RunUntil([&] { return game->LastDungeonResult().settled; }, 90)) << "the first level falls in time";
  ASSERT_TRUE(RunUntil([&] { return BackOnNormal(); }, 10));
  const auto& result = game->LastDungeonResult();
  EXPECT_EQ(result.outcome, "clear");
  EXPECT_EQ(hud->NormalEntry(), kFadeIn);
  const int clear = hud->Find("StageClear");
  // Must hold before the next lines, since a missing entry gives -1 and they would then look at
  // the start of the list.
  ASSERT_GE(clear, 0);
  EXPECT_EQ(hud->calls[clear + 1], "Fade:96");
  EXPECT_EQ(hud->calls[clear + 2], "ClosePanel");
  Orvane::DungeonDialog* dialog = sim->Hud().GetDungeonDialog();
  ASSERT_TRUE(dialog->GetGameObject().ActiveSelf()) << "open over the normal stage";
  EXPECT_EQ(dialog->Line().rfind("Level 1\n", 0), 0u) << dialog->Line();
  Orvane::ItemStatusData* item = player.GetItemStatusController().GetItemStatusData(result.rewardItemId);
  ASSERT_NE(item, nullptr);
  // The part of the saved quantity not shown yet. With 120 saved and 20 shown the gap is 100, and
  // a reward of up to 100 can still be on its way.
  auto gap = [&] { return NumeralEx(item->RealQuantity()) - NumeralEx(item->Quantity()); };
  const NumeralEx before = gap();
  // Taken before the icons are watched, so the rise is measured over the whole flight.
  const NumeralEx shownBefore(item->Quantity());
  EXPECT_GE(before.GetValueD(), result.granted.GetValueD()) << "saved at the clear, shown as the icons land";
  // The normal stage's drops go on meanwhile, through their own controllers: the
  // result's icons are the gold counter's.
  platform::ui::Node goldIcons = platform::ui::Node(sim->Hud().GetGameObject()).Find("IconControllers/GoldIcons");
  ASSERT_TRUE(goldIcons);
  auto* flights = goldIcons.Object().GetComponent<Orvane::MoveUIIconController>();
  ASSERT_NE(flights, nullptr);
  auto inFlight = [&] {
    bool any = false;
    // The flag only ever turns true, so a single moving icon is enough whatever the order of the
    // visit.
    flights->ExecutionUseObject([&](Orvane::MoveUIIcon* icon) { any = any || icon->IsMovement(); });
    return any;
  };
  // The take-off has to be seen first. Without this wait, the next one could succeed before any
  // icon had started.
  EXPECT_TRUE(RunUntil(inFlight, 2)) << "the result's icons take off";
  EXPECT_TRUE(RunUntil([&] { return !inFlight(); }, 5)) << "and land";
  // At least, not exactly: the normal stage is running again and its gold may raise the shown
  // amount too.
  EXPECT_GE((NumeralEx(item->Quantity()) - shownBefore).GetValueD(), result.granted.GetValueD())
      << "the landed icons raised the shown amount by the reward";
  EXPECT_TRUE(dialog->GetGameObject().ActiveSelf()) << "while the result is open";
  dialog->Button()->OnClick();
  EXPECT_TRUE(RunUntil([&] { return !dialog->GetGameObject().ActiveSelf(); }, 3));
}

// The result and the jump use the same dialog one after the other, so the test tells them apart by
// the line shown.
TEST_F(SpecialFlowTest, AClearThatJumpsLevelsOpensTheJumpDialogOnTheCentredPanelAfterTheResult) {
  OpenRecorded();
  Orvane::PlayerDataManager& player = sim->Player();
  ASSERT_TRUE(player.AddItem(300005, Orvane::Utility::IntegerEx(1), Orvane::PaymentType::Free));
  player.GetUserStatusManager().GetData(Orvane::SpecialStatusType::DungeonJump)->AddCount(3600);
  Orvane::DungeonData* gold = player.GetDungeonDataController().GetStatusData(DungeonType::GoldDungeon);
  ASSERT_NE(gold, nullptr);
  // The set-up needs a level that has not been cleared yet; this guards against starting data that
  // no longer gives one.
  ASSERT_GT(gold->SelectLevel(), gold->ClearMaxLevel());
  game->ChallengeDungeon(*gold);
  ASSERT_TRUE(RunUntil([&] { return Running(StageType::Dungeon); }, 5));
  auto* run = static_cast<Orvane::DungeonBattleStageData*>(game->GetBattleStageData());
  // No frame runs between here and the forced end of the run, so the hero can't land a hit that
  // would change this.
  ASSERT_TRUE(run->IsSingleBlow()) << "no enemy has survived a hit yet";
  // A blow that would have felled the next levels' bosses.
  run->SetMaxDamage(NumeralEx(1e300));
  SkipToLastWave();
  // The result, the dialog and the centred panel are all checked right after this call, without a
  // frame in between.
  game->StartBattleProgressSequence(game->DungeonStartNextGroup(), BattleType::Battle);
  ASSERT_TRUE(game->LastDungeonResult().jumped);
  Orvane::DungeonDialog* dialog = sim->Hud().GetDungeonDialog();
  ASSERT_TRUE(dialog->GetGameObject().ActiveSelf());
  EXPECT_EQ(dialog->Line().rfind("Level 1\n", 0), 0u) << "the result first: " << dialog->Line();
  Orvane::UIDungeonManager* channel = nullptr;
  for (platform::engine::Behaviour* b : sim->Hud().ChannelManagers())
    if (auto* d = dynamic_cast<Orvane::UIDungeonManager*>(b)) channel = d;
  ASSERT_NE(channel, nullptr);
  // The cast gives null if the centred object is another kind of panel, so the next check covers
  // both a missing and a wrong one.
  auto* panel = dynamic_cast<Orvane::DungeonLevelSelectPanel*>(channel->Content().Central());
  ASSERT_NE(panel, nullptr) << "the list is centred on the gold dungeon's level selection";
  EXPECT_EQ(panel->GetDungeonType(), DungeonType::GoldDungeon);
  EXPECT_EQ(panel->PanelLevel(), 1);
  // Closing the result is what brings up the jump text, in the dialog that stays open.
  dialog->Button()->OnClick();
  ASSERT_TRUE(RunUntil([&] { return dialog->Line() == "Level jump from 1"; }, 3)) << dialog->Line();
  EXPECT_TRUE(dialog->GetGameObject().ActiveSelf());
  // The return to the normal stage doesn't wait for the jump dialog to be closed.
  ASSERT_TRUE(RunUntil([&] { return BackOnNormal(); }, 5));
  EXPECT_EQ(hud->NormalEntry(), kFadeIn);
}

// Goes through the channel's own button rather than calling the game, so it also covers the link
// between the two.
TEST_F(SpecialFlowTest, TheDungeonChannelStartsARunFromItsBannerAndClosesOnTheStart) {
  OpenRecorded();
  Orvane::PlayerDataManager& player = sim->Player();
  ASSERT_TRUE(player.AddItem(300005, Orvane::Utility::IntegerEx(1), Orvane::PaymentType::Free));
  Orvane::ChannelButtonManager* bar = sim->Hud().ChannelBar();
  bar->ForceChangeChannel(Orvane::ChannelType::Dungeon, -1, -1);
  Orvane::UIDungeonManager* channel = nullptr;
  for (platform::engine::Behaviour* b : sim->Hud().ChannelManagers())
    if (auto* d = dynamic_cast<Orvane::UIDungeonManager*>(b)) channel = d;
  ASSERT_NE(channel, nullptr);
  EXPECT_TRUE(channel->Content().GetGameObject().ActiveInHierarchy());
  Orvane::MainGame::UIDungeon::DungeonPanel* gold = channel->Content().PanelOf(DungeonType::GoldDungeon);
  ASSERT_NE(gold, nullptr);
  ASSERT_NE(gold->StartButton(), nullptr);
  gold->StartButton()->OnClick();
  // The start first cancels the normal battle. Waiting for that moment lets the next checks see
  // that the channel has closed before the dungeon is running.
  ASSERT_TRUE(RunUntil([&] { return game->GetBattleType() == BattleType::BattleCancel; }, 1));
  // Closing doesn't leave the bar without a channel: it goes back to LevelUpStatus.
  EXPECT_EQ(sim->Hud().OpenChannel(), Orvane::ChannelType::LevelUpStatus) << "the channel closed first";
  EXPECT_FALSE(channel->Content().GetGameObject().ActiveInHierarchy());
  ASSERT_TRUE(RunUntil([&] { return Running(StageType::Dungeon); }, 5));
  EXPECT_EQ(static_cast<Orvane::DungeonBattleStageData*>(game->GetBattleStageData())->GetDungeonType(),
            DungeonType::GoldDungeon);
  EXPECT_FALSE(sim->Hud().IsChannelButtonActive()) << "the bar is locked during the run";
  EXPECT_TRUE(Panel().GetDungeonBattleStatus()->IsActive());
}

TEST_F(SpecialFlowTest, TheRankingDialogsStarterRunsTheRankingBattle) {
  OpenRecorded();
  platform::engine::GameObject* dialog = FindNamed(sim->Hud().GetGameObject(), "RankingBattleDialog");
  ASSERT_NE(dialog, nullptr);
  // The dialog's press pays and draws the stage against the league server; the stage it
  // hands on runs here.
  ASSERT_TRUE(sim->Hud().StartRankingBattle());
  sim->Hud().StartRankingBattle()(1);
  ASSERT_TRUE(RunUntil([&] { return Running(StageType::Ranking); }, 5));
  EXPECT_TRUE(Panel().GetRankingBattleStatus()->IsActive());
}

// Adds a started evolution quest to the recorded game. The comrade and channel pointers refer to
// objects of the current sim, so StartQuest has to be called again after a sim is replaced.
class EvolutionFlowTest : public SpecialFlowTest {
 protected:
  // The first comrade with a quest for its next evolution, the quest started.
  void StartQuest() {
    OpenRecorded();
    // Taken by reference, so the stored pointer refers to the player's own data and later shows
    // the new evolution count.
    for (Orvane::ComradeStatusData& c : sim->Player().GetComradeStatusController().ComradeStatusDataList())
      if (sim->Player().GetComradeStatusController().GetEvolutionQuestBattleStageData(c.Type(), c.EvolutionCount() + 1)) {
        comrade = &c;
        break;
      }
    ASSERT_NE(comrade, nullptr);
    before = comrade->EvolutionCount();
    for (platform::engine::Behaviour* b : sim->Hud().ChannelManagers())
      if (auto* c = dynamic_cast<Orvane::UIComradeStatusManager*>(b)) channel = c;
    ASSERT_NE(channel, nullptr);
    // Cleared so that the positions checked below, and in the tests, belong to the quest.
    hud->calls.clear();
    // As the channel's quest button starts it.
    channel->OnStartQuest()(*comrade, before + 1);
    ASSERT_TRUE(RunUntil([&] { return Running(StageType::ComradeEvolution); }, 5));
    // The two entries must be direct neighbours: with the panel at 0 the fade has to be at 1.
    EXPECT_EQ(hud->Find("Panel"), hud->Find("Fade:96") - 1) << "the panel opens, then the field fades";
  }
  Orvane::ComradeStatusData* comrade = nullptr;
  Orvane::UIComradeStatusManager* channel = nullptr;
  int32_t before = 0;
};

TEST_F(EvolutionFlowTest, AWonQuestEvolvesTheComradeAtOnceWhenNothingIsLoadingAndReturnsToTheNormalStage) {
  StartQuest();
  SkipToLastWave();
  // Everything up to the evolution happens inside this call, so the checks below deliberately run
  // no frame first.
  game->StartBattleProgressSequence(game->ComradeEvolutionBattleStartNextGroup(), BattleType::Battle);
  // Nothing queued and the HUD's directions done at once: no frame between.
  EXPECT_EQ(comrade->EvolutionCount(), before + 1);
  EXPECT_EQ(channel->Content().EvolvedComrade(), comrade);
  // The direction gets the count from before the evolution, the comrade already has the new one: 0
  // here goes with 1 there.
  EXPECT_EQ(channel->Content().LastEvolutionCount(), before);
  EXPECT_EQ(game->GetBattleType(), BattleType::BattleClear);
  // The dialog must stay shut while the evolution direction is open; it comes back when that is
  // closed further down.
  EXPECT_EQ(channel->EvolutionDialogOpens(), 0);
  ASSERT_TRUE(RunUntil([&] { return BackOnNormal(); }, 5));
  EXPECT_EQ(hud->NormalEntry(), kFadeIn);
  channel->Content().CloseEvolutionAnimation();
  EXPECT_EQ(channel->EvolutionDialogOpens(), 1) << "closing the direction brings the dialog back";
}

// The three ways to leave a quest without winning share one outcome, but differ in the directions
// they play.
TEST_F(EvolutionFlowTest, ALostOrCancelledQuestReopensTheEvolutionDialogAndEvolvesNothing) {
  for (int way = 0; way < 3; ++way) {
    SCOPED_TRACE(way == 0 ? "death" : way == 1 ? "time-up" : "cancel");
    StartQuest();
    if (way == 0) Hero()->Defeat();
    if (way == 1) game->OnTimeUp();
    if (way == 2) game->PressCancelChallengeComradeEvolution();
    ASSERT_TRUE(RunUntil([&] { return BackOnNormal(); }, 10));
    // Exactly one, as each pass has a new sim and the count starts afresh with it.
    EXPECT_EQ(channel->EvolutionDialogOpens(), 1);
    EXPECT_EQ(comrade->EvolutionCount(), before);
    // A time-up brings the hero's death dialog as well as its own animation, so only the cancel
    // goes without it.
    EXPECT_EQ(hud->Find("HeroDead") >= 0, way != 2);
    EXPECT_EQ(hud->Find("Timeup") >= 0, way == 1);
    EXPECT_EQ(hud->NormalEntry(), kFadeIn);
    EXPECT_TRUE(sim->Hud().IsChannelButtonActive()) << "the bar unlocks with the panel";
    // Same order as in the challenge dungeon's loop. The next StartQuest then opens a fresh game
    // and sets the comrade, channel and count anew.
    game->SetHud(nullptr);
    hud.reset();
    sim.reset();
    fs::remove_all(save);
  }
}

}  // namespace
}  // namespace flow_test
