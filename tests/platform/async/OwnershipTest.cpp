// Every coroutine has an owner: a task started by a component (inside its sequence or
// through Run) never resumes into it once it is destroyed, and whatever is still
// suspended when the engine shuts down is destroyed, not leaked.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AsyncFixture.h"

namespace {

using namespace platform::async;
using platform::engine::Behaviour;
using platform::engine::GameObject;
using orvane_test::AsyncTest;

// Counts how many of its kind still exist; a frame's local of this type shows whether
// the frame was destroyed.
struct FrameGuard {
  static inline int live = 0;
  FrameGuard() { ++live; }
  ~FrameGuard() { --live; }
  FrameGuard(const FrameGuard&) = delete;
};

class Worker : public Behaviour {
 public:
  int steps = 0;
  std::vector<int>* log = nullptr;
  Task<void> Work(double seconds) {
    FrameGuard guard;
    co_await Delay(seconds);
    ++steps;  // touches the component: a heap-use-after-free if it is gone
    if (log) log->push_back(steps);
  }
  Task<int> Nested() {
    co_await Delay(0.5);
    ++steps;
    co_await Work(0.5);  // started after a resume: still this component's
    co_return steps;
  }
};

class OwnershipTest : public AsyncTest {
 protected:
  void SetUp() override {
    AsyncTest::SetUp();
    FrameGuard::live = 0;
  }
  Worker* NewWorker(const char* name = "worker") { return GameObject::Create(name)->AddComponent<Worker>(); }
};

TEST_F(OwnershipTest, ATaskRunForADestroyedComponentEndsCancelledAndNeverResumes) {
  Worker* w = NewWorker();
  Task<void> t = platform::async::Run(*w, [w] { return w->Work(1.0); });
  EXPECT_EQ(FrameGuard::live, 1);
  Run(0.5);
  platform::engine::Destroy(&w->GetGameObject());
  Step();
  EXPECT_TRUE(t.IsCanceled());
  Run(2.0);  // the delay's time passes: nothing resumes into the freed component
  EXPECT_EQ(FrameGuard::live, 0);
}

TEST_F(OwnershipTest, TasksStartedInsideASequenceBelongToItsComponent) {
  Worker* w = NewWorker();
  std::optional<Task<int>> nested;
  auto seq = [&]() -> Sequence {
    nested = w->Nested();
    co_await NextFrame();
  };
  StartCoroutine(*w, seq());
  Run(0.6);  // the nested task resumed once and started its inner task
  EXPECT_EQ(w->steps, 1);
  EXPECT_EQ(FrameGuard::live, 1);
  platform::engine::DestroyImmediate(&w->GetGameObject());
  EXPECT_TRUE(nested->IsCanceled());
  Run(2.0);
  EXPECT_EQ(FrameGuard::live, 0);
}

TEST_F(OwnershipTest, AnOwnedTaskRunsToItsEndWhileTheOwnerLives) {
  Worker* w = NewWorker();
  std::vector<int> log;
  w->log = &log;
  Task<int> t = platform::async::Run(*w, [w] { return w->Nested(); });
  w->SetEnabled(false);  // switching off stops sequences, not tasks
  Run(1.5);
  ASSERT_TRUE(t.IsCompletedSuccessfully());
  EXPECT_EQ(t.Result(), 2);
  EXPECT_EQ(log, std::vector<int>{2});
}

TEST_F(OwnershipTest, AnotherComponentsEndLeavesUnownedAndForeignTasksAlone) {
  Worker* a = NewWorker("a");
  Worker* b = NewWorker("b");
  Task<void> ofA = platform::async::Run(*a, [a] { return a->Work(1.0); });
  Task<void> unowned = Delay(1.0);
  platform::engine::Destroy(&b->GetGameObject());
  Run(1.2);
  EXPECT_TRUE(ofA.IsCompletedSuccessfully());
  EXPECT_TRUE(unowned.IsCompletedSuccessfully());
}

TEST_F(OwnershipTest, AnAwaiterOfACancelledTaskHearsTheCancellation) {
  Worker* w = NewWorker();
  Task<void> owned = platform::async::Run(*w, [w] { return w->Work(1.0); });
  bool canceled = false;
  auto watch = [&](Task<void> t) -> Task<void> {
    try {
      co_await t;
    } catch (const OperationCanceledException&) {
      canceled = true;
    }
  };
  Task<void> watcher = watch(owned);
  platform::engine::DestroyImmediate(&w->GetGameObject());
  EXPECT_TRUE(canceled);
  EXPECT_TRUE(watcher.IsCompletedSuccessfully());
}

// A task's frame, and its life record with it, ends inside the resumption of its last
// wait; what its end wakes still runs as its owner's: a task started there is the
// owner's and ends with it.
TEST_F(OwnershipTest, ATaskStartedAsAnOwnedTaskEndsBelongsToTheSameOwner) {
  Worker* w = NewWorker();
  auto brief = []() -> Task<void> { co_await NextFrame(); };
  Task<void> first = platform::async::Run(*w, brief);
  std::optional<Task<void>> second;
  first.ContinueWith([&](const Task<void>&) { second = w->Work(10.0); });
  Step();
  ASSERT_TRUE(first.IsCompletedSuccessfully());
  ASSERT_TRUE(second.has_value());
  EXPECT_EQ(FrameGuard::live, 1);
  platform::engine::Destroy(&w->GetGameObject());
  Step();  // destroyed at the end of this frame, the frame freed in the next
  EXPECT_TRUE(second->IsCanceled());
  Step();
  EXPECT_EQ(FrameGuard::live, 0);
}

class Farewell : public Worker {
 public:
  std::optional<Task<void>> last;
  void OnDestroy() override { last = platform::async::Run(*this, [this] { return Work(0.1); }); }
};

TEST_F(OwnershipTest, ATaskAComponentStartsAsItIsDestroyedNeverResumes) {
  auto* f = GameObject::Create("farewell")->AddComponent<Farewell>();
  std::optional<Task<void>> last;
  f->Destroyed().Connect([&] { last = f->last; });
  platform::engine::DestroyImmediate(&f->GetGameObject());
  ASSERT_TRUE(last.has_value());
  EXPECT_TRUE(last->IsCanceled());
  Run(0.5);
  EXPECT_EQ(FrameGuard::live, 0);
}

TEST_F(OwnershipTest, ShutdownDestroysEverySuspendedFrame) {
  Worker* w = NewWorker();
  CompletionSource<int> never;
  auto awaitNever = [](CompletionSource<int> source) -> Task<int> {
    FrameGuard guard;
    co_return co_await source;
  };
  Task<void> owned = platform::async::Run(*w, [w] { return w->Work(100.0); });
  Task<int> unowned = awaitNever(never);
  auto seq = [&]() -> Sequence {
    FrameGuard guard;
    co_await WaitForSeconds(100.0);
  };
  StartCoroutine(*host, seq());
  Step();
  EXPECT_EQ(FrameGuard::live, 3);
  StopEngine();
  EXPECT_EQ(FrameGuard::live, 0);  // and LeakSanitizer finds nothing at exit
  EXPECT_FALSE(unowned.IsCompleted());
}

TEST_F(OwnershipTest, AnObservableOutlivesItsProperty) {
  IObservable<int> values;
  {
    ReactiveProperty<int> gold(5);
    values = gold.AsObservable();
    gold.SetValue(7);
  }
  std::vector<int> seen;
  auto sub = values.Subscribe([&](const int& v) { seen.push_back(v); });
  EXPECT_EQ(seen, std::vector<int>{7});  // the last value, read from the shared state
  sub->Dispose();
}

// The documented way to await a temporary that owns something: name the awaiter.
TEST_F(OwnershipTest, ANamedAwaiterReleasesItsCapturesOnce) {
  auto flag = std::make_shared<bool>(false);
  auto wait = [](std::shared_ptr<bool> f) -> Task<void> {
    auto ready = WaitUntil([f] { return *f; });
    co_await ready;
  };
  Task<void> t = wait(flag);
  Step();
  *flag = true;
  Step();
  ASSERT_TRUE(t.IsCompletedSuccessfully());
  EXPECT_EQ(flag.use_count(), 1);
}

}  // namespace
