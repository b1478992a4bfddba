// Reminders across runs of the game: a schedule the last run stored is posted again by
// the next, written back when it closes, and listed by --list-notifications.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "ProgramsFixture.h"
#include "platform/os/LocalNotifications.h"

namespace programs_test {
namespace {

TEST_F(ProgramsTest, AStoredScheduleIsRepostedByTheNextRunAndListed) {
  const fs::path data = home_ / "d";
  fs::create_directories(data);
  const int64_t now = platform::os::LocalTicksNow();
  const int64_t tomorrow = now + 86400 * platform::os::kTicksPerSecond;
  const auto entry = [](int kind, int index, int64_t ticks, const char* title) {
    return nlohmann::json{{"id", kind}, {"index", index}, {"ticks", ticks}, {"title", title}, {"message", "m"}}.dump();
  };
  const nlohmann::json schedule = {entry(103, 2, tomorrow, "Training done"), entry(105, 0, now - 1, "Too late")};
  std::ofstream(data / "preferences.json") << nlohmann::json{{"local_notification_save_key", schedule.dump()}}.dump();

  const std::string game = Quote(Built("orvane").string());
  const std::string folder = " --data-dir " + Quote(data.string());
  const Outcome empty = Run(game + " --list-notifications" + folder);
  EXPECT_EQ(empty.code, 0) << empty.err;
  EXPECT_NE(empty.out.find("orvane: 0 posted notifications"), std::string::npos) << empty.out;

  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    const Outcome o = Run(game + " --headless --frames 30" + folder);
    ASSERT_EQ(o.code, 0) << o.err;
    const Outcome list = Run(game + " --list-notifications" + folder);
    EXPECT_EQ(list.code, 0) << list.err;
    EXPECT_NE(list.out.find("orvane: 1 posted notification in"), std::string::npos) << list.out;
    EXPECT_NE(list.out.find("10302\t" + platform::os::FormatTicks(tomorrow) + "\tscheduled\tchannel_Bramblets\tTraining done\tm\n"),
              std::string::npos)
        << list.out;
    // Closing the window wrote the schedule back: the past entry is gone from it.
    const auto prefs = nlohmann::json::parse(ReadText(data / "preferences.json"));
    const auto stored = nlohmann::json::parse(prefs.at("local_notification_save_key").get<std::string>());
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(stored[0].get<std::string>()).at("index"), 2);
  }
}

}  // namespace
}  // namespace programs_test
