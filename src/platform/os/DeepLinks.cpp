/*
 * Keeps the launch link and the activation event in one process-wide state; SetLaunchDeepLink only
 * stores its link and raises nothing, while DeliverDeepLink raises the event and leaves the stored
 * link alone.
 */
#include "platform/os/DeepLinks.h"

#include "platform/engine/ProcessState.h"

namespace platform::os {

namespace {
struct State {
  std::string launch;
  engine::Signal<const std::string&> activated;
};
// Built on first use, so it does not depend on the order of static initialization.
State& Current() {
  static State state;
  return state;
}
const bool kResetRegistered = engine::ProcessState::Register("os.deep_links", [] {
  Current().launch.clear();
  Current().activated.Clear();
});
}  // namespace

const std::string& LaunchDeepLink() {
  (void)kResetRegistered;
  return Current().launch;
}

void SetLaunchDeepLink(std::string url) { Current().launch = std::move(url); }

engine::Signal<const std::string&>& DeepLinkActivated() { return Current().activated; }

void DeliverDeepLink(const std::string& url) { Current().activated.Emit(url); }

}  // namespace platform::os
