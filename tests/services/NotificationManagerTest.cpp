// Local reminders: ids by kind and index, the notice switch, the schedule kept in the
// preference store and posted again at the next start, the come-back reminders, the
// reminders taken away while the game is in front, and remote messages.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/Localization.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"
#include "platform/os/LocalNotifications.h"
#include "platform/sdk/PushMessaging.h"
#include "services/NotificationManager.h"
#include "services/PushMessagingInit.h"
#include "support/TestBed.h"

namespace {

namespace os = platform::os;
namespace sdk = platform::sdk;
using Orvane::LocalDateTime;
using Orvane::NoticeType;
using Orvane::NotificationManager;
using platform::engine::Preferences;

// The same key the manager reads and writes, so a test can plant a stored schedule before a start
// or inspect what a pause left behind.
const std::string kKey(NotificationManager::LocalNotificationSaveKey);
// A fixed starting point for the device clock, so that fire times come out the same on each run.
const int64_t kDeviceStart = os::TicksFromCivil(2026, 12, 28, 9, 0, 0);

// Puts the device clock under the test's control and makes one manager without starting it. Tests
// that need the stored schedule read back run the start-up themselves, which lets them fill the
// store or set the permission answer first.
class Notifications : public orvane_test::TestBed {
 protected:
  void SetUp() override {
    TestBed::SetUp();
    // The lambda reads the field on each call, so a change to the clock counts at once without
    // registering the source again. It holds a pointer to this fixture and must not be called
    // after the fixture is gone.
    os::SetLocalTicksSource([this] { return device; });
    os::SetPermissionPendingFrames(0);
    manager = NewManager();
  }

  // Adds a manager on an object of its own and leaves the fixture's first one in place. Tests use
  // the extra one to play a later start over the same preference store and posted list.
  NotificationManager* NewManager() {
    return platform::engine::GameObject::Create("Notifications")->AddComponent<NotificationManager>();
  }
  // A bare notification that a test sends straight to the system, so it is posted without being in
  // any manager's schedule.
  static os::LocalNotification Note(const char* title, int64_t fireTime = 0) {
    os::LocalNotification n;
    n.title = title;
    n.fireTime = fireTime;
    return n;
  }
  // Moves the clock only and runs no frame. Where something has to react to the new time, a Step
  // must follow.
  void Advance(int64_t seconds) { device += seconds * os::kTicksPerSecond; }
  // Counts from the clock as it stands now, so the same argument gives a later time after an
  // Advance. Expectations that reuse it, such as In(200) after an add of 200 seconds, hold only
  // while the clock has not moved in between.
  int64_t In(int64_t seconds) const { return device + seconds * os::kTicksPerSecond; }

  // Runs the start-up to its end; false when it does not end within the frames.
  bool Initialize(NotificationManager& m, int frames = 20) {
    auto task = m.InitializeAsync();
    return StepUntil([&] { return task.IsCompleted(); }, frames);
  }
  static std::vector<int32_t> PostedIds() {
    std::vector<int32_t> ids;
    for (const auto& p : os::LocalNotifications::Posted()) ids.push_back(p.id);
    return ids;
  }
  // The ids come in the order of the schedule's keys, not of the adds: adding 10300, 10301 and
  // then 105 is expected to read 105, 10300, 10301.
  static std::vector<int32_t> ScheduledIds(const NotificationManager& m) {
    std::vector<int32_t> ids;
    for (const auto& [id, data] : m.Schedule()) ids.push_back(id);
    return ids;
  }
  // One stored row as JSON text. The store holds an array of such texts, not an array of objects,
  // so a row has to be parsed a second time. The kind is passed as its number, for example 105 for
  // Pass.
  static std::string Entry(int kind, int index, int64_t ticks, const std::string& title = "t") {
    return NotificationManager::LocalNotificationData(static_cast<NoticeType>(kind), index, ticks, title, "m").ToJson();
  }

