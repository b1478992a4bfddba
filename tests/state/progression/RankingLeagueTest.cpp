// The ranking league's player side and the stage characteristics over it, on the
// packaged tables: league skill 1 is damage up 5/10/15 % (positive) against skill 24
// -5/-10/-15 (negative).
#include <gtest/gtest.h>

#include "state/characters/MainSkillManager.h"
#include "state/progression/RankingBattleDataController.h"
#include "state/progression/StageCharacteristicsController.h"
#include "ProgressionStateFixture.h"

namespace progression_test {
namespace {

using Orvane::RankingBattleDataController;
using Orvane::RankingClass;
using Orvane::StageType;
using Orvane::RankingBattleChallengeBonusStatus;

Orvane::Data::Network::RankingLeagueData League(int32_t token, int32_t skillId) {
  Orvane::Data::Network::RankingLeagueData d;
  d.ut = token;
  d.isHeld = true;
  d.rt = 3600;
  d.nht = 7200;
  d.sid = skillId;
  return d;
}

class RankingLeague : public ProgressionStateTest {
 protected:
  RankingBattleDataController& Ranking() { return player->GetRankingBattleDataController(); }
  Orvane::StageCharacteristicsController& Stage() { return player->GetStageCharacteristicsController(); }
  float RankingRate() {
    const StageType was = Stage().NowStageType();
    Stage().SetNowStageType(StageType::Ranking);
    const float rate = static_cast<float>(Stage().GetDamageRate().AsNumeralEx()->GetValueD());
    Stage().SetNowStageType(was);
    return rate;
  }
};

TEST_F(RankingLeague, ClassStepsStayInsideTheLeague) {
  EXPECT_EQ(RankingBattleDataController::UpClass(RankingClass::CompetGod), RankingClass::CompetGod);
  EXPECT_EQ(RankingBattleDataController::UpClass(RankingClass::God), RankingClass::CompetG);
  EXPECT_EQ(RankingBattleDataController::DownClass(RankingClass::Beginner), RankingClass::Beginner);
  EXPECT_EQ(RankingBattleDataController::DownClass(RankingClass::Bronze), RankingClass::Beginner);
}

TEST_F(RankingLeague, ScoreBonusesAndChallengeOnlyMoveForwardAndSurviveARestart) {
  Open();
  auto& r = Ranking();
  EXPECT_EQ(r.NowRankingClass(), RankingClass::Beginner);
  r.SetScore(NumeralEx(500));
  r.SetScore(NumeralEx(400));  // lower: kept
  r.SetScore(NumeralEx(500));  // equal: kept
  EXPECT_TRUE(r.Score().Equals(NumeralEx(500)));
  int raised = 0;
  r.OnConsecutivePlayBonusCount.Add([&] { ++raised; });
  for (int i = 0; i < 7; ++i) r.AddConsecutive();
  EXPECT_EQ(r.ConsecutivePlayBonusCount(), 5);
  EXPECT_EQ(raised, 5);
  r.SetChallengeBonusStatus(RankingBattleChallengeBonusStatus::Receaved);
  r.SetChallengeBonusStatus(RankingBattleChallengeBonusStatus::Play);
  EXPECT_EQ(r.ChallengeBonusStatus(), RankingBattleChallengeBonusStatus::Receaved);
  r.SetRankingClass(RankingClass::Gold3);
  r.SetRankingClass(RankingClass::Silver);
  EXPECT_EQ(r.HighestRankingClass(), RankingClass::Gold3);
  player->SaveData(PlayerDataManager::SaveDataUpload::Not);

  auto& again = Restart().GetRankingBattleDataController();
  EXPECT_TRUE(again.Score().Equals(NumeralEx(500)));
  EXPECT_EQ(again.ConsecutivePlayBonusCount(), 5);
  EXPECT_EQ(again.ChallengeBonusStatus(), RankingBattleChallengeBonusStatus::Receaved);
  EXPECT_EQ(again.NowRankingClass(), RankingClass::Silver);
  EXPECT_EQ(again.HighestRankingClass(), RankingClass::Gold3);
}

TEST_F(RankingLeague, LeagueSkillsComeFromClassThirteenWithTheValueClamped) {
  Open();
  Ranking().SetRankingClass(RankingClass::God);
  EXPECT_TRUE(Stage().RankingBattleCharacteristicsDataList().empty());  // no league data yet
  Ranking().SetRankingLeagueData(League(5, 1));
  EXPECT_TRUE(Stage().RankingBattleCharacteristicsDataList().empty());  // class 12

  struct Case {
    RankingClass rankingClass;
    float positive, negative;
  };
  for (const Case& c : {Case{RankingClass::CompetG, 5, -5}, Case{RankingClass::CompetF, 10, -10},
                        Case{RankingClass::CompetE, 15, -15}, Case{RankingClass::CompetGod, 15, -15}}) {
    Ranking().SetRankingClass(c.rankingClass);
    const auto& list = Stage().RankingBattleCharacteristicsDataList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->GetSkillType(), Orvane::SkillType::RankingBattleDamageUp);
    EXPECT_FLOAT_EQ(list[0]->Value(), c.positive) << static_cast<int>(c.rankingClass);
    EXPECT_FLOAT_EQ(list[1]->Value(), c.negative) << static_cast<int>(c.rankingClass);
  }
  Ranking().SetRankingClass(RankingClass::God);
  EXPECT_TRUE(Stage().RankingBattleCharacteristicsDataList().empty());
}

TEST_F(RankingLeague, LeagueSkillsCountOnlyInRankingBattles) {
  PlayerDataManager& p = Open();
  Ranking().SetRankingClass(RankingClass::CompetG);
  Ranking().SetRankingLeagueData(League(5, 1));
  const auto& list = Stage().RankingBattleCharacteristicsDataList();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_FALSE(list[0]->IsValidity());
  EXPECT_FALSE(p.GetMainSkillManager().IsContains(static_cast<int32_t>(Orvane::SkillType::RankingBattleDamageUp)));
  Stage().SetNowStageType(StageType::Ranking);
  EXPECT_TRUE(list[0]->IsValidity());
  EXPECT_TRUE(p.GetMainSkillManager().IsContains(static_cast<int32_t>(Orvane::SkillType::RankingBattleDamageUp)));
  EXPECT_NEAR(Stage().GetDamageRate().AsNumeralEx()->GetValueD(), 1.05, 1e-6);
  Stage().SetNowStageType(StageType::Normal);
  EXPECT_FALSE(p.GetMainSkillManager().IsContains(static_cast<int32_t>(Orvane::SkillType::RankingBattleDamageUp)));
  EXPECT_TRUE(Stage().GetDamageRate().Equals(int32_t{1}));
}

TEST_F(RankingLeague, ASameLeagueAndClassChangeNothing) {
  PlayerDataManager& p = Open();
  Ranking().SetRankingClass(RankingClass::CompetF);
  Ranking().SetRankingLeagueData(League(5, 1));
  const auto* first = Stage().RankingBattleCharacteristicsDataList().at(0).get();
  int recounts = 0;
  p.GetMainSkillManager().OnSkillUpdateCallback.Add([&] { ++recounts; });
  Ranking().SetRankingLeagueData(League(5, 1));
  Ranking().SetRankingClass(RankingClass::CompetF);
  EXPECT_EQ(recounts, 0);
  EXPECT_EQ(Stage().RankingBattleCharacteristicsDataList().at(0).get(), first);
  Ranking().SetRankingLeagueData(League(6, 2));  // a new league skill
  EXPECT_GT(recounts, 0);
  EXPECT_FLOAT_EQ(Stage().RankingBattleCharacteristicsDataList().at(0)->Value(), 20);
}

TEST_F(RankingLeague, AnUnknownLeagueSkillGrantsNothing) {
  Open();
  Ranking().SetRankingClass(RankingClass::CompetG);
  Ranking().SetRankingLeagueData(League(5, 1));
  Ranking().SetRankingLeagueData(League(6, 999));
  EXPECT_TRUE(Stage().RankingBattleCharacteristicsDataList().empty());
}

TEST_F(RankingLeague, RankingRateTakesTheConsecutiveBonusAndTheLatchedDoping) {
  Open();
  EXPECT_FLOAT_EQ(RankingRate(), 1.0f);
  Ranking().AddConsecutive();
  Ranking().AddConsecutive();
  Ranking().AddConsecutive();
  Stage().UpdateDamageRate();
  EXPECT_NEAR(RankingRate(), 1.03, 1e-6);

  Ranking().StartDopingEffect(Now(), 1800);
  Stage().SetNowStageType(StageType::Ranking);
  EXPECT_TRUE(Stage().IsRankingBattleDoping());
  EXPECT_NEAR(Stage().GetDamageRate().AsNumeralEx()->GetValueD(), 1.03 * 1.1, 1e-6);
  Stage().SetNowStageType(StageType::Normal);
  EXPECT_TRUE(Stage().GetDamageRate().Equals(int32_t{1}));
  EXPECT_TRUE(Stage().IsRankingBattleDoping());  // kept until the next ranking battle

  // A doping bought during a ranking battle leaves that battle alone.
  Seconds(1801);
  EXPECT_FALSE(Ranking().IsDopingEffect());
  Stage().SetNowStageType(StageType::Ranking);
  EXPECT_FALSE(Stage().IsRankingBattleDoping());
  Ranking().StartDopingEffect(Now(), 1800);
  Stage().SetNowStageType(StageType::Ranking);
  EXPECT_FALSE(Stage().IsRankingBattleDoping());
  EXPECT_NEAR(Stage().GetDamageRate().AsNumeralEx()->GetValueD(), 1.03, 1e-6);
}

}  // namespace
}  // namespace progression_test
