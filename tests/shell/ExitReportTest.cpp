// Exit records by fork: a child process plays the previous run (exits, is signalled,
// crashes or is killed), the test is the next start and checks what it reports.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Scene.h"
#include "platform/os/ExitRecords.h"
#include "services/TrackingManager.h"
#include "shell/AndroidExitInfoHelper.h"
#include "shell/Director.h"
#include "support/TestBed.h"

namespace {

using namespace Orvane;
using platform::engine::LogLevel;
using platform::os::ExitRecordOptions;
using platform::os::ExitRecords;
namespace Importance = platform::os::Importance;

// Plays two runs of the game in one test: RunPrevious forks a child that records its state and
// ends in the way an End value names, then NextStart opens the same data folder in the parent and
// lets the app root report on it. The exit records in that folder carry the story from one run to
// the other, so the child must be gone before they are read. The table test compares the tracking
// event and the log with each ending. Forking has to come before the engine starts, because a
// child keeps only the thread that called fork.
enum class End { Exit, Term, TermGraceful, Crash, Abort, Kill };

// A signal handler may safely write this type while the main flow polls it. Only the child's copy
// is ever set: after the fork the parent has its own, which stays 0 for the next case.
volatile sig_atomic_t g_childStop = 0;
void ChildStop(int) { g_childStop = 1; }

class ExitReport : public orvane_test::TestBed {
 protected:
  // Forks before any engine runs: the child is a single-threaded copy.
  ExitReport() : TestBed(false) {}

  // The previous run: notes itself, records `summary`, then ends as told. Returns the
  // child's wait status.
  int RunPrevious(End end, const std::string& summary, int32_t importance = Importance::Foreground) {
    // Carries one byte from child to parent once the records are written. Without it the signal
    // could arrive before ExitRecords::Begin has run in the child.
    int ready[2];
    EXPECT_EQ(pipe(ready), 0);
    const pid_t pid = fork();
    // No path in this branch returns: each ends in _exit, abort or a signal. Returning would let a
    // second copy of the test runner carry on, and _exit also skips the exit handlers inherited
    // from the parent.
    if (pid == 0) {
      close(ready[0]);
      // The crashes are deliberate, so no core files should be left behind.
      rlimit noCore{0, 0};
      setrlimit(RLIMIT_CORE, &noCore);
      ExitRecordOptions options;
      options.samplePeriodMs = 0;
      if (end == End::TermGraceful) options.onTerminate = ChildStop;
      // The exit codes tell a failed case apart: 90 when the records could not begin, 91 when the
      // raised fault did not end the process, 92 when the ready byte could not be written.
      if (!ExitRecords::Begin(dataDir, options)) _exit(90);
      ExitRecords::SetImportance(importance);
      AndroidExitInfoHelper::SetProcessStateByChangeScene("GameScene", false);
      // Comes after the scene change on purpose: the later text replaces the scene's, so "quit" is
      // what the next start finds. An empty summary leaves "AfterChangeScene: GameScene" in place.
      if (!summary.empty()) AndroidExitInfoHelper::SetProcessStateByString(summary);
      ExitRecords::Sample();
      switch (end) {
        case End::Exit:
          ExitRecords::End();
          _exit(0);
        case End::Crash: {
          // A real fault, not a null store the undefined-behaviour checker would stop first.
          raise(SIGSEGV);
          _exit(91);
        }
        case End::Abort:
          abort();
        case End::Term:
        case End::TermGraceful:
        case End::Kill:
          break;
      }
      // Sent last, when state and memory sample are recorded. Term and Kill then die inside the
      // loop below; only TermGraceful, whose handler sets the flag, gets past it.
      if (write(ready[1], "r", 1) != 1) _exit(92);
      // Polled, not pause(): a signal landing between the check and pause() would be missed.
      while (g_childStop == 0) usleep(1000);
      // The graceful stop of the game: the normal end after the signal.
      ExitRecords::End();
      _exit(0);
    }
    // With the parent's write end closed, a child that dies early makes the read below return 0
    // and fail the check, where it would otherwise block for good.
    close(ready[1]);
    if (end == End::Term || end == End::TermGraceful || end == End::Kill) {
      char c = 0;
      EXPECT_EQ(read(ready[0], &c, 1), 1);
      kill(pid, end == End::Kill ? SIGKILL : SIGTERM);
    }
    close(ready[0]);
    int status = 0;
    // Waits until the child has ended, which also guarantees that it writes nothing more to the
    // records NextStart is about to read.
    EXPECT_EQ(waitpid(pid, &status, 0), pid);
    return status;
  }

  // The next start: the exit records read, the app root up, the report made.
  TrackingManager& NextStart() {
    ExitRecordOptions options;
    // This process is the test runner, so its own signal handling is left alone.
    options.signalHandlers = false;
    options.samplePeriodMs = 0;
    EXPECT_TRUE(ExitRecords::Begin(dataDir, options));
    StartEngine();
    platform::engine::Scenes::Register("Splash", [](platform::engine::Scene&) {});
    Director::OnBeforeSceneLoadRuntimeMethod();
    // Drops what start-up logged, so the later log checks see the report's lines only.
    ClearLog();
    AndroidExitInfoHelper::CheckPreviousExit();
    return *Director::I()->Tracking();
  }