  int64_t device = kDeviceStart;
  NotificationManager* manager = nullptr;
};

// For the two appending kinds the index is written after the kind with at least two digits: 103
// with 1 gives 10301, and 103 with 123 gives 103123. For the other kinds the index is dropped, so
// a kind such as Pass has one slot however it is added.
TEST(NotificationIds, ComeBackAndTrainingKindsAppendTheIndexOthersAreTheKind) {
  const struct {
    NoticeType type;
    int32_t index;
    int32_t id;
  } cases[] = {
      {NoticeType::NotLogin, 0, 10000},         {NoticeType::NotLogin, 6, 10006},
      {NoticeType::TrainingComplete, 0, 10300}, {NoticeType::TrainingComplete, 1, 10301},
      {NoticeType::TrainingComplete, 123, 103123},
      // "103-1" is not a number.
      {NoticeType::TrainingComplete, -1, 0},    {NoticeType::OfflineRewared, 5, 101},
      {NoticeType::RankingBattle, 0, 102},      {NoticeType::BeginnerQuest, 3, 104},
      {NoticeType::Pass, 0, 105},
  };
  for (const auto& c : cases)
    EXPECT_EQ(NotificationManager::GetScheduleId(c.type, c.index), c.id)
        << static_cast<int>(c.type) << " " << c.index;
}

TEST_F(Notifications, SchedulingTheSameIdTwiceKeepsTheLaterOneAndNothingPostsForNoDelay) {
  manager->AddLocalNotification(NoticeType::Pass, "first", "m1", 100);
  // The call above names no index and this one names 0, yet both land on 105, so the second takes
  // the first one's place in the schedule and in the posted list alike.
  manager->AddLocalNotification(NoticeType::Pass, 0, "second", "m2", 200);
  ASSERT_EQ(ScheduledIds(*manager), (std::vector<int32_t>{105}));
  EXPECT_EQ(manager->Schedule().at(105).title, "second");
  EXPECT_EQ(manager->Schedule().at(105).ticks, In(200));
  ASSERT_EQ(PostedIds(), (std::vector<int32_t>{105}));
  const auto posted = *os::LocalNotifications::Find(105);
  EXPECT_EQ(posted.channel, "channel_Bramblets");
  EXPECT_EQ(posted.notification.title, "second");
  EXPECT_EQ(posted.notification.text, "m2");
  EXPECT_EQ(posted.notification.smallIcon, "icon_0");
  EXPECT_EQ(posted.notification.largeIcon, "icon_1");
  EXPECT_EQ(posted.notification.fireTime, In(200));
  EXPECT_TRUE(posted.notification.shouldAutoCancel);
  EXPECT_EQ(posted.notification.color, (platform::engine::Color{1, 1, 1, 1}));
  // The add marks the schedule as changed, which is what makes a later pause write it.
  EXPECT_TRUE(manager->NeedSave());

  // No delay, or one already past: nothing, and the earlier reminder stays.
  for (int64_t seconds : {0, -5}) manager->AddLocalNotification(NoticeType::Pass, "late", "m", seconds);
  // The same rule for an id that is not scheduled yet: no 10300 may appear, so a zero delay
  // neither replaces nor adds.
  manager->AddLocalNotification(NoticeType::TrainingComplete, 0, "t", "m", 0);
  EXPECT_EQ(ScheduledIds(*manager), (std::vector<int32_t>{105}));
  EXPECT_EQ(manager->Schedule().at(105).title, "second");
  EXPECT_EQ(PostedIds(), (std::vector<int32_t>{105}));
}

TEST_F(Notifications, TrainingRemindersAreCancelledTogetherByKind) {
  manager->AddLocalNotification(NoticeType::TrainingComplete, 0, "t", "m", 60);
  manager->AddLocalNotification(NoticeType::TrainingComplete, 1, "t", "m", 120);
  manager->AddLocalNotification(NoticeType::Pass, "p", "m", 60);
  EXPECT_EQ(ScheduledIds(*manager), (std::vector<int32_t>{105, 10300, 10301}));
  // Without an index the whole kind goes, here 10300 and 10301, and the posted list must lose the
  // same ids as the schedule.
  manager->DeleteTypeLocalNotification(NoticeType::TrainingComplete);
  EXPECT_EQ(ScheduledIds(*manager), (std::vector<int32_t>{105}));
  EXPECT_EQ(PostedIds(), (std::vector<int32_t>{105}));
  manager->DeleteTypeLocalNotification(NoticeType::Pass, 0);
  EXPECT_TRUE(manager->Schedule().empty());
  EXPECT_TRUE(PostedIds().empty());
}

TEST_F(Notifications, TheNoticeSwitch) {
  // Off: an add changes nothing.
  manager->SetActiveNotice(false);
  EXPECT_FALSE(manager->IsActiveNotice());
  manager->AddLocalNotification(NoticeType::Pass, "p", "m", 60);
  EXPECT_TRUE(manager->Schedule().empty());
  EXPECT_TRUE(PostedIds().empty());

  // Switching off cancels every reminder, and whatever else the app has posted.
  manager->SetActiveNotice(true);
  manager->AddLocalNotification(NoticeType::Pass, "p", "m", 60);
  manager->AddLocalNotification(NoticeType::TrainingComplete, 2, "t", "m", 60);
  // Sent past the manager and on another channel, so it can only vanish below if switching off
  // cancels more than the scheduled ids.
  os::LocalNotifications::SendNotification(Note("remote"), "remote_notification_channel_id");
  EXPECT_EQ(PostedIds().size(), 3u);
  manager->SetActiveNotice(false);
  EXPECT_TRUE(manager->Schedule().empty());
  EXPECT_TRUE(PostedIds().empty());

  // Reposting at start with the switch off posts nothing, and the next pause stores
  // the empty schedule.
  Preferences::SetString(kKey, nlohmann::json::array({Entry(105, 0, In(3600))}).dump());
  // The stored row is an hour ahead and would be posted again with the switch on, so the empty
  // lists below come from the switch. It has to be set before the start-up, since that is where
  // the reposting happens.
  auto* next = NewManager();
  next->SetActiveNotice(false);
  ASSERT_TRUE(Initialize(*next));
  EXPECT_TRUE(next->Schedule().empty());
  EXPECT_TRUE(PostedIds().empty());
  next->OnApplicationPause(true);
  EXPECT_EQ(Preferences::GetString(kKey), "[]");
}

TEST_F(Notifications, StartUpRepostsWhatIsStillToComeAndDropsTheRest) {
  // A system notification from the last run goes either way: the start cancels all.
  os::LocalNotifications::SendNotification(Note("old"), "channel_Bramblets", 777);
  // The rows are judged one by one. The last good row stands behind the broken ones to show that a
  // bad row does not end the reading.
  const nlohmann::json stored = {
      Entry(105, 0, In(5)),                 // within 10 s: dropped
      Entry(104, 0, In(11), "quest"),       // posted again
      Entry(101, 0, In(-100)),              // past: dropped
      42,                                   // not a text
      "{\"id\":103}",                       // no index or ticks
      "not json",                           //
      Entry(103, 4, In(3600), "training"),  // posted again
  };
  Preferences::SetString(kKey, stored.dump());
  ClearLog();
  ASSERT_TRUE(Initialize(*manager));
  EXPECT_EQ(ScheduledIds(*manager), (std::vector<int32_t>{104, 10304}));
  EXPECT_EQ(PostedIds(), (std::vector<int32_t>{104, 10304}));
  // The stored time is absolute and is kept as it was; the delay does not begin again at the
  // start.
  EXPECT_EQ(os::LocalNotifications::Find(104)->notification.fireTime, In(11));
  EXPECT_EQ(manager->Schedule().at(10304).title, "training");
  int skipped = 0;
  for (const auto& l : logLines) skipped += l.text.find("skipped") != std::string::npos;
  // Only the three unreadable rows are logged as skipped: the number, the text without index or
  // ticks, and the text that is not JSON. The rows that are past or too near are dropped without
  // that line.
  EXPECT_EQ(skipped, 3);
  EXPECT_TRUE(os::LocalNotifications::GetChannel("channel_Bramblets"));

  // A stored text that is not an array: nothing posted, the old ones still cancelled.
  for (const char* text : {"{\"id\":105}", "garbage", "\"[]\""}) {
    // An object, a text that does not parse, and valid JSON whose value is a string that merely
    // looks like an array.
    SCOPED_TRACE(text);
    os::LocalNotifications::SendNotification(Note("old"), "channel_Bramblets", 777);
    Preferences::SetString(kKey, text);
    auto* next = NewManager();
    ASSERT_TRUE(Initialize(*next));
    EXPECT_TRUE(next->Schedule().empty());
    EXPECT_TRUE(PostedIds().empty());
  }
}

TEST_F(Notifications, ThePermissionIsAwaitedAndEitherAnswerLetsTheStartUpGoOn) {
  for (auto answer : {os::PermissionStatus::Allowed, os::PermissionStatus::Denied}) {
    SCOPED_TRACE(static_cast<int>(answer));
    os::SetPermissionOutcome(answer);
    // The answer takes three frames, so after the two steps below the start-up must still be
    // waiting and nothing may have been reposted.
    os::SetPermissionPendingFrames(3);
    Preferences::SetString(kKey, nlohmann::json::array({Entry(105, 0, In(3600))}).dump());
    ClearLog();
    auto* m = NewManager();
    auto task = m->InitializeAsync();
    Step();
    Step();
    EXPECT_FALSE(task.IsCompleted()) << "still pending";
    EXPECT_TRUE(Logged("request.Status:4"));
    EXPECT_TRUE(m->Schedule().empty());
    ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 5));
    EXPECT_TRUE(Logged(fmt::format("request.Status:{}", static_cast<int>(answer))));
    // Holds for Denied as well: the answer does not decide whether the stored reminders are
    // scheduled and posted.
    EXPECT_EQ(ScheduledIds(*m), (std::vector<int32_t>{105}));
    EXPECT_EQ(PostedIds(), (std::vector<int32_t>{105}));
  }
}

