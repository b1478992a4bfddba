// statetool's steps that reach the game servers, run against the loopback server: the
// league's class update and the cross-app missions' report, link and claim, each kept
// across a second run; and the refusal of those steps without --server.
#include <fstream>

#include "app/ProgramsFixture.h"

namespace programs_test {
namespace {

// A sister-app player of app 101 who accepts links at once and has cleared its mission 2
// (this game pays 10000 of item 300002 for it).
constexpr const char* kSeed = R"({
  "coopUsers": [{"appId": 101, "userId": "sister-101", "name": "Fern", "autoAccept": true,
                 "cleared": [{"type": 11, "id": 2}]}],
  "coopMissions": [{"appId": 101, "type": 11, "id": 2, "deadline": 4102444800}]
})";

class StateToolServerTest : public ProgramsTest {
 protected:
  fs::path Write(const std::string& name, const std::string& text) {
    const fs::path file = home_ / name;
    std::ofstream(file) << text;
    return file;
  }
  std::string Tool() const { return Quote(Built("statetool").string()); }
  static void ExpectHas(const std::string& text, std::initializer_list<const char*> pieces) {
    for (const char* piece : pieces) EXPECT_NE(text.find(piece), std::string::npos) << piece << "\nin:\n" << text;
  }
};

TEST_F(StateToolServerTest, StepsThatNeedTheServerStopWithoutItNamingTheOption) {
  const fs::path dir = home_ / "offline";
  fs::create_directories(dir);
  for (const char* step : {"league-class-update", "coop-login", "coop-report", "coop-link 101 sister-101",
                           "coop-claim 101"}) {
    const fs::path script = Write("offline.txt", std::string(step) + "\n");
    const Outcome o = Run(Tool() + " run " + Quote(dir.string()) + " " + Quote(script.string()));
    EXPECT_EQ(o.code, 2) << step << "\n" << o.out << o.err;
    EXPECT_NE(o.err.find("--server"), std::string::npos) << step << "\n" << o.err;
  }
}

// One run makes the account, reports, links, claims twice and updates the class twice;
// a second process logs in again, finds the mission received and the league record saved.
TEST_F(StateToolServerTest, AClaimedMissionIsGrantedOnceAndTheClassUpdateIsSavedAcrossRuns) {
  const fs::path dir = home_ / "player";
  fs::create_directories(dir);
  const fs::path seed = Write("seed.json", kSeed);
  const fs::path first = Write("first.txt",
                               "account\ncoop-login\ncoop-link 101 sister-101\nshow\ncoop-claim 101\ncoop-claim 101\n"
                               "coop-missions\nshow\nleague-class-update\nleague-class-update\nsave not\n");
  const fs::path second = Write("second.txt", "coop-login\ncoop-claim 101\nshow\nleague\nleague-class-update\n");
  const std::string run = Tool() + R"( "${server[@]}" run --server "$url" )" + Quote(dir.string()) + " ";
  const fs::path script = ScriptWithServer("--seed " + Quote(seed.string()),
                                           run + Quote(first.string()) + " >first.out && " + run +
                                               Quote(second.string()) + " >second.out");
  const Outcome o = Run("bash " + Quote(script.string()));
  ASSERT_EQ(o.code, 0) << o.out << o.err;
  const std::string one = ReadText(home_ / "first.out");
  const std::string two = ReadText(home_ / "second.out");
  // This game's install mission reported by the scene, the link taken, the mission listed.
  ExpectHas(one, {"reported: 1\n", "links: 101:sister-101:linked\n", "missions of app 101: 2(cleared)\n",
                  "app 101: 1 of 1 missions claimed\n", "  granted 300002: ", "missions of app 101: 2(received)\n",
                  "app 101: nothing to claim\n"});
  ExpectHas(one, {"league class 1 -> 1 (none), last term: class 1, place -1",
                  "league class 1: no term ended since the last update\n"});
  ExpectHas(two, {"missions of app 101: 2(received)\n", "app 101: nothing to claim\n",
                  "league: class 1, highest 1, entry no; last term: sat out class 1, place -1",
                  "league class 1: no term ended since the last update\n"});
  // The gold the claim paid, once: the second run holds what the first had after the claim.
  const auto gold = [](const std::string& out, size_t show) {
    const size_t end = out.find("\n> ", show + 1);
    const size_t at = out.find("\n  300002 saved ", show);
    if (at == std::string::npos || at > end) return std::string("none");
    return out.substr(at + 1, out.find('\n', at + 1) - at - 1);
  };
  const size_t before = one.find("> show\n");
  const size_t after = one.find("> show\n", before + 1);
  ASSERT_NE(after, std::string::npos) << one;
  EXPECT_NE(gold(one, before), gold(one, after)) << one;
  EXPECT_EQ(gold(one, after), gold(two, two.find("> show\n"))) << one << two;
}

}  // namespace
}  // namespace programs_test
