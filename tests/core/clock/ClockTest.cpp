/*
 * Drives the game clock with scripted server times and a hand-moved real-time clock. A reply
 * reaches the clock through UpdateServerTime, which fixes the base second and derives the day,
 * week and month boundaries from it; after that each step of real time only adds whole seconds,
 * and the counters wait for the next synchronisation. A reply or fault must therefore be queued
 * before the request that should receive it. The remaining tests cover stored settings, ad skip,
 * time and id texts, fonts, volumes and the calendar report. The Localizer is shared by the whole
 * process, so the text tests choose their language first.
 */
#include "ClockFixture.h"

#include <chrono>
#include <functional>
#include <limits>
#include <optional>

#include "net/AppRestClient.h"
#include "platform/async/Sequence.h"
#include "platform/engine/Time.h"

#include "core/ClockReport.h"

#include "store/groups/AccountGroups.h"
#include "store/groups/ItemGroups.h"
#include "terms/ScriptLocalization.h"

namespace clocktest {
namespace {

using Orvane::LocalizeType;
using Orvane::Network::Api;
using Orvane::Utility::UserCommonManager;
namespace Store = Orvane::Data::DataStore;

// Japan-clock readings of the cases, in Unix seconds.
constexpr int64_t kMon1970_0300 = 324000;         // Monday 1970-01-05 03:00
// Japan is nine hours ahead of UTC: 1704045600 + 32400 = 1704078000, which is 19723 whole days and
// 10800 seconds, hence 03:00.
constexpr int64_t kJan1_2024_0300 = 1704045600;   // Monday 2024-01-01 03:00
// Four hours before 03:00 on 1 March, so the next day and the next month share the boundary
// 1709229600.
constexpr int64_t kFeb29_2024_2300 = 1709215200;  // Thursday 2024-02-29 23:00
constexpr int64_t kDec31_2023_1200 = 1703991600;  // Sunday 2023-12-31 12:00
// Midnight is no boundary: one second later the calendar says Monday, but the game's Sunday runs
// another three hours, to 1798394400.
constexpr int64_t kDec27_2026_2359 = 1798383599;  // Sunday 2026-12-27 23:59:59

// The expected values follow from day = floor((server + 21600) / 86400), where 21600 is nine hours
// of Japan time less the three before the day change. Weeks count from day 4, the first Monday:
// 1704045600 gives day 19723, week (19723 - 4) / 7 = 2817 and two-week period 2817 / 2 = 1408,
// rounded down.
TEST_F(ClockFixture, BoundariesAroundTheThreeOClockDayChange) {
  struct Case {
    int64_t server;
    // Weeks round down, not towards zero: day 3 lies one day before week 0 and must give -1, where
    // plain integer division of -1 by 7 would give 0.
    int32_t day, week, week2;
    // Boundaries lie strictly after the given time: at exactly 324000 the next day is 410400, a
    // full day on, while one second earlier it is 324000 itself.
    int64_t nextDay, nextWeek, nextWeek2, nextMonth;
  };
  const Case cases[] = {
      // The first Monday of week 0, and one second before it.
      {kMon1970_0300, 4, 0, 0, 410400, 928800, 1533600, 2656800},
      {kMon1970_0300 - 1, 3, -1, -1, 324000, 324000, 324000, 2656800},
      // New Year's Day before and at 03:00: the month boundary is that same day's 03:00,
      // then the next month's.
      {kJan1_2024_0300 - 1, 19722, 2816, 1408, kJan1_2024_0300, kJan1_2024_0300, 1704650400, kJan1_2024_0300},
      {kJan1_2024_0300, 19723, 2817, 1408, kJan1_2024_0300 + 86400, 1704650400, 1704650400, 1706724000},
      {kJan1_2024_0300 + 1, 19723, 2817, 1408, kJan1_2024_0300 + 86400, 1704650400, 1704650400, 1706724000},
      // The last evening of a leap February and of a year.
      {kFeb29_2024_2300, 19782, 2825, 1412, 1709229600, 1709488800, 1709488800, 1709229600},
      {kDec31_2023_1200, 19722, 2816, 1408, kJan1_2024_0300, kJan1_2024_0300, 1704650400, kJan1_2024_0300},
      {kDec27_2026_2359, 20814, 2972, 1486, 1798394400, 1798394400, 1798999200, 1798740000},
      // Before the epoch's first game day.
      {0, 0, -1, -1, 64800, 324000, 324000, 2656800},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.server);
    SyncAt(c.server);
    EXPECT_EQ(clock_->NowTimeValue(), c.server);
    EXPECT_EQ(clock_->DayCount(), c.day);
    EXPECT_EQ(clock_->WeekCount(), c.week);
    EXPECT_EQ(clock_->Week2Count(), c.week2);
    EXPECT_EQ(clock_->NextDayTime(), c.nextDay);
    EXPECT_EQ(clock_->NextWeekTime(), c.nextWeek);
    EXPECT_EQ(clock_->NextWeek2Time(), c.nextWeek2);
    EXPECT_EQ(clock_->NextMonthTime(), c.nextMonth);
    EXPECT_EQ(clock_->GetNowJapanTime(), c.server + 32400);
  }
  // SyncAt sends one request per case, so a higher count would mean that the clock asks on its
  // own.
  EXPECT_EQ(TimeRequests(), std::size(cases));
}

TEST_F(ClockFixture, CountsWholeSecondsAndRaisesTheDayChangeUntilTheNextSync) {
  // Synchronising a quarter into a real second shows that ticks follow the whole seconds of real
  // time: the first comes 0.75 s after the synchronisation, not a full second after it.
  Step(0.25);
  SyncAt(kJan1_2024_0300 - 2);
  std::vector<int64_t> seen;
  // A new subscriber hears the current value at once, which is why the list checked below begins
  // with the synchronised second.
  auto sub = clock_->NowTime().Subscribe([&](const int64_t& v) { seen.push_back(v); });
  int nextDay = 0;
  clock_->OnNextDay().Connect([&] { ++nextDay; });

  Step(0.5);  // still inside the first whole second
  EXPECT_EQ(clock_->NowTimeValue(), kJan1_2024_0300 - 2);
  Step(0.25);  // real time 1.0 s
  EXPECT_EQ(clock_->NowTimeValue(), kJan1_2024_0300 - 1);
  EXPECT_EQ(clock_->NextDayRemainingTime().Value(), 1);
  EXPECT_EQ(clock_->NextWeekRemainingTime().Value(), 1);
  EXPECT_EQ(nextDay, 0);
  // Real time 2.0 s puts the clock exactly on the boundary, and reaching it is enough to raise the
  // day change.
  Step(1.0);
  EXPECT_EQ(clock_->NextDayRemainingTime().Value(), 0);
  EXPECT_EQ(nextDay, 1);
  Step(0.5);  // no new whole second: nothing is raised
  EXPECT_EQ(nextDay, 1);
  Step(0.5);
  Step(1.0);
  EXPECT_EQ(nextDay, 3);  // once per second past the boundary
  EXPECT_EQ(clock_->NextDayRemainingTime().Value(), 0);
  EXPECT_EQ(clock_->DayCount(), 19722);  // counters move only at a synchronisation
  // One entry per whole second from -2 to +2; the half-second steps in between publish nothing.
  EXPECT_EQ(seen, (std::vector<int64_t>{kJan1_2024_0300 - 2, kJan1_2024_0300 - 1, kJan1_2024_0300,
                                        kJan1_2024_0300 + 1, kJan1_2024_0300 + 2}));

  // A resynchronisation ends the repeats and may move the clock back.
  SyncAt(kJan1_2024_0300 - 100);
  EXPECT_EQ(clock_->NowTimeValue(), kJan1_2024_0300 - 100);
  Step(1.0);
  EXPECT_EQ(clock_->NextDayRemainingTime().Value(), 99);
  EXPECT_EQ(nextDay, 3);

  // Drops the day-change listener. Crossing the boundary again below would otherwise add two more
  // calls, one at the boundary and one a second past it.
  clock_->CallbackReflesh();
  SyncAt(kJan1_2024_0300);
  Step(1.0);
  // A synchronisation exactly on the boundary opens a full new day: 86400 less the one second
  // stepped.
  EXPECT_EQ(clock_->NextDayRemainingTime().Value(), 86399);
  SyncAt(kJan1_2024_0300 - 1);
  Step(1.0);
  Step(1.0);
  EXPECT_EQ(nextDay, 3);  // the dropped listener hears nothing
}

TEST_F(ClockFixture, BeforeTheFirstSyncTheClockCountsSecondsSinceStartUp) {
  Step(1.0);
  Step(1.0);
  Step(1.0);
  // With no base yet, the reading is just the whole seconds of real time, and the remaining times
  // stay at 0 until a synchronisation sets the boundaries.
  EXPECT_EQ(clock_->NowTimeValue(), 3);
  EXPECT_EQ(clock_->NextDayRemainingTime().Value(), 0);
  EXPECT_EQ(clock_->NextWeekRemainingTime().Value(), 0);
  EXPECT_EQ(clock_->NextWeek2RemainingTime().Value(), 0);
}

// Headless on the manual clock the clock rests between whole seconds; every frame still
// reads the second it would have counted, through small and large steps, a
// synchronisation while it rests, and a clock set back.
TEST_F(ClockFixture, HeadlessTheClockRestsBetweenSecondsAndStillCountsEveryOne) {
  using platform::engine::kNanosPerSecond;
  using platform::engine::Time;
  // The headless engine gets a clock of its own, so this test uses c and not the fixture's clock_.
  // It is synchronised by a direct call, without the server.
  platform::engine::EngineOptions options;
  options.headless = true;
  StartEngine(options);
  auto* c = platform::engine::GameObject::Create("Clock")->AddComponent<UserCommonManager>();
  int64_t base = 0, difference = 0;
  // The model the clock must match: whole real seconds, plus the server time, less the whole real
  // seconds at the synchronisation. Synchronised at real time 5.75 s, it reads base + 1 from 6.0 s
  // on.
  auto expected = [&] { return Time::RealtimeNanos() / kNanosPerSecond + base - difference; };
  int rested = 0;
  auto step = [&](double seconds) {
    Step(seconds);
    EXPECT_EQ(c->NowTimeValue(), expected()) << "at " << Time::RealtimeNanos();
    // A cleared update bit means the clock has left the per-frame update. The reading is checked
    // in those frames too, so resting must never cost a second.
    rested += (c->FrameHooks() & platform::engine::kUpdateHook) == 0;
  };
  // 150 frames make 2.5 seconds, so few of them reach a new whole second; the limit of 100 leaves
  // room for frames spent awake around each change.
  for (int i = 0; i < 150; ++i) step(1.0 / 60);
  EXPECT_GT(rested, 100) << "out of the update inside each second";
  // A single frame that passes several whole seconds must bring the reading forward by all of
  // them, not by one.
  step(2.5);
  step(0.75);
  c->Synchronize(kJan1_2024_0300);
  base = kJan1_2024_0300;
  // Read before real time moves again, so it is the same whole second the clock used when it was
  // synchronised.
  difference = Time::RealtimeNanos() / kNanosPerSecond;
  for (int i = 0; i < 90; ++i) step(1.0 / 60);
  EXPECT_EQ(c->NextDayRemainingTime().Value(), 86400 - expected() + kJan1_2024_0300);

  // Back by three seconds and on again.
  clock->AdvanceNanos(-3 * kNanosPerSecond);
  // A frame with no added time has to be enough. A clock that only waited for its next whole
  // second would go on showing the later time after real time fell back.
  Step(0);
  EXPECT_EQ(c->NowTimeValue(), expected());
  // 70 frames last longer than a second, so at least one whole second is crossed after the
  // set-back.
  for (int i = 0; i < 70; ++i) step(1.0 / 60);
}

TEST_F(ClockFixture, AFailedTimeRequestKeepsTheClock) {
  SyncAt(kMon1970_0300);
  // Shorter than the 1500 ms delay of the slow fault, so that the client gives up before the reply
  // arrives.
  Api::TimeOut = 1;
  struct Case {
    const char* what;
    std::function<void()> fail;
    // The code the waiting caller hears; none: the background request ends silently.
    std::optional<int> code;
  };
  gameserver::Fault slow;
  slow.path = "/prod/time";
  slow.delay = std::chrono::milliseconds(1500);
  // Each fault serves one request, so it cannot leak into the case after it.
  slow.count = 1;
  gameserver::Fault dropped;
  dropped.path = "/prod/time";
  dropped.drop = true;
  dropped.count = 1;
  gameserver::Fault refused;
  refused.path = "/prod/time";
  refused.status = 400;
  refused.body = R"({"errCode": 40007})";
  refused.count = 1;
  const Case cases[] = {
      // A time that does not read as a number is a reply without usable data, not 1970.
      {"time as a word", [&] { AnswerBody(R"({"data": {"time": "soon"}})"); }, std::nullopt},
      {"time null", [&] { AnswerBody(R"({"data": {"time": null}})"); }, std::nullopt},
      {"no data", [&] { AnswerBody(R"({"time": 5})"); }, std::nullopt},
      {"time-out", [&] { Server().Faults().Add(slow); }, std::nullopt},
      {"no network",
       [&] {
         Server().Faults().Add(dropped);
         platform::engine::Application::SetInternetReachable(false);
       },
       std::nullopt},
      {"server error", [&] { Server().Faults().Add(refused); }, 40007},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.fail();
    bool completed = false;
    std::vector<int32_t> failures;
    clock_->UpdateServerTime([&] { completed = true; }, [&](int32_t code) { failures.push_back(code); });
    // Past the one-second time-out on the clock the request layer's time-out runs on.
    for (int i = 0; i < 40 && failures.empty(); ++i) {
      // Both clocks must move: the step advances the manual time, up to 40 x 0.05 = 2 s, and the
      // wait gives the real network transfer time to finish. A reported failure ends the loop
      // early.
      Step(0.05);
      platform::http::HttpService::Get().Wait(std::chrono::milliseconds(20));
    }
    // Further frames give a late or repeated callback the chance to show up before the checks.
    Run(0.5);
    EXPECT_FALSE(completed);
    EXPECT_EQ(failures, c.code ? std::vector<int32_t>{*c.code} : std::vector<int32_t>{});
    // Still the day of the synchronisation at the top. A bad reply taken as time 0 would have
    // given day 0.
    EXPECT_EQ(clock_->DayCount(), 4);
    EXPECT_TRUE(dialogs->opened.empty()) << "the background request opens no dialog";
    // Restores the network and removes unused faults, so that the next case starts from the same
    // state.
    platform::engine::Application::SetInternetReachable(true);
    Server().Faults().Clear();
  }
}

TEST(AppRestClient, ServerTimeReadsAsANumberOrAText) {
  using Orvane::Network::AppRestClient;
  // A quoted number must be a number to its last character, so the trailing space in "12 " rules
  // it out. INT64_MAX is the largest value that reads.
  const std::pair<const char*, std::optional<int64_t>> cases[] = {
      {"1704045600", 1704045600}, {R"("1704045600")", 1704045600}, {"-5", -5},
      {"9223372036854775807", INT64_MAX},
      // Not a whole number, or beyond 64 signed bits: no time, never a wrapped one.
      {"12.9", std::nullopt}, {R"("soon")", std::nullopt}, {R"("12 ")", std::nullopt}, {"null", std::nullopt},
      {"9223372036854775808", std::nullopt}, {"[1]", std::nullopt}};
  for (const auto& [value, expected] : cases)
    EXPECT_EQ(AppRestClient::ReadInt64(nlohmann::json::parse(value)), expected) << value;
}

TEST_F(ClockFixture, TheGameClockTakesTheServersTime) {
  // No fault: the server tells its own clock.
  const int64_t before =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  bool done = false;
  clock_->UpdateServerTime([&] { done = true; });
  ASSERT_TRUE(PumpUntil([&] { return done; }));
  // The lower bound was taken before the request, so the server's second cannot be smaller on the
  // same machine clock; five seconds allow for a slow run.
  EXPECT_GE(clock_->NowTimeValue(), before);
  EXPECT_LE(clock_->NowTimeValue(), before + 5);
  ASSERT_EQ(TimeRequests(), 1u);
  EXPECT_EQ(Server().Log().ForPath("/prod/time").front().Header("ApiKey"),
            std::optional<std::string>(gameserver::LoopbackServer::kApiKey));
}

TEST_F(ClockFixture, TheForegroundSequenceReportsTheTimeAndAnUnusableOne) {
  using Orvane::Network::AppRestClient;
  AnswerTime(kJan1_2024_0300);
  std::vector<int64_t> times;
  std::vector<int32_t> codes;
  // The sequence runs on clock_ up to its first wait as soon as it is started, so the request is
  // out and the reply still pending at the next check.
  auto first = platform::async::StartCoroutine(
      *clock_, AppRestClient::GetServerTimeSequence([&](int64_t t) { times.push_back(t); },
                                                    [&](int32_t c) { codes.push_back(c); }));
  EXPECT_TRUE(first.IsRunning()) << "it waits for the reply";
  ASSERT_TRUE(PumpUntil([&] { return !first.IsRunning(); }));
  EXPECT_EQ(times, std::vector<int64_t>{kJan1_2024_0300});

  // In the foreground a time that does not read is a reply without usable data.
  AnswerBody(R"({"data": {"time": "soon"}})");
  auto second = platform::async::StartCoroutine(
      *clock_, AppRestClient::GetServerTimeSequence([&](int64_t t) { times.push_back(t); },
                                                    [&](int32_t c) { codes.push_back(c); }));
  ASSERT_TRUE(PumpUntil([&] { return !second.IsRunning(); }));
  EXPECT_EQ(times.size(), 1u);
  // The same unreadable reply that ends silently through UpdateServerTime reaches the failure
  // callback here, and the time callback is not called again.
  EXPECT_EQ(codes, std::vector<int32_t>{50013});
  EXPECT_TRUE(dialogs->opened.empty());
}

TEST_F(ClockFixture, StatusUpdateAppliesTheStoredSettings) {
  // Stored before Initialize, which applies them. The volumes 1.5 and -1 lie outside the range on
  // purpose and must arrive as 1 and 0.
  Store::UserSetting::SaveLocalizeType(LocalizeType::Korean);
  Store::UserSetting::SaveBgmVolume(0.25f);
  Store::UserSetting::SaveBattleSeVolume(1.5f);
  Store::UserSetting::SaveUISeVolume(-1.0f);
  Store::UserSetting::SaveActiveNotice(false);
  Store::User::SaveUserId(std::string("123456789"));
  Store::User::SavePassWord(std::string("pw"));
  // Scheduled in advance, so the empty schedule later proves that the stored "off" also clears
  // pending notices.
  notification_.AddLocalNotification(Orvane::NoticeType::Pass, "t", "b", 100);
  // A leftover value that the stored user id has to replace.
  tracking_.AddSessionCallbackParameter("user_id", "old");

  AnswerTime(kMon1970_0300);
  bool done = false;
  clock_->Initialize([&] { done = true; });
  ASSERT_TRUE(PumpUntil([&] { return done; }));
  EXPECT_EQ(clock_->NowTimeValue(), kMon1970_0300);
  EXPECT_EQ(clock_->Localize(), LocalizeType::Korean);
  EXPECT_EQ(font_->CurrentLocalizeType(), LocalizeType::Korean);
  EXPECT_EQ(platform::l10n::Localizer::Instance().CurrentLanguage(), "Korean");
  EXPECT_EQ(Orvane::ScriptLocalization::Common::OK(), "확인");
  EXPECT_FLOAT_EQ(sound_->BgmVolume(), 0.25f);
  EXPECT_FLOAT_EQ(sound_->BattleSeVolume(), 1.0f);
  EXPECT_FLOAT_EQ(sound_->OtherSeVolume(), 0.0f);
  EXPECT_FALSE(notification_.IsActiveNotice());
  EXPECT_TRUE(notification_.Schedule().empty());
  EXPECT_EQ(clock_->UserId(), "123456789");
  EXPECT_EQ(tracking_.SessionCallbackParameters().at("user_id"), "123456789");
  EXPECT_EQ(tracking_.SessionPartnerParameters().at("user_id"), "123456789");
  EXPECT_EQ(tracking_.AnalyticsUserId(), "123456789");
  EXPECT_EQ(clock_->GetLoginInfo().passwd, "pw");

  // Without a user id the old attribution parameter is gone and none is added.
  Store::User::SaveUserId(std::nullopt);
  // Applies the stored settings again without a time request. The missing id must also remove the
  // parameters set for the previous user.
  clock_->StatusUpdate();
  EXPECT_EQ(clock_->UserId(), "");
  EXPECT_FALSE(tracking_.SessionCallbackParameters().count("user_id"));
  EXPECT_FALSE(tracking_.SessionPartnerParameters().count("user_id"));
}

TEST_F(ClockFixture, LanguageAndNoticeSettingsAreStored) {
  // SetLocalize applies the language and stores it in one call, so both the Localizer and the
  // saved setting are checked.
  clock_->SetLocalize(LocalizeType::TraditionalChinese);
  EXPECT_EQ(clock_->Localize(), LocalizeType::TraditionalChinese);
  EXPECT_EQ(platform::l10n::Localizer::Instance().CurrentLanguage(), "Chinese (Taiwan)");
  EXPECT_EQ(Store::UserSetting::LoadLocalizeType(), LocalizeType::TraditionalChinese);
  notification_.AddLocalNotification(Orvane::NoticeType::Pass, "t", "b", 100);
  // Switching off has three effects: the flag, an emptied schedule and the stored setting.
  clock_->SetActiveNotice(false);
  EXPECT_FALSE(notification_.IsActiveNotice());
  EXPECT_TRUE(notification_.Schedule().empty());
  EXPECT_FALSE(Store::UserSetting::LoadActiveNotice());
  clock_->SetActiveNotice(true);
  EXPECT_TRUE(Store::UserSetting::LoadActiveNotice());
}

TEST_F(ClockFixture, AdSkipFollowsTheStoredStatusRow) {
  // The limit is compared with the game clock, so the clock needs a known time first.
  SyncAt(kMon1970_0300);
  int raised = 0;
  clock_->OnAdSkipCallback().Connect([&] { ++raised; });
  struct Case {
    int32_t id;
    bool unlimited;
    int64_t limit;
    bool expected;
  };
  // The limit must be strictly later than now, and the unlimited flag makes it irrelevant, even at
  // 0.
  const Case cases[] = {
      {900001, false, kMon1970_0300, false},  // ends exactly now
      {900001, false, kMon1970_0300 + 1, true},
      {900001, true, 0, true},
      {900002, true, 0, false},  // another status
  };
  for (const auto& c : cases) {
    Orvane::Data::SpecialStatusSaveData row;
    row.SetId(c.id);
    row.SetIsUnlimited(c.unlimited);
    row.SetLimitTime(c.limit);
    // Saving replaces the stored rows: in the last case the unlimited 900001 row must be gone, or
    // the skip would still be on.
    Store::SpecialStatus::SaveSpecialStatusData({row});
    clock_->UpdateAdSkip();
    EXPECT_EQ(clock_->IsAdSkip(), c.expected) << c.id << " " << c.limit;
  }
  // Sets the value directly, although the row stored last gives no skip.
  clock_->SetAdSkip(true);
  EXPECT_TRUE(clock_->IsAdSkip());
  // Four updates and one direct set. The listener is called even when the value stays the same, as
  // from the second case to the third.
  EXPECT_EQ(raised, 5);
}

TEST_F(ClockFixture, TimeTexts) {
  // The unit letters come from the language's texts, so the language has to be fixed before they
  // are compared.
  ASSERT_TRUE(platform::l10n::Localizer::Instance().SetCurrentLanguage("English"));
  const std::pair<int64_t, const char*> text[] = {
      {0, ""}, {-5, ""}, {1, "1s"}, {59, "59s"}, {61, "1m"}, {3599, "59m"}, {3600, "1h"}, {86399, "23h"},
      {86400, "1d"}, {90061, "1d"}, {864000, "10d"}};
  // Only the largest unit is shown, rounded down: 3599 is "59m" and 90061, a day and 3661 seconds,
  // is "1d". Zero and negative times give an empty text.
  for (const auto& [t, expected] : text) EXPECT_EQ(UserCommonManager::GetTimeText(t, 0), expected) << t;
  // A size other than 0 wraps the number alone; the unit letter stays outside the tag.
  EXPECT_EQ(UserCommonManager::GetTimeText(7200, 40), "<size=40>2</size>h");

  const std::pair<int64_t, const char*> format[] = {
      {0, "0s"}, {3601, "1h1s"}, {3725, "1h2m5s"}, {60, "1m"}, {90061, "25h1m1s"}, {-7, "0s"}};
  // Parts that are zero are left out, so 3601 has no minutes, but a time of zero or less still
  // shows "0s". Hours do not turn into days: 90061 is 25 hours, 1 minute and 1 second.
  for (const auto& [t, expected] : format) EXPECT_EQ(UserCommonManager::GetTimeFormat(t), expected) << t;

  // Minutes run past 59 here: 3725 = 62 x 60 + 5.
  EXPECT_EQ(UserCommonManager::GetTimeFormatMinute(3725), "62:05");
  EXPECT_EQ(UserCommonManager::GetTimeFormatMinute(0), "00:00");
  EXPECT_EQ(UserCommonManager::GetTimeFormatHour(90061), "25:01:01");
  EXPECT_EQ(UserCommonManager::GetTimeFormatHour(5), "00:00:05");
  // Up to and including 3600 the text is minutes and seconds; from 3601 it is hours and minutes,
  // and the odd second disappears.
  EXPECT_EQ(UserCommonManager::GetTimeFormatHourOrMinute(3600), "60:00");
  EXPECT_EQ(UserCommonManager::GetTimeFormatHourOrMinute(3601), "01:00");
  EXPECT_EQ(UserCommonManager::GetTimeFormatHourOrMinute(90061), "25:01");

  ASSERT_TRUE(platform::l10n::Localizer::Instance().SetCurrentLanguage("Japanese"));
  EXPECT_EQ(UserCommonManager::GetTimeText(86399, 0), "23時間");
  EXPECT_EQ(UserCommonManager::GetTimeFormat(3601), "1時間1秒");
}

TEST(UserCommonManager, FormattedIds) {
  // Groups of three characters, nine at most: the tenth digit is cut off, and a text of one group
  // gets no dot.
  const std::pair<const char*, const char*> cases[] = {
      {"123456789", "123.456.789"}, {"1234567890", "123.456.789"}, {"12345", "123.45"}, {"", ""}, {"abc", "abc"}};
  for (const auto& [id, shown] : cases) EXPECT_EQ(UserCommonManager::GetFormattedId(id), shown) << id;
}

TEST_F(ClockFixture, FontAndSoundManagers) {
  EXPECT_EQ(font_->CurrentLocalizeType(), LocalizeType::None);
  int changes = 0;
  auto& l = platform::l10n::Localizer::Instance();
  const auto id = l.SubscribeLanguageChanged([&](const std::string&) { ++changes; });
  font_->SetFont(LocalizeType::SimplifiedChinese);
  font_->SetFont(LocalizeType::SimplifiedChinese);  // already current: nothing happens
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(l.CurrentLanguage(), "Chinese");
  EXPECT_EQ(font_->FontAssetName(), "Font_CN");
  font_->SetFont(static_cast<LocalizeType>(42));  // unknown: English and the default font
  EXPECT_EQ(l.CurrentLanguage(), "English");
  EXPECT_EQ(font_->FontAssetName(), "Font_Default");
  // The listener holds a reference to the local counter, and the Localizer outlives this test, so
  // it has to be removed before the test returns.
  l.UnsubscribeLanguageChanged(id);

  // Volumes are held within 0 to 1. NaN needs its own care, since it compares false with both
  // limits and would slip through a plain clamp; it becomes 0.
  const std::pair<float, float> volumes[] = {{0.5f, 0.5f}, {-0.1f, 0.0f}, {1.01f, 1.0f}, {0.0f, 0.0f},
                                             {1.0f, 1.0f}, {std::nanf(""), 0.0f}};
  for (const auto& [in, kept] : volumes) {
    sound_->SetBgmVolume(in);
    sound_->SetBattleSeVolume(in);
    sound_->SetUISeVolume(in);
    EXPECT_FLOAT_EQ(sound_->BgmVolume(), kept);
    EXPECT_FLOAT_EQ(sound_->BattleSeVolume(), kept);
    EXPECT_FLOAT_EQ(sound_->OtherSeVolume(), kept);
  }
}

}  // namespace
}  // namespace clocktest

