#include "services/NotificationManager.h"

#include <vector>

namespace Orvane {

void NotificationManager::SetActiveNotice(bool active) {
  isActiveNotice = active;
  if (!active) DeleteAllNotification();
}

void NotificationManager::DeleteAllNotification() {
  scheduled_.clear();
  if (cancelAll_) cancelAll_();
  scheduleDirty_ = true;
}

void NotificationManager::AddScheduled(ScheduledNotification notification) {
  scheduled_.push_back(std::move(notification));
  scheduleDirty_ = true;
}

void NotificationManager::AddLocalNotification(NoticeType type, int32_t index, const std::string& title,
                                               const std::string& message, int64_t seconds, int64_t now) {
  if (seconds <= 0 || !isActiveNotice) return;
  const int kind = static_cast<int>(type);
  std::erase_if(scheduled_, [&](const ScheduledNotification& n) { return n.noticeType == kind && n.index == index; });
  AddScheduled({kind, title, message, now + seconds, index, seconds});
}

void NotificationManager::DeleteTypeLocalNotification(NoticeType type) {
  const int kind = static_cast<int>(type);
  if (std::erase_if(scheduled_, [&](const ScheduledNotification& n) { return n.noticeType == kind; }) > 0)
    scheduleDirty_ = true;
}

}  // namespace Orvane
