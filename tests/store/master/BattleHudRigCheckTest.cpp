// The data check of the battle HUD's rigs and animator controllers: the packaged set
// passes; a copy lacking an animation, bone, state or event the HUD reads is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/config/Settings.h"
#include "store/master/BattleHudRigCheck.h"
#include "support/TestBed.h"

namespace orvane_test {
namespace {

namespace fs = std::filesystem;
namespace HudRig = Orvane::Data::BattleHudRig;

// Checks that the rig and controller check accepts the packaged files and names the problem when
// one of them is damaged. CheckWith copies the files the check reads into a scratch folder, passes
// one of them through an edit and returns the list of problems found. Read and Replace supply the
// text handling for that. The packaged files themselves are not touched, so each case starts again
// from the same content.
std::string Read(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Changes the first match only. A text that is not found fails the test, since an edit that did
// nothing would prove nothing; the assertion leaves just this function, so the caller goes on with
// the unedited text.
void Replace(std::string& text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  text.replace(at, from.size(), to);
}

class BattleHudRigCheck : public TestBed {
 protected:
  // The packaged rigs and controllers the check reads, copied, one file edited.
  std::vector<std::string> CheckWith(const std::string& relative, const std::function<void(std::string&)>& edit) {
    const fs::path from = platform::config::PackagedDataDir();
    const fs::path dir = dataDir / "hudcheck";
    // Clears the copy of the previous call, so no earlier edit can reach this check.
    fs::remove_all(dir);
    std::vector<std::string> files;
    const std::string bundle = "Assets/AssetBundle/";
    // The rig keys carry the bundle prefix, which is cut off and replaced by the assets/ folder. A
    // key shorter than the prefix would make substr throw.
    for (const auto& rig : HudRig::Rigs()) files.push_back("assets/" + std::string(rig.key).substr(bundle.size()));
    for (const auto& c : HudRig::Controllers()) files.push_back("ui/animators/" + std::string(c.name) + ".json");
    for (const auto& file : files) {
      fs::create_directories((dir / file).parent_path());
      std::string text = Read(from / file);
      // The path must match a listed file exactly. An empty path matches none, so the empty
      // function passed with it is never called.
      if (relative == file) edit(text);
      // The temporary stream closes at the end of this statement, so the file is complete before
      // the check opens it.
      std::ofstream(dir / file) << text;
    }
    return HudRig::Check(dir);
  }
};

TEST_F(BattleHudRigCheck, ThePackagedRigsAndControllersCarryWhatTheHudReads) {
  for (const auto& problem : HudRig::Check(platform::config::PackagedDataDir())) ADD_FAILURE() << problem;
  // The unedited copy must pass as well: this shows that the copied files are enough for the
  // check, so a refusal in the next test comes from its edit.
  EXPECT_TRUE(CheckWith("", {}).empty());
}

TEST_F(BattleHudRigCheck, APlaceholderLackingWhatTheHudReadsIsRefused) {
  struct Case {
    const char* file;
    std::string from, to;
    const char* problem;
  };
  // The search texts must match the packaged files to the space and line break, above all the one
  // that cuts out a whole animation. The first case adds an unknown field and must pass. In the
  // TimeUpAnimation case the clip keeps its name and only the state is renamed, which is still
  // refused.
  const Case cases[] = {
      {"assets/UIEffect/StageFade/StageFade_RigData.asset", "\"name\": \"LeftIn\"", "\"name\": \"LeftIn\", \"x\": 1",
       nullptr},
      {"assets/UIEffect/StageFade/StageFade_RigData.asset", R"(},
   {
    "duration": 0.4,
    "name": "LeftIn"
   })", "}", "has 5 animations where 6"},
      {"assets/UIEffect/BossAppearanceDirection/BossAppearanceDirection_RigData.asset", "\"name\": \"Box7\"",
       "\"name\": \"Box77\"", "no bone \"Box7\""},
      {"assets/UIEffect/BossAppearanceDirection/BossAppearanceDirection_RigData.asset", "\"name\": \"animation\"",
       "\"name\": \"Appear\"", "no animation \"animation\""},
      {"ui/animators/TimeUpAnimation.json", R"({"name": "TimeUpAnimation"}]})", R"({"name": "Shown", "clip": "TimeUpAnimation"}]})",
       "no state \"TimeUpAnimation\""},
      {"ui/animators/BossAppearanceDirection.json", "\"function\": \"EnemyAttackAnimation\"",
       "\"function\": \"EnemyAttack\"", "calls no \"EnemyAttackAnimation\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    const auto problems = CheckWith(c.file, [&](std::string& text) { Replace(text, c.from, c.to); });
    if (c.problem == nullptr) {
      EXPECT_TRUE(problems.empty());
      continue;
    }
    // One edit must give exactly one problem; stopping here also protects the access to
    // problems[0] from an empty list.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
  }
}

}  // namespace
}  // namespace orvane_test
