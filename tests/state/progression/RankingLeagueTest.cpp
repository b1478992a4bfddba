// The ranking league's player side and the stage characteristics over it, on the
// packaged tables: league skill 1 is damage up 5/10/15 % (positive) against skill 24
// -5/-10/-15 (negative).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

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

// Builds the league record the tests hand in: the term is held, has 3600 s left, and the next one
// starts in 7200 s. The token identifies the term, so a test passes a different token to start a
// new one and the same token to repeat it.
Orvane::Data::Network::RankingLeagueData League(int32_t token, int32_t skillId) {
  Orvane::Data::Network::RankingLeagueData d;
  d.ut = token;
  d.isHeld = true;
  d.rt = 3600;
  d.nht = 7200;
  d.sid = skillId;
  return d;
}

// Shared access for the league tests. The controllers are looked up through player on each call,
// so after a Restart they reach the new state, which a reference kept from before would not.
class RankingLeague : public ProgressionStateTest {
 protected:
  RankingBattleDataController& Ranking() { return player->GetRankingBattleDataController(); }
  Orvane::StageCharacteristicsController& Stage() { return player->GetStageCharacteristicsController(); }
  // Reads the damage rate as a ranking battle would see it and puts the previous stage type back.
  // This is not a pure read: coming from another stage type it enters a ranking battle, and that
  // entry latches the doping state afresh.
  float RankingRate() {
    const StageType was = Stage().NowStageType();
    Stage().SetNowStageType(StageType::Ranking);
    const float rate = static_cast<float>(Stage().GetDamageRate().AsNumeralEx()->GetValueD());
    Stage().SetNowStageType(was);
    return rate;
  }
};

// The steps stop at both ends: the top class has nothing above it and Beginner nothing below. God
// to CompetG is the step from class 12 to 13, where league skills begin.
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
  // Seven plays against a cap of five: the callback fires for the five that change the count and
  // stays silent for the last two.
  int raised = 0;
  r.OnConsecutivePlayBonusCount.Add([&] { ++raised; });
  for (int i = 0; i < 7; ++i) r.AddConsecutive();
  EXPECT_EQ(r.ConsecutivePlayBonusCount(), 5);
  EXPECT_EQ(raised, 5);
  // The status only moves forward, so Play after Receaved is ignored. Going back is left to
  // DailyReset.
  r.SetChallengeBonusStatus(RankingBattleChallengeBonusStatus::Receaved);
  r.SetChallengeBonusStatus(RankingBattleChallengeBonusStatus::Play);
  EXPECT_EQ(r.ChallengeBonusStatus(), RankingBattleChallengeBonusStatus::Receaved);
  // The current class may fall while the highest one is kept, so the two must be stored
  // separately. After the restart they still differ, Silver against Gold3.
  r.SetRankingClass(RankingClass::Gold3);
  r.SetRankingClass(RankingClass::Silver);
  EXPECT_EQ(r.HighestRankingClass(), RankingClass::Gold3);
  player->SaveData(PlayerDataManager::SaveDataUpload::Not);

  // The restart builds the state again from the save just written, so the values are read through
  // the new controller and not through r.
  auto& again = Restart().GetRankingBattleDataController();
  EXPECT_TRUE(again.Score().Equals(NumeralEx(500)));
  EXPECT_EQ(again.ConsecutivePlayBonusCount(), 5);
  EXPECT_EQ(again.ChallengeBonusStatus(), RankingBattleChallengeBonusStatus::Receaved);
  EXPECT_EQ(again.NowRankingClass(), RankingClass::Silver);
  EXPECT_EQ(again.HighestRankingClass(), RankingClass::Gold3);
}

