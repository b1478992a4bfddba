// Can boosts on a manual game clock: levels by use count, free uses, running cans that
// are never restarted, stored end times, automatic renewal, the stage gate and the
// skill shares of the rates, the record list, and the end watch across a scene change.
#include "core/Timer.h"
#include "state/player/StateFixture.h"
#include "state/progression/CanningController.h"
#include "store/groups/ProgressGroups.h"
#include "store/groups/StatusGroups.h"

namespace state_test {
namespace {

using Orvane::CanningController;
using Orvane::CanningData;
using Orvane::CanningType;
using Orvane::Data::CanningSaveData;
namespace Other = Orvane::Data::DataStore::Other;

constexpr int64_t kStart = 1'767'225'600;  // 2026-01-01 00:00 UTC
// Id of the item that gives the automatic renewal; its count is the status's running time in
// seconds.
constexpr int32_t kRenewal = 900002;

// An endTime of 0 stands for an idle can; any other value is a time on the game clock.
CanningSaveData Record(CanningType type, int32_t count, int64_t endTime, int32_t freeCount) {
  CanningSaveData record;
  record.SetCanningType(type);
  record.SetCount(count);
  record.SetEndTime(endTime);
  record.SetFreeCount(freeCount);
  return record;
}

class Cans : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    StartClock(kStart);
  }
  // The game clock jumps to t and ticks once.
  void At(int64_t t) { gameClock->Synchronize(t); }
  // The stage is stored before Open so that the controllers already load with it. 11 is the first
  // value at which the can rates count; 10 keeps them at 1.
  PlayerDataManager& OpenAtStage(int32_t maxStageId) {
    Orvane::Data::DataStore::Stage::SaveMaxStageId(maxStageId);
    return Open();
  }
  CanningController& Cans_() { return player->GetCanningController(); }
  CanningData& Can(CanningType type) {
    CanningData* can = Cans_().GetCanningData(type);
    EXPECT_NE(can, nullptr);
    return *can;
  }
  void GrantRenewal(int64_t seconds) {
    ASSERT_TRUE(player->AddItem(kRenewal, IntegerEx(seconds), Orvane::PaymentType::Free).has_value());
  }
};

TEST_F(Cans, TheLevelFollowsTheUseCountAtTheTableSteps) {
  struct Case {
    int32_t count;
    int32_t level;
    float attack, coolTime, goldMatatabi;
  };
  // The counts sit on both sides of the steps: 1 is still level 0 and 2 is level 1, 21 and 22
  // share level 10, 23 starts level 11, and 90 starts level 30, where 500 stays. The values are
  // percentages.
  const Case cases[] = {{0, 0, 100, 5.0f, 100},    {1, 0, 100, 5.0f, 100},    {2, 1, 110, 5.3f, 110},
                        {21, 10, 210, 8.0f, 200},  {22, 10, 210, 8.0f, 200},  {23, 11, 220, 8.3f, 210},
                        {89, 29, 480, 14.5f, 390}, {90, 30, 500, 15.0f, 400}, {500, 30, 500, 15.0f, 400}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    CanningSaveData attack = Record(CanningType::AttackUp, c.count, 0, 0);
    CanningSaveData coolTime = Record(CanningType::AllSpecialMoveCoolTimeDown, c.count, 0, 0);
    CanningSaveData gold = Record(CanningType::GoldMatatabiUp, c.count, 0, 0);
    // No controller is passed: level and value come from the record alone, and with an end time of
    // 0 the can is not running.
    CanningData a(attack, nullptr), b(coolTime, nullptr), g(gold, nullptr);
    EXPECT_EQ(a.Level(), c.level);
    EXPECT_FLOAT_EQ(a.Value(), c.attack);
    EXPECT_FLOAT_EQ(b.Value(), c.coolTime);
    EXPECT_FLOAT_EQ(g.Value(), c.goldMatatabi);
    EXPECT_FALSE(a.IsValidity());
  }
  // Levels 0 to 30 make 31 rows.
  EXPECT_EQ(CanningController::BuffList.size(), 31u);
}

