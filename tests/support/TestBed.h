#pragma once
// The one test bed: a clean process state, a temporary data folder, the log captured,
// and an engine on a manual clock. Set-up and tear-down both call ResetProcessState(),
// so a test sees nothing an earlier one left behind, in whatever order they run.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace orvane_test {

class TestBed : public ::testing::Test {
 protected:
  // Fixtures that want no engine (or build their own first) say so in their constructor.
  explicit TestBed(bool startEngine = true) : startEngine_(startEngine) {}

  void SetUp() override;
  void TearDown() override;

  // A new engine on a fresh manual clock and a clean world; an engine already running
  // is shut down first. SetUp starts one unless told not to.
  platform::engine::Engine& StartEngine(platform::engine::EngineOptions options = {});
  void StopEngine();

  // Advances the clock, then runs one frame.
  void Step(double seconds = 1.0 / 60);
  void StepNanos(int64_t nanos);
  // Frames of 1/60 s until done() holds; false when it still does not after maxFrames.
  template <typename F>
  bool StepUntil(F done, int maxFrames = 20) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      Step();
    }
    return done();
  }
  // Frames of 1/60 s until the given seconds have passed on the clock.
  void Run(double seconds);

  // Captured log lines (every level); shown when the test fails.
  struct LogLine {
    platform::engine::LogLevel level;
    std::string text;
  };
  bool Logged(std::string_view part) const;
  bool LoggedAt(platform::engine::LogLevel level, std::string_view part) const;
  void ClearLog() { logLines.clear(); }

  std::shared_ptr<platform::engine::ManualClock> clock;
  std::unique_ptr<platform::engine::Engine> engine;
  std::filesystem::path dataDir;
  std::vector<LogLine> logLines;

  // Points the log's sink at logLines (SetUp does).
  void CaptureLog();

  // The repository's save password, for files a test writes or decodes itself.
  static const std::string& RepoSavePassword();

 private:
  bool startEngine_;
};

}  // namespace orvane_test
