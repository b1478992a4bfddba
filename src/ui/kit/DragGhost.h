#pragma once
// An icon that can be carried to a slot: while a drag runs from it, the toolkit's drag
// ghost shows the icon's picture at the pointer and the icon itself fades where it
// stands. The ghost takes no taps, so the drop reaches the slot under the pointer; a
// drag cut short (the icon switched off or destroyed) leaves no ghost behind.
#include "platform/engine/Component.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Widgets.h"

namespace Orvane::Kit {

class DragGhost : public platform::engine::Behaviour,
                  public platform::ui::IBeginDragHandler,
                  public platform::ui::IDragHandler,
                  public platform::ui::IEndDragHandler {
 public:
  // The icon's alpha while it is carried, and the ghost's.
  void SetAlphas(float sourceAlpha, float ghostAlpha) {
    sourceAlpha_ = sourceAlpha;
    ghostAlpha_ = ghostAlpha;
  }
  bool IsDragging() const { return ghost_.Get() != nullptr; }
  platform::ui::DragGhost* Ghost() const { return ghost_.Get(); }

  void OnBeginDrag(platform::ui::PointerEventData& e) override;
  void OnDrag(platform::ui::PointerEventData&) override {}
  void OnEndDrag(platform::ui::PointerEventData& e) override;

 protected:
  void OnDisable() override { End(); }
  void OnDestroy() override { End(); }

 private:
  void End();
  platform::engine::Handle<platform::ui::DragGhost> ghost_;
  float sourceAlpha_ = 0.4f;
  float ghostAlpha_ = 0.8f;
};

}  // namespace Orvane::Kit
