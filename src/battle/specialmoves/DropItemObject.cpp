/*
 * Shows a thrown piece with one of three sprites, moves and spins it, and removes it after a fade.
 * SetDropItem sets the throw; ObjectUpdate then starts the fade below FadeStartY and destroys the
 * object at alpha 0. ClearContent restores full alpha, so a reused piece does not start invisible.
 */
#include "battle/specialmoves/DropItemObject.h"

#include "battle/core/BattleUtility.h"
#include "platform/engine/GameObject.h"
#include "platform/random/Random.h"

namespace Orvane::MainGame {

platform::ui::SpriteRenderer* DropItemObject::SpriteRenderer() {
  if (spriteRenderer_ == nullptr) spriteRenderer_ = GetGameObject().GetOrAddComponent<platform::ui::SpriteRenderer>();
  return spriteRenderer_;
}

void DropItemObject::Initialize() {
  SpriteRenderer();
  SetIsGravity(true);
}

// Takes over only the sprite names, not the motion or fade state.
void DropItemObject::CopyFrom(const DropItemObject& original) {
  goldSprite = original.goldSprite;
  matatabiSprite = original.matatabiSprite;
  hiddenTreasureFragmentSprite = original.hiddenTreasureFragmentSprite;
}

void DropItemObject::SetDropItem(ItemType itemType, Vector3 position, Vector3 velocity, float rotate) {
  // Any type other than the two tested here shows the gold sprite.
  SpriteRenderer()->SetSprite(itemType == ItemType::HiddenTreasureFragment ? hiddenTreasureFragmentSprite
                              : itemType == ItemType::Matatabi             ? matatabiSprite
                                                                           : goldSprite);
  SetIsGravity(true);
  SetPosition(position);
  SetVelocity(velocity);
  angle_ = platform::random::App().Range(0.0f, 360.0f);
  rotate_ = rotate;
}

void DropItemObject::SetSortingOrder(int order) { SpriteRenderer()->SetSortingOrder(order); }

void DropItemObject::ObjectUpdate() {
  BattleUtility* utility = BattleUtility::Current();
  // Without a BattleUtility the time step is 0, so the piece hangs still.
  const float dt = utility != nullptr ? utility->Time().DeltaTime() : 0.0f;
  Movement(dt);
  angle_ += rotate_ * dt;
  if (!isFadeOut_ && Position().y < FadeStartY) isFadeOut_ = true;
  if (!isFadeOut_) return;
  const float step = utility != nullptr ? utility->Time().SpeedUpDeltaTime() : 0.0f;
  // A step of 0.1 lowers alpha by 0.1 / 0.5 = 0.2.
  SetAlpha(alpha_ - step / FadeTime);
  if (alpha_ <= 0) Destroy();
}

void DropItemObject::SetAlpha(float alpha) {
  alpha_ = alpha < 0 ? 0 : alpha;
  auto* renderer = SpriteRenderer();
  platform::engine::Color c = renderer->GetColor();
  c.a = alpha_;
  renderer->SetColor(c);
}

void DropItemObject::ClearContent() {
  BattleObjectBase::ClearContent();
  isFadeOut_ = false;
  SetAlpha(1);
}

}  // namespace Orvane::MainGame
