/*
 * Coroutines here run until their first unfinished await, and the test body then completes,
 * cancels or times out what they wait for. Journals, counters and flags written after the await
 * show whether a coroutine resumed inside the completing call, later, or not at all. Tests on the
 * AsyncTest fixture also move frames with Run and Step, because delays, deferred destruction and
 * the freeing of stopped sequences need frames to pass.
 */
#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include "AsyncFixture.h"

using namespace platform::async;
using namespace platform::engine;
using orvane_test::AsyncTest;
using ::testing::ElementsAre;

namespace {

struct Result {
  int value;
};
using ResultPtr = std::shared_ptr<Result>;

// The source is a copy that shares its state with the caller's, so completing either one resumes
// this coroutine. The journal is a reference and must outlive the task. The entry is written after
// the await, so a cancelled or failed source leaves none.
Task<ResultPtr> AwaitSource(CompletionSource<ResultPtr> source, std::vector<std::string>& j, std::string name) {
  ResultPtr r = co_await source;
  j.push_back(name + ":" + std::to_string(r->value));
  co_return r;
}

// GetTask runs during the call itself, because the body starts at once. The await takes the value
// and thereby ends this use of the source.
Task<int> AwaitPooled(AutoResetCompletionSource<int> source) { co_return co_await source.GetTask(); }

// Goes through Result() instead of the task's own flag, so it proves that cancellation surfaces as
// OperationCanceledException. A value or any other exception gives false.
template <typename T>
bool IsCanceled(const Task<T>& t) {
  try {
    t.Result();
  } catch (const OperationCanceledException&) {
    return true;
  } catch (...) {
  }
  return false;
}

}  // namespace

TEST(CompletionSourceTest, FirstCompletionWinsAndEveryAwaiterResumesAtOnceInOrder) {
  CompletionSource<ResultPtr> source;
  std::vector<std::string> j;
  auto a = AwaitSource(source, j, "a");
  auto b = AwaitSource(source, j, "b");
  EXPECT_FALSE(a.IsCompleted());

  auto first = std::make_shared<Result>(Result{1});
  EXPECT_TRUE(source.TrySetResult(first));
  j.push_back("after-set");  // both awaiters ran inside TrySetResult
  EXPECT_FALSE(source.TrySetResult(std::make_shared<Result>(Result{2})));
  EXPECT_FALSE(source.TrySetCanceled());
  EXPECT_THAT(j, ElementsAre("a:1", "b:1", "after-set"));

  // A late awaiter gets the same result object without waiting.
  auto c = AwaitSource(source, j, "c");
  EXPECT_TRUE(c.IsCompleted());
  // Compares the pointers, so an equal copy would fail.
  EXPECT_EQ(a.Result(), first);
  EXPECT_EQ(c.Result(), first);
}

TEST(CompletionSourceTest, CancelAndExceptionReachEveryAwaiter) {
  CompletionSource<ResultPtr> canceled, failed;
  std::vector<std::string> j;
  auto a = AwaitSource(canceled, j, "a");
  auto b = AwaitSource(canceled, j, "b");
  EXPECT_TRUE(canceled.TrySetCanceled());
  // Cancellation counts as the one completion, so a later result is refused.
  EXPECT_FALSE(canceled.TrySetResult(std::make_shared<Result>(Result{1})));
  EXPECT_TRUE(a.IsCanceled());
  EXPECT_TRUE(IsCanceled(b));
  // The exception left both coroutines at their co_await, before the journal line.
  EXPECT_TRUE(j.empty());

  auto c = AwaitSource(failed, j, "c");
  failed.TrySetException(std::make_exception_ptr(std::runtime_error("server down")));
  EXPECT_TRUE(c.IsFaulted());
  // Result() rethrows the stored exception with its own type.
  EXPECT_THROW(c.Result(), std::runtime_error);
}

TEST(CompletionSourceTest, VoidSourceAndTaskChains) {
  CompletionSource<> gate;
  int steps = 0;
  // The lambda is a named local because a coroutine lambda reaches its captures through the
  // closure object. A temporary closure would be gone when the gate opens.
  auto inner = [&]() -> Task<int> {
    co_await gate;
    ++steps;
    co_return 7;
  };
  auto outer = [&]() -> Task<> {
    int v = co_await inner();
    steps += v;
  };
  Task<> t = outer();
  EXPECT_EQ(steps, 0);
  gate.TrySetResult();
  EXPECT_TRUE(t.IsCompletedSuccessfully());
  // One call ran the whole chain: inner added 1 and returned 7, then outer added that, giving 8.
  EXPECT_EQ(steps, 8);
}