// The league skills need both league data and a class of at least 13. Each condition is tried
// without the other before the values are checked.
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
  // The value follows the steps above class 12: CompetG is the first (5), CompetF the second (10),
  // CompetE the third (15). The skill has three values, so CompetGod, further up, stays on the
  // third.
  for (const Case& c : {Case{RankingClass::CompetG, 5, -5}, Case{RankingClass::CompetF, 10, -10},
                        Case{RankingClass::CompetE, 15, -15}, Case{RankingClass::CompetGod, 15, -15}}) {
    Ranking().SetRankingClass(c.rankingClass);
    const auto& list = Stage().RankingBattleCharacteristicsDataList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->GetSkillType(), Orvane::SkillType::RankingBattleDamageUp);
    EXPECT_FLOAT_EQ(list[0]->Value(), c.positive) << static_cast<int>(c.rankingClass);
    EXPECT_FLOAT_EQ(list[1]->Value(), c.negative) << static_cast<int>(c.rankingClass);
  }
  // Dropping back under class 13 removes the skills even though the league data is still set.
  Ranking().SetRankingClass(RankingClass::God);
  EXPECT_TRUE(Stage().RankingBattleCharacteristicsDataList().empty());
}

TEST_F(RankingLeague, LeagueSkillsCountOnlyInRankingBattles) {
  PlayerDataManager& p = Open();
  auto& totals = p.GetMainSkillManager();
  const int32_t damageUp = static_cast<int32_t>(Orvane::SkillType::RankingBattleDamageUp);
  Ranking().SetRankingClass(RankingClass::CompetG);
  // Class rows feed the same skill type, so their share is read before the league data arrives.
  // The later checks then measure the league skill alone, as this base plus 5.
  const float classSkills = totals.GetValue(damageUp);  // the class rows reached
  Ranking().SetRankingLeagueData(League(5, 1));
  const auto& list = Stage().RankingBattleCharacteristicsDataList();
  ASSERT_EQ(list.size(), 2u);
  // Outside a ranking battle the entry is already in the list but not valid, and the totals leave
  // it out. Changing the stage type flips that without new league data.
  EXPECT_FALSE(list[0]->IsValidity());
  EXPECT_FLOAT_EQ(totals.GetValue(damageUp), classSkills);
  Stage().SetNowStageType(StageType::Ranking);
  EXPECT_TRUE(list[0]->IsValidity());
  EXPECT_FLOAT_EQ(totals.GetValue(damageUp), classSkills + 5);
  // With no consecutive plays and no doping, the ranking rate is just the multiplier of this skill
  // total.
  EXPECT_NEAR(Stage().GetDamageRate().AsNumeralEx()->GetValueD(), totals.GetMultiplRate(damageUp).GetValueD(), 1e-9);
  Stage().SetNowStageType(StageType::Normal);
  EXPECT_FLOAT_EQ(totals.GetValue(damageUp), classSkills);
  EXPECT_TRUE(Stage().GetDamageRate().Equals(int32_t{1}));
}

TEST_F(RankingLeague, ASameLeagueAndClassChangeNothing) {
  PlayerDataManager& p = Open();
  Ranking().SetRankingClass(RankingClass::CompetF);
  Ranking().SetRankingLeagueData(League(5, 1));
  // The address of the first entry serves as its identity: finding the same one later shows the
  // list was not rebuilt. The pointer is only compared and never followed, as new league data may
  // replace the entry.
  const auto* first = Stage().RankingBattleCharacteristicsDataList().at(0).get();
  int recounts = 0;
  // Added after the setup calls, so it counts only recounts caused by the repeated league and
  // class.
  p.GetMainSkillManager().OnSkillUpdateCallback.Add([&] { ++recounts; });
  Ranking().SetRankingLeagueData(League(5, 1));
  Ranking().SetRankingClass(RankingClass::CompetF);
  EXPECT_EQ(recounts, 0);
  EXPECT_EQ(Stage().RankingBattleCharacteristicsDataList().at(0).get(), first);
  Ranking().SetRankingLeagueData(League(6, 2));  // a new league skill
  EXPECT_GT(recounts, 0);
  EXPECT_FLOAT_EQ(Stage().RankingBattleCharacteristicsDataList().at(0)->Value(), 20);
}

