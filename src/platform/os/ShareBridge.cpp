/*
 * Keeps a table of named message receivers and imitates the share actions by writing to the
 * clipboard or to a PNG file. ShareText and ShareMedia do their work during the call and post only
 * the answer to the main-thread dispatcher. A text reply then goes through SendSceneMessage, which
 * looks its receiver up at delivery, not when the share was made. Receivers, clipboard text, last
 * image and the bridge switch share one state object, which the process-state reset replaces with
 * a fresh one.
 */
#include "platform/os/ShareBridge.h"

#include <fstream>
#include <map>
#include <random>
#include <utility>

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/codec/Png.h"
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
  std::optional<SharedMedia> lastMedia;
};
// A function-local static is built on first use, so the state exists even when another file's
// static initialisation calls in here.
State& Current() {
  static State s;
  return s;
}
const bool kResetRegistered = engine::ProcessState::Register("os.share", [] { Current() = State{}; });

// The text is also kept here when an event system takes it, so ClipboardText still has it once no
// event system is current.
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
  // An empty function registered under the names counts as no receiver; calling it would throw.
  if (it == Current().receivers.end() || !it->second) {
    engine::Log::Warning("scene message to " + object + "." + operation + ": no receiver");
    return false;
  }
  // Called through a copy, because the receiver may unregister or replace itself, which would
  // destroy the stored function while it runs.
  const SceneMessageReceiver receiver = it->second;
  receiver(message);
  return true;
}

bool ShareText(const std::string& activity, const std::string& text, const std::string& chooserTitle,
               const std::string& requestId, const std::string& receiverObject, const std::string& receiverOperation) {
  (void)activity;
  (void)chooserTitle;
  // Tested before the copy, so a switched-off bridge leaves the clipboard as it was and posts
  // nothing.
  if (!Current().bridgeEnabled) return false;
  Copy(text);
  // The reply and both names are captured by value, since the caller's strings may be gone when
  // the post runs. If the receiver has been unregistered by then, SendSceneMessage only logs a
  // warning, although true was returned here.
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

namespace {
// Writes the image; an error text when it cannot be.
std::string WriteMedia(std::span<const std::uint32_t> pixels, int width, int height, const std::filesystem::path& file) {
  // The signs are tested first, because a negative size would turn into a huge size_t in the
  // product. A 2x3 image needs exactly 6 pixels.
  if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
    return fmt::format("the image holds {} pixels for {}x{}", pixels.size(), width, height);
  std::vector<std::uint8_t> rgba;
  rgba.reserve(pixels.size() * 4);
  // Shifts give red, green, blue, alpha on a machine of either byte order: 0x11223344 becomes 11
  // 22 33 44.
  for (const std::uint32_t p : pixels) {
    rgba.push_back(static_cast<std::uint8_t>(p >> 24));
    rgba.push_back(static_cast<std::uint8_t>(p >> 16));
    rgba.push_back(static_cast<std::uint8_t>(p >> 8));
    rgba.push_back(static_cast<std::uint8_t>(p));
  }
  const codec::Bytes png = codec::EncodePng(rgba, width, height);
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  if (ec) return "cannot make " + file.parent_path().string() + ": " + ec.message();
  // Written under a temporary name and renamed at the end, so a failed write leaves no half image
  // under the final name.
  const std::filesystem::path partial = file.string() + ".part";
  {
    // The block closes the stream before the rename. The flush below fails for a file that did not
    // open as well as for a failed write.
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!out.flush()) {
      std::filesystem::remove(partial, ec);
      return "cannot write " + file.string();
    }
  }
  std::filesystem::rename(partial, file, ec);
  if (ec) {
    std::filesystem::remove(partial, ec);
    return "cannot write " + file.string();
  }
  return {};
}
}  // namespace

void ShareMedia(std::span<const std::uint32_t> pixels, int width, int height, const std::string* message,
                MediaShareDone done) {
  std::random_device device;
  const std::filesystem::path file = engine::Application::PersistentDataPath() / "Shared" /
                                     fmt::format("share-{:08x}{:08x}.png", device(), device());
  const std::string error = WriteMedia(pixels, width, height, file);
  std::optional<std::string> target;
  if (error.empty()) {
    // A null message is stored as none, while an empty one is stored as a message without text.
    Current().lastMedia = SharedMedia{file, message ? std::optional<std::string>(*message) : std::nullopt};
    target = "file";
  } else {
    engine::Log::Warning("media share: " + error);
  }
  // The sheet answers once it has been dealt with: here, on the next frame.
  engine::MainThreadDispatcher::Post([done = std::move(done), target] {
    // The callback also runs after a failed write, with target still empty.
    if (done) done(target);
  });
}

std::optional<SharedMedia> LastSharedMedia() { return Current().lastMedia; }

std::string ClipboardText() {
  if (ui::EventSystem* events = ui::EventSystem::Current()) return events->Clipboard();
  return Current().clipboard;
}

}  // namespace platform::os
