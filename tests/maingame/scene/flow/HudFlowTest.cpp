// The normal flows through the HUD: the fades, the boss entrance, the stage-clear
// banner, the time-up and the defeat direction awaited to their ends, the panel's calls,
// and a replaced flow whose battle start was loading.
#include <string>
#include <vector>

#include "maingame/scene/flow/FlowFixture.h"
#include "platform/async/Waits.h"

namespace flow_test {
namespace {

using Orvane::MainGame::FadeAnimation;

// Each direction lasts `frames` frames; every call is recorded in order.
class TimedHud : public Orvane::MainGame::IBattleFlowHud {
 public:
  // Holds call names with their argument after a colon, in call order. The tests compare
  // neighbouring indices, so recording one more method shifts what they check.
  std::vector<std::string> calls;
  int frames = 3;
  int running = 0;

  void SetStageStatus(Orvane::BattleStageData&) override { calls.push_back("SetStageStatus"); }
  void SetBattleStatusPanel(Orvane::BattleStageData&, std::function<void()>) override {
    calls.push_back("SetBattleStatusPanel");
  }
  void CloseBattleStatusPanel() override { calls.push_back("CloseBattleStatusPanel"); }
  platform::async::Sequence StartStageFadeAnimationSequence(FadeAnimation fade) override {
    calls.push_back("Fade:" + std::to_string(static_cast<int>(fade)));
    co_await Take();
  }
  void StartStageFadeAnimation(FadeAnimation fade, std::function<void()> callback) override {
    calls.push_back("FadeNoWait:" + std::to_string(static_cast<int>(fade)));
    // The callback runs inside the call, before a frame passes, so a caller that goes on from it
    // treats the fade as over at once.
    if (callback) callback();
  }
  platform::async::Sequence StartBossAppearanceDirectionSequence(Orvane::EnemyType,
                                                                 std::shared_ptr<platform::rig::RigDataAsset>,
                                                                 std::vector<Orvane::RarityType> rarities,
                                                                 std::function<void()> onStartBackgroundFade) override {
    calls.push_back("Boss:" + std::to_string(rarities.size()));
    co_await Take();
    // Runs after the wait, so the background fade is asked for at the end of the entrance and not
    // at its start.
    if (onStartBackgroundFade) onStartBackgroundFade();
  }
  platform::async::Sequence StartTimeupAnimation() override {
    calls.push_back("Timeup");
    co_await Take();
  }
  platform::async::Sequence StageClearAnimation() override {
    calls.push_back("StageClear");
    co_await Take();
  }
  // The callback is dropped, so the dialog gives no answer here and the flow has to go on by
  // itself.
  void OpenHeroDeadDialog(const Orvane::BattleStageData&, std::function<void()>) override {
    calls.push_back("HeroDead");
  }
  void FlySacredBox(Orvane::RarityType, platform::engine::Vector2) override { calls.push_back("FlySacredBox"); }

  // The index of the first call after `from` equal to `call`; -1 when none.
  int Find(const std::string& call, int from = 0) const {
    for (int i = from; i < static_cast<int>(calls.size()); ++i)
      if (calls[i] == call) return i;
    return -1;
  }

