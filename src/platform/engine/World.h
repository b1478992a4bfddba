#pragma once
// The state of one engine's run: input events, screen and app state, the main-thread
// queue, the before-first-scene hooks and the id counters. The Engine owns one; the
// static facades (Input, Screen, Application, MainThreadDispatcher) read the world of
// the running engine, or the default world when none runs (tools, set-up before an
// engine starts). A new engine starts from a clean world, so nothing one engine left
// behind (a held pointer, size-change handlers, hooks) reaches the next.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Signal.h"

namespace platform::engine {

enum class SystemLanguage;
enum class BatteryStatus;

// What a backend (or a test) reports between frames. The engine applies the queue at
// the start of its next frame, in order, so a press and a release within one frame are
// both seen.
struct InputEvent {
  enum class Type { PointerDown, PointerMove, PointerUp, BackKey, Quit, Focus, Pause };
  Type type = Type::PointerMove;
  Vector2 position{};  // screen pixels, origin bottom-left (pointer events)
  bool value = false;  // Focus: has focus; Pause: paused
};

class World {
 public:
  World() = default;
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The running engine's world, else the default one.
  static World& Current();
  static World& Default();
  // Back to a clean default world (ProcessState does this).
  static void ResetDefault();

  // ---- input ----
  // Thread-safe: a backend may report from its own thread.
  void PushInput(const InputEvent& event);
  // Applies the queued events to the pointer state and returns them (the engine
  // acts on quit, focus and pause).
  std::vector<InputEvent> ApplyInput();
  // Whether ApplyInput has anything to do: events queued, or the last ones still listed.
  bool InputPending() const {
    return queuedCount_.load(std::memory_order_acquire) != 0 || !frameEvents_.empty();
  }
  // Clears the "this frame" flags after a frame.
  void EndInputFrame();
  struct PointerState {
    bool held = false;
    bool down = false;  // pressed this frame
    bool up = false;    // released this frame
    bool back = false;  // back key this frame
    Vector2 position{};
  };
  const PointerState& Pointer() const { return pointer_; }
  // The device's orientation as Input reports it (0 unknown, 1 portrait, ...); a desktop
  // window stands upright.
  int DeviceOrientation() const { return deviceOrientation_; }
  void SetDeviceOrientation(int orientation) { deviceOrientation_ = orientation; }
  // The events applied at the start of this frame.
  const std::vector<InputEvent>& FrameEvents() const { return frameEvents_; }
  // Raised by ApplyInput once the frame's events are applied, when one of them was the
  // back key: a component that waits for the key out of the update pass joins it here.
  Signal<>& BackKeyPressed() { return backKeyPressed_; }
  size_t QueuedInputCount() const;

  // ---- screen ----
  struct ScreenState {
    int width = 1080;
    int height = 1920;
    float dpi = 420;
    std::optional<Rect> safeArea;
    int sleepTimeout = -2;
    Signal<int, int> sizeChanged;
  };
  ScreenState& Screen() { return screen_; }

  // ---- application ----
  struct AppState {
    std::optional<std::filesystem::path> dataPath;
    bool dataPathCreated = false;
    std::optional<SystemLanguage> languageOverride;
    bool quit = false;
    bool reachable = true;
    // Whether more than one touch is handled at a time (Input::MultiTouchEnabled).
    bool multiTouchEnabled = true;
    // The battery a test set, the folder the readings come from, and the last
    // reading with when it was taken (steady-clock nanoseconds).
    std::optional<std::pair<float, BatteryStatus>> batteryOverride;
    std::filesystem::path powerSupplyRoot = "/sys/class/power_supply";
    std::optional<std::pair<float, BatteryStatus>> batteryReading;
    int64_t batteryReadAt = 0;
  };
  AppState& App() { return app_; }

  // ---- main-thread queue (thread-safe) ----
  void Post(std::function<void()> work);
  size_t Drain();
  // Whether Drain has work to run (read without the lock, as Drain does first).
  bool WorkPosted() const { return postedCount_.load(std::memory_order_acquire) != 0; }

  // ---- start-up ----
  std::vector<std::function<void()>>& BeforeFirstSceneHooks() { return hooks_; }

  // ---- ids: unique within this world ----
  uint64_t NextInstanceId() { return ++lastInstanceId_; }
  uint64_t NextSequenceId() { return ++lastSequenceId_; }

 private:
  mutable std::mutex inputMutex_;
  std::vector<InputEvent> queued_;
  // The sizes of queued_ and posted_, written under their locks: a frame with nothing
  // queued reads these and takes no lock.
  std::atomic<size_t> queuedCount_{0};
  std::atomic<size_t> postedCount_{0};
  Signal<> backKeyPressed_;
  std::vector<InputEvent> frameEvents_;
  PointerState pointer_;
  int deviceOrientation_ = 1;
  ScreenState screen_;
  AppState app_;
  std::mutex postMutex_;
  std::vector<std::function<void()>> posted_;
  std::vector<std::function<void()>> hooks_;
  uint64_t lastInstanceId_ = 0;
  uint64_t lastSequenceId_ = 0;
};

}  // namespace platform::engine
