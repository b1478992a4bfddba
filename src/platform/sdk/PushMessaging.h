#pragma once
// The push-messaging SDK, as a stand-in of its shape: a check (and repair) of its
// dependencies that answers on a later frame, the default app instance, and the token
// and message events. Nothing reaches this machine from outside: tests and tools hand
// tokens and messages in through Deliver*.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Signal.h"

namespace platform::sdk {

enum class DependencyStatus {
  Available = 0,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdaterequired,
  UnavailableUpdating,
  UnavailableOther,
};
const char* DependencyStatusName(DependencyStatus status);

// The dependency check in flight; polled once a frame until done.
class DependencyCheck {
 public:
  DependencyCheck(int64_t doneFrame, DependencyStatus result) : doneFrame_(doneFrame), result_(result) {}
  bool IsDone() const;
  DependencyStatus Result() const { return result_; }

 private:
  int64_t doneFrame_;
  DependencyStatus result_;
};

class PushApp {
 public:
  // Answers Available unless scripted otherwise (setting "sdk.push.dependencies":
  // available, missing, disabled, ...; or SetPushDependencyOutcome).
  static std::shared_ptr<DependencyCheck> CheckAndFixDependenciesAsync();
  static PushApp& DefaultInstance();
  const std::string& Name() const { return name_; }

 private:
  std::string name_ = "[DEFAULT]";
};

// The notification part of a remote message.
struct PushNotification {
  std::string title;
  std::string body;
};

struct PushMessage {
  std::string from;
  std::string messageId;
  std::optional<PushNotification> notification;
  // The message reached the app because the player opened its notification.
  bool notificationOpened = false;
  std::map<std::string, std::string> data;
};

class PushMessaging {
 public:
  static engine::Signal<const std::string&>& TokenReceived();
  static engine::Signal<const PushMessage&>& MessageReceived();
  // What the service would send (tests, tools).
  static void DeliverToken(const std::string& token);
  static void DeliverMessage(const PushMessage& message);
};

// The process reset clears it (back to the setting).
void SetPushDependencyOutcome(DependencyStatus status);

}  // namespace platform::sdk
