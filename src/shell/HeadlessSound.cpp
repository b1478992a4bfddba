/*
 * Keeps a list of sound handles and ends them on time from the frame update, with no audio behind
 * them. Play fills in a handle, works out the seconds to its end and gives it to the service,
 * which listens to the handle's stop and fade signals while it counts down. When the time is up
 * the entry is taken off the list and unhooked, and only then is the handle completed, or stopped
 * if it was fading. Default lengths come from a JSON table read at the first request.
 */
#include "shell/HeadlessSound.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/config/Settings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace Orvane {

namespace {

constexpr float kMaxPitch = 3.0f;

struct LengthTable {
  float fallback = HeadlessSound::DefaultLength;
  std::map<SeDefine, float> lengths;
};

// A missing file quietly gives the built-in default for every sound; bad content is logged and the
// usable entries are kept.
LengthTable ReadLengths() {
  LengthTable table;
  std::ifstream in(platform::config::PackagedDataDir() / "resources" / "Json" / "SeLength.json", std::ios::binary);
  if (!in) return table;
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions turned off, broken text yields a discarded value, which is not an object and
  // so ends in the error below instead of a throw.
  const auto json = nlohmann::json::parse(text.str(), nullptr, false);
  if (!json.is_object()) {
    platform::engine::Log::Error("HeadlessSound: resources/Json/SeLength is not a JSON object");
    return table;
  }
  // Writes to out only on success, so a bad "default" leaves the built-in fallback in place. Zero,
  // negative and non-finite numbers are refused.
  auto positive = [](const nlohmann::json& v, float* out) {
    if (!v.is_number()) return false;
    const float f = v.get<float>();
    if (!std::isfinite(f) || f <= 0) return false;
    *out = f;
    return true;
  };
  if (json.contains("default")) positive(json["default"], &table.fallback);
  if (json.contains("lengths") && json["lengths"].is_object()) {
    for (const auto& [name, value] : json["lengths"].items()) {
      bool known = false;
      for (const auto& [se, member] : kSeDefineNames) {
        if (member != name) continue;
        known = true;
        float length = 0;
        if (positive(value, &length))
          table.lengths[se] = length;
        else
          platform::engine::Log::Error("HeadlessSound: the length of " + name + " is not a positive number");
      }
      if (!known) platform::engine::Log::Error("HeadlessSound: no sound is named " + name);
    }
  }
  return table;
}

class HeadlessSoundService final : public platform::engine::EngineService {
 public:
  struct Entry {
    std::shared_ptr<SoundData> handle;
    double remaining = 0;  // seconds to the end (delay included); below 0: never
    // Chooses how the entry ends: Stop after a fade, Complete otherwise.
    bool fading = false;
    // The ids of this service's own two connections, so that unhooking leaves other listeners on
    // the handle alone.
    uint64_t stopId = 0;
    uint64_t fadeId = 0;
  };

  // The listeners capture this service, and a handle can outlive it in a caller's hands, so they
  // are disconnected before the service goes.
  ~HeadlessSoundService() override { DisconnectAll(); }
  void OnShutdown() override { DisconnectAll(); }

  void Add(const std::shared_ptr<SoundData>& handle, double remaining) {
    // The listeners capture the raw pointer on purpose of ownership: a shared one stored in the
    // handle's own signals would keep its use count above 1, and Take could never reuse it.
    SoundData* raw = handle.get();
    Entry entry;
    entry.handle = handle;
    entry.remaining = remaining;
    entry.stopId = raw->OnStop.Connect([this, raw] { Remove(raw); });
    entry.fadeId = raw->OnFadeOut.Connect([this, raw](float fadeTime) { Fade(raw, fadeTime); });
    entries_.push_back(std::move(entry));
  }

  void OnFrameUpdate() override {
    const double dt = static_cast<double>(platform::engine::Time::UnscaledDeltaNanos()) * 1e-9;
    // Ends are gathered first: a listener may start or stop other sounds.
    ended_.clear();
    for (Entry& e : entries_) {
      if (e.remaining < 0) continue;
      e.remaining -= dt;
      // The entry is copied, so the handle stays alive after Forget has erased the original.
      if (e.remaining <= 0) ended_.push_back(e);
    }
    if (ended_.empty()) return;
    // All ended entries leave the list before the first listener runs, so a listener that asks for
    // the running count no longer sees them.
    for (const Entry& e : ended_) Forget(e.handle.get());
    for (Entry& e : ended_) {
      // Unhooked first, so that ending the handle does not come back into Remove or Fade.
      e.handle->OnStop.Disconnect(e.stopId);
      e.handle->OnFadeOut.Disconnect(e.fadeId);
      if (e.fading)
        e.handle->Stop();
      else
        e.handle->Complete();
    }
    ended_.clear();
  }

