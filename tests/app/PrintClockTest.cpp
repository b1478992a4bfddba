// orvane --print-clock: the game server's time when one answers, this machine's
// otherwise, and which of the two it used.
#include <chrono>
#include <fstream>

#include "app/ProgramsFixture.h"

namespace programs_test {
namespace {

class PrintClockTest : public ProgramsTest {
 protected:
  // The "unix time" line of a report.
  static int64_t UnixTime(const std::string& out) {
    const auto at = out.find("unix time");
    if (at == std::string::npos) return -1;
    return std::stoll(out.substr(at + 9));
  }
  static int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
  }
};

TEST_F(PrintClockTest, UsesTheGameServersTimeWhenOneAnswers) {
  // The server tells a clock a year ahead of this machine's.
  constexpr int64_t kYear = 365 * 86400;
  const fs::path script = ScriptWithServer("--clock-offset " + std::to_string(kYear),
                                            Quote(Built("orvane").string()) + R"( --print-clock "${server[@]}")");
  const int64_t before = Now();
  const Outcome o = Run("bash " + Quote(script.string()));
  ASSERT_EQ(o.code, 0) << o.out << o.err;
  EXPECT_NE(o.out.find("the game server (https://127.0.0.1:"), std::string::npos) << o.out;
  EXPECT_GE(UnixTime(o.out), before + kYear);
  EXPECT_LE(UnixTime(o.out), Now() + kYear + 5);
}

TEST_F(PrintClockTest, FallsBackToThisMachinesClockWhenNoServerAnswers) {
  const int64_t before = Now();
  // A port nothing listens on: the connection is refused at once.
  const Outcome o = Run(Quote(Built("orvane").string()) + " --print-clock --set server.api_url=https://127.0.0.1:9/prod");
  ASSERT_EQ(o.code, 0) << o.out << o.err;
  EXPECT_NE(o.out.find("this machine (no game server answered)"), std::string::npos) << o.out;
  EXPECT_GE(UnixTime(o.out), before);
  EXPECT_LE(UnixTime(o.out), Now() + 5);
  EXPECT_NE(o.out.find("game day"), std::string::npos);
}

}  // namespace
}  // namespace programs_test
