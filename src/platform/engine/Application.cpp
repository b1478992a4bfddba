/*
 * Answers questions about the running program, its screen and the machine, with changeable state
 * held by the current World. That World is looked up at each access, so what one call sets is seen
 * by later calls only while the same World is current. Language, battery and data folder each have
 * an override that wins over what the environment or system files say; without it they are worked
 * out on demand. Battery figures come from a short-lived cached reading, and the data folder is
 * created when it is first asked for.
 */
#include "platform/engine/Application.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/config/Settings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace platform::engine {
namespace {

World::AppState& App() { return World::Current().App(); }
World::ScreenState& Scr() { return World::Current().Screen(); }

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

const char* Env(const char* name) {
  const char* v = std::getenv(name);
  return v && *v ? v : nullptr;
}

}  // namespace

// "zh-Hant-TW.UTF-8" is lowered, loses ".utf-8" and becomes zh_hant_tw, so lang is "zh" and rest
// "hant_tw", which gives ChineseTraditional.
SystemLanguage LanguageFromLocale(std::string_view locale) {
  std::string l = Lower(locale);
  // Drop the encoding and modifier: "zh_tw.utf-8@x" -> "zh_tw".
  if (size_t cut = l.find_first_of(".@"); cut != std::string::npos) l.resize(cut);
  for (char& c : l)
    if (c == '-') c = '_';
  std::string lang = l.substr(0, l.find('_'));
  // For a bare "ja" the start index would be 3 in a text of 2 characters, which substr answers
  // with an exception.
  std::string rest = l.size() > lang.size() ? l.substr(lang.size() + 1) : std::string();
  if (lang.empty() || lang == "c" || lang == "posix") return SystemLanguage::Unknown;
  if (lang == "ja") return SystemLanguage::Japanese;
  if (lang == "en") return SystemLanguage::English;
  if (lang == "ko") return SystemLanguage::Korean;
  if (lang == "zh") {
    // The script may stand anywhere in rest, but a region must be all of it. "hant" is tested
    // first, so hant_cn is Traditional; a plain zh stays Chinese.
    if (rest.find("hant") != std::string::npos || rest == "tw" || rest == "hk" || rest == "mo")
      return SystemLanguage::ChineseTraditional;
    if (rest.find("hans") != std::string::npos || rest == "cn" || rest == "sg")
      return SystemLanguage::ChineseSimplified;
    return SystemLanguage::Chinese;
  }
  if (lang == "fr") return SystemLanguage::French;
  if (lang == "de") return SystemLanguage::German;
  if (lang == "es") return SystemLanguage::Spanish;
  if (lang == "it") return SystemLanguage::Italian;
  if (lang == "pt") return SystemLanguage::Portuguese;
  if (lang == "vi") return SystemLanguage::Vietnamese;
  if (lang == "th") return SystemLanguage::Thai;
  // "in" is the older code for Indonesian.
  if (lang == "id" || lang == "in") return SystemLanguage::Indonesian;
  return SystemLanguage::Other;
}

const char* SystemLanguageName(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::Unknown: return "Unknown";
    case SystemLanguage::Japanese: return "Japanese";
    case SystemLanguage::English: return "English";
    case SystemLanguage::Korean: return "Korean";
    case SystemLanguage::ChineseTraditional: return "ChineseTraditional";
    case SystemLanguage::ChineseSimplified: return "ChineseSimplified";
    case SystemLanguage::Chinese: return "Chinese";
    case SystemLanguage::French: return "French";
    case SystemLanguage::German: return "German";
    case SystemLanguage::Spanish: return "Spanish";
    case SystemLanguage::Italian: return "Italian";
    case SystemLanguage::Portuguese: return "Portuguese";
    case SystemLanguage::Vietnamese: return "Vietnamese";
    case SystemLanguage::Thai: return "Thai";
    case SystemLanguage::Indonesian: return "Indonesian";
    case SystemLanguage::Other: return "Other";
  }
  return "Unknown";
}

