#include "support/TestBed.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <system_error>

#include "platform/config/Settings.h"
#include "platform/engine/Application.h"
#include "platform/engine/ProcessState.h"
#include "platform/http/HttpService.h"
#include "services/ShellServiceHooks.h"
#include "store/DataStore.h"

namespace orvane_test {

namespace fs = std::filesystem;

const std::string& TestBed::RepoSavePassword() {
  static const std::string password = [] {
    platform::config::Settings settings;
    std::string error;
    settings.LoadFile(platform::config::DefaultSettingsPath(), &error);
    return settings.GetString("secrets.save_data_password");
  }();
  return password;
}

void TestBed::CaptureLog() {
  platform::engine::Log::SetSink([this](platform::engine::LogLevel level, std::string_view line) {
    logLines.push_back({level, std::string(line)});
  });
}

void TestBed::SetUp() {
  platform::engine::ResetProcessState();
  // The composition root's fillers, as the game installs them.
  Orvane::InstallShellServiceHooks();
  // The save files' keys come from the settings a program is given: the repository's.
  ASSERT_TRUE(platform::config::Settings::Instance().LoadFile(platform::config::DefaultSettingsPath(), nullptr));
  CaptureLog();
  std::string pattern = (fs::temp_directory_path() / "orvane-test-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  dataDir = pattern;
  // Both the app's folder and the save store's: nothing a test writes reaches the user's.
  platform::engine::Application::SetPersistentDataPath(dataDir);
  Orvane::Data::DataStore::SetPersistentDataPath(dataDir);
  if (startEngine_) StartEngine();
}

void TestBed::TearDown() {
  StopEngine();
  if (HasFailure())
    for (const auto& line : logLines)
      std::cerr << "  log [" << platform::engine::LogLevelName(line.level) << "] " << line.text << "\n";
  platform::engine::ResetProcessState();
  std::error_code ignored;
  if (!dataDir.empty()) fs::remove_all(dataDir, ignored);
}

platform::engine::Engine& TestBed::StartEngine(platform::engine::EngineOptions options) {
  StopEngine();
  clock = std::make_shared<platform::engine::ManualClock>();
  options.clock = clock;
  engine = std::make_unique<platform::engine::Engine>(options);
  // Offline unless the test starts a game server: the time request of a booted app root
  // then ends silently, as on a device without network.
  platform::engine::Application::SetInternetReachable(false);
  return *engine;
}

void TestBed::StopEngine() {
  // Offline, a request still on its way (the app root's time request) fails fast and is
  // dropped; its reply stream keeps itself until its end, so it ends before the engine.
  // Only the HTTP client moves here: no component runs after the test's body.
  if (engine && !platform::engine::Application::InternetReachable()) {
    platform::http::HttpService::Get().PumpUntil(
        [] { return platform::http::HttpService::Get().RunningCount() == 0; }, std::chrono::seconds(2));
    platform::http::HttpService::Get().Pump();
  }
  engine.reset();
}

void TestBed::Step(double seconds) {
  clock->AdvanceSeconds(seconds);
  engine->Frame();
}

void TestBed::StepNanos(int64_t nanos) {
  clock->AdvanceNanos(nanos);
  engine->Frame();
}

void TestBed::Run(double seconds) {
  int frames = static_cast<int>(seconds * 60 + 0.5);
  for (int i = 0; i < frames; ++i) Step();
}

bool TestBed::Logged(std::string_view part) const {
  for (const auto& line : logLines)
    if (line.text.find(part) != std::string::npos) return true;
  return false;
}

bool TestBed::LoggedAt(platform::engine::LogLevel level, std::string_view part) const {
  for (const auto& line : logLines)
    if (line.level == level && line.text.find(part) != std::string::npos) return true;
  return false;
}

}  // namespace orvane_test
