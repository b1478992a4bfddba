// Handlers that change the list while it is raised.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Signal.h"

namespace {

using platform::engine::Signal;

TEST(SignalTest, HandlersChangingTheListDuringEmit) {
  Signal<int> signal;
  std::vector<std::string> log;
  uint64_t self = 0, other = 0;
  self = signal.Connect([&](int v) {
    log.push_back("self " + std::to_string(v));
    signal.Disconnect(self);  // removes the handler that runs now
    signal.Connect([&](int w) { log.push_back("added " + std::to_string(w)); });
  });
  signal.Connect([&](int v) {
    log.push_back("middle " + std::to_string(v));
    signal.Disconnect(other);
  });
  other = signal.Connect([&](int v) { log.push_back("other " + std::to_string(v)); });
  signal.Emit(1);
  signal.Emit(2);
  EXPECT_EQ(log, (std::vector<std::string>{"self 1", "middle 1", "middle 2", "added 2"}));
}

TEST(SignalTest, ClearAndNestedEmit) {
  Signal<> signal;
  int calls = 0;
  signal.Connect([&] {
    ++calls;
    if (calls == 1) signal.Emit();  // nested: the list is walked again
  });
  signal.Connect([&] { signal.Clear(); });
  signal.Connect([&] { ++calls; });
  signal.Emit();
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(signal.Empty());
  signal.Emit();
  EXPECT_EQ(calls, 2);
  const uint64_t id = signal.Connect([&] { ++calls; });
  EXPECT_FALSE(signal.Empty());
  signal.Disconnect(id);
  EXPECT_TRUE(signal.Empty());
}

}  // namespace
