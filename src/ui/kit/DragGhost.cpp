/*
 * Starts and ends the toolkit's drag ghost for the icon on this object.
 */
#include "ui/kit/DragGhost.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Graphics.h"

namespace Orvane::Kit {

void DragGhost::OnBeginDrag(platform::ui::PointerEventData&) {
  // Clears any earlier ghost first, so two never run at once.
  End();
  std::string sprite;
  platform::engine::Color color{1, 1, 1, 1};
  platform::ui::Vector2 size{100, 100};
  if (auto* image = GetGameObject().GetComponent<platform::ui::Image>()) {
    sprite = image->Sprite();
    color = image->GetColor();
    size = image->GetRectTransform().Size();
  }
  // Scales the icon's own alpha: 0.5 with the default 0.8 gives 0.4.
  color.a *= ghostAlpha_;
  ghost_ = platform::ui::DragGhost::Show(std::move(sprite), size, color);
  GetGameObject().GetOrAddComponent<platform::ui::CanvasGroup>()->SetAlpha(sourceAlpha_);
}

void DragGhost::OnEndDrag(platform::ui::PointerEventData&) { End(); }

// Can run repeatedly, with or without a ghost; the icon returns to full alpha.
void DragGhost::End() {
  if (platform::ui::DragGhost* g = ghost_.Get()) g->Hide();
  ghost_.Reset();
  if (auto* group = GetGameObject().GetComponent<platform::ui::CanvasGroup>()) group->SetAlpha(1);
}

}  // namespace Orvane::Kit
