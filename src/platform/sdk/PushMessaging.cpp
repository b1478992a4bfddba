/*
 * Serves push messaging from one process-wide state: an optional forced dependency outcome and the
 * two signals. A dependency check gets its result when it is created and only reports done from
 * the next frame on, while delivered tokens and messages go straight to the signals. The process
 * reset clears all of it, so handlers have to be connected again afterwards.
 */
#include "platform/sdk/PushMessaging.h"

#include <array>

#include "platform/config/Settings.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Time.h"

namespace platform::sdk {
namespace {

// Indexed by DependencyStatus, so the order must match the enum: "missing" is at index 3, the
// value of UnavailableMissing.
constexpr std::array<const char*, 8> kNames = {"available", "disabled",   "invalid",  "missing",
                                               "permission", "updaterequired", "updating", "other"};

struct State {
  std::optional<DependencyStatus> outcome;
  engine::Signal<const std::string&> token;
  engine::Signal<const PushMessage&> message;
};

State& S() {
  static State state;
  return state;
}

[[maybe_unused]] const bool kResetRegistered = engine::ProcessState::Register("sdk.push", [] {
  S().outcome.reset();
  S().token.Clear();
  S().message.Clear();
});

DependencyStatus Scripted() {
  if (S().outcome) return *S().outcome;
  const std::string answer = config::Settings::Instance().GetString("sdk.push.dependencies", "available");
  for (size_t i = 0; i < kNames.size(); ++i)
    if (answer == kNames[i]) return static_cast<DependencyStatus>(i);
  engine::Log::Warning("push messaging: unknown dependency answer '" + answer + "'; taken as other");
  return DependencyStatus::UnavailableOther;
}

}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
  const auto i = static_cast<size_t>(status);
  // A value past the table, such as 8, reads as "other" instead of indexing out of bounds.
  return i < kNames.size() ? kNames[i] : "other";
}

bool DependencyCheck::IsDone() const { return engine::Time::FrameCount() >= doneFrame_; }

std::shared_ptr<DependencyCheck> PushApp::CheckAndFixDependenciesAsync() {
  (void)kResetRegistered;
  // Asked in frame 10, this is done from frame 11; an outcome set in between does not change it.
  return std::make_shared<DependencyCheck>(engine::Time::FrameCount() + 1, Scripted());
}

PushApp& PushApp::DefaultInstance() {
  static PushApp app;
  return app;
}

engine::Signal<const std::string&>& PushMessaging::TokenReceived() { return S().token; }
engine::Signal<const PushMessage&>& PushMessaging::MessageReceived() { return S().message; }

void PushMessaging::DeliverToken(const std::string& token) { S().token.Emit(token); }
void PushMessaging::DeliverMessage(const PushMessage& message) { S().message.Emit(message); }

void SetPushDependencyOutcome(DependencyStatus status) { S().outcome = status; }

}  // namespace platform::sdk