// The setting wins, then XDG_DATA_HOME, then HOME; an empty variable counts as unset. The working
// folder is the last resort, so the path then depends on where the program was started.
std::filesystem::path Application::DefaultPersistentDataPath() {
  std::string fromSettings = config::Settings::Instance().GetString("app.data_dir");
  if (!fromSettings.empty()) return fromSettings;
  if (const char* xdg = Env("XDG_DATA_HOME")) return std::filesystem::path(xdg) / "orvane";
  if (const char* home = Env("HOME")) return std::filesystem::path(home) / ".local" / "share" / "orvane";
  return std::filesystem::current_path() / "orvane-data";
}

std::filesystem::path Application::PersistentDataPath() {
  auto& app = App();
  std::filesystem::path p = app.dataPath ? *app.dataPath : DefaultPersistentDataPath();
  // The flag is raised only on success, so a failed creation is logged and tried again at the next
  // call; the path is returned either way.
  if (!app.dataPathCreated) {
    std::error_code ec;
    std::filesystem::create_directories(p, ec);
    if (ec) Log::Error("cannot create the data folder " + p.string() + ": " + ec.message());
    else app.dataPathCreated = true;
  }
  return p;
}

void Application::SetPersistentDataPath(std::filesystem::path path) {
  App().dataPath = std::move(path);
  // The flag belongs to the old path; left raised, it would keep PersistentDataPath from creating
  // the new folder.
  App().dataPathCreated = false;
}

SystemLanguage Application::GetSystemLanguage() {
  if (App().languageOverride) return *App().languageOverride;
  // The first non-empty variable decides alone: with LC_ALL=C and LANG=ja_JP the answer is
  // Unknown, not Japanese.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* v = Env(name)) return LanguageFromLocale(v);
  return SystemLanguage::Unknown;
}
void Application::SetSystemLanguageOverride(SystemLanguage language) { App().languageOverride = language; }
void Application::ClearSystemLanguageOverride() { App().languageOverride.reset(); }

std::string Application::Version() { return config::Settings::Instance().GetString("app.version", "0.0.0"); }
void Application::Quit() { App().quit = true; }
bool Application::IsQuitRequested() { return App().quit; }
void Application::ResetQuitRequest() { App().quit = false; }
bool Application::IsFocused() {
  Engine* e = Engine::Current();
  return !e || e->HasFocus();
}
bool Application::IsPaused() {
  Engine* e = Engine::Current();
  return e && e->IsPaused();
}
bool Application::InternetReachable() { return App().reachable; }
void Application::SetInternetReachable(bool reachable) { App().reachable = reachable; }

namespace {

// The first line of a small sysfs file, without its newline; empty when unreadable.
std::string FirstLine(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string line;
  if (!in || !std::getline(in, line)) return {};
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
  return line;
}

std::optional<double> Number(const std::filesystem::path& file) {
  const std::string text = FirstLine(file);
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  // Refuses text with no number, with anything after it, not finite or below zero: "42 %" gives no
  // value rather than 42.
  if (end == text.c_str() || *end != '\0' || !std::isfinite(v) || v < 0) return std::nullopt;
  return v;
}

constexpr int64_t kBatteryReadInterval = 1'000'000'000;

// BatteryLevel and GetBatteryStatus both come through here, so two calls close together usually
// share one reading. The steady clock keeps the reading's age right when the wall clock is
// changed.
std::pair<float, BatteryStatus> CurrentBattery() {
  auto& app = App();
  if (app.batteryOverride) return *app.batteryOverride;
  const int64_t now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                          std::chrono::steady_clock::now().time_since_epoch())
                          .count();
  if (!app.batteryReading || now - app.batteryReadAt >= kBatteryReadInterval) {
    app.batteryReading = ReadPowerSupply(app.powerSupplyRoot);
    app.batteryReadAt = now;
  }
  return *app.batteryReading;
}

}  // namespace