TEST_F(Notifications, ComeBackRemindersUseTheDayCountsAndMoveOnEachDeparture) {
  const int days[] = {3, 5, 7, 14, 30, 60, 90};
  // The second pass runs a day and 17 seconds later. The ids are the same, so there are still
  // seven entries and not fourteen, and each time has moved: the three-day reminder goes from
  // 259200 to 345617 seconds after the first departure.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    manager->NotLoginNotification();
    ASSERT_EQ(manager->Schedule().size(), 7u);
    for (int i = 0; i < 7; ++i) {
      const auto& n = manager->Schedule().at(10000 + i);
      // The entry's id field holds the kind. The full id, such as 10003, is the key of the
      // schedule.
      EXPECT_EQ(n.id, NoticeType::NotLogin);
      EXPECT_EQ(n.index, i);
      EXPECT_EQ(n.ticks, In(days[i] * 86400LL));
      const std::string title =
          Orvane::Localization::GetText(Orvane::LocalizeSheet::Notification, fmt::format("NotLoginPhrase{}_Title", days[i]));
      // Without this check a missing text could pass the comparison below as empty against empty.
      EXPECT_FALSE(title.empty()) << days[i];
      EXPECT_EQ(n.title, title);
      EXPECT_EQ(n.message, Orvane::Localization::GetText(Orvane::LocalizeSheet::Notification,
                                                         fmt::format("NotLoginPhrase{}_Message", days[i])));
      EXPECT_EQ(os::LocalNotifications::Find(10000 + i)->notification.fireTime, n.ticks);
    }
    EXPECT_EQ(PostedIds().size(), 7u);
    Advance(86400 + 17);
  }
}

