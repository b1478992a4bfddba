// The season pass over the real root: the season change by token, the missing-record
// mend, points and rank-ups, claims, the daily set of pass quests, season points as an
// item, and persistence.
#include <set>

#include "core/TemporaryDataStorage.h"
#include "platform/random/Random.h"
#include "services/NotificationManager.h"
#include "state/player/PassController.h"
#include "state/player/SpecialStatusData.h"
#include "state/player/StateFixture.h"
#include "store/groups/ProgressGroups.h"

namespace state_test {
namespace {

using Orvane::PassController;
namespace Store = Orvane::Data::DataStore;

constexpr int64_t kStart = 1'767'225'600;  // 2026-01-01 00:00 UTC
constexpr int32_t kPremiumPass = 900027;

// Fixture that feeds the pass controller through the storage it reads at start. The storage is a
// member here and StateServices is given its address, so TearDown ends the player before it takes
// that address back.
class Pass : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    StartClock(kStart);
    Orvane::StateServices::SetStorage(&storage);
  }
  void TearDown() override {
    player.reset();
    Orvane::StateServices::SetStorage(nullptr);
    // One test below puts its own rows into PassQuestData, and the table outlives that test's
    // player, so the packaged rows are loaded again for whatever runs next.
    std::ifstream in(platform::config::PackagedDataDir() / "master" / "PassQuestData.json");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_TRUE(master_->SetMasterData(Orvane::MasterDataKind::PassQuestData, text.str()));
    StateTest::TearDown();
  }
  // The season record the title scene hands on.
  void Season(int32_t id, const std::string& token, int64_t end) {
    // Must be called before Open or Restart, as the controller takes the season up while it
    // starts. A second call puts its record in place of the first: season 2 below is added without
    // removing season 1. The end is in Unix seconds.
    Orvane::Data::Network::PassHeldData held;
    held.id = id;
    held.token = token;
    held.endTime = end;
    storage.Add(Orvane::TempKey::PassData, held);
  }
  PassController& P() { return player->GetPassController(); }
  Orvane::SpecialStatusData& Premium() { return *player->GetUserStatusManager().GetData(kPremiumPass); }

  Orvane::Utility::TemporaryDataStorage storage;
};

TEST_F(Pass, AFreshAccountStartsItsFirstSeasonAndTheSameTokenKeepsEverything) {
  Season(1, "s1", kStart + 30 * 86400);
  Open();
  EXPECT_FALSE(P().IsEnd());
  EXPECT_EQ(P().Rank(), 1);
  EXPECT_EQ(P().RealTotalPoint(), 0);
  EXPECT_EQ(Store::Pass::LoadPassTokenTime(), "s1") << "the token is saved at once";
  // The authored rows end at rank 10, which is also the guardian reward's rank: 10 + 50 = 60.
  EXPECT_EQ(P().MaxRank(), 60) << "the highest authored rank and 50 more";
  EXPECT_EQ(P().PassMasterDataList().size(), 11u);
  EXPECT_EQ(P().BackgroundFileName(), "PassBG_0001");
  EXPECT_EQ(P().PassGuardianId(), 600001);
  ASSERT_NE(P().GuardianRewardData(), nullptr);
  EXPECT_EQ(P().GuardianRewardData()->Rank(), 10);
  EXPECT_EQ(P().PassQuestDataList().size(), 6u);

  player->AddItem(kPremiumPass, IntegerEx(86400), Orvane::PaymentType::Free);
  // A rank costs 75 points, so 200 carries two rank-ups, at 75 and 150, and stops short of the 225
  // for a third. RankUp takes one rank a call, hence the two calls.
  P().AddPoint(200);
  P().RankUp();
  P().RankUp();
  P().ReceaveReward(1, false);
  P().ReceaveReward(2, true);
  player->SaveData(PlayerDataManager::SaveDataUpload::Not);
  Restart();
  EXPECT_EQ(P().RealTotalPoint(), 200);
  EXPECT_EQ(P().GameTotalPoint(), 200);
  EXPECT_EQ(P().Rank(), 3);
  EXPECT_TRUE(P().IsReceaveReward(1, false));
  EXPECT_TRUE(P().IsReceaveReward(2, true));
  // A claim is kept by rank and flag together. Rank 2 was claimed with true alone, so the same
  // rank with false must still be open.
  EXPECT_FALSE(P().IsReceaveReward(2, false));
  EXPECT_TRUE(Premium().IsActive());

  // A new token: points, rank, claims and the premium pass go; the new token is kept.
  Season(2, "s2", kStart + 60 * 86400);
  Restart();
  EXPECT_EQ(P().RealTotalPoint(), 0);
  EXPECT_EQ(P().Rank(), 1);
  EXPECT_TRUE(P().PassReceaveSaveDataList().empty());
  EXPECT_FALSE(Premium().IsActive());
  EXPECT_EQ(Store::Pass::LoadPassTokenTime(), "s2");
  EXPECT_EQ(P().MaxRank(), 50) << "season 2 has no rows";
  // Restart drops what was not saved, and this test makes no SaveData call after the season
  // changed. The 1 read next therefore shows that the reset itself reached the store, which last
  // held rank 3.
  Restart();
  EXPECT_EQ(Store::Pass::LoadSeasonRank(), 1);
}

