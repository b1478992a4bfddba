// The local-notification stand-in: local date-time ticks, what the "system" keeps
// across runs in the data folder, delivery of what falls due to the received hook,
// and the banner of what is still posted after it.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "platform/os/LocalNotifications.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Fonts.h"
#include "support/TestBed.h"

namespace {

namespace os = platform::os;
using os::LocalNotifications;

// Ticks count from the first day of year 1 in units of 100 ns: 1970 begins 719162 days later, and
// 719162 times 864000000000 ticks per day is the constant below.
TEST(LocalTicks, CalendarTimesRoundTrip) {
  EXPECT_EQ(os::TicksFromCivil(1, 1, 1, 0, 0, 0), 0);
  EXPECT_EQ(os::TicksFromCivil(1970, 1, 1, 0, 0, 0), 621355968000000000LL);
  const struct {
    // The dates sit on calendar edges: 2000 has a leap day because 400 divides it, while 2100 has
    // none, so its 1 March directly follows 28 February.
    int y, mo, d, h, mi, s;
  } cases[] = {{2026, 12, 28, 10, 40, 5}, {2000, 2, 29, 23, 59, 59}, {1999, 12, 31, 0, 0, 0}, {2100, 3, 1, 12, 0, 1}};
  for (const auto& c : cases) {
    // The extra 1234 ticks are about 0.12 ms, less than a second, and must drop out instead of
    // moving any field.
    const os::CivilTime t = os::CivilFromTicks(os::TicksFromCivil(c.y, c.mo, c.d, c.h, c.mi, c.s) + 1234);
    EXPECT_EQ((std::vector<int>{t.year, t.month, t.day, t.hour, t.minute, t.second}),
              (std::vector<int>{c.y, c.mo, c.d, c.h, c.mi, c.s}));
  }
  EXPECT_EQ(os::FormatTicks(os::TicksFromCivil(2026, 1, 2, 3, 4, 5)), "2026-01-02 03:04:05");
}

// Gives each test a scripted clock, a channel "c" and a listener on the received hook. Time moves
// only through Advance, and the tests then call Step to let a frame deliver what has fallen due.
// The ids the hook was given collect in handed, in order, and cancelInHook makes the listener
// cancel a notification while it is being handed over.
class LocalNotificationService : public orvane_test::TestBed {
 protected:
  void SetUp() override {
    TestBed::SetUp();
    // The source reads the member at each call, so a later Advance is seen without setting it
    // again.
    os::SetLocalTicksSource([this] { return now; });
    LocalNotifications::RegisterChannel({"c", "Channel", " ", os::ChannelImportance::Default});
    received = LocalNotifications::NotificationReceived().Connect([this](const os::PostedNotification& p) {
      handed.push_back(p.id);
      if (cancelInHook) LocalNotifications::CancelNotification(p.id);
    });
  }
  // The offset counts from the scripted time at the moment of the call, so the same argument means
  // a later time after an Advance.
  os::LocalNotification At(int64_t seconds, const char* title = "title") const {
    os::LocalNotification n;
    n.title = title;
    n.text = "text";
    n.fireTime = now + seconds * os::kTicksPerSecond;
    return n;
  }
  void Advance(int64_t seconds) { now += seconds * os::kTicksPerSecond; }

