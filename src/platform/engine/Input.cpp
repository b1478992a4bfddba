/*
 * Answers input queries from the current world's pointer state and queues presses, releases and
 * the back key on that same world. Nothing is kept here, so changing the current world changes
 * both what is read and where events go. Queueing leaves the state as it is, so a getter called
 * straight after a press does not show it yet.
 */
#include "platform/engine/Input.h"

namespace platform::engine {
namespace {
const World::PointerState& State() { return World::Current().Pointer(); }
// PressBackKey gives no position, so its event carries (0, 0).
void Push(InputEvent::Type type, Vector2 position = {}) {
  InputEvent e;
  e.type = type;
  e.position = position;
  World::Current().PushInput(e);
}
}  // namespace

bool Input::BackKeyDown() { return State().back; }
bool Input::PointerHeld() { return State().held; }
bool Input::PointerDown() { return State().down; }
bool Input::PointerUp() { return State().up; }
Vector2 Input::PointerPosition() { return State().position; }
const std::vector<InputEvent>& Input::FrameEvents() { return World::Current().FrameEvents(); }

DeviceOrientation Input::GetDeviceOrientation() {
  return static_cast<DeviceOrientation>(World::Current().DeviceOrientation());
}
void Input::SetDeviceOrientation(DeviceOrientation orientation) {
  // The world takes a plain int, so the enumerators' numbers matter: Portrait goes in as 1.
  World::Current().SetDeviceOrientation(static_cast<int>(orientation));
}

bool Input::MultiTouchEnabled() { return World::Current().App().multiTouchEnabled; }
void Input::SetMultiTouchEnabled(bool enabled) { World::Current().App().multiTouchEnabled = enabled; }

void Input::PressBackKey() { Push(InputEvent::Type::BackKey); }
void Input::PointerPress(Vector2 position) { Push(InputEvent::Type::PointerDown, position); }
void Input::PointerRelease(Vector2 position) { Push(InputEvent::Type::PointerUp, position); }
void Input::SetPointer(Vector2 position, bool held) {
  // Held or not is judged when the queue is applied: a press while held is a move.
  Push(held ? InputEvent::Type::PointerDown : InputEvent::Type::PointerUp, position);
}

}  // namespace platform::engine
