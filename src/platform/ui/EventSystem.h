#pragma once
// Pointer events of the one touch: each frame the event system reads the events the
// world applied at the frame's start (never a backend's state), hit-tests them against
// the UI tree in reverse draw order and sends down, up, click, enter, exit, potential
// drag, begin drag, drag and end drag, each to the first handler on the hit object or
// above it. It also keeps the selected object (the focused input field) and the
// clipboard text of this engine.
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Object.h"
#include "platform/ui/Graphics.h"

namespace platform::ui {

struct PointerEventData {
  Vector2 position{};       // screen pixels, origin bottom-left
  Vector2 delta{};          // since the last event
  Vector2 pressPosition{};  // where the press began
  engine::GameObject* pointerEnter = nullptr;
  engine::GameObject* pointerPress = nullptr;     // the down handler of the press
  engine::GameObject* rawPointerPress = nullptr;  // what the press hit
  engine::GameObject* pointerDrag = nullptr;      // the drag handler of the press
  engine::GameObject* pointerCurrentRaycast = nullptr;
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;
  int clickCount = 0;
};

struct IPointerDownHandler {
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler {
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler {
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
struct IPointerEnterHandler {
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& e) = 0;
};
struct IPointerExitHandler {
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& e) = 0;
};
struct IInitializePotentialDragHandler {
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
struct IBeginDragHandler {
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler {
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler {
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};
struct IDropHandler {
  virtual ~IDropHandler() = default;
  virtual void OnDrop(PointerEventData& e) = 0;
};
struct ISelectHandler {
  virtual ~ISelectHandler() = default;
  virtual void OnSelect() = 0;
};
struct IDeselectHandler {
  virtual ~IDeselectHandler() = default;
  virtual void OnDeselect() = 0;
};

// The first enabled component on the object or above it that implements T, or nullptr.
template <typename T>
T* FindHandler(engine::GameObject* go) {
  for (; go != nullptr; go = go->Parent())
    for (engine::Component* c : go->GetComponents<engine::Component>())
      if (auto* h = dynamic_cast<T*>(c); h && c->IsActiveAndEnabled()) return h;
  return nullptr;
}
template <typename T>
engine::GameObject* FindHandlerObject(engine::GameObject* go) {
  T* h = FindHandler<T>(go);
  return h ? &dynamic_cast<engine::Component*>(h)->GetGameObject() : nullptr;
}

class EventSystem : public engine::EngineService {
 public:
  // The running engine's, or nullptr.
  static EventSystem* Current();

  // Movement before a press turns into a drag, in screen pixels.
  float PixelDragThreshold() const { return dragThreshold_; }
  void SetPixelDragThreshold(float pixels) { dragThreshold_ = pixels; }

  engine::GameObject* CurrentSelectedGameObject() const { return selected_.Get(); }
  // Deselects the old object (its deselect handler runs) and selects the new one.
  void SetSelectedGameObject(engine::GameObject* go);

  // The system clipboard's text (desktop: kept by the engine).
  const std::string& Clipboard() const { return clipboard_; }
  void SetClipboard(std::string text) { clipboard_ = std::move(text); }

  // The pointer's state as the handlers saw it last.
  const PointerEventData& Pointer() const { return data_; }
  bool IsPointerOverGameObject() const { return data_.pointerEnter != nullptr; }

  void OnFrameUpdate() override;
  void OnShutdown() override;

 private:
  void Down(Vector2 at);
  void Move(Vector2 at);
  void Up(Vector2 at);
  void Hover(engine::GameObject* hit);
  engine::GameObject* HitAt(Vector2 at);
  void Forget(engine::GameObject*& slot);

  float dragThreshold_ = 10;
  PointerEventData data_;
  bool pressed_ = false;
  engine::Handle<engine::GameObject> selected_;
  // Objects the pointer state names, checked before each use: they may be gone.
  engine::Handle<engine::GameObject> enter_, press_, raw_, drag_;
  std::string clipboard_;
};

}  // namespace platform::ui
