// The battery as the machine's power-supply entries describe it, and as a test sets it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/engine/Application.h"

using namespace platform::engine;
namespace fs = std::filesystem;

namespace {

class BatteryTest : public orvane_test::EngineTest {
 protected:
  using Entry = std::map<std::string, std::string>;  // file -> first line
  // A power-supply folder of its own, one sub-folder per entry.
  fs::path Supply(const std::map<std::string, Entry>& entries) {
    const fs::path root = dataDir / ("supply" + std::to_string(++folders_));
    fs::create_directories(root);
    for (const auto& [name, files] : entries) {
      fs::create_directories(root / name);
      for (const auto& [file, line] : files) std::ofstream(root / name / file) << line << "\n";
    }
    return root;
  }

 private:
  int folders_ = 0;
};

TEST_F(BatteryTest, EntriesGiveTheLevelAndTheState) {
  const Entry mains{{"type", "Mains"}, {"online", "1"}};
  struct Case {
    const char* what;
    std::map<std::string, Entry> entries;
    float level;
    BatteryStatus status;
  } cases[] = {
      {"no entries at all", {}, 1.0f, BatteryStatus::Full},
      {"only the mains", {{"AC", mains}}, 1.0f, BatteryStatus::Full},
      {"energy counts win over the percentage",
       {{"AC", mains}, {"BAT0", {{"type", "Battery"}, {"status", "Discharging"}, {"capacity", "40"},
                                 {"energy_now", "25000000"}, {"energy_full", "50000000"}}}},
       0.5f, BatteryStatus::Discharging},
      {"charge counts", {{"BAT0", {{"type", "Battery"}, {"status", "Charging"}, {"charge_now", "3000"}, {"charge_full", "4000"}}}},
       0.75f, BatteryStatus::Charging},
      {"only the percentage", {{"BAT0", {{"type", "Battery"}, {"status", "Not charging"}, {"capacity", "20"}}}}, 0.2f,
       BatteryStatus::NotCharging},
      {"full", {{"BAT0", {{"type", "Battery"}, {"status", "Full"}, {"capacity", "100"}}}}, 1.0f, BatteryStatus::Full},
      {"two batteries sum their energy, one charging charges",
       {{"BAT0", {{"type", "Battery"}, {"status", "Discharging"}, {"energy_now", "10"}, {"energy_full", "40"}}},
        {"BAT1", {{"type", "Battery"}, {"status", "Charging"}, {"energy_now", "30"}, {"energy_full", "40"}}}},
       0.5f, BatteryStatus::Charging},
      {"a battery without counts: the mean percentage",
       {{"BAT0", {{"type", "Battery"}, {"status", "Full"}, {"capacity", "100"}, {"energy_now", "10"}, {"energy_full", "10"}}},
        {"BAT1", {{"type", "Battery"}, {"status", "Discharging"}, {"capacity", "50"}}}},
       0.75f, BatteryStatus::Discharging},
      {"an empty bay is left out",
       {{"BAT0", {{"type", "Battery"}, {"present", "0"}, {"status", "Unknown"}}},
        {"BAT1", {{"type", "Battery"}, {"status", "Discharging"}, {"capacity", "30"}}}},
       0.3f, BatteryStatus::Discharging},
      {"a reading beyond full is held to 1",
       {{"BAT0", {{"type", "Battery"}, {"status", "Unknown"}, {"energy_now", "60"}, {"energy_full", "50"}}}}, 1.0f,
       BatteryStatus::Unknown},
      {"unreadable numbers and no status",
       {{"BAT0", {{"type", "Battery"}, {"capacity", "lots"}}}}, 1.0f, BatteryStatus::Unknown},
  };
  for (const Case& c : cases) {
    const auto [level, status] = ReadPowerSupply(Supply(c.entries));
    EXPECT_FLOAT_EQ(level, c.level) << c.what;
    EXPECT_EQ(status, c.status) << c.what;
  }
  EXPECT_EQ(ReadPowerSupply(dataDir / "missing"), std::pair(1.0f, BatteryStatus::Full));
}

TEST_F(BatteryTest, TheApplicationReadsItsFolderAndATestsBatteryWins) {
  Application::SetPowerSupplyRoot(
      Supply({{"BAT0", {{"type", "Battery"}, {"status", "Discharging"}, {"capacity", "64"}}}}));
  EXPECT_FLOAT_EQ(Application::BatteryLevel(), 0.64f);
  EXPECT_EQ(Application::GetBatteryStatus(), BatteryStatus::Discharging);
  EXPECT_FALSE(Application::IsBatteryCharging());

  Application::SetBattery(0.5f, BatteryStatus::Charging);
  EXPECT_FLOAT_EQ(Application::BatteryLevel(), 0.5f);
  EXPECT_TRUE(Application::IsBatteryCharging());
  Application::SetBattery(2.0f, BatteryStatus::Full);
  EXPECT_FLOAT_EQ(Application::BatteryLevel(), 1.0f);
  Application::ClearBattery();
  EXPECT_FLOAT_EQ(Application::BatteryLevel(), 0.64f);

  // A new folder is read at once, not after the reading's second.
  Application::SetPowerSupplyRoot(Supply({}));
  EXPECT_FLOAT_EQ(Application::BatteryLevel(), 1.0f);
  EXPECT_EQ(Application::GetBatteryStatus(), BatteryStatus::Full);

  // A new engine starts without the test's battery.
  Application::SetBattery(0.1f, BatteryStatus::Discharging);
  StartEngine();
  Application::SetPowerSupplyRoot(Supply({}));
  EXPECT_FLOAT_EQ(Application::BatteryLevel(), 1.0f);
}

}  // namespace
