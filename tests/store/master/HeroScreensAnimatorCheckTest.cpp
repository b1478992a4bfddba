// The data check of the hero screens' animator controllers: the packaged set passes; a
// copy lacking a state the screens play or an event they wait for is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/config/Settings.h"
#include "store/master/HeroScreensAnimatorCheck.h"
#include "support/TestBed.h"

namespace orvane_test {
namespace {

namespace fs = std::filesystem;
namespace Hero = Orvane::Data::HeroScreensAnimators;

// Copies the packaged animator controllers into a scratch folder, alters or leaves out one of
// them, and runs the hero screens' check on the copy. The first test expects no problems from the
// packaged folder or from an unaltered copy, which shows that copying adds none. The second
// expects each alteration to yield exactly one problem.
class HeroScreensAnimatorCheck : public TestBed {
 protected:
  // The packaged controllers copied; in `name`, `from` replaced by `to` (nothing when empty).
  std::vector<std::string> CheckWith(const std::string& name, const std::string& from, const std::string& to) {
    const fs::path dir = dataDir / "herocheck";
    // A case may call this after another one, so the folder is emptied first; otherwise a file
    // written earlier could stand in for one left out now.
    fs::remove_all(dir);
    fs::create_directories(dir / "ui" / "animators");
    for (const auto& c : Hero::Controllers()) {
      const std::string file = std::string(c.name) + ".json";
      std::ifstream in(platform::config::PackagedDataDir() / "ui" / "animators" / file);
      std::stringstream text;
      text << in.rdbuf();
      std::string body = text.str();
      if (name == c.name) {
        const auto at = body.find(from);
        EXPECT_NE(at, std::string::npos) << name << ": " << from;
        if (at == std::string::npos) continue;
        // Skipping the write leaves the controller missing from the folder, which is how the load
        // failure is produced.
        if (to == "<gone>") continue;
        // Only the first occurrence is replaced.
        body.replace(at, from.size(), to);
      }
      std::ofstream(dir / "ui" / "animators" / file) << body;
    }
    return Hero::Check(dir);
  }
};

TEST_F(HeroScreensAnimatorCheck, ThePackagedControllersCarryWhatTheScreensRead) {
  for (const auto& problem : Hero::Check(platform::config::PackagedDataDir())) ADD_FAILURE() << problem;
  // An empty name matches no controller, so each file is copied as it is.
  EXPECT_TRUE(CheckWith("", "", "").empty());
}

TEST_F(HeroScreensAnimatorCheck, APlaceholderLackingWhatTheScreensReadIsRefused) {
  struct Case {
    const char* name;
    std::string from, to;
    const char* problem;
  };
  const Case cases[] = {
      {Hero::ReleaseController, "\"function\": \"PlayWaitAnimation\"", "\"function\": \"Wait\"",
       "calls no \"PlayWaitAnimation\""},
      {Hero::SlotOpenController, "{\"name\": \"Stay\"}", "{\"name\": \"Rest\", \"clip\": \"Stay\"}",
       "has no state \"Stay\""},
      {Hero::LimitBreakController, "{", "<gone>", "does not load"},
  };
  for (const Case& c : cases) {
    const auto problems = CheckWith(c.name, c.from, c.to);
    // Exactly one problem proves that the other controllers still pass; the ASSERT also guards the
    // front() calls below.
    ASSERT_EQ(problems.size(), 1u) << c.name;
    EXPECT_NE(problems.front().find(c.problem), std::string::npos) << problems.front();
    EXPECT_NE(problems.front().find(c.name), std::string::npos) << problems.front();
  }
}

}  // namespace
}  // namespace orvane_test
