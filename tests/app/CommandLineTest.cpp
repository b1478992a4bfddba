// The game and the tools as a user meets them: one way to ask for help and the version,
// one exit code for a bad command line or bad settings, messages that name what is
// wrong and never a secret.
#include <regex>
#include <vector>

#include "ProgramsFixture.h"

namespace programs_test {
namespace {

TEST_F(ProgramsTest, BadCommandLinesAndSettingsNameTheProblemAndExitTwo) {
  std::ofstream(home_ / "syntax.json") << "{\n  \"app\": {\"version\": \"1\",, }\n}\n";
  // Valid JSON that lacks the secrets: the game names both missing keys in one message.
  std::ofstream(home_ / "nosecrets.json") << R"({"app": {"version": "1"}})";
  struct Case {
    const char* program;
    std::string args;
    std::string env;
    const char* message;  // part of stderr
    bool usage;           // the usage follows the message
  };
  // The usage follows when the command line itself is malformed and stays away when a well-formed
  // option or a variable carries a bad setting: --log-level loud shows it, ORVANE_LOG_LEVEL=loud
  // does not. Rows with s3cr3t-token put a secret where a slip would leave it, so the message may
  // give an option's name or a position, as in argument 2, but not the text. Among the numbers,
  // 1e3 is refused although 1000 would be in range, and the twenty-digit time is larger than 64
  // bits can hold.
  const std::vector<Case> cases = {
      {"orvane", "--set app.target_frame_rate=abc", "",
       "app.target_frame_rate = \"abc\" (from --set): expected a whole number from 1 to 1000", false},
      {"orvane", "--set app.fixed_step_seconds=-1", "", "app.fixed_step_seconds = \"-1\" (from --set)", false},
      {"orvane", "--set app.fixed_step_seconds=0", "", "expected a number from 0.001 to 1", false},
      {"orvane", "--headless --frames 1", "ORVANE_APP_TARGET_FRAME_RATE=zzz",
       "(from environment variable ORVANE_APP_TARGET_FRAME_RATE)", false},
      {"orvane", "--set nosuch.key=1", "", "unknown setting nosuch.key (from --set)", false},
      {"orvane", "--sett=secrets.save_data_password=s3cr3t-token", "", "unknown option --sett=... (value not shown)", true},
      {"orvane", "--sett secrets.save_data_password=s3cr3t-token", "", "unexpected argument 2 (text not shown)", true},
      {"orvane", "--set secrets.save_data_password s3cr3t-token", "", "--set: expects key=value", true},
      {"orvane", "--headless=s3cr3t-token", "", "--headless", true},
      {"orvane", "--frames=s3cr3t-token", "", "--frames: expected a whole number", true},
      {"orvane", "--settings syntax.json", "", "settings file syntax.json: parse error at line 2, column", false},
      {"orvane", "--settings nosecrets.json", "",
       "settings file nosecrets.json has no value for secrets.save_data_password, secrets.stamp_word", false},
      {"orvane", "--settings missing.json", "", "cannot read the settings file missing.json: No such file", false},
      {"orvane", "--headless --frames 1", "ORVANE_SETTINGS=missing.json", "cannot read the settings file missing.json", false},
      {"orvane", "--settings", "", "--settings", true},
      {"orvane", "--frames -1", "", "--frames: expected a whole number of at least 0", true},
      {"orvane", "--simulate 0", "", "--simulate: expected a number between 1 and 31,536,000 seconds", true},
      {"orvane", "--simulate nan", "", "--simulate: expected a number between 1", true},
      {"orvane", "--simulate inf", "", "--simulate: expected a number between 1", true},
      {"orvane", "--simulate 10s", "", "--simulate: expected a number between 1", true},
      {"orvane", "--simulate 1e3", "", "--simulate: expected a number between 1", true},
      {"orvane", "--simulate 60 --challenge-boss -nan", "", "--challenge-boss: expected a number between 0", true},
      {"mastertool", "stage 0", "", "ID: expected a whole number between 1 and 2,147,483,647", true},
      {"orvane", "--frames 10x", "", "--frames: expected a whole number", true},
      {"orvane", "--log-level loud", "", "--log-level: expected debug, info, warning", true},
      {"orvane", "", "ORVANE_LOG_LEVEL=loud", "ORVANE_LOG_LEVEL = \"loud\" is not a log level", false},
      {"clocktool", "--time 99999999999999999999", "", "--time: expected a whole number between 0 and 253,402,300,799", true},
      {"clocktool", "--time 12.5", "", "--time: expected a whole number", true},
      {"mastertool", "chekc", "", "unexpected argument 'chekc'", true},
      {"mastertool", "check /nonexistent", "", "Directory does not exist", true},
      {"savetool", "", "", "a command is needed: list, dump or check", true},
      {"savetool", "list", "", "DATA-DIR is required", true},
      {"savetool", "dump . nokind", "", "unknown save file kind 'nokind'", true},
      {"savetool", "--settings nosecrets.json list .", "", "has no value for secrets.save_data_password", false},
  };
  for (const auto& c : cases) {
    const Outcome o = Run(c.env + " " + Quote(Built(c.program).string()) + " " + c.args);
    const std::string what = std::string(c.program) + " " + c.args + " [" + c.env + "]";
    EXPECT_EQ(o.code, 2) << what << "\n" << o.err;
    // rfind from position 0 can match only at the start, so the program's name has to open the
    // message.
    EXPECT_EQ(o.err.rfind(std::string(c.program) + ": ", 0), 0u) << what << "\n" << o.err;
    EXPECT_NE(o.err.find(c.message), std::string::npos) << what << "\n" << o.err;
    // Compared in both directions: a usage text that is missing and one that should not be there
    // both fail.
    EXPECT_EQ(o.err.find("Usage:") != std::string::npos, c.usage) << what << "\n" << o.err;
    EXPECT_EQ(o.err.find("s3cr3t-token"), std::string::npos) << what << "\n" << o.err;
    EXPECT_EQ(o.out.find("ran scene"), std::string::npos) << what;
  }
}

TEST_F(ProgramsTest, EveryProgramAnswersHelpAndVersion) {
  for (const char* program : {"orvane", "savetool", "mastertool", "clocktool"}) {
    const Outcome help = Run(Quote(Built(program).string()) + " --help");
    EXPECT_EQ(help.code, 0) << program << "\n" << help.err;
    EXPECT_NE(help.out.find(std::string("Usage: ") + program), std::string::npos) << program << "\n" << help.out;
    EXPECT_NE(help.out.find("--log-level"), std::string::npos) << program;
    const Outcome version = Run(Quote(Built(program).string()) + " --version");
    EXPECT_EQ(version.code, 0) << program << "\n" << version.err;
    // A fixed text, so it has to change together with app.version in the packaged settings, which
    // CommonOptionsTest compares with the same output.
    EXPECT_EQ(version.out, std::string(program) + " 1.0.0\n");
  }
  const Outcome sub = Run(Quote(Built("mastertool").string()) + " check --help");
  EXPECT_EQ(sub.code, 0);
  EXPECT_NE(sub.out.find("Usage: mastertool check"), std::string::npos) << sub.out;
}

// The game stops before its first frame, with the folder and the system's reason once.
void ExpectRefusedDataFolder(const Outcome& o, const fs::path& folder, const std::string& reason) {
  // Code 1 marks a folder the system refuses; 2 stays for bad command lines and settings, even
  // when the folder's path came from a setting.
  EXPECT_EQ(o.code, 1) << folder << "\n" << o.err;
  EXPECT_NE(o.err.find("orvane: the data folder " + folder.string() + " " + reason), std::string::npos) << o.err;
  // Counting the bare path rather than the whole message also catches a second report of the same
  // failure in other words.
  EXPECT_EQ(Count(o.err, folder.string()), 1u) << o.err;
  EXPECT_EQ(o.out.find("ran scene"), std::string::npos) << o.out;
}

TEST_F(ProgramsTest, AnImpossibleDataFolderStopsTheGameOnceWithTheReason) {
  // A directory cannot be made below a regular file, and that holds for root too, so this test
  // needs no skip.
  std::ofstream(home_ / "a-file") << "x";
  const fs::path folder = home_ / "a-file" / "saves";
  ExpectRefusedDataFolder(
      Run(Quote(Built("orvane").string()) + " --headless --frames 5 --data-dir " + Quote(folder.string())), folder,
      "cannot be created: Not a directory");
  // The same from the settings instead of the command line.
  ExpectRefusedDataFolder(
      Run(Quote(Built("orvane").string()) + " --headless --frames 5 --set " + Quote("app.data_dir=" + folder.string())),
      folder, "cannot be created: Not a directory");
}

TEST_F(ProgramsTest, AReadOnlyDataFolderStopsTheGameOnceWithTheReason) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  const fs::path readOnly = home_ / "read-only";
  fs::create_directories(readOnly);
  // Without the write bit the folder can still be entered and listed, but nothing can be made in
  // it.
  fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
  // The two reasons differ by what exists: the read-only folder itself is there and fails on
  // writing, while saves is not and fails on being created.
  for (const auto& [folder, reason] : {std::pair{readOnly, "cannot be written: Permission denied"},
                                       std::pair{readOnly / "saves", "cannot be created: Permission denied"}}) {
    ExpectRefusedDataFolder(
        Run(Quote(Built("orvane").string()) + " --headless --frames 5 --data-dir " + Quote(folder.string())), folder,
        reason);
  }
}

TEST_F(ProgramsTest, LogLinesCarryATimeAndALevelAndWarningsAreTheDefault) {
  const std::string game = Quote(Built("orvane").string()) + " --headless --frames 3 --data-dir " + Quote((home_ / "d").string());
  const Outcome quiet = Run(game);
  EXPECT_EQ(quiet.code, 0) << quiet.err;
  EXPECT_EQ(quiet.err.find("[Debug]"), std::string::npos) << quiet.err;
  EXPECT_EQ(quiet.err.find("[Info]"), std::string::npos) << quiet.err;

  // The tag must be followed by a space and a visible character, so a line with a time and a level
  // but no message does not count.
  const std::regex line(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} \[Debug\] \S)");
  for (const std::string& ask : {std::string(" -vv"), std::string(" --log-level debug")}) {
    const Outcome o = Run(game + ask);
    EXPECT_EQ(o.code, 0) << o.err;
    std::istringstream lines(o.err);
    bool debug = false;
    // The log is split into lines so that the pattern's ^ stands for the start of each one. A
    // single matching line is enough; other lines may have another shape.
    for (std::string l; std::getline(lines, l);) debug = debug || std::regex_search(l, line);
    EXPECT_TRUE(debug) << ask << "\n" << o.err;
  }
  const Outcome fromEnvironment = Run(game, "ORVANE_LOG_LEVEL=debug");
  EXPECT_NE(fromEnvironment.err.find("[Debug]"), std::string::npos) << fromEnvironment.err;
}