// A valid skill is set first, so the empty list shows that an unknown id clears the earlier
// entries and does not leave them in force.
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
  // Each consecutive play adds 1 %, so three give 1 + 3 × 0.01 = 1.03.
  EXPECT_NEAR(RankingRate(), 1.03, 1e-6);

  Ranking().StartDopingEffect(Now(), 1800);
  Stage().SetNowStageType(StageType::Ranking);
  EXPECT_TRUE(Stage().IsRankingBattleDoping());
  // Doping multiplies the consecutive bonus and is not added to it: 1.03 × 1.1 = 1.133, where
  // adding would give 1.13.
  EXPECT_NEAR(Stage().GetDamageRate().AsNumeralEx()->GetValueD(), 1.03 * 1.1, 1e-6);
  Stage().SetNowStageType(StageType::Normal);
  EXPECT_TRUE(Stage().GetDamageRate().Equals(int32_t{1}));
  EXPECT_TRUE(Stage().IsRankingBattleDoping());  // kept until the next ranking battle

  // A doping bought during a ranking battle leaves that battle alone.
  Seconds(1801);
  // 1801 s is one second past the 1800 s bought, so the effect is over. The latch follows only at
  // the next entry into a ranking battle.
  EXPECT_FALSE(Ranking().IsDopingEffect());
  Stage().SetNowStageType(StageType::Ranking);
  EXPECT_FALSE(Stage().IsRankingBattleDoping());
  Ranking().StartDopingEffect(Now(), 1800);
  // The stage type is already Ranking, so this is no new entry and the latch stays off although
  // doping is now running.
  Stage().SetNowStageType(StageType::Ranking);
  EXPECT_FALSE(Stage().IsRankingBattleDoping());
  EXPECT_NEAR(Stage().GetDamageRate().AsNumeralEx()->GetValueD(), 1.03, 1e-6);
}

// Four classes of their own: 1 never goes down, 3 never moves, 4 promotes nobody.
// Rows: a class, b up order, c down order, i skill (28 damage up), j value.
constexpr const char* kClassRows = R"({"i":[
{"a":1,"b":2,"c":-1,"i":28,"j":1,"k":1},
{"a":2,"b":3,"c":8,"i":28,"j":2,"k":1,"aa":300001,"ab":10,"ba":300001,"bb":5,"da":300001,"db":1},
{"a":3,"b":-1,"c":-1,"i":28,"j":4,"k":1},
{"a":4,"b":0,"c":5,"i":28,"j":8,"k":1}]})";

// Runs the league tests' helpers on the four-row class table above. The rows map to Beginner,
// Bronze, Silver and Gold3 for 1 to 4.
class RankingClassRows : public RankingLeague {
 protected:
  // The base setup comes first because master_ must exist before its class table can be replaced.
  static void SetUpTestSuite() {
    RankingLeague::SetUpTestSuite();
    std::string error;
    if (!master_->SetMasterData(Orvane::MasterDataKind::RankingBattleData, kClassRows, &error)) ADD_FAILURE() << error;
  }
  // Puts the packaged class table back before the base teardown, so the four test rows do not stay
  // behind in the static master_.
  static void TearDownTestSuite() {
    std::ifstream in(std::string(ORVANE_SOURCE_DIR) + "/data/master/RankingBattleData.json");
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    if (!master_->SetMasterData(Orvane::MasterDataKind::RankingBattleData, text.str(), &error)) ADD_FAILURE() << error;
    RankingLeague::TearDownTestSuite();
  }
  // An own record as the server would report it: the class, the order reached and the token of the
  // term it belongs to. Compared with the league's token, it tells whether that term is over.
  static Orvane::Data::Network::RankingOwnUserData Own(int32_t rankingClass, int32_t order, int32_t token) {
    Orvane::Data::Network::RankingOwnUserData d;
    d.rc = rankingClass;
    d.cr = order;
    d.pv = token;
    return d;
  }
};

