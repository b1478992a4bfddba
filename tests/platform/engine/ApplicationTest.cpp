#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>
#include <filesystem>
#include <thread>

#include "EngineFixture.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"

using namespace platform::engine;
using orvane_test::EngineTest;
using orvane_test::Recorder;

TEST(LanguageFromLocaleTest, MapsLocalesToLanguages) {
  struct Case {
    const char* locale;
    SystemLanguage expected;
  } cases[] = {
      {"ja_JP.UTF-8", SystemLanguage::Japanese},   {"en_US", SystemLanguage::English},
      {"ko_KR.utf8", SystemLanguage::Korean},      {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
      {"zh_HK", SystemLanguage::ChineseTraditional}, {"zh-Hant", SystemLanguage::ChineseTraditional},
      {"zh_CN.GB2312", SystemLanguage::ChineseSimplified}, {"zh_Hans_SG", SystemLanguage::ChineseSimplified},
      {"zh", SystemLanguage::Chinese},             {"fr_FR@euro", SystemLanguage::French},
      {"C", SystemLanguage::Unknown},              {"POSIX", SystemLanguage::Unknown},
      {"", SystemLanguage::Unknown},               {"sw_KE", SystemLanguage::Other},
  };
  for (auto& c : cases) EXPECT_EQ(LanguageFromLocale(c.locale), c.expected) << c.locale;
}

TEST(ApplicationPathTest, DataFolderFollowsOverrideThenXdg) {
  auto dir = std::filesystem::temp_directory_path() / "orvane-app-test";
  std::filesystem::remove_all(dir);
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  std::string saved = oldXdg ? oldXdg : "";
  setenv("XDG_DATA_HOME", (dir / "xdg").c_str(), 1);
  EXPECT_EQ(Application::DefaultPersistentDataPath(), dir / "xdg" / "orvane");

  Application::SetPersistentDataPath(dir / "chosen");
  EXPECT_EQ(Application::PersistentDataPath(), dir / "chosen");
  EXPECT_TRUE(std::filesystem::is_directory(dir / "chosen"));  // created on first use

  if (oldXdg)
    setenv("XDG_DATA_HOME", saved.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
  std::filesystem::remove_all(dir);
}

TEST(LogTest, ErrorFilterPassesOnlyErrorsAssertionsAndExceptions) {
  std::vector<LogLevel> seen;
  auto previous = Log::SetSink([&](LogLevel l, std::string_view) { seen.push_back(l); });
  LogLevel oldLevel = Log::MinimumLevel();
  Log::SetMinimumLevel(LogLevel::Error);
  Log::Debug("d");
  Log::Info("i");
  Log::Warning("w");
  Log::Error("e");
  Log::Assert("a");
  Log::Exception("x");
  Log::SetMinimumLevel(oldLevel);
  Log::SetSink(previous);
  EXPECT_EQ(seen, (std::vector<LogLevel>{LogLevel::Error, LogLevel::Assert, LogLevel::Exception}));
}

// Workers log too: a sink that is not thread-safe sees one line at a time, and once
// SetSink has returned no line reaches the old one, whose state can then go.
TEST(LogTest, SinkSeesOneLineAtATimeAndNoneAfterItIsReplaced) {
  auto lines = std::make_unique<std::vector<std::string>>();
  std::atomic<std::size_t> count = 0;
  auto previous = Log::SetSink([sink = lines.get(), &count](LogLevel, std::string_view m) {
    sink->emplace_back(m);
    count = sink->size();
  });
  std::atomic<bool> stop = false;
  std::vector<std::thread> writers;
  for (int t = 0; t < 4; ++t)
    writers.emplace_back([&stop] {
      while (!stop) Log::Info("a line from a worker, long enough to be allocated");
    });
  while (count < 4000) std::this_thread::yield();
  Log::SetSink([](LogLevel, std::string_view) {});
  const std::size_t written = lines->size();
  lines.reset();
  stop = true;
  for (auto& w : writers) w.join();
  Log::SetSink(previous);
  EXPECT_GE(written, 4000u);
}

TEST_F(EngineTest, PostedWorkRunsOnTheMainThreadAtTheNextFrame) {
  std::thread::id ran;
  int count = 0;
  std::thread worker([&] {
    MainThreadDispatcher::Post([&] {
      ran = std::this_thread::get_id();
      ++count;
    });
  });
  worker.join();
  EXPECT_EQ(count, 0);
  Step();
  EXPECT_EQ(count, 1);
  EXPECT_EQ(ran, std::this_thread::get_id());
}

TEST_F(EngineTest, InputQueuedBetweenFramesShowsInTheNextFrameOnly) {
  Input::PressBackKey();
  Input::SetPointer({5, 6}, true);
  EXPECT_FALSE(Input::BackKeyDown());  // queued, not yet applied
  bool backInFrame = false, downInFrame = false;
  auto* probe = GameObject::Create("probe")->AddComponent<Recorder>();
  probe->onUpdate = [&](Recorder&) {
    backInFrame = Input::BackKeyDown();
    downInFrame = Input::PointerDown();
  };
  Step();  // Start
  EXPECT_TRUE(backInFrame);
  EXPECT_TRUE(downInFrame);
  EXPECT_FALSE(Input::BackKeyDown());  // "this frame" flags clear after it
  EXPECT_TRUE(Input::PointerHeld());
  EXPECT_EQ(Input::PointerPosition(), (Vector2{5, 6}));
  Step();
  EXPECT_FALSE(downInFrame);
}

TEST_F(EngineTest, APressAndAReleaseWithinOneFrameAreBothSeen) {
  bool down = false, up = false, held = true;
  std::vector<InputEvent::Type> events;
  auto* probe = GameObject::Create("probe")->AddComponent<Recorder>();
  probe->onUpdate = [&](Recorder&) {
    down = Input::PointerDown();
    up = Input::PointerUp();
    held = Input::PointerHeld();
    events.clear();
    for (const InputEvent& e : Input::FrameEvents()) events.push_back(e.type);
  };
  Step();
  Input::PointerPress({10, 20});
  Input::PointerRelease({12, 20});
  Step();
  EXPECT_TRUE(down);
  EXPECT_TRUE(up);
  EXPECT_FALSE(held);
  EXPECT_EQ(events, (std::vector<InputEvent::Type>{InputEvent::Type::PointerDown, InputEvent::Type::PointerUp}));
  EXPECT_EQ(Input::PointerPosition(), (Vector2{12, 20}));
}
