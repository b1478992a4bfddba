#pragma once
// A gold, matatabi or fragment piece an enemy scatters when hit: thrown, spinning,
// falling, and faded out once it has fallen far below the field. Only a picture; the
// amounts are paid elsewhere.
#include <string>

#include "battle/core/ObjectBase.h"
#include "platform/ui/Graphics.h"

namespace Orvane::MainGame {

class DropItemObject : public BattleObjectBase {
 public:
  enum class ItemType { Gold = 0, Matatabi = 1, HiddenTreasureFragment = 2 };
  static constexpr float FadeStartY = -300.0f;
  static constexpr float FadeTime = 0.5f;

  std::string goldSprite = "Gold";
  std::string matatabiSprite = "Matatabi";
  std::string hiddenTreasureFragmentSprite = "HiddenTreasureFragment";

  void SetDropItem(ItemType itemType, Vector3 position, Vector3 velocity, float rotate);
  void SetSortingOrder(int order) override;
  float Gravity() const override { return -98.1f; }
  void Initialize() override;
  void ObjectUpdate() override;
  void ClearContent() override;
  void CopyFrom(const DropItemObject& original);

  bool IsFadeOut() const { return isFadeOut_; }
  float Alpha() const { return alpha_; }
  float Angle() const { return angle_; }
  platform::ui::SpriteRenderer* SpriteRenderer();

 private:
  void SetAlpha(float alpha);
  platform::ui::SpriteRenderer* spriteRenderer_ = nullptr;
  bool isFadeOut_ = false;
  float rotate_ = 0;
  float angle_ = 0;
  float alpha_ = 1;
};

}  // namespace Orvane::MainGame

namespace Orvane::MainGame {

// The name a drop kind keys its flying icons by.
inline const char* MoveUIIconEnumName(DropItemObject::ItemType itemType) {
  switch (itemType) {
    case DropItemObject::ItemType::Gold:
      return "Gold";
    case DropItemObject::ItemType::Matatabi:
      return "Matatabi";
    case DropItemObject::ItemType::HiddenTreasureFragment:
      return "HiddenTreasureFragment";
  }
  return "";
}

}  // namespace Orvane::MainGame