TEST_F(Pass, WithoutASeasonRecordNothingIsResetDeletedOrSaved) {
  Season(1, "s1", kStart + 30 * 86400);
  Open();
  player->AddItem(kPremiumPass, IntegerEx(86400), Orvane::PaymentType::Free);
  P().AddPoint(100);
  P().RankUp();
  player->SaveData(PlayerDataManager::SaveDataUpload::Not);
  storage.Remove(Orvane::TempKey::PassData);  // the title scene's request failed
  Restart();
  // With no record there is no token to compare, so the controller must take this for a closed
  // pass and not for a new season: nothing is built, yet the 100 points, rank 2 and the premium
  // pass stay.
  EXPECT_TRUE(P().IsEnd());
  EXPECT_FALSE(P().HasSeason());
  EXPECT_TRUE(P().PassQuestDataList().empty());
  EXPECT_EQ(P().MaxRank(), 0);
  EXPECT_EQ(P().RealTotalPoint(), 100);
  EXPECT_EQ(P().Rank(), 2);
  EXPECT_TRUE(Premium().IsActive());
  // Both calls work on an empty quest list here. Neither may write an empty state over the season
  // saved under s1, or the player's progress would be gone once the record comes again.
  P().QuestReset();
  player->SaveData(PlayerDataManager::SaveDataUpload::Not);
  EXPECT_EQ(Store::Pass::LoadPassTokenTime(), "s1");
  EXPECT_EQ(Store::Pass::LoadSeasonPoint(), 100);
  EXPECT_EQ(Store::Pass::LoadSeasonRank(), 2);
}

TEST_F(Pass, AnEndedSeasonBuildsNothingAndARunningOneEndsOnceDuringPlay) {
  Season(1, "s1", kStart - 1);
  Open();
  EXPECT_TRUE(P().IsEnd());
  EXPECT_TRUE(P().PassMasterDataList().empty());
  EXPECT_TRUE(P().PassQuestDataList().empty());
  EXPECT_EQ(P().MaxRank(), 0);

  Season(1, "s1", kStart + 10);
  Restart();
  int ended = 0;
  P().OnPassEnd += [&ended] { ++ended; };
  // The end lies 10 seconds after kStart: 9 seconds in the season still runs, 12 seconds in it is
  // over. The event must come once, not again in the seconds after the end.
  Seconds(9);
  EXPECT_EQ(ended, 0);
  Seconds(3);
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(P().IsEnd());
}

