#pragma once
// A fresh engine on a manual clock for each test, with the game's five scenes
// registered (each builder makes one marker object named after its scene), a data
// folder of its own and the log captured.
#include <gtest/gtest.h>

#include "platform/config/Settings.h"
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/SceneName.h"
#include "core/Timer.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "store/DataStore.h"

namespace orvane_test {

class UtilityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The save files' keys come from the settings the program is given: the repository's.
    ASSERT_TRUE(platform::config::Settings::Instance().LoadFile(platform::config::DefaultSettingsPath(), nullptr));
    previousLevel_ = platform::engine::Log::MinimumLevel();
    previousSink_ = platform::engine::Log::SetSink(
        [this](platform::engine::LogLevel level, std::string_view line) { logLines.emplace_back(level, std::string(line)); });
    dataDir = std::filesystem::temp_directory_path() /
              ("orvane_utility_" + std::to_string(::getpid()) + "_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    platform::engine::Application::SetPersistentDataPath(dataDir);
    Orvane::Data::DataStore::SetPersistentDataPath(dataDir);

    clock = std::make_shared<platform::engine::ManualClock>();
    platform::engine::EngineOptions options;
    options.clock = clock;
    engine = std::make_unique<platform::engine::Engine>(options);
    for (Orvane::SceneName name : {Orvane::SceneName::Splash, Orvane::SceneName::Prologue,
                                   Orvane::SceneName::ResourceCheck, Orvane::SceneName::GameScene,
                                   Orvane::SceneName::GameLoading}) {
      const std::string text(Orvane::SceneNameText(name));
      platform::engine::Scenes::Register(text, [text](platform::engine::Scene&) {
        platform::engine::GameObject::Create(text + "Root");
      });
    }
    Orvane::Utility::Timer::Clear();
  }

  void TearDown() override {
    Orvane::Utility::Timer::Clear();
    engine.reset();
    platform::engine::Log::SetSink(previousSink_);
    platform::engine::Log::SetMinimumLevel(previousLevel_);
    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);
  }

  void Step(double seconds = 1.0 / 60) {
    clock->AdvanceSeconds(seconds);
    engine->Frame();
  }
  // Runs frames of 1/60 s until done() holds; false after maxFrames.
  template <typename F>
  bool StepUntil(F done, int maxFrames = 20) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      Step();
    }
    return done();
  }

  bool Logged(const std::string& part) const {
    for (const auto& [level, line] : logLines)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  std::shared_ptr<platform::engine::ManualClock> clock;
  std::unique_ptr<platform::engine::Engine> engine;
  std::filesystem::path dataDir;
  std::vector<std::pair<platform::engine::LogLevel, std::string>> logLines;

 private:
  platform::engine::LogLevel previousLevel_ = platform::engine::LogLevel::Debug;
  platform::engine::Log::Sink previousSink_;
};

}  // namespace orvane_test
