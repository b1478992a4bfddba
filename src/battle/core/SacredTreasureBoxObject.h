#pragma once
// One sacred treasure box lying on the field during a boss wave, drawn by rarity.
#include <string>

#include "battle/core/ObjectBase.h"
#include "core/GameTypes.h"
#include "platform/ui/Graphics.h"

namespace Orvane::MainGame {

class SacredTreasureBoxObject : public ObjectBase, public IPoolObject {
 public:
  // Scene references: the three box sprites and the renderer showing one.
  std::string normalBox = "SacredBoxNormal";
  std::string epicBox = "SacredBoxEpic";
  std::string ultimateBox = "SacredBoxUltimate";
  platform::ui::SpriteRenderer* boxRenderer = nullptr;

  void Set(Orvane::RarityType rarityType);
  Orvane::RarityType RarityType() const { return rarityType_; }
  // Drawn in depth order.
  void SetPosition(Vector3 position) override;
  using ObjectBase::SetPosition;
  Vector3 WorldPosition() const;
  void ClearContent() override {}
  void CopyFrom(const SacredTreasureBoxObject& original);

 private:
  platform::ui::SpriteRenderer& Renderer();
  Orvane::RarityType rarityType_ = Orvane::RarityType::None;
};

}  // namespace Orvane::MainGame
