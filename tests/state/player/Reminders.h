#pragma once
// Reminders read back in game-clock seconds. The manager schedules by the device's
// clock; state tests make it follow the game clock, so fire times compare with Now().
#include <cstdint>
#include <string>
#include <vector>

#include "platform/os/LocalNotifications.h"
#include "services/NotificationManager.h"
#include "state/player/StateServices.h"

namespace statetest {

struct Reminder {
  Orvane::NoticeType kind = Orvane::NoticeType::None;
  int32_t index = 0;
  int64_t fireTime = 0;  // game-clock seconds
  int64_t seconds = 0;   // from the game clock's now
  std::string title;
  std::string body;
};

// 1970-01-01 00:00 as local ticks.
inline int64_t UnixEpochTicks() { return platform::os::TicksFromCivil(1970, 1, 1, 0, 0, 0); }

inline void DeviceClockFollowsGameClock() {
  platform::os::SetLocalTicksSource(
      [] { return UnixEpochTicks() + Orvane::StateServices::Now() * platform::os::kTicksPerSecond; });
}

// The kept reminders of a kind, by index.
inline std::vector<Reminder> RemindersOf(const Orvane::NotificationManager& manager, Orvane::NoticeType kind) {
  std::vector<Reminder> list;
  for (const auto& [id, n] : manager.Schedule()) {
    if (n.id != kind) continue;
    const int64_t fire = (n.ticks - UnixEpochTicks()) / platform::os::kTicksPerSecond;
    list.push_back({n.id, n.index, fire, fire - Orvane::StateServices::Now(), n.title, n.message});
  }
  return list;
}

}  // namespace statetest
