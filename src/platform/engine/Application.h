#pragma once
// What the game asks of the device: data folder, language, quitting, the screen,
// and a dispatcher for callbacks that arrive on other threads.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/Math.h"
#include "platform/engine/Signal.h"

namespace platform::engine {

enum class SystemLanguage {
  Unknown,
  Japanese,
  English,
  Korean,
  ChineseTraditional,
  ChineseSimplified,
  Chinese,  // Chinese without a script or region
  French,
  German,
  Spanish,
  Italian,
  Portuguese,
  Vietnamese,
  Thai,
  Indonesian,
  Other,
};

// "ja_JP.UTF-8" -> Japanese, "zh_TW" -> ChineseTraditional, "C" -> Unknown, ...
SystemLanguage LanguageFromLocale(std::string_view locale);
const char* SystemLanguageName(SystemLanguage language);

enum class BatteryStatus {
  Unknown,
  Charging,
  Discharging,
  NotCharging,
  Full,
};

class Application {
 public:
  // The folder of save files: --data-dir / setting "app.data_dir", else
  // $XDG_DATA_HOME/orvane, else ~/.local/share/orvane. Created on first use.
  static std::filesystem::path PersistentDataPath();
  static void SetPersistentDataPath(std::filesystem::path path);
  // The same rule without the override: used to compute the default.
  static std::filesystem::path DefaultPersistentDataPath();

  // From LC_ALL, LC_MESSAGES or LANG; an override wins (tests, settings).
  static SystemLanguage GetSystemLanguage();
  static void SetSystemLanguageOverride(SystemLanguage language);
  static void ClearSystemLanguageOverride();

  static std::string Version();
  static void Quit();
  static bool IsQuitRequested();
  static void ResetQuitRequest();
  static bool IsFocused();
  static bool IsPaused();

  // Desktop stand-ins: no vibration, always reachable on this machine.
  static bool InternetReachable();
  static void SetInternetReachable(bool reachable);

  // The battery from the machine's power-supply entries, read at most once a second:
  // level 0 .. 1 and its state. A machine without a battery reports 1 and Full.
  static float BatteryLevel();
  static BatteryStatus GetBatteryStatus();
  static bool IsBatteryCharging() { return GetBatteryStatus() == BatteryStatus::Charging; }
  // Tests: a battery of their own, or the folder the entries are read from.
  static void SetBattery(float level, BatteryStatus status);
  static void ClearBattery();
  static void SetPowerSupplyRoot(std::filesystem::path root);
};

// The battery the entries of a power-supply folder describe (each holding "type",
// "status" and "capacity" or energy or charge counts): the batteries' summed charge
// where every battery gives one, else their mean percentage; Charging when any battery
// charges, Full when all are full.
std::pair<float, BatteryStatus> ReadPowerSupply(const std::filesystem::path& root);

// The logical screen: 1080x1920 portrait unless the backend says otherwise.
class Screen {
 public:
  static int Width();
  static int Height();
  static float Dpi();
  static Rect SafeArea();
  static void SetSize(int width, int height);  // emits SizeChanged when it changes
  static void SetDpi(float dpi);
  static void SetSafeArea(Rect area);
  // -1 never sleeps; desktop keeps the value only.
  static int SleepTimeout();
  static void SetSleepTimeout(int value);
  static Signal<int, int>& SizeChanged();
};

// Posts work to the main thread from any thread; the engine runs it at the start
// of the next frame, in posting order.
class MainThreadDispatcher {
 public:
  static void Post(std::function<void()> work);
  // Runs what has been posted so far; the engine calls it once per frame.
  static size_t Drain();
};

}  // namespace platform::engine