TEST_F(Notifications, ReminderDueInFrontIsTakenAwayOneDueWhilePausedStays) {
  // The start-up cancels all that is posted, so it has to end before the reminders below are
  // added.
  ASSERT_TRUE(Initialize(*manager));
  manager->AddLocalNotification(NoticeType::Pass, "pass", "m", 60);
  // Due at the same moment as the pass reminder, so the channel and not the time explains why one
  // goes and the other stays.
  os::LocalNotifications::SendNotification(Note("other", In(60)), "remote_notification_channel_id", 5);
  Advance(61);
  Step();
  EXPECT_FALSE(os::LocalNotifications::Find(105)) << "due while in front";
  ASSERT_TRUE(os::LocalNotifications::Find(5)) << "another channel is left alone";
  EXPECT_TRUE(os::LocalNotifications::Find(5)->shown);

  platform::engine::Engine::Require().SetApplicationPause(true);
  // No fire time lies after Max, so a reminder that falls due during the pause is left for the
  // player to see.
  EXPECT_EQ(manager->StartTime(), LocalDateTime::Max());
  manager->AddLocalNotification(NoticeType::BeginnerQuest, "quest", "m", 30);
  Advance(31);
  Step();
  ASSERT_TRUE(os::LocalNotifications::Find(104));
  EXPECT_TRUE(os::LocalNotifications::Find(104)->shown);
  ASSERT_TRUE(os::LocalNotifications::CurrentBanner());
  EXPECT_EQ(os::LocalNotifications::CurrentBanner()->title, "quest");

  // Back in front: a reminder due from now on is taken away again.
  platform::engine::Engine::Require().SetApplicationPause(false);
  EXPECT_EQ(manager->StartTime().ticks, device);
  manager->AddLocalNotification(NoticeType::RankingBattle, "rank", "m", 10);
  // Lands exactly on the fire time, which already counts as due.
  Advance(10);
  Step();
  EXPECT_FALSE(os::LocalNotifications::Find(102));
}