TEST_F(ProgramsTest, AHeadlessRunWithoutAFrameCountSaysHowItEndsAndSumsUpWhenInterrupted) {
  // Interrupted once it says it runs (its handler is in place by then), however slowly
  // a loaded machine starts it; the kill is the fallback if it never says so. The pause
  // after that lands in the splash's two seconds: a loaded machine can take more than
  // a fifth of one for the first scene before it.
  const std::string err = Quote((home_ / "game-err.txt").string());
  // The script sits in double quotes, so a backslash before each $ leaves the variables to the
  // inner sh. The game runs in the background with its stderr in a file, which the loop polls up
  // to 600 times at 0.05 seconds, about 30 seconds in all. After the interrupt, wait fetches the
  // game's own exit code into s, the log is copied back to stderr for the checks below, and sh
  // exits with s.
  const Outcome o = Run("sh -c \"" + Quote(Built("orvane").string()) + " --headless --data-dir " +
                        Quote((home_ / "d").string()) + " 2>" + err +
                        " & pid=\\$!; n=0; until grep -q 'until interrupted' " + err +
                        " 2>/dev/null || [ \\$n -ge 600 ]; do sleep 0.05; n=\\$((n+1)); done; sleep 0.7; "
                        "kill -INT \\$pid; wait \\$pid; s=\\$?; cat " + err + " >&2; exit \\$s\"");
  EXPECT_EQ(o.code, 0) << o.err;
  EXPECT_EQ(Count(o.err, "until interrupted (Ctrl-C)"), 1u) << o.err;
  EXPECT_NE(o.out.find("orvane: ran scene Splash for "), std::string::npos) << o.out;
}

