#include "services/NotificationManager.h"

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

void NotificationManager::AddLocalNotification(NoticeType type, const std::string& title, const std::string& message,
                                               int64_t second, int64_t now) {
  if (second <= 0 || !isActiveNotice) return;
  const int kind = static_cast<int>(type);
  std::erase_if(scheduled_, [kind](const ScheduledNotification& n) { return n.noticeType == kind; });
  AddScheduled({kind, title, message, now + second});
}

}  // namespace Orvane
