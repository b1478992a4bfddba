#pragma once
// Await adapters for callback-style operations: an operation takes a success callback
// (with no, one or two values) and an error-code callback and later calls one of them.
//   auto source = AutoResetCompletionSource<AwaitResultPtr<UserData>>::Create();
//   auto result = co_await AutoResetCompletionSourceExtension::CallbackAwait(source, GetUser);
//   if (!result->IsSuccess()) return result->ErrorCode();
// An exception thrown by the operation, or a cancelled source, reaches the awaiter as
// that exception: the adapters never turn either into a failure result.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "core/AwaitResult.h"
#include "platform/async/Cancellation.h"
#include "platform/async/CompletionSource.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"

namespace Orvane::Utility {

template <typename... Ts>
using AwaitSource = platform::async::CompletionSource<AwaitResultPtr<Ts...>>;
template <typename... Ts>
using AutoResetAwaitSource = platform::async::AutoResetCompletionSource<AwaitResultPtr<Ts...>>;
template <typename... Ts>
using AwaitTask = platform::async::Task<AwaitResultPtr<Ts...>>;
using ErrorCallback = std::function<void(int32_t)>;

namespace detail {

template <typename... Ts, typename... Values>
AwaitResultPtr<Ts...> Success(Values&&... values) {
  static_assert(sizeof...(Ts) == sizeof...(Values), "one value per result value");
  return std::make_shared<AwaitResult<Ts...>>(true, Ts(std::forward<Values>(values))..., 0);
}

template <typename... Ts>
AwaitResultPtr<Ts...> Failure(int32_t errorCode) {
  return std::make_shared<AwaitResult<Ts...>>(false, Ts{}..., errorCode);
}

// The shared body of every CallbackAwait: make the callback pair, call the operation
// (with its leading argument first when there is one), then await the source's task.
template <typename Source, typename Result, typename Call>
platform::async::Task<Result> Run(Source self, Call call) {
  call();
  // Named: no temporary inside the co_await expression (see SceneManager.cpp).
  auto task = self.GetTask();
  co_return co_await task;
}

}  // namespace detail

// Operations on the plain completion source of the awaitable-task library. A source
// that is already completed or cancelled ignores them.
namespace CompletionSourceExtension {

template <typename... Ts, typename... Values>
void SetResult(AwaitSource<Ts...> self, Values&&... values) {
  self.TrySetResult(detail::Success<Ts...>(std::forward<Values>(values)...));
}

template <typename... Ts>
void SetErrorCode(AwaitSource<Ts...> self, int32_t errorCode) {
  self.TrySetResult(detail::Failure<Ts...>(errorCode));
}

// The callback pair bound to a source, for operations of other forms.
template <typename... Ts>
std::function<void(Ts...)> SuccessCallback(AwaitSource<Ts...> self) {
  return [self](Ts... values) { SetResult(self, std::move(values)...); };
}
template <typename... Ts>
ErrorCallback ErrorCodeCallback(AwaitSource<Ts...> self) {
  return [self](int32_t code) { SetErrorCode(self, code); };
}

// method(onSuccess, onError)
template <typename... Ts, typename Method>
AwaitTask<Ts...> CallbackAwait(AwaitSource<Ts...> self, Method method) {
  return detail::Run<AwaitSource<Ts...>, AwaitResultPtr<Ts...>>(
      self, [self, method = std::move(method)]() mutable { method(SuccessCallback(self), ErrorCodeCallback(self)); });
}

// method(parameter, onSuccess, onError)
template <typename... Ts, typename Method, typename Parameter>
AwaitTask<Ts...> CallbackAwait(AwaitSource<Ts...> self, Method method, Parameter parameter) {
  return detail::Run<AwaitSource<Ts...>, AwaitResultPtr<Ts...>>(
      self, [self, method = std::move(method), parameter = std::move(parameter)]() mutable {
        method(std::move(parameter), SuccessCallback(self), ErrorCodeCallback(self));
      });
}

}  // namespace CompletionSourceExtension

// The same operations on a pooled auto-reset source. Each use of a pooled source has
// its own version, so a callback that arrives after the result was taken (the source
// is back in the pool or serving another wait) is dropped.
namespace AutoResetCompletionSourceExtension {

template <typename... Ts, typename... Values>
void SetResult(AutoResetAwaitSource<Ts...> self, Values&&... values) {
  self.TrySetResult(detail::Success<Ts...>(std::forward<Values>(values)...));
}

template <typename... Ts>
void SetErrorCode(AutoResetAwaitSource<Ts...> self, int32_t errorCode) {
  self.TrySetResult(detail::Failure<Ts...>(errorCode));
}

template <typename... Ts>
std::function<void(Ts...)> SuccessCallback(AutoResetAwaitSource<Ts...> self) {
  return [self](Ts... values) { SetResult(self, std::move(values)...); };
}
template <typename... Ts>
ErrorCallback ErrorCodeCallback(AutoResetAwaitSource<Ts...> self) {
  return [self](int32_t code) { SetErrorCode(self, code); };
}

template <typename... Ts, typename Method>
AwaitTask<Ts...> CallbackAwait(AutoResetAwaitSource<Ts...> self, Method method) {
  return detail::Run<AutoResetAwaitSource<Ts...>, AwaitResultPtr<Ts...>>(
      self, [self, method = std::move(method)]() mutable { method(SuccessCallback(self), ErrorCodeCallback(self)); });
}

template <typename... Ts, typename Method, typename Parameter>
AwaitTask<Ts...> CallbackAwait(AutoResetAwaitSource<Ts...> self, Method method, Parameter parameter) {
  return detail::Run<AutoResetAwaitSource<Ts...>, AwaitResultPtr<Ts...>>(
      self, [self, method = std::move(method), parameter = std::move(parameter)]() mutable {
        method(std::move(parameter), SuccessCallback(self), ErrorCodeCallback(self));
      });
}

}  // namespace AutoResetCompletionSourceExtension

}  // namespace Orvane::Utility

namespace Orvane::AwaitExtension {

// A new plain completion source that is cancelled when the component is destroyed
// (alone, with its object or with its scene); cancelling a completed source does
// nothing, so a completed result stays readable.
template <typename T = void>
platform::async::CompletionSource<T> CreateCompletionTask(platform::engine::Component& component) {
  platform::async::CompletionSource<T> source;
  platform::async::GetCancellationTokenOnDestroy(component).Register([source]() mutable { source.TrySetCanceled(); });
  return source;
}

}  // namespace Orvane::AwaitExtension
