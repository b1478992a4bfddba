// The start of a game day or week: the refills and daily resets of a first login,
// what only a normal first login renews, the weekly mark, one upload for both, and
// when the day's login bonus becomes claimable.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <random>

#include "store/master/ReleaseContentDefine.h"
#include "state/player/StateFixture.h"
#include "store/groups/StatusGroups.h"

namespace state_test {
namespace {

namespace Store = Orvane::Data::DataStore;
constexpr int64_t kStart = 1'767'225'600;
// A ticket that refills to 3 a day, and gold, which never refills.
constexpr int32_t kTicket = 300005;
constexpr int32_t kGold = 300002;

class DailyReset : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    StartClock(kStart);
    Open();
  }
  // Writes the marks a login leaves for the next game scene, then starts one.
  void NextStart(bool normal, bool reincarnation, bool weekly) {
    Store::Login::SaveNormalFirstLogin(normal);
    Store::Login::SaveReincarnationFirstLogin(reincarnation);
    Store::Login::SaveResetWeekly(weekly);
    Store::Sync();
    requests.clear();
    Restart();
  }
  Orvane::UserStatusManager& User() { return player->GetUserStatusManager(); }
  // Yesterday's state that the day's resets renew.
  void Yesterday() {
    Orvane::UserStatusManager& u = User();
    u.SetGemProvidedDailyFlag(true);
    u.SetSnsGameShareStatus(Orvane::SnsGameShareStatus::GetReward);
    Store::Other::SaveDayUniquePurchaseFlag(true);
    for (Orvane::DailyQuestData* q : player->GetQuestDataController().DailyQuestDataList()) q->SetValue(4);
    player->GetQuestDataController().Dirty();
    player->SaveData(PlayerDataManager::SaveDataUpload::Not);
  }
  static void Empty(Orvane::ItemStatusData& item) { item.Use(IntegerEx(IntegerEx(item.Quantity()).Value())); }
  int DailyQuestProgress() {
    int total = 0;
    for (const Orvane::DailyQuestData* q : player->GetQuestDataController().DailyQuestDataList()) total += q->Value();
    return total;
  }
};

