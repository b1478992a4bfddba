// --scene: a development scene runs offline without the session's dialogs; the game
// scene leads to the title, which without a server shows one dialog for its one failure.
#include "app/ProgramsFixture.h"

namespace programs_test {
namespace {

class DevelopmentSceneTest : public ProgramsTest {};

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
                          "TextCheck, SkillText, UiGallery)"),
            std::string::npos)
      << game.err;
}

}  // namespace
}  // namespace programs_test
