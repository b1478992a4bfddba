#pragma once
// One pointer (the mouse stands in for a touch) and the back key, read from the world's
// input: a backend (or a test) queues events between frames, the engine applies them at
// the start of the next frame, and the "this frame" flags clear after it. A press and a
// release queued for the same frame both show: PointerDown() and PointerUp() are true.
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/World.h"

namespace platform::engine {

enum class DeviceOrientation { Unknown = 0, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

class Input {
 public:
  static bool BackKeyDown();
  static bool PointerHeld();
  static bool PointerDown();  // pressed this frame
  static bool PointerUp();    // released this frame
  // Screen pixels, origin bottom-left.
  static Vector2 PointerPosition();
  // The events applied at the start of this frame, in order.
  static const std::vector<InputEvent>& FrameEvents();

  // The device's orientation; the desktop reports portrait.
  static DeviceOrientation GetDeviceOrientation();
  static void SetDeviceOrientation(DeviceOrientation orientation);

  // Whether more than one touch is handled at a time; the game turns it off.
  static bool MultiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);

  // Queue events for the next frame (tests; backends push into their world directly).
  static void PressBackKey();
  // A press, a move or a release, from the change against the pointer's last queued state.
  static void SetPointer(Vector2 position, bool held);
  static void PointerPress(Vector2 position);
  static void PointerRelease(Vector2 position);
};

}  // namespace platform::engine
