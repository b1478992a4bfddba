/*
 * Turns a frame's pointer events into handler calls on UI objects. OnFrameUpdate feeds each one to
 * Down, Move or Up, which hit-test the position, update the hover and then run the press and drag
 * steps. The three share data_, passed to pointer handlers by reference so that they can read and
 * change it, and the handles press_, raw_ and drag_, which last from Down to Up. A handler may
 * destroy objects, so the code asks the handles again between calls instead of keeping earlier
 * pointers.
 */
#include "platform/ui/EventSystem.h"

#include "platform/engine/World.h"
#include "platform/ui/Tree.h"

namespace platform::ui {

namespace {
// Before the asset pump and the frame sequences: what a tap does shows in this frame.
[[maybe_unused]] const bool kDeclared = engine::DeclareService<EventSystem>("ui.events", 50, engine::kFrameUpdate);

// The search starts at the target and climbs, so the receiver may be an ancestor of it: a drag
// object found by IDragHandler passes its begin drag to the nearest IBeginDragHandler at or above.
// Without a handler the event is dropped.
template <typename T, typename F>
void Send(engine::GameObject* target, F&& call) {
  if (T* h = FindHandler<T>(target)) call(*h);
}
}  // namespace

EventSystem* EventSystem::Current() {
  engine::Engine* e = engine::Engine::Current();
  return e ? e->TryGetService<EventSystem>() : nullptr;
}

void EventSystem::SetSelectedGameObject(engine::GameObject* go) {
  engine::GameObject* old = selected_.Get();
  if (old == go) return;
  // Stored before the deselect handler runs, so that a handler which selects something else wins:
  // the check before the select call then sees another object and skips it. FindHandler climbs to
  // parents, so both calls also compare the handler's object, and a parent is not told about its
  // child's selection.
  selected_ = go;
  if (old)
    if (auto* h = FindHandler<IDeselectHandler>(old); h && &dynamic_cast<engine::Component*>(h)->GetGameObject() == old)
      h->OnDeselect();
  if (go && selected_.Get() == go)
    if (auto* h = FindHandler<ISelectHandler>(go); h && &dynamic_cast<engine::Component*>(h)->GetGameObject() == go)
      h->OnSelect();
}

engine::GameObject* EventSystem::HitAt(Vector2 at) {
  RaycastHit hit = Raycast(at);
  return hit ? &hit.graphic->GetGameObject() : nullptr;
}

void EventSystem::Hover(engine::GameObject* hit) {
  engine::GameObject* now = FindHandlerObject<IPointerEnterHandler>(hit);
  engine::GameObject* nowExit = FindHandlerObject<IPointerExitHandler>(hit);
  engine::GameObject* before = enter_.Get();
  // An object with only an exit handler still counts as hovered, or it would never be told that
  // the pointer left.
  if (!now) now = nowExit;
  // Moving between children of one handler object resolves to the same object and sends nothing.
  if (before == now) return;
  data_.pointerEnter = now;
  enter_ = now;
  if (before) Send<IPointerExitHandler>(before, [&](auto& h) { h.OnPointerExit(data_); });
  if (now) Send<IPointerEnterHandler>(now, [&](auto& h) { h.OnPointerEnter(data_); });
}

void EventSystem::Down(Vector2 at) {
  data_.delta = at - data_.position;
  data_.position = at;
  data_.pressPosition = at;
  data_.dragging = false;
  // Set again for each press. The potential drag handler at the end of Down may clear it, and then
  // the first move starts the drag whatever its distance.
  data_.useDragThreshold = true;
  data_.eligibleForClick = true;
  engine::GameObject* hit = HitAt(at);
  data_.pointerCurrentRaycast = hit;
  // Hover comes before the press, so a touch that lands with no earlier move sends enter before
  // down.
  Hover(hit);
  pressed_ = true;
  raw_ = hit;
  data_.rawPointerPress = hit;
  // A press elsewhere takes the selection away.
  if (engine::GameObject* sel = selected_.Get(); sel && !(hit && (hit == sel || hit->IsChildOf(sel))))
    SetSelectedGameObject(nullptr);
  engine::GameObject* press = FindHandlerObject<IPointerDownHandler>(hit);
  if (press) Send<IPointerDownHandler>(press, [&](auto& h) { h.OnPointerDown(data_); });
  // A control that only takes clicks is pressed too.
  if (!press) press = FindHandlerObject<IPointerClickHandler>(hit);
  press_ = press;
  data_.pointerPress = press;
  data_.clickCount = 1;
  engine::GameObject* drag = FindHandlerObject<IDragHandler>(hit);
  drag_ = drag;
  data_.pointerDrag = drag;
  if (drag) Send<IInitializePotentialDragHandler>(drag, [&](auto& h) { h.OnInitializePotentialDrag(data_); });
}

void EventSystem::Move(Vector2 at) {
  data_.delta = at - data_.position;
  data_.position = at;
  engine::GameObject* hit = HitAt(at);
  data_.pointerCurrentRaycast = hit;
  Hover(hit);
  if (!pressed_) return;
  // Refreshed from the handles, so handlers see null and not a stale pointer when an object has
  // gone since the last event.
  data_.pointerPress = press_.Get();
  data_.rawPointerPress = raw_.Get();
  engine::GameObject* drag = drag_.Get();
  data_.pointerDrag = drag;
  if (!drag) return;
  if (!data_.dragging) {
    const float moved = (at - data_.pressPosition).Magnitude();
    // The distance is measured from the press, not from the last event. With the default threshold
    // of 10, a move by (6, 7), about 9.2 pixels, waits, and one by (6, 8), exactly 10, starts the
    // drag.
    if (data_.useDragThreshold && moved < dragThreshold_) return;
    Send<IBeginDragHandler>(drag, [&](auto& h) { h.OnBeginDrag(data_); });
    data_.dragging = true;
    // The pressed control lets go once a drag takes over (a scroll view's cell).
    if (engine::GameObject* press = press_.Get(); press && press != drag) {
      Send<IPointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(data_); });
      press_ = nullptr;
      data_.pointerPress = nullptr;
    }
    // Cleared even when the pressed and dragged objects are the same, so a drag does not end in a
    // click.
    data_.eligibleForClick = false;
  }
  // Asked again because the begin drag or up handler may have destroyed the object.
  if (drag_.Get()) Send<IDragHandler>(drag_.Get(), [&](auto& h) { h.OnDrag(data_); });
}