TEST(AutoResetCompletionSourceTest, LateCompletionOfAnEndedUseCannotCompleteTheNextWait) {
  auto first = AutoResetCompletionSource<int>::Create();
  Task<int> firstWait = AwaitPooled(first);
  EXPECT_TRUE(first.TrySetResult(1));
  EXPECT_EQ(firstWait.Result(), 1);
  EXPECT_FALSE(first.IsCurrent());  // reset and back in the pool

  // The pool hands the same source to an unrelated wait, under a new version.
  auto second = AutoResetCompletionSource<int>::Create();
  // Each handle carries the version it was created with. That is how the old handle is told apart
  // from the new one although both may refer to the same pooled object.
  EXPECT_NE(second.Version(), first.Version());
  Task<int> secondWait = AwaitPooled(second);

  // A callback of the first operation that fires late (a second callback, a retry).
  EXPECT_FALSE(first.TrySetResult(99));
  EXPECT_FALSE(first.TrySetCanceled());
  // The stale calls neither completed nor cancelled the wait that now owns the source.
  EXPECT_FALSE(secondWait.IsCompleted());

  EXPECT_TRUE(second.TrySetResult(2));
  EXPECT_EQ(secondWait.Result(), 2);
}

TEST(AutoResetCompletionSourceTest, CompletedBeforeAwaitAndFailuresAlsoReturnToThePool) {
  auto s = AutoResetCompletionSource<int>::Create();
  s.TrySetResult(5);
  s.TrySetResult(6);  // first wins
  // Measured after Create, when this source is already out of the pool, so the await below adds
  // exactly one.
  size_t before = AutoResetCompletionSource<int>::PoolSize();
  Task<int> t = AwaitPooled(s);
  // The value is read from the task, since the source itself has gone back by now.
  EXPECT_EQ(t.Result(), 5);
  EXPECT_EQ(AutoResetCompletionSource<int>::PoolSize(), before + 1);
  EXPECT_THROW(s.GetTask(), std::logic_error);  // this use has ended

  auto c = AutoResetCompletionSource<int>::Create();
  Task<int> ct = AwaitPooled(c);
  EXPECT_THROW(c.GetTask(), std::logic_error);  // one await per use
  c.TrySetCanceled();
  EXPECT_TRUE(ct.IsCanceled());
  EXPECT_FALSE(c.IsCurrent());
}

TEST_F(AsyncTest, DelayFollowsItsClockAndCancellationThrowsAtTheAwait) {
  bool scaledDone = false, unscaledDone = false, canceled = false;
  auto scaled = [&]() -> Task<> {
    co_await Delay(1.0);
    scaledDone = true;
  };
  auto unscaled = [&]() -> Task<> {
    co_await Delay(1.0, DelayType::Unscaled);
    unscaledDone = true;
  };
  CancellationTokenSource cts;
  auto cancellable = [&]() -> Task<> {
    try {
      co_await Delay(10.0, cts.Token());
    } catch (const OperationCanceledException&) {
      canceled = true;
    }
  };
  // Stops the scaled clock before the waits start, so only the unscaled delay can end during
  // Run(2).
  Time::SetTimeScale(0);
  auto t1 = scaled();
  auto t2 = unscaled();
  auto t3 = cancellable();
  Run(2);
  EXPECT_FALSE(scaledDone);
  EXPECT_TRUE(unscaledDone);
  cts.Cancel();
  EXPECT_TRUE(canceled);  // at once, inside Cancel
  Time::SetTimeScale(1);
  Run(1.05);
  EXPECT_TRUE(scaledDone);
  // The cancelled ten-second delay must not stay queued either.
  EXPECT_EQ(Runtime::Get().PendingCount(), 0u);
}

