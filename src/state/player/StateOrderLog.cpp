/*
 * Keeps one process-wide sink and hands it the steps that Record receives; a registered process
 * reset empties it.
 */
#include "state/player/StateOrderLog.h"

#include <utility>

#include "platform/engine/ProcessState.h"

namespace Orvane::StateOrderLog {
namespace {

// Built on first use, so it is ready even during static initialisation.
Sink& CurrentSink() {
  static Sink sink;
  return sink;
}

[[maybe_unused]] const bool kResetRegistered =
    platform::engine::ProcessState::Register("state.order_log", [] { CurrentSink() = nullptr; });

}  // namespace

void SetSink(Sink sink) { CurrentSink() = std::move(sink); }

void Record(Step step, std::string_view controller) {
  if (const Sink& sink = CurrentSink()) sink(step, controller);
}

}  // namespace Orvane::StateOrderLog