TEST_F(Cans, ANewSaveHasOneFreeUsePerCanAndTheFirstUseRunsAtLevelZero) {
  OpenAtStage(11);
  int active = 0, changes = 0;
  Cans_().OnActive.Add([&] { ++active; });
  Cans_().OnChangeActiveStatus.Add([&] { ++changes; });
  CanningData& can = Can(CanningType::AttackUp);
  EXPECT_EQ(can.FreeCount(), 1);
  EXPECT_TRUE(can.IsFree());
  // The use raises the count from 0 to 1, which is still level 0, so the first run gets the lowest
  // value: 100 percent on top of 1 gives the rate 2.0. It runs 1200 seconds.
  can.StartBuff();
  EXPECT_EQ(can.Count(), 1);
  EXPECT_EQ(can.Level(), 0);
  EXPECT_EQ(can.FreeCount(), 0);
  EXPECT_FALSE(can.IsFree());
  EXPECT_EQ(can.EndTime(), kStart + 1200);
  EXPECT_FLOAT_EQ(Cans_().GetAttackRate(), 2.0f);
  EXPECT_EQ(active, 1);
  EXPECT_EQ(changes, 1);
  // The second use runs at level 1.
  At(kStart + 1200);
  EXPECT_FALSE(can.IsValidity());
  // A start raises both events, an end raises OnChangeActiveStatus alone; hence two changes
  // against one activation.
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(active, 1);
  // No free use is left here and the can still starts: StartBuff does not ask how the use was paid
  // for, so that check lies with its caller. The count of 2 gives level 1, 110 percent, rate 2.1.
  can.StartBuff();
  EXPECT_EQ(can.Level(), 1);
  EXPECT_FLOAT_EQ(Cans_().GetAttackRate(), 2.1f);
}

TEST_F(Cans, AFreeUseIsSpentAlsoWhenTheStartFollowedAnAd) {
  OpenAtStage(11);
  gameClock->SetAdSkip(true);
  CanningData& can = Can(CanningType::GoldMatatabiUp);
  can.StartBuff();
  // The ad-skip right does not spare the free use; the start takes it all the same.
  EXPECT_EQ(can.FreeCount(), 0);
  // The ad-skip right keeps the can free.
  EXPECT_TRUE(can.IsFree());
  gameClock->SetAdSkip(false);
  // IsFree holds for a free use or for the ad-skip right. With the use spent and the right gone,
  // neither is left.
  EXPECT_FALSE(can.IsFree());
}

TEST_F(Cans, ARunningCanIsNeverExtendedOrRestarted) {
  OpenAtStage(11);
  CanningData& can = Can(CanningType::AllSpecialMoveCoolTimeDown);
  can.StartBuff();
  // The counters are added after the first start, so that they hear nothing but the refused calls
  // that follow.
  int events = 0, values = 0;
  Cans_().OnChangeActiveStatus.Add([&] { ++events; });
  can.OnValueChange.Add([&] { ++values; });
  At(kStart + 600);
  // Halfway through the run the second start is dropped whole: no use is counted, the end time
  // stays at 1200 and no event is raised.
  can.StartBuff();
  EXPECT_FALSE(can.SetEndTime(kStart + 5000));
  EXPECT_EQ(can.Count(), 1);
  EXPECT_EQ(can.EndTime(), kStart + 1200);
  EXPECT_EQ(events, 0);
  EXPECT_EQ(values, 0);
  // An idle can takes no end time that is not after now.
  At(kStart + 1300);
  // The end time must lie strictly after now: 1300 at second 1300 is refused, 1301 is accepted.
  EXPECT_FALSE(can.SetEndTime(kStart + 1300));
  EXPECT_TRUE(can.SetEndTime(kStart + 1301));
}

