// The docs keep up with the programs: every option a program's --help (or one of its
// subcommands') lists is told in README.md or docs/, and every link there resolves.
#include <regex>
#include <set>

#include "app/ProgramsFixture.h"

namespace programs_test {
namespace {

// A program's options are checked only once its name is in this list.
const char* const kPrograms[] = {"orvane",     "assettool", "calltool", "clocktool", "gameserver",
                                 "mastertool", "savetool",  "soundsynth", "soundtool", "statetool"};

std::vector<fs::path> DocFiles() {
  const fs::path root = ORVANE_SOURCE_DIR;
  std::vector<fs::path> files = {root / "README.md"};
  for (const auto& entry : fs::recursive_directory_iterator(root / "docs"))
    if (entry.is_regular_file() && entry.path().extension() == ".md") files.push_back(entry.path());
  return files;
}

// The subcommands a --help lists.
std::vector<std::string> Subcommands(const std::string& help) {
  std::vector<std::string> subs;
  const size_t at = help.find("\nSubcommands:\n");
  if (at == std::string::npos) return subs;
  // The heading with its two newlines is 14 characters, so reading starts at the first entry.
  std::istringstream lines(help.substr(at + 14));
  // Exactly two spaces must come before the name, so a description wrapped onto a deeper indent is
  // not taken for a subcommand.
  static const std::regex entry(R"(^  ([a-z][a-z0-9-]*)\b.*)");
  // The first blank line ends the list, which keeps later sections out.
  for (std::string line; std::getline(lines, line) && !line.empty();) {
    std::smatch m;
    if (std::regex_match(line, m, entry)) subs.push_back(m[1].str());
  }
  return subs;
}

// The long options a --help lists, --help itself aside.
std::set<std::string> Options(const std::string& help) {
  std::set<std::string> options;
  // Anchored to the line's start, so an option named inside a description is not collected: "
  // -f,--frames N" gives "--frames".
  static const std::regex option(R"(^\s+(?:-[a-zA-Z],)?(--[a-z][a-z0-9-]*))");
  std::istringstream lines(help);
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    if (std::regex_search(line, m, option) && m[1].str() != "--help") options.insert(m[1].str());
  }
  return options;
}

// Finds the option as a whole word: "--data" is not told by "--data-dir", since a letter, digit or
// hyphen after the match sends the search on to the next place.
bool Mentions(const std::string& text, const std::string& option) {
  for (size_t at = text.find(option); at != std::string::npos; at = text.find(option, at + 1)) {
    const size_t end = at + option.size();
    if (end >= text.size() || !(std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '-')) return true;
  }
  return false;
}

class DocsTest : public ProgramsTest {};

TEST_F(DocsTest, EveryOptionOfEveryProgramIsToldInTheDocs) {
  std::string docs;
  // The newline keeps the last word of one file from joining the first of the next.
  for (const fs::path& file : DocFiles()) docs += ReadText(file) + "\n";
  size_t checked = 0;
  for (const char* program : kPrograms) {
    const Outcome top = Run(Quote(Built(program).string()) + " --help");
    ASSERT_EQ(top.code, 0) << program << "\n" << top.err;
    std::vector<std::pair<std::string, std::string>> helps = {{program, top.out}};
    for (const std::string& sub : Subcommands(top.out)) {
      const Outcome o = Run(Quote(Built(program).string()) + " " + sub + " --help");
      ASSERT_EQ(o.code, 0) << program << " " << sub << "\n" << o.err;
      helps.emplace_back(std::string(program) + " " + sub, o.out);
    }
    for (const auto& [name, help] : helps) {
      for (const std::string& option : Options(help)) {
        ++checked;
        EXPECT_TRUE(Mentions(docs, option)) << name << " " << option << " is in no file of README.md and docs/";
      }
    }
  }
  // Without this floor, a help layout the patterns no longer match would yield no options and the
  // test would pass having checked nothing.
  EXPECT_GT(checked, 50u) << "the helps were not read";
}

TEST_F(DocsTest, EveryLinkOfTheDocsResolves) {
  static const std::regex link(R"(\]\(([^)\s]+)\))");
  for (const fs::path& file : DocFiles()) {
    // The regex iterator points into this string, so it has to outlive the loop.
    const std::string text = ReadText(file);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), link); it != std::sregex_iterator(); ++it) {
      std::string target = (*it)[1].str();
      if (target.rfind("http://", 0) == 0 || target.rfind("https://", 0) == 0 || target.rfind("mailto:", 0) == 0 ||
          target[0] == '#')
        continue;
      // Only the file part is checked: "guide.md#setup" becomes "guide.md", and a target without
      // '#' stays whole because substr takes npos as the rest.
      target = target.substr(0, target.find('#'));
      EXPECT_TRUE(fs::exists(file.parent_path() / target)) << file << " links to " << target << ", which is not there";
    }
  }
}

}  // namespace
}  // namespace programs_test
