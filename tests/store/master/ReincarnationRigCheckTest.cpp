// The data check of the reincarnation direction's rigs: the packaged ones pass; a
// direction rig short of an event a sequence indexes, or a hero rig without its idle
// animation or one of its material's colours, is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/config/Settings.h"
#include "store/master/ReincarnationRigCheck.h"
#include "support/TestBed.h"

namespace orvane_test {
namespace {

namespace fs = std::filesystem;
namespace Rig = Orvane::Data::ReincarnationRig;

// Builds the inside of an events array, without its brackets, which CheckWith adds. The counts
// come in the order of the add calls below, and the clock runs on by half a second across names:
// 2, 4, 3, 2, 1 gives 12 events from 0 to 5.5 seconds.
std::string Events(int screen, int cat, int backLight, int appear, int complete) {
  std::string out;
  float time = 0;
  const auto add = [&](const char* name, int count) {
    for (int i = 0; i < count; ++i) {
      // The comma goes in front of an object and depends on whether anything was written yet, so a
      // name with count 0 leaves no stray comma behind.
      out += (out.empty() ? "" : ", ") + std::string("{\"name\": \"") + name + "\", \"time\": " + std::to_string(time);
      out += "}";
      time += 0.5f;
    }
  };
  add("Screen", screen);
  add("Cat", cat);
  add("BackLight", backLight);
  add("Appear", appear);
  add("Reincarnation", complete);
  return out;
}

class ReincarnationRigCheck : public TestBed {
 protected:
  // Writes a direction rig and a hero rig below a folder of its own and returns what the check
  // says about them. The events and colours are pasted into the JSON as they are, so they must be
  // valid fragments without their outer brackets. A later call truncates the same two files, so
  // nothing of an earlier case stays.
  std::vector<std::string> CheckWith(const std::string& events, const std::string& heroAnimation,
                                     const std::string& colors) {
    const fs::path dir = dataDir / "reincarnationcheck";
    fs::create_directories(dir / "assets" / "UIEffect" / "ReincarnationDirection");
    fs::create_directories(dir / "assets" / "UIEffect" / "ReincarnationHero");
    // The stream is a temporary: it is flushed and closed at the end of the statement, so the file
    // is complete before the check reads it.
    std::ofstream(dir / "assets" / "UIEffect" / "ReincarnationDirection" / "ReincarnationDirection_RigData.asset")
        << R"({"name": "ReincarnationDirection", "skeleton": {"bones": [{"name": "root"}], "animations": [)"
        << R"({"name": "animation", "duration": 8, "events": [)" << events << "]}]}}";
    std::ofstream(dir / "assets" / "UIEffect" / "ReincarnationHero" / "ReincarnationHero_RigData.asset")
        << R"({"name": "ReincarnationHero", "atlases": [{"name": "A", "text": "A.png\nsize: 4,4\n", "materials": [)"
        << R"({"name": "M", "texture": {"name": "T", "width": 4, "height": 4, "color": "FFFFFFFF"}, "colors": {)"
        << colors << R"(}}]}], "skeleton": {"bones": [{"name": "root"}], "animations": [{"name": ")" << heroAnimation
        << R"(", "duration": 1}]}})";
    return Rig::Check(dir);
  }
};

TEST_F(ReincarnationRigCheck, ThePackagedRigsCarryEveryEventAndColour) {
  // Reports one failure per problem, so a single run lists everything wrong with the packaged
  // rigs.
  for (const auto& problem : Rig::Check(platform::config::PackagedDataDir())) ADD_FAILURE() << problem;
}

TEST_F(ReincarnationRigCheck, ARigShortOfAnEventAnAnimationOrAColourIsRefused) {
  const std::string colors = R"("_Black": "000000FF", "_Color": "FFFFFFFF")";
  struct Case {
    const char* what;
    std::string events, hero, colors;
    const char* problem;  // nullptr: none
  };
  // The refused cases differ from the complete one in a single value, so the one problem expected
  // can only come from that value.
  const Case cases[] = {
      {"complete", Events(2, 4, 3, 2, 1), "Wait", colors, nullptr},
      {"one Screen", Events(1, 4, 3, 2, 1), "Wait", colors, "1 \"Screen\" events where 2"},
      {"three Cat", Events(2, 3, 3, 2, 1), "Wait", colors, "3 \"Cat\" events where 4"},
      {"two BackLight", Events(2, 4, 2, 2, 1), "Wait", colors, "2 \"BackLight\" events where 3"},
      {"one Appear", Events(2, 4, 3, 1, 1), "Wait", colors, "1 \"Appear\" events where 2"},
      {"no caption event", Events(2, 4, 3, 2, 0), "Wait", colors, "0 \"Reincarnation\" events where 1"},
      {"no idle", Events(2, 4, 3, 2, 1), "Idle", colors, "no animation \"Wait\""},
      {"no black", Events(2, 4, 3, 2, 1), "Wait", R"("_Color": "FFFFFFFF")", "no colour \"_Black\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto problems = CheckWith(c.events, c.hero, c.colors);
    if (c.problem == nullptr) {
      EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front());
      continue;
    }
    // One defect must give one problem, without follow-up reports. The assertion also guards
    // front() below, which is undefined on an empty vector.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems.front().find(c.problem), std::string::npos) << problems.front();
  }
}

}  // namespace
}  // namespace orvane_test