TEST_F(RankingClassRows, NextClassFollowsTheOrderRules) {
  Open();
  struct Case {
    int32_t rankingClass, order, ownToken;
    RankingClass next;
  };
  // The running term is 5, so an own token of 4 means the term just finished and 3 or less means
  // at least one was missed.
  constexpr int32_t league = 5;
  // Row 2 promotes up to order 3 and demotes from order 8: orders 1 to 3 go up, 4 to 7 stay, 8 and
  // beyond go down, as does -1. Row 4 has an up order of 0, which no placed player can meet, so
  // even order 1 stays.
  for (const Case& c : {
           Case{2, 1, 4, RankingClass::Silver},      // promoted
           Case{2, 3, 4, RankingClass::Silver},      // the last promoted order
           Case{2, 0, 4, RankingClass::Bronze},      // order 0 is never a promotion
           Case{2, 7, 4, RankingClass::Bronze},      // stays below the down order
           Case{2, 8, 4, RankingClass::Beginner},    // from the down order on
           Case{2, -1, 4, RankingClass::Beginner},   // no place
           Case{2, 1, 3, RankingClass::Beginner},    // sat out a term
           Case{3, 1, 4, RankingClass::Silver},      // both orders negative
           Case{3, -1, 4, RankingClass::Silver},
           Case{3, 1, 1, RankingClass::Silver},
           Case{1, 50, 4, RankingClass::Beginner},   // never demoted
           Case{1, 1, 2, RankingClass::Beginner},
           Case{4, 1, 4, RankingClass::Gold3},       // promotes nobody
           Case{4, 5, 4, RankingClass::Silver},
       }) {
    // The class comes from the record passed in and not from the controller, which is still at
    // Beginner after Open.
    EXPECT_EQ(Ranking().NextClass(Own(c.rankingClass, c.order, c.ownToken), league), c.next)
        << c.rankingClass << " order " << c.order << " token " << c.ownToken;
  }
}

TEST_F(RankingClassRows, ClassUpdateWaitsForAFinishedTerm) {
  Open();
  int calls = 0;
  // Starts as true so that the false checked at the end must have been written by the callback.
  bool updated = true;
  const auto run = [&] {
    // The first callback must run even when there is nothing to update, or a caller would wait
    // forever. The second one stands for the server call, which none of these three runs may
    // reach.
    Ranking().ClassUpdate([&](bool u) { ++calls, updated = u; }, [&](int32_t) { ADD_FAILURE() << "no server call"; });
  };
  run();  // no data
  Ranking().SetRankingLeagueData(League(5, 1));
  run();  // no own record
  // Own token and league token are both 5, so the term is still running and its order is not
  // final.
  Ranking().SetRankingOwnUserData(Own(2, 1, 5));
  run();  // the same term
  EXPECT_EQ(calls, 3);
  EXPECT_FALSE(updated);
  EXPECT_EQ(Ranking().NowRankingClass(), RankingClass::Beginner);
}

TEST_F(RankingClassRows, ClassSkillsFollowTheHighestClassAndOrderRewards) {
  PlayerDataManager& p = Open();
  const int32_t damageUp = static_cast<int32_t>(Orvane::SkillType::RankingBattleDamageUp);
  // The class skills wait for the league's opening hero level.
  EXPECT_FLOAT_EQ(p.GetMainSkillManager().GetValue(damageUp), 0);
  Orvane::HeroStatusController& hero = p.GetHeroStatusController();
  const int32_t open = p.GetReincarnationController().OpenRankingBattleHeroLevel();
  // Picks an attack level high enough for the hero to reach the opening level: for an opening
  // level of 10 it would be 9 × 9 + 1 = 82. The assertion below stops the test if that falls
  // short.
  hero.GetLevelUpData(Orvane::HeroStatusType::Attack)->SetLevel((open - 1) * (open - 1) + 1);
  hero.LevelUpdate();
  ASSERT_GE(hero.HeroLevel(), open);
  EXPECT_FLOAT_EQ(p.GetMainSkillManager().GetValue(damageUp), 1);
  Ranking().SetRankingClass(RankingClass::Silver);
  // The row values are 1, 2, 4 and 8, so each sum names the rows in it: 7 is 1 + 2 + 4, the
  // classes up to Silver, without Gold3's 8.
  EXPECT_FLOAT_EQ(p.GetMainSkillManager().GetValue(damageUp), 7);
  Ranking().SetRankingClass(RankingClass::Beginner);  // a demotion keeps them
  EXPECT_FLOAT_EQ(p.GetMainSkillManager().GetValue(damageUp), 7);

  struct Case {
    int32_t order, id1, count1;
  };
  // Bronze's row pays 10 for order 1, 5 for order 2 and 1 for orders 4 and 10. Order 11, order 0
  // and the missing place -1 pay nothing.
  for (const Case& c : {Case{1, 300001, 10}, Case{2, 300001, 5}, Case{4, 300001, 1}, Case{10, 300001, 1},
                        Case{11, 0, 0}, Case{0, 0, 0}, Case{-1, 0, 0}}) {
    // The outputs start at -1, so a 0 shows that the call writes all it reports even when there is
    // no reward.
    int32_t id1 = -1, count1 = -1, id2 = -1, count2 = -1;
    Ranking().GetData(RankingClass::Bronze)->RankingOrderReward(c.order, id1, count1, id2, count2);
    EXPECT_EQ(id1, c.id1) << c.order;
    EXPECT_EQ(count1, c.count1) << c.order;
    EXPECT_EQ(id2, 0);
  }
}