TEST_F(Notifications, PauseWritesTheScheduleOnlyWhenItChangedAndANewProcessReadsItBack) {
  manager->AddLocalNotification(NoticeType::Pass, "pass", "m", 3600);
  manager->AddLocalNotification(NoticeType::TrainingComplete, 1, "training", "m", 7200);
  manager->OnApplicationPause(true);
  EXPECT_FALSE(manager->NeedSave());
  const nlohmann::json stored = nlohmann::json::parse(Preferences::GetString(kKey));
  ASSERT_TRUE(stored.is_array());
  ASSERT_EQ(stored.size(), 2u);
  // Both sides are compared as parsed JSON, so the order of the fields does not matter. The stored
  // id is the kind, with the index beside it.
  EXPECT_EQ(nlohmann::json::parse(stored[0].get<std::string>()),
            nlohmann::json::parse(R"({"id":105,"index":0,"ticks":)" + std::to_string(In(3600)) +
                                  R"(,"title":"pass","message":"m"})"));

  // Unchanged: the next pause leaves the store alone.
  Preferences::SetString(kKey, "untouched");
  manager->OnApplicationPause(false);
  manager->OnApplicationPause(true);
  EXPECT_EQ(Preferences::GetString(kKey), "untouched");
  manager->DeleteTypeLocalNotification(NoticeType::Pass, 0);
  manager->OnApplicationPause(true);
  // The delete marks the schedule as changed again, so this pause replaces the marker with the one
  // remaining row.
  EXPECT_EQ(nlohmann::json::parse(Preferences::GetString(kKey)).size(), 1u);

  // The store was flushed: a fresh process reads the schedule back and posts it.
  Preferences::Reload();
  os::LocalNotifications::Reload();
  auto* next = NewManager();
  ASSERT_TRUE(Initialize(*next));
  // The id is built again from the stored kind 103 and index 1.
  EXPECT_EQ(ScheduledIds(*next), (std::vector<int32_t>{10301}));
  EXPECT_EQ(next->Schedule().at(10301).ticks, In(7200));
  EXPECT_EQ(PostedIds(), (std::vector<int32_t>{10301}));
}