TEST_F(ProgramsTest, TheSplashHandsOverToTheTitleAfterAboutTwoSeconds) {
  // The line break in the expected text closes the list, so the run of 60 frames fails if
  // GameLoading was already reached. 600 frames leave room for the handover without pinning its
  // exact frame.
  struct Case {
    int frames;
    const char* scenes;
  } cases[] = {{60, "orvane: scenes run: Splash\n"}, {600, "orvane: scenes run: Splash, GameLoading\n"}};
  for (const Case& c : cases) {
    const Outcome o = Run(Quote(Built("orvane").string()) + " --headless --frames " + std::to_string(c.frames) +
                          " --data-dir " + Quote((home_ / "d").string()));
    EXPECT_EQ(o.code, 0) << o.err;
    EXPECT_NE(o.out.find(c.scenes), std::string::npos) << c.frames << "\n" << o.out;
  }
}

TEST_F(ProgramsTest, SceneOpensANamedSceneInsteadOfTheSplash) {
  const std::string game = Quote(Built("orvane").string()) + " --headless --frames 30 --data-dir " +
                           Quote((home_ / "d").string());
  // The game scene without the title's master data goes on to the title.
  for (const auto& [scene, ran] : {std::pair{"TextCheck", "TextCheck"}, std::pair{"SkillText", "SkillText"},
                                   std::pair{"GameScene", "GameScene, GameLoading"}}) {
    const Outcome o = Run(game + " --scene " + scene);
    EXPECT_EQ(o.code, 0) << o.err;
    EXPECT_NE(o.out.find(std::string("orvane: scenes run: ") + ran + "\n"), std::string::npos) << o.out;
  }
  const Outcome bad = Run(game + " --scene FirstScene");
  EXPECT_EQ(bad.code, 2);
  // Only the start of the scene list is compared, so scenes can be added after Splash without
  // touching this test.
  EXPECT_NE(bad.err.find("--scene: no scene FirstScene (the scenes: Splash, "), std::string::npos) << bad.err;
  EXPECT_EQ(bad.out.find("ran scene"), std::string::npos) << "nothing ran";
}

