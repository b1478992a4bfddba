#include "platform/engine/Application.h"

#include <cstdlib>
#include <mutex>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/config/Settings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace platform::engine {
namespace {

std::optional<std::filesystem::path> g_dataPath;
bool g_dataPathCreated = false;
std::optional<SystemLanguage> g_languageOverride;
bool g_quit = false;
bool g_reachable = true;

int g_width = 1080, g_height = 1920, g_sleep = -2;
float g_dpi = 420;
std::optional<Rect> g_safeArea;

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

SystemLanguage LanguageFromLocale(std::string_view locale) {
  std::string l = Lower(locale);
  // Drop the encoding and modifier: "zh_tw.utf-8@x" -> "zh_tw".
  if (size_t cut = l.find_first_of(".@"); cut != std::string::npos) l.resize(cut);
  for (char& c : l)
    if (c == '-') c = '_';
  std::string lang = l.substr(0, l.find('_'));
  std::string rest = l.size() > lang.size() ? l.substr(lang.size() + 1) : std::string();
  if (lang.empty() || lang == "c" || lang == "posix") return SystemLanguage::Unknown;
  if (lang == "ja") return SystemLanguage::Japanese;
  if (lang == "en") return SystemLanguage::English;
  if (lang == "ko") return SystemLanguage::Korean;
  if (lang == "zh") {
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

std::filesystem::path Application::DefaultPersistentDataPath() {
  std::string fromSettings = config::Settings::Instance().GetString("app.data_dir");
  if (!fromSettings.empty()) return fromSettings;
  if (const char* xdg = Env("XDG_DATA_HOME")) return std::filesystem::path(xdg) / "orvane";
  if (const char* home = Env("HOME")) return std::filesystem::path(home) / ".local" / "share" / "orvane";
  return std::filesystem::current_path() / "orvane-data";
}

std::filesystem::path Application::PersistentDataPath() {
  std::filesystem::path p = g_dataPath ? *g_dataPath : DefaultPersistentDataPath();
  if (!g_dataPathCreated) {
    std::error_code ec;
    std::filesystem::create_directories(p, ec);
    if (ec) Log::Error("cannot create the data folder " + p.string() + ": " + ec.message());
    else g_dataPathCreated = true;
  }
  return p;
}

void Application::SetPersistentDataPath(std::filesystem::path path) {
  g_dataPath = std::move(path);
  g_dataPathCreated = false;
}

SystemLanguage Application::GetSystemLanguage() {
  if (g_languageOverride) return *g_languageOverride;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* v = Env(name)) return LanguageFromLocale(v);
  return SystemLanguage::Unknown;
}
void Application::SetSystemLanguageOverride(SystemLanguage language) { g_languageOverride = language; }
void Application::ClearSystemLanguageOverride() { g_languageOverride.reset(); }

std::string Application::Version() { return config::Settings::Instance().GetString("app.version", "0.0.0"); }
void Application::Quit() { g_quit = true; }
bool Application::IsQuitRequested() { return g_quit; }
void Application::ResetQuitRequest() { g_quit = false; }
bool Application::IsFocused() {
  Engine* e = Engine::Current();
  return !e || e->HasFocus();
}
bool Application::IsPaused() {
  Engine* e = Engine::Current();
  return e && e->IsPaused();
}
bool Application::InternetReachable() { return g_reachable; }
void Application::SetInternetReachable(bool reachable) { g_reachable = reachable; }

int Screen::Width() { return g_width; }
int Screen::Height() { return g_height; }
float Screen::Dpi() { return g_dpi; }
Rect Screen::SafeArea() {
  return g_safeArea ? *g_safeArea : Rect{0, 0, static_cast<float>(g_width), static_cast<float>(g_height)};
}
void Screen::SetSize(int width, int height) {
  if (width == g_width && height == g_height) return;
  g_width = width;
  g_height = height;
  SizeChanged().Emit(width, height);
}
void Screen::SetDpi(float dpi) { g_dpi = dpi; }
void Screen::SetSafeArea(Rect area) { g_safeArea = area; }
int Screen::SleepTimeout() { return g_sleep; }
void Screen::SetSleepTimeout(int value) { g_sleep = value; }
Signal<int, int>& Screen::SizeChanged() {
  static Signal<int, int> signal;
  return signal;
}

namespace {
std::mutex g_dispatchMutex;
std::vector<std::function<void()>> g_posted;
}  // namespace

void MainThreadDispatcher::Post(std::function<void()> work) {
  if (!work) return;
  std::lock_guard lock(g_dispatchMutex);
  g_posted.push_back(std::move(work));
}

size_t MainThreadDispatcher::Drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(g_dispatchMutex);
    batch.swap(g_posted);
  }
  for (auto& w : batch) {
    try {
      w();
    } catch (const std::exception& ex) {
      Log::Exception(std::string("dispatched work: ") + ex.what());
    }
  }
  return batch.size();
}

}  // namespace platform::engine
