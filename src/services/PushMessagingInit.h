#pragma once
// Starts push messaging at app start: the channel for remote messages, the SDK's
// dependency check, then its token and message events. A remote message that arrives
// while the game runs is shown as a notification of that channel.
#include <string_view>

#include "platform/async/Task.h"
#include "platform/engine/Component.h"

namespace platform::sdk {
struct PushMessage;
}

namespace Orvane {

// A component of the first scene.
class PushMessagingInit : public platform::engine::Behaviour {
 public:
  static constexpr std::string_view ChannelId = "remote_notification_channel_id";

  // The first scene awaits it before its other start-up steps.
  platform::async::Task<void> InitializeAsync();

  // The SDK's events; they stay subscribed for the rest of the run.
  static void OnTokenReceived(const std::string& token);
  static void OnMessageReceived(const platform::sdk::PushMessage& message);

 private:
  static void InitPushMessaging();
};

// Removes itself as soon as it starts.
class MoveIndex : public platform::engine::Behaviour {
 protected:
  void Start() override;
};

}  // namespace Orvane
