// The store review request: each outcome of the desktop stand-in reaches the log and
// never the caller, and two calls run two flows.
#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/os/StoreReview.h"
#include "services/RequestStoreReview.h"
#include "support/TestBed.h"

namespace {

using platform::engine::LogLevel;
using platform::os::ReviewErrorCode;

using StoreReview = orvane_test::TestBed;

TEST_F(StoreReview, EveryOutcomeIsLoggedOnALaterFrameAndTheCallerIsToldNothing) {
  struct Case {
    ReviewErrorCode outcome;
    const char* line;
    LogLevel level;
  } cases[] = {
      {ReviewErrorCode::NoError, "review sheet was launched", LogLevel::Info},
      {ReviewErrorCode::ErrorRequestingFlow, "request failed with code 1", LogLevel::Error},
      {ReviewErrorCode::ErrorLaunchingFlow, "launch failed with code 2", LogLevel::Error},
      {ReviewErrorCode::StoreNotFound, "request failed with code 3", LogLevel::Error},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.outcome));
    // The cases share one log, so a line left by the case before would spoil the checks for
    // absence.
    ClearLog();
    platform::os::SetReviewOutcome(c.outcome);
    Orvane::RequestStoreReview::Request();  // returns at once
    // No frame has run since the request, so nothing may be logged yet.
    EXPECT_FALSE(Logged("store review"));
    Run(0.1);
    EXPECT_TRUE(LoggedAt(c.level, c.line));
    if (c.outcome != ReviewErrorCode::NoError) {
      EXPECT_FALSE(Logged("review sheet was launched"));
    }
    // A launch can fail only after the request succeeded, so code 2 must not also log a request
    // failure.
    if (c.outcome == ReviewErrorCode::ErrorLaunchingFlow) {
      EXPECT_FALSE(Logged("request failed"));
    }
  }
}

TEST_F(StoreReview, TwoCallsRunTwoFlows) {
  Orvane::RequestStoreReview::Request();
  Orvane::RequestStoreReview::Request();
  Run(0.1);
  int launched = 0;
  // Each matching line adds 1, so two separate flows give 2.
  for (const auto& l : logLines) launched += l.text.find("review sheet was launched") != std::string::npos;
  EXPECT_EQ(launched, 2);
}

}  // namespace
