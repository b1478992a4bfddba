// The batch build's choice of batches (cmake/batch.py): files whose namespace-scope names
// would meet in one translation unit, and files whose using-directives or macros would
// reach the code after them, are kept apart, so compiling in batches changes nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/TestBed.h"

namespace {

namespace fs = std::filesystem;

struct Placed {
  std::string group;  // "-": compiled alone
  int position = 0;   // in the order the batches are compiled
};

class BatchTest : public orvane_test::TestBed {
 protected:
  BatchTest() : TestBed(false) {}

  // Each source written under one folder (a name may hold a folder of its own), in this
  // order; batch.py's answer for them by name, with the headers of dataDir/headers (not
  // the tree's).
  std::map<std::string, Placed> Batch(const std::vector<std::pair<std::string, std::string>>& files, int size = 8) {
    const fs::path folder = dataDir / "sources";
    fs::create_directories(folder);
    fs::create_directories(dataDir / "headers");
    std::ofstream list(dataDir / "list.txt");
    list << "@target\n";
    for (const auto& [name, text] : files) {
      fs::create_directories((folder / name).parent_path());
      std::ofstream(folder / name) << text;
      list << (folder / name).string() << "\n";
    }
    list.close();
    const fs::path out = dataDir / "batches.txt";
    const std::string command = "python3 '" + (fs::path(ORVANE_SOURCE_DIR) / "cmake/batch.py").string() + "' " +
                                std::to_string(size) + " '" + (dataDir / "list.txt").string() + "' '" +
                                out.string() + "' '" + (dataDir / "headers").string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::map<std::string, Placed> placed;
    std::ifstream in(out);
    std::string line;
    int position = 0;
    while (std::getline(in, line)) {
      std::stringstream fields(line);
      std::string target, group, path;
      std::getline(fields, target, ';');
      std::getline(fields, group, ';');
      std::getline(fields, path);
      placed[fs::path(path).lexically_relative(folder).generic_string()] = {group, position++};
    }
    return placed;
  }

