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

// A component of the app root's template.
class NotificationManager : public platform::engine::Behaviour {
 public:
  struct ScheduledNotification {
    int noticeType = 0;       // NoticeType value
    std::string title;
    std::string body;
    int64_t fireTime = 0;     // seconds of the game clock
  };

  // Whether local notifications may be scheduled; the clock's settings code sets it.
  bool isActiveNotice = true;

  // Sets the switch; turning it off deletes every notification.
  void SetActiveNotice(bool isActiveNotice);
  // Empties the kept schedule, cancels what was scheduled with the system and marks the
  // schedule as to be saved.
  void DeleteAllNotification();

  void AddScheduled(ScheduledNotification notification);
  // Schedules one notification of a kind at a game-clock time, replacing the kind's
  // earlier one; nothing when notifications are off or the time is not after now.
  void AddLocalNotification(int noticeType, std::string title, std::string body, int64_t fireTime, int64_t now);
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
