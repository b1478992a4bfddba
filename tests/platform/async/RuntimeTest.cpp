#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "AsyncFixture.h"

using namespace platform::async;
using orvane_test::AsyncTest;
using ::testing::ElementsAre;

namespace {

// Next-frame waits with plain resumers, as a frame pass makes them: each records its
// name when it runs and may queue itself again, cancel another wait, or both.
struct Waits;
struct Wait {
  Waits* waits = nullptr;
  int name = 0;
  int again = 0;  // times it queues itself again
  Runtime::WaitId id = 0;
  Runtime::WaitId cancels = 0;  // a wait it cancels when it runs
  static void Resume(void* self);
};

struct Waits {
  std::vector<int> ran;
  std::vector<int> queued;  // since the last frame's run, in order
  std::deque<Wait> all;
  Runtime::WaitId Queue(Wait& w) {
    w.id = Runtime::Get().NextFrame(Runtime::Resumer{&Wait::Resume, &w});
    queued.push_back(w.name);
    return w.id;
  }
};

void Wait::Resume(void* self) {
  auto* w = static_cast<Wait*>(self);
  w->waits->ran.push_back(w->name);
  if (w->cancels) Runtime::Get().Cancel(w->cancels);
  if (w->again-- > 0) w->waits->Queue(*w);
}

}  // namespace

// The queue's order is the order of queueing, frame after frame, while it fills past its
// room and wraps around: waits queued by a running wait (a frame pass queues itself
// again) come after those queued before the frame, and before those queued after it.
// Cancelled waits leave their place empty; the ids of waits that ran name nothing any
// more, even once a later wait sits where they sat.
TEST_F(AsyncTest, NextFrameWaitsKeepTheirOrderWhileTheQueueGrowsAndWraps) {
  Waits waits;
  std::vector<Runtime::WaitId> ranIds;
  int next = 0;
  // Bursts of new waits between frames: sizes that cross the queue's room more than once.
  const int bursts[] = {3, 0, 17, 1, 40, 5, 0, 0, 33, 2, 64, 7, 1, 90, 4, 0, 12};
  for (int burst : bursts) {
    for (int k = 0; k < burst; ++k) {
      Wait& w = waits.all.emplace_back();
      w.waits = &waits;
      w.name = next++;
      w.again = w.name % 5 == 0 ? 3 : 0;
      waits.Queue(w);
    }
    // Every seventh new wait is cancelled before its frame.
    std::vector<int> expected;
    for (int name : waits.queued) {
      if (name % 7 == 3) {
        Runtime::Get().Cancel(waits.all[static_cast<size_t>(name)].id);
        continue;
      }
      expected.push_back(name);
    }
    // Ids of waits that ran: a cancel of one reaches no later wait.
    for (Runtime::WaitId stale : ranIds) Runtime::Get().Cancel(stale);
    EXPECT_EQ(Runtime::Get().PendingCount(), expected.size());
    waits.queued.clear();
    waits.ran.clear();
    for (int name : expected) ranIds.push_back(waits.all[static_cast<size_t>(name)].id);
    Step();
    ASSERT_EQ(waits.ran, expected) << "burst of " << burst;
  }
  // The waits queued again by the last frame's run are still to come.
  EXPECT_EQ(Runtime::Get().PendingCount(), waits.queued.size());
  while (!waits.queued.empty()) {
    const std::vector<int> expected = waits.queued;
    waits.queued.clear();
    waits.ran.clear();
    Step();
    EXPECT_EQ(waits.ran, expected);
  }
  EXPECT_EQ(Runtime::Get().PendingCount(), 0u);
}

// A wait that runs may cancel another of the same frame's run: a later one (resumer or
// callback) does not run, and one that ran already, or the running one itself, is not
// touched.
TEST_F(AsyncTest, AWaitCancelledByAnEarlierOneOfTheSameFrameDoesNotRun) {
  Waits waits;
  auto make = [&](int name) -> Wait& {
    Wait& w = waits.all.emplace_back();
    w.waits = &waits;
    w.name = name;
    return w;
  };
  Wait& first = make(1);
  Wait& canceller = make(2);
  Wait& later = make(3);
  Wait& self = make(5);
  waits.Queue(first);
  waits.Queue(canceller);
  waits.Queue(later);
  bool callbackRan = false;
  const Runtime::WaitId callback = Runtime::Get().NextFrame([&] { callbackRan = true; });
  waits.Queue(self);
  Wait& last = make(6);
  waits.Queue(last);
  canceller.cancels = later.id;
  later.cancels = callback;  // never runs, so the callback still does
  self.cancels = self.id;    // running already: nothing to cancel
  first.cancels = 0;
  Wait& undo = make(4);
  undo.cancels = first.id;  // ran already
  waits.Queue(undo);
  Step();
  EXPECT_THAT(waits.ran, ElementsAre(1, 2, 5, 6, 4));
  EXPECT_TRUE(callbackRan);
  EXPECT_EQ(Runtime::Get().PendingCount(), 0u);

  // Callback waits are cancelled in their slots: the same from inside the run.
  bool dropped = false;
  waits.ran.clear();
  Wait& cancelsCallback = make(7);
  waits.Queue(cancelsCallback);
  cancelsCallback.cancels = Runtime::Get().NextFrame([&] { dropped = true; });
  Step();
  EXPECT_THAT(waits.ran, ElementsAre(7));
  EXPECT_FALSE(dropped);
  EXPECT_EQ(Runtime::Get().PendingCount(), 0u);
}
