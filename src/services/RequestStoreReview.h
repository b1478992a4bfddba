#pragma once
// Asks the store for its in-app review sheet. The caller is told nothing: errors are
// logged, and whether the sheet showed or the player rated is the store's business.
#include "platform/async/Task.h"

namespace Orvane {

class RequestStoreReview {
 public:
  // Starts a flow and returns at once.
  static void Request();
  // Completes when the flow has ended in any way.
  static platform::async::Task<void> RequestTask();
};

}  // namespace Orvane
