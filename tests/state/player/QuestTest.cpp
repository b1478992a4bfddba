// Daily, repeat and beginner quests over the real controllers: caps, release gates,
// claims, the daily reset, the beginner period and its reminder, the two bindings over
// every progress kind, and persistence.
#include <functional>
#include <map>
#include <limits>

#include "battle/core/EnemyUnit.h"
#include "battle/core/EnemyUnitManager.h"
#include "services/AdManager.h"
#include "services/NotificationManager.h"
#include "state/characters/ComradeStatusController.h"
#include "state/characters/HeroStatusController.h"
#include "state/characters/HiddenTreasureStatusController.h"
#include "state/characters/KizunaBoostController.h"
#include "state/player/QuestDataController.h"
#include "state/player/StateFixture.h"
#include "state/progression/CanningController.h"
#include "store/groups/ProgressGroups.h"
#include "store/groups/StatusGroups.h"
#include "support/PackagedMaster.h"

namespace state_test {
namespace {

using Orvane::DailyQuestData;
using Orvane::DungeonType;
using Orvane::GachaType;
using Orvane::HeroStatusType;
using Orvane::IQuestData;
using Orvane::MissionType;
using Orvane::QuestDataController;
using Orvane::RepeatQuestData;
namespace Store = Orvane::Data::DataStore;

constexpr int64_t kDay = 86400;

// Fixture for quests in a game scene: beside the player it makes the enemy side, the ads and the
// notifications that quests count by or schedule with. A test puts its rows and login state in
// place first and then calls Scene, because the quest lists are built at that start.
class Quest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    StartClock(1'767'225'600);  // 2026-01-01 00:00 UTC
    enemies = platform::engine::GameObject::Create("Enemies")->AddComponent<Orvane::MainGame::EnemyUnitManager>();
    enemy = platform::engine::GameObject::Create("Enemy")->AddComponent<Orvane::MainGame::EnemyUnit>();
    ads = platform::engine::GameObject::Create("Ads")->AddComponent<Orvane::AdManager>();
    notifications = platform::engine::GameObject::Create("Notify")->AddComponent<Orvane::NotificationManager>();
    Orvane::StateServices::SetNotification(notifications);
  }
  void TearDown() override {
    player.reset();
    Table(Orvane::MasterDataKind::QuestData, "QuestData");
    Table(Orvane::MasterDataKind::BeginnerQuestData, "BeginnerQuestData");
    StateTest::TearDown();
  }
  // The packaged rows back, or the given ones.
  void Table(Orvane::MasterDataKind kind, const std::string& name, const std::string* rows = nullptr) {
    std::string text;
    if (rows != nullptr) {
      text = R"({"i":[)" + *rows + "]}";
    } else {
      text = orvane_test::PackagedTableText(name);
    }
    ASSERT_TRUE(master_->SetMasterData(kind, text));
  }
  void Quests(const std::string& rows) { Table(Orvane::MasterDataKind::QuestData, "QuestData", &rows); }
  void Beginners(const std::string& rows) { Table(Orvane::MasterDataKind::BeginnerQuestData, "BeginnerQuestData", &rows); }
  // One row: id, type, target, repeat, release kind and value.
  static std::string Row(int id, int type, int target, bool repeat, int release = 0, int value = 0) {
    // Doubled braces print as single ones. The id also fills e and h. Row(3, 1, 100, false, 10, 3)
    // gives a 3, b 1, c 100, f false, i 10 and j 3: quest 3 of kind 1, target 100, held back until
    // the third stage is cleared.
    return fmt::format(R"({{"a":{},"b":{},"c":{},"d":300001,"e":{},"f":{},"h":{},"i":{},"j":{}}})", id, type, target,
                       id, repeat ? "true" : "false", id, release, value);
  }
  // A game scene with the battle's enemy side.
  PlayerDataManager& Scene() {
    // The old player is destroyed before the new one is made; assigning straight to the pointer
    // would build the second while the first still lives. Initialize gets the enemy manager, so
    // enemy removals reach the quests.
    player.reset();
    player = std::make_unique<PlayerDataManager>();
    player->Initialize(nullptr, enemies);
    return *player;
  }
  PlayerDataManager& Again() {
    player.reset();
    // Clearing the cache between the two players makes the new one read the files, so changes that
    // were not saved are lost.
    Store::ClearCache();
    return Scene();
  }
  // The next start is the first login of a day (login count `count`) or a later one.
  static void Login(int32_t count, bool first) {
    Store::Login::SaveLoginCount(count);
    Store::Login::SaveNormalFirstLogin(first);
    Store::Sync();
  }
  QuestDataController& Q() { return player->GetQuestDataController(); }
  DailyQuestData& Daily(int id) {
    // An unknown id fails the test and yet returns the first quest, since a reference has to refer
    // to something. The list must therefore hold at least one quest.
    for (DailyQuestData* q : Q().DailyQuestDataList())
      if (q->Id() == id) return *q;
    ADD_FAILURE() << "no daily quest " << id;
    return *Q().DailyQuestDataList().front();
  }
  RepeatQuestData& Repeat(int id) {
    for (RepeatQuestData* q : Q().RepeatQuestDataList())
      if (q->Id() == id) return *q;
    ADD_FAILURE() << "no repeat quest " << id;
    return *Q().RepeatQuestDataList().front();
  }
  // Raised events of a quest.
  struct Events {
    int values = 0, possible = 0;
  };
  static void Count(IQuestData& q, Events& e) {
    // The handlers keep a reference to e, so it must live as long as events can still be raised on
    // q. Events raised before this call are not counted, and the tests use that to leave out their
    // preparations.
    q.OnValueChenge += [&e] { ++e.values; };
    q.OnChangePossibleGetReward += [&e] { ++e.possible; };
  }

