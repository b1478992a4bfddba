#include "platform/os/ShareBridge.h"

#include <map>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/ui/EventSystem.h"

namespace platform::os {

namespace {
struct State {
  std::map<std::pair<std::string, std::string>, SceneMessageReceiver> receivers;
  bool bridgeEnabled = true;
  std::string clipboard;  // without an event system
};
State& Current() {
  static State s;
  return s;
}
const bool kResetRegistered = engine::ProcessState::Register("os.share", [] { Current() = State{}; });

void Copy(const std::string& text) {
  if (ui::EventSystem* events = ui::EventSystem::Current()) events->SetClipboard(text);
  Current().clipboard = text;
}
}  // namespace

void RegisterSceneMessageReceiver(const std::string& object, const std::string& operation, SceneMessageReceiver receiver) {
  (void)kResetRegistered;
  Current().receivers[{object, operation}] = std::move(receiver);
}

void UnregisterSceneMessageReceiver(const std::string& object, const std::string& operation) {
  Current().receivers.erase({object, operation});
}

bool SendSceneMessage(const std::string& object, const std::string& operation, const std::string& message) {
  const auto it = Current().receivers.find({object, operation});
  if (it == Current().receivers.end() || !it->second) {
    engine::Log::Warning("scene message to " + object + "." + operation + ": no receiver");
    return false;
  }
  const SceneMessageReceiver receiver = it->second;
  receiver(message);
  return true;
}

bool ShareText(const std::string& activity, const std::string& text, const std::string& chooserTitle,
               const std::string& requestId, const std::string& receiverObject, const std::string& receiverOperation) {
  (void)activity;
  (void)chooserTitle;
  if (!Current().bridgeEnabled) return false;
  Copy(text);
  const std::string reply =
      nlohmann::json{{"requestId", requestId}, {"platform", "linux"}, {"status", "completed"}, {"target", "clipboard"}}
          .dump();
  // The phone's sheet answers once it has been dealt with: here, on the next frame.
  engine::MainThreadDispatcher::Post(
      [receiverObject, receiverOperation, reply] { SendSceneMessage(receiverObject, receiverOperation, reply); });
  return true;
}

void SetShareBridgeEnabled(bool enabled) { Current().bridgeEnabled = enabled; }

void OpenPlainShareChooser(const std::string& text, const std::string& chooserTitle) {
  (void)chooserTitle;
  Copy(text);
}

std::string ClipboardText() {
  if (ui::EventSystem* events = ui::EventSystem::Current()) return events->Clipboard();
  return Current().clipboard;
}

}  // namespace platform::os
