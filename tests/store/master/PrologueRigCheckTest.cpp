// The data check of the prologue rig: the packaged one passes; a rig that lacks a
// language's animation or shows its captions wrongly is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/config/Settings.h"
#include "store/master/PrologueRigCheck.h"
#include "support/TestBed.h"

namespace orvane_test {
namespace {

namespace fs = std::filesystem;
namespace PrologueRig = Orvane::Data::PrologueRig;

// An animation's events: `pairs` captions 2 s apart, each shown for 1 s.
std::string Animation(const std::string& name, int pairs, const std::string& extra = "") {
  // With `pairs` = 2 the times run Appear 0, Desappear 1, Appear 2, Desappear 3; 24 pairs end at
  // 47, inside the fixed duration of 60.
  std::string events;
  for (int i = 0; i < pairs; ++i) {
    if (!events.empty()) events += ", ";
    events += "{\"name\": \"Appear\", \"time\": " + std::to_string(2 * i) + "}, {\"name\": \"Desappear\", \"time\": " +
              std::to_string(2 * i + 1) + "}";
  }
  // `extra` goes after the pairs whatever its time, so an event at 3.5 is written behind the one
  // at 47.
  if (!extra.empty()) events += (events.empty() ? "" : ", ") + extra;
  return "{\"name\": \"" + name + "\", \"duration\": 60, \"events\": [" + events + "]}";
}

class PrologueRigCheck : public TestBed {
 protected:
  // Writes a rig holding just these animations and returns what the check says of it; each call
  // overwrites the file of the call before.
  std::vector<std::string> CheckWith(const std::vector<std::string>& animations) {
    const fs::path dir = dataDir / "prologuecheck";
    fs::create_directories(dir / "assets" / "Prologue");
    std::string list;
    for (const auto& a : animations) list += (list.empty() ? "" : ", ") + a;
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before Check opens it.
    std::ofstream(dir / "assets" / "Prologue" / "Prologue_RigData.asset")
        << R"({"name": "Prologue", "skeleton": {"bones": [{"name": "root"}], "animations": [)" << list << "]}}";
    return PrologueRig::Check(dir);
  }
};

TEST_F(PrologueRigCheck, ThePackagedRigShowsEveryCaptionInEachLanguage) {
  for (const auto& problem : PrologueRig::Check(platform::config::PackagedDataDir()))
    ADD_FAILURE() << problem << " (python3 tools/gen_rigdata.py writes the rig)";
}

TEST_F(PrologueRigCheck, ARigWithoutALanguageOrItsCaptionsIsRefused) {
  const std::string jp = Animation("JP_EN", 24), kr = Animation("KR", 24), tw = Animation("TW_CN", 24);
  struct Case {
    const char* what;
    std::vector<std::string> animations;
    const char* problem;  // nullptr: none
  };
  // The complete set has 24 pairs per language. The lone events at 59 and 59.5 come after the
  // regular ones: 23 pairs plus an Appear give 24 shows but only 23 hides, and 24 pairs plus a
  // Desappear give 25 hides.
  const Case cases[] = {
      {"complete, with events of its own", {Animation("JP_EN", 24, R"({"name": "Flash", "time": 3.5})"), kr, tw},
       nullptr},
      {"no Korean story", {jp, tw}, "has no animation KR"},
      {"a caption short", {jp, Animation("KR", 23), tw}, "the animation KR of the rig"},
      {"a caption too many", {jp, kr, Animation("TW_CN", 25)}, "the animation TW_CN of the rig"},
      {"a caption never hidden", {Animation("JP_EN", 23, R"({"name": "Appear", "time": 59})"), kr, tw},
       "the animation JP_EN of the rig"},
      {"hidden before shown", {Animation("JP_EN", 24, R"({"name": "Desappear", "time": 59.5})"), kr, tw},
       "the animation JP_EN of the rig"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto problems = CheckWith(c.animations);
    if (!c.problem) {
      EXPECT_TRUE(problems.empty()) << problems.front();
      continue;
    }
    // Ends the test unless there is exactly one problem: front() needs an element, and one wrong
    // animation must not set off further messages.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems.front().find(c.problem), std::string::npos) << problems.front();
  }
  // With its folder gone, the check must report one problem rather than throw or pass.
  fs::remove_all(dataDir / "prologuecheck");
  const auto missing = PrologueRig::Check(dataDir / "prologuecheck");
  ASSERT_EQ(missing.size(), 1u);
  EXPECT_NE(missing.front().find("is missing or unreadable"), std::string::npos);
}

}  // namespace
}  // namespace orvane_test