// Sends up, click, drop and end drag in that order, then forgets the press. A release without a
// press is ignored.
void EventSystem::Up(Vector2 at) {
  if (!pressed_) return;
  data_.delta = at - data_.position;
  data_.position = at;
  engine::GameObject* hit = HitAt(at);
  data_.pointerCurrentRaycast = hit;
  data_.pointerPress = press_.Get();
  data_.pointerDrag = drag_.Get();
  if (engine::GameObject* press = press_.Get()) {
    Send<IPointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(data_); });
    // A click when released over what was pressed.
    engine::GameObject* over = FindHandlerObject<IPointerClickHandler>(hit);
    if (data_.eligibleForClick && over && over == press_.Get())
      Send<IPointerClickHandler>(over, [&](auto& h) { h.OnPointerClick(data_); });
  }
  if (data_.dragging) {
    if (engine::GameObject* drop = FindHandlerObject<IDropHandler>(hit))
      Send<IDropHandler>(drop, [&](auto& h) { h.OnDrop(data_); });
    if (engine::GameObject* drag = drag_.Get()) Send<IEndDragHandler>(drag, [&](auto& h) { h.OnEndDrag(data_); });
  }
  pressed_ = false;
  data_.dragging = false;
  data_.eligibleForClick = false;
  press_ = nullptr;
  drag_ = nullptr;
  raw_ = nullptr;
  data_.pointerPress = data_.pointerDrag = data_.rawPointerPress = nullptr;
  // Tested afresh, since the handlers above may have moved, hidden or destroyed what lay under the
  // pointer.
  Hover(HitAt(at));
}

void EventSystem::OnFrameUpdate() {
  const auto& events = engine::World::Current().FrameEvents();
  if (events.empty()) return;
  bool laidOut = false;
  using T = engine::InputEvent::Type;
  for (const engine::InputEvent& e : events) {
    if (e.type != T::PointerDown && e.type != T::PointerMove && e.type != T::PointerUp) continue;
    // Done before the first hit test of the frame, and skipped when no pointer event came.
    if (!laidOut) UpdateDirtyBranches();
    laidOut = true;
    // A press while held is a move, as the world's pointer state reads it.
    if (e.type == T::PointerDown && !pressed_)
      Down(e.position);
    else if (e.type == T::PointerUp)
      Up(e.position);
    else
      Move(e.position);
  }
}

void EventSystem::OnShutdown() {
  selected_ = nullptr;
  enter_ = press_ = raw_ = drag_ = nullptr;
  data_ = {};
}

}  // namespace platform::ui
