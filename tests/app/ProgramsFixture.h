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
#include <vector>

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

// The open dialogs of a --ui-dump: the direct children of the two dialog roots that
// are active.
inline std::vector<std::string> OpenDialogs(const std::string& tree) {
  std::vector<std::string> open;
  std::istringstream lines(tree);
  for (std::string line; std::getline(lines, line);) {
    for (const std::string root : {"Director/DialogRoot/", "Director/ErrorDialogRoot/"}) {
      if (line.rfind(root, 0) != 0) continue;
      const std::string name = line.substr(root.size(), line.find(' ') - root.size());
      if (name.find('/') == std::string::npos && line.find(" active=1 ") != std::string::npos) open.push_back(name);
    }
  }
  return open;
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

  // A script that starts the loopback game server in the temporary folder (with
  // `serverOptions`), runs `game` once it listens - where "${server[@]}" stands for the
  // settings that point the game at it - then stops the server and exits as the game did.
  fs::path ScriptWithServer(const std::string& serverOptions, const std::string& game) const {
    const fs::path script = home_ / "with-server.sh";
    std::ofstream(script) << "set -u\n"
                          << Quote(Built("gameserver").string()) << " --tls-dir tls --port 0 --quiet "
                          << serverOptions << " >server.log 2>&1 &\n"
                          << R"(pid=$!
# A loaded machine can take seconds to make the server's keys.
for i in $(seq 600); do grep -q '^gameserver: listening on ' server.log && break; sleep 0.1; done
if ! line=$(grep -m1 '^gameserver: listening on ' server.log); then
  echo "the game server did not start:" >&2; cat server.log >&2; kill $pid; exit 97
fi
url=$(sed -E 's/^gameserver: listening on ([^ ]+) .*/\1/' <<<"$line")
ca=$(sed -E 's/.*\(authority (.*)\)$/\1/' <<<"$line")
server=(--set "server.api_url=$url/prod" --set "server.cooperation_url=$url/prod-v3" --set "server.identity_url=$url" --set "server.ca_file=$ca")
)" << game << R"(
status=$?
kill $pid; wait $pid
exit $status
)";
    return script;
  }

  fs::path home_;
};

}  // namespace programs_test
