// Content unlocks over the real controllers: each kind at, below and above its
// threshold, and one-shot unlock callbacks that leave their events before they run.
#include "state/player/StateFixture.h"

namespace state_test {
namespace {

using Orvane::DungeonType;
using Orvane::HeroStatusType;
using Orvane::ReleaseCondition;
using Orvane::ReleaseRequestType;
using Orvane::SpecialStatusType;
using T = ReleaseRequestType;

// These tests drive a real player state through IsRelease, which answers at once whether a kind
// meets a threshold, and ReleaseCallback, which runs an action at once if its condition already
// holds and otherwise leaves a handler on an event. SetUp opens the player, then each test moves
// stages, stats or flags and counts how often its action ran. Setting the highest stage does not
// raise the stage event, so the tests invoke OnStageClear themselves after it. Status flags, stat
// levels and sacred boxes reach their waiting actions without that.
class Release : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // The clock is started before the state opens, so nothing in Open has to run without a set
    // time.
    StartClock(1'767'225'600);
    Open();
  }
  // Levels are added to the current one, not set: a new player's stat is at 1, so two steps give
  // level 3. Each step goes through LevelUp on the stat itself, so waiting callbacks see every
  // level in between.
  void LevelUp(HeroStatusType type, int levels) {
    auto* stat = player->GetHeroStatusController().GetLevelUpData(type);
    for (int i = 0; i < levels; ++i) stat->LevelUp();
  }
};

TEST_F(Release, EachKindComparesItsValueWithTheThreshold) {
  // The player: attack level 3, highest stage 10, mission 33, gold dungeon level 4,
  // the challenge's highest damage 10^6, comrade 11 released, one reincarnation.
  LevelUp(HeroStatusType::Attack, 2);
  player->StageData().SetMaxStageId(10);
  player->MissionData().SetMissionNumber(33);
  player->GetDungeonDataController().GetStatusData(DungeonType::GoldDungeon)->DungeonJump(4);
  player->GetDungeonDataController().SetChallengeDungeonHighestDamage(NumeralEx(1e6));
  // This meets the Comrade11Release flag only. The ComradeCount row below still fails at 1, so the
  // flag does not count as an open comrade.
  player->GetUserStatusManager().GetData(SpecialStatusType::Comrade11Release)->AddCount(60);
  player->GetReincarnationController().SetReincarnationCount(1);
  // Read after the attack levels are raised, so that the two HeroLevel rows sit exactly at and one
  // above the level the player really has.
  const int heroLevel = player->GetHeroStatusController().HeroLevel();
  struct Case {
    ReleaseRequestType type;
    float value;
    bool met;
  };
  // Thresholds are compared as floats without rounding: attack level 3 meets 3 but not 3.5, which
  // a cut to an integer would let through. Kinds outside the enum, such as 99 and -1, count as
  // met, just like None.
  const std::vector<Case> cases = {
      {T::None, 1e9f, true},
      {T::AttackLevel, 3, true},
      {T::AttackLevel, 3.5f, false},
      {T::HitPointLevel, 1, true},
      {T::HitPointLevel, 2, false},
      {T::HeroLevel, static_cast<float>(heroLevel), true},
      {T::HeroLevel, static_cast<float>(heroLevel + 1), false},
      {T::StageProgress, 10, true},
      {T::StageProgress, 11, false},
      {T::GoldDungeonClear, 4, true},
      {T::GoldDungeonClear, 5, false},
      {T::MatatabiDungeonClear, 1, false},
      {T::AssultLevel, 0, true},
      {T::AssultLevel, 1, false},
      // The mission test is strict.
      {T::MissionProgress, 32, true},
      {T::MissionProgress, 33, false},
      {T::ChallengeDungeonDamage, 1e6f, true},
      {T::ChallengeDungeonDamage, 1.5e6f, false},
      {T::ReincarnationCount, 1, true},
      {T::ReincarnationCount, 2, false},
      {T::ComradeCount, 1, false},
      {T::Comrade1Level, 1, false},
      {T::GuardianCount, 0, true},
      // Flag kinds ignore the threshold.
      {T::Comrade11Release, 1e9f, true},
      {T::Comrade12Release, 0, false},
      {T::OpenTraining, 0, false},
      {T::OpenLag, -1, false},
      {T::GetSacredTreasure, 0, false},
      {T::OpenCostume, 0, false},
      // The hero stands below the ranking level of the first reincarnation's row.
      {T::OpenRankingBattle, 1e9f, false},
      {static_cast<T>(99), 1e9f, true},
      {static_cast<T>(-1), 1e9f, true},
  };
  // All rows share one source line on failure, so the message adds the kind's number and the
  // threshold to tell them apart.
  for (const Case& c : cases)
    EXPECT_EQ(player->IsRelease(c.type, c.value), c.met) << static_cast<int>(c.type) << " at " << c.value;
  // An empty list is met for And and unmet for Or. In the mixed lists below, the first entry alone
  // would give the wrong answer, so the second has to be looked at too.
  EXPECT_TRUE(player->IsReleaseAnd({}));
  EXPECT_FALSE(player->IsReleaseOr({}));
  EXPECT_FALSE(player->IsReleaseAnd({{T::StageProgress, 10}, {T::StageProgress, 11}}));
  EXPECT_TRUE(player->IsReleaseOr({{T::StageProgress, 11}, {T::StageProgress, 10}}));
}

TEST_F(Release, AStageThresholdMetOnALaterClearRunsOnce) {
  player->StageData().SetMaxStageId(18);
  int runs = 0;
  // Locked comrades wait on the same event and leave it as their stages are reached.
  const std::size_t waiting = player->StageData().OnStageClear.Count();
  player->ReleaseCallback(T::StageProgress, 20, [&runs] { ++runs; });
  player->StageData().SetMaxStageId(19);
  player->StageData().OnStageClear.Invoke();
  EXPECT_EQ(runs, 0);
  // Exactly the threshold: 19 was one short, 20 is enough, and the clear at 21 must not run the
  // action again.
  player->StageData().SetMaxStageId(20);
  player->StageData().OnStageClear.Invoke();
  EXPECT_EQ(runs, 1);
  player->StageData().SetMaxStageId(21);
  player->StageData().OnStageClear.Invoke();
  EXPECT_EQ(runs, 1);
  // The handler left the event.
  EXPECT_LE(player->StageData().OnStageClear.Count(), waiting);
}

TEST_F(Release, SeveralPairsRunOncePerPairNowOrLater) {
  player->StageData().SetMaxStageId(5);
  int runs = 0;
  player->ReleaseCallback(std::vector<ReleaseCondition>{{T::StageProgress, 3}, {T::None, 0}, {T::StageProgress, 6}},
                          [&runs] { ++runs; });
  // With the highest stage at 5, the pairs for stage 3 and None run the action before
  // ReleaseCallback returns. Only the pair for stage 6 is left waiting, and it brings the total to
  // 3.
  EXPECT_EQ(runs, 2);
  player->StageData().SetMaxStageId(6);
  player->StageData().OnStageClear.Invoke();
  player->StageData().OnStageClear.Invoke();
  EXPECT_EQ(runs, 3);
}

TEST_F(Release, IgnoredAndNeverMetKinds) {
  int runs = 0;
  player->ReleaseCallback(T::OpenCostume, 1, [&runs] { ++runs; });
  // Not met when registered, and this kind waits on no event raised here: the count reaches 1 on
  // the next line, yet neither that change nor a stage clear runs the action.
  player->ReleaseCallback(T::ReincarnationCount, 1, [&runs] { ++runs; });
  player->GetReincarnationController().SetReincarnationCount(1);
  player->StageData().OnStageClear.Invoke();
  EXPECT_EQ(runs, 0);
  // A missing action is allowed.
  player->ReleaseCallback(T::None, 0, nullptr);
  // The null action above takes the path that runs at once; this one takes the waiting path and is
  // reached by the clear at stage 100.
  player->ReleaseCallback(T::StageProgress, 100, nullptr);
  player->StageData().SetMaxStageId(100);
  player->StageData().OnStageClear.Invoke();
}

TEST_F(Release, AnUnopenedSacredBoxAloneMeetsTheTreasureKindAndLeavesBothEvents) {
  auto& sacred = player->GetSacredTreasureStatusController();
  int runs = 0;
  player->ReleaseCallback(T::GetSacredTreasure, 0, [&runs] { ++runs; });
  // One callback waits on two events, since either a treasure or a box can meet this kind.
  // Whichever fires first must take the handler off both, or the other event would run the action
  // a second time.
  EXPECT_EQ(sacred.OnHas.Count(), 1u);
  EXPECT_EQ(sacred.OnAddSacredBox.Count(), 1u);
  sacred.AddSacredBox({700002});
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(player->IsRelease(T::GetSacredTreasure, 0));
  EXPECT_EQ(sacred.OnHas.Count(), 0u);
  EXPECT_EQ(sacred.OnAddSacredBox.Count(), 0u);
  sacred.OnHas.Invoke();
  EXPECT_EQ(runs, 1);
}

TEST_F(Release, AnActionMayRegisterAnotherCallbackOnTheEventThatRunsIt) {
  player->StageData().SetMaxStageId(1);
  std::vector<std::string> order;
  player->ReleaseCallback(T::StageProgress, 2, [&] {
    order.push_back("first");
    // Met already: runs at once. Not yet met: waits for a later clear.
    player->ReleaseCallback(T::StageProgress, 2, [&] { order.push_back("met"); });
    // Registered while the event is still running its handlers. At stage 2 it is not met, so
    // neither the rest of this run nor the next clear at stage 2 may call it; it runs at stage 3.
    player->ReleaseCallback(T::StageProgress, 3, [&] { order.push_back("later"); });
  });
  // A handler that removes itself while the list runs leaves the others sound.
  int other = 0;
  // Added after the callback that removes itself, so it would show a handler skipped or called
  // twice. It ends at 3, one for each of the three Invoke calls.
  player->StageData().OnStageClear.Add([&other] { ++other; });
  player->StageData().SetMaxStageId(2);
  player->StageData().OnStageClear.Invoke();
  EXPECT_EQ(order, (std::vector<std::string>{"first", "met"}));
  EXPECT_EQ(other, 1);
  player->StageData().OnStageClear.Invoke();
  EXPECT_EQ(order.size(), 2u);
  player->StageData().SetMaxStageId(3);
  player->StageData().OnStageClear.Invoke();
  EXPECT_EQ(order, (std::vector<std::string>{"first", "met", "later"}));
  EXPECT_EQ(other, 3);
}

TEST_F(Release, AStatusFlagAndAHeroStatLevelOpenTheirWaitingActions) {
  int comrade = 0;
  int attack = 0;
  player->ReleaseCallback(T::Comrade10Release, 0, [&comrade] { ++comrade; });
  player->ReleaseCallback(T::AttackLevel, 3, [&attack] { ++attack; });
  player->GetUserStatusManager().GetData(SpecialStatusType::Comrade10Release)->AddCount(10);
  EXPECT_EQ(comrade, 1);
  LevelUp(HeroStatusType::Attack, 1);
  EXPECT_EQ(attack, 0);
  // The level goes from 2 through 3 and 4 to 5. The action runs on reaching 3 and must not run
  // again for the two levels after it.
  LevelUp(HeroStatusType::Attack, 3);
  EXPECT_EQ(attack, 1);
}

}  // namespace
}  // namespace state_test
