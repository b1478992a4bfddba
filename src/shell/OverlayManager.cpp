/*
 * Keeps a clear full-screen image whose raycast target is on while the holder set is not empty.
 * The set decides and the image only mirrors it: a hold taken before Awake has made the image is
 * kept in the set, and the Apply that ends Awake brings the image in line.
 */
#include "shell/OverlayManager.h"

#include "platform/engine/GameObject.h"

namespace Orvane {

using platform::engine::GameObject;

void OverlayManager::Awake() {
  // A canvas of its own above everything, with one clear image over the whole screen.
  GameObject* canvasObject = GameObject::Create("OverlayCanvas", &GetGameObject());
  canvasObject->AddComponent<platform::ui::RectTransform>();
  auto* canvas = canvasObject->AddComponent<platform::ui::Canvas>();
  canvas->SetSortingOrder(CoverSortingOrder);
  auto* image = GameObject::Create("Cover", canvasObject)->AddComponent<platform::ui::Image>();
  auto& rect = image->GetRectTransform();
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({1, 1});
  rect.SetSizeDelta({0, 0});
  rect.SetAnchoredPosition({0, 0});
  image->SetColor({0, 0, 0, 0});
  coverImage_ = image;
  Apply();
}

void OverlayManager::Apply() {
  if (platform::ui::Image* image = coverImage_.Get()) image->SetRaycastTarget(!setList_.empty());
}

bool OverlayManager::IsBlocking() const {
  const platform::ui::Image* image = coverImage_.Get();
  return image != nullptr && image->RaycastTarget();
}

void OverlayManager::SetEnableCover(const platform::engine::Object* holder) {
  if (holder == nullptr) return;
  // Stores the instance id, not the pointer, so a holder that goes away without releasing still
  // counts until Clear.
  setList_.insert(holder->InstanceId());
  if (platform::ui::Image* image = coverImage_.Get()) image->SetRaycastTarget(true);
}

void OverlayManager::ResetEnableCover(const platform::engine::Object* holder) {
  if (holder != nullptr) setList_.erase(holder->InstanceId());
  Apply();
}

void OverlayManager::Clear() {
  setList_.clear();
  Apply();
}

}  // namespace Orvane