TEST_F(DailyReset, OnlyANormalFirstLoginRenewsWhatBelongsToTheDay) {
  struct Case {
    const char* name;
    bool normal;
    bool reincarnation;
    bool dailyResets;  // refills and the daily resets every first login runs
    bool dayRenewals;  // what only a normal first login renews
  };
  const Case cases[] = {
      {"no first login", false, false, false, false},
      {"a reincarnation's first login alone", false, true, true, false},
      {"a normal first login", true, false, true, true},
      {"both", true, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Yesterday();
    ASSERT_FALSE(player->GetQuestDataController().DailyQuestDataList().empty());
    Empty(*player->GetItemStatusController().GetItemStatusData(kTicket));
    player->SaveData(PlayerDataManager::SaveDataUpload::Not);
    NextStart(c.normal, c.reincarnation, false);
    const auto* ticket = player->GetItemStatusController().GetItemStatusData(kTicket);
    EXPECT_EQ(IntegerEx(ticket->Quantity()).Value(), c.dailyResets ? 3 : 0);
    EXPECT_EQ(DailyQuestProgress() == 0, c.dailyResets);
    EXPECT_EQ(User().IsGemProvidedDaily(), !c.dayRenewals);
    EXPECT_EQ(User().SnsGameShareStatus(),
              c.dayRenewals ? Orvane::SnsGameShareStatus::NoneShare : Orvane::SnsGameShareStatus::GetReward);
    EXPECT_EQ(Store::Other::LoadDayUniquePurchaseFlag(), !c.dayRenewals);
    // The marks are consumed on disk; the scene keeps what it started with.
    EXPECT_FALSE(Store::Login::LoadNormalFirstLogin());
    EXPECT_FALSE(Store::Login::LoadReincarnationFirstLogin());
    EXPECT_EQ(User().IsNormalFirstLogin(), c.normal);
    // A second start the same day changes nothing more.
    Yesterday();
    Restart();
    EXPECT_TRUE(User().IsGemProvidedDaily());
    EXPECT_NE(DailyQuestProgress(), 0);
  }
}

TEST_F(DailyReset, TheRefillTopsUpToTheDailyCountAndNeverTakesAway) {
  struct Case {
    int32_t id;
    int32_t held;
    int32_t after;
  };
  const Case cases[] = {{kTicket, 0, 3}, {kTicket, 2, 3}, {kTicket, 3, 3}, {kTicket, 7, 7}, {kGold, 0, 0}, {kGold, 5, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << " holding " << c.held);
    Orvane::ItemStatusData* item = player->GetItemStatusController().GetItemStatusData(c.id);
    ASSERT_NE(item, nullptr);
    Empty(*item);
    item->Add(c.held, Orvane::PaymentType::Free);
    player->SaveData(PlayerDataManager::SaveDataUpload::Not);
    NextStart(true, false, false);
    item = player->GetItemStatusController().GetItemStatusData(c.id);
    EXPECT_EQ(IntegerEx(item->Quantity()).Value(), c.after);
    EXPECT_EQ(item->RealQuantity().ToNormalString(), std::to_string(c.after));
  }
}

TEST_F(DailyReset, ANewWeekThatIsANewDayRunsBothEachSavingWithOneUpload) {
  Orvane::ItemStatusData* ticket = player->GetItemStatusController().GetItemStatusData(kTicket);
  Empty(*ticket);
  player->SaveData(PlayerDataManager::SaveDataUpload::Not);
  NextStart(true, false, true);
  EXPECT_FALSE(User().IsWeeklyReset());
  EXPECT_FALSE(Store::Login::LoadResetWeekly());
  // Both saves and the final report fall within the same half second.
  EXPECT_EQ(Uploads(), 1);
  // The refill reached the disk with the day's save.
  Restart();
  EXPECT_EQ(IntegerEx(player->GetItemStatusController().GetItemStatusData(kTicket)->Quantity()).Value(), 3);

  // A weekly mark alone clears itself and saves.
  NextStart(false, false, true);
  EXPECT_FALSE(Store::Login::LoadResetWeekly());
  EXPECT_EQ(Uploads(), 1);
}

TEST_F(DailyReset, ShopRowsRenewByTheirPeriodAndTheFreeGemsComeBack) {
  using Orvane::ShopItemStatus;
  // Each kind of row bought once in an old period, the free gems taken; the period
  // kind of each group as the next start finds it.
  std::map<int32_t, ShopItemStatus> kindOf;
  int32_t oldToken = -7;
  auto stale = [&] {
    --oldToken;
    kindOf.clear();
    for (const auto& shop : player->GetShopDataController().ShopDataList()) {
      if (shop->ShopItemStatus() == ShopItemStatus::None) continue;
      shop->SetToken(oldToken);
      shop->Buy();
      kindOf[shop->Group()] = shop->ShopItemStatus();
    }
    for (Orvane::FreeGemKind kind : {Orvane::FreeGemKind::Shop, Orvane::FreeGemKind::Special, Orvane::FreeGemKind::Limited})
      player->GetShopDataController().SetFreeGemReceaveFlag(kind, false);
    player->SaveData(PlayerDataManager::SaveDataUpload::Not);
  };
  struct Case {
    const char* name;
    bool normal, reincarnation, weekly;
    bool daily, week, freeGems;  // renewed
  };
  const Case cases[] = {
      {"a reincarnation's first login alone", false, true, false, false, false, false},
      {"a normal first login", true, false, false, true, false, true},
      {"a new week", false, false, true, false, true, false},
      {"a first login of a new week", true, false, true, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    stale();
    NextStart(c.normal, c.reincarnation, c.weekly);
    const Orvane::Utility::UserCommonManager& clock = *gameClock;
    int kinds = 0;
    for (const auto& shop : player->GetShopDataController().ShopDataList()) {
      if (!kindOf.count(shop->Group())) continue;
      const ShopItemStatus status = kindOf[shop->Group()];
      ++kinds;
      const bool renewed = status == ShopItemStatus::Daily ? c.daily : c.week;
      // A group mixing periods may put a row of another period on sale when it
      // renews; the week's renewal, running second, then renews that one.
      const ShopItemStatus now = shop->ShopItemStatus();
      const ShopItemStatus last = c.week && now != ShopItemStatus::Daily ? now : status;
      const int32_t token = last == ShopItemStatus::Daily    ? clock.DayCount()
                            : last == ShopItemStatus::Weekly ? clock.WeekCount()
                                                             : clock.Week2Count();
      SCOPED_TRACE(testing::Message() << "group " << shop->Group());
      EXPECT_EQ(shop->ResetToken(), renewed ? token : oldToken);
      EXPECT_EQ(shop->BuyCount(), renewed ? 0 : 1);
    }
    EXPECT_GE(kinds, 3);
    EXPECT_EQ(player->GetShopDataController().IsFreeGemReceave(Orvane::FreeGemKind::Special), c.freeGems);
  }
}

class LoginBonusClaim : public DailyReset {
 protected:
  // The highest stage and reincarnations the next start sees.
  void Progress(int32_t maxStage, int32_t reincarnations) {
    player->StageData().SetMaxStageId(maxStage);
    player->GetReincarnationController().SetReincarnationCount(reincarnations);
    player->SaveData(PlayerDataManager::SaveDataUpload::Not);
  }
  void ReachStage(int32_t stage) {
    player->StageData().SetMaxStageId(stage);
    player->StageData().OnChangeStage.Invoke();
  }
};

TEST_F(LoginBonusClaim, TheBonusWaitsForItsStageUnlessThePlayerHasReincarnated) {
  constexpr int32_t kThreshold = Orvane::ReleaseContentDefine::LoginBonus;
  Progress(kThreshold - 2, 0);
  NextStart(true, false, false);
  EXPECT_FALSE(User().IsPossibleReceaveLoginBonus());
  // Stage changes below the threshold do nothing; reaching it makes the bonus
  // claimable at once, saved.
  ReachStage(kThreshold - 1);
  EXPECT_FALSE(User().IsPossibleReceaveLoginBonus());
  ReachStage(kThreshold);
  EXPECT_TRUE(User().IsPossibleReceaveLoginBonus());
  EXPECT_TRUE(Store::Login::LoadPossibleReceaveLoginBonusFlag());

  // Reaching the stage during a start without a first login claims it too.
  User().AddLoginBonusCount();
  Progress(kThreshold - 1, 0);
  NextStart(false, false, false);
  ReachStage(kThreshold);
  EXPECT_TRUE(User().IsPossibleReceaveLoginBonus());

  // Past the stage, only a normal first login claims the day's bonus.
  User().AddLoginBonusCount();
  Progress(kThreshold, 0);
  NextStart(false, false, false);
  EXPECT_FALSE(User().IsPossibleReceaveLoginBonus());
  NextStart(true, false, false);
  EXPECT_TRUE(User().IsPossibleReceaveLoginBonus());

  // After a reincarnation the stage no longer matters.
  User().AddLoginBonusCount();
  Progress(1, 1);
  NextStart(true, false, false);
  EXPECT_TRUE(User().IsPossibleReceaveLoginBonus());
}

TEST_F(LoginBonusClaim, ACompleteCalendarNeverOffersABonus) {
  User().CompleteLoginBonus();
  Progress(1, 0);
  NextStart(true, false, false);
  ReachStage(Orvane::ReleaseContentDefine::LoginBonus);
  EXPECT_FALSE(User().IsPossibleReceaveLoginBonus());
  Progress(1, 1);
  NextStart(true, false, false);
  EXPECT_FALSE(User().IsPossibleReceaveLoginBonus());
}

// A start that ends without another save, or is killed at any moment of it, leaves the
// day's first-login mark or the claimable bonus on disk, never neither.
TEST_F(LoginBonusClaim, AStartEndedWithoutASaveKeepsTheMarkOrTheBonus) {
  Progress(Orvane::ReleaseContentDefine::LoginBonus, 0);
  NextStart(true, false, false);
  ASSERT_TRUE(User().IsPossibleReceaveLoginBonus());
  player.reset();
  Store::ClearCache();
  EXPECT_FALSE(Store::Login::LoadNormalFirstLogin());
  EXPECT_TRUE(Store::Login::LoadPossibleReceaveLoginBonusFlag()) << "saved with the cleared mark";
}

TEST_F(LoginBonusClaim, AStartKilledAtAnyMomentKeepsTheMarkOrTheBonus) {
  Progress(Orvane::ReleaseContentDefine::LoginBonus, 0);
  auto pending = [this] {
    Store::Login::SaveNormalFirstLogin(true);
    Store::Login::SavePossibleReceaveLoginBonusFlag(false);
    Store::Sync();
    player.reset();
    Store::ClearCache();
  };
  // The kill points spread over one and a half starts.
  pending();
  const auto start = std::chrono::steady_clock::now();
  Open();
  const auto cycle = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
  const unsigned seed = std::random_device{}();
  std::mt19937 rng(seed);
  std::uniform_int_distribution<long> delay(0, std::max<long>(200, cycle.count() * 3 / 2));
  SCOPED_TRACE("seed " + std::to_string(seed));
  int trials = 40;
  if (const char* env = std::getenv("ORVANE_CRASH_TRIALS")) trials = std::max(1, std::atoi(env));
  for (int t = 0; t < trials; ++t) {
    pending();
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t pid = fork();
    if (pid == 0) {
      close(ready[0]);
      const char go = 1;
      if (write(ready[1], &go, 1) != 1) _exit(2);
      Open();
      // Lingers so that a late kill lands after the start, too.
      for (;;) pause();
    }
    ASSERT_GT(pid, 0);
    close(ready[1]);
    char go = 0;
    ASSERT_EQ(read(ready[0], &go, 1), 1);
    close(ready[0]);
    usleep(static_cast<useconds_t>(delay(rng)));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "trial " << t;
    Store::SetPersistentDataPath(dataDir);
    Store::AnomalyCorrection();
    Store::ClearCache();
    EXPECT_TRUE(Store::Login::LoadNormalFirstLogin() || Store::Login::LoadPossibleReceaveLoginBonusFlag())
        << "trial " << t << ": the day's bonus is lost";
  }
}

}  // namespace
}  // namespace state_test