  // A fixed start keeps the results independent of the machine's date.
  int64_t now = os::TicksFromCivil(2026, 6, 1, 12, 0, 0);
  std::vector<int32_t> handed;
  bool cancelInHook = false;
  uint64_t received = 0;
};

TEST_F(LocalNotificationService, WhatFallsDueIsHandedToTheHookOnceThenShownAsABanner) {
  LocalNotifications::SendNotification(At(10, "soon"), "c", 7);
  LocalNotifications::SendNotification(At(100, "later"), "c", 8);
  Step();
  EXPECT_TRUE(handed.empty());
  Advance(10);
  Step();
  // The second frame at the same time shows that id 7 is not handed over again.
  Step();
  EXPECT_EQ(handed, (std::vector<int32_t>{7}));
  EXPECT_TRUE(LocalNotifications::Find(7)->shown);
  EXPECT_FALSE(LocalNotifications::Find(8)->shown);
  ASSERT_TRUE(LocalNotifications::CurrentBanner());
  EXPECT_EQ(LocalNotifications::CurrentBanner()->title, "soon");
  platform::ui::DrawList frame;
  frame.SetLogicalSize(1080, 1920);
  LocalNotifications::DrawBanner(frame);
  EXPECT_EQ(frame.Commands().size(), 3u);
  // A few seconds later the banner is gone; the notification stays posted.
  Run(5);
  // Advance was not called in between, so the scripted ticks still stand at the due time: the
  // banner's end does not depend on them.
  EXPECT_FALSE(LocalNotifications::CurrentBanner());
  EXPECT_TRUE(LocalNotifications::Find(7));

  // One the hook cancels is never shown.
  cancelInHook = true;
  // 10 and 90 seconds make 100, exactly when id 8 falls due.
  Advance(90);
  Step();
  EXPECT_EQ(handed, (std::vector<int32_t>{7, 8}));
  // The hook runs before the banner is chosen, so a cancel made inside it removes the notification
  // in time.
  EXPECT_FALSE(LocalNotifications::Find(8));
  EXPECT_FALSE(LocalNotifications::CurrentBanner());
}

// On the system clock the check reads the clock only now and then while nothing is
// near; a notification posted already due is still handed over on the next frame, in a
// window and headless.
TEST_F(LocalNotificationService, OnTheSystemClockWhatIsPostedDueIsHandedOnTheNextFrame) {
  for (bool headless : {false, true}) {
    SCOPED_TRACE(headless ? "headless" : "window");
    platform::engine::EngineOptions options;
    options.headless = headless;
    StartEngine(options);
    // The second pass posts the same ids 1 and 2, so what the first pass handed over and left
    // posted has to go first.
    handed.clear();
    LocalNotifications::CancelAllNotifications();
    // With no source set, ticks come from the system clock again. The fire times below are
    // therefore rebuilt from wall, since At counts from the scripted now.
    os::SetLocalTicksSource(nullptr);
    const int64_t wall = os::LocalTicksNow();
    os::LocalNotification later = At(0, "later");
    later.fireTime = wall + 3600 * os::kTicksPerSecond;
    LocalNotifications::SendNotification(later, "c", 1);
    // Ten frames with the nearest notification an hour away let the check settle into its idle
    // pace, so the overdue one posted next has to break through it.
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_TRUE(handed.empty());

    os::LocalNotification due = At(0, "due");
    due.fireTime = wall - os::kTicksPerSecond;
    LocalNotifications::SendNotification(due, "c", 2);
    Step();
    EXPECT_EQ(handed, (std::vector<int32_t>{2}));
    EXPECT_FALSE(LocalNotifications::Find(1)->shown);
  }
}

// A Japanese title and a Chinese text reach the window in the language's font, as
// runs it can draw; without a known font the banner stays plain captions.
TEST_F(LocalNotificationService, TheBannerDrawsItsTextsInTheGivenFont) {
  auto& fonts = platform::ui::Fonts::Instance();
  fonts.AddAsset({"Font_CJK", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 0, ""});
  // The test needs this font file on the machine; stopping here tells a missing font apart from
  // wrong drawing.
  ASSERT_TRUE(fonts.Opens("Font_CJK"));
  os::LocalNotification n = At(1, "スタミナが全回復しました");
  n.text = "体力已完全恢复";
  LocalNotifications::SendNotification(n, "c", 3);
  Advance(1);
  Step();
  ASSERT_TRUE(LocalNotifications::CurrentBanner());

  platform::ui::DrawList frame;
  frame.SetLogicalSize(1080, 1920);
  LocalNotifications::DrawBanner(frame, "Font_CJK");
  for (const char* path : {"NotificationBanner/Title", "NotificationBanner/Text"}) {
    const auto* c = frame.Find(path);
    ASSERT_NE(c, nullptr) << path;
    EXPECT_EQ(frame.FontFile(*c), fonts.FindAsset("Font_CJK")->file.string()) << path;
    // A single run that holds the whole text means the line was neither wrapped nor split between
    // fonts.
    ASSERT_EQ(frame.Runs(*c).size(), 1u) << path;
    const auto& run = frame.Runs(*c)[0];
    EXPECT_EQ(frame.RunText(run), frame.Text(*c));
    EXPECT_GT(run.rect.width, c->fontSize) << path << ": a measured line of several characters";
    EXPECT_LE(run.rect.width, c->rect.width);
    EXPECT_GE(run.rect.y, c->rect.y);
    // The small allowance covers float rounding in the sum of position and height.
    EXPECT_LE(run.rect.y + run.rect.height, c->rect.y + c->rect.height + 0.01f);
    // The text is checked by code point, since one of these characters spans several bytes and a
    // single byte has no glyph.
    for (char32_t cp : platform::ui::DecodeUtf8(std::string(frame.Text(*c)))) EXPECT_TRUE(fonts.HasGlyph("Font_CJK", cp)) << path;
  }

  // No font name and a name that was never added must end the same way: the title command is
  // there, but without runs or a font file.
  for (const char* font : {"", "Font_Missing"}) {
    platform::ui::DrawList plain;
    LocalNotifications::DrawBanner(plain, font);
    const auto* title = plain.Find("NotificationBanner/Title");
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(plain.Runs(*title).empty()) << font;
    EXPECT_TRUE(plain.FontFile(*title).empty()) << font;
  }
}

TEST_F(LocalNotificationService, PostedNotificationsOutliveTheRun) {
  LocalNotifications::SendNotification(At(60, "due while away"), "c", 1);
  auto later = At(3600, "still to come");
  later.color = platform::engine::Color{1, 0.5f, 0, 1};
  later.smallIcon = "icon_0";
  later.shouldAutoCancel = true;
  LocalNotifications::SendNotification(later, "c", 2);
  // No id is passed here, so the service picks one and returns it.
  const int32_t chosen = LocalNotifications::SendNotification(At(7200), "c");
  EXPECT_GT(chosen, 2) << "the system's ids stay clear of the app's";

  // The next run: what fell due meanwhile was shown without the game.
  LocalNotifications::Reload();
  // The clock moves after the reload and no frame runs before the reads below. Id 1, due at 60
  // seconds, must count as shown at 120, while id 2, due at 3600, must not.
  Advance(120);
  const auto posted = LocalNotifications::Posted();
  // Being shown does not remove a notification; all three are still posted.
  ASSERT_EQ(posted.size(), 3u);
  EXPECT_TRUE(LocalNotifications::Find(1)->shown);
  const auto kept = *LocalNotifications::Find(2);
  EXPECT_FALSE(kept.shown);
  EXPECT_EQ(kept.channel, "c");
  EXPECT_EQ(kept.notification.title, "still to come");
  EXPECT_EQ(kept.notification.fireTime, later.fireTime);
  EXPECT_EQ(kept.notification.color, later.color);
  EXPECT_EQ(kept.notification.smallIcon, "icon_0");
  EXPECT_TRUE(kept.notification.shouldAutoCancel);
  Step();
  EXPECT_TRUE(handed.empty()) << "nothing fell due while this run was there";

  LocalNotifications::CancelNotification(2);
  // Reloading after the cancel proves that the removal reached the stored file and not just
  // memory.
  LocalNotifications::Reload();
  EXPECT_EQ(LocalNotifications::Posted().size(), 2u);
  LocalNotifications::CancelAllNotifications();
  LocalNotifications::Reload();
  EXPECT_TRUE(LocalNotifications::Posted().empty());
}

TEST_F(LocalNotificationService, AnUnreadableFileKeepsTheReadableNotifications) {
  // The temporary stream truncates the file and closes at once, so the reload reads exactly this
  // text.
  std::ofstream(LocalNotifications::FilePath()) << "{\"not\": \"a list\"}";
  LocalNotifications::Reload();
  EXPECT_TRUE(LocalNotifications::Posted().empty());
  EXPECT_TRUE(Logged("is not a list"));

  // Only the first entry loads: the second has a text as its id and the third is no object. The
  // first has no title or text, and that does not disqualify it.
  std::ofstream(LocalNotifications::FilePath())
      << R"([{"id": 3, "channel": "c", "fire_time": 1}, {"id": "x"}, 5])";
  LocalNotifications::Reload();
  ASSERT_EQ(LocalNotifications::Posted().size(), 1u);
  EXPECT_EQ(LocalNotifications::Posted()[0].id, 3);
}

TEST_F(LocalNotificationService, ThePermissionIsPendingForTheScriptedFramesThenAnswers) {
  for (auto answer : {os::PermissionStatus::Allowed, os::PermissionStatus::Denied}) {
    // Outcome and delay are set before the request is made. With two pending frames, the status is
    // still pending after the first Step and becomes the answer with the second.
    os::SetPermissionOutcome(answer);
    os::SetPermissionPendingFrames(2);
    os::PermissionRequest request;
    EXPECT_EQ(request.Status(), os::PermissionStatus::RequestPending);
    Step();
    EXPECT_EQ(request.Status(), os::PermissionStatus::RequestPending);
    Step();
    EXPECT_EQ(request.Status(), answer);
  }
}

}  // namespace
