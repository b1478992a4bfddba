/*
 * Registers the notification channel, polls the SDK's dependency check once a frame, and only on
 * Available creates the default app and connects the token and message events. Each message that
 * qualifies becomes a local notification sent to the same channel id, which is why the channel is
 * registered before anything else. The only state is a process-wide flag that keeps the events
 * from being connected again when the scene starts again.
 */
#include "services/PushMessagingInit.h"

#include <string>

#include "platform/async/Waits.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/ProcessState.h"
#include "platform/os/LocalNotifications.h"
#include "platform/sdk/PushMessaging.h"
#include "services/NotificationManager.h"
#include "services/TrackingManager.h"
#include "shell/AppRootAccess.h"

namespace Orvane {

namespace os = platform::os;
namespace sdk = platform::sdk;
using platform::engine::Log;

namespace {
bool g_subscribed = false;
// The process reset clears the SDK's events too.
[[maybe_unused]] const bool g_resetRegistered =
    platform::engine::ProcessState::Register("services.push_messaging", [] { g_subscribed = false; });
}  // namespace

platform::async::Task<void> PushMessagingInit::InitializeAsync() {
  os::LocalNotifications::RegisterChannel({std::string(ChannelId), "Remote Push", " ", os::ChannelImportance::Default});
  auto check = sdk::PushApp::CheckAndFixDependenciesAsync();
  while (!check->IsDone()) co_await platform::async::NextFrame();
  if (check->Result() != sdk::DependencyStatus::Available) {
    Log::Error(std::string("Could not resolve all push messaging dependencies: ") +
               sdk::DependencyStatusName(check->Result()));
    // The task ends normally here, so the awaiting scene goes on with its start-up; no event is
    // connected and no remote message is shown.
    co_return;
  }
  (void)sdk::PushApp::DefaultInstance();
  InitPushMessaging();
}

void PushMessagingInit::InitPushMessaging() {
  // The events are the SDK's, not this scene's: a second start of the scene must not
  // show each message twice.
  if (!g_subscribed) {
    g_subscribed = true;
    sdk::PushMessaging::TokenReceived().Connect(&PushMessagingInit::OnTokenReceived);
    sdk::PushMessaging::MessageReceived().Connect(&PushMessagingInit::OnMessageReceived);
  }
  // Outside the guard on purpose of order: it runs on each start, and is skipped when there is no
  // tracking manager.
  if (TrackingManager* tracking = AppRootTracking()) tracking->SetAnalyticsUserId();
}

void PushMessagingInit::OnTokenReceived(const std::string&) {
  // Neither stored nor sent anywhere.
  Log::Debug("Received Registration Token");
}

void PushMessagingInit::OnMessageReceived(const sdk::PushMessage& message) {
  Log::Debug("Received a new message from: " + message.from);
  // A message without a notification part has no title or body to show, and one already opened
  // from its notification must not be posted again.
  if (!message.notification || message.notificationOpened) return;
  os::LocalNotification n;
  n.title = message.notification->title;
  n.text = message.notification->body;
  n.smallIcon = NotificationManager::SmallIcon;
  n.fireTime = os::LocalTicksNow();
  n.shouldAutoCancel = true;
  n.color = NotificationManager::IconColor;
  os::LocalNotifications::SendNotification(n, std::string(ChannelId));
}

void MoveIndex::Start() { platform::engine::Destroy(this); }

}  // namespace Orvane
