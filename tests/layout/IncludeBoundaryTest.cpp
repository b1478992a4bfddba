// The layering rules, checked on the sources: only the platform layer sees the outside
// libraries (SDL only its windowed backend), the platform layer never reaches up into
// the game, each platform module includes only the modules it links, and the game's
// folders stand on floors whose includes point down.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/TestBed.h"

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
  static const std::regex outside(R"(^(SDL2?/|SDL[_.]|SDL$|openssl/|zlib\.h$|zconf\.h$|zip\.h$|zipconf\.h$|curl/|unicode/))");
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
      // The loopback server is a peer of the game, not part of it: it speaks TLS itself.
      const bool inServer = fs::relative(i.file, kRoot / "tools" / "gameserver").native().rfind("..", 0) != 0;
      if (IsOutsideLibrary(i.target) && !inPlatform && !inServer) wrong.push_back(Where(i));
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
  for (const char* bad : {"unicode/coll.h", "unicode/ucol.h"}) EXPECT_TRUE(IsOutsideLibrary(bad)) << bad;
}

// ---- Floors of the game: each folder of src/ stands on one, lowest first. A file may
// include its own floor and those below; a lower floor reaches up only through a hook it
// owns, which the composition root fills.
const std::vector<std::string> kFloors = {"platform", "terms",  "core",    "store",    "shell",
                                          "net",      "services", "state", "battle",   "ui",
                                          "startup",  "screens", "tutorial", "maingame", "app"};

// The includes that may point up, each with its reason. A line here that no longer
// matches an include fails too, so the list only shrinks.
struct Allowed {
  const char* file;    // relative to src/
  const char* target;  // between the quotes
  const char* reason;
};
const std::vector<Allowed> kAllowed = {};

int FloorOf(const std::string& folder) {
  const auto it = std::find(kFloors.begin(), kFloors.end(), folder);
  return it == kFloors.end() ? -1 : static_cast<int>(it - kFloors.begin());
}

std::string FirstFolder(const fs::path& relative) { return relative.begin()->string(); }

// Every quoted include under srcRoot that names a file of srcRoot on a higher floor, and
// every folder of srcRoot that stands on no floor; allowed lines are skipped and, when
// unused, reported.
std::vector<std::string> UpwardIncludes(const fs::path& srcRoot, const std::vector<Allowed>& allowed) {
  std::vector<std::string> wrong;
  for (const auto& entry : fs::directory_iterator(srcRoot))
    if (entry.is_directory() && FloorOf(entry.path().filename().string()) < 0)
      wrong.push_back("src/" + entry.path().filename().string() + " stands on no floor: add it to the floors");
  std::set<std::pair<std::string, std::string>> used;
  for (const auto& i : IncludesUnder(srcRoot)) {
    const fs::path from = fs::relative(i.file, srcRoot);
    const fs::path to(i.target);
    if (to.begin() == to.end() || !fs::exists(srcRoot / to)) continue;  // a same-folder name or a library
    const std::string a = FirstFolder(from), b = FirstFolder(to);
    const int fa = FloorOf(a), fb = FloorOf(b);
    if (fa < 0 || fb < 0 || fb <= fa) continue;
    const auto ok = std::find_if(allowed.begin(), allowed.end(), [&](const Allowed& x) {
      return from.generic_string() == x.file && i.target == x.target;
    });
    if (ok != allowed.end()) {
      used.insert({ok->file, ok->target});
      continue;
    }
    wrong.push_back("src/" + from.generic_string() + ":" + std::to_string(i.line) + " includes " + i.target + " (" +
                    a + " is below " + b + ")");
  }
  for (const auto& x : allowed)
    if (!used.count({x.file, x.target}))
      wrong.push_back(std::string("allowed but no longer there: src/") + x.file + " includes " + x.target);
  return wrong;
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\n";
  return s;
}

TEST(IncludeBoundary, GameFloorsPointDown) {
  const auto wrong = UpwardIncludes(kRoot / "src", kAllowed);
  EXPECT_TRUE(wrong.empty()) << Lines(wrong);
}