 private:
  // The wait shared by the awaited directions. With `frames` at 3 the caller resumes after three
  // NextFrame waits; at 0 it would not wait. The loop reads `frames` on each pass, so a change
  // also reaches a direction already running.
  platform::async::Sequence Take() {
    ++running;
    for (int i = 0; i < frames; ++i) co_await platform::async::NextFrame();
    --running;
  }
};

// The number is the FadeAnimation value as TimedHud prints it, so renumbering that enum breaks
// these strings. "FadeNoWait:5" further down is the same fade as kLeftIn, started without waiting.
const std::string kFadeIn = "Fade:95", kFadeOut = "Fade:96", kRightOut = "Fade:4", kLeftIn = "Fade:5";

class HudFlowTest : public FlowTest {
 protected:
  void OpenWithHud(const SaveRecipe& recipe) {
    Open(recipe);
    // Set after Open, so whatever the game did inside Open is not in `calls`.
    game->SetHud(&hud);
  }
  TimedHud hud;
};

TEST_F(HudFlowTest, AClearPlaysTheBannerThenFadesOutRightAndTheNextStageEntersFromTheLeft) {
  OpenWithHud(kStrong);
  const int32_t first = Stages().StageId();
  ASSERT_TRUE(RunUntil([&] { return Stages().StageId() == first + 1 && game->GetBattleType() == BattleType::Battle; },
                       120));
  const int clear = hud.Find("StageClear");
  ASSERT_GE(clear, 0);
  // Searching from one place before the banner and expecting exactly that index proves the two
  // calls are neighbours.
  EXPECT_EQ(hud.Find("CloseBattleStatusPanel", clear > 0 ? clear - 1 : 0), clear - 1) << "the panel closes first";
  EXPECT_EQ(hud.Find(kRightOut, clear), clear + 1);
  const int next = hud.Find("SetStageStatus", clear);
  ASSERT_GT(next, clear);
  EXPECT_EQ(hud.Find(kLeftIn, next), next + 1) << "the next stage's first wave enters from the left";
  // The boss before it: a right-out, the panel, the entry fade not waited for, then
  // the entrance.
  const int boss = hud.Find("Boss:0");
  // The checks below reach back three entries, so an index under 3 must stop the test here.
  ASSERT_GE(boss, 3);
  ASSERT_LT(boss, clear);
  EXPECT_EQ(hud.calls[boss - 1], "FadeNoWait:5");
  EXPECT_EQ(hud.calls[boss - 2], "SetBattleStatusPanel");
  EXPECT_EQ(hud.calls[boss - 3], kRightOut);
}

TEST_F(HudFlowTest, TheTimeUpAndTheDefeatDirectionsAreAwaitedBeforeTheStageRestarts) {
  OpenWithHud(kStrong);
  ASSERT_TRUE(RunUntil([&] { return OnBossWave(); }, 60));
  // Emptied so that the comparisons below see only what the time-up causes.
  hud.calls.clear();
  // Longer than the 20 frames stepped below, so the animation is still running when the list is
  // compared again.
  hud.frames = 30;
  game->OnTimeUp();
  EXPECT_EQ(game->GetBattleType(), BattleType::Timeup);
  // No frame has run since OnTimeUp, so the direction must have started inside that call.
  ASSERT_EQ(hud.calls, std::vector<std::string>{"Timeup"});
  for (int i = 0; i < 20; ++i) sim->Frame();
  EXPECT_EQ(hud.calls, std::vector<std::string>{"Timeup"}) << "the defeat waits for the animation";
  ASSERT_TRUE(RunUntil([&] { return hud.Find("HeroDead") >= 0; }, 5));
  EXPECT_EQ(hud.calls[hud.Find("HeroDead") + 1], kFadeOut);
  ASSERT_TRUE(RunUntil([&] { return hud.Find("SetStageStatus") >= 0; }, 5));
  EXPECT_EQ(game->GetBattleType(), BattleType::Battle);
  EXPECT_TRUE(Stages().IsLoop());
}

TEST_F(HudFlowTest, AFlowReplacingALoadingBattleStartIsNeverDisturbedByIt) {
  OpenWithHud(kStrong);
  ASSERT_TRUE(RunUntil([&] { return game->GetBattleType() == BattleType::Battle; }, 10));
  hud.frames = 1;
  game->PressChallengeBoss();
  ASSERT_TRUE(RunUntil([&] { return game->GetBattleType() == BattleType::LoadResource; }, 2));
  // Taken while the challenge is still loading. A start that went on after being replaced would
  // raise this count.
  const int64_t started = game->Counts().stagesStarted;
  // The hero's death outranks the loading start and waits 2 s.
  game->OnDeadlyHero();
  EXPECT_EQ(game->GetBattleType(), BattleType::HeroDead);
  // These frames fall inside the two-second wait of the defeat, so a change of state here would
  // come from the replaced start.
  for (int i = 0; i < 60; ++i) {
    sim->Frame();
    ASSERT_EQ(game->GetBattleType(), BattleType::HeroDead) << "frame " << i;
  }
  EXPECT_EQ(game->Counts().stagesStarted, started) << "the replaced start set no wave";
  ASSERT_TRUE(RunUntil([&] { return game->Counts().stagesStarted == started + 1; }, 5));
  EXPECT_NE(Run()->DataType(), Orvane::NormalBattleStageData::StageDataType::BossOnly)
      << "the defeat's own start, not the challenge's";
}

}  // namespace
}  // namespace flow_test
