#include "platform/os/LocalNotifications.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <fmt/format.h>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/config/Settings.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Time.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Fonts.h"

namespace platform::os {
namespace {

namespace fs = std::filesystem;

// Days from 0001-01-01 to 1970-01-01.
constexpr int64_t kEpochDays = 719162;
constexpr double kBannerSeconds = 4.0;

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

struct State {
  std::function<int64_t()> clock;
  std::optional<PermissionStatus> permission;
  std::optional<int> pendingFrames;
  std::map<std::string, NotificationChannel> channels;
  bool loaded = false;
  std::vector<PostedNotification> posted;
  int32_t nextSystemId = 1;
  engine::Signal<const PostedNotification&> received;
  std::optional<LocalNotifications::Banner> banner;
  double bannerUntil = 0;
  // The last read of the system clock by the delivery check, with the engine's
  // unscaled time of that frame (see ShouldReadClock).
  bool clockRead = false;
  int64_t clockReadTicks = 0;
  int64_t clockReadEngineNanos = 0;
  // The earliest fire time of the notifications not shown yet (none: waiting is false),
  // worked out again after any use of the list that may change it.
  bool earliestKnown = false;
  bool waiting = false;
  int64_t earliest = 0;
};

// Inline: the frame's delivery check asks for it every frame.
[[gnu::always_inline]] inline State& S() {
  static State state;
  return state;
}

[[maybe_unused]] const bool kResetRegistered = engine::ProcessState::Register("os.local_notifications", [] {
  State& s = S();
  s.clock = nullptr;
  s.permission.reset();
  s.pendingFrames.reset();
  s.channels.clear();
  s.loaded = false;
  s.posted.clear();
  s.nextSystemId = 1;
  s.received.Clear();
  s.banner.reset();
  s.bannerUntil = 0;
  s.clockRead = false;
  s.earliestKnown = false;
});

int64_t SystemLocalTicks() {
  const auto now = std::chrono::system_clock::now();
  const int64_t micros = std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count();
  const std::time_t seconds = static_cast<std::time_t>(micros / 1'000'000);
  // The zone's offset of one UTC second is that second's: converted once, not on every
  // frame's check.
  static thread_local std::time_t lastSecond = -1;
  static thread_local long lastOffset = 0;
  if (seconds != lastSecond) {
    std::tm local{};
    localtime_r(&seconds, &local);
    lastSecond = seconds;
    lastOffset = local.tm_gmtoff;
  }
  return (micros + static_cast<int64_t>(lastOffset) * 1'000'000 + kEpochDays * 86400LL * 1'000'000) * 10;
}

nlohmann::json ToJson(const PostedNotification& p) {
  const LocalNotification& n = p.notification;
  nlohmann::json j = {{"id", p.id},
                      {"channel", p.channel},
                      {"title", n.title},
                      {"text", n.text},
                      {"small_icon", n.smallIcon},
                      {"large_icon", n.largeIcon},
                      {"fire_time", n.fireTime},
                      {"auto_cancel", n.shouldAutoCancel},
                      {"shown", p.shown}};
  if (n.color) j["color"] = {n.color->r, n.color->g, n.color->b, n.color->a};
  return j;
}

std::optional<PostedNotification> FromJson(const nlohmann::json& j) {
  try {
    PostedNotification p;
    p.id = j.at("id").get<int32_t>();
    p.channel = j.at("channel").get<std::string>();
    p.notification.title = j.value("title", std::string());
    p.notification.text = j.value("text", std::string());
    p.notification.smallIcon = j.value("small_icon", std::string());
    p.notification.largeIcon = j.value("large_icon", std::string());
    p.notification.fireTime = j.at("fire_time").get<int64_t>();
    p.notification.shouldAutoCancel = j.value("auto_cancel", false);
    p.shown = j.value("shown", false);
    if (auto c = j.find("color"); c != j.end() && c->is_array() && c->size() == 4)
      p.notification.color = engine::Color{(*c)[0].get<float>(), (*c)[1].get<float>(), (*c)[2].get<float>(),
                                           (*c)[3].get<float>()};
    return p;
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

void Write() {
  State& s = S();
  nlohmann::json list = nlohmann::json::array();
  for (const PostedNotification& p : s.posted) list.push_back(ToJson(p));
  const fs::path file = LocalNotifications::FilePath();
  const fs::path tmp = file.string() + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out << list.dump(2) << '\n';
    if (!out) {
      engine::Log::Error("local notifications: cannot write " + tmp.string());
      return;
    }
  }
  std::error_code ec;
  fs::rename(tmp, file, ec);
  if (ec) engine::Log::Error("local notifications: cannot replace " + file.string() + ": " + ec.message());
}

// The system's list, read once per run. What fell due while the game was away was shown
// then, without the game.
std::vector<PostedNotification>& Posted() {
  State& s = S();
  // Every change to the list goes through here.
  s.earliestKnown = false;
  if (s.loaded) return s.posted;
  s.loaded = true;
  s.posted.clear();
  std::ifstream in(LocalNotifications::FilePath(), std::ios::binary);
  if (!in) return s.posted;
  const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (!doc.is_array()) {
    engine::Log::Warning("local notifications: " + LocalNotifications::FilePath().string() + " is not a list; ignored");
    return s.posted;
  }
  const int64_t now = LocalTicksNow();
  for (const nlohmann::json& j : doc) {
    auto p = FromJson(j);
    if (!p) {
      engine::Log::Warning("local notifications: a stored notification is unreadable; skipped");
      continue;
    }
    if (p->notification.fireTime <= now) p->shown = true;
    s.nextSystemId = std::max(s.nextSystemId, p->id + 1);
    s.posted.push_back(std::move(*p));
  }
  return s.posted;
}

PermissionStatus ScriptedAnswer() {
  if (S().permission) return *S().permission;
  const std::string answer = config::Settings::Instance().GetString("os.notifications.permission", "granted");
  return answer == "refused" ? PermissionStatus::Denied : PermissionStatus::Allowed;
}

int ScriptedPendingFrames() {
  if (S().pendingFrames) return *S().pendingFrames;
  return static_cast<int>(config::Settings::Instance().GetInt("os.notifications.pending_frames", 3));
}

// Due notifications are delivered once a frame, after the components' updates.
class DeliveryService : public engine::EngineService {
 public:
  void OnFrameUpdate() override { LocalNotifications::Deliver(); }
};
[[maybe_unused]] const bool kDeclared =
    engine::DeclareService<DeliveryService>("os.notifications", 950, engine::kFrameUpdate);

}  // namespace

int64_t LocalTicksNow() {
  (void)kResetRegistered;
  return S().clock ? S().clock() : SystemLocalTicks();
}

void SetLocalTicksSource(std::function<int64_t()> source) { S().clock = std::move(source); }

int64_t TicksFromCivil(int year, int month, int day, int hour, int minute, int second) {
  const int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kEpochDays;
  return ((days * 24 + hour) * 60 + minute) * 60 * kTicksPerSecond + second * kTicksPerSecond;
}

CivilTime CivilFromTicks(int64_t ticks) {
  const int64_t seconds = ticks / kTicksPerSecond;
  const int64_t z = seconds / 86400 - kEpochDays + 719468;
  const int64_t sod = seconds % 86400;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  CivilTime c;
  c.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  c.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  c.year = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (c.month <= 2));
  c.hour = static_cast<int>(sod / 3600);
  c.minute = static_cast<int>(sod / 60 % 60);
  c.second = static_cast<int>(sod % 60);
  return c;
}

std::string FormatTicks(int64_t ticks) {
  const CivilTime c = CivilFromTicks(ticks);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", c.year, c.month, c.day, c.hour, c.minute, c.second);
}

PermissionRequest::PermissionRequest()
    : answerFrame_(engine::Time::FrameCount() + ScriptedPendingFrames()), answer_(ScriptedAnswer()) {}

PermissionStatus PermissionRequest::Status() const {
  return engine::Time::FrameCount() < answerFrame_ ? PermissionStatus::RequestPending : answer_;
}

void SetPermissionOutcome(PermissionStatus answer) { S().permission = answer; }
void SetPermissionPendingFrames(int frames) { S().pendingFrames = std::max(0, frames); }

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) { S().channels[channel.id] = channel; }

