/*
 * Runs the store's review in two steps, requesting the flow and then launching it, and polls each
 * step once a frame. A failure in either step is logged with its numeric code and ends the task
 * normally.
 */
#include "services/RequestStoreReview.h"

#include <exception>
#include <string>

#include "platform/async/Waits.h"
#include "platform/engine/Log.h"
#include "platform/os/StoreReview.h"

namespace Orvane {

using platform::os::ReviewErrorCode;

void RequestStoreReview::Request() {
  try {
    RequestTask().Forget();
  } catch (const std::exception& e) {
    platform::engine::Log::Error(std::string("store review: ") + e.what());
  }
}

platform::async::Task<void> RequestStoreReview::RequestTask() {
  // Lives in the coroutine's frame, so the same manager serves both steps across the waits.
  platform::os::ReviewManager manager;
  auto request = manager.RequestReviewFlow();
  while (!request->IsDone()) co_await platform::async::NextFrame();
  if (request->Error() != ReviewErrorCode::NoError) {
    platform::engine::Log::Error("store review: the request failed with code " +
                                 std::to_string(static_cast<int>(request->Error())));
    // Nothing may be launched without a successful request, so the second step is skipped.
    co_return;
  }
  auto launch = manager.LaunchReviewFlow();
  while (!launch->IsDone()) co_await platform::async::NextFrame();
  if (launch->Error() != ReviewErrorCode::NoError)
    platform::engine::Log::Error("store review: the launch failed with code " +
                                 std::to_string(static_cast<int>(launch->Error())));
}

}  // namespace Orvane
