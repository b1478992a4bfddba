// Expeditions on a manual game clock: the items of an absence by efficiency, capacity
// and automatic loads, the return window, member rates, the lifetime total and its
// levels, member lists, loads banked across a save and a restart, and the watches
// across a scene change.
#include <optional>

#include "core/Timer.h"
#include "state/player/StateFixture.h"
#include "state/progression/AdventureDataController.h"
#include "store/groups/ProgressGroups.h"

namespace state_test {
namespace {

using Orvane::AdventureData;
using Orvane::AdventureDataController;
using Orvane::ComradeStatusData;
using Orvane::ComradeType;
namespace Store = Orvane::Data::DataStore::Adventure;

constexpr int64_t kStart = 1'767'225'600;  // 2026-01-01 00:00 UTC
constexpr int64_t kHour = 3600;
// Items that act as timed statuses: the amount granted is how many seconds the status lasts.
constexpr int32_t kAutoAdventure = 900009;
constexpr int32_t kCapacity1 = 900003;
constexpr int32_t kReward1 = 900013;
constexpr int32_t kReward2 = 900014;

int64_t Hours(double h) { return static_cast<int64_t>(h * kHour); }
double D(const NumeralEx& n) { return static_cast<double>(n); }

// Tests work in one of two ways. Destination builds a single expedition from row without opening a
// player, with round numbers where a load fills in three hours. Open loads the real controller,
// whose first destination takes ten hours a load. Both read the same game clock, which At moves.
class Expeditions : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    StartClock(kStart);
    // 10 items an hour, 30 at capacity level 0.
    row.a = 1;
    row.b = 300014;
    row.c = 30;
    row.d = 10;
    row.e = 0;
  }
  // Moves the clock in one jump, forwards or backwards, so a whole absence passes at once and the
  // watches have to catch up on every load in it.
  void At(int64_t t) { gameClock->Synchronize(t); }
  std::unique_ptr<AdventureData> Destination(bool isAuto) {
    Orvane::Data::AdventureSaveData record;
    record.SetId(1);
    return std::make_unique<AdventureData>(row, record, isAuto);
  }
  AdventureDataController& Adventures() { return player->GetAdventureDataController(); }
  // A failed ASSERT in a helper leaves only the helper; the calling test goes on.
  void Grant(int32_t id, int64_t seconds) {
    ASSERT_TRUE(player->AddItem(id, IntegerEx(seconds), Orvane::PaymentType::Free).has_value()) << id;
  }
  const ComradeStatusData* Comrade(int32_t id) { return player->GetComradeStatusController().GetComrade(id); }

  Orvane::Data::AdventureMasterData row;
};

