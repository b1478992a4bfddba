#pragma once
// Local reminders by kind: the operating system's permission and channel, the schedule
// kept in the preference store so the next start can post it again, the reminders that
// fall due while the game is in front taken away, and the come-back reminders moved on
// each time the player leaves.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/UserCommonHooks.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace platform::os {
struct PostedNotification;
}

namespace Orvane {

// Kinds of local notification.
enum class NoticeType : int32_t {
  None = 0,
  NotLogin = 100,
  OfflineRewared = 101,
  RankingBattle = 102,
  TrainingComplete = 103,
  BeginnerQuest = 104,
  Pass = 105,
};

// A local date-time as 100-nanosecond ticks from 0001-01-01.
struct LocalDateTime {
  int64_t ticks = 0;
  static LocalDateTime Now();
  static constexpr LocalDateTime Max() { return {INT64_MAX}; }
  LocalDateTime AddSeconds(int64_t seconds) const;
  friend auto operator<=>(LocalDateTime, LocalDateTime) = default;
};

// A component of the app root's template.
class NotificationManager : public platform::engine::Behaviour, public Utility::INoticeTarget {
 public:
  // The come-back reminders' delays in days.
  static constexpr std::array<int32_t, 7> NotLoginNoticeList = {3, 5, 7, 14, 30, 60, 90};
  static constexpr std::string_view ChannelId = "channel_Bramblets";
  static constexpr std::string_view SmallIcon = "icon_0";
  static constexpr std::string_view LargeIcon = "icon_1";
  static constexpr platform::engine::Color IconColor = {1, 1, 1, 1};
  static constexpr std::string_view LocalNotificationSaveKey = "local_notification_save_key";

  // One scheduled reminder as it is stored.
  struct LocalNotificationData {
    LocalNotificationData(NoticeType id, int32_t index, int64_t ticks, std::string title, std::string message)
        : id(id), index(index), ticks(ticks), title(std::move(title)), message(std::move(message)) {}
    NoticeType id;
    int32_t index;
    int64_t ticks;
    std::string title;
    std::string message;

    // {"id":..,"index":..,"ticks":..,"title":..,"message":..}
    std::string ToJson() const;
    // None for a text that is not such an object.
    static std::optional<LocalNotificationData> FromJson(std::string_view text);
  };

  NotificationManager();
  ~NotificationManager() override;

  // The notification id of a (kind, index): the come-back and training kinds append the
  // index in at least two digits to the kind (NotLogin 3 -> 10003); others are the kind.
  static int32_t GetScheduleId(NoticeType type, int32_t index);

  // Permission, channel and the stored schedule posted again; once per app start.
  platform::async::Task<void> InitializeAsync();

  void AddLocalNotification(NoticeType type, const std::string& title, const std::string& message, int64_t second) {
    AddLocalNotification(type, 0, title, message, second);
  }
  // At the device's local time now plus `second`; nothing for 0 or fewer seconds.
  void AddLocalNotification(NoticeType type, int32_t index, const std::string& title, const std::string& message,
                            int64_t second);
  // Replaces what was scheduled under the same id; nothing while the switch is off.
  void AddLocalNotification(NoticeType type, int32_t index, const std::string& title, const std::string& message,
                            LocalDateTime fireTime);
  void DeleteTypeLocalNotification(NoticeType type, int32_t index);
  // Every reminder of the kind.
  void DeleteTypeLocalNotification(NoticeType type);
  // Clears the schedule and cancels every notification of the app.
  void DeleteAllNotification();
  // Moves the seven come-back reminders to their days after now.
  void NotLoginNotification();

  bool IsActiveNotice() const { return isActiveNotice_; }
  // Switching off also deletes every reminder.
  void SetActiveNotice(bool isActiveNotice) override;

  const std::map<int32_t, LocalNotificationData>& Schedule() const { return localNotificationSchedule_; }
  bool NeedSave() const { return needSave_; }
  LocalDateTime StartTime() const { return startTime_; }

  void OnApplicationPause(bool paused) override;

 private:
  void InitAndroidNotifications();
  void ReScheduleNotifications();
  void OnNotificationReceived(const platform::os::PostedNotification& notification);
  void SaveSchedule();

  std::map<int32_t, LocalNotificationData> localNotificationSchedule_;
  bool isActiveNotice_ = true;
  bool needSave_ = false;
  LocalDateTime startTime_;
  uint64_t receivedConnection_ = 0;
};

}  // namespace Orvane
