#pragma once
// One pointer (the mouse stands in for a touch) and the back key, fed by the backend
// (or by a test) before a frame; the "this frame" flags clear after the frame.
#include "platform/engine/Math.h"

namespace platform::engine {

class Input {
 public:
  static bool BackKeyDown();
  static bool PointerHeld();
  static bool PointerDown();  // pressed this frame
  static bool PointerUp();    // released this frame
  // Screen pixels, origin bottom-left.
  static Vector2 PointerPosition();

  // Whether more than one touch is handled at a time; the game turns it off.
  static bool MultiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);

  // Backend side.
  static void PressBackKey();
  static void SetPointer(Vector2 position, bool held);
  static void EndFrame();
};

}  // namespace platform::engine
