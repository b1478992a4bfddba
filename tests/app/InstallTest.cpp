// An installed copy runs from its prefix alone: its programs find the packaged data and
// the default settings relative to their own folder, wherever the prefix is moved.
#include "ProgramsFixture.h"

namespace programs_test {
namespace {

TEST_F(ProgramsTest, AnInstalledTreeRunsWithoutTheSourceTree) {
  const fs::path installed = home_ / "installed";
  const Outcome install = Run(Quote(ORVANE_CMAKE_COMMAND) + " --install " + Quote(ORVANE_BINARY_DIR) + " --prefix " +
                              Quote(installed.string()));
  ASSERT_EQ(install.code, 0) << install.out << install.err;
  // Moved after installing: nothing may point back at the install path or the sources.
  const fs::path prefix = home_ / "moved";
  fs::rename(installed, prefix);
  for (const char* part : {"bin/orvane", "bin/savetool", "bin/mastertool", "bin/clocktool",
                           "share/orvane/config/settings.json", "share/orvane/data/master", "share/orvane/data/l10n"})
    EXPECT_TRUE(fs::exists(prefix / part)) << part;

  // Its own settings are the ones read.
  const fs::path settings = prefix / "share/orvane/config/settings.json";
  std::string text = ReadText(settings);
  const size_t at = text.find("\"version\": \"1.0.0\"");
  ASSERT_NE(at, std::string::npos);
  text.replace(at, std::string("\"version\": \"1.0.0\"").size(), "\"version\": \"1.0.0-installed\"");
  std::ofstream(settings, std::ios::trunc) << text;
  const Outcome version = Run(Quote((prefix / "bin/orvane").string()) + " --version");
  EXPECT_EQ(version.out, "orvane 1.0.0-installed\n") << version.err;

  const Outcome game = Run(Quote((prefix / "bin/orvane").string()) + " --headless --frames 60 --data-dir " +
                           Quote((home_ / "saves").string()));
  EXPECT_EQ(game.code, 0) << game.err;
  EXPECT_NE(game.out.find("for 60 frames"), std::string::npos) << game.out;
  EXPECT_EQ(game.err, "");

  // An installed copy has no debug menu, whatever the build had.
  const Outcome debug = Run(Quote((prefix / "bin/orvane").string()) + " --headless --frames 1 --scene DebugTop");
  EXPECT_EQ(debug.code, 2);
  EXPECT_NE(debug.err.find("--scene: no scene DebugTop"), std::string::npos) << debug.err;

  const Outcome master = Run(Quote((prefix / "bin/mastertool").string()) + " check");
  EXPECT_EQ(master.code, 0) << master.out << master.err;
  EXPECT_NE(master.out.find("0 problem(s)"), std::string::npos) << master.out;

  const Outcome clock = Run(Quote((prefix / "bin/clocktool").string()) + " --time 1700000000");
  EXPECT_EQ(clock.code, 0) << clock.err;
  EXPECT_NE(clock.out.find("확인"), std::string::npos) << clock.out;

  // Without its settings file the installed game says what is missing instead of
  // looking elsewhere.
  fs::remove(settings);
  const Outcome bare = Run(Quote((prefix / "bin/orvane").string()) + " --headless --frames 1");
  EXPECT_EQ(bare.code, 2);
  EXPECT_NE(bare.err.find("no settings file at " + settings.string()), std::string::npos) << bare.err;
  EXPECT_NE(bare.err.find("secrets.save_data_password, secrets.stamp_word"), std::string::npos) << bare.err;
}

}  // namespace
}  // namespace programs_test