TEST_F(ProgramsTest, ASecondLaunchHandsItsLinkToTheRunningGameAndEnds) {
  const std::string game = Quote(Built("orvane").string());
  const std::string data = Quote((home_ / "d").string());
  const std::string err = Quote((home_ / "first-err.txt").string());
  // Both launches get the same data folder. The second starts after the first says it is running,
  // and its exit code is the one kept in s1; the pause before the interrupt gives the first game
  // time to take the link and log it. The first runs with -v because by default the log stops at
  // warnings.
  const Outcome o = Run("sh -c \"" + game + " --headless -v --data-dir " + data + " 2>" + err +
                        " & pid=\\$!; n=0; until grep -q 'until interrupted' " + err +
                        " 2>/dev/null || [ \\$n -ge 600 ]; do sleep 0.05; n=\\$((n+1)); done; " + game +
                        " --headless --frames 1 --data-dir " + data + " --open-url 'mellowfinch://oauth2?code=c1'; s1=\\$?; sleep 0.3; "
                        "kill -INT \\$pid; wait \\$pid; cat " + err + " >&2; exit \\$s1\"");
  EXPECT_EQ(o.code, 0) << o.out << o.err;
  EXPECT_NE(o.out.find("orvane: the link went to the running game"), std::string::npos) << o.out;
  EXPECT_NE(o.err.find("a link from a second launch arrived"), std::string::npos) << o.err;
  EXPECT_EQ(o.err.find("code=c1"), std::string::npos) << "the link is never logged";
  // Both launches write to the same output, and the interrupted first one prints its own summary,
  // so a count of 1 leaves none for the second.
  EXPECT_EQ(Count(o.out, "scenes run:"), 1u) << "the second launch ran no frames";
}

TEST_F(ProgramsTest, RegisterUrlSchemeWritesTheEntryAndMakesItTheHandler) {
  // A stand-in xdg-mime records what it was asked.
  fs::create_directories(home_ / "bin");
  const fs::path fake = home_ / "bin" / "xdg-mime";
  // The script writes its arguments to asked.txt beside itself, replacing what was there, so the
  // last check reads the words of the latest call.
  std::ofstream(fake) << "#!/bin/sh\necho \"$@\" > \"$(dirname \"$0\")/asked.txt\"\n";
  fs::permissions(fake, fs::perms::owner_all);
  const std::string env = "PATH=" + Quote((home_ / "bin").string()) + ":/usr/bin:/bin XDG_CONFIG_HOME=" +
                          Quote((home_ / "config").string());
  const Outcome o = Run(Quote(Built("orvane").string()) + " --register-url-scheme", env);
  EXPECT_EQ(o.code, 0) << o.err;
  const std::string entry = ReadText(home_ / "xdg" / "applications" / "orvane-url.desktop");
  EXPECT_NE(entry.find("MimeType=x-scheme-handler/mellowfinch;"), std::string::npos) << entry;
  // canonical gives an absolute path with symbolic links resolved, which works from whatever
  // folder the desktop starts the entry in. The launcher puts the opened link in place of %u.
  EXPECT_NE(entry.find("Exec=\"" + fs::canonical(Built("orvane")).string() + "\" --open-url %u"), std::string::npos)
      << entry;
  EXPECT_EQ(ReadText(home_ / "bin" / "asked.txt"), "default orvane-url.desktop x-scheme-handler/mellowfinch\n");
}

TEST_F(ProgramsTest, TheUiDumpFollowsTheLastFrame) {
  const Outcome o = Run(Quote(Built("orvane").string()) + " --headless --frames 3 --ui-dump --data-dir " +
                        Quote((home_ / "saves").string()));
  EXPECT_EQ(o.code, 0) << o.err;
  const size_t dump = o.out.find("orvane: ui tree after frame 3\n");
  // Fatal, because the comparison below needs a real position: the dump has to come before the
  // closing summary.
  ASSERT_NE(dump, std::string::npos) << o.out;
  EXPECT_LT(dump, o.out.find("ran scene")) << o.out;
}

}  // namespace
}  // namespace programs_test