// The reset may take the challenge from Receaved back to None, which SetChallengeBonusStatus does
// not do.
TEST_F(RankingLeague, DailyResetRefillsTheAllowancesAndTheChallenge) {
  Open();
  Ranking().SetChallengeBonusStatus(RankingBattleChallengeBonusStatus::Receaved);
  Ranking().DailyReset();
  EXPECT_TRUE(Ranking().SaveData().IsDailyReward());
  EXPECT_EQ(Ranking().SaveData().AdBattleCount(), 3);
  EXPECT_EQ(Ranking().SaveData().GemBattleCount(), 0);
  EXPECT_EQ(Ranking().ChallengeBonusStatus(), RankingBattleChallengeBonusStatus::None);
}

// The packaged shop: group 1 is rows 1-3 and group 2 rows 4-5, each group under one
// exclusion key, so one row of each however many slots the group has.
TEST_F(RankingLeague, ShopLineupTakesOneRowPerExclusionKeyAndRefreshesEverySixHours) {
  Open();
  // Repeated because the row taken within a group may differ from one update to the next; what
  // must hold each time is the row's group, the lineup's size and its order.
  for (int round = 0; round < 10; ++round) {
    Ranking().UpdateShopItems();
    const auto& lineup = Ranking().RankingBattleShopSaveDataList();
    ASSERT_EQ(lineup.size(), 2u);
    EXPECT_GE(lineup[0].Id(), 1);
    EXPECT_LE(lineup[0].Id(), 3);
    EXPECT_GE(lineup[1].Id(), 4);
    EXPECT_LE(lineup[1].Id(), 5);
    EXPECT_FALSE(lineup[0].IsSale());
  }
  EXPECT_FALSE(Ranking().IsPossibleUpdateShopLineup());  // no refresh status
  Activate(Orvane::SpecialStatusType::RankingBattleShopReflesh);
  EXPECT_TRUE(Ranking().IsPossibleUpdateShopLineup());
  Ranking().RefleshShopLineup();
  EXPECT_FALSE(Ranking().IsPossibleUpdateShopLineup());
  // Six hours are 6 × 3600 = 21600 s, counted from the refresh just made.
  EXPECT_EQ(Ranking().PossibleUpdateShopLineupRemainingTime(), 21600);
  Seconds(10);
  EXPECT_FALSE(Ranking().IsPossibleUpdateShopLineup());
  // Only 10 s of the wait have passed, so it is the reset that allows the next refresh and not the
  // clock.
  Ranking().DailyReset();
  EXPECT_TRUE(Ranking().IsPossibleUpdateShopLineup());
}

