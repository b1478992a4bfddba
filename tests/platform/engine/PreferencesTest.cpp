#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"

using namespace platform::engine;

class PreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("orvane-prefs-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    Application::SetPersistentDataPath(dir);
    Preferences::Reload();
  }
  void TearDown() override {
    Preferences::Reload();
    std::filesystem::remove_all(dir);
  }
  std::filesystem::path dir;
};

TEST_F(PreferencesTest, ValuesSurviveSaveAndReload) {
  EXPECT_EQ(Preferences::GetString("local_notification_save_key", "none"), "none");
  Preferences::SetString("local_notification_save_key", "[{\"id\":1}]");
  Preferences::SetInt("count", 7);
  Preferences::SetFloat("volume", 0.5);
  Preferences::SetString("gone", "x");
  Preferences::DeleteKey("gone");
  ASSERT_TRUE(Preferences::Save());

  Preferences::Reload();
  EXPECT_EQ(Preferences::GetString("local_notification_save_key"), "[{\"id\":1}]");
  EXPECT_EQ(Preferences::GetInt("count"), 7);
  EXPECT_DOUBLE_EQ(Preferences::GetFloat("volume"), 0.5);
  EXPECT_FALSE(Preferences::HasKey("gone"));
  EXPECT_EQ(Preferences::GetInt("local_notification_save_key", -1), -1);  // wrong type: fallback
  EXPECT_FALSE(std::filesystem::exists(Preferences::FilePath().string() + ".tmp"));
}

TEST_F(PreferencesTest, BrokenFileStartsEmptyWithAnError) {
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "preferences.json") << "{not json";
  std::vector<std::string> errors;
  auto previous = Log::SetSink([&](LogLevel, std::string_view m) { errors.emplace_back(m); });
  EXPECT_FALSE(Preferences::HasKey("anything"));
  Log::SetSink(previous);
  ASSERT_EQ(errors.size(), 1u);
  Preferences::SetInt("fresh", 1);
  EXPECT_TRUE(Preferences::Save());
  Preferences::Reload();
  EXPECT_EQ(Preferences::GetInt("fresh"), 1);
}