TEST_F(Cans, AStoredEndTimeInThePastLoadsIdleAndOneInTheFutureRunsUntilIt) {
  // The third can has no record here and is completed at load. The attack can's record comes
  // first, which the check on entry 0 of the saved list relies on.
  Other::SaveCanningDataList({Record(CanningType::AttackUp, 4, kStart - 1, 0),
                              Record(CanningType::AllSpecialMoveCoolTimeDown, 4, kStart + 300, 0)});
  OpenAtStage(11);
  CanningData& past = Can(CanningType::AttackUp);
  CanningData& future = Can(CanningType::AllSpecialMoveCoolTimeDown);
  EXPECT_FALSE(past.IsValidity());
  // A run that ended while the game was closed is dropped at load, and its end time is reset to 0.
  EXPECT_EQ(past.EndTime(), 0);
  EXPECT_FLOAT_EQ(Cans_().GetAttackRate(), 1.0f);
  EXPECT_TRUE(future.IsValidity());
  EXPECT_TRUE(future.IsWatching());
  EXPECT_EQ(future.Level(), 2);
  // Four uses give level 2, a cut of 5.6 percent, so the rate is 1 - 0.056 = 0.944.
  EXPECT_FLOAT_EQ(Cans_().GetSpecialMoveCoolTimeRate(), 1.0f - 0.056f);
  // The hero's cool-time rate follows the can to its end.
  auto* coolTime = player->GetHeroStatusController().GetNormalData(Orvane::HeroStatusType::SpecialMoveCoolTime);
  ASSERT_NE(coolTime, nullptr);
  // Read while the can runs, so it already holds the factor 0.944; the value after the end times
  // 0.944 must give it back.
  const double running = static_cast<double>(coolTime->Value());
  int changes = 0;
  Cans_().OnChangeActiveStatus.Add([&] { ++changes; });
  At(kStart + 299);
  EXPECT_TRUE(future.IsValidity());
  // The end time itself no longer belongs to the run: at 299 the can is valid, at 300 it is over.
  At(kStart + 300);
  EXPECT_FALSE(future.IsValidity());
  EXPECT_FALSE(future.IsWatching());
  EXPECT_EQ(changes, 1);
  EXPECT_FLOAT_EQ(Cans_().GetSpecialMoveCoolTimeRate(), 1.0f);
  EXPECT_NEAR(static_cast<double>(coolTime->Value()) * 0.944, running, 1e-6 * running);
  // The save writes the dropped end time as 0.
  Cans_().SaveCanningData();
  EXPECT_EQ(Other::LoadCanningDataList()[0].EndTime(), 0);
}

TEST_F(Cans, WithTheRenewalStatusTheCansRunBackToBackAndEachRenewalCountsAUse) {
  // Idle at load with the status held: it starts at once.
  OpenAtStage(11);
  // 7800 seconds, so the status ends at 2:10, in the middle of a boost.
  GrantRenewal(2 * 3600 + 600);
  player->SaveData(PlayerDataManager::SaveDataUpload::Not);
  // Must come after SaveData, which writes the can records as well and would replace this idle
  // one. The renewal status stays in the save.
  Other::SaveCanningDataList({Record(CanningType::AttackUp, 7, kStart - 10, 0)});
  Open();
  for (CanningType type :
       {CanningType::AttackUp, CanningType::AllSpecialMoveCoolTimeDown, CanningType::GoldMatatabiUp}) {
    EXPECT_TRUE(Can(type).IsValidity());
    EXPECT_EQ(Can(type).EndTime(), kStart + 1200);
  }
  // The stored 7 uses become 8 by the start at load. The gold can had no record, so it goes from 0
  // to 1.
  EXPECT_EQ(Can(CanningType::AttackUp).Count(), 8);
  EXPECT_EQ(Can(CanningType::GoldMatatabiUp).Count(), 1);
  int started = 0;
  Cans_().OnActive.Add([&] { ++started; });
  // Two hours: six renewals per can, each at the tick its boost ends.
  for (int64_t t = kStart + 1200; t <= kStart + 7200; t += 1200) {
    // The tick one second before the end shows that a renewal does not come early; the next tick
    // ends the boost and starts the new one at once.
    At(t - 1);
    At(t);
    EXPECT_EQ(Can(CanningType::AllSpecialMoveCoolTimeDown).EndTime(), t + 1200);
  }
  // Six renewals of three cans. The attack can goes from 8 to 14 uses and the gold can from 1 to
  // 7.
  EXPECT_EQ(started, 18);
  EXPECT_EQ(Can(CanningType::AttackUp).Count(), 14);
  EXPECT_EQ(Can(CanningType::GoldMatatabiUp).Count(), 7);
  EXPECT_EQ(Can(CanningType::GoldMatatabiUp).FreeCount(), 0);
  // The status ends at 2:10; the boosts started before run out and stay idle.
  At(kStart + 7800);
  // The last boosts began at 7200, while the status was held, and run their full time to 8400.
  // With the status gone since 7800 nothing follows them.
  At(kStart + 8400);
  EXPECT_FALSE(Can(CanningType::AttackUp).IsValidity());
  EXPECT_EQ(Can(CanningType::AttackUp).Count(), 14);
  // Gaining the status again starts every idle can at once.
  GrantRenewal(60);
  // No clock tick lies between the grant and this check; gaining the status starts the cans
  // itself. A status of 60 seconds still buys a full boost of 1200.
  EXPECT_EQ(Can(CanningType::AttackUp).Count(), 15);
  EXPECT_EQ(Can(CanningType::AttackUp).EndTime(), kStart + 8400 + 1200);
}