TEST_F(Notifications, ClosingTheEngineWritesTheSchedule) {
  manager->AddLocalNotification(NoticeType::Pass, "pass", "m", 3600);
  // No pause is sent first, so the write has to come from the shutdown itself. Afterwards the test
  // looks only at the store.
  StopEngine();
  Preferences::Reload();
  // With the default, a key that was never written fails on the count of 0 instead of on parsing
  // an empty text.
  EXPECT_EQ(nlohmann::json::parse(Preferences::GetString(kKey, "[]")).size(), 1u);
}

// Remote messages.
class PushMessages : public Notifications {
 protected:
  // Starts the message handling only. The fixture's reminder manager stays unstarted unless a test
  // starts it too. False means the start-up did not end within five frames.
  bool Start() {
    auto* push = platform::engine::GameObject::Create("First")->AddComponent<Orvane::PushMessagingInit>();
    auto task = push->InitializeAsync();
    return StepUntil([&] { return task.IsCompleted(); }, 5);
  }
  // Without a notification the field stays unset and the message carries only its sender.
  static sdk::PushMessage Message(bool withNotification, bool opened) {
    sdk::PushMessage m;
    m.from = "sender-1";
    if (withNotification) m.notification = sdk::PushNotification{"News", "A new season"};
    m.notificationOpened = opened;
    return m;
  }
};

TEST_F(PushMessages, AMessageIsShownOnTheRemoteChannelUnlessThePlayerOpenedIt) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(os::LocalNotifications::GetChannel("remote_notification_channel_id"));
  EXPECT_EQ(os::LocalNotifications::GetChannel("remote_notification_channel_id")->name, "Remote Push");
  sdk::PushMessaging::DeliverToken("token-1");

  // Neither message may be posted: the first was opened by the player, the second has nothing to
  // show. Both still pass through the handler, which logs the sender.
  sdk::PushMessaging::DeliverMessage(Message(true, true));
  sdk::PushMessaging::DeliverMessage(Message(false, false));
  EXPECT_TRUE(PostedIds().empty());
  EXPECT_TRUE(Logged("Received a new message from: sender-1"));

  sdk::PushMessaging::DeliverMessage(Message(true, false));
  const auto posted = os::LocalNotifications::Posted();
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(posted[0].channel, "remote_notification_channel_id");
  EXPECT_EQ(posted[0].notification.title, "News");
  EXPECT_EQ(posted[0].notification.text, "A new season");
  EXPECT_EQ(posted[0].notification.smallIcon, "icon_0");
  // The reminder handler leaves it: it is shown.
  ASSERT_TRUE(Initialize(*manager));
  sdk::PushMessaging::DeliverMessage(Message(true, false));
  // Gives the reminder handler a frame in which it could take the post away, and the system one in
  // which to show it.
  Step();
  EXPECT_EQ(PostedIds().size(), 1u) << "the start-up's cancel-all took the first";
  EXPECT_TRUE(os::LocalNotifications::Posted()[0].shown);
}

TEST_F(PushMessages, WithoutItsDependenciesMessagesGoUnhandledAndTheStartUpGoesOn) {
  // Has to be set before the start, which is when the dependencies are checked.
  sdk::SetPushDependencyOutcome(sdk::DependencyStatus::UnavailableMissing);
  ASSERT_TRUE(Start());
  EXPECT_TRUE(LoggedAt(platform::engine::LogLevel::Error, "missing"));
  // The same kind of message that is posted in the test above, so the empty list shows that no
  // handler took it.
  sdk::PushMessaging::DeliverMessage(Message(true, false));
  EXPECT_TRUE(PostedIds().empty());
}

}  // namespace