TEST_F(Pass, ARankUpNeedsBothTotalsAndStopsAtTheSeasonsLastRank) {
  Season(1, "s1", kStart + 30 * 86400);
  Open();
  int possible = 0, ranked = 0;
  P().OnPossibleRankUp += [&possible] { ++possible; };
  P().OnRankUp += [&ranked] { ++ranked; };
  P().AddPoint(74);
  P().RankUp();
  EXPECT_EQ(P().Rank(), 1);
  EXPECT_EQ(possible, 0);
  P().AddPoint(1);
  EXPECT_EQ(possible, 1) << "raised by the shown total that reaches 75";
  P().RankUp();
  EXPECT_EQ(P().Rank(), 2);
  EXPECT_EQ(ranked, 1);
  // Saved 300, shown 100: icons in flight hold the rank-up back.
  P().SetPointReal(300);
  P().SetPointGame(100);
  P().RankUp();
  EXPECT_EQ(P().Rank(), 2);
  // Rank 3 needs 150 in both totals. The saved 300 is enough, the shown 100 is not; 50 more shown
  // points reach exactly 150, which counts as reached.
  P().AddPointGame(50);
  P().RankUp();
  EXPECT_EQ(P().Rank(), 3);
  int64_t last = 0, request = 0;
  P().RequestLevelUpTotalPoint(last, request);
  EXPECT_EQ(last, 150);
  EXPECT_EQ(request, 225);
  // Far more points than the season's ranks: the rank stops at 60, read past any table.
  P().AddPoint(100'000);
  // From rank 3 to rank 60 takes 57 calls; the other 43 must leave the rank where it is.
  for (int i = 0; i < 100; ++i) P().RankUp();
  EXPECT_EQ(P().Rank(), 60);
  EXPECT_TRUE(P().IsMaxLevel());
  P().RequestLevelUpTotalPoint(last, request);
  EXPECT_EQ(request, 75 * 60);
}

TEST_F(Pass, ASavedRankOfZeroReadsAsTheFirstRank) {
  Season(1, "s1", kStart + 30 * 86400);
  // The saved token has to equal the record's. With another one the start would count as a new
  // season and set rank 1 by itself, and the saved zero would not be tested.
  Store::Pass::SavePassTokenTime("s1");
  Store::Pass::SaveSeasonRank(0);
  Store::Sync();
  Open();
  EXPECT_EQ(P().Rank(), 1);
  int64_t last = -1, request = -1;
  P().RequestLevelUpTotalPoint(last, request);
  EXPECT_EQ(last, 0);
  EXPECT_EQ(request, 75);
}

TEST_F(Pass, TheDailyDrawActivatesFourFreeAndTwoPremiumQuestsFromZero) {
  // Six free and three premium quests, all counting enemy removals.
  std::string rows;
  for (int id = 1; id <= 9; ++id)
    rows += fmt::format(R"({}{{"a":{},"b":10,"c":5,"d":100,"e":{}}})", id == 1 ? "" : ",", id, id > 6 ? "true" : "false");
  ASSERT_TRUE(master_->SetMasterData(Orvane::MasterDataKind::PassQuestData, R"({"i":[)" + rows + "]}"));
  Season(1, "s1", kStart + 30 * 86400);
  Open();
  std::set<std::vector<int>> draws;
  for (int seed : {1, 2, 3, 4, 5, 6}) {
    SCOPED_TRACE(seed);
    // 9 is over the target of 5, so the first quest can be claimed. The reset then has both a
    // value and a claim to clear.
    for (auto* q : P().PassQuestDataList()) q->SetValue(9);
    ASSERT_TRUE(P().PassQuestDataList()[0]->GetReward());
    // QuestReset draws from the application's generator, so the seed must be set right before it;
    // another draw in between would shift the set.
    platform::random::App().InitState(seed);
    P().QuestReset();
    int free = 0, premium = 0;
    std::vector<int> active;
    for (const auto* q : P().PassQuestDataList()) {
      EXPECT_EQ(q->Value(), 0);
      EXPECT_FALSE(q->IsReceive());
      if (!q->IsActive()) continue;
      (q->IsPremiumPass() ? premium : free) += 1;
      active.push_back(q->Id());
    }
    EXPECT_EQ(free, 4);
    EXPECT_EQ(premium, 2);
    draws.insert(active);
    // The same seed draws the same set.
    platform::random::App().InitState(seed);
    P().QuestReset();
    std::vector<int> again;
    for (const auto* q : P().PassQuestDataList())
      if (q->IsActive()) again.push_back(q->Id());
    EXPECT_EQ(again, active);
  }
  // Four of six and two of three make 15 * 3 = 45 possible sets, so six seeds that all agree on
  // one would point to an ignored seed.
  EXPECT_GT(draws.size(), 1u) << "the seed decides the set";

  // Fewer quests than a day's set: all of them.
  ASSERT_TRUE(master_->SetMasterData(Orvane::MasterDataKind::PassQuestData,
                                     R"({"i":[{"a":1,"b":10,"c":5,"d":100},{"a":2,"b":10,"c":5,"d":100,"e":true}]})"));
  Restart();
  P().QuestReset();
  for (const auto* q : P().PassQuestDataList()) EXPECT_TRUE(q->IsActive()) << q->Id();
}

TEST_F(Pass, SeasonPointsAreAnItemOfTheRouterAndPassQuestsAreBound) {
  Season(1, "s1", kStart + 30 * 86400);
  Open();
  Orvane::IItemStatusData* item = player->GetItemStatusData(-2);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->Id(), -2);
  EXPECT_TRUE(item->Has());
  EXPECT_FALSE(item->OverCheck(NumeralEx(1e9)));
  // AddItem raises both totals. AddItemReal then raises the saved one alone, 40 to 75, and
  // AddItemGame lets the shown one follow.
  const auto added = player->AddItem(-2, IntegerEx(40), Orvane::PaymentType::Free);
  ASSERT_TRUE(added.has_value());
  EXPECT_EQ(P().RealTotalPoint(), 40);
  EXPECT_EQ(P().GameTotalPoint(), 40);
  player->AddItemReal(-2, 35, Orvane::PaymentType::Free);
  EXPECT_EQ(P().RealTotalPoint(), 75);
  EXPECT_EQ(P().GameTotalPoint(), 40);
  Orvane::AddItemData shown(-2, int64_t{35});
  player->AddItemGame({shown});
  EXPECT_EQ(P().GameTotalPoint(), 75);
  EXPECT_FALSE(player->AddItem(-2, IntegerEx(-5), Orvane::PaymentType::Free).has_value());
  EXPECT_EQ(P().RealTotalPoint(), 75);

  // The level binding: pass quest 3 counts summons, 5 daily claims.
  player->GetGachaDataController().GetGachaData(Orvane::GachaType::Tactics)->Lottery(10);
  EXPECT_EQ(P().PassQuestDataList()[2]->Value(), 10);
  EXPECT_TRUE(P().PassQuestDataList()[2]->IsPossibleGetReward());
  EXPECT_EQ(P().PassQuestDataList()[2]->ItemCount().Value(), 200);
  EXPECT_EQ(P().PassQuestDataList()[2]->ItemId(), 0);
}