TEST_F(Cans, TheRatesCountFromStageElevenAndTakeTheSkillShares) {
  OpenAtStage(10);
  for (CanningType type :
       {CanningType::AttackUp, CanningType::AllSpecialMoveCoolTimeDown, CanningType::GoldMatatabiUp})
    Can(type).StartBuff();
  // All three cans are running, yet at stage 10 their rates stay at 1. Raising the stage below is
  // enough to make them count, without a new start.
  EXPECT_FLOAT_EQ(Cans_().GetAttackRate(), 1.0f);
  EXPECT_FLOAT_EQ(Cans_().GetSpecialMoveCoolTimeRate(), 1.0f);
  EXPECT_FLOAT_EQ(Cans_().GetGoldMatatabiRate(), 1.0f);
  player->GetStageDataController().SetMaxStageId(11);
  EXPECT_FLOAT_EQ(Cans_().GetAttackRate(), 2.0f);
  EXPECT_FLOAT_EQ(Cans_().GetSpecialMoveCoolTimeRate(), 0.95f);
  EXPECT_FLOAT_EQ(Cans_().GetGoldMatatabiRate(), 2.0f);

  // Additions first, then the multiplier.
  int attack = 0, coolTime = 0, gold = 0;
  Cans_().OnAttackRateChange.Add([&] { ++attack; });
  Cans_().OnSpecialMoveCoolTimeRateChange.Add([&] { ++coolTime; });
  Cans_().OnGoldMatatabiRateChange.Add([&] { ++gold; });
  // The arguments are pairs of an addition and a multiplier. Attack: (100 + 10) * 1.5 = 165
  // percent, rate 2.65. Cool time: (5 + 1) * 2 = 12 percent, rate 0.88. Gold: (100 + 0) * 1 leaves
  // 2.0.
  Cans_().SetBuffRate(10, 1.5f, 1, 2, 0, 1);
  EXPECT_FLOAT_EQ(Cans_().GetAttackRate(), 2.65f);
  EXPECT_FLOAT_EQ(Cans_().GetSpecialMoveCoolTimeRate(), 0.88f);
  EXPECT_FLOAT_EQ(Cans_().GetGoldMatatabiRate(), 2.0f);
  // Only a changed pair of a running can raises its event.
  EXPECT_EQ(attack, 1);
  EXPECT_EQ(coolTime, 1);
  EXPECT_EQ(gold, 0);
  // The same pairs again are no change, so the attack event stays at one.
  Cans_().SetBuffRate(10, 1.5f, 1, 2, 0, 1);
  EXPECT_EQ(attack, 1);
}

