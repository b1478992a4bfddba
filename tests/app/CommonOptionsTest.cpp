// Every program answers the common options alike: --help, --version (the settings'
// app.version) and a bad option, with or without its subcommand.
#include <regex>

#include "app/ProgramsFixture.h"

namespace programs_test {
namespace {

struct ProgramCase {
  const char* program;
  const char* subcommand;  // "" for none
};

// The static list is built on the first call and then shared. A program listed with a subcommand
// also appears without one, so both ways of reaching the common options are covered.
const std::vector<ProgramCase>& AllPrograms() {
  static const std::vector<ProgramCase> programs = {
      {"orvane", ""},          {"assettool", "preload"}, {"calltool", "app"},       {"clocktool", ""},
      {"gameserver", ""},      {"mastertool", "stage"},  {"savetool", ""},          {"soundsynth", ""},
      {"soundtool", "list"},   {"statetool", "run"},     {"assettool", ""},         {"calltool", ""},
      {"mastertool", ""},      {"soundtool", ""},        {"statetool", ""},
  };
  return programs;
}

// The version the packaged settings give.
std::string PackagedVersion() {
  const std::string text = ReadText(fs::path(ORVANE_SOURCE_DIR) / "config" / "settings.json");
  std::smatch m;
  // The [^}]* part cannot cross a closing brace, so a version in an object after app is not picked
  // up, and app's own version has to come before the end of any object nested in it. For {"app":
  // {"version": "1"}} the result is 1; without a match the empty string fails the test's first
  // assertion.
  if (!std::regex_search(text, m, std::regex(R"re("app"\s*:\s*\{[^}]*"version"\s*:\s*"([^"]+)")re"))) return "";
  return m[1].str();
}

// Without a line break find gives npos, and substr then returns the whole text.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

class CommonOptionsTest : public ProgramsTest {
 protected:
  Outcome RunProgram(const ProgramCase& c, const std::string& args) const {
    std::string line = Quote(Built(c.program).string());
    if (*c.subcommand) line += std::string(" ") + c.subcommand;
    return Run(line + " " + args);
  }
};

TEST_F(CommonOptionsTest, EveryProgramAnswersHelpVersionAndABadOption) {
  const std::string version = PackagedVersion();
  ASSERT_FALSE(version.empty());
  for (const ProgramCase& c : AllPrograms()) {
    const std::string name = std::string(c.program) + (*c.subcommand ? std::string(" ") + c.subcommand : "");
    SCOPED_TRACE(name);

    const Outcome help = RunProgram(c, "--help");
    EXPECT_EQ(help.code, 0) << help.err;
    EXPECT_FALSE(FirstLine(help.out).empty());
    EXPECT_NE(help.out.find("Usage: " + std::string(c.program)), std::string::npos) << help.out;
    for (const char* option : {"--version", "--settings", "--set", "-v,--verbose", "--log-level"})
      EXPECT_NE(help.out.find(option), std::string::npos) << option << " missing from\n" << help.out;

    const Outcome shown = RunProgram(c, "--version");
    EXPECT_EQ(shown.code, 0) << shown.err;
    EXPECT_EQ(shown.out, std::string(c.program) + " " + version + "\n");

    // The version follows the settings, wherever they come from.
    const Outcome set = RunProgram(c, "--set app.version=9.8.7 --version");
    EXPECT_EQ(set.out, std::string(c.program) + " 9.8.7\n") << set.err;

    const Outcome bad = RunProgram(c, "--no-such-option");
    EXPECT_EQ(bad.code, 2);
    // The message names the program alone, also when the option followed a subcommand.
    EXPECT_EQ(FirstLine(bad.err), std::string(c.program) + ": unknown option --no-such-option") << bad.err;
    EXPECT_NE(bad.err.find("Usage: " + std::string(c.program)), std::string::npos) << bad.err;
    // The complaint and the usage go to stderr; stdout stays empty for callers that read it.
    EXPECT_TRUE(bad.out.empty()) << bad.out;

    // Asking for the version does not rescue a bad log level: the run still ends with 2.
    const Outcome level = RunProgram(c, "--log-level loud --version");
    EXPECT_EQ(level.code, 2) << level.out;
    EXPECT_NE(level.err.find("--log-level: expected debug"), std::string::npos) << level.err;
  }
}

}  // namespace
}  // namespace programs_test
