#pragma once
// The operating system's local-notification service, as a desktop stand-in. The
// permission request stays pending for a few frames and then resolves as scripted;
// channels and posted notifications are kept by the "system": the posted ones in
// "notifications.json" in the data folder, so they outlive a run as a phone's do. While
// the game runs, a notification that falls due is handed to the received hook and, if
// still posted after it, shown in the window as a banner for a few seconds.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Signal.h"

namespace platform::ui {
class DrawList;
}

namespace platform::os {

// ---- the device's local clock, in date-time ticks ----

// 100-nanosecond ticks from 0001-01-01 00:00 of the local time zone.
constexpr int64_t kTicksPerSecond = 10'000'000;
int64_t LocalTicksNow();
// Replaces the device clock (tests); an empty source restores the system clock.
void SetLocalTicksSource(std::function<int64_t()> source);
// Ticks of a local calendar time and back.
int64_t TicksFromCivil(int year, int month, int day, int hour, int minute, int second);
struct CivilTime {
  int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};
CivilTime CivilFromTicks(int64_t ticks);
// "2026-12-28 10:40:00"
std::string FormatTicks(int64_t ticks);

// ---- permission ----

enum class PermissionStatus {
  NotRequested = 0,
  Allowed = 1,
  Denied = 2,
  DeniedDontAskAgain = 3,
  RequestPending = 4,
  NotificationsBlockedForApp = 5,
};

// One request: pending for the scripted number of frames, then the scripted answer
// (setting "os.notifications.permission": granted or refused).
class PermissionRequest {
 public:
  PermissionRequest();
  PermissionStatus Status() const;

 private:
  int64_t answerFrame_;
  PermissionStatus answer_;
};

// Overrides of the settings for tests; the process reset clears them.
void SetPermissionOutcome(PermissionStatus answer);
void SetPermissionPendingFrames(int frames);

// ---- channels and notifications ----

enum class ChannelImportance { None = 0, Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  ChannelImportance importance = ChannelImportance::Default;
};

struct LocalNotification {
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  int64_t fireTime = 0;  // local ticks
  bool shouldAutoCancel = false;
  std::optional<engine::Color> color;
};

struct PostedNotification {
  int32_t id = 0;
  std::string channel;
  LocalNotification notification;
  bool shown = false;  // fell due and was shown (in this run or while the game was away)
};

class LocalNotifications {
 public:
  static void RegisterChannel(const NotificationChannel& channel);
  static std::optional<NotificationChannel> GetChannel(const std::string& id);
  // Posts under an id, replacing what was posted under it.
  static void SendNotification(const LocalNotification& notification, const std::string& channel, int32_t id);
  // Posts under an id the system chooses; returns it.
  static int32_t SendNotification(const LocalNotification& notification, const std::string& channel);
  // Takes a scheduled or shown notification away.
  static void CancelNotification(int32_t id);
  static void CancelAllNotifications();

  static std::vector<PostedNotification> Posted();
  static std::optional<PostedNotification> Find(int32_t id);

  // A notification that falls due while the game runs, before it is shown.
  static engine::Signal<const PostedNotification&>& NotificationReceived();

  // Hands what fell due to the received hook and shows what is still posted; an engine
  // service calls it once a frame.
  static void Deliver();
  // The banner shown now, if any.
  struct Banner {
    std::string title;
    std::string text;
  };
  static std::optional<Banner> CurrentBanner();
  // Draws the banner across the top of a frame, its texts in the named font asset (the
  // current language's, so every script keeps its characters); an unknown or empty
  // name leaves them as plain captions.
  static void DrawBanner(ui::DrawList& list, std::string_view fontAsset = {});

  // "notifications.json" in the data folder; read on first use.
  static std::filesystem::path FilePath();
  // Forgets what is in memory; the next use reads the file again.
  static void Reload();
};

}  // namespace platform::os