TEST_F(Pass, TheNextSeasonsReminderIsScheduledOnlyForAStartStillToCome) {
  auto* notifications = platform::engine::GameObject::Create("Notify")->AddComponent<Orvane::NotificationManager>();
  Orvane::StateServices::SetNotification(notifications);
  const auto pending = [notifications] {
    std::vector<int64_t> times;
    for (const auto& n : statetest::RemindersOf(*notifications, Orvane::NoticeType::Pass)) times.push_back(n.fireTime);
    return times;
  };
  Season(1, "s1", kStart + 30 * 86400);
  storage.Add(Orvane::TempKey::NextPassTime, int64_t{kStart + 31 * 86400});
  Open();
  EXPECT_EQ(pending(), (std::vector<int64_t>{kStart + 31 * 86400}));
  // Again, later: the pending one is replaced, not doubled.
  Seconds(5);
  P().SetPassNotification();
  EXPECT_EQ(pending(), (std::vector<int64_t>{kStart + 31 * 86400}));
  // No next season sent, or one already begun: nothing.
  notifications->DeleteAllNotification();
  // The list was emptied just before, so a reminder found at the end must come from one of these
  // two calls. 0 stands for no next season, and kStart is by now at least five seconds past.
  storage.Add(Orvane::TempKey::NextPassTime, int64_t{0});
  P().SetPassNotification();
  storage.Add(Orvane::TempKey::NextPassTime, int64_t{kStart});
  P().SetPassNotification();
  EXPECT_TRUE(pending().empty());
}

TEST_F(Pass, PointsRankClaimsAndQuestRowsSurviveSaveAndRestart) {
  Season(1, "s1", kStart + 30 * 86400);
  Open();
  platform::random::App().InitState(7);
  P().QuestReset();
  P().AddPoint(160);
  P().RankUp();
  P().RankUp();
  P().ReceaveReward(2, false);
  P().PassQuestDataList()[1]->SetValue(300);
  ASSERT_TRUE(P().PassQuestDataList()[1]->GetReward());
  // The draw is copied by list position before the save. The restart must bring these flags back
  // and not draw a new set.
  std::vector<bool> active;
  for (const auto* q : P().PassQuestDataList()) active.push_back(q->IsActive());
  player->SaveData(PlayerDataManager::SaveDataUpload::Not);
  Restart();
  EXPECT_EQ(P().RealTotalPoint(), 160);
  EXPECT_EQ(P().Rank(), 3);
  EXPECT_TRUE(P().IsReceaveReward(2, false));
  EXPECT_TRUE(P().PassQuestDataList()[1]->IsReceive());
  std::vector<bool> again;
  for (const auto* q : P().PassQuestDataList()) again.push_back(q->IsActive());
  EXPECT_EQ(again, active);
}

}  // namespace
}  // namespace state_test
