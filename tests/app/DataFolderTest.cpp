// One game per data folder, and the read-only commands refuse a folder that is not
// there or a save file that is damaged, instead of printing a new player.
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

#include "app/ProgramsFixture.h"
#include "store/DataStore.h"

namespace programs_test {
namespace {

class DataFolderTest : public ProgramsTest {
 protected:
  void TearDown() override {
    if (first_ > 0) {
      kill(first_, SIGKILL);
      waitpid(first_, nullptr, 0);
    }
    ProgramsTest::TearDown();
  }
  fs::path Folder() const { return home_ / "save"; }
  std::string Game(const std::string& args) const {
    return Quote(Built("orvane").string()) + " --headless --data-dir " + Quote(Folder().string()) + " " + args;
  }
  // Whether some process holds the folder's lock.
  bool LockHeld() const {
    const int fd = ::open((Folder() / ".orvane.lock").c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return false;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return held;
  }
  // Starts a game that runs until killed and waits until it holds the folder.
  void StartFirstGame() {
    fs::create_directories(Folder());
    const std::string line = "cd " + Quote(home_.string()) + " && exec " + Game("") + " >first.out 2>first.err";
    first_ = fork();
    if (first_ == 0) {
      execl("/bin/sh", "sh", "-c", line.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    ASSERT_GT(first_, 0);
    for (int i = 0; i < 600 && !LockHeld(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(LockHeld()) << ReadText(home_ / "first.err");
  }
  bool FirstAlive() const { return first_ > 0 && waitpid(first_, nullptr, WNOHANG) == 0; }

  pid_t first_ = -1;
};

TEST_F(DataFolderTest, ASecondGameOnTheFolderExitsAndTheFirstRunsOn) {
  StartFirstGame();
  // The first game writes its exit record after it took the lock; it names the live game.
  const std::string own = "pid " + std::to_string(first_) + "\n";
  for (int i = 0; i < 600 && ReadText(Folder() / "exit_record").find(own) == std::string::npos; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  ASSERT_NE(ReadText(Folder() / "exit_record").find(own), std::string::npos) << ReadText(home_ / "first.err");
  const Outcome second = Run(Game("--frames 5"));
  EXPECT_EQ(second.code, 1);
  EXPECT_NE(second.err.find("another Orvane is already running on " + Folder().string()), std::string::npos)
      << second.err;
  EXPECT_TRUE(FirstAlive());
  // The second one never took the live game's exit record for its own.
  const std::string record = ReadText(Folder() / "exit_record");
  EXPECT_NE(record.find(own), std::string::npos) << record;
  EXPECT_NE(record.find("state running"), std::string::npos) << record;

  // A link still reaches the running game.
  const Outcome link = Run(Game("--open-url mellowfinch://open"));
  EXPECT_EQ(link.code, 0) << link.err;
  EXPECT_NE(link.out.find("the link went to the running game"), std::string::npos) << link.out;
  EXPECT_TRUE(FirstAlive());

  // The kernel lets the lock go with the process, however it ended.
  kill(first_, SIGKILL);
  waitpid(first_, nullptr, 0);
  first_ = -1;
  const Outcome after = Run(Game("--frames 2"));
  EXPECT_EQ(after.code, 0) << after.err;
}

TEST_F(DataFolderTest, ReadOnlyCommandsRefuseAFolderThatIsNotThere) {
  std::ofstream(home_ / "plain-file") << "x";
  fs::create_directories(home_ / "empty");
  for (const char* command : {"--print-state", "--list-notifications", "--simulate 1"}) {
    SCOPED_TRACE(command);
    const std::string game = Quote(Built("orvane").string()) + " " + command + " --data-dir ";
    const Outcome missing = Run(game + Quote((home_ / "no-such").string()));
    EXPECT_EQ(missing.code, 2);
    EXPECT_NE(missing.err.find((home_ / "no-such").string() + ": no such folder"), std::string::npos) << missing.err;
    EXPECT_TRUE(missing.out.empty()) << missing.out;

    const Outcome file = Run(game + Quote((home_ / "plain-file").string()));
    EXPECT_EQ(file.code, 2);
    EXPECT_NE(file.err.find("plain-file: not a folder"), std::string::npos) << file.err;

    // An empty folder is a new player.
    const Outcome empty = Run(game + Quote((home_ / "empty").string()));
    EXPECT_EQ(empty.code, 0) << empty.err;
  }
  EXPECT_TRUE(fs::is_empty(home_ / "empty"));
}

TEST_F(DataFolderTest, PrintStateNamesADamagedFile) {
  fs::create_directories(Folder());
  using Orvane::Data::DataStore::SaveFileKind;
  const std::string name = Orvane::Data::DataStore::GetSaveFileName(SaveFileKind::ItemStatus);
  std::ofstream(Folder() / name) << "not a save file";
  const Outcome state = Run(Quote(Built("orvane").string()) + " --print-state --data-dir " + Quote(Folder().string()));
  EXPECT_EQ(state.code, 1);
  EXPECT_NE(state.err.find(Orvane::Data::DataStore::FileName(SaveFileKind::ItemStatus) + " (" + name), std::string::npos)
      << state.err;
  EXPECT_EQ(state.out.find("items held"), std::string::npos) << state.out;
  // The player's file is left as it was.
  EXPECT_EQ(ReadText(Folder() / name), "not a save file");
}

TEST_F(DataFolderTest, ADamagedSaveShowsOnlyTheSaveDataBreakDialogAndWritesNothing) {
  fs::create_directories(Folder());
  using Orvane::Data::DataStore::SaveFileKind;
  const std::string name = Orvane::Data::DataStore::GetSaveFileName(SaveFileKind::UserData);
  std::ofstream(Folder() / name) << "damaged";
  for (const char* scene : {"", "--scene GameScene"}) {
    SCOPED_TRACE(scene);
    const Outcome game = Run(Game(std::string("--frames 600 --ui-dump ") + scene));
    ASSERT_EQ(game.code, 0) << game.err;
    EXPECT_EQ(OpenDialogs(game.out), std::vector<std::string>{"SaveDataBreakDialog"}) << game.out;
    EXPECT_NE(game.out.find("orvane: scenes run: (none)"), std::string::npos) << game.out;
    // No save file was written beside the damaged one and its copy.
    for (const auto& entry : fs::directory_iterator(Folder())) {
      const std::string file = entry.path().filename().string();
      if (Orvane::Data::DataStore::KindOfSaveFileName(file)) {
        EXPECT_EQ(file, name);
      }
    }
    EXPECT_EQ(ReadText(Folder() / name), "damaged");
  }
}

}  // namespace
}  // namespace programs_test
