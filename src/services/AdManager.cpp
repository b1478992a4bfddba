#include "services/AdManager.h"

#include "platform/engine/ProcessState.h"

namespace Orvane {

namespace {
Callbacks<>& CompletedAdVideo() {
  static Callbacks<> event;
  return event;
}
[[maybe_unused]] const bool kResetRegistered =
    platform::engine::ProcessState::Register("services.ad", [] { CompletedAdVideo().Clear(); });
}  // namespace

Callbacks<>& AdManager::OnCompletedAdVideo() { return CompletedAdVideo(); }

}  // namespace Orvane