// A load holds 30 items and grows by 10 an hour. The first capacity status doubles it to 60, both
// make 120, and the second alone changes nothing. With automatic loads a full load is banked and
// the next begins, up to three banked and a fourth that stays: after 10.5 hours that is 3 x 30 +
// 15 = 105.
TEST_F(Expeditions, AnAbsenceGathersByRateCapacityAndAutomaticLoads) {
  struct Case {
    const char* name;
    double hours;
    // The hour at which the efficient rate begins, or empty for a case without it.
    std::optional<double> efficientFrom;
    bool capacity1, capacity2, isAuto;
    // Items in the load now filling. The banked ones are not in it; they appear in brought.
    double count;
    int32_t autoLoads;
    bool complete;
    double brought;
  };
  const Case cases[] = {
      {"plain, part of a load", 2.5, {}, false, false, false, 25, 0, false, 25},
      {"plain, full", 3, {}, false, false, false, 30, 0, true, 30},
      {"plain, long away", 20, {}, false, false, false, 30, 0, true, 30},
      {"efficient from hour 1, half way", 1.5, 1.0, false, false, false, 20, 0, false, 20},
      {"efficient from hour 1, full at hour 2", 2, 1.0, false, false, false, 30, 0, true, 30},
      {"first capacity status", 5, {}, true, false, false, 50, 0, false, 50},
      {"first capacity status, full", 7, {}, true, false, false, 60, 0, true, 60},
      {"both capacity statuses", 13, {}, true, true, false, 120, 0, true, 120},
      {"second capacity status alone", 5, {}, false, true, false, 30, 0, true, 30},
      {"automatic, two loads banked", 7, {}, false, false, true, 10, 2, false, 70},
      {"automatic, third banked, fourth filling", 10.5, {}, false, false, true, 15, 3, false, 105},
      {"automatic, twenty hours", 20, {}, false, false, true, 30, 3, true, 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case left the clock hours ahead, and StartAdventure takes its start from the
    // clock.
    At(kStart);
    auto d = Destination(c.isAuto);
    d->SetAdventureCapacityRate(c.capacity1, c.capacity2);
    d->StartAdventure();
    EXPECT_TRUE(d->IsWatching());
    if (c.efficientFrom) {
      At(kStart + Hours(*c.efficientFrom));
      // Counts from the present moment, so the time before it keeps the old rate: one hour at 10
      // and half an hour at 20 give the 20 items of the half-way case.
      d->EfficientAdventure();
      EXPECT_EQ(d->EfficientGetItemCount1Hour(), 20);
    }
    At(kStart + Hours(c.hours));
    EXPECT_EQ(D(d->GetItemCount()), c.count);
    EXPECT_EQ(d->AutoAdventureCount(), c.autoLoads);
    EXPECT_EQ(d->IsComplete(), c.complete);
    // A finished destination stops watching the clock.
    EXPECT_EQ(d->IsWatching(), !c.complete);
    EXPECT_TRUE(d->IsPossibleGetReward());
    EXPECT_EQ(D(d->EndAdventure()), c.brought);
    EXPECT_FALSE(d->IsAdventure());
    EXPECT_FALSE(d->IsWatching());
    // The first call emptied the load and the bank, so the same items cannot be brought home
    // twice.
    EXPECT_EQ(D(d->EndAdventure()), 0);
  }
}

// The clock stands at hour 20, yet the running load starts at hour 9, where the third one filled,
// and is complete at hour 12. Loads follow each other without a gap and do not start at the moment
// the clock is read.
TEST_F(Expeditions, TheFourthAutomaticLoadFillsFromTheEndOfTheThird) {
  auto d = Destination(true);
  d->SetAdventureCapacityRate(false, false);
  d->StartAdventure();
  At(kStart + Hours(20));
  EXPECT_EQ(d->CalculationStartTime(), kStart + Hours(9));
  EXPECT_EQ(d->CalculationCompleteTiming(d->CalculationStartTime()), kStart + Hours(12));
  // Efficient from hour 1 of a load: full at hour 2.
  d->EndAdventure();
  At(kStart + Hours(30));
  d->StartAdventure();
  At(kStart + Hours(31));
  d->EfficientAdventure();
  // The first hour brings 10 items and the remaining 20 take one more hour at the doubled rate.
  EXPECT_EQ(d->CalculationCompleteTiming(kStart + Hours(30)), kStart + Hours(32));
}

// The clock can be set back behind a running expedition. Four hours before the start must give 0
// and not a negative count.
TEST_F(Expeditions, AClockBehindTheStartGathersNothing) {
  auto d = Destination(false);
  d->SetAdventureCapacityRate(false, false);
  At(kStart + Hours(5));
  d->StartAdventure();
  At(kStart + Hours(1));
  EXPECT_EQ(D(d->GetItemCount()), 0);
  EXPECT_EQ(D(d->CalculationItemCount(kStart, kStart + Hours(5))), 0);
  EXPECT_EQ(D(d->EndAdventure()), 0);
}

// The return opens at exactly 300 seconds, and the remaining time stops at 0 afterwards and never
// turns negative.
TEST_F(Expeditions, TheReturnOpensFiveMinutesAfterTheStart) {
  auto d = Destination(false);
  d->SetAdventureCapacityRate(false, false);
  d->StartAdventure();
  At(kStart + 240);
  EXPECT_FALSE(d->IsPossibleGetReward());
  EXPECT_EQ(d->PossibleGetRewardRemainingTime(), 60);
  At(kStart + 299);
  EXPECT_EQ(d->PossibleGetRewardRemainingTime(), 1);
  At(kStart + 300);
  EXPECT_TRUE(d->IsPossibleGetReward());
  EXPECT_EQ(d->PossibleGetRewardRemainingTime(), 0);
  At(kStart + 900);
  EXPECT_EQ(d->PossibleGetRewardRemainingTime(), 0);
}

TEST_F(Expeditions, MembersWhoLikeOrDislikeTheDestinationChangeTheItemsBroughtHome) {
  Open();
  AdventureData* first = Adventures().GetAdventureData(1);
  ASSERT_NE(first, nullptr);
  // Comrades 6 and 12 favour destination 1, 3 and 9 dislike it, 1 and 2 neither.
  ASSERT_EQ(Comrade(6)->ForteAdventureId(), 1);
  ASSERT_EQ(Comrade(3)->WeakAdventureId(), 1);
  struct Case {
    std::vector<int32_t> members;
    double brought;
  };
  // The sums fit 80 percent for an empty party plus a share for each member: 20 for a neutral one,
  // 60 for one who favours the place, 5 for one who dislikes it. So {6, 1} gives 80 + 60 + 20 =
  // 160 and {3, 1} gives 80 + 5 + 20 = 105.
  const Case cases[] = {{{1}, 100},     {{1, 2}, 120}, {{6, 1}, 160}, {{6, 12}, 200},
                        {{3, 1}, 105},  {{3}, 85},     {{6}, 140},    {{}, 80}};
  for (const Case& c : cases) {
    std::vector<const ComradeStatusData*> members;
    for (int32_t id : c.members) members.push_back(Comrade(id));
    EXPECT_EQ(D(Adventures().GetCalculationCount(*first, members, NumeralEx(100))), c.brought) << c.members.size();
  }
  // The yield statuses and the skill rate multiply on top.
  const std::vector<const ComradeStatusData*> favoured{Comrade(6), Comrade(1)};
  int rateChanges = 0;
  Adventures().OnChangeItemRewardRate.Add([&] { ++rateChanges; });
  Grant(kReward2, 3600);
  // The second yield status has no effect without the first, but granting it still raises the
  // change event.
  EXPECT_FLOAT_EQ(Adventures().GetItemRewardRate(), 1.0f);
  Grant(kReward1, 3600);
  EXPECT_FLOAT_EQ(Adventures().GetItemRewardRate(), 1.5f);
  // 160 for this party times 1.5.
  EXPECT_EQ(D(Adventures().GetCalculationCount(*first, favoured, NumeralEx(100))), 240);
  EXPECT_EQ(rateChanges, 2);
  Adventures().SetGetItemSkillRate(1.5f);
  // The same rate again is no change and raises no event, so the count goes from 2 to 3 and not to
  // 4.
  Adventures().SetGetItemSkillRate(1.5f);
  EXPECT_EQ(rateChanges, 3);
  // 160 x 1.5 x 1.5. The skill rate is a factor of its own and does not show in GetItemRewardRate,
  // which reads 1.0 below while the skill rate still stands.
  EXPECT_EQ(D(Adventures().GetCalculationCount(*first, favoured, NumeralEx(100))), 360);
  At(kStart + 3600);
  EXPECT_FLOAT_EQ(Adventures().GetItemRewardRate(), 1.0f);
  // Both statuses end on the same tick and each raises its own event.
  EXPECT_EQ(rateChanges, 5);
}

// The total decides the level, and each level opens one more destination. It can only grow, and it
// is held at the last threshold, 300, so later items leave it unchanged.
TEST_F(Expeditions, TheLifetimeTotalRaisesTheLevelOpensDestinationsAndStopsAtTheLast) {
  Open();
  // Destinations open at 0, 100, 150, 200, 250 and 300 items.
  EXPECT_EQ(Adventures().AdventureLevel(), 1);
  EXPECT_TRUE(Adventures().GetAdventureData(1)->IsOpen());
  EXPECT_FALSE(Adventures().GetAdventureData(2)->IsOpen());
  int levelUps = 0;
  Adventures().OnAdventureLevelUp.Add([&] { ++levelUps; });
  Adventures().AddItemCount(99);
  EXPECT_EQ(Adventures().AdventureLevel(), 1);
  EXPECT_EQ(levelUps, 0);
  // Items that raise no level still have to be saved.
  EXPECT_TRUE(Adventures().IsDirty());
  Adventures().AddItemCount(1);
  EXPECT_EQ(Adventures().AdventureLevel(), 2);
  EXPECT_TRUE(Adventures().GetAdventureData(2)->IsOpen());
  // A negative amount is ignored, so the total stays at 100.
  Adventures().AddItemCount(-50);
  EXPECT_EQ(Adventures().TotalItemCount(), 100);
  Adventures().AddItemCount(160);
  EXPECT_EQ(Adventures().AdventureLevel(), 5);
  // The jump from 100 to 260 passes 150, 200 and 250, three levels at once, but raises a single
  // event.
  EXPECT_EQ(levelUps, 2);
  Adventures().AddItemCount(2'000'000'000);
  EXPECT_EQ(Adventures().AdventureLevel(), 6);
  EXPECT_TRUE(Adventures().IsMaxLevel());
  EXPECT_EQ(Adventures().TotalItemCount(), 300);
  Adventures().AddItemCount(10);
  EXPECT_EQ(Adventures().TotalItemCount(), 300);
  player->SaveData(PlayerDataManager::SaveDataUpload::Not);
  EXPECT_FALSE(Adventures().IsDirty());
  EXPECT_EQ(Store::LoadTotalItemCount(), 300);
  EXPECT_EQ(Store::LoadAdventureData().size(), 6u);
  Restart();
  EXPECT_TRUE(Adventures().IsMaxLevel());
  EXPECT_TRUE(Adventures().GetAdventureData(6)->IsOpen());
}

// The destination has two places, and a list must have exactly that length. One that is too short
// or too long is dropped whole, with no event and no part of it used. A 0 marks an empty place, so
// {3, 0} is a valid party of one.
TEST_F(Expeditions, AMemberListOfAnotherLengthIsRefused) {
  Open();
  AdventureData& d = *Adventures().GetAdventureData(1);
  int changes = 0;
  d.OnChangeMember.Add([&] { ++changes; });
  d.SetMember({3});
  d.SetMember({3, 6, 9});
  EXPECT_EQ(d.AdventureComradeList(), (std::vector<int32_t>{0, 0}));
  EXPECT_FALSE(d.IsSetComrade());
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(Adventures().GetBeyondAdventure(ComradeType::Comrade3), nullptr);
  d.SetMember({3, 0});
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(d.IsSetComrade());
  EXPECT_TRUE(Adventures().IsDirty());
  EXPECT_EQ(Adventures().GetBeyondAdventure(ComradeType::Comrade3), &d);
  // None finds no destination, even though this one has an empty place.
  EXPECT_EQ(Adventures().GetBeyondAdventure(ComradeType::None), nullptr);
}

// Banked loads belong to the expedition and not to the status that made them. At hour 35 three
// loads are banked, and the status ends at hour 40. From then on the fourth load fills from hour
// 30 and stops at 100 as an ordinary one.
TEST_F(Expeditions, BankedLoadsSurviveASaveARestartWithoutTheStatusAndAReload) {
  Open();
  Grant(kAutoAdventure, Hours(40));
  AdventureData* d = Adventures().GetAdventureData(1);
  d->SetMember({1, 2});
  d->StartAdventure();
  player->SaveData(PlayerDataManager::SaveDataUpload::Not);
  EXPECT_FALSE(Adventures().IsDirty());
  // Ten hours a load: three banked and a fourth filling, nothing else changed.
  At(kStart + Hours(35));
  EXPECT_EQ(d->AutoAdventureCount(), 3);
  // Nobody called the expedition here: banking a load on a clock tick has to mark the data as
  // changed by itself, or the save below would skip it.
  EXPECT_TRUE(Adventures().IsDirty());
  player->SaveData(PlayerDataManager::SaveDataUpload::Not);
  // The status has run out by the next start.
  At(kStart + Hours(45));
  // The second round loads the same record again, to show that loading neither adds the banked
  // loads twice nor drops them.
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    Restart();
    d = Adventures().GetAdventureData(1);
    EXPECT_FALSE(d->IsAutoAdventure());
    EXPECT_EQ(d->AutoAdventureCount(), 3);
    EXPECT_EQ(d->CalculationStartTime(), kStart + Hours(30));
    EXPECT_EQ(D(d->GetItemCount()), 100);
    EXPECT_TRUE(d->IsComplete());
  }
  // Three banked loads of 100 and the full fourth. The members' rates are not in this number,
  // although 1 and 2 together would give 120 percent.
  EXPECT_EQ(D(d->EndAdventure()), 400);
}

TEST_F(Expeditions, LoadsBankedWhileLoadingAreSavedToo) {
  Open();
  Grant(kAutoAdventure, Hours(100));
  Adventures().GetAdventureData(1)->StartAdventure();
  player->SaveData(PlayerDataManager::SaveDataUpload::Not);
  // Ends the running watches, so the jump to hour 25 goes unnoticed and the two loads are banked
  // during the restart instead.
  Orvane::Utility::Timer::Clear();
  At(kStart + Hours(25));
  Restart();
  EXPECT_EQ(Adventures().GetAdventureData(1)->AutoAdventureCount(), 2);
  // Banking while loading has to mark the data as changed too, or the next save would leave the
  // two loads out.
  EXPECT_TRUE(Adventures().IsDirty());
}

// The count is refreshed by the watch and not worked out on reading: with the watches cleared it
// stays at 20 although an hour has passed. After the restart it is worked out anew from the saved
// start, and three hours give 30.
TEST_F(Expeditions, TheWatchesEndAtASceneChangeAndComeBackWithTheSameState) {
  Open();
  Grant(kCapacity1, Hours(100));
  AdventureData* d = Adventures().GetAdventureData(1);
  d->StartAdventure();
  At(kStart + Hours(2));
  EXPECT_EQ(D(d->GetItemCount()), 20);
  player->SaveData(PlayerDataManager::SaveDataUpload::Not);
  Orvane::Utility::Timer::Clear();
  EXPECT_FALSE(d->IsWatching());
  At(kStart + Hours(3));
  EXPECT_EQ(D(d->GetItemCount()), 20);
  Restart();
  d = Adventures().GetAdventureData(1);
  EXPECT_TRUE(d->IsWatching());
  EXPECT_EQ(d->CapacityLevel(), 1);
  EXPECT_EQ(D(d->GetItemCount()), 30);
  At(kStart + Hours(20));
  // The first capacity status doubles this destination's load of 100, so at 10 an hour it fills at
  // exactly hour 20, and the watch ends there.
  EXPECT_EQ(D(d->GetItemCount()), 200);
  EXPECT_FALSE(d->IsWatching());
}

}  // namespace
}  // namespace state_test
