#pragma once
// Local notifications: the kept schedule and the switch that allows scheduling. The
// system side (what the OS shows) is reached through a settable canceller until the
// platform layer provides notifications.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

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

// A component of the app root's template.
class NotificationManager : public platform::engine::Behaviour {
 public:
  struct ScheduledNotification {
    int noticeType = 0;       // NoticeType value
    std::string title;
    std::string body;
    int64_t fireTime = 0;     // seconds of the game clock
    int32_t index = -1;       // the kind's slot; -1 for kinds kept once
    int64_t seconds = 0;      // the delay asked for when scheduled
  };

  // Whether local notifications may be scheduled; the clock's settings code sets it.
  bool isActiveNotice = true;

  // Sets the switch; turning it off deletes every notification.
  void SetActiveNotice(bool isActiveNotice);
  // Empties the kept schedule, cancels what was scheduled with the system and marks the
  // schedule as to be saved.
  void DeleteAllNotification();

  void AddScheduled(ScheduledNotification notification);
  // Schedules a notification `seconds` from `now` under (type, index), replacing one
  // kept under the same key; nothing for a delay that is not positive or while
  // notifications are switched off.
  void AddLocalNotification(NoticeType type, int32_t index, const std::string& title, const std::string& message,
                            int64_t seconds, int64_t now);
  // Removes every kept notification of that kind.
  void DeleteTypeLocalNotification(NoticeType type);
  // A kind kept once.
  void AddLocalNotification(NoticeType type, const std::string& title, const std::string& message, int64_t seconds,
                            int64_t now) {
    AddLocalNotification(type, -1, title, message, seconds, now);
  }
  const std::vector<ScheduledNotification>& Scheduled() const { return scheduled_; }
  bool IsScheduleDirty() const { return scheduleDirty_; }
  void ClearScheduleDirty() { scheduleDirty_ = false; }

  // Cancels every notification scheduled with the system.
  void SetSystemCanceller(std::function<void()> cancelAll) { cancelAll_ = std::move(cancelAll); }

 private:
  std::vector<ScheduledNotification> scheduled_;
  bool scheduleDirty_ = false;
  std::function<void()> cancelAll_;
};

}  // namespace Orvane
