// The offline reward on a manual clock: the free claim's hour and cap, the ad claim's
// fixed worth, a first start, the seeds each claim stores, the cap reminder, and the
// watchers that end with the scene and come back from the stored times.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/Define.h"
#include "core/Timer.h"
#include "platform/engine/GameObject.h"
#include "services/NotificationManager.h"
#include "platform/random/Random.h"
#include "state/player/StateFixture.h"
#include "state/progression/OfflineRewardController.h"
#include "state/progression/OfflineRewardValue.h"

namespace {

using Orvane::PlayerDataManager;
using Orvane::Utility::NumeralEx;

using Orvane::OfflineRewardController;
using Orvane::OfflineRewardValue;

constexpr int64_t kStart = 1'800'000'000;

class OfflineReward : public state_test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    StartClock(kStart);
    notices = platform::engine::GameObject::Create("Notices")->AddComponent<Orvane::NotificationManager>();
    Orvane::StateServices::SetNotification(notices);
  }
  // The kept reminders of the free claim's cap.
  std::vector<statetest::Reminder> Reminders() const {
    return statetest::RemindersOf(*notices, Orvane::NoticeType::OfflineRewared);
  }
  OfflineRewardController& Offline() { return player->GetOfflineRewardController(); }
  // One frame that moves the game clock on by `seconds`.
  void Away(int64_t seconds) { Step(static_cast<double>(seconds)); }
  static std::vector<std::pair<int32_t, std::string>> Items(const OfflineRewardValue& v) {
    std::vector<std::pair<int32_t, std::string>> items;
    for (const auto& i : v.items) items.emplace_back(i.Id(), i.Count()->ToNormalString());
    return items;
  }

  Orvane::NotificationManager* notices = nullptr;
};

TEST_F(OfflineReward, AFirstStartOpensTheAdClaimAtOnceAndTheFreeOneAfterAnHour) {
  Open();
  EXPECT_EQ(Offline().LastOfflineRewardTime(), kStart);
  EXPECT_EQ(Offline().LastAdOfflineRewardTime(), kStart - OfflineRewardController::GetAdRewardInterval);
  EXPECT_TRUE(Offline().IsPossibleAdOfflineReward());
  EXPECT_FALSE(Offline().IsPossibleOfflineReward());
  int possible = 0;
  Offline().OnPossibleOfflineReward.Add([&] { ++possible; });
  Away(3599);
  EXPECT_FALSE(Offline().IsPossibleOfflineReward());
  EXPECT_EQ(possible, 0);
  Away(1);
  EXPECT_TRUE(Offline().IsPossibleOfflineReward());
  EXPECT_EQ(possible, 1);
  // The watcher ended with its event.
  Away(60);
  EXPECT_EQ(possible, 1);
}