  // A handle nobody holds any more is made new again rather than freed, so a battle that
  // keeps firing moves reaches the heap only while its set of sounds grows.
  std::shared_ptr<SoundData> Take() {
    for (const auto& spare : spares_) {
      // A count of 1 means only the pool holds the handle. A running sound is also held by its
      // entry, so it is never picked. The signals are cleared so that listeners of the earlier
      // sound do not hear the new one.
      if (spare.use_count() != 1) continue;
      spare->OnStop.Clear();
      spare->OnFadeOut.Clear();
      spare->OnComplete.Clear();
      return spare;
    }
    auto handle = std::make_shared<SoundData>();
    // Once the pool is full, further handles are ordinary ones, freed when their last holder lets
    // go.
    if (spares_.size() < kMaxSpares) spares_.push_back(handle);
    return handle;
  }

  int Count() const { return static_cast<int>(entries_.size()); }

 private:
  void Remove(SoundData* raw) {
    for (const Entry& e : entries_)
      if (e.handle.get() == raw) raw->OnFadeOut.Disconnect(e.fadeId);
    Forget(raw);
  }
  // Shortens what is left to the fade time. With 0.4 s left, a fade of 0.25 s ends the sound by
  // Stop after 0.25 s, while a fade of 1 s changes nothing and the sound completes normally. A
  // loop takes any fade time. A negative or non-finite time counts as 0 and stops the sound at
  // once.
  void Fade(SoundData* raw, float fadeTime) {
    for (Entry& e : entries_) {
      if (e.handle.get() != raw) continue;
      const double t = std::isfinite(fadeTime) && fadeTime > 0 ? fadeTime : 0.0;
      // A fade ends the sound; it never outlasts a one-shot that ends sooner.
      if (e.remaining < 0 || t < e.remaining) {
        e.remaining = t;
        e.fading = true;
      }
      if (t <= 0) {
        // Stop can reach Remove, which erases the entry that e refers to. The copy keeps the
        // handle alive through the call, and the return below leaves the loop before e is touched
        // again.
        std::shared_ptr<SoundData> keep = e.handle;
        keep->Stop();
      }
      return;
    }
  }
  void Forget(SoundData* raw) {
    std::erase_if(entries_, [raw](const Entry& e) { return e.handle.get() == raw; });
  }
  void DisconnectAll() {
    for (Entry& e : entries_) {
      e.handle->OnStop.Disconnect(e.stopId);
      e.handle->OnFadeOut.Disconnect(e.fadeId);
    }
    entries_.clear();
  }

  static constexpr std::size_t kMaxSpares = 128;
  std::vector<Entry> entries_;
  // A member rather than a local, so its storage is reused from frame to frame.
  std::vector<Entry> ended_;
  std::vector<std::shared_ptr<SoundData>> spares_;
};

// Before the audio system (order 300), as a played sound's end watch follows it.
[[maybe_unused]] const bool kDeclared =
    platform::engine::DeclareService<HeadlessSoundService>("shell.headless_sound", 290, platform::engine::kFrameUpdate);

HeadlessSoundService* Service() {
  platform::engine::Engine* engine = platform::engine::Engine::Current();
  return engine != nullptr ? engine->TryGetService<HeadlessSoundService>() : nullptr;
}

}  // namespace

std::shared_ptr<SoundData> HeadlessSound::Play(SeDefine se, float length, float delayTime, bool isLoop,
                                               float timeScale, bool isBattle) {
  HeadlessSoundService* service = Service();
  auto handle = service != nullptr ? service->Take() : std::make_shared<SoundData>();
  handle->Sound = se;
  handle->Type = SoundType::Se;
  handle->IsBattle = isBattle;
  if (service == nullptr) return handle;
  // Pitch shortens the clip but not the delay: a 3 s clip with a 0.5 s delay at timeScale 2 lasts
  // 0.5 + 3 / 2 = 2 s. A timeScale of 5 is held to 3, and NaN plays at normal speed.
  const float pitch = std::isnan(timeScale) ? 1.0f : std::clamp(timeScale, 0.0f, kMaxPitch);
  const double delay = std::isfinite(delayTime) && delayTime > 0 ? delayTime : 0.0;
  const double clip = std::isfinite(length) && length > 0 ? length : 0.0;
  // A loop, or a sound whose playhead stands still, goes on until stopped.
  const double remaining = isLoop || pitch <= 0 ? -1.0 : delay + clip / pitch;
  // A remaining time of exactly 0 is not endless: such a sound ends at the service's next update.
  service->Add(handle, remaining);
  return handle;
}

float HeadlessSound::Length(SeDefine se) {
  // Read once per process; later changes to the file are not seen.
  static const LengthTable table = ReadLengths();
  auto it = table.lengths.find(se);
  return it != table.lengths.end() ? it->second : table.fallback;
}

int HeadlessSound::RunningCount() {
  HeadlessSoundService* service = Service();
  return service != nullptr ? service->Count() : 0;
}

}  // namespace Orvane