  bool Together(const std::map<std::string, Placed>& placed, const std::string& a, const std::string& b) {
    return placed.at(a).group != "-" && placed.at(a).group == placed.at(b).group;
  }
};

struct PairCase {
  const char* what;
  const char* first;
  const char* second;
  bool together;
};

TEST_F(BatchTest, FilesShareABatchOnlyWhenNoNameOfTheirsMeets) {
  const PairCase cases[] = {
      {"different helpers", "namespace { int Half(int x) { return x / 2; } }\n",
       "namespace { int Twice(int x) { return x * 2; } }\n", true},
      // With other parameters they would compile, and calls could pick the other file's.
      {"same-named helpers with other parameters", "namespace { int Scale(int x) { return x * 2; } }\n",
       "namespace { double Scale(double x) { return x * 3; } }\n", false},
      {"a static helper and an unnamed namespace's", "namespace game { static int Scale(int x) { return x; } }\n",
       "namespace game { namespace { double Scale(double x) { return x; } } }\n", false},
      {"the same constant", "namespace { constexpr int kStart = 1; }\n", "namespace { constexpr int kStart = 2; }\n",
       false},
      {"a namespace alias", "namespace Store = data::weapon;\n", "namespace Store = data::armor;\n", false},
      {"the same namespace alias", "namespace fs = std::filesystem;\n", "namespace fs = std::filesystem;\n", true},
      {"the same using-declaration", "using game::Row;\n", "using game::Row;\n", true},
      {"other using-declarations", "using game::Row;\n", "using shop::Row;\n", false},
      {"an alias and a function", "namespace Store = data::weapon;\n", "int Store(int x) { return x; }\n", false},
      {"a type", "namespace { struct Row { int a; }; }\n", "namespace { struct Row { double b; }; }\n", false},
      {"a type alias", "using Id = int;\n", "using Id = long;\n", false},
      // Declaring a type alias again for the same type is allowed; an alias template is not.
      {"the same type alias", "using Json = nlohmann::json;\n", "using Json = nlohmann :: json;\n", true},
      {"a type alias and a type", "using Row = int;\n", "namespace { struct Row { int a; }; }\n", false},
      {"the same alias template", "template <typename T>\nusing Ptr = std::unique_ptr<T>;\n",
       "template <typename T>\nusing Ptr = std::unique_ptr<T>;\n", false},
      {"a variable after a class body", "struct { int a; } g_state;\n", "static int g_state = 3;\n", false},
      {"a lambda constant", "const auto kPick = [](int x) { return x; };\n",
       "namespace { int kPick(double) { return 0; } }\n", false},
      {"a macro", "#define LIMIT 3\nint A() { return LIMIT; }\n", "#define LIMIT 4\nint B() { return LIMIT; }\n", false},
      {"same names in other namespaces", "namespace a { namespace { int Pick() { return 1; } } }\n",
       "namespace b { namespace { int Pick() { return 2; } } }\n", true},
      {"members of a class", "int Counter::Get() const { return 1; }\n", "int Counter::Get(int) const { return 2; }\n",
       true},
      {"names inside bodies", "void Run() { int kStart = 1; (void)kStart; }\n",
       "void Walk() { struct Row {}; int kStart = 2; (void)kStart; }\n", true},
      {"names in comments and strings",
       "// int Scale(int);\nconst char* kText = \"int Scale(double) {\";\n"
       "const char* kRaw = R\"(namespace { int Scale(); })\";\n",
       "namespace { int Scale(int x) { return x; } }\n", true},
  };
  for (const auto& c : cases) {
    const auto placed = Batch({{"First.cpp", c.first}, {"Second.cpp", c.second}});
    EXPECT_EQ(Together(placed, "First.cpp", "Second.cpp"), c.together) << c.what;
    fs::remove_all(dataDir / "sources");
  }
}

TEST_F(BatchTest, WhatOutlivesAFileReachesNoCodeThatDidNotAskForIt) {
  // The directive's file comes after the file without it, whatever their listed order.
  auto placed = Batch({{"Leaky.cpp", "using namespace game;\nint A() { return 1; }\n"},
                       {"Plain.cpp", "int B() { return 2; }\n"}});
  ASSERT_TRUE(Together(placed, "Leaky.cpp", "Plain.cpp"));
  EXPECT_LT(placed.at("Plain.cpp").position, placed.at("Leaky.cpp").position);

  const PairCase cases[] = {
      {"the same directive", "using namespace game;\nint A() { return 1; }\n",
       "using namespace game;\nint B() { return 2; }\n", true},
      {"other directives", "using namespace game;\nint A() { return 1; }\n",
       "using namespace shop;\nint B() { return 2; }\n", false},
      // Its own code before the directive would see the other file's.
      {"a directive after code", "using namespace game;\nint A() { return 1; }\n",
       "int B() { return 2; }\nusing namespace game;\n", false},
      {"literal operators only", "using namespace std::chrono_literals;\nint A() { return 1; }\n",
       "using namespace std::string_literals;\nint B() { return 2; }\n", true},
      {"macros left defined", "#define ONE 1\nint A() { return ONE; }\n", "#define TWO 2\nint B() { return TWO; }\n",
       false},
      {"macros undone", "#define ONE 1\nint A() { return ONE; }\n#undef ONE\n",
       "#define TWO 2\nint B() { return TWO; }\n#undef TWO\n", true},
      // Inside a named namespace a directive reaches only code in that namespace.
      {"directives inside each file's own namespace", "namespace a { using namespace game; int A() { return 1; } }\n",
       "namespace b { namespace { using namespace shop; } int B() { return 2; } }\n", true},
      {"a directive inside a namespace the other file opens",
       "namespace a { using namespace game; int A() { return 1; } }\n", "namespace a::inner { int B() { return 2; } }\n",
       false},
      {"a directive inside an unnamed namespace", "namespace { using namespace game; int A() { return 1; } }\n",
       "using namespace shop;\nint B() { return 2; }\n", false},
  };
  for (const auto& c : cases) {
    fs::remove_all(dataDir / "sources");
    placed = Batch({{"First.cpp", c.first}, {"Second.cpp", c.second}});
    EXPECT_EQ(Together(placed, "First.cpp", "Second.cpp"), c.together) << c.what;
  }

  // A header's code in that namespace, included by a file after the directive, would see it.
  fs::remove_all(dataDir / "sources");
  const auto own = Batch({{"First.cpp", "namespace a { using namespace game; int A() { return 1; } }\n"},
                          {"Second.cpp", "using namespace shop;\nint B() { return 2; }\n"}});
  EXPECT_TRUE(Together(own, "First.cpp", "Second.cpp"));
  fs::remove_all(dataDir / "sources");
  std::ofstream(dataDir / "headers/Game.h") << "#pragma once\nnamespace a { int F(); }\n";
  placed = Batch({{"First.cpp", "namespace a { using namespace game; int A() { return 1; } }\n"},
                  {"Second.cpp", "using namespace shop;\nint B() { return 2; }\n"}});
  EXPECT_FALSE(Together(placed, "First.cpp", "Second.cpp"));
}

TEST_F(BatchTest, AHelperNamedLikeAHeadersFunctionStaysAlone) {
  // Wherever a file of its batch includes the header, the helper would join the
  // header's overloads.
  fs::create_directories(dataDir / "headers");
  std::ofstream(dataDir / "headers/Scale.h") << "#pragma once\nnamespace game { int Scale(int x); }\n";
  const auto placed = Batch({{"Helper.cpp", "namespace game { namespace { double Scale(double x) { return x; } } }\n"},
                             {"Other.cpp", "namespace game { int Twice(int x) { return x * 2; } }\n"},
                             {"Third.cpp", "namespace game { int Thrice(int x) { return x * 3; } }\n"}});
  EXPECT_EQ(placed.at("Helper.cpp").group, "-");
  EXPECT_TRUE(Together(placed, "Other.cpp", "Third.cpp"));
}

TEST_F(BatchTest, AFileThatCannotJoinItsFoldersBatchJoinsTheNeighboursInstead) {
  // The two helpers of folder a would meet; the second file shares with folder b's file,
  // whatever the listed order.
  const auto placed = Batch({{"b/Three.cpp", "int Three() { return 3; }\n"},
                             {"a/One.cpp", "namespace { int Helper() { return 1; } }\n"},
                             {"a/Two.cpp", "namespace { int Helper() { return 2; } }\n"},
                             {"c/Four.cpp", "namespace { int Helper() { return 4; } }\n"}});
  EXPECT_FALSE(Together(placed, "a/One.cpp", "a/Two.cpp"));
  EXPECT_TRUE(Together(placed, "a/Two.cpp", "b/Three.cpp"));
  // Across folders the names still keep files apart.
  EXPECT_FALSE(Together(placed, "c/Four.cpp", "a/One.cpp"));
  EXPECT_FALSE(Together(placed, "c/Four.cpp", "a/Two.cpp"));
}

TEST_F(BatchTest, ABatchHoldsAtMostItsSizeAndAFileItCannotReadStaysAlone) {
  const auto placed = Batch({{"A.cpp", "int A() { return 1; }\n"},
                             {"B.cpp", "int B() { return 2; }\n"},
                             {"C.cpp", "int C() { return 3; }\n"},
                             {"Broken.cpp", "namespace { int D() { return 4; }\n"}},
                            2);
  EXPECT_TRUE(Together(placed, "A.cpp", "B.cpp"));
  // The third file has no one left to share with: alone, not a batch of one.
  EXPECT_EQ(placed.at("C.cpp").group, "-");
  EXPECT_EQ(placed.at("Broken.cpp").group, "-");
}

}  // namespace