// The app root's own header is for the composition roots: every other file reaches its
// managers through shell/AppRootAccess.h, so the managers' headers stay out of it.
TEST(IncludeBoundary, OnlyTheCompositionRootsIncludeTheAppRoot) {
  const std::vector<std::string> roots = {"app/main.cpp", "maingame/scene/BattleSimulation.cpp",
                                          "services/DirectorServices.cpp", "shell/AppRootAccess.cpp",
                                          "shell/Director.cpp"};
  std::vector<std::string> wrong;
  for (const Include& i : IncludesUnder(kRoot / "src")) {
    if (i.target != "shell/Director.h") continue;
    const std::string file = fs::relative(i.file, kRoot / "src").string();
    if (std::find(roots.begin(), roots.end(), file) == roots.end()) wrong.push_back(Where(i));
  }
  EXPECT_TRUE(wrong.empty()) << Lines(wrong);
}

// A planted tree in the test bed's data folder: the check names the file, the line and
// both floors of an upward include, lets the same include through once allowed, and
// flags a folder on no floor.
class PlantedFloors : public orvane_test::TestBed {
 protected:
  PlantedFloors() : TestBed(false) {}
  void Write(const fs::path& relative, const std::string& text) {
    fs::create_directories((root() / relative).parent_path());
    std::ofstream(root() / relative) << text;
  }
  fs::path root() const { return dataDir / "src"; }
};

TEST_F(PlantedFloors, AnUpwardIncludeIsCaught) {
  const fs::path root = this->root();
  Write("maingame/MainGameManager.h", "#pragma once\n");
  Write("core/Define.h", "#pragma once\n");
  Write("state/Down.cpp", "#include \"core/Define.h\"\n#include <vector>\n");
  Write("core/Planted.cpp", "#include <string>\n\n#include \"core/Define.h\"\n#include \"maingame/MainGameManager.h\"\n");

  auto wrong = UpwardIncludes(root, {});
  ASSERT_EQ(wrong.size(), 1u) << Lines(wrong);
  EXPECT_EQ(wrong[0], "src/core/Planted.cpp:4 includes maingame/MainGameManager.h (core is below maingame)");

  EXPECT_TRUE(UpwardIncludes(root, {{"core/Planted.cpp", "maingame/MainGameManager.h", "a test"}}).empty());
  wrong = UpwardIncludes(root, {{"core/Planted.cpp", "maingame/Gone.h", "a test"}});
  EXPECT_EQ(wrong.size(), 2u) << Lines(wrong);

  Write("attic/Old.cpp", "\n");
  wrong = UpwardIncludes(root, {{"core/Planted.cpp", "maingame/MainGameManager.h", "a test"}});
  ASSERT_EQ(wrong.size(), 1u) << Lines(wrong);
  EXPECT_NE(wrong[0].find("src/attic stands on no floor"), std::string::npos);
}

// ---- Platform modules: a module includes exactly the modules its CMakeLists.txt names
// in DEPS, so what it sees is what it links.
std::set<std::string> DepsOf(const fs::path& cmakeLists) {
  std::ifstream in(cmakeLists);
  std::stringstream text;
  text << in.rdbuf();
  static const std::regex call(R"(orvane_platform_module\(\s*\w+([^)]*)\))");
  std::smatch m;
  const std::string s = text.str();
  std::set<std::string> deps;
  if (!std::regex_search(s, m, call)) return deps;
  std::istringstream words(m[1].str());
  bool inDeps = false;
  for (std::string w; words >> w;) {
    if (w == "DEPS" || w == "LIBS" || w == "PUBLIC_LIBS") {
      inDeps = w == "DEPS";
      continue;
    }
    if (inDeps) deps.insert(w);
  }
  return deps;
}

TEST(IncludeBoundary, EachPlatformModuleIncludesItsDeps) {
  static const std::regex module(R"(^platform/(\w+)/)");
  std::vector<std::string> wrong;
  int modules = 0;
  for (const auto& entry : fs::directory_iterator(kRoot / "src" / "platform")) {
    if (!entry.is_directory() || !fs::exists(entry.path() / "CMakeLists.txt")) continue;
    ++modules;
    const std::string name = entry.path().filename().string();
    const std::set<std::string> deps = DepsOf(entry.path() / "CMakeLists.txt");
    std::set<std::string> seen;
    for (const auto& i : IncludesUnder(entry.path())) {
      std::smatch m;
      if (!std::regex_search(i.target, m, module) || m[1] == name) continue;
      seen.insert(m[1]);
      if (!deps.count(m[1])) wrong.push_back(Where(i) + ", which is not in the DEPS of platform/" + name);
    }
    for (const auto& d : deps)
      if (!seen.count(d)) wrong.push_back("platform/" + name + " names " + d + " in DEPS but includes none of it");
  }
  EXPECT_GT(modules, 10);
  EXPECT_TRUE(wrong.empty()) << Lines(wrong);
}

}  // namespace