  Orvane::MainGame::EnemyUnitManager* enemies = nullptr;
  Orvane::MainGame::EnemyUnit* enemy = nullptr;
  Orvane::AdManager* ads = nullptr;
  Orvane::NotificationManager* notifications = nullptr;
};

TEST_F(Quest, ValuesAreHeldAtTheirKindsCapAndLargeCountsDoNotWrap) {
  Quests(Row(1, 10, 100, false) + "," + Row(2, 10, 100, true) + "," + Row(3, 43, 100, true) + "," +
         Row(4, 43, 100, false));
  Beginners(R"({"a":11,"b":1,"c":10,"d":5})");
  Login(1, true);
  Scene();
  ASSERT_EQ(Q().BeginnerQuestDataList().size(), 1u);
  IQuestData& beginner = *Q().BeginnerQuestDataList()[0];
  struct Case {
    IQuestData* quest;
    int32_t value, stored;
  };
  // Daily and beginner quests stop at 99,999,999 and repeat quests at 999,999,999, so 150,000,000
  // is cut for the first two and kept for the third. The repeat quest is not held from below: -5
  // is stored as it is.
  const Case cases[] = {
      {&Daily(1), 150'000'000, 99'999'999},         {&Repeat(2), 150'000'000, 150'000'000},
      {&Repeat(2), 2'000'000'000, 999'999'999},     {&beginner, 150'000'000, 99'999'999},
      {&Daily(1), 42, 42},                          {&Repeat(2), -5, -5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    c.quest->SetValue(c.value);
    EXPECT_EQ(c.quest->Value(), c.stored);
  }
  // Copies exchanged in a batch larger than the room left: held at the cap, not wrapped.
  Repeat(3).SetValue(999'999'990);
  Daily(4).SetValue(99'999'990);
  // Both quests have room for 9 more. The plain sums would be 3,147,483,637 and 2,247,483,637,
  // above the int32_t limit of 2,147,483,647, so a 32-bit addition would overflow before the cap
  // could be applied.
  player->GetWeaponStatusController().OnExchange.Invoke(std::numeric_limits<int32_t>::max());
  EXPECT_EQ(Repeat(3).Value(), 999'999'999);
  EXPECT_EQ(Daily(4).Value(), 99'999'999);
}

TEST_F(Quest, DailyAndRepeatQuestsIgnoreWritesUntilReleasedAndCountOnlyLaterEvents) {
  // Released at the third stage cleared.
  Quests(Row(1, 41, 100, false, 10, 3) + "," + Row(2, 10, 100, true, 10, 3) + "," + Row(3, 1, 100, false, 10, 3));
  Scene();
  Events daily, repeat;
  Count(Daily(1), daily);
  Count(Repeat(2), repeat);
  int released = 0;
  Daily(3).OnRelease += [&released] { ++released; };
  EXPECT_FALSE(Daily(1).IsRelease());
  // What happens while the quests are closed is treated in two ways. Quest 1 reads the summon
  // total once it is open, so these 4 turn up later; quest 2 adds up events and does not get its
  // three kills back.
  player->GetGachaDataController().GetGachaData(GachaType::WeaponArmor)->Lottery(4);
  for (int i = 0; i < 3; ++i) enemies->OnRemoveUnit().Invoke(*enemy);
  Daily(1).SetValue(7);
  EXPECT_EQ(Daily(1).Value(), 0);
  EXPECT_EQ(Repeat(2).Value(), 0);
  EXPECT_EQ(daily.values + daily.possible + repeat.values + repeat.possible, 0) << "no event while closed";

  for (int i = 0; i < 3; ++i) player->StageData().NextStage();
  EXPECT_TRUE(Daily(1).IsRelease());
  EXPECT_TRUE(Repeat(2).IsRelease());
  EXPECT_EQ(released, 1);
  // Released by the clear whose new highest stage came just before: that one is missed.
  EXPECT_EQ(Daily(3).Value(), 0);
  player->StageData().NextStage();
  // The value is the whole count of cleared stages, 4, and not the one clear since the release.
  EXPECT_EQ(Daily(3).Value(), 4);
  EXPECT_EQ(Repeat(2).Value(), 0) << "kills before the release stay uncounted";
  enemies->OnRemoveUnit().Invoke(*enemy);
  EXPECT_EQ(Repeat(2).Value(), 1);
  // A level quest reads the whole state at its next event.
  player->GetGachaDataController().GetGachaData(GachaType::SpecialMove)->Lottery(1);
  // 4 summons from before the release and 1 now: the value is the total, not the number of events
  // seen.
  EXPECT_EQ(Daily(1).Value(), 5);
}

TEST_F(Quest, ClaimsTheDailyResetAndRepeatSurplus) {
  Quests(Row(1, 10, 10, false) + "," + Row(2, 10, 10, false) + "," + Row(3, 10, 10, true));
  Scene();
  RepeatQuestData& repeat = Repeat(3);
  repeat.SetValue(25);
  EXPECT_TRUE(repeat.IsPossibleGetReward());
  Events e;
  Count(repeat, e);
  int got = 0;
  repeat.OnGetReward += [&got] { ++got; };
  ASSERT_TRUE(repeat.GetReward());
  // A claim on a repeat quest takes the target off the value and adds one to Count: 25 to 15, then
  // 15 to 5. At 5 of 10 the third claim is refused. IsReceive stays false throughout, as a claim
  // does not close such a quest.
  EXPECT_EQ(repeat.Value(), 15);
  EXPECT_EQ(repeat.Count(), 1);
  EXPECT_TRUE(repeat.IsPossibleGetReward()) << "the surplus keeps it claimable";
  EXPECT_FALSE(repeat.IsReceive());
  EXPECT_EQ(got, 1);
  EXPECT_EQ(e.possible, 1);
  ASSERT_TRUE(repeat.GetReward());
  EXPECT_EQ(repeat.Value(), 5);
  EXPECT_FALSE(repeat.GetReward());
  EXPECT_EQ(repeat.Count(), 2);
  EXPECT_FALSE(repeat.IsReceive());

  Daily(1).SetValue(10);
  EXPECT_FALSE(Daily(2).GetReward()) << "not claimable: nothing changes";
  ASSERT_TRUE(Daily(1).GetReward());
  EXPECT_TRUE(Daily(1).IsReceive());
  EXPECT_FALSE(Daily(1).GetReward()) << "claimed once a day";
  EXPECT_EQ(Q().DailyReceiveCount(), 1);

  Events first, second;
  // Attached after the claims, so the events counted below come from DailyReset alone. Quest 1
  // goes from claimed to open; quest 2 was at zero already and must raise both events all the
  // same.
  Count(Daily(1), first);
  Count(Daily(2), second);
  int dailyChanges = 0;
  Q().OnDailyChangePossibleGetReward += [&dailyChanges] { ++dailyChanges; };
  Q().DailyReset();
  EXPECT_EQ(Daily(1).Value(), 0);
  EXPECT_FALSE(Daily(1).IsReceive());
  // Both events for every daily quest, also the one whose claimability stayed.
  EXPECT_EQ(first.values, 1);
  EXPECT_EQ(first.possible, 1);
  EXPECT_EQ(second.values, 1);
  EXPECT_EQ(second.possible, 1);
  EXPECT_EQ(dailyChanges, 2);
  EXPECT_EQ(repeat.Value(), 5) << "the reset leaves repeat quests alone";
}

TEST_F(Quest, TheBeginnerPeriodStartsOnTheFirstDayAndEndsOnceTwentyDaysLater) {
  Login(1, true);
  Scene();
  const int64_t start = Now();
  EXPECT_EQ(Q().BeginnerQuestEndTime(), start + 1'728'000);
  EXPECT_EQ(Store::Quest::LoadBeginnerQuestEndTime(), start + 1'728'000) << "saved at once";
  EXPECT_FALSE(Q().IsBeginnerQuestEnd());
  // Every master row except the day and programme rewards, in master order.
  const auto& list = Q().BeginnerQuestDataList();
  ASSERT_EQ(list.size(), 14u);
  EXPECT_EQ(list.front()->Id(), 11);
  EXPECT_EQ(list.back()->Id(), 72);
  EXPECT_EQ(list.back()->Day(), 7);
  EXPECT_FLOAT_EQ(list.back()->Order(), 72.0f);
  int ended = 0;
  Q().OnEndBeginnerQuest += [&ended] { ++ended; };
  // One second before the end the programme still runs; at the end time itself it is over, so the
  // bound belongs to the closed side.
  Step(1'728'000 - 1);
  EXPECT_EQ(ended, 0);
  EXPECT_FALSE(Q().IsBeginnerQuestEnd());
  Step(1);
  EXPECT_TRUE(Q().IsBeginnerQuestEnd());
  EXPECT_EQ(ended, 1);
  Seconds(3);
  EXPECT_EQ(ended, 1) << "raised once";

  // A later start of the first day keeps the end time; after the end nothing is built.
  Login(1, false);
  // The stored end time is kept though the login count is 1 again; a fresh 20 days here would let
  // the programme start over with a restart on the first day.
  Again();
  EXPECT_EQ(Q().BeginnerQuestEndTime(), start + 1'728'000);
  EXPECT_TRUE(Q().BeginnerQuestDataList().empty());
}

// Enemy removals keep their saved value at binding; a day reward row is left out.
constexpr const char* kCountingBeginners =
    R"({"a":11,"b":1,"c":10,"d":5},{"a":12,"b":2,"c":10,"d":50},{"a":19,"b":1,"e":300001,"f":9,"g":true})";

TEST_F(Quest, ACompletedProgrammeStaysThatDayAndEndsAtTheNextDaysFirstLogin) {
  Beginners(kCountingBeginners);
  Login(1, true);
  Scene();
  Q().BeginnerQuestDataList()[0]->SetValue(1000);
  Q().BeginnerQuestComplete();
  player->SaveData(PlayerDataManager::SaveDataUpload::Not);
  Login(1, false);
  Again();
  EXPECT_TRUE(Q().IsBeginnerQuestComplete());
  EXPECT_FALSE(Q().IsBeginnerQuestEnd());
  ASSERT_EQ(Q().BeginnerQuestDataList().size(), 2u);
  EXPECT_EQ(Q().BeginnerQuestDataList()[0]->Value(), 1000);
  Step(kDay);
  // The first login of a later day is what closes a completed programme. The end time becomes 0 in
  // the controller and in the store; by the clock alone it would have run for about 19 more days.
  Login(2, true);
  Again();
  EXPECT_EQ(Q().BeginnerQuestEndTime(), 0);
  EXPECT_EQ(Store::Quest::LoadBeginnerQuestEndTime(), 0);
  EXPECT_TRUE(Q().IsBeginnerQuestEnd());
  EXPECT_TRUE(Q().BeginnerQuestDataList().empty());
}

TEST_F(Quest, TheReminderFiresAtMidnightJapanTimeAfterTheDateFiveDaysBeforeTheEnd) {
  // End 2026-03-21 10:00 UTC: 2026-03-16 15:00 UTC, that is 03-17 00:00 in Japan.
  EXPECT_EQ(QuestDataController::BeginnerReminderTime(1'774'087'200), 1'773'673'200);
  // An end just after midnight UTC still falls on that calendar day.
  EXPECT_EQ(QuestDataController::BeginnerReminderTime(1'774'051'200 + 1), 1'773'673'200);

  Login(1, true);
  Scene();
  // The clock starts at 2026-01-01 00:00 UTC, so the end is 01-21 00:00 UTC. Five days off the
  // date give 01-16, and 15:00 UTC on it is midnight in Japan, nine hours ahead.
  const int64_t end = Q().BeginnerQuestEndTime();
  const auto scheduled = [this] { return statetest::RemindersOf(*notifications, Orvane::NoticeType::BeginnerQuest); };
  ASSERT_EQ(scheduled().size(), 1u);
  EXPECT_EQ(scheduled()[0].fireTime, QuestDataController::BeginnerReminderTime(end));
  EXPECT_FALSE(scheduled()[0].title.empty());
  EXPECT_FALSE(scheduled()[0].body.empty());
  // Scheduling again replaces the pending one.
  Step(60);
  Q().SetBeginnerQuestNotification();
  ASSERT_EQ(scheduled().size(), 1u);
  EXPECT_EQ(scheduled()[0].fireTime, QuestDataController::BeginnerReminderTime(end));
  // Past the fire time nothing more is scheduled; the pending one stays as it was.
  notifications->DeleteAllNotification();
  // Brings the clock exactly onto the fire time, and a time that has just been reached already
  // counts as past. The list was emptied before, so a reminder found now would be a new one.
  Step(static_cast<double>(QuestDataController::BeginnerReminderTime(end) - Now()));
  Q().SetBeginnerQuestNotification();
  EXPECT_TRUE(scheduled().empty());
  // Nor for a completed programme.
  Q().BeginnerQuestComplete();
  Q().SetBeginnerQuestNotification();
  EXPECT_TRUE(scheduled().empty());
}

// One table over the fifty kinds, both bindings: the value written at binding, one
// event, the value after it.
TEST_F(Quest, EveryKindIsBoundToItsEventInBothBindings) {
  std::string rows;
  // Daily quests take the kind as their id, repeat quests the kind plus 100, so kind 12 is quests
  // 12 and 112. The targets are the caps, which the values here do not come near. Every pair ends
  // with a comma; row 60 after the loop closes the list.
  for (int type = 1; type <= 49; ++type)
    rows += Row(type, type, 99'999'999, false) + "," + Row(100 + type, type, 999'999'999, true) + ",";
  rows += Row(60, 35, 0, false);  // always claimable: its claim drives the DailyQuest kind
  Quests(rows);
  // Some state before the scene starts, for the values written at binding.
  Scene();
  PlayerDataManager& s = *player;
  s.StageData().NextStage();
  s.StageData().NextStage();
  s.GetGachaDataController().GetGachaData(GachaType::Tactics)->Lottery(4);
  s.GetDungeonDataController().GetStatusData(DungeonType::MatatabiDungeon)->DungeonJump(6);
  s.GetHeroStatusController().GetLevelUpData(HeroStatusType::CriticalRate)->LevelUp();
  std::map<int, int> savedDaily, savedRepeat;
  for (int type = 1; type <= 49; ++type) {
    savedDaily[type] = Daily(type).Value();
    savedRepeat[type] = Repeat(100 + type).Value();
  }
  s.SaveData(PlayerDataManager::SaveDataUpload::Not);
  // A later start of the day: the day's reset would clear what binding wrote.
  Login(3, false);
  PlayerDataManager& p = Again();

  // These helpers and the cases built from them refer to the player made just now. The Again calls
  // at the end of the test destroy it, so no case may run after them.
  auto hero = [&p](int t) { return p.GetHeroStatusController().GetLevelUpData(static_cast<HeroStatusType>(t)); };
  auto comrade = [&p](int t) { return p.GetComradeStatusController().GetComrade(t); };
  auto dungeon = [&p](int t) { return p.GetDungeonDataController().GetStatusData(static_cast<DungeonType>(t)); };
  auto gacha = [&p](int t) { return p.GetGachaDataController().GetGachaData(static_cast<GachaType>(t)); };
  Orvane::HiddenTreasureStatusController& hidden = p.GetHiddenTreasureStatusController();
  auto summons = [=] { return gacha(1)->TotalCount() + gacha(2)->TotalCount() + gacha(3)->TotalCount(); };
  auto comradeLevels = [&p] {
    int sum = 0;
    for (const auto& c : p.GetComradeStatusController().ComradeStatusDataList()) sum += c.IsOpen() ? c.Level() - 1 : 0;
    return sum;
  };
  auto bondLevels = [&p] {
    int sum = 0;
    for (const auto& n : p.GetKizunaBoostController().KizunaBoostDataList()) sum += n.Level();
    return sum;
  };
  auto treasures = [&hidden](bool levels) {
    int sum = 0;
    for (const auto& t : hidden.HiddenTreasureStatusDataList())
      if (t->Has()) sum += levels ? t->Level() - 1 : 1;
    return sum;
  };

  constexpr int kSaved = -1;  // the level binding writes nothing at binding
  using Value = std::function<int(int)>;  // a quest's value after the event, from the one before
  struct Case {
    int type;
    std::function<int()> atBinding;  // the level quest's value once bound (kSaved: the saved one)
    std::function<void()> event;
    // Both functions get the value from before the event and may ignore it. The first tells what
    // the daily quest must show afterwards, the second what the repeat quest must show.
    Value level;
    Value counted;
  };
  // A case made with plus expects an addition. One made with is expects the state as it stands
  // when the check runs, after the event, and not as it was when the table was built.
  auto plus = [](int n) { return Value([n](int v) { return v + n; }); };
  auto is = [](std::function<int()> read) { return Value([read](int) { return read(); }); };
  auto saved = [] { return kSaved; };
  std::vector<Case> cases;
  // Two clears before the save give 2 at binding. The event clears a third: highest stage 3,
  // current stage 4, and the repeat quest gets 4 - 1 = 3.
  cases.push_back({1, [&] { return 2; }, [&] { p.StageData().NextStage(); }, is([&] { return p.StageData().MaxStageId(); }),
                   is([&] { return p.StageData().StageId() - 1; })});
  // The lambdas take t by value, as they run after the loop has ended. Three level-ups are
  // followed by one update of 3, so the counting quest must add the number it is handed and not 1
  // for the event.
  for (int t = 2; t <= 9; ++t)
    cases.push_back({t, [=] { return hero(t - 1)->Level(); },
                     [=] {
                       for (int i = 0; i < 3; ++i) hero(t - 1)->LevelUpGoldCalculationOnly();
                       hero(t - 1)->LevelStatusUpdate(3);
                     },
                     is([=] { return hero(t - 1)->Level(); }), plus(3)});
  cases.push_back({10, saved, [&] { enemies->OnRemoveUnit().Invoke(*enemy); }, plus(1), plus(1)});
  for (int t = 11; t <= 15; ++t)
    cases.push_back({t, saved, [=] { dungeon(t - 10)->DungeonJump(20); }, plus(1), plus(1)});
  for (int t = 16; t <= 25; ++t)
    cases.push_back({t, [=] { return comrade(t - 15)->Level(); },
                     [=] {
                       comrade(t - 15)->Open();
                       comrade(t - 15)->UpdatePossibleLevelUp();
                       comrade(t - 15)->LevelUp();
                     },
                     is([=] { return comrade(t - 15)->Level(); }), plus(1)});
  // Comrade 2 is not opened here: the case of kind 17 has done that. In the same way kind 39
  // levels the treasure that kind 38 opens, so the cases have to run in this order.
  cases.push_back({26, saved,
                   [=] {
                     comrade(2)->UpdatePossibleLevelUp();
                     comrade(2)->LevelUp();
                   },
                   is(comradeLevels), plus(1)});
  const std::pair<int, Orvane::LevelUpItemStatusController*> points[] = {
      {27, &p.GetWeaponStatusController()}, {28, &p.GetArmorStatusController()},
      {29, &p.GetSpecialMoveStatusController()}, {30, &p.GetTacticsStatusController()}};
  // t and c are structured bindings; c = c copies the pointer into the lambda, which outlives the
  // loop. The event is raised by hand, so the point level itself does not move, and the level
  // quest must still write what it reads.
  for (const auto& [t, c] : points)
    cases.push_back({t, saved, [c = c] { c->OnItemPointLevelUp.Invoke(); }, is([c = c] { return c->ItemPointLevel(); }),
                     plus(1)});
  cases.push_back({31, saved, [&] { hidden.OnCollectorLevelUp.Invoke(); }, is([&] { return hidden.CollectorLevel(); }),
                   plus(1)});
  for (int t = 32; t <= 34; ++t)
    cases.push_back({t, [=] { return gacha(t - 31)->TotalCount(); }, [=] { gacha(t - 31)->Lottery(3); },
                     is([=] { return gacha(t - 31)->TotalCount(); }), plus(3)});
  // Kind 35, the login count, has no case, since it moves at a start and not by an event of a
  // running scene. It is checked on its own before and after the cases.
  cases.push_back({36, saved, [&] { ads->OnCompletedAdVideo().Emit(); }, plus(1), plus(1)});
  cases.push_back({37, bondLevels, [&] { p.GetKizunaBoostController().OnLevelUpCallback.Invoke(); }, is(bondLevels),
                   plus(1)});
  cases.push_back({38, [=] { return treasures(false); }, [&] { hidden.HiddenTreasureStatusDataList()[0]->Open(); },
                   is([=] { return treasures(false); }), plus(1)});
  cases.push_back({39, [=] { return treasures(true); }, [&] { hidden.HiddenTreasureStatusDataList()[0]->LevelUp(); },
                   is([=] { return treasures(true); }), plus(1)});
  cases.push_back({40, [&] { return p.GetCanningController().TotalCount(); },
                   [&] { p.GetCanningController().OnActive.Invoke(); },
                   is([&] { return p.GetCanningController().TotalCount(); }), plus(1)});
  cases.push_back({41, summons, [=] { gacha(2)->Lottery(2); }, is(summons), plus(2)});
  cases.push_back({42, [] { return 0; }, [this] { EXPECT_TRUE(Daily(60).GetReward()); }, is([] { return 1; }), plus(1)});
  cases.push_back({43, saved,
                   [&] {
                     p.GetWeaponStatusController().OnLevelUp.Invoke(5);
                     p.GetArmorStatusController().OnExchange.Invoke(3);
                   },
                   plus(8), plus(8)});
  cases.push_back({44, saved, [&] { p.GetSpecialMoveStatusController().OnExchange.Invoke(3); }, plus(3),
                   plus(3)});
  cases.push_back({45, saved, [&] { p.GetTacticsStatusController().OnLevelUp.Invoke(5); }, plus(5), plus(5)});
  // These kinds share the dungeons of kinds 11 to 14, which are at level 20 by now. The jump goes
  // to level 46 and up, so it is a new best that both bindings must show.
  for (int t = 46; t <= 49; ++t)
    cases.push_back({t, [=] { return dungeon(t - 45)->ClearMaxLevel(); }, [=] { dungeon(t - 45)->DungeonJump(t); },
                     is([=] { return t; }), is([=] { return dungeon(t - 45)->ClearMaxLevel(); })});

  // The values written at binding, before any event moves them.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // This loop ends before the first event is raised, because events touch more than one kind: a
    // summon for kind 32 also moves kind 41.
    const int expected = c.atBinding();
    EXPECT_EQ(Daily(c.type).Value(), expected == kSaved ? savedDaily[c.type] : expected);
    EXPECT_EQ(Repeat(100 + c.type).Value(), savedRepeat[c.type]) << "the counting binding writes nothing at binding";
  }
  EXPECT_EQ(Daily(1).Value(), 2);
  EXPECT_EQ(Daily(12).Value(), 1) << "a counting kind keeps its saved value";
  EXPECT_EQ(Daily(34).Value(), 4);
  EXPECT_EQ(Daily(47).Value(), 6);
  EXPECT_EQ(Daily(35).Value(), 3) << "the login count";
  EXPECT_EQ(Repeat(135).Value(), 0) << "not the first login of a day";

  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // Starting from 500, an addition ends above it, while a written state, as for kinds 1 and 46
    // to 49, replaces it.
    Repeat(100 + c.type).SetValue(500);
    const int before = Repeat(100 + c.type).Value();
    const int dailyBefore = Daily(c.type).Value();
    c.event();
    EXPECT_EQ(Daily(c.type).Value(), c.level(dailyBefore));
    EXPECT_EQ(Repeat(100 + c.type).Value(), c.counted(before));
  }
  // The repeat stage quest is set to the stage just passed, not raised from 500.
  EXPECT_EQ(Repeat(101).Value(), p.StageData().StageId() - 1);
  EXPECT_LT(Repeat(101).Value(), 500);

  // The first start of a day counts the login quest once, and the day's reset clears
  // what binding wrote into the daily quests; a later start of the same day adds nothing.
  p.SaveData(PlayerDataManager::SaveDataUpload::Not);
  Login(3, true);
  // The count of 1 is saved, so the next start begins with it and a second count on the same day
  // would show as 2.
  Again().SaveData(PlayerDataManager::SaveDataUpload::Not);
  EXPECT_EQ(Repeat(135).Value(), 1) << "the first login of a day";
  EXPECT_EQ(Daily(35).Value(), 0);
  Login(3, false);
  Again();
  EXPECT_EQ(Repeat(135).Value(), 1);
}

TEST_F(Quest, AGuardianSummonCountsOnlyForARepeatSummonQuest) {
  Quests(Row(1, 41, 1000, false) + "," + Row(2, 41, 1000, true) + "," + Row(3, 32, 1000, true));
  Scene();
  // Kind 41 in its counting form adds these draws like others. As a level it sums three summon
  // kinds without this one, and kind 32 watches its own alone, so both of those stay at 0.
  player->GetGachaDataController().GetGachaData(GachaType::Guardian)->Lottery(10);
  EXPECT_EQ(Repeat(2).Value(), 10);
  EXPECT_EQ(Repeat(3).Value(), 0);
  EXPECT_EQ(Daily(1).Value(), 0);
}

TEST_F(Quest, ADailyClaimSetsEveryDailyQuestCountAndAddsToEveryRepeatOne) {
  Quests(Row(1, 35, 0, false) + "," + Row(2, 35, 0, false) + "," + Row(3, 42, 5, false) + "," + Row(4, 42, 5, true) +
         "," + Row(5, 42, 5, true));
  Beginners(R"({"a":11,"b":1,"c":42,"d":5})");
  Login(1, true);
  Scene();
  IQuestData& beginner = *Q().BeginnerQuestDataList().at(0);
  // Target 0 makes quests 1 and 2 claimable from the start. After two claims the daily and
  // beginner quests are set to the day's claim count, 2, while the repeat quests got 1 twice.
  ASSERT_TRUE(Daily(1).GetReward());
  ASSERT_TRUE(Daily(2).GetReward());
  EXPECT_EQ(Daily(3).Value(), 2);
  EXPECT_EQ(beginner.Value(), 2);
  EXPECT_EQ(Repeat(4).Value(), 2);
  EXPECT_EQ(Repeat(5).Value(), 2);
  // Claiming the DailyQuest quest itself counts too.
  Daily(3).SetValue(5);
  ASSERT_TRUE(Daily(3).GetReward());
  EXPECT_EQ(beginner.Value(), 3);
  EXPECT_EQ(Repeat(4).Value(), 3);
}

TEST_F(Quest, ValuesWrittenAtBindingAreClearedByTheDaysReset) {
  Quests(Row(1, 1, 300, false) + "," + Row(2, 32, 3, false));
  Scene();
  for (int i = 0; i < 4; ++i) player->StageData().NextStage();
  player->GetGachaDataController().GetGachaData(GachaType::WeaponArmor)->Lottery(3);
  player->SaveData(PlayerDataManager::SaveDataUpload::Not);
  Again();
  EXPECT_EQ(Daily(1).Value(), 4);
  EXPECT_TRUE(Daily(2).IsPossibleGetReward());
  // The state itself is untouched by the reset: 4 stages stay cleared and 3 summons drawn. The
  // quests go back to zero and stay there until the next event of their kind.
  Q().DailyReset();
  EXPECT_EQ(Daily(1).Value(), 0);
  EXPECT_FALSE(Daily(2).IsPossibleGetReward());
  // The next new highest clear writes the state again.
  player->StageData().NextStage();
  EXPECT_EQ(Daily(1).Value(), 5);
}

TEST_F(Quest, RowsEndTimeAndCompletionSurviveSaveAndRestart) {
  Quests(Row(1, 10, 100, false) + "," + Row(2, 10, 100, false) + "," + Row(3, 10, 10, true));
  Beginners(kCountingBeginners);
  Login(1, true);
  Scene();
  const int64_t end = Q().BeginnerQuestEndTime();
  // Every quest of kind 10 takes the 25 removals: both daily ones, the repeat one and the beginner
  // rows. Quest 2 is left at that, so its 25 comes back later from counting and not from SetValue.
  for (int i = 0; i < 25; ++i) enemies->OnRemoveUnit().Invoke(*enemy);
  Daily(1).SetValue(100);
  ASSERT_TRUE(Daily(1).GetReward());
  ASSERT_TRUE(Repeat(3).GetReward());
  Q().BeginnerQuestDataList()[1]->SetValue(7);
  Q().BeginnerQuestComplete();
  player->SaveData(PlayerDataManager::SaveDataUpload::Not);
  // A second save with nothing changed rewrites no file.
  const auto files = Files();
  player->SaveData(PlayerDataManager::SaveDataUpload::Not);
  EXPECT_TRUE(Files() == files);

  Login(1, false);
  Again();
  EXPECT_EQ(Daily(1).Value(), 100);
  EXPECT_TRUE(Daily(1).IsReceive());
  EXPECT_EQ(Daily(2).Value(), 25);
  EXPECT_FALSE(Daily(2).IsReceive());
  EXPECT_EQ(Repeat(3).Value(), 15);
  EXPECT_EQ(Repeat(3).Count(), 1);
  EXPECT_EQ(Q().BeginnerQuestEndTime(), end);
  EXPECT_TRUE(Q().IsBeginnerQuestComplete());
  EXPECT_EQ(Q().BeginnerQuestDataList()[1]->Value(), 7);
  // An unchanged start rewrites no file either.
  const auto again = Files();
  player->SaveData(PlayerDataManager::SaveDataUpload::Not);
  EXPECT_TRUE(Files() == again) << "an unchanged start rewrites no file";

  // A row added to the master data starts fresh; a row without one is dropped.
  Quests(Row(1, 10, 100, false) + "," + Row(9, 10, 100, false) + "," + Row(3, 10, 10, true));
  Again();
  ASSERT_EQ(Q().DailyQuestDataList().size(), 2u);
  EXPECT_EQ(Daily(9).Value(), 0);
  EXPECT_FALSE(Daily(9).IsReceive());
  // Gives the save something to write, since a save without a change leaves the files alone.
  Daily(9).SetValue(1);
  player->SaveData(PlayerDataManager::SaveDataUpload::Not);
  std::vector<int32_t> ids;
  // Read from the store and not from the list, which shows that the row of quest 2 is gone from
  // the save as well.
  for (const auto& row : Store::Quest::LoadDailyQuestStatusData()) ids.push_back(row.Id());
  EXPECT_EQ(ids, (std::vector<int32_t>{1, 9}));
}

}  // namespace
}  // namespace state_test
