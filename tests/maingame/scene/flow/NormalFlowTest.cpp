// The normal stage's flows on saves made as the game makes them: waves, the boss, the
// clear and the next stage; defeats by a normal wave and by the boss; the time-up;
// the camera limit; the sacred boxes of a first clear; the arbitration of the flows.
#include <set>

#include "battle/core/MoveCamera.h"
#include "battle/core/BattleUtility.h"
#include "maingame/scene/flow/FlowFixture.h"
#include "platform/async/Sequence.h"
#include "platform/async/Waits.h"
#include "state/characters/SacredTreasureStatusController.h"

namespace flow_test {
namespace {

TEST_F(FlowTest, WavesThenTheBossThenTheClearLeadToTheNextStage) {
  Open(kStrong);
  ASSERT_EQ(Stages().StageId(), 1);
  // Seeded with the current state because the predicate compares with back(). It samples the state
  // at its own calls and stores changes only, so a long state gives one entry.
  std::vector<BattleType> states{game->GetBattleType()};
  std::set<int32_t> wavesSeen;
  bool timerRanInBoss = false;
  ASSERT_TRUE(RunUntil(
      [&] {
        if (game->GetBattleType() != states.back()) states.push_back(game->GetBattleType());
        // The stage filter keeps the waves of stage 2 out of the set, since the predicate still
        // runs while that stage is starting.
        if (Run() != nullptr && Run()->Stage() == 1) wavesSeen.insert(Run()->Index());
        // Being active is not enough: the time left must be below the full boss time, so a timer
        // that was started but stands still leaves the flag false.
        if (OnBossWave()) timerRanInBoss |= BossTimer().IsActive() && BossTimer().BattleTimer() < Run()->BossBattleTime();
        // The state is part of the condition because the expected list ends with LoadResource and
        // Battle; stopping on the stage id alone could cut these off.
        return Stages().StageId() == 2 && game->GetBattleType() == BattleType::Battle;
      },
      240))
      << "stage " << Stages().StageId();
  const auto& counts = game->Counts();
  EXPECT_EQ(counts.bossesWon, 1);
  EXPECT_EQ(counts.bossesLost, 0);
  // The stage just cleared, one behind StageId, which has already moved on to 2.
  EXPECT_EQ(Stages().MaxStageId(), 1);
  EXPECT_FALSE(Stages().IsLoop());
  EXPECT_EQ(wavesSeen.size(), 4u) << "three normal waves and the boss";
  EXPECT_TRUE(timerRanInBoss) << "the boss timer counts while the boss wave runs";
  // Start, the waves, the boss wave after a pause and its entrance, the clear, the next
  // start.
  const std::vector<BattleType> expected{BattleType::Direction,         BattleType::Battle,  BattleType::GameStop,
                                         BattleType::Direction,         BattleType::Battle,  BattleType::NormalBattleClear,
                                         BattleType::LoadResource,      BattleType::Battle};
  std::vector<BattleType> seen;
  // Drops a LoadResource only while the list is empty, since the loading before the first
  // Direction may or may not be sampled. The one between the clear and the next battle comes later
  // and is kept.
  for (BattleType t : states)
    if (t != BattleType::LoadResource || !seen.empty()) seen.push_back(t);
  EXPECT_EQ(seen, expected);
}

TEST_F(FlowTest, ADefeatByANormalWaveGoesBackOneStageIntoLoopMode) {
  // Two stages cleared put the player on stage 3, with a hero too weak for its normal waves. The
  // defeat then leads from 3 to 2.
  Open(SaveRecipe{.stagesCleared = 2});
  ASSERT_EQ(Stages().StageId(), 3);
  ASSERT_TRUE(RunUntil([&] { return game->GetBattleType() == BattleType::HeroDead; }, 120));
  // Read while the state is still HeroDead, so this is the run that was lost and not the one that
  // replaces it.
  EXPECT_FALSE(Run()->IsBoss());
  ASSERT_TRUE(RunUntil([&] { return game->GetBattleType() == BattleType::Battle; }, 10));
  EXPECT_EQ(Stages().StageId(), 2);
  EXPECT_TRUE(Stages().IsLoop());
  EXPECT_EQ(Run()->DataType(), Orvane::NormalBattleStageData::StageDataType::NormalLoop);
  EXPECT_EQ(game->Counts().bossesLost, 0);
}

TEST_F(FlowTest, ANewPlayerBeatenAtTheFirstStageStaysThere) {
  Open(kNew);
  ASSERT_TRUE(RunUntil([&] { return game->GetBattleType() == BattleType::Battle && Hero()->IsAlive(); }, 10));
  Hero()->Defeat();
  // No frame runs between the defeat and this check: the death event must change the state within
  // the Defeat call.
  ASSERT_EQ(game->GetBattleType(), BattleType::HeroDead);
  ASSERT_TRUE(RunUntil([&] { return game->GetBattleType() == BattleType::Battle; }, 10));
  // The step back that leads from stage 3 to 2 has nowhere to go from 1, so the id stays while
  // loop mode is still switched on.
  EXPECT_EQ(Stages().StageId(), 1);
  EXPECT_TRUE(Stages().IsLoop());
}

TEST_F(FlowTest, DefeatAndTimeUpAtTheBossStayOnTheStage) {
  for (bool timeUp : {false, true}) {
    SCOPED_TRACE(timeUp ? "time-up" : "death");
    Open(kStrong);
    ASSERT_TRUE(RunUntil([&] { return OnBossWave(); }, 120));
    int deaths = 0;
    // The listener holds a reference to this pass's counter, which is why the simulation is reset
    // before the pass ends.
    Hero()->OnSoldierDeadCallback.Add([&](Orvane::MainGame::SoldierUnitBase&) { ++deaths; });
    if (timeUp) {
      game->OnTimeUp();
      EXPECT_EQ(deaths, 1) << "the time-up defeats the hero";
      // The hero's death raised its event: refused, the time-up flow still runs.
      EXPECT_EQ(game->GetBattleType(), BattleType::Timeup);
    } else {
      Hero()->Defeat();
      EXPECT_EQ(game->GetBattleType(), BattleType::HeroDead);
    }
    ASSERT_TRUE(RunUntil([&] { return game->GetBattleType() == BattleType::Battle; }, 10));
    EXPECT_EQ(Stages().StageId(), 1);
    EXPECT_TRUE(Stages().IsLoop());
    // One loss for either cause: the time-up also kills the hero, and that death must not be
    // counted as a second defeat.
    EXPECT_EQ(game->Counts().bossesLost, 1);
    EXPECT_NE(Hero()->State(), Orvane::MainGame::SoldierUnitBase::UnitState::Dead);
    // The simulation is destroyed before its save folder is removed, and both are gone before the
    // next Open, so the second case starts from a new save.
    sim.reset();
    fs::remove_all(save);
  }
}

TEST_F(FlowTest, TheBossTimerCountsBattleTimePerTickAndRunsOutIntoTheTimeUp) {
  Open(kStrong);
  ASSERT_TRUE(RunUntil([&] { return OnBossWave(); }, 120));
  ASSERT_TRUE(BossTimer().IsActive());
  const float before = BossTimer().BattleTimer();
  sim->Frame();
  // Compared with a tolerance because the difference of two floats near the full boss time is not
  // exactly 0.02.
  EXPECT_NEAR(before - BossTimer().BattleTimer(), 0.02f, 1e-4f) << "one tick of battle time";
  // All but a sliver spent outside the battle's ticks: the next ticks end it.
  while (BossTimer().BattleTimer() > 0.03f) Panel().TimerUpdate();
  // With the 0.02 step measured above, the loop leaves more than about 0.01 and at most 0.03; from
  // 0.04, for example, one more call leaves 0.02. The timer is still positive, so the time-up must
  // not have come yet.
  ASSERT_EQ(game->GetBattleType(), BattleType::Battle);
  int deaths = 0;
  Hero()->OnSoldierDeadCallback.Add([&](Orvane::MainGame::SoldierUnitBase&) { ++deaths; });
  // The short limit matters: at most two ticks are needed from 0.03, so a timer that had stopped
  // would fail here and not pass late.
  ASSERT_TRUE(RunUntil([&] { return game->GetBattleType() == BattleType::Timeup; }, 0.1));
  EXPECT_LE(BossTimer().BattleTimer(), 0.0f);
  EXPECT_EQ(deaths, 1);
  ASSERT_TRUE(RunUntil([&] { return game->GetBattleType() == BattleType::Battle; }, 10));
  EXPECT_TRUE(Stages().IsLoop());
  EXPECT_EQ(Stages().StageId(), 1);
  EXPECT_FALSE(BossTimer().IsActive()) << "loop mode has no boss timer";
}

TEST_F(FlowTest, TheCameraLimitRestartsTheStageAtExactly50000) {
  // Floats near 50000 lie about 0.004 apart, so 49999.9f really is below the limit. The second
  // value equals it and must count as reached.
  for (float x : {49999.9f, 50000.0f}) {
    SCOPED_TRACE(x);
    Open(kStrong);
    ASSERT_TRUE(RunUntil([&] { return game->GetBattleType() == BattleType::Battle && Run()->Index() == 0; }, 20));
    // Kept only to compare addresses: the same pointer afterwards means the run went on and was
    // not built again.
    const Orvane::BattleStageData* before = game->GetBattleStageData();
    const int64_t starts = game->Counts().stagesStarted;
    sim->Scene().camera->SetPositionX(x);
    // Starts the change to the next wave by hand with the camera already placed, so the limit is
    // met at a known moment. A Battle rank is accepted while the state is Battle.
    game->StartBattleProgressSequence(game->NormalBattleStartNextGroup(), BattleType::Battle);
    if (x >= MainGameManager::CameraSafeLimit) {
      // The stage starts again once the fade has covered the field.
      ASSERT_TRUE(RunUntil(
          [&] { return game->Counts().stagesStarted == starts + 1 && game->GetBattleType() == BattleType::Battle; }, 5));
      EXPECT_EQ(Run()->Index(), 0);
      // A bound and not zero, because the camera may already have moved on with the new battle.
      EXPECT_LT(sim->Scene().camera->Position().x, 1000.0f) << "the camera was reset";
    } else {
      // Checked without stepping a frame: below the limit the sequence has to reach the next wave
      // within the call that starts it.
      EXPECT_EQ(game->GetBattleType(), BattleType::Battle);
      EXPECT_EQ(game->GetBattleStageData(), before);
      EXPECT_EQ(Run()->Index(), 1) << "the next wave at once";
      EXPECT_EQ(game->Counts().stagesStarted, starts);
    }
    sim.reset();
    fs::remove_all(save);
  }
}

TEST_F(FlowTest, AClearGrantsItsSacredBoxesOnceAndFliesOneIconPerBoxOnTheField) {
  Open(kStrong);
  Orvane::SacredTreasureStatusController& treasures = sim->Player().GetSacredTreasureStatusController();
  std::vector<int> added;
  // Records the stage id at the moment of the grant, which shows the order: 1 would mean the boxes
  // came before the stage moved on, 2 means after. The list's size gives the number of grants.
  treasures.OnAddSacredBox.Add([&] { added.push_back(Stages().StageId()); });
  ASSERT_TRUE(RunUntil([&] { return game->GetBattleType() == BattleType::Battle; }, 10));
  // The stage's own run with three boxes, as a first clear of a tenth stage brings.
  std::unique_ptr<Orvane::NormalBattleStageData> plain = Stages().GetBattleStageData(false);
  // Takes the values of the plain stage over one by one and sets its own data type and box list,
  // so the fights stay those of stage 1. The argument order must match the constructor, as many
  // neighbours are plain numbers.
  auto run = std::make_unique<Orvane::NormalBattleStageData>(
      plain->GroupList(), plain->BackgroundFileName(), plain->StageName(), plain->Stage(), plain->HitPointRate(),
      plain->AttackRate(), plain->BossHitPointRate(), plain->BossAttackRate(), plain->Gold(), plain->Matatabi(),
      Orvane::NormalBattleStageData::StageDataType::Normal, std::vector<int32_t>{700001, 700002, 700003},
      plain->BossBattleTime());
  // The flow takes ownership of the run. BattleCancel is the rank that gets through whatever
  // normal flow is running, so the battle already under way is replaced.
  game->StartBattleProgressSequence(game->StartBattle(std::move(run), false, nullptr), BattleType::BattleCancel);
  ASSERT_TRUE(RunUntil([&] { return OnBossWave(); }, 120));
  ASSERT_TRUE(RunUntil([&] { return Stages().StageId() == 2; }, 120));
  EXPECT_EQ(added, std::vector<int>{2}) << "one grant, after the stage moved on";
  // Three boxes but a single event: the counter counts boxes, while `added` counts grants.
  EXPECT_EQ(game->Counts().sacredBoxesGranted, 3);
  EXPECT_EQ(game->Counts().sacredBoxesFlown, 3) << "one icon per box on the field";
  // Stage 1 again, from loop mode: a stage cleared before gives none.
  ASSERT_TRUE(RunUntil([&] { return game->GetBattleType() == BattleType::Battle; }, 10));
  // Lost to a normal wave of stage 2, which leads back to stage 1 in loop mode, where the boss has
  // to be asked for with PressChallengeBoss.
  Hero()->Defeat();
  ASSERT_TRUE(RunUntil([&] { return game->GetBattleType() == BattleType::Battle; }, 10));
  ASSERT_EQ(Stages().StageId(), 1);
  ASSERT_TRUE(Stages().IsLoop());
  game->PressChallengeBoss();
  ASSERT_TRUE(RunUntil([&] { return OnBossWave(); }, 10));
  EXPECT_TRUE(Run()->SacredBoxList().empty());
  ASSERT_TRUE(RunUntil([&] { return Stages().StageId() == 2; }, 120));
  EXPECT_EQ(game->Counts().bossesWon, 2);
  // The second win adds no grant and no icon: both numbers are still those of the first clear.
  EXPECT_EQ(added.size(), 1u);
  EXPECT_EQ(game->Counts().sacredBoxesFlown, 3);
}

// Sets the flag before its first suspension, so the caller can read it right after handing the
// sequence over. The pointer is not touched after the wait, so the flag may go out of scope while
// the sequence is still pending.
platform::async::Sequence Mark(bool* ran) {
  *ran = true;
  co_await platform::async::NextFrame();
}

TEST_F(FlowTest, TheArbitrationDropsLowerRanksAndTheBossChallengeReplacesAnyNormalFlow) {
  Open(kStrong);
  ASSERT_TRUE(RunUntil([&] { return game->GetBattleType() == BattleType::Battle; }, 10));
  // One row reads: with the game in `state`, a flow of `rank` arrives and either runs or is
  // dropped.
  struct Case {
    BattleType state;
    BattleType rank;
    bool runs;
  };
  // HeroDead is dropped under Timeup and Battle under HeroDead, while an equal rank runs, as
  // Battle over Battle shows. BattleCancel runs over the four states tried.
  for (const Case& c : {Case{BattleType::Timeup, BattleType::HeroDead, false},
                        Case{BattleType::HeroDead, BattleType::Battle, false},
                        Case{BattleType::Battle, BattleType::Battle, true},
                        Case{BattleType::LoadResource, BattleType::Battle, true},
                        Case{BattleType::Battle, BattleType::BattleCancel, true},
                        Case{BattleType::LoadResource, BattleType::BattleCancel, true},
                        Case{BattleType::HeroDead, BattleType::BattleCancel, true},
                        Case{BattleType::Timeup, BattleType::BattleCancel, true}}) {
    // Packs both values into one number for the failure text: the last three digits are the rank
    // and those before them the state.
    SCOPED_TRACE(static_cast<int>(c.state) * 1000 + static_cast<int>(c.rank));
    // Sets the state directly, so a row does not depend on what the row before it started.
    game->SetBattleType(c.state);
    bool ran = false;
    game->StartBattleProgressSequence(Mark(&ran), c.rank);
    EXPECT_EQ(ran, c.runs);
    EXPECT_EQ(game->GetBattleType(), c.state) << "the arbitration itself sets no state";
  }
  // The boss challenge over a defeat: the boss alone, with its timer.
  game->SetBattleType(BattleType::HeroDead);
  // The same rule through the real button: the state is HeroDead, and the challenge still gets
  // through.
  game->PressChallengeBoss();
  ASSERT_TRUE(RunUntil([&] { return OnBossWave(); }, 10));
  EXPECT_EQ(Run()->DataType(), Orvane::NormalBattleStageData::StageDataType::BossOnly);
  EXPECT_TRUE(BossTimer().IsActive());
}

}  // namespace
}  // namespace flow_test
