/*
 * Keeps a map of scheduled reminders in step with the operating system's notifications: each add
 * or delete changes both and marks the map as unsaved. Pausing the app writes a changed map to the
 * preferences, and InitializeAsync reads it back and posts again what is still ahead. That pass
 * clears the map first, so other code should add reminders only after it has finished. startTime_
 * decides whether an arriving notification is taken away: the last return to the front while
 * playing, the largest value while paused.
 */
#include "services/NotificationManager.h"

#include <charconv>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <vector>

#include "core/Localization.h"
#include "core/UserCommonManager.h"
#include "platform/async/Waits.h"
#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"
#include "platform/os/LocalNotifications.h"

namespace Orvane {

namespace os = platform::os;
using platform::engine::Log;

namespace {

constexpr std::string_view kChannelName = "Local Push";
constexpr int64_t kRepostMarginSeconds = 10;

}  // namespace

LocalDateTime LocalDateTime::Now() { return {os::LocalTicksNow()}; }

LocalDateTime LocalDateTime::AddSeconds(int64_t seconds) const { return {ticks + seconds * os::kTicksPerSecond}; }

std::string NotificationManager::LocalNotificationData::ToJson() const {
  // The ordered type writes the keys in the order they are set here; plain nlohmann::json would
  // sort them by name.
  nlohmann::ordered_json j;
  j["id"] = static_cast<int32_t>(id);
  j["index"] = index;
  j["ticks"] = ticks;
  j["title"] = title;
  j["message"] = message;
  return j.dump();
}

std::optional<NotificationManager::LocalNotificationData> NotificationManager::LocalNotificationData::FromJson(
    std::string_view text) {
  // With exceptions switched off, unreadable text gives a discarded value, which is not an object
  // and so ends in nullopt.
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object()) return std::nullopt;
  // contains has to come first, because operator[] on a const object is undefined for an absent
  // key.
  auto integer = [&](const char* key) { return j.contains(key) && j[key].is_number_integer(); };
  // An absent text is accepted and becomes empty below, but one of another type is refused here,
  // since value() would throw on it.
  auto textOrAbsent = [&](const char* key) { return !j.contains(key) || j[key].is_string(); };
  if (!integer("id") || !integer("index") || !integer("ticks") || !textOrAbsent("title") || !textOrAbsent("message"))
    return std::nullopt;
  return LocalNotificationData(static_cast<NoticeType>(j["id"].get<int32_t>()), j["index"].get<int32_t>(),
                               j["ticks"].get<int64_t>(), j.value("title", std::string()),
                               j.value("message", std::string()));
}

NotificationManager::NotificationManager() : startTime_(LocalDateTime::Now()) {}

NotificationManager::~NotificationManager() {
  // The handler captures this, so it must not outlive the object; 0 means it was never connected.
  if (receivedConnection_) os::LocalNotifications::NotificationReceived().Disconnect(receivedConnection_);
}

int32_t NotificationManager::GetScheduleId(NoticeType type, int32_t index) {
  const int32_t kind = static_cast<int32_t>(type);
  // TrainingComplete with index 4 gives "103" and "04", so 10304. Pass is 105 for any index, so a
  // second Pass reminder replaces the first.
  if (type != NoticeType::NotLogin && type != NoticeType::TrainingComplete) return kind;
  const std::string text = fmt::format("{}{:02}", kind, index);
  int32_t id = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  // The whole text must parse and fit in 32 bits, else the id is 0: index -1 makes "100-1", where
  // parsing stops at the minus.
  return error == std::errc() && end == text.data() + text.size() ? id : 0;
}

platform::async::Task<void> NotificationManager::InitializeAsync() {
  os::PermissionRequest request;
  // Checks once per frame, so the game keeps running while the player has not yet answered.
  while (request.Status() == os::PermissionStatus::RequestPending) {
    Log::Debug(fmt::format("request.Status:{}", static_cast<int>(request.Status())));
    co_await platform::async::NextFrame();
  }
  Log::Debug(fmt::format("request.Status:{}", static_cast<int>(request.Status())));
  // A refused permission changes nothing here: the system just shows nothing.
  InitAndroidNotifications();
  ReScheduleNotifications();
}

void NotificationManager::InitAndroidNotifications() {
  os::LocalNotifications::RegisterChannel({std::string(ChannelId), std::string(kChannelName), " ", os::ChannelImportance::Default});
  // A repeated call registers the channel again but keeps the one handler; a second connection
  // would overwrite the id the destructor needs.
  if (receivedConnection_) return;
  receivedConnection_ = os::LocalNotifications::NotificationReceived().Connect(
      [this](const os::PostedNotification& n) { OnNotificationReceived(n); });
}

void NotificationManager::OnNotificationReceived(const os::PostedNotification& notification) {
  if (notification.channel != ChannelId) return;
  // In front, a reminder due since the last return is cancelled as it arrives. While paused
  // startTime_ is the maximum, so practically no fire time reaches it.
  if (notification.notification.fireTime >= startTime_.ticks) os::LocalNotifications::CancelNotification(notification.id);
}

void NotificationManager::AddLocalNotification(NoticeType type, int32_t index, const std::string& title,
                                               const std::string& message, int64_t second) {
  if (second <= 0) return;
  AddLocalNotification(type, index, title, message, LocalDateTime::Now().AddSeconds(second));
}

