/*
 * Sends a text to the platform's share bridge and keeps the caller's callback in a map under a
 * random request id. The bridge answers with JSON addressed to a named receiver object, which
 * looks the id up, removes the entry and runs the callback. Without a bridge the entry is removed
 * at once and the callback gets Launched. SnsShare sits on top and turns the outcome into a bool,
 * while images bypass the map and answer through their own callback.
 */
#include "services/Share.h"

#include <random>

#include <fmt/format.h>

#include "core/FieldReader.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/os/ShareBridge.h"

namespace BelvoShare {

namespace Fields = Orvane::Data::Network::Fields;
using platform::engine::GameObject;

namespace {
// Shared by all requests of the process. A process reset replaces it, which drops waiting
// callbacks without running them.
struct State {
  std::map<std::string, Share::Done> pending;
  platform::engine::Handle<GameObject> receiver;
};
// A function-local static is built on first use, so it doesn't depend on the order in which files
// initialise their globals.
State& Current() {
  static State s;
  return s;
}
const bool kResetRegistered = platform::engine::ProcessState::Register("services.share", [] { Current() = State{}; });

// 32 lower-case hexadecimal digits.
std::string NewRequestId() {
  std::random_device device;
  std::string id;
  // Each of the four draws is padded to eight digits, so the id keeps its length even when a draw
  // is small: 255 becomes "000000ff".
  for (int i = 0; i < 4; ++i) id += fmt::format("{:08x}", static_cast<uint32_t>(device()));
  return id;
}

void Finish(const Share::Done& done, const Share::ShareOutcome& outcome) {
  if (done) done(outcome);
}
}  // namespace

void Share::ResultDto::Read(const nlohmann::json& j) {
  Fields::Read(j, "requestId", requestId);
  Fields::Read(j, "platform", platform);
  Fields::Read(j, "status", status);
  Fields::Read(j, "target", target);
  Fields::Read(j, "error", error);
}

void Share::ResultDto::Write(nlohmann::ordered_json& j) const {
  Fields::Write(j, "requestId", requestId);
  Fields::Write(j, "platform", platform);
  Fields::Write(j, "status", status);
  Fields::Write(j, "target", target);
  Fields::Write(j, "error", error);
}

Share::ShareStatus Share::ParseStatus(const std::string& s) {
  if (s == "completed") return ShareStatus::Completed;
  if (s == "cancelled") return ShareStatus::Cancelled;
  if (s == "launched") return ShareStatus::Launched;
  if (s == "unsupported") return ShareStatus::Unsupported;
  // A missing or unknown status counts as an error, not as success.
  return ShareStatus::Error;
}

void Share::EnsureReceiver() {
  (void)kResetRegistered;
  // The handle yields null once the object is destroyed, so the receiver is then created anew.
  if (Current().receiver.Get() != nullptr) return;
  GameObject* go = GameObject::Create(ReceiverName);
  // The answer may come after a scene change, so the object has to survive the load.
  go->DontDestroyOnLoad();
  go->AddComponent<CallbackReceiver>();
  Current().receiver = go;
}

GameObject* Share::Receiver() { return Current().receiver.Get(); }

std::size_t Share::PendingCount() { return Current().pending.size(); }

void Share::ShareTextAsync(const std::string& text, const std::string& chooserTitle, Done done) {
  if (text.empty()) {
    ShareOutcome outcome;
    outcome.status = ShareStatus::Error;
    outcome.error = "text is null or empty.";
    Finish(done, outcome);
    return;
  }
  EnsureReceiver();
  const std::string requestId = NewRequestId();
  // Stored before the bridge is called, because an answer that finds no entry is dropped.
  Current().pending[requestId] = done;
  if (platform::os::ShareText("linux", text, chooserTitle, requestId, ReceiverName, ReceiverOperation)) return;
  // No bridge: the plain chooser, which tells nothing back.
  platform::os::OpenPlainShareChooser(text, chooserTitle);
  // The entry goes before the callback runs, so a late answer with this id can't run it a second
  // time.
  Current().pending.erase(requestId);
  ShareOutcome outcome;
  outcome.status = ShareStatus::Launched;
  outcome.platform = "linux";
  outcome.requestId = requestId;
  Finish(done, outcome);
}

void Share::CallbackReceiver::Awake() {
  // The registered function holds a handle instead of the bare pointer, so a message that arrives
  // after the component is destroyed is ignored.
  platform::engine::Handle<CallbackReceiver> self(this);
  platform::os::RegisterSceneMessageReceiver(ReceiverName, ReceiverOperation, [self](const std::string& json) {
    if (CallbackReceiver* r = self.Get()) r->OnNativeShareResult(json);
  });
}

void Share::CallbackReceiver::OnDestroy() {
  platform::os::UnregisterSceneMessageReceiver(ReceiverName, ReceiverOperation);
}

void Share::CallbackReceiver::OnNativeShareResult(const std::string& json) {
  // Parsing is told not to throw: malformed text gives a discarded value, which is not an object
  // and is dropped on the next line.
  const nlohmann::json doc = nlohmann::json::parse(json.empty() ? std::string("{}") : json, nullptr, false);
  if (!doc.is_object()) return;
  const auto dto = Fields::FromJson<ResultDto>(doc);
  if (dto.requestId.empty()) return;
  const auto it = Current().pending.find(dto.requestId);
  if (it == Current().pending.end()) return;  // unknown, or answered already
  ShareOutcome outcome;
  outcome.requestId = dto.requestId;
  outcome.platform = dto.platform.empty() ? "linux" : dto.platform;
  outcome.status = ParseStatus(dto.status);
  outcome.target = dto.target;
  outcome.error = dto.error;
  // Copied out because erasing destroys the map's own callback. Erasing before the call also lets
  // the callback start another share without finding this one still pending.
  const Done done = it->second;
  Current().pending.erase(it);
  Finish(done, outcome);
}

void SnsShare::Share(const std::string* shareText, std::function<void(bool)> completed) {
  if (shareText == nullptr) {
    platform::engine::Log::Debug("投稿内容が存在しません。");
    if (completed) completed(false);
    return;
  }
  Share::ShareTextAsync(*shareText, "Share", [completed](const Share::ShareOutcome& outcome) {
    // Launched counts as false too, so the fallback chooser reports no success even if the player
    // goes on to share.
    const bool ok = outcome.status == Share::ShareStatus::Completed;
    platform::engine::Log::Debug(ok ? "投稿に成功しました" : "投稿がキャンセルされました。");
    if (completed) completed(ok);
  });
}

void SnsShare::Share(const std::string* shareText, const std::shared_ptr<platform::assets::Texture>& shareImage,
                     std::function<void(bool)> completed) {
  const bool hasImage = shareImage != nullptr && !shareImage->IsDestroyed();
  if (shareText == nullptr && !hasImage) {
    platform::engine::Log::Debug("投稿内容が存在しません。");
    if (completed) completed(false);
    return;
  }
  // Here a text is certain to exist, since the case with neither text nor image has returned
  // above.
  if (!hasImage) {
    Share(shareText, std::move(completed));
    return;
  }
  platform::os::ShareMedia(shareImage->Pixels(), shareImage->Width(), shareImage->Height(), shareText,
                           [completed](const std::optional<std::string>& target) {
                             // The media share names the app that took the image; no name means it
                             // was not shared.
                             const bool ok = target.has_value();
                             platform::engine::Log::Debug(ok ? "投稿に成功しました" : "投稿がキャンセルされました。");
                             if (completed) completed(ok);
                           });
}

}  // namespace BelvoShare

namespace com::belvo::SocialShare {

void SocialShareUtility::ShareMessage(const std::string& msg) { platform::os::OpenPlainShareChooser(msg, ""); }

}  // namespace com::belvo::SocialShare
