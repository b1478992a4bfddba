#include "platform/ui/Graphics.h"

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"

namespace platform::ui {

Vector2 RectTransform::AnchoredPosition() const {
  const Vector3 p = GetTransform().LocalPosition();
  return {p.x, p.y};
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  Vector3 p = GetTransform().LocalPosition();
  p.x = position.x;
  p.y = position.y;
  GetTransform().SetLocalPosition(p);
}

Canvas* Canvas::Of(const engine::GameObject& object) {
  for (const engine::GameObject* at = &object; at != nullptr; at = at->Parent())
    if (Canvas* canvas = at->GetComponent<Canvas>()) return canvas;
  return nullptr;
}

RectTransform& Graphic::GetRectTransform() { return *GetGameObject().GetOrAddComponent<RectTransform>(); }

float Camera::Aspect() const {
  if (aspect_ > 0) return aspect_;
  const int h = engine::Screen::Height();
  return h > 0 ? static_cast<float>(engine::Screen::Width()) / static_cast<float>(h) : 1.0f;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Vector3 eye = GetTransform().Position();
  const float height = orthographicSize_ * 2.0f;
  const float width = height * Aspect();
  return {(world.x - eye.x) / width + 0.5f, (world.y - eye.y) / height + 0.5f, world.z - eye.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  const Vector3 eye = GetTransform().Position();
  const float height = orthographicSize_ * 2.0f;
  const float width = height * Aspect();
  return {(viewport.x - 0.5f) * width + eye.x, (viewport.y - 0.5f) * height + eye.y, viewport.z + eye.z};
}

Camera* Camera::Main() {
  engine::Engine* e = engine::Engine::Current();
  if (e == nullptr) return nullptr;
  Camera* cam = e->FindFirstObjectOfType<Camera>(false);
  return cam != nullptr && cam->Enabled() ? cam : nullptr;
}

}  // namespace platform::ui
