/*
 * Drives callback-style operations through CallbackAwait and checks the task that comes out, for
 * both plain and pooled completion sources. The adapter hands the operation a success and an error
 * callback, and whichever runs first fixes the result that the awaiter reads. The early tests call
 * back during the call itself. The later ones store the callbacks and fire them afterwards, to pin
 * down when the awaiter resumes, what a thrown exception does, and how stale callbacks are treated
 * once a source is reused or its component destroyed.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "UtilityFixture.h"
#include "core/AwaitExtensions.h"
#include "core/AwaitResult.h"

namespace orvane_test {
namespace {

using namespace Orvane::Utility;
namespace Plain = Orvane::Utility::CompletionSourceExtension;
namespace Pooled = Orvane::Utility::AutoResetCompletionSourceExtension;
using platform::async::OperationCanceledException;
using platform::async::Task;
using Success0 = std::function<void()>;
template <typename T>
using Success1 = std::function<void(T)>;
template <typename A, typename B>
using Success2 = std::function<void(A, B)>;

// The default id of 0 is what a default-constructed value would show, so the tests use 7 to prove
// that a value really passed through.
struct Record {
  int id = 0;
};

// The callback pair an operation was given, to call later.
template <typename S>
struct Pending {
  // Both callbacks are kept after the operation has returned, so calling one later stands for a
  // request that answers in a later frame.
  S onSuccess;
  ErrorCallback onError;
};

// A typed result converts to the untyped pointer without losing its flag or code, so a caller can
// pass a failure on without knowing the value type. The constructor takes the success flag, then
// the values, then the error code.
TEST(AwaitResult, TypedFailureHandsOnAsPlain) {
  AwaitResultPtr<int> typed = std::make_shared<AwaitResult<int>>(false, 0, 40001);
  AwaitResultPtr<> plain = typed;
  EXPECT_FALSE(plain->IsSuccess());
  EXPECT_EQ(plain->ErrorCode(), 40001);
  AwaitResultPtr<bool, std::string> pair = std::make_shared<AwaitResult<bool, std::string>>(true, true, "name", 0);
  plain = pair;
  EXPECT_TRUE(plain->IsSuccess());
  EXPECT_EQ(plain->ErrorCode(), 0);
}

class AwaitTest : public UtilityTest {};

// The task is taken by value, so the coroutine frame holds its own copy across the suspension. The
// vector is only pointed to and must outlive the coroutine.
Task<void> Consume(AwaitTask<std::string> task, std::vector<std::string>* order) {
  auto result = co_await task;
  order->push_back("resumed " + result->ResultData());
}

// Each operation here calls ok before it returns, so the task must already be complete when
// CallbackAwait hands it back, with no frame step in between. This is also why capturing the local
// seen by reference works.
TEST_F(AwaitTest, EveryShapeCompletesAtOnceWhenTheOperationCallsBackDuringTheCall) {
  // Shape 1 and 2: no value.
  auto t1 = Plain::CallbackAwait(AwaitSource<>(), [](Success0 ok, ErrorCallback) { ok(); });
  auto p1 = Pooled::CallbackAwait(AutoResetAwaitSource<>::Create(), [](Success0 ok, ErrorCallback) { ok(); });
  std::string seen;
  auto t2 = Plain::CallbackAwait(
      AwaitSource<>(), [&](std::string name, Success0 ok, ErrorCallback) { seen = name; ok(); }, std::string("rename"));
  // One pointer list can hold all three because the plain and the pooled form return the same task
  // type.
  for (auto* t : {&t1, &p1, &t2}) {
    ASSERT_TRUE(t->IsCompletedSuccessfully());
    EXPECT_TRUE(t->Result()->IsSuccess());
    EXPECT_EQ(t->Result()->ErrorCode(), 0);
  }
  EXPECT_EQ(seen, "rename");

  // Shape 3: one value, also a null one.
  auto t3 = Plain::CallbackAwait(AwaitSource<std::shared_ptr<Record>>(),
                                 [](Success1<std::shared_ptr<Record>> ok, ErrorCallback) { ok(nullptr); });
  // A null pointer is a legitimate value: success depends on which callback ran, not on what it
  // was given.
  ASSERT_TRUE(t3.IsCompleted());
  EXPECT_TRUE(t3.Result()->IsSuccess());
  EXPECT_EQ(t3.Result()->ResultData(), nullptr);
  auto p3 = Pooled::CallbackAwait(AutoResetAwaitSource<int64_t>::Create(),
                                  [](Success1<int64_t> ok, ErrorCallback) { ok(1700000000); });
  EXPECT_EQ(p3.Result()->ResultData(), 1700000000);

  // Shape 4: two values in the callback's order.
  auto t4 = Plain::CallbackAwait(AwaitSource<bool, std::string>(),
                                 [](Success2<bool, std::string> ok, ErrorCallback) { ok(true, "Mellow"); });
  EXPECT_TRUE(t4.Result()->ResultData1());
  EXPECT_EQ(t4.Result()->ResultData2(), "Mellow");

  // Shape 5 and 6: the parameter comes first.
  auto t5 = Pooled::CallbackAwait(
      AutoResetAwaitSource<Record>::Create(), [](int id, Success1<Record> ok, ErrorCallback) { ok(Record{id}); }, 7);
  // The 7 given after the operation is passed to it as its first parameter, ahead of the two
  // callbacks.
  EXPECT_EQ(t5.Result()->ResultData().id, 7);
  auto t6 = Plain::CallbackAwait(
      AwaitSource<int, std::string>(),
      [](std::string p, Success2<int, std::string> ok, ErrorCallback) { ok(static_cast<int>(p.size()), p + "!"); },
      std::string("abc"));
  // The parameter "abc" comes back as its length 3 and as "abc!", so a swapped pair of values
  // would be noticed.
  EXPECT_EQ(t6.Result()->ResultData1(), 3);
  EXPECT_EQ(t6.Result()->ResultData2(), "abc!");
}

// A failure is told by the callback that ran and not by the code: fail(0) gives IsSuccess() false
// with ErrorCode() 0. Callers must therefore test IsSuccess() and not compare the code with zero.
// The value slots hold defaults: 0, false or an empty string.
TEST_F(AwaitTest, FailuresCarryTheCodeAndDefaultValues) {
  auto zero = Plain::CallbackAwait(AwaitSource<>(), [](Success0, ErrorCallback fail) { fail(0); });
  EXPECT_FALSE(zero.Result()->IsSuccess());
  EXPECT_EQ(zero.Result()->ErrorCode(), 0);

  auto number = Pooled::CallbackAwait(AutoResetAwaitSource<int>::Create(),
                                      [](Success1<int>, ErrorCallback fail) { fail(40300); });
  EXPECT_FALSE(number.Result()->IsSuccess());
  EXPECT_EQ(number.Result()->ResultData(), 0);
  EXPECT_EQ(number.Result()->ErrorCode(), 40300);

  auto flag = Plain::CallbackAwait(AwaitSource<bool>(), [](Success1<bool>, ErrorCallback fail) { fail(10000); });
  EXPECT_FALSE(flag.Result()->ResultData());

  auto pair = Plain::CallbackAwait(AwaitSource<bool, std::string>(),
                                   [](Success2<bool, std::string>, ErrorCallback fail) { fail(50013); });
  EXPECT_FALSE(pair.Result()->ResultData1());
  EXPECT_EQ(pair.Result()->ResultData2(), "");
  EXPECT_EQ(pair.Result()->ErrorCode(), 50013);

  // The first completion decides.
  auto both = Plain::CallbackAwait(AwaitSource<int>(), [](Success1<int> ok, ErrorCallback fail) {
    // Only ok(5) counts. The error and the second success that follow are ignored without an
    // exception, so the result keeps 5 and no error code turns it into a failure.
    ok(5);
    fail(40101);
    ok(6);
  });
  EXPECT_TRUE(both.Result()->IsSuccess());
  EXPECT_EQ(both.Result()->ResultData(), 5);
}

// The awaiter continues inside the onSuccess call, not in a later frame. Code that follows a
// callback therefore runs after everything the awaiter does up to its next suspension.
TEST_F(AwaitTest, LaterCallbackResumesTheAwaiterInsideTheCallback) {
  Pending<Success1<std::string>> pending;
  auto source = AutoResetAwaitSource<std::string>::Create();
  auto task = Pooled::CallbackAwait(source, [&](Success1<std::string> ok, ErrorCallback fail) {
    pending = {std::move(ok), std::move(fail)};
  });
  std::vector<std::string> order;
  // Consume runs up to its co_await here and suspends, as the callbacks have only been stored so
  // far.
  auto consumer = Consume(task, &order);
  EXPECT_FALSE(task.IsCompleted());
  pending.onSuccess("token");
  order.push_back("after callback");
  EXPECT_EQ(order, (std::vector<std::string>{"resumed token", "after callback"}));
  EXPECT_TRUE(consumer.IsCompletedSuccessfully());
}

// An exception thrown by the operation does not leave CallbackAwait. It is stored in the task and
// thrown again, with its type and message, when the result is read.
TEST_F(AwaitTest, ExceptionsOfTheOperationReachTheAwaiter) {
  auto throws = Plain::CallbackAwait(AwaitSource<>(), [](Success0, ErrorCallback) -> void {
    throw std::runtime_error("request layer failed");
  });
  ASSERT_TRUE(throws.IsFaulted());
  EXPECT_THROW(
      {
        try {
          throws.Result();
        } catch (const std::runtime_error& e) {
          // The message is checked inside and the exception thrown on, so that EXPECT_THROW around
          // it can still check the type.
          EXPECT_STREQ(e.what(), "request layer failed");
          throw;
        }
      },
      std::runtime_error);

  // Also when it had called back first: no result reaches the awaiter.
  auto afterSuccess = Pooled::CallbackAwait(AutoResetAwaitSource<int>::Create(), [](Success1<int> ok, ErrorCallback) {
    ok(1);
    throw std::logic_error("after the callback");
  });
  // The exception wins over the earlier ok(1). The rule that the first completion decides holds
  // between callbacks, not against an operation that throws.
  ASSERT_TRUE(afterSuccess.IsFaulted());
  EXPECT_THROW(afterSuccess.Result(), std::logic_error);
}

// Pooled sources are handed out again, so an old callback could reach a source that now serves
// another wait. The version tells the two uses apart: callbacks made for one version have no
// effect on the next.
TEST_F(AwaitTest, LateCallbackToAReusedPooledSourceIsDropped) {
  Pending<Success1<int>> first;
  auto a = AutoResetAwaitSource<int>::Create();
  auto firstTask = Pooled::CallbackAwait(a, [&](Success1<int> ok, ErrorCallback fail) {
    first = {ok, fail};
    ok(1);  // the operation completes ...
  });
  // The first wait is finished and its result read before the next Create, which is what lets the
  // same source be handed out again.
  ASSERT_EQ(firstTask.Result()->ResultData(), 1);

  // ... the pooled source serves the next wait ...
  Pending<Success1<int>> second;
  auto b = AutoResetAwaitSource<int>::Create();
  ASSERT_EQ(b.Version(), a.Version() + 1) << "the next wait reuses the same pooled source";
  auto secondTask = Pooled::CallbackAwait(b, [&](Success1<int> ok, ErrorCallback fail) { second = {ok, fail}; });

  // ... and a stray second callback of the first operation must not end it.
  first.onError(40101);
  first.onSuccess(99);
  EXPECT_FALSE(secondTask.IsCompleted());
  // The second wait still completes through its own callback with 2, so neither the stray error
  // nor the stray 99 has used it up.
  second.onSuccess(2);
  ASSERT_TRUE(secondTask.IsCompletedSuccessfully());
  EXPECT_TRUE(secondTask.Result()->IsSuccess());
  EXPECT_EQ(secondTask.Result()->ResultData(), 2);
}

// CreateCompletionTask ties a source to a component. If the component goes away while the source
// is pending, everything waiting on it ends as cancelled, so no awaiter is left hanging. A source
// that has completed keeps its result.
TEST_F(AwaitTest, SourceOfADestroyedComponentIsCancelled) {
  auto* owner = platform::engine::GameObject::Create("Dialog");
  auto* component = owner->AddComponent<platform::engine::Behaviour>();
  auto* other = owner->AddComponent<platform::engine::Behaviour>();

  auto pending = Orvane::AwaitExtension::CreateCompletionTask<AwaitResultPtr<bool>>(*component);
  ErrorCallback keep;
  // The adapter's task and the task taken directly below watch the same source, so one
  // cancellation has to reach both.
  auto viaAdapter = Plain::CallbackAwait(pending, [&](Success1<bool>, ErrorCallback fail) { keep = fail; });
  auto direct = pending.GetTask();
  auto done = Orvane::AwaitExtension::CreateCompletionTask<int>(*other);
  done.TrySetResult(12);

  platform::engine::Destroy(component);  // the component alone
  // The frame step comes before the checks, so the cancellation is expected once a frame has run
  // and not inside Destroy itself.
  Step();
  EXPECT_TRUE(viaAdapter.IsCanceled());
  EXPECT_TRUE(direct.IsCanceled());
  EXPECT_THROW(pending.GetTask().Result(), OperationCanceledException);
  keep(0);  // a late callback changes nothing
  EXPECT_TRUE(viaAdapter.IsCanceled());

  platform::engine::Destroy(owner);  // with its object, after completion
  Step();
  EXPECT_EQ(done.GetTask().Result(), 12);

  auto* gone = platform::engine::GameObject::Create("Gone");
  auto* goneComponent = gone->AddComponent<platform::engine::Behaviour>();
  // Destroying the whole object cancels a pending source of its component just as destroying the
  // component alone does, here for the form without a result type.
  auto plain = Orvane::AwaitExtension::CreateCompletionTask(*goneComponent);
  platform::engine::Destroy(gone);
  Step();
  EXPECT_THROW(plain.GetTask().Result(), OperationCanceledException);
}

}  // namespace
}  // namespace orvane_test
