/*
 * Answers both review steps from one scripted outcome. Each operation fixes its error when it is
 * made, so a later SetReviewOutcome does not change one already in flight.
 */
#include "platform/os/StoreReview.h"

#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Time.h"

namespace platform::os {

namespace {
ReviewErrorCode outcome = ReviewErrorCode::NoError;
const bool kStoreReviewReset =
    engine::ProcessState::Register("os.store_review", [] { outcome = ReviewErrorCode::NoError; });
}  // namespace

// An operation made in frame 10 is done from frame 11 on, however late it is polled.
bool ReviewOperation::IsDone() const { return engine::Time::FrameCount() >= doneFrame_; }

std::shared_ptr<ReviewOperation> ReviewManager::RequestReviewFlow() {
  (void)kStoreReviewReset;
  // An outcome meant for the launch lets the request succeed: with ErrorLaunchingFlow this step
  // reports NoError.
  const bool fails = outcome == ReviewErrorCode::ErrorRequestingFlow || outcome == ReviewErrorCode::StoreNotFound;
  return std::make_shared<ReviewOperation>(engine::Time::FrameCount() + 1, fails ? outcome : ReviewErrorCode::NoError);
}

std::shared_ptr<ReviewOperation> ReviewManager::LaunchReviewFlow() {
  const bool fails = outcome == ReviewErrorCode::ErrorLaunchingFlow;
  if (!fails) engine::Log::Info("store review: the review sheet was launched (desktop stand-in)");
  return std::make_shared<ReviewOperation>(engine::Time::FrameCount() + 1, fails ? outcome : ReviewErrorCode::NoError);
}

void SetReviewOutcome(ReviewErrorCode value) { outcome = value; }

}  // namespace platform::os