  static const TrackingManager::SentEvent* ExitEvent(const TrackingManager& tracking) {
    for (const auto& e : tracking.SentEvents())
      if (e.name == TrackingManager::ExitInfoEventName) return &e;
    return nullptr;
  }
};

TEST_F(ExitReport, TheNextStartReportsWhatTheReasonAndImportanceTablesSay) {
  // A null `reason` means that no event and no log line may appear, and the two fields after it
  // are then unused. `description` is only a part to be found in the text sent.
  struct Case {
    const char* name;
    End end;
    std::string summary;
    int32_t importance;
    const char* reason;  // null: no report
    const char* importanceName;
    const char* description;
  };
  // Importance decides for SIGTERM but not for a crash: while Cached the first is silent and the
  // second is still reported. The summary "quit" silences even a crash. SIGKILL cannot be caught,
  // so nothing records the end and the reason becomes Unknown.
  const std::vector<Case> cases = {
      {"normal exit", End::Exit, "", Importance::Foreground, nullptr, nullptr, nullptr},
      {"SIGTERM in the foreground", End::Term, "", Importance::Foreground, "Signaled", "Foreground", "SIGTERM"},
      {"SIGTERM, stopped gracefully", End::TermGraceful, "", Importance::Visible, "Signaled", "Visible", "SIGTERM"},
      {"SIGTERM while minimised", End::Term, "", Importance::Cached, nullptr, nullptr, nullptr},
      {"a crash", End::Crash, "", Importance::Foreground, "Crash", "Foreground", "SIGSEGV"},
      {"a crash while minimised", End::Crash, "", Importance::Cached, "Crash", "Cached", "SIGSEGV"},
      {"an abort", End::Abort, "", Importance::Visible, "Crash", "Visible", "SIGABRT"},
      {"a crash after the player quit", End::Crash, "quit", Importance::Foreground, nullptr, nullptr, nullptr},
      {"SIGKILL", End::Kill, "", Importance::Foreground, "Unknown", "Foreground", "no end was recorded"},
  };
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case on a fresh bed and data folder.
    if (!first) {
      TearDown();
      SetUp();
    }
    first = false;
    const int status = RunPrevious(c.end, c.summary, c.importance);
    // A graceful stop exits with 0 although a signal began it, and is still reported as Signaled.
    // The other endings must show death by signal, or the case has not played what it claims.
    if (c.end == End::Exit || c.end == End::TermGraceful) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    } else {
      ASSERT_TRUE(WIFSIGNALED(status)) << status;
    }
    TrackingManager& tracking = NextStart();
    const std::string summary = c.summary.empty() ? "AfterChangeScene: GameScene" : c.summary;
    EXPECT_EQ(AndroidExitInfoHelper::PreviousSummary(), summary);
    const TrackingManager::SentEvent* event = ExitEvent(tracking);
    if (c.reason == nullptr) {
      EXPECT_EQ(event, nullptr);
      EXPECT_FALSE(Logged("AndroidExitInfo:"));
    } else {
      ASSERT_NE(event, nullptr);
      EXPECT_EQ(event->parameters.at("reason"), c.reason);
      EXPECT_EQ(event->parameters.at("importance"), c.importanceName);
      EXPECT_EQ(event->parameters.at("statesummary"), summary);
      EXPECT_NE(event->parameters.at("description").find(c.description), std::string::npos)
          << event->parameters.at("description");
      EXPECT_GT(std::stoll(event->parameters.at("rss")), 0);
      EXPECT_GT(std::stoll(event->parameters.at("pss")), 0);
      // The bound is in milliseconds since 1970 and falls in 2020. A time sent in seconds, about a
      // thousand times smaller, would fail here.
      EXPECT_GT(std::stoll(event->parameters.at("timestamp")), 1'600'000'000'000LL);
      EXPECT_TRUE(LoggedAt(LogLevel::Error, std::string("Reason: ") + c.reason + "\nDescription: "));
      EXPECT_TRUE(LoggedAt(LogLevel::Error, "\nStateSummary: " + summary));
      EXPECT_TRUE(LoggedAt(LogLevel::Exception, std::string("AndroidExitInfo: ") + c.reason));
    }
  }
}

TEST_F(ExitReport, AFirstStartHasNothingToReport) {
  TrackingManager& tracking = NextStart();
  EXPECT_EQ(ExitEvent(tracking), nullptr);
  EXPECT_FALSE(Logged("Reason:"));
  EXPECT_EQ(AndroidExitInfoHelper::PreviousSummary(), "");
  // This run is noted as running, with its memory sampled.
  const auto note = ExitRecords::ReadRecord(dataDir / ExitRecords::kRecordFile);
  ASSERT_TRUE(note.has_value());
  EXPECT_EQ(note->reason, 0);
  // The pid shows that the note belongs to this run and is not a leftover from another process.
  EXPECT_EQ(note->pid, static_cast<int32_t>(getpid()));
  EXPECT_GT(note->rss, 0);
}

// A number with no entry goes out as its own digits: 399 becomes "399" and is not rounded to a
// neighbouring level, while 125 matches its entry exactly.
TEST(ExitRecordNames, OutsideTheTablesTheNumberIsSent) {
  EXPECT_EQ(AndroidExitInfoHelper::ReasonName(7), "InititalizationFailure");
  EXPECT_EQ(AndroidExitInfoHelper::ReasonName(17), "17");
  EXPECT_EQ(AndroidExitInfoHelper::ImportanceName(125), "ForeGroundService");
  EXPECT_EQ(AndroidExitInfoHelper::ImportanceName(399), "399");
}

}  // namespace
