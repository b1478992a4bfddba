// A ranking battle on the headless field: its score is every hit the enemies took plus
// what the killing blows left, it ends once with the bonuses kept, the normal stage
// follows, and one save and seed give the same report.
#include "battle/core/AttackRelay.h"
#include "maingame/scene/flow/FlowFixture.h"
#include "state/progression/RankingBattleDataController.h"
#include "state/progression/RankingBattleStageData.h"
#include "state/progression/StageCharacteristicsController.h"

namespace flow_test {
namespace {

using Orvane::StageType;
using Orvane::Utility::NumeralEx;

class RankingFlowTest : public FlowTest {
 protected:
  void OpenRanking(int32_t row) {
    SimulationOptions o;
    o.ranking = row;
    // The limit of the whole run; the waits in the tests below have to fit into it.
    o.seconds = 60;
    Open(kStrong, o);
  }
  bool OnRanking() const {
    // Asked from the first frames on, when there may be no stage data yet; that counts as not
    // being in a ranking battle.
    return game->GetBattleStageData() != nullptr && game->GetBattleStageData()->Type() == StageType::Ranking;
  }
};

TEST_F(RankingFlowTest, TheScoreIsEveryHitPlusWhatTheKillingBlowsLeft) {
  OpenRanking(1);
  NumeralEx counted;
  int64_t hits = 0;
  // Pooled units come back: one listener each.
  std::map<Orvane::MainGame::SoldierUnitBase*, int64_t> listening;
  // Registered before the battle starts so that no enemy is missed. A unit that returns from the
  // pool is announced again; without removing the old listener by its stored handle, one hit on it
  // would be counted twice.
  sim->Scene().enemies->OnAddUnit().Add([&](Orvane::MainGame::SoldierUnitBase& unit) {
    if (auto was = listening.find(&unit); was != listening.end()) unit.OnReceaveDamageCallback.Remove(was->second);
    // `u` copies the unit's address, so the listener does not lean on a parameter of the outer
    // call, which has returned by the time a hit arrives.
    listening[&unit] = unit.OnReceaveDamageCallback.Add([&, u = &unit](const Orvane::MainGame::AttackRelay& relay) {
      // The same units can serve the normal stage, whose hits are no part of the score.
      if (!OnRanking()) return;
      counted = counted + relay.Damage();
      ++hits;
      // For a hit that kills, the hit points still shown are added to the damage: a blow of 30
      // that leaves 20 on the dead unit counts 50.
      if (!u->IsAlive()) counted = counted + u->SoldierParameter().NowHitPoint();
    });
  });
  ASSERT_TRUE(RunUntil([&] { return OnRanking() && game->GetBattleType() == BattleType::Battle; }, 5));
  // The cast holds because OnRanking has just confirmed the stage type.
  auto* stage = static_cast<Orvane::RankingBattleStageData*>(game->GetBattleStageData());
  auto& ranking = sim->Player().GetRankingBattleDataController();
  EXPECT_FLOAT_EQ(stage->BattleTime(), 30 + ranking.ExtraRankingBattleTime());
  EXPECT_EQ(sim->Player().GetStageCharacteristicsController().NowStageType(), StageType::Ranking);
  ASSERT_TRUE(Panel().GetRankingBattleStatus()->IsActive());
  // Compared exactly, as the wait ended when the battle began and the timer must still be full.
  EXPECT_EQ(Panel().GetRankingBattleStatus()->BattleTimer(), stage->BattleTime());

  ASSERT_TRUE(RunUntil([&] { return game->GetRankingCounts().battles == 1; }, 55));
  const auto& counts = game->GetRankingCounts();
  EXPECT_GT(hits, 0);
  EXPECT_EQ(counts.hits, hits);
  EXPECT_TRUE(counts.lastScore.Equals(counted)) << counts.lastScore.ToNormalString() << " vs " << counted.ToNormalString();
  // The first battle on this save, so its score is also the best one and the two must agree.
  EXPECT_TRUE(ranking.Score().Equals(counts.lastScore));
  EXPECT_EQ(ranking.ConsecutivePlayBonusCount(), 1);
  EXPECT_EQ(ranking.ChallengeBonusStatus(), Orvane::RankingBattleChallengeBonusStatus::Play);
  // The normal stage follows and counts no more hits.
  ASSERT_TRUE(RunUntil([&] { return !OnRanking() && game->GetBattleType() == BattleType::Battle; }, 10));
  EXPECT_EQ(sim->Player().GetStageCharacteristicsController().NowStageType(), StageType::Normal);
  // Taken once the normal stage is running, so a hit there that still went to the ranking counter
  // would show after the next stretch.
  const int64_t after = counts.hits;
  sim->Run(5);
  EXPECT_EQ(game->GetRankingCounts().hits, after);
  EXPECT_EQ(game->GetRankingCounts().battles, 1);
}

TEST_F(RankingFlowTest, TheHeroDeathEndsTheBattleOnceAndTheCancelIsRefusedAfterIt) {
  OpenRanking(1);
  // The entry answers when the test says so: the ending waits for it.
  std::function<void(bool, int32_t)> answer;
  std::string sentScore;
  // Stands in for the entry request and only stores the completion. Until the test calls it the
  // ending stays suspended, which leaves room to try the cancel. The score is kept as text because
  // the reference belongs to the call.
  game->rankingEntry = [&](const std::string&, int32_t, const std::string&, const NumeralEx& score,
                           Orvane::RankingClass, std::function<void(bool, int32_t)> done) {
    sentScore = score.ToNormalString();
    answer = std::move(done);
  };
  ASSERT_TRUE(RunUntil([&] { return OnRanking() && game->GetBattleType() == BattleType::Battle; }, 5));
  // Gives the hero time to land some hits before the defeat.
  sim->Run(3);
  ASSERT_NE(Hero(), nullptr);
  Hero()->Defeat();
  sim->Frame();
  EXPECT_EQ(game->GetBattleType(), BattleType::RankingBattleEnd);
  // Calling an empty std::function would throw, so a request that was not sent has to stop the
  // test here.
  ASSERT_TRUE(answer);
  // Saved before the entry went out, and the best score is what was sent.
  const auto& ranking = sim->Player().GetRankingBattleDataController();
  EXPECT_EQ(sentScore, ranking.Score().ToNormalString());
  game->PressCancelChallengeRanking();  // below the ending's rank: dropped
  sim->Frame();
  EXPECT_EQ(game->GetBattleType(), BattleType::RankingBattleEnd);
  answer(false, 40010);  // a failed entry keeps the local score
  ASSERT_TRUE(RunUntil([&] { return !OnRanking() && game->GetBattleType() == BattleType::Battle; }, 10));
  // The death, the refused cancel and the failed entry together still make one battle and one
  // bonus.
  EXPECT_EQ(game->GetRankingCounts().battles, 1);
  EXPECT_EQ(ranking.ConsecutivePlayBonusCount(), 1);
  EXPECT_TRUE(ranking.Score().Equals(game->GetRankingCounts().lastScore));
}

TEST_F(RankingFlowTest, ACancelRecordsNothing) {
  OpenRanking(1);
  ASSERT_TRUE(RunUntil([&] { return OnRanking() && game->GetBattleType() == BattleType::Battle; }, 5));
  game->PressCancelChallengeRanking();
  ASSERT_TRUE(RunUntil([&] { return !OnRanking() && game->GetBattleType() == BattleType::Battle; }, 10));
  // The cancel leaves through the same stage change as an ending, but the battle count, the bonus
  // and the score all keep their starting values.
  EXPECT_EQ(game->GetRankingCounts().battles, 0);
  const auto& ranking = sim->Player().GetRankingBattleDataController();
  EXPECT_EQ(ranking.ConsecutivePlayBonusCount(), 0);
  EXPECT_TRUE(ranking.Score().Equals(NumeralEx(0)));
}

TEST_F(RankingFlowTest, TheReportRepeatsAndAnUnknownRowIsRefused) {
  const fs::path folder = dataDir / "save";
  MakeSave(folder, kStrong);
  // Builds a new simulation for each call, with the start time fixed so that the clock cannot make
  // two reports differ. A refused Open gives an empty list, and the reason if the caller passed a
  // place for it.
  auto report = [&](int32_t row, std::string* error) {
    SimulationOptions o;
    o.dataDir = folder;
    o.startTime = kStart;
    o.seconds = 60;
    o.ranking = row;
    BattleSimulation run(o);
    std::string e;
    if (!run.Open(e)) {
      if (error) *error = e;
      return std::vector<std::string>{};
    }
    return run.RunAll().Lines();
  };
  const auto first = report(1, nullptr);
  EXPECT_EQ(report(1, nullptr), first);
  std::vector<std::string> ranking;
  // rfind with position 0 can match only at the start of the line, so this is a prefix test.
  for (const auto& line : first)
    if (line.rfind("ranking", 0) == 0) ranking.push_back(line);
  // Damage, hits, class and bonus count follow the battle line. The size is asserted first because
  // the checks below index up to 4.
  ASSERT_EQ(ranking.size(), 5u);
  EXPECT_EQ(ranking[0], "ranking battle: stage row 1, 1 ended");
  EXPECT_NE(ranking[1], "ranking total damage: 0");
  EXPECT_EQ(ranking[3], "ranking class: 1");
  EXPECT_EQ(ranking[4], "ranking bonus count: 1");
  std::string error;
  EXPECT_TRUE(report(99, &error).empty());
  EXPECT_EQ(error, "no ranking stage row 99");
}

}  // namespace
}  // namespace flow_test