namespace clocktest {
namespace {

TEST(GameCalendar, JapanClockTextsAndTheReport) {
  using Orvane::Utility::GameCalendar;
  EXPECT_EQ(GameCalendar::JapanDateTimeText(0), "1970-01-01 09:00:00");
  // -32401 + 32400 = -1, one second before 1970 in Japan, so the date must round down to the
  // previous day.
  EXPECT_EQ(GameCalendar::JapanDateTimeText(-32401), "1969-12-31 23:59:59");
  EXPECT_EQ(GameCalendar::JapanDateTimeText(1709215200), "2024-02-29 23:00:00");
  // Far outside any real clock: still an answer, never undefined arithmetic.
  const GameCalendar far = GameCalendar::At(std::numeric_limits<int64_t>::max());
  // Adding the Japan offset to the largest 64-bit value would overflow, which is undefined for
  // signed integers in C++.
  EXPECT_GT(far.nextMonthTime, 0);

  std::string error;
  // There is no fixture here to load the texts, and the report needs them for its language lines.
  ASSERT_TRUE(platform::l10n::Localizer::Instance().LoadDirectory(platform::config::PackagedDataDir() / "l10n", &error));
  // 324000 is a Monday at 03:00 exactly, so the report must show a full 24 hours to the next day.
  const std::string report = Orvane::Utility::ClockReport(324000);
  EXPECT_NE(report.find("game day        4 (week 0, two-week period 0)"), std::string::npos) << report;
  EXPECT_NE(report.find("next day        1970-01-06 03:00:00 JST (in 24h)"), std::string::npos) << report;
  // The match includes the padding between the columns, so a change in the report's layout fails
  // here too.
  for (const char* ok : {"Korean            확인", "Chinese (Taiwan)  確定", "Chinese           确定"}) {
    EXPECT_NE(report.find(ok), std::string::npos) << report;
  }
}

}  // namespace
}  // namespace clocktest