TEST_F(OfflineReward, TheFreeClaimIsWorthItsWholeMinutesUpToTheCapAndTheAdClaimAlwaysThreeHundred) {
  struct Case {
    int64_t away;
    bool possible;
    int32_t minutes;
  };
  Open();
  for (const Case c : {Case{3599, false, 59}, Case{3600, true, 60}, Case{3659, true, 60}, Case{36'000, true, 600},
                       Case{72'000, true, 600}}) {
    // Each case starts from a claim just recorded.
    Offline().GetOfflineReward(Offline().OfflineRewardSeed());
    Away(c.away);
    EXPECT_EQ(Offline().IsPossibleOfflineReward(), c.possible) << c.away;
    EXPECT_EQ(Offline().GetRewardMinute(), c.minutes) << c.away;
    const OfflineRewardValue free = Orvane::GetOfflineRewardValue(*player, false);
    const OfflineRewardValue ad = Orvane::GetOfflineRewardValue(*player, true);
    EXPECT_EQ(free.rewardMinute, c.minutes) << c.away;
    EXPECT_EQ(ad.rewardMinute, OfflineRewardController::RewardUpMinute) << c.away;
  }
}

TEST_F(OfflineReward, TheRatesAreTheMinutesTimesTheSkillMultipliers) {
  Open();
  Away(7200 + 59);
  Offline().SetRewardRate(1.5f, 2.0f, 3);
  int32_t minute = 0, addItemCount = 0;
  NumeralEx gold, matatabi, adGold, adMatatabi;
  float items = 0, adItems = 0;
  Offline().GetRewardValue(minute, gold, matatabi, items, adGold, adMatatabi, adItems, addItemCount);
  EXPECT_EQ(minute, 120);
  EXPECT_EQ(gold.ToNormalString(), NumeralEx(180).ToNormalString());
  EXPECT_EQ(matatabi.ToNormalString(), NumeralEx(240).ToNormalString());
  EXPECT_EQ(items, 120.0f);
  EXPECT_EQ(adGold.ToNormalString(), NumeralEx(450).ToNormalString());
  EXPECT_EQ(adMatatabi.ToNormalString(), NumeralEx(600).ToNormalString());
  EXPECT_EQ(adItems, 300.0f);
  EXPECT_EQ(addItemCount, 3);

  // What the claim pays follows the stage's offline income with these rates.
  NumeralEx offlineGold, offlineMatatabi;
  float offlineItems = 0;
  const Orvane::Data::ILotteryData* table = nullptr;
  player->GetStageDataController().GetOfflineRewardData(offlineGold, offlineMatatabi, offlineItems, table);
  const OfflineRewardValue free = Orvane::GetOfflineRewardValue(*player, false);
  EXPECT_EQ(free.gold.ToNormalString(), (offlineGold * NumeralEx(180)).ToNormalString());
  EXPECT_EQ(free.matatabi.ToNormalString(), (offlineMatatabi * NumeralEx(240)).ToNormalString());
  EXPECT_EQ(free.itemCount, 3 + static_cast<int32_t>(std::floor(offlineItems * 120)));
  int32_t drawn = 0;
  for (const auto& item : free.items) drawn += std::stoi(item.Count()->ToNormalString());
  EXPECT_EQ(drawn, free.itemCount);
}

TEST_F(OfflineReward, EachClaimPaysFromItsOwnSeedAndStoresItsNextOne) {
  Open();
  Away(36'000);
  const int32_t freeSeed = Offline().OfflineRewardSeed();
  const int32_t adSeed = Offline().AdOfflineRewardSeed();
  const OfflineRewardValue first = Orvane::GetOfflineRewardValue(*player, false);
  const OfflineRewardValue again = Orvane::GetOfflineRewardValue(*player, false);
  ASSERT_GT(first.itemCount, 0);
  EXPECT_EQ(first.seed, freeSeed);
  EXPECT_EQ(Items(first), Items(again));
  EXPECT_EQ(first.nextSeed, again.nextSeed);
  EXPECT_NE(first.nextSeed, freeSeed);

  const NumeralEx goldBefore = player->GetItemStatusController().GoldStatusData()->RealQuantity();
  OfflineRewardValue paid;
  int got = 0;
  Offline().OnGetReward.Add([&] { ++got; });
  ASSERT_TRUE(Orvane::ReceiveOfflineReward(*player, false, &paid));
  EXPECT_EQ(got, 1);
  EXPECT_EQ(Items(paid), Items(first));
  EXPECT_EQ(Offline().OfflineRewardSeed(), first.nextSeed);
  EXPECT_EQ(Offline().AdOfflineRewardSeed(), adSeed);
  EXPECT_EQ(player->GetItemStatusController().GoldStatusData()->RealQuantity().ToNormalString(),
            (goldBefore + paid.gold).ToNormalString());
  // Claimed: the free claim waits an hour again and the next draw starts from the new seed.
  EXPECT_FALSE(Offline().IsPossibleOfflineReward());
  EXPECT_FALSE(Orvane::ReceiveOfflineReward(*player, false));
  ASSERT_TRUE(Orvane::ReceiveOfflineReward(*player, true, &paid));
  EXPECT_EQ(paid.seed, adSeed);
  EXPECT_EQ(Offline().AdOfflineRewardSeed(), paid.nextSeed);
  EXPECT_EQ(Offline().OfflineRewardSeed(), first.nextSeed);
  EXPECT_FALSE(Offline().IsPossibleAdOfflineReward());

  // Times and seeds outlive a restart.
  player->SaveData(PlayerDataManager::SaveDataUpload::Not);
  const int64_t freeTime = Offline().LastOfflineRewardTime();
  const int64_t adTime = Offline().LastAdOfflineRewardTime();
  Restart();
  EXPECT_EQ(Offline().LastOfflineRewardTime(), freeTime);
  EXPECT_EQ(Offline().LastAdOfflineRewardTime(), adTime);
  EXPECT_EQ(Offline().OfflineRewardSeed(), first.nextSeed);
  EXPECT_EQ(Offline().AdOfflineRewardSeed(), paid.nextSeed);
}

TEST_F(OfflineReward, TheComputationLeavesTheAppGeneratorAsItWas) {
  Open();
  Away(36'000);
  platform::random::Generator& app = platform::random::App();
  app.InitState(1234);
  const platform::random::State before = app.GetState();
  (void)Orvane::GetOfflineRewardValue(*player, true);
  EXPECT_TRUE(app.GetState() == before);
}

TEST_F(OfflineReward, TheReminderComesAtTheCapTimeAndNotOnceItHasPassed) {
  Open();
  ASSERT_EQ(Reminders().size(), 1u);
  const auto first = Reminders()[0];
  EXPECT_EQ(first.seconds, 36'000);
  EXPECT_EQ(first.fireTime, kStart + 36'000);
  EXPECT_FALSE(first.title.empty());
  EXPECT_FALSE(first.body.empty());
  player->SaveData(PlayerDataManager::SaveDataUpload::Not);

  // Back before the cap: the reminder is set again for what is left.
  Away(3600);
  notices->DeleteAllNotification();
  Restart();
  ASSERT_EQ(Reminders().size(), 1u);
  EXPECT_EQ(Reminders()[0].seconds, 32'400);

  // At or after the cap: none.
  for (int64_t more : {32'400, 1}) {
    Away(more);
    notices->DeleteAllNotification();
    Restart();
    EXPECT_TRUE(Reminders().empty()) << more;
  }
  // A claim starts the wait to the cap again, replacing any earlier reminder.
  ASSERT_TRUE(Orvane::ReceiveOfflineReward(*player, false));
  ASSERT_EQ(Reminders().size(), 1u);
  EXPECT_EQ(Reminders()[0].seconds, 36'000);
}

TEST_F(OfflineReward, TheWatchersEndWithTheSceneAndComeBackFromTheStoredTimes) {
  Open();
  Away(3600);
  ASSERT_TRUE(Orvane::ReceiveOfflineReward(*player, false));
  ASSERT_TRUE(Orvane::ReceiveOfflineReward(*player, true));
  player->SaveData(PlayerDataManager::SaveDataUpload::Not);
  int free = 0, ad = 0;
  Offline().OnPossibleOfflineReward.Add([&] { ++free; });
  Offline().OnPossibleAdOfflineReward.Add([&] { ++ad; });
  Away(1800);
  // A scene change drops every clock watch.
  Orvane::Utility::Timer::Clear();
  Away(1800);
  EXPECT_TRUE(Offline().IsPossibleOfflineReward());
  EXPECT_EQ(free, 0);
  EXPECT_EQ(ad, 0);

  // The next scene builds the state again from the stored times: both claims are
  // possible at once.
  Restart();
  EXPECT_TRUE(Offline().IsPossibleOfflineReward());
  EXPECT_TRUE(Offline().IsPossibleAdOfflineReward());

  // Claimed again, the new watchers wait for the hour.
  ASSERT_TRUE(Orvane::ReceiveOfflineReward(*player, false));
  ASSERT_TRUE(Orvane::ReceiveOfflineReward(*player, true));
  player->SaveData(PlayerDataManager::SaveDataUpload::Not);
  Away(1800);
  Orvane::Utility::Timer::Clear();
  Restart();
  free = ad = 0;
  Offline().OnPossibleOfflineReward.Add([&] { ++free; });
  Offline().OnPossibleAdOfflineReward.Add([&] { ++ad; });
  Away(1799);
  EXPECT_EQ(free + ad, 0);
  Away(1);
  EXPECT_EQ(free, 1);
  EXPECT_EQ(ad, 1);
}

TEST_F(OfflineReward, TheAwayReportListsThePossibleClaimsAndTheAdViewLevel) {
  Open();
  Away(36'000);
  const std::vector<std::string> lines = Orvane::OfflineRewardReportLines(*player);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_TRUE(lines[0].starts_with("offline free claim: 600 minutes, gold ")) << lines[0];
  EXPECT_TRUE(lines[1].starts_with("offline ad claim: 300 minutes, gold ")) << lines[1];
  EXPECT_NE(lines[0].find("seed " + std::to_string(Offline().OfflineRewardSeed()) + " next seed "), std::string::npos);
  EXPECT_EQ(lines[2], "ad views: 0, level 0, hit point rate 1, attack rate 1");
  EXPECT_EQ(Orvane::OfflineRewardReportLines(*player), lines);
  // The same save at the same time gives the same claims and items in a new state.
  player->SaveData(PlayerDataManager::SaveDataUpload::Not);
  Restart();
  EXPECT_EQ(Orvane::OfflineRewardReportLines(*player), lines);
  ASSERT_TRUE(Orvane::ReceiveOfflineReward(*player, false));
  EXPECT_EQ(Orvane::OfflineRewardReportLines(*player)[0], "offline free claim: not possible");
}

}  // namespace