std::pair<float, BatteryStatus> ReadPowerSupply(const std::filesystem::path& root) {
  namespace fs = std::filesystem;
  std::vector<fs::path> batteries;
  std::error_code ec;
  // The error_code forms do not throw: a missing or unreadable root ends the loop with what was
  // found, possibly nothing, which then reads as a full battery.
  for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path entry = it->path();
    if (Lower(FirstLine(entry / "type")) != "battery") continue;
    // A bay without its battery keeps its entry.
    if (FirstLine(entry / "present") == "0") continue;
    batteries.push_back(entry);
  }
  if (batteries.empty()) return {1.0f, BatteryStatus::Full};
  std::sort(batteries.begin(), batteries.end());

  double now = 0, full = 0, percentSum = 0;
  bool everyCount = true, everyPercent = true, allFull = true;
  bool anyCharging = false, anyDischarging = false, anyNotCharging = false;
  for (const fs::path& b : batteries) {
    std::optional<double> n = Number(b / "energy_now"), f = Number(b / "energy_full");
    // Both figures are replaced together, so the two counts of one battery are in the same unit.
    if (!n || !f) {
      n = Number(b / "charge_now");
      f = Number(b / "charge_full");
    }
    if (n && f && *f > 0) {
      now += *n;
      full += *f;
    } else {
      everyCount = false;
    }
    if (std::optional<double> p = Number(b / "capacity")) percentSum += *p;
    else everyPercent = false;
    const std::string status = Lower(FirstLine(b / "status"));
    anyCharging = anyCharging || status == "charging";
    anyDischarging = anyDischarging || status == "discharging";
    anyNotCharging = anyNotCharging || status == "not charging";
    allFull = allFull && status == "full";
  }
  double level = 1.0;
  // Counts weigh batteries by size: 10 of 20 and 80 of 80 give 90 / 100 = 0.9, where the
  // percentages 50 and 100 average to 0.75. With neither kind complete the level stays 1.0.
  if (everyCount && full > 0) level = now / full;
  else if (everyPercent) level = percentSum / static_cast<double>(batteries.size()) / 100.0;
  level = std::clamp(level, 0.0, 1.0);
  BatteryStatus status = BatteryStatus::Unknown;
  // The order settles mixed batteries: one charging makes the whole Charging, Full needs every
  // battery full, and one full beside one discharging is Discharging.
  if (anyCharging) status = BatteryStatus::Charging;
  else if (allFull) status = BatteryStatus::Full;
  else if (anyDischarging) status = BatteryStatus::Discharging;
  else if (anyNotCharging) status = BatteryStatus::NotCharging;
  return {static_cast<float>(level), status};
}

float Application::BatteryLevel() { return CurrentBattery().first; }
BatteryStatus Application::GetBatteryStatus() { return CurrentBattery().second; }
void Application::SetBattery(float level, BatteryStatus status) {
  // clamp would pass NaN through, so a level that is not finite, infinity included, becomes 0.
  App().batteryOverride = std::pair{std::isfinite(level) ? std::clamp(level, 0.0f, 1.0f) : 0.0f, status};
}
void Application::ClearBattery() { App().batteryOverride.reset(); }
void Application::SetPowerSupplyRoot(std::filesystem::path root) {
  App().powerSupplyRoot = std::move(root);
  // Drops the cached reading so the next one comes from the new root at once; an override set by
  // SetBattery still wins.
  App().batteryReading.reset();
}

int Screen::Width() { return Scr().width; }
int Screen::Height() { return Scr().height; }
float Screen::Dpi() { return Scr().dpi; }
Rect Screen::SafeArea() {
  auto& s = Scr();
  return s.safeArea ? *s.safeArea : Rect{0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
}
void Screen::SetSize(int width, int height) {
  auto& s = Scr();
  if (width == s.width && height == s.height) return;
  s.width = width;
  s.height = height;
  // Emitted after both fields are stored, so a handler calling Width or Height sees the new size;
  // one that sets the same size again returns above and does not loop.
  s.sizeChanged.Emit(width, height);
}
void Screen::SetDpi(float dpi) { Scr().dpi = dpi; }
void Screen::SetSafeArea(Rect area) { Scr().safeArea = area; }
int Screen::SleepTimeout() { return Scr().sleepTimeout; }
void Screen::SetSleepTimeout(int value) { Scr().sleepTimeout = value; }
Signal<int, int>& Screen::SizeChanged() { return Scr().sizeChanged; }

// Post and Drain each use the World current when they are called, so posted work is reached only
// by a Drain under the same World.
void MainThreadDispatcher::Post(std::function<void()> work) { World::Current().Post(std::move(work)); }

size_t MainThreadDispatcher::Drain() { return World::Current().Drain(); }

}  // namespace platform::engine