void NotificationManager::AddLocalNotification(NoticeType type, int32_t index, const std::string& title,
                                               const std::string& message, LocalDateTime fireTime) {
  if (!isActiveNotice_) return;
  const int32_t id = GetScheduleId(type, index);
  localNotificationSchedule_.insert_or_assign(id, LocalNotificationData(type, index, fireTime.ticks, title, message));
  const os::CivilTime at = os::CivilFromTicks(fireTime.ticks);
  Log::Debug(fmt::format("localNotificationSchedule.Count:{}\n", localNotificationSchedule_.size()) +
             fmt::format("{}.{}.{}.{}.{}.{}\n{}\n{}", at.year, at.month, at.day, at.hour, at.minute, at.second, title,
                         message));
  os::LocalNotification n;
  n.title = title;
  n.text = message;
  n.smallIcon = SmallIcon;
  n.largeIcon = LargeIcon;
  n.fireTime = fireTime.ticks;
  n.shouldAutoCancel = true;
  n.color = IconColor;
  // Sent under the same id as the map entry, which is how the delete methods find it again.
  os::LocalNotifications::SendNotification(n, std::string(ChannelId), id);
  needSave_ = true;
}

void NotificationManager::DeleteTypeLocalNotification(NoticeType type, int32_t index) {
  const int32_t id = GetScheduleId(type, index);
  localNotificationSchedule_.erase(id);
  os::LocalNotifications::CancelNotification(id);
  needSave_ = true;
}

void NotificationManager::DeleteTypeLocalNotification(NoticeType type) {
  // The indexes are collected first because each deletion erases from the map, which would
  // invalidate the iterator of a loop still walking it.
  std::vector<int32_t> indexes;
  for (const auto& [id, data] : localNotificationSchedule_)
    if (data.id == type) indexes.push_back(data.index);
  for (int32_t index : indexes) DeleteTypeLocalNotification(type, index);
}

void NotificationManager::DeleteAllNotification() {
  localNotificationSchedule_.clear();
  os::LocalNotifications::CancelAllNotifications();
  needSave_ = true;
}

void NotificationManager::SetActiveNotice(bool isActiveNotice) {
  isActiveNotice_ = isActiveNotice;
  if (!isActiveNotice) DeleteAllNotification();
}

void NotificationManager::ReScheduleNotifications() {
  Log::Debug("ReScheduleNotifications");
  // Empties the map and the system's list but not the stored text, which is read next. It also
  // sets needSave_, so the next pause stores the filtered schedule.
  DeleteAllNotification();
  const std::string text =
      platform::engine::Preferences::GetString(std::string(LocalNotificationSaveKey), "[]");
  Log::Debug("Get json: " + text);
  const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
  if (!list.is_array()) return;
  // A reminder due within ten seconds is dropped: one due in exactly 10 seconds fails the strict
  // comparison below, one due in 11 passes.
  const LocalDateTime limit = LocalDateTime::Now().AddSeconds(kRepostMarginSeconds);
  for (const nlohmann::json& element : list) {
    std::optional<LocalNotificationData> data;
    // Each element is a JSON text inside a string, as SaveSchedule writes it. Any other element
    // leaves data empty and is skipped alone, without losing the rest.
    if (element.is_string()) data = LocalNotificationData::FromJson(element.get<std::string>());
    if (!data) {
      Log::Warning("a stored notification does not read as one and is skipped: " + element.dump());
      continue;
    }
    const bool keep = data->ticks > limit.ticks;
    Log::Debug(fmt::format("ID:{} FireTime: {} Now: {} {}", static_cast<int32_t>(data->id), os::FormatTicks(data->ticks),
                           os::FormatTicks(limit.ticks), keep));
    // Uses the overload with a fixed time, so the reminder keeps its original moment instead of
    // being counted from now.
    if (keep) AddLocalNotification(data->id, data->index, data->title, data->message, LocalDateTime{data->ticks});
  }
}

void NotificationManager::NotLoginNotification() {
  // The id comes from the position and the text from the days: position 3 holds 14, so id 10003
  // shows NotLoginPhrase14_Title. Reordering the list would therefore change which id belongs to
  // which delay.
  for (size_t i = 0; i < NotLoginNoticeList.size(); ++i) {
    const int32_t index = static_cast<int32_t>(i);
    const int32_t days = NotLoginNoticeList[i];
    DeleteTypeLocalNotification(NoticeType::NotLogin, index);
    const std::string title = Localization::GetText(LocalizeSheet::Notification, fmt::format("NotLoginPhrase{}_Title", days));
    const std::string message =
        Localization::GetText(LocalizeSheet::Notification, fmt::format("NotLoginPhrase{}_Message", days));
    AddLocalNotification(NoticeType::NotLogin, index, title, message, days * Utility::UserCommonManager::Day);
  }
}

void NotificationManager::SaveSchedule() {
  nlohmann::json list = nlohmann::json::array();
  // Entries are not erased when they fall due, so past ones can be written too;
  // ReScheduleNotifications drops them on reading.
  for (const auto& [id, data] : localNotificationSchedule_) list.push_back(data.ToJson());
  const std::string text = list.dump();
  Log::Debug("Save json: " + text);
  platform::engine::Preferences::SetString(std::string(LocalNotificationSaveKey), text);
  platform::engine::Preferences::Save();
}

void NotificationManager::OnApplicationPause(bool paused) {
  if (!paused) {
    startTime_ = LocalDateTime::Now();
    return;
  }
  // Whatever falls due while the app is away stays for the player to see.
  startTime_ = LocalDateTime::Max();
  // Skips the write when nothing changed since the last one. startTime_ is set before this return,
  // so it takes effect either way.
  if (!needSave_) return;
  needSave_ = false;
  SaveSchedule();
}

}  // namespace Orvane
