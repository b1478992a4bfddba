#include "support/TestBed.h"

#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <system_error>

#include "platform/config/Settings.h"
#include "platform/engine/Application.h"
#include "platform/engine/ProcessState.h"
#include "store/DataStore.h"

namespace orvane_test {

namespace fs = std::filesystem;

void TestBed::CaptureLog() {
  platform::engine::Log::SetSink([this](platform::engine::LogLevel level, std::string_view line) {
    logLines.push_back({level, std::string(line)});
  });
}

void TestBed::SetUp() {
  platform::engine::ResetProcessState();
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

void TestBed::StopEngine() { engine.reset(); }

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
