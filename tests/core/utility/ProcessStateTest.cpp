// ResetProcessState() brings back every process-wide piece of state a test can change:
// the platform's and the game's.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "core/Timer.h"
#include "platform/async/CompletionSource.h"
#include "platform/config/Settings.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/World.h"
#include "platform/l10n/Localizer.h"
#include "shell/AndroidExitInfoHelper.h"
#include "store/DataStore.h"
#include "store/master/MasterText.h"
#include "store/records/DeviceClock.h"
#include "support/TestBed.h"

namespace {

namespace engine = platform::engine;
using orvane_test::TestBed;

class ProcessStateTest : public TestBed {
 protected:
  ProcessStateTest() : TestBed(false) {}
};

TEST_F(ProcessStateTest, OneResetClearsThePlatformsAndTheGamesState) {
  // Change everything.
  engine::Log::SetMinimumLevel(engine::LogLevel::Error);
  // The sink below refers to this local, so it has to be replaced before the test body ends; the
  // reset does that.
  int sunk = 0;
  engine::Log::SetSink([&](engine::LogLevel, std::string_view) { ++sunk; });
  platform::config::Settings::Instance().Set("app.version", "9.9.9");
  platform::l10n::Localizer::Instance().AddTerm("Test/Term", "English", "x");
  platform::l10n::Localizer::Instance().SetCurrentLanguage("Japanese");
  engine::Preferences::SetString("k", "v");
  engine::Application::Quit();
  engine::Application::SetPersistentDataPath(dataDir / "elsewhere");
  {
    // Source and task end with this scope. The pool holds at least one entry afterwards, which
    // gives the reset something to empty.
    auto source = platform::async::AutoResetCompletionSource<int>::Create();
    auto task = source.GetTask();
    source.TrySetResult(1);
  }
  EXPECT_GT(platform::async::AutoResetCompletionSource<int>::PoolSize(), 0u);
  // The marker is the 4, which the check after the reset looks for in unixMilliseconds; a real
  // clock does not give that value.
  Orvane::Data::DeviceClock::SetSource([] { return Orvane::Data::DeviceClock::Reading{1, 2, 3, 4}; });
  Orvane::Data::SetMasterTextSource([](const std::string&, const std::string&) { return std::string("stub"); });
  Orvane::Data::DataStore::SetPersistentDataPath(dataDir / "store");
  Orvane::AndroidExitInfoHelper::SetProcessStateByKey("Key");
  // A precondition: with an empty summary here, the emptiness check after the reset would pass
  // without proving anything.
  ASSERT_FALSE(Orvane::AndroidExitInfoHelper::CurrentSummary().empty());

  engine::ResetProcessState();

  EXPECT_EQ(engine::Log::MinimumLevel(), engine::LogLevel::Debug);
  EXPECT_FALSE(platform::config::Settings::Instance().Get("app.version").has_value());
  EXPECT_EQ(platform::l10n::Localizer::Instance().CurrentLanguage(), "English");
  EXPECT_FALSE(engine::Application::IsQuitRequested());
  // The folder, the clock and the master text are compared with what the test put in, not with a
  // fixed default. The check is only that the test's own value is gone.
  EXPECT_NE(engine::Application::PersistentDataPath(), dataDir / "elsewhere");
  EXPECT_EQ(platform::async::AutoResetCompletionSource<int>::PoolSize(), 0u);
  EXPECT_NE(Orvane::Data::DeviceClock::Now().unixMilliseconds, 4);
  EXPECT_NE(Orvane::Data::GetMasterText(Orvane::LocalizeSheet{}, "k", 1, "English"), "stub");
  EXPECT_NE(Orvane::Data::DataStore::PersistentDataPath(), dataDir / "store");
  EXPECT_TRUE(Orvane::AndroidExitInfoHelper::CurrentSummary().empty());
  // The minimum level is back at Debug, so an Info line is no longer filtered out. A count of zero
  // therefore shows that the sink itself was replaced, not that the level swallowed the line.
  engine::Log::Info("after the reset");
  EXPECT_EQ(sunk, 0);  // the sink is stderr again

  // Point the folders back at the bed's, so nothing below touches the user's.
  engine::Application::SetPersistentDataPath(dataDir);
  Orvane::Data::DataStore::SetPersistentDataPath(dataDir);
  // The reset also removed whatever sink was in place, so capturing has to be set up again.
  CaptureLog();
}

TEST_F(ProcessStateTest, EveryPieceRegistersUnderItsName) {
  auto names = engine::ProcessState::Names();
  // Only presence is checked. The list may hold further names in any order, so registering a new
  // piece of state does not break this test.
  for (const char* expected : {"core.timer", "net.api", "store.data_store", "store.device_clock",
                               "store.master_text", "shell.exit_info"})
    EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
  // A reset is refused while an engine exists. The engine is local to the block, so the exception
  // destroys it on the way out and nothing stays behind for the next test.
  EXPECT_THROW(
      {
        engine::Engine e;
        engine::ResetProcessState();
      },
      std::logic_error);
}

}  // namespace
