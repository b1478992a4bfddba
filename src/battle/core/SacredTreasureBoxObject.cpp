/*
 * Shows one box on the field: its rarity picks one of three sprites, and its depth z sets the
 * drawing order. Drawing goes through Renderer(), which looks for a sprite renderer among the
 * children on first use, creates a "Box" child if there is none, and keeps the result in
 * boxRenderer.
 */
#include "battle/core/SacredTreasureBoxObject.h"

#include "battle/core/Sorting.h"
#include "platform/engine/GameObject.h"

namespace Orvane::MainGame {

platform::ui::SpriteRenderer& SacredTreasureBoxObject::Renderer() {
  if (boxRenderer == nullptr) {
    boxRenderer = GetGameObject().GetComponentInChildren<platform::ui::SpriteRenderer>(true);
    if (boxRenderer == nullptr)
      boxRenderer = platform::engine::GameObject::Create("Box", &GetGameObject())
                        ->AddComponent<platform::ui::SpriteRenderer>();
  }
  return *boxRenderer;
}

// Only the sprite names are copied. The renderer is left out, or the copy would draw through the
// original's.
void SacredTreasureBoxObject::CopyFrom(const SacredTreasureBoxObject& original) {
  normalBox = original.normalBox;
  epicBox = original.epicBox;
  ultimateBox = original.ultimateBox;
}

void SacredTreasureBoxObject::Set(Orvane::RarityType rarityType) {
  rarityType_ = rarityType;
  switch (rarityType) {
    case Orvane::RarityType::Epic:
    case Orvane::RarityType::Legend:
      Renderer().SetSprite(epicBox);
      break;
    case Orvane::RarityType::Ultimate:
    case Orvane::RarityType::God:
      Renderer().SetSprite(ultimateBox);
      break;
    default:
      Renderer().SetSprite(normalBox);
      break;
  }
}

void SacredTreasureBoxObject::SetPosition(Vector3 position) {
  Renderer().SetSortingOrder(Sorting::Order(position.z));
  PlaceAt(position);
}

// Being const, this cannot call Renderer(); until a renderer exists, the object's own position
// stands in.
Vector3 SacredTreasureBoxObject::WorldPosition() const {
  return boxRenderer != nullptr ? boxRenderer->GetGameObject().GetTransform().Position()
                                : GetGameObject().GetTransform().Position();
}

}  // namespace Orvane::MainGame
