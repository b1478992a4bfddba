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

void NotificationManager::AddLocalNotification(int noticeType, std::string title, std::string body, int64_t fireTime,
                                               int64_t now) {
  if (!isActiveNotice || fireTime <= now) return;
  std::erase_if(scheduled_, [noticeType](const ScheduledNotification& n) { return n.noticeType == noticeType; });
  AddScheduled({noticeType, std::move(title), std::move(body), fireTime});
}

}  // namespace Orvane
