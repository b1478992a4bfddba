#include "platform/engine/Input.h"

namespace platform::engine {
namespace {
bool g_back = false;
bool g_held = false;
bool g_down = false;
bool g_up = false;
Vector2 g_position{};
bool g_multiTouch = true;
}  // namespace

bool Input::BackKeyDown() { return g_back; }
bool Input::PointerHeld() { return g_held; }
bool Input::PointerDown() { return g_down; }
bool Input::PointerUp() { return g_up; }
Vector2 Input::PointerPosition() { return g_position; }

bool Input::MultiTouchEnabled() { return g_multiTouch; }
void Input::SetMultiTouchEnabled(bool enabled) { g_multiTouch = enabled; }

void Input::PressBackKey() { g_back = true; }
void Input::SetPointer(Vector2 position, bool held) {
  g_position = position;
  if (held && !g_held) g_down = true;
  if (!held && g_held) g_up = true;
  g_held = held;
}
void Input::EndFrame() {
  g_back = false;
  g_down = false;
  g_up = false;
}

}  // namespace platform::engine
