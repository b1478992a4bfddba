// The layering rules, checked on the sources: only the platform layer sees the outside
// libraries (SDL only its windowed backend), and the platform layer never reaches up
// into the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kRoot = ORVANE_SOURCE_DIR;

struct Include {
  fs::path file;
  int line;
  std::string target;  // what is between the quotes or angle brackets
};

std::vector<Include> IncludesUnder(const fs::path& folder) {
  static const std::regex include(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
  std::vector<Include> out;
  if (!fs::exists(folder)) return out;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    const auto ext = entry.path().extension();
    if (ext != ".h" && ext != ".hpp" && ext != ".cpp" && ext != ".cc") continue;
    std::ifstream in(entry.path());
    std::string text;
    for (int n = 1; std::getline(in, text); ++n) {
      std::smatch m;
      if (std::regex_search(text, m, include)) out.push_back({entry.path(), n, m[1]});
    }
  }
  return out;
}

bool IsOutsideLibrary(const std::string& target) {
  static const std::regex outside(R"(^(SDL2?/|SDL[_.]|SDL$|openssl/|zlib\.h$|zconf\.h$|zip\.h$|zipconf\.h$|curl/))");
  return std::regex_search(target, outside);
}

bool IsSdl(const std::string& target) { return target.rfind("SDL", 0) == 0; }

bool IsGameFolder(const std::string& target) {
  static const std::vector<std::string> game = {"core/",   "terms/",    "store/",   "shell/",   "net/",
                                                "services/", "state/",  "battle/",  "ui/",      "maingame/",
                                                "startup/", "screens/", "tutorial/", "app/"};
  for (const auto& g : game)
    if (target.rfind(g, 0) == 0) return true;
  return false;
}

std::string Where(const Include& i) {
  return fs::relative(i.file, kRoot).string() + ":" + std::to_string(i.line) + " includes " + i.target;
}

TEST(IncludeBoundary, OnlyThePlatformLayerSeesTheOutsideLibraries) {
  std::vector<std::string> wrong;
  for (const char* folder : {"src", "tools", "bench", "tests"}) {
    for (const auto& i : IncludesUnder(kRoot / folder)) {
      const bool inPlatform = fs::relative(i.file, kRoot / "src" / "platform").native().rfind("..", 0) != 0;
      if (IsOutsideLibrary(i.target) && !inPlatform) wrong.push_back(Where(i));
      const bool inSdl = fs::relative(i.file, kRoot / "src" / "platform" / "sdl").native().rfind("..", 0) != 0;
      if (inPlatform && IsSdl(i.target) && !inSdl) wrong.push_back(Where(i));
    }
  }
  EXPECT_TRUE(wrong.empty()) << [&] {
    std::string s;
    for (const auto& w : wrong) s += w + "\n";
    return s;
  }();
}

TEST(IncludeBoundary, ThePlatformLayerNeverIncludesTheGame) {
  std::vector<std::string> wrong;
  for (const auto& i : IncludesUnder(kRoot / "src" / "platform"))
    if (IsGameFolder(i.target)) wrong.push_back(Where(i));
  EXPECT_TRUE(wrong.empty()) << [&] {
    std::string s;
    for (const auto& w : wrong) s += w + "\n";
    return s;
  }();
}

TEST(IncludeBoundary, TheRulesRecogniseWhatTheyGuard) {
  for (const char* bad : {"SDL.h", "SDL2/SDL.h", "SDL_ttf.h", "openssl/evp.h", "zlib.h", "zip.h", "curl/curl.h"})
    EXPECT_TRUE(IsOutsideLibrary(bad)) << bad;
  for (const char* fine : {"platform/codec/Codec.h", "string", "zipper.h", "platform/sdl/Backend.h"})
    EXPECT_FALSE(IsOutsideLibrary(fine)) << fine;
  EXPECT_TRUE(IsGameFolder("store/DataStore.h"));
  EXPECT_TRUE(IsGameFolder("ui/Button.h"));
  EXPECT_FALSE(IsGameFolder("platform/ui/Graphics.h"));
}

}  // namespace