TEST_F(Cans, TheSkillPushAndTheHerosRatesFollowARunningCan) {
  OpenAtStage(11);
  PlayerDataManager& p = *player;
  auto* attack = p.GetHeroStatusController().GetLevelUpData(Orvane::HeroStatusType::Attack);
  auto* dropGold = p.GetHeroStatusController().GetNormalData(Orvane::HeroStatusType::DropGold);
  ASSERT_NE(attack, nullptr);
  ASSERT_NE(dropGold, nullptr);
  const double before = static_cast<double>(attack->Value());
  const double goldBefore = static_cast<double>(dropGold->Value());
  Can(CanningType::AttackUp).StartBuff();
  Can(CanningType::GoldMatatabiUp).StartBuff();
  // The attack rate multiplies the hero's value, so 2.0 doubles it. The drop-gold rate is added
  // instead: the rate's gain over 1 raises the value by 1.
  EXPECT_NEAR(static_cast<double>(attack->Value()), 2 * before, 1e-6 * before);
  EXPECT_NEAR(static_cast<double>(dropGold->Value()), goldBefore + 1, 1e-6 * goldBefore);
  // A re-total pushes the skill shares of the three cans.
  p.GetMainSkillManager().OnSkillUpdateCallback.Clear();
  p.GetMainSkillManager().OnSkillUpdateCallback.Add([&p] { p.UpdateAllStatus(); });
  p.UpdateAllStatus();
  EXPECT_FLOAT_EQ(Can(CanningType::AttackUp).Value(), 100.0f);
  // The end comes after the re-total, which shows that the re-total did not fix the boosted values
  // in place: both go back to those read before the start.
  At(kStart + 1200);
  EXPECT_NEAR(static_cast<double>(attack->Value()), before, 1e-6 * before);
  EXPECT_NEAR(static_cast<double>(dropGold->Value()), goldBefore, 1e-6 * goldBefore);
}

TEST_F(Cans, TheRecordListIsCompletedAndWrittenAtEverySave) {
  // Only the third can was stored, twice: the first record counts, the extra is kept.
  Other::SaveCanningDataList({Record(CanningType::GoldMatatabiUp, 5, 0, 0), Record(CanningType::GoldMatatabiUp, 9, 0, 1)});
  // Loading keeps both stored records and appends one for each can without any, giving four. The
  // appended ones start with one free use.
  OpenAtStage(11);
  EXPECT_EQ(Can(CanningType::GoldMatatabiUp).Count(), 5);
  EXPECT_EQ(Can(CanningType::AttackUp).FreeCount(), 1);
  Can(CanningType::AttackUp).StartBuff();
  Cans_().SaveCanningData();
  auto saved = Other::LoadCanningDataList();
  ASSERT_EQ(saved.size(), 4u);
  EXPECT_EQ(saved[0].CanningType(), CanningType::GoldMatatabiUp);
  // The second gold record is written back untouched, still with its 9 uses; the can itself works
  // on the first one.
  EXPECT_EQ(saved[1].Count(), 9);
  EXPECT_EQ(saved[2].CanningType(), CanningType::AttackUp);
  EXPECT_EQ(saved[2].EndTime(), kStart + 1200);
  EXPECT_EQ(saved[2].FreeCount(), 0);
  EXPECT_EQ(saved[3].CanningType(), CanningType::AllSpecialMoveCoolTimeDown);
  EXPECT_EQ(saved[3].FreeCount(), 1);
  // No dirty flag: every save brings the store up to date.
  Other::SaveCanningDataList({});
  Cans_().SaveCanningData();
  EXPECT_EQ(Other::LoadCanningDataList().size(), 4u);
}

TEST_F(Cans, TheEndWatchEndsAtASceneChangeAndComesBackWithTheNextInitialisation) {
  OpenAtStage(11);
  Can(CanningType::AttackUp).StartBuff();
  EXPECT_EQ(Cans_().TotalCount(), 1);
  // The running can is stored before its watch is dropped, so the restart below has an end time to
  // resume from.
  player->SaveData(PlayerDataManager::SaveDataUpload::Not);
  // Stands for the scene change: clearing the timers removes the watch on the boost's end.
  Orvane::Utility::Timer::Clear();
  EXPECT_FALSE(Can(CanningType::AttackUp).IsWatching());
  Restart();
  CanningData& can = Can(CanningType::AttackUp);
  EXPECT_TRUE(can.IsWatching());
  EXPECT_EQ(can.EndTime(), kStart + 1200);
  // Taking up a stored run is not a use, so the count stays at 1 and the end time is not moved.
  EXPECT_EQ(can.Count(), 1);
  EXPECT_FLOAT_EQ(Cans_().GetAttackRate(), 2.0f);
  // The tick reaches the new watch, which ends the boost at the time set before the restart.
  At(kStart + 1200);
  EXPECT_FALSE(can.IsValidity());
  EXPECT_FLOAT_EQ(Cans_().GetAttackRate(), 1.0f);
}

}  // namespace
}  // namespace state_test