TEST_F(AsyncTest, DestroyTokenCancelsWaitsOfTheComponent) {
  auto* screen = GameObject::Create("screen")->AddComponent<orvane_test::Host>();
  CancellationToken token = GetCancellationTokenOnDestroy(*screen);
  EXPECT_EQ(GetCancellationTokenOnDestroy(*screen).IsCancellationRequested(), false);

  // A source tied to the screen, as a dialog wait would be.
  CompletionSource<int> dialog;
  // The captured copy shares state with dialog, so the callback cancels what both waitDialog tasks
  // await.
  token.Register([dialog]() mutable { dialog.TrySetCanceled(); });
  auto waitDialog = [&]() -> Task<int> { co_return co_await dialog; };
  // A thousand frames is far more than the test steps through, so only the token can end this
  // wait.
  auto waitFrames = [&]() -> Task<> { co_await DelayFrame(1000, token); };
  Task<int> a = waitDialog();
  Task<int> b = waitDialog();
  Task<> c = waitFrames();

  Step();
  Destroy(&screen->GetGameObject());
  EXPECT_FALSE(token.IsCancellationRequested());  // not before the frame ends
  Step();
  EXPECT_TRUE(token.IsCancellationRequested());
  EXPECT_TRUE(a.IsCanceled());
  EXPECT_TRUE(b.IsCanceled());
  EXPECT_TRUE(c.IsCanceled());

  // A source completed before the destroy keeps its result.
  auto* other = GameObject::Create("other")->AddComponent<orvane_test::Host>();
  CompletionSource<int> done;
  GetCancellationTokenOnDestroy(*other).Register([done]() mutable { done.TrySetCanceled(); });
  done.TrySetResult(3);
  DestroyImmediate(&other->GetGameObject());
  // The callback registered on the token calls TrySetCanceled on a source that is already
  // complete, which changes nothing.
  EXPECT_EQ(done.GetTask().Result(), 3);
}

TEST_F(AsyncTest, SequenceAwaitingATaskIsNotResumedAfterItStops) {
  CompletionSource<int> source;
  int got = 0;
  auto seq = [&]() -> Sequence { got = co_await source; };
  StartCoroutine(*host, seq());
  // Disabling the host stops its sequence while the source still has it as an awaiter. Resuming it
  // after the frame is freed would be undefined behaviour, so the completion below must skip it.
  host->SetEnabled(false);
  Step();  // the stopped sequence is freed here
  source.TrySetResult(4);
  EXPECT_EQ(got, 0);

  CompletionSource<int> second;
  // The host has to be enabled again before it can run the second sequence, which shows that a
  // live one is still resumed.
  host->SetEnabled(true);
  auto seq2 = [&]() -> Sequence { got = co_await second; };
  StartCoroutine(*host, seq2());
  second.TrySetResult(5);  // resumes inside the call
  EXPECT_EQ(got, 5);
}

TEST(TaskCombinatorTest, WhenAllKeepsOrderAndWhenAnyNamesTheFirst) {
  CompletionSource<int> a, b, c;
  Task<std::vector<int>> all = WhenAll(std::vector<Task<int>>{a.GetTask(), b.GetTask(), c.GetTask()});
  // Both combinators take their own tasks from the same three sources, so one completion feeds
  // both.
  Task<size_t> any = WhenAny(std::vector<Task<int>>{a.GetTask(), b.GetTask(), c.GetTask()});
  b.TrySetResult(2);
  EXPECT_EQ(any.Result(), 1u);
  EXPECT_FALSE(all.IsCompleted());
  c.TrySetResult(3);
  a.TrySetResult(1);
  // Completion order was 2, 3, 1, but the values follow the order of the input tasks.
  EXPECT_THAT(all.Result(), ElementsAre(1, 2, 3));

  CompletionSource<> ok, bad;
  Task<> both = WhenAll(std::vector<Task<>>{bad.GetTask(), ok.GetTask()});
  bad.TrySetException(std::make_exception_ptr(std::runtime_error("x")));
  ok.TrySetResult();
  // Checked after both inputs have finished, so this does not settle whether the fault shows
  // before the last one ends.
  EXPECT_TRUE(both.IsFaulted());
}

TEST(CancellationTest, LinkedSourceFollowsEitherToken) {
  CancellationTokenSource screen, timeout;
  auto linked = CancellationTokenSource::CreateLinked(screen.Token(), timeout.Token());
  int calls = 0;
  linked.Token().Register([&] { ++calls; });
  EXPECT_FALSE(linked.IsCancellationRequested());
  timeout.Cancel();
  // The second parent finds the linked source already cancelled, so its callback count stays at 1.
  screen.Cancel();
  EXPECT_TRUE(linked.IsCancellationRequested());
  EXPECT_EQ(calls, 1);
  // Registering on a cancelled token runs at once; the never-cancelled token never does.
  linked.Token().Register([&] { ++calls; });
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(CancellationToken::None().CanBeCanceled());
  EXPECT_THROW(linked.Token().ThrowIfCancellationRequested(), OperationCanceledException);
}