std::optional<NotificationChannel> LocalNotifications::GetChannel(const std::string& id) {
  auto it = S().channels.find(id);
  if (it == S().channels.end()) return std::nullopt;
  return it->second;
}

void LocalNotifications::SendNotification(const LocalNotification& notification, const std::string& channel,
                                          int32_t id) {
  auto& list = platform::os::Posted();
  std::erase_if(list, [id](const PostedNotification& p) { return p.id == id; });
  if (!GetChannel(channel)) engine::Log::Warning("local notifications: no channel " + channel + " is registered");
  list.push_back({id, channel, notification, false});
  S().nextSystemId = std::max(S().nextSystemId, id + 1);
  Write();
}

int32_t LocalNotifications::SendNotification(const LocalNotification& notification, const std::string& channel) {
  platform::os::Posted();
  const int32_t id = S().nextSystemId;
  SendNotification(notification, channel, id);
  return id;
}

void LocalNotifications::CancelNotification(int32_t id) {
  if (std::erase_if(platform::os::Posted(), [id](const PostedNotification& p) { return p.id == id; }) > 0) Write();
}

void LocalNotifications::CancelAllNotifications() {
  auto& list = platform::os::Posted();
  const bool had = !list.empty();
  list.clear();
  if (had || fs::exists(FilePath())) Write();
}

