#pragma once
// Pure work taken off the frame: it runs on a worker thread and its result reaches the
// main thread through the main-thread dispatcher, at the start of a later frame. The
// work must touch nothing the main thread may change meanwhile: hand it copies. A result
// that is ready after its engine has shut down is dropped, and its callbacks never run.
// Without a running engine the work runs at once on the calling thread.
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace platform::async {

namespace detail {
// Runs `work` on the worker; `deliver` is handed what the work made and must be posted
// to the engine it was started in (the worker posts it only while that engine runs).
void RunOnWorker(std::function<std::function<void()>()> work);
}  // namespace detail

// `done` gets the result; `failed` (if given) the exception the work threw, which is
// otherwise logged.
template <typename T>
void RunOffFrame(std::function<T()> work, std::function<void(T)> done,
                 std::function<void(std::exception_ptr)> failed = nullptr) {
  detail::RunOnWorker([work = std::move(work), done = std::move(done), failed = std::move(failed)]() mutable {
    std::optional<T> result;
    std::exception_ptr error;
    try {
      result.emplace(work());
    } catch (...) {
      error = std::current_exception();
    }
    return std::function<void()>([result = std::move(result), error, done = std::move(done),
                                  failed = std::move(failed)]() mutable {
      if (error) {
        if (!failed) std::rethrow_exception(error);
        failed(error);
      } else if (done) {
        done(std::move(*result));
      }
    });
  });
}

// Jobs started so far have finished and posted what they made (tests, benchmarks).
void WaitForOffFrameWork();

}  // namespace platform::async
