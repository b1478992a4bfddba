// --scene: a development scene runs offline without the session's dialogs; the game
// scene leads to the title, which without a server shows one dialog for its one failure.
#include "app/ProgramsFixture.h"

namespace programs_test {
namespace {

class DevelopmentSceneTest : public ProgramsTest {};

#if defined(ORVANE_DEBUG_MENU)
constexpr bool kDebugMenu = true;
#else
constexpr bool kDebugMenu = false;
#endif

TEST_F(DevelopmentSceneTest, ScenesWithoutAServerShowNoStackOfDialogs) {
  struct Case {
    const char* scene;
    std::vector<std::string> dialogs;
    // The scenes the run went through.
    const char* ran;
  };
  // The game scene without the title's master data goes back to the title.
  const std::vector<Case> cases = {
      {"TextCheck", {}, "TextCheck"},
      {"SkillText", {}, "SkillText"},
      {"ListCheck", {}, "ListCheck"},
      {"ComradeDirections", {}, "ComradeDirections"},
      {"GameScene", {"StandardCommonDialog"}, "GameScene, GameLoading"},
  };
  fs::create_directories(home_ / "save");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    // Nothing listens on the port the packaged settings name.
    const Outcome game = Run(Quote(Built("orvane").string()) + " --headless --frames 300 --ui-dump --scene " + c.scene +
                             " --data-dir " + Quote((home_ / "save").string()));
    ASSERT_EQ(game.code, 0) << game.err;
    EXPECT_NE(game.out.find(std::string("orvane: scenes run: ") + c.ran + "\n"), std::string::npos) << game.out;
    EXPECT_EQ(OpenDialogs(game.out), c.dialogs) << game.out;
  }
}

TEST_F(DevelopmentSceneTest, AnUnknownSceneIsRefusedWithTheRegisteredOnes) {
  const Outcome game = Run(Quote(Built("orvane").string()) + " --headless --frames 1 --scene Nowhere");
  EXPECT_EQ(game.code, 2);
  EXPECT_NE(game.err.find("no scene Nowhere (the scenes: Splash, Prologue, ResourceCheck, GameScene, GameLoading, "
                          "TextCheck, SkillText, ListCheck, UiGallery, ComradeDirections" +
                          std::string(kDebugMenu ? ", DebugTop)" : ")")),
            std::string::npos)
      << game.err;
}

// The debug menu is a scene of a development build run from its build folder only.
TEST_F(DevelopmentSceneTest, TheDebugMenuIsThereOnlyInABuildWithIt) {
  const Outcome game = Run(Quote(Built("orvane").string()) + " --headless --frames 60 --ui-dump --scene DebugTop" +
                           " --data-dir " + Quote((home_ / "save").string()));
  if (!kDebugMenu) {
    EXPECT_EQ(game.code, 2);
    EXPECT_NE(game.err.find("--scene: no scene DebugTop"), std::string::npos) << game.err;
    return;
  }
  ASSERT_EQ(game.code, 0) << game.err;
  EXPECT_NE(game.out.find("orvane: scenes run: DebugTop\n"), std::string::npos) << game.out;
  EXPECT_NE(game.out.find("DebugTopCanvas/changeSaveDataButton "), std::string::npos) << game.out;
}

// The costume mission step of UI scripts comes with the debug menu: there it takes
// statetool's words and refuses others; a release build does not know it.
TEST_F(DevelopmentSceneTest, TheCostumeMissionStepIsThereOnlyInABuildWithTheDebugMenu) {
  fs::create_directories(home_ / "mission");
  struct Case {
    const char* line;
    int debugCode;
    const char* debugSays;
  } cases[] = {{"set-mission 8 7 4102444800 800799", 0, " done after "},
               {"set-mission 8 seven 4102444800 800799", 1, ":1: usage: set-mission TYPE TOKEN END REWARD"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const fs::path script = home_ / "mission.txt";
    std::ofstream(script) << c.line << '\n';
    // Frames enough for the app root's first time request to end: a game stopped with it
    // still in flight leaves its reply chain behind, which the leak checker reports.
    const Outcome game = Run(Quote(Built("orvane").string()) + " --headless --frames 300 --scene TextCheck --ui-script " +
                             Quote(script.string()) + " --data-dir " + Quote((home_ / "mission").string()));
    if (!kDebugMenu) {
      EXPECT_EQ(game.code, 2);
      EXPECT_NE(game.err.find("line 1: no step 'set-mission'"), std::string::npos) << game.err;
      continue;
    }
    EXPECT_EQ(game.code, c.debugCode) << game.out << game.err;
    EXPECT_NE((game.out + game.err).find(c.debugSays), std::string::npos) << game.out << game.err;
  }
}

// The lists' scene runs its script: the grid's jump, the carousel's glide, the drop into
// an open slot and the refusal of a locked one, the reveal and its skip.
TEST_F(DevelopmentSceneTest, TheListCheckScriptPasses) {
  fs::create_directories(home_ / "lists");
  const fs::path script = fs::path(ORVANE_SOURCE_DIR) / "tools" / "ui-scripts" / "list-check.txt";
  const Outcome game = Run(Quote(Built("orvane").string()) + " --headless --frames 3000 --scene ListCheck --ui-script " +
                           Quote(script.string()) + " --data-dir " + Quote((home_ / "lists").string()));
  ASSERT_EQ(game.code, 0) << game.err;
  EXPECT_NE(game.out.find("ui script " + script.string() + " done"), std::string::npos) << game.out;
}

// The comrade directions' scene plays both directions by taps over a copy of the
// folder's state: no save file is written into the folder itself.
TEST_F(DevelopmentSceneTest, TheComradeDirectionsScriptPassesAndWritesNoSave) {
  const fs::path data = home_ / "directions";
  fs::create_directories(data);
  const fs::path script = fs::path(ORVANE_SOURCE_DIR) / "tools" / "ui-scripts" / "comrade-directions.txt";
  const Outcome game = Run(Quote(Built("orvane").string()) + " --headless --frames 1 --scene ComradeDirections --ui-script " +
                           Quote(script.string()) + " --data-dir " + Quote(data.string()));
  ASSERT_EQ(game.code, 0) << game.out << game.err;
  EXPECT_NE(game.out.find("ui script " + script.string() + " done"), std::string::npos) << game.out;
  for (const fs::directory_entry& entry : fs::directory_iterator(data)) {
    const std::string name = entry.path().filename().string();
    EXPECT_FALSE(name.size() == 32 && name.find_first_not_of("0123456789abcdef") == std::string::npos)
        << "a save file was written: " << name;
  }
}

}  // namespace
}  // namespace programs_test
