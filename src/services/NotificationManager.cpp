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

}  // namespace Orvane