std::vector<PostedNotification> LocalNotifications::Posted() { return platform::os::Posted(); }

std::optional<PostedNotification> LocalNotifications::Find(int32_t id) {
  for (const PostedNotification& p : platform::os::Posted())
    if (p.id == id) return p;
  return std::nullopt;
}

engine::Signal<const PostedNotification&>& LocalNotifications::NotificationReceived() { return S().received; }

namespace {

// Reading the system clock costs a call into the kernel on some machines, every frame.
// Between reads the engine's unscaled time stands in for it: the clock is read again
// once that time says the earliest notification may be near (a margin before it), and
// at least once per cadence, which bounds how late a jump of the system clock is seen.
// A window's cadence is a quarter second; headless nothing is seen, and the engine's
// time runs far ahead of the wall, so the cadence is five simulated seconds (the
// projection only ever reads the clock early there). A replaced clock (tests) or no
// engine: read on every check.
constexpr int64_t kClockMarginNanos = 250'000'000;
constexpr int64_t kWindowCadenceNanos = 250'000'000;
constexpr int64_t kHeadlessCadenceNanos = 5'000'000'000;

[[gnu::noinline]] int64_t ReadClock(State& s, int64_t engineNow) {
  s.clockRead = true;
  s.clockReadTicks = SystemLocalTicks();
  s.clockReadEngineNanos = engineNow;
  return s.clockReadTicks;
}

std::optional<int64_t> CheckedNow(State& s, int64_t earliest) {
  engine::Engine* e = engine::Engine::Current();
  if (s.clock || e == nullptr) return LocalTicksNow();
  const int64_t engineNow = engine::Time::UnscaledTimeNanos();
  const int64_t since = engineNow - s.clockReadEngineNanos;
  const int64_t cadence = e->IsHeadless() ? kHeadlessCadenceNanos : kWindowCadenceNanos;
  if (s.clockRead && since >= 0 && since < cadence) {
    const int64_t projected = s.clockReadTicks + since / 100;
    if (projected < earliest && earliest - projected > kClockMarginNanos / 100) return std::nullopt;
  }
  return ReadClock(s, engineNow);
}

}  // namespace

