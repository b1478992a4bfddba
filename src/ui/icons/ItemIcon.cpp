/*
 * Shows one item as two images, a rarity frame on the root object and a picture on a child.
 * BuildOn makes them through BuildParts, adds the component, and WireTemplate then finds them
 * again and stores handles. SetData swaps sprites through those handles, and each use tests its
 * handle first, so a missing image is skipped.
 */
#include "ui/icons/ItemIcon.h"

#include "core/Define.h"
#include "platform/assets/Assets.h"
#include "platform/engine/GameObject.h"
#include "state/player/IItemStatusData.h"

namespace Orvane {

using platform::engine::GameObject;

namespace {
// Appends the rarity number to the prefix, so "Frame/Rarity" gives "Frame/Rarity0" up to
// "Frame/Rarity7".
ItemIcon::FrameSprites Frames(const char* prefix) {
  ItemIcon::FrameSprites frames;
  for (int i = 0; i < ItemIcon::RarityCount; ++i) frames[static_cast<size_t>(i)] = prefix + std::to_string(i);
  return frames;
}
// BackFrame returns a reference, so its fallback string has to outlive the call.
const std::string kNoFrame;
}  // namespace

const ItemIcon::FrameSprites& ItemIcon::DefaultRaritySprite() {
  static const FrameSprites frames = Frames("Frame/Rarity");
  return frames;
}

const ItemIcon::FrameSprites& ItemIcon::DefaultRarityCircleSprite() {
  static const FrameSprites frames = Frames("Frame/RarityCircle");
  return frames;
}

void ItemIcon::BuildParts(GameObject& root, float size) {
  GameObject* go = &root;
  auto* frame = go->AddComponent<platform::ui::Image>();
  frame->GetRectTransform().SetSizeDelta({size, size});
  frame->SetRaycastTarget(false);
  GameObject* icon = GameObject::Create("ItemIcon", go);
  auto* image = icon->AddComponent<platform::ui::Image>();
  image->GetRectTransform().SetAnchorMin({0, 0});
  image->GetRectTransform().SetAnchorMax({1, 1});
  // The anchors span the frame, so this delta is relative to the frame's size: at size 100 it is
  // -15, which leaves an 85 by 85 picture.
  image->GetRectTransform().SetSizeDelta({-size * 0.15f, -size * 0.15f});
  image->SetRaycastTarget(false);
}

void ItemIcon::WireTemplate() {
  GameObject& go = GetGameObject();
  backRarityFrame_ = go.GetComponent<platform::ui::Image>();
  // The child is looked up by name, so this string must match the one in BuildParts.
  if (GameObject* icon = go.FindChild("ItemIcon")) itemIcon_ = icon->GetComponent<platform::ui::Image>();
}

platform::ui::RectTransform* ItemIcon::GetRectTransform() {
  return GetGameObject().GetComponent<platform::ui::RectTransform>();
}

void ItemIcon::SetData(const IItemStatusData* statusData) {
  statusData_ = statusData;
  // Null clears the stored item but leaves both sprites as they were.
  if (statusData == nullptr) return;
  if (platform::ui::Image* icon = itemIcon_.Get()) {
    auto sprite = statusData->IconSprite();
    icon->SetSprite(sprite ? sprite->Key() : std::string());
  }
  const FrameSprites& frames =
      Define::GetItemKind(statusData->Id()) == ItemKind::SpecialMove ? rarityCircleSprite_ : raritySprite_;
  const int rarity = static_cast<int>(statusData->Rarity());
  // The range check keeps the index inside the sprite array; a rarity outside 0 to 7 leaves the
  // frame unchanged.
  if (platform::ui::Image* frame = backRarityFrame_.Get(); frame != nullptr && rarity >= 0 && rarity < RarityCount)
    frame->SetSprite(frames[static_cast<size_t>(rarity)]);
}

const std::string& ItemIcon::BackFrame() const {
  platform::ui::Image* frame = backRarityFrame_.Get();
  return frame != nullptr ? frame->Sprite() : kNoFrame;
}

void ItemIcon::SetIconColor(platform::engine::Color color) {
  if (platform::ui::Image* icon = itemIcon_.Get()) icon->SetColor(color);
}

void ItemIcon::SetMaterial(const std::string& material) {
  if (platform::ui::Image* frame = backRarityFrame_.Get()) frame->SetMaterial(material);
  if (platform::ui::Image* icon = itemIcon_.Get()) icon->SetMaterial(material);
}

}  // namespace Orvane
