#pragma once
// Runs the built programs as a user would: a command line in a shell, with the
// environment cleaned of the variables that would change what they read, and a
// temporary folder as the user's data home.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace programs_test {

namespace fs = std::filesystem;

struct Outcome {
  int code = -1;
  std::string out;
  std::string err;
};

inline std::string Quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

inline std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

class ProgramsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "orvane-programs-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    home_ = pattern;
  }
  void TearDown() override {
    std::error_code ignored;
    fs::permissions(home_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(home_, ignored);
  }

  static fs::path Built(const std::string& program) { return fs::path(ORVANE_BINARY_DIR) / program; }

  // `command` is shell text after the cleaned environment; `env` adds assignments.
  Outcome Run(const std::string& command, const std::string& env = "") const {
    const fs::path out = home_ / "stdout.txt";
    const fs::path err = home_ / "stderr.txt";
    const std::string line = "cd " + Quote(home_.string()) +
                             " && env -u ORVANE_SETTINGS -u ORVANE_DATA -u ORVANE_LOG_LEVEL XDG_DATA_HOME=" +
                             Quote((home_ / "xdg").string()) + " " + env + " " + command + " >" +
                             Quote(out.string()) + " 2>" + Quote(err.string());
    const int status = std::system(line.c_str());
    Outcome o;
    o.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    o.out = ReadText(out);
    o.err = ReadText(err);
    return o;
  }

  fs::path home_;
};

}  // namespace programs_test