namespace {

// The parts of a delivery check that most frames never reach, out of line: the frame's
// check then saves and restores nothing it does not use.
[[gnu::noinline]] void FindEarliest(State& s) {
  s.waiting = false;
  s.earliest = INT64_MAX;
  for (const PostedNotification& p : s.posted)
    if (!p.shown) {
      s.waiting = true;
      s.earliest = std::min(s.earliest, p.notification.fireTime);
    }
  s.earliestKnown = true;
}

[[gnu::noinline]] void ShowDue(State& s, int64_t now) {
  std::vector<int32_t> due;
  for (const PostedNotification& p : s.posted)
    if (!p.shown && p.notification.fireTime <= now) due.push_back(p.id);
  if (due.empty()) return;
  for (int32_t id : due) {
    auto p = LocalNotifications::Find(id);
    if (!p) continue;
    s.received.Emit(*p);
    // The hook may have cancelled it.
    for (PostedNotification& still : s.posted)
      if (still.id == id && !still.shown) {
        still.shown = true;
        s.banner = LocalNotifications::Banner{still.notification.title, still.notification.text};
        s.bannerUntil = engine::Time::UnscaledTime() + kBannerSeconds;
        engine::Log::Info("local notification shown: " + still.notification.title);
      }
  }
  s.earliestKnown = false;
  Write();
}

}  // namespace

void LocalNotifications::Deliver() {
  State& s = S();
  if (s.banner && engine::Time::UnscaledTime() >= s.bannerUntil) s.banner.reset();
  // Nothing was posted or read in this run: nothing can fall due.
  if (!s.loaded) return;
  // All shown: no clock to read.
  if (!s.earliestKnown) FindEarliest(s);
  if (!s.waiting) return;
  const std::optional<int64_t> checked = CheckedNow(s, s.earliest);
  if (checked) ShowDue(s, *checked);
}

std::optional<LocalNotifications::Banner> LocalNotifications::CurrentBanner() {
  if (S().banner && engine::Time::UnscaledTime() >= S().bannerUntil) S().banner.reset();
  return S().banner;
}

namespace {

// One line of the banner: a single run measured in the font, centred in its box's height.
void AddBannerLine(ui::DrawList& list, engine::Rect box, const std::string& text, float size, engine::Color color,
                   std::string path, std::string_view fontAsset) {
  ui::DrawCommand& c = list.AddText(box, text, size, color, path);
  auto& fonts = ui::Fonts::Instance();
  const ui::FontAsset* font = fontAsset.empty() ? nullptr : fonts.FindAsset(fontAsset);
  ui::Fonts::Face* face = font != nullptr ? fonts.FaceOf(fontAsset) : nullptr;
  if (face == nullptr) return;
  c.fontFile = ui::Intern(font->file.string());
  c.fontFace = font->face;
  float width = 0;
  for (char32_t cp : ui::DecodeUtf8(text)) width += fonts.Advance(face, cp) * size;
  const ui::FaceMetrics metrics = fonts.Metrics(fontAsset);
  const float height = size * (metrics.ascender - metrics.descender);
  ui::DrawTextRun run;
  run.textBegin = c.textBegin;
  run.textSize = c.textSize;
  run.size = size;
  run.color = color;
  run.rect = {box.x, box.y + (box.height - height) / 2, std::min(width, box.width), height};
  run.baseline = -metrics.descender * size;
  list.AddRun(c, run);
}

}  // namespace

void LocalNotifications::DrawBanner(ui::DrawList& list, std::string_view fontAsset) {
  const auto banner = CurrentBanner();
  if (!banner) return;
  const float w = static_cast<float>(list.LogicalWidth());
  const float h = static_cast<float>(list.LogicalHeight());
  const float top = h - 40;
  list.AddRect({40, top - 200, w - 80, 200}, {0.1f, 0.1f, 0.12f, 0.92f}, "NotificationBanner");
  AddBannerLine(list, {60, top - 90, w - 120, 70}, banner->title, 42, {1, 1, 1, 1}, "NotificationBanner/Title", fontAsset);
  AddBannerLine(list, {60, top - 180, w - 120, 70}, banner->text, 32, {0.85f, 0.85f, 0.85f, 1}, "NotificationBanner/Text",
                fontAsset);
}

fs::path LocalNotifications::FilePath() { return engine::Application::PersistentDataPath() / "notifications.json"; }

void LocalNotifications::Reload() {
  S().loaded = false;
  S().earliestKnown = false;
  S().posted.clear();
}

}  // namespace platform::os
