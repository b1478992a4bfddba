#pragma once
// The store's in-app review service, in two asynchronous steps: request a flow, then
// launch it. The desktop has no store: a stand-in completes each step on a later frame
// with the outcome tests script, and logs a launched review.
#include <cstdint>
#include <memory>

namespace platform::os {

enum class ReviewErrorCode {
  NoError = 0,
  ErrorRequestingFlow = 1,
  ErrorLaunchingFlow = 2,
  StoreNotFound = 3,
};

// One step in flight; polled once a frame until done.
class ReviewOperation {
 public:
  ReviewOperation(int64_t doneFrame, ReviewErrorCode error) : doneFrame_(doneFrame), error_(error) {}
  bool IsDone() const;
  ReviewErrorCode Error() const { return error_; }

 private:
  int64_t doneFrame_;
  ReviewErrorCode error_;
};

class ReviewManager {
 public:
  std::shared_ptr<ReviewOperation> RequestReviewFlow();
  // With the information a successful request gave (the stand-in needs none).
  std::shared_ptr<ReviewOperation> LaunchReviewFlow();
};

// The stand-in's outcome for later flows: StoreNotFound and ErrorRequestingFlow end the
// request, ErrorLaunchingFlow the launch. The process-state reset restores NoError.
void SetReviewOutcome(ReviewErrorCode outcome);

}  // namespace platform::os