// The packaged ranking stage 1: two normal waves and a boss group; Beginner's enemies
// have the strength of normal stage 1.
TEST_F(RankingLeague, TheBattleRecordTakesTheClassStageStrengthTheWavesAndTheBoost) {
  Open();
  auto& r = Ranking();
  r.AddRankingBattleTime(8);
  EXPECT_EQ(r.GetBattleStageData(99), nullptr);
  // The plain pass must come first: the boost started in the second pass is not taken back.
  for (const bool doped : {false, true}) {
    if (doped) r.StartDopingEffect(60);
    const auto data = r.GetBattleStageData(1);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->Type(), StageType::Ranking);
    EXPECT_EQ(data->IsDoping(), doped);
    // The 8 s added above come on top of a base of 30 s.
    EXPECT_FLOAT_EQ(data->BattleTime(), 38);
    EXPECT_EQ(data->BackgroundFileName(), "BattleBG_0002");
    EXPECT_TRUE(data->StageName().empty());
    // A ranking record carries no stage name, stage number or gold, unlike a stage the player
    // advances through.
    EXPECT_EQ(data->Stage(), 0);
    EXPECT_TRUE(data->Gold().Equals(NumeralEx(0)));
    const auto& waves = data->GroupList();
    ASSERT_EQ(waves.size(), 3u);
    EXPECT_EQ(waves[0].EnemyType(), Orvane::EnemyType::Normal);
    EXPECT_FALSE(waves[1].IsBoss());
    EXPECT_EQ(waves[0].EnemyAppearanceDataList().at(0).EnemyId(), 1003);
    EXPECT_EQ(waves[2].EnemyType(), Orvane::EnemyType::Immortal);
    EXPECT_EQ(waves[2].EnemyGrade(), Orvane::EnemyGrade::Boss);
    EXPECT_EQ(waves[2].EnemyAppearanceDataList().size(), 2u);
    NumeralEx hp, attack, bossHp, bossAttack;
    // The expected strength is asked of the controller for the same stage id, so the check is that
    // the record carries it over, with the boss rate kept apart from the normal one.
    r.GetStrengRate(r.GetData()->StageId(), hp, attack, bossHp, bossAttack);
    EXPECT_TRUE(data->HitPointRate().Equals(hp));
    EXPECT_TRUE(data->BossAttackRate().Equals(bossAttack));
    // Checked in both passes: the second record starts at 0 although the first was left at 42, so
    // damage does not carry over between battles.
    EXPECT_TRUE(data->TotalDamage().Equals(NumeralEx(0)));
    data->AddDamage(NumeralEx(40));
    data->AddDamage(NumeralEx(2));
    EXPECT_TRUE(data->TotalDamage().Equals(NumeralEx(42)));
  }
}

TEST_F(RankingLeague, TheBoostEntryAndTheLeagueClockReadFromTheirTimes) {
  Open();
  auto& r = Ranking();
  const auto& boost = r.GetDopingItemStatusData();
  // The boost is not a table item: it has the id -1 and always counts as owned here, and its count
  // is a number of seconds shown as a time.
  EXPECT_EQ(boost.Id(), -1);
  EXPECT_TRUE(boost.Has());
  EXPECT_EQ(boost.Description(), "Attack ×1.1 for 30 minutes");
  EXPECT_EQ(boost.CountText(NumeralEx(1800)), Orvane::Utility::UserCommonManager::GetTimeFormat(1800));

  EXPECT_EQ(r.GetRankingBattleRemainingTime(), 0);  // no league data
  EXPECT_FALSE(r.IsHeld());
  r.SetRankingLeagueData(League(5, 1));  // 3600 s left, next term in 7200
  Seconds(600);
  // Both times run down with the game clock from the moment the data was set: 3600 - 600 = 3000
  // and 7200 - 600 = 6600.
  EXPECT_EQ(r.GetRankingBattleRemainingTime(), 3000);
  EXPECT_EQ(r.GetRankingBattleNextTime(), 6600);
  EXPECT_TRUE(r.IsHeld());
  // Uses up the remaining 3000 s. The record's own flag still says held, so the elapsed time alone
  // closes the league.
  Seconds(3000);
  EXPECT_FALSE(r.IsHeld());
  // The reverse case: this record brings 3600 s again, but with its flag off the league is not
  // held.
  auto closed = League(5, 1);
  closed.isHeld = false;
  r.SetRankingLeagueData(closed);
  EXPECT_FALSE(r.IsHeld());
}

}  // namespace
}  // namespace progression_test
